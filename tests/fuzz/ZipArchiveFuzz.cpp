// The zip archive: whatever a promotion download brings, unpacking neither crashes nor writes anything
// outside its folder, and leaves no link behind.

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "app/ZipTools.h"

namespace {

constexpr const char* FOLDER = "promo";

/// Everything below the writable directory lies in the folder, and none of it is a link.
bool staysInFolder(const fuzz::fs::path& dir) {
    std::error_code error;
    for (auto it = fuzz::fs::recursive_directory_iterator(dir, error); !error && it != decltype(it)();
         it.increment(error)) {
        if (it->is_symlink()) return false;
        auto relative = it->path().lexically_relative(dir);
        if (*relative.begin() != FOLDER) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::fs::path& dir = fuzz::workDir();
    std::string archive = (dir / "download.zip").string();
    std::ofstream(archive, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    ZipTools::getInstance()->unZip(archive, FOLDER);
    if (!staysInFolder(dir)) std::abort();
    std::error_code ignored;
    fuzz::fs::remove_all(dir / FOLDER, ignored);
    return 0;
}
