// The tests that play the game in this process open and close its window, and each close unloads the
// software GL driver, which leaves its allocations behind as it goes (the play tool's runs turn the leak
// checker off for that reason). Kept loaded for the whole test program, the driver's memory stays reachable
// from it, so the leak checker still reports every leak of our own.

#if defined(__SANITIZE_ADDRESS__)

#include <dlfcn.h>

#include <initializer_list>

namespace {

[[maybe_unused]] const bool kept = [] {
    for (const char* library : {"libEGL.so.1", "libEGL_mesa.so.0", "libglapi.so.0", "libGLESv2.so.2",
                                "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
        // A library that isn't installed is simply not kept.
        dlopen(library, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
    }
    return true;
}();

}  // namespace

#endif
