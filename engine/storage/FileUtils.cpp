/*
 * Resolves names to files under two roots, and reads, writes, renames and removes files with POSIX
 * calls and the standard library. A name goes through fullPathForFilename, and readFile then loads
 * the path it yields. A write goes to a neighbouring file that is renamed over the target, and the
 * path joins a process-wide list that syncWritten later walks to fsync the file and its folder.
 * Both roots end in '/' unless set to empty, so names are simply appended to them.
 */
#include "engine/storage/FileUtils.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
// dladdr maps the address of this very function to the binary that holds it, so the result follows
// the library and not the current directory. Symlinks are resolved before the file name is cut
// off.
std::string libraryDir() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&libraryDir), &info) && info.dli_fname) {
        return fs::weakly_canonical(fs::path(info.dli_fname)).parent_path().string();
    }
    return ".";
}
}  // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

FileUtils::FileUtils() {
    // With the library in /app/lib, this joins to /app/lib/../assets and normalises to
    // /app/assets/.
    assetRoot_ = (fs::path(libraryDir()) / ".." / "assets").lexically_normal().string() + "/";
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An XDG_DATA_HOME that is set but empty counts as unset. Without HOME too, the base becomes
    // ./.local/share.
    std::string base = xdg && *xdg ? xdg : std::string(home ? home : ".") + "/.local/share";
    writablePath_ = base + "/hoofhaven/";
}

void FileUtils::setAssetRoot(const std::string& dir) {
    assetRoot_ = dir;
    if (!assetRoot_.empty() && assetRoot_.back() != '/') assetRoot_ += '/';
}

void FileUtils::setWritablePath(const std::string& dir) {
    writablePath_ = dir;
    if (!writablePath_.empty() && writablePath_.back() != '/') writablePath_ += '/';
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return {};
    // An absolute path skips both roots.
    if (name[0] == '/') return isRegularFile(name) ? name : std::string();
    // The asset root is tried first, so an asset hides a writable file of the same name.
    std::string path = assetRoot_ + name;
    if (isRegularFile(path)) return path;
    path = writablePath_ + name;
    return isRegularFile(path) ? path : std::string();
}

std::string FileUtils::readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // An unreadable file and an empty one give the same result.
    if (!in) return {};
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    std::string path = fullPathForFilename(name);
    return path.empty() ? std::string() : readFile(path);
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& name) const {
    std::string text = getStringFromFile(name);
    return {text.begin(), text.end()};
}

namespace {
/// Files replaced since the last syncWritten.
std::vector<std::string>& unsynced() {
    static std::vector<std::string> paths;
    return paths;
}
}  // namespace

bool FileUtils::writeFileAtomically(const std::string& path, const std::string& data) {
    std::string temp = path + ".new";
    // O_TRUNC clears what an interrupted earlier write may have left in the temporary file.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        log("can't write {}", temp);
        return false;
    }
    size_t done = 0;
    // write may take fewer bytes than asked: if 4096 of 10000 go through, the next round starts at
    // offset 4096 with 5904 left.
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    bool ok = done == data.size();
    // close comes first in the expression so that the descriptor is released even after a short
    // write; its own failure also counts.
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
        log("can't write {}", path);
        ::unlink(temp.c_str());
        return false;
    }
    // A board saves every frame while it pans; the disk is asked to keep the files only at syncWritten.
    if (std::find(unsynced().begin(), unsynced().end(), path) == unsynced().end()) unsynced().push_back(path);
    return true;
}

void FileUtils::syncWritten() {
    for (const std::string& path : unsynced()) {
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        if (::fsync(fd) != 0) log("can't sync {}", path);
        ::close(fd);
        // The rename lives in the folder.
        std::string dir = fs::path(path).parent_path().string();
        // A bare file name has no parent path, so its folder is the current directory.
        int dirFd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dirFd >= 0) {
            ::fsync(dirFd);
            ::close(dirFd);
        }
    }
    unsynced().clear();
}

bool FileUtils::removeFile(const std::string& path) { return ::unlink(path.c_str()) == 0; }

bool FileUtils::renameFile(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

// The answer comes from the check afterwards, not from create_directories, so a directory that
// already exists counts as success.
bool FileUtils::createDirectories(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    return isDirectoryExist(path);
}

bool FileUtils::isDirectoryExist(const std::string& path) {
    // stat follows symlinks, so a link to a directory passes.
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FileUtils::isRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace engine
