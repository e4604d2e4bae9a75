#pragma once
// Files: the read-only assets under their asset names, and the writable directory.
//
// Asset names are relative ("merge/images/ui.plist"); they resolve against the asset root, which is
// `assets/` beside the library's own folder unless set. Writes go beside the target and replace it by
// rename, so a crash never leaves half a file.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils* getInstance();

    void setAssetRoot(const std::string& dir);
    const std::string& getAssetRoot() const { return assetRoot_; }
    /// The full path of an asset name or of an absolute path; empty when no such file exists.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }
    /// The whole file; empty when it can't be read.
    std::string getStringFromFile(const std::string& name) const;
    std::vector<uint8_t> getDataFromFile(const std::string& name) const;

    /// The writable directory, ending in '/'. Defaults to $XDG_DATA_HOME/hoofhaven/.
    const std::string& getWritablePath() const { return writablePath_; }
    void setWritablePath(const std::string& dir);
    /// Writes beside `path` and renames over it, so a crash or a kill leaves the old file or the new one,
    /// never half of one. False (and the old file untouched) on failure. The disk keeps it for sure from
    /// the next syncWritten.
    static bool writeFileAtomically(const std::string& path, const std::string& data);
    /// Asks the disk to keep every file replaced since the last call. The application calls it on going
    /// to the background and at exit.
    static void syncWritten();
    static bool removeFile(const std::string& path);
    static bool renameFile(const std::string& from, const std::string& to);
    static bool createDirectories(const std::string& path);
    static bool isDirectoryExist(const std::string& path);
    static bool isRegularFile(const std::string& path);
    static std::string readFile(const std::string& path);

private:
    FileUtils();
    std::string assetRoot_;
    std::string writablePath_;
};

}  // namespace engine
