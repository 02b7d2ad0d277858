#pragma once
// Which paths the file commands may touch. A path is admitted only when the user chose it in an
// open or save dialog of this run and its canonical form lies inside a folder that the grant's
// scope allows (and none it denies). Folder variables ("$HOME", "$DOCUMENT", ...) stand for the
// user's folders; a folder that cannot be resolved is left out, never widened.
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "core/files/file_system.hpp"
#include "core/policy/grants.hpp"

namespace tessaline {

// The canonical paths the user picked in the host's file dialogs since start-up.
class ChosenPaths {
 public:
  void remember(const std::string& canonical);
  bool contains(const std::string& canonical) const;

 private:
  mutable std::mutex mutex_;
  std::set<std::string> paths_;
};

// Folder variable (with its "$") -> the folder's path as the platform reports it.
using BaseFolders = std::map<std::string, std::string>;

class FileScope {
 public:
  FileScope(const FileSystem& fs, BaseFolders folders, const ChosenPaths& chosen)
      : fs_(fs), folders_(std::move(folders)), chosen_(chosen) {}

  // The canonical path to act on, or the refusal "forbidden path: " and the path as requested.
  Result<std::string> admit(const GrantScope* scope, std::string_view requested) const;

  // Whether a canonical path matches one {"path": pattern} value of a scope list.
  bool matches(const nlohmann::json& value, const std::string& canonical) const;

 private:
  const FileSystem& fs_;
  BaseFolders folders_;
  const ChosenPaths& chosen_;
};

std::string forbidden_path_text(std::string_view path);

}  // namespace tessaline
