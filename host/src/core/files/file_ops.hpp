#pragma once
// Path canonicalisation and crash-safe file replacement over the FileSystem interface.
#include <string>
#include <string_view>

#include "core/files/file_system.hpp"

namespace tessaline {

// The absolute form of `path` with "." and ".." resolved and every symbolic link followed.
// The last component may name a file that does not exist yet (a file about to be saved);
// every folder before it must exist.
Result<std::string> canonical_path(const FileSystem& fs, std::string_view path);

// Writes `bytes` to a temporary file in the same folder, then renames it over `path`, so the
// previous file stays whole until the new one is complete. Temporaries of `path` that an earlier
// save, killed before its rename, left behind are removed first. Only a regular file is
// replaced. `path` should be canonical.
Status replace_file(FileSystem& fs, const std::string& path, std::string_view bytes);

// The folder part and the name part of an absolute path ("/a/b" -> "/a", "b").
std::pair<std::string, std::string> split_parent(const std::string& path);

}  // namespace tessaline
