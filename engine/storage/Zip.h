#pragma once
// Unpacking zip archives (downloaded content) into a directory of our own.
//
// Nothing an archive says can reach outside the target directory: an archive holding a name with "..",
// an absolute name, or a symbolic link is refused whole before anything is written, and a link already
// standing inside the directory is never followed. Each file is written beside its target and renamed
// over it, so a file is either whole or not there.

#include <string>
#include <string_view>

namespace engine {

/// Unpacks the archive file `archive` into `dir` (made when missing). False, with the reason in `error`
/// when given, when the archive can't be read, is refused, or a file or directory can't be written; the
/// files written before such a failure stay. Safe on any thread; one call at a time for one directory.
bool extractZip(const std::string& archive, const std::string& dir, std::string* error = nullptr);

/// True when `name` is a relative path that stays below the directory it is joined to: not empty, not
/// absolute, no ".." part (a trailing "/" names a directory). Also for folder names from elsewhere.
bool isContainedPath(std::string_view name);

}  // namespace engine
