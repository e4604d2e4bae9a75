/*
 * Unpacks an archive with libzip in two passes. The first looks at the names and file types of the
 * entries and keeps the names; the second makes the directories and copies the contents, so a
 * refusal comes before the target directory is touched. Contents go through a temporary file that
 * is renamed into place. Helpers report failure by filling the optional error text and returning
 * false, which `extractZip` passes straight on.
 */
#include "engine/storage/Zip.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

namespace {

constexpr const char* PART_SUFFIX = ".unzipping";

// The archive is only read, so it is closed with zip_discard, which frees it without trying to
// write anything back.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// Returns false in every case, so a caller can report and leave in one statement; a null `error`
// just drops the text.
bool setError(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

/// The entry's file type from its Unix mode; 0 when the archive was made elsewhere and says none.
mode_t entryType(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return 0;
    // A Unix system keeps the file mode in the upper 16 bits: attributes 0xA1FF0000 give mode
    // 0xA1FF, and masked with S_IFMT that is 0xA000, a symbolic link.
    return system == ZIP_OPSYS_UNIX ? static_cast<mode_t>(attributes >> 16) & S_IFMT : 0;
}

/// Makes each directory of `parts` below `base` that is missing; one that is a link or a file fails.
bool makeDirectories(const std::string& base, const std::vector<std::string>& parts, size_t count, std::string* error) {
    std::string path = base;
    for (size_t i = 0; i < count; ++i) {
        path += '/' + parts[i];
        // lstat looks at the name itself. With stat, a link to a directory would pass as a
        // directory and later entries would be written through it.
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0) {
            if (!S_ISDIR(st.st_mode)) return setError(error, "not a directory (or a link): " + path);
        } else if (::mkdir(path.c_str(), 0755) != 0) {
            return setError(error, "can't create the directory " + path + ": " + std::strerror(errno));
        }
    }
    return true;
}

// Splits at "/" and drops empty and "." parts, so "a//./b/" gives "a" and "b". A ".." part is kept
// for `isContainedPath` to find.
std::vector<std::string> pathParts(std::string_view name) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view part = name.substr(start, end - start);
        if (!part.empty() && part != ".") parts.emplace_back(part);
        start = end + 1;
    }
    return parts;
}

bool writeEntry(zip_t* archive, zip_uint64_t index, const std::string& target, std::string* error) {
    std::string temp = target + PART_SUFFIX;
    ::unlink(temp.c_str());
    // The unlink above removes what an interrupted run may have left; O_EXCL would otherwise fail
    // on it. O_EXCL also means that the file written to is one created here.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return setError(error, "can't write " + temp + ": " + std::strerror(errno));
    std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(archive, index, 0));
    bool ok = entry != nullptr;
    std::string why = ok ? "" : std::string("can't read the entry: ") + zip_strerror(archive);
    std::vector<char> buffer(1 << 16);
    while (ok) {
        zip_int64_t n = zip_fread(entry.get(), buffer.data(), buffer.size());
        if (n < 0) {
            ok = false;
            why = std::string("damaged entry: ") + zip_file_strerror(entry.get());
            break;
        }
        if (n == 0) break;
        // One write may take fewer bytes than asked: of 65536 bytes it may take 40000, and the
        // next round then writes 25536 from offset 40000.
        for (zip_int64_t done = 0; ok && done < n;) {
            ssize_t written = ::write(fd, buffer.data() + done, static_cast<size_t>(n - done));
            if (written <= 0) {
                ok = false;
                why = std::string("can't write: ") + std::strerror(errno);
            }
            done += written > 0 ? written : 0;
        }
    }
    // The data must reach the disk before the rename; otherwise a power cut could leave the final
    // name on a file with missing contents.
    ok = ok && ::fsync(fd) == 0;
    // close stands to the left of `&&` so that it runs after a failure too; the other way round
    // the descriptor would leak.
    ok = ::close(fd) == 0 && ok;
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        why = std::string("can't replace it: ") + std::strerror(errno);
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return setError(error, target + ": " + (why.empty() ? "can't write" : why));
    }
    return true;
}

}  // namespace

// Goes by the parts alone and resolves nothing: "a/../b" is refused although it would end up
// inside, and "./" because no part is left.
bool isContainedPath(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    for (const std::string& part : pathParts(name)) {
        if (part == "..") return false;
    }
    return !pathParts(name).empty();
}

bool extractZip(const std::string& archivePath, const std::string& dir, std::string* error) {
    int code = 0;
    std::unique_ptr<zip_t, ArchiveCloser> archive(zip_open(archivePath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!archive) {
        // A failed open leaves no archive to ask for its error, so the bare code is turned into a
        // text through a temporary error object.
        zip_error_t why;
        zip_error_init_with_code(&why, code);
        std::string text = zip_error_strerror(&why);
        zip_error_fini(&why);
        return setError(error, archivePath + " is not a readable archive: " + text);
    }
    zip_int64_t count = zip_get_num_entries(archive.get(), 0);

    // Judge every name first, so a hostile archive leaves no trace at all.
    std::vector<std::string> names;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), 0);
        std::string name = raw ? raw : "";
        if (!isContainedPath(name)) return setError(error, "refused: the entry \"" + name + "\" leads outside");
        mode_t type = entryType(archive.get(), static_cast<zip_uint64_t>(i));
        if (type != 0 && type != S_IFREG && type != S_IFDIR) {
            return setError(error, "refused: the entry \"" + name + "\" is a link or a special file");
        }
        // Every entry adds one name or ends the call, so the position in `names` is also the
        // entry's index in the archive; the second pass relies on that.
        names.push_back(std::move(name));
    }

    std::string base = dir;
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    // The directory itself is the caller's; only what lies below it comes from the archive.
    std::error_code ignored;
    // The result is ignored because the stat below decides: a directory that already exists is as
    // good as a new one.
    std::filesystem::create_directories(base, ignored);
    struct stat st {};
    if (::stat(base.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        return setError(error, "can't create the directory " + base);
    }

    for (size_t i = 0; i < names.size(); ++i) {
        std::vector<std::string> parts = pathParts(names[i]);
        bool directory = names[i].back() == '/';
        // For "a/b/c.txt" the directories a and a/b are made, for "a/b/" both parts. The first
        // pass left no name without parts, so the subtraction can't wrap.
        if (!makeDirectories(base, parts, directory ? parts.size() : parts.size() - 1, error)) return false;
        if (directory) continue;
        std::string target = base;
        for (const auto& part : parts)
            target += '/' + part;
        if (!writeEntry(archive.get(), i, target, error)) return false;
    }
    return true;
}

}  // namespace engine
