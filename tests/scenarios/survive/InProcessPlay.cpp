#include "InProcessPlay.h"

#include <dlfcn.h>

#include <initializer_list>

namespace survive {

void keepGraphicsDriversLoaded() {
    static const bool kept = [] {
        // Whichever of them this system has; a library that isn't there is simply not the one in use.
        for (const char* lib :
             {"libEGL.so.1", "libEGL_mesa.so.0", "libGLESv2.so.2", "libglapi.so.0",
              "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "/usr/lib/x86_64-linux-gnu/dri/kms_swrast_dri.so"}) {
            dlopen(lib, RTLD_NOW | RTLD_NODELETE);
        }
        return true;
    }();
    (void)kept;
}

}  // namespace survive
