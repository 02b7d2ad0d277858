/*
 * Keeps a tree of files, folders and links as a flat map from absolute path to node, so tests can
 * run file code without a disk. Tests build the tree with the add_ methods, hand the object to the
 * code under test, then inspect the nodes and the log. Reads, creations, renames and removals are
 * logged before their outcome is known, so failed ones appear too. Lookups of kind, mode, link
 * target and folder contents are not logged. The two fail_ switches make writes or renames fail
 * from then on.
 */
#pragma once
// An in-memory file system that records every access, for the scope and file-command tests.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/files/file_system.hpp"

namespace tessaline::testing {

class FakeFileSystem final : public FileSystem {
 public:
  struct Node {
    NodeKind kind = NodeKind::File;
    std::string data;  // file bytes, or the link target
    unsigned mode = 0644;
  };

  // The root has to be put in here, because add_dir looks for slashes from the second character on
  // and so never creates "/".
  FakeFileSystem() { nodes_["/"] = {NodeKind::Directory, "", 0755}; }

  // Adds a folder and every folder above it.
  void add_dir(const std::string& path) {
    // Each slash ends one ancestor: "/home/u" adds "/home" first, then "/home/u" when no slash is
    // left.
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
      std::string here = path.substr(0, slash);
      // A node already at this path is kept, whatever its kind, so adding a file does not reset
      // its folders.
      if (!nodes_.count(here)) nodes_[here] = {NodeKind::Directory, "", 0755};
      if (slash == std::string::npos) break;
    }
  }
  void add_file(const std::string& path, std::string data, unsigned mode = 0644) {
    add_dir(path.substr(0, path.rfind('/')));
    nodes_[path] = {NodeKind::File, std::move(data), mode};
  }
  void add_link(const std::string& path, std::string target) {
    add_dir(path.substr(0, path.rfind('/')));
    nodes_[path] = {NodeKind::Symlink, std::move(target), 0777};
  }

  const std::map<std::string, Node>& nodes() const { return nodes_; }
  const std::vector<std::string>& log() const { return log_; }
  std::string cwd = "/";
  // A failing write still leaves the first half of the bytes behind, as a full disk can, so
  // callers have to clean up.
  bool fail_writes = false;
  bool fail_renames = false;
  // Told of each read as it happens, on the reading thread.
  std::function<void(const std::string& path)> on_read;

  // Links are reported as links and not followed; resolving them is left to the code under test.
  NodeKind kind(const std::string& path) const override {
    auto it = nodes_.find(path);
    return it == nodes_.end() ? NodeKind::Missing : it->second.kind;
  }
  Result<std::string> read_link(const std::string& path) const override {
    auto it = nodes_.find(path);
    if (it == nodes_.end() || it->second.kind != NodeKind::Symlink) return Error{"not a link: " + path};
    return it->second.data;
  }
  std::string current_dir() const override { return cwd; }
  Result<std::vector<std::string>> list_dir(const std::string& folder) const override {
    if (kind(folder) != NodeKind::Directory) return Error{"cannot list " + folder};
    // The root already ends in a slash; adding another would give "//", which matches no path.
    const std::string prefix = folder == "/" ? "/" : folder + "/";
    std::vector<std::string> names;
    // The map is sorted, so paths sharing the prefix lie side by side and the walk can stop at the
    // first that does not match.
    for (auto it = nodes_.lower_bound(prefix); it != nodes_.end() && it->first.rfind(prefix, 0) == 0; ++it) {
      // Keeps direct children: in "/home", "/home/u" passes but "/home/u/x" has a further slash.
      // The size check drops "/" itself when the root is listed.
      if (it->first.find('/', prefix.size()) == std::string::npos && it->first.size() > prefix.size()) {
        names.push_back(it->first.substr(prefix.size()));
      }
    }
    return names;
  }
  Result<std::string> read_at_most(const std::string& path, std::size_t limit) const override {
    log_.push_back("read " + path);
    // Runs before the lookup, so a callback that changes the tree affects what this same read
    // returns.
    if (on_read) on_read(path);
    auto it = nodes_.find(path);
    if (it == nodes_.end() || it->second.kind != NodeKind::File) return Error{"cannot open " + path};
    // A file of exactly `limit` bytes is still read; one byte more is an error, not a shortened
    // result.
    if (it->second.data.size() > limit) return Error{"file too large: " + path};
    return it->second.data;
  }
  std::optional<unsigned> mode(const std::string& path) const override {
    auto it = nodes_.find(path);
    if (it == nodes_.end()) return std::nullopt;
    return it->second.mode;
  }
  Status write_new_file(const std::string& path, std::string_view bytes, std::optional<unsigned> mode) override {
    log_.push_back("create " + path);
    // An existing node is never overwritten here, so replacing a file has to go through rename.
    if (nodes_.count(path)) return Error{"exists: " + path};
    if (kind(path.substr(0, path.rfind('/'))) != NodeKind::Directory) return Error{"no folder for " + path};
    nodes_[path] = {NodeKind::File, fail_writes ? std::string(bytes.substr(0, bytes.size() / 2)) : std::string(bytes),
                    mode.value_or(0644)};
    if (fail_writes) return Error{"disk full: " + path};
    return Done{};
  }
  Status rename(const std::string& from, const std::string& to) override {
    log_.push_back("rename " + from + " -> " + to);
    if (fail_renames) return Error{"cannot replace " + to};
    auto it = nodes_.find(from);
    if (it == nodes_.end()) return Error{"missing " + from};
    // The whole node moves, so the target takes on the source's mode as well as its bytes.
    nodes_[to] = it->second;
    nodes_.erase(from);
    return Done{};
  }
  void remove(const std::string& path) override {
    log_.push_back("remove " + path);
    nodes_.erase(path);
  }

 private:
  std::map<std::string, Node> nodes_;
  // Mutable because read_at_most is const and still has to log.
  mutable std::vector<std::string> log_;
};

}  // namespace tessaline::testing
