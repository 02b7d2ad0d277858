#pragma once
// The file system as the file commands see it. Everything that touches the disk goes through
// this interface, so the scope and write rules can be tested against an in-memory fake that
// records every access.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/result.hpp"

namespace tessaline {

enum class NodeKind { Missing, File, Directory, Symlink, Other };

// Far above any project file; a larger read would take memory many times its size.
inline constexpr std::size_t kMaxReadBytes = std::size_t{256} << 20;

std::string not_regular_file_text(std::string_view path);

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // The kind of the node itself; a symbolic link is reported as such, not followed.
  virtual NodeKind kind(const std::string& path) const = 0;
  virtual Result<std::string> read_link(const std::string& path) const = 0;
  virtual std::string current_dir() const = 0;
  // The names in a folder (not "." or "..").
  virtual Result<std::vector<std::string>> list_dir(const std::string& folder) const = 0;
  // A regular file's bytes, at most kMaxReadBytes; anything else (a FIFO, a device, a folder, a
  // link) is refused at once, never waited on.
  Result<std::string> read_file(const std::string& path) const { return read_at_most(path, kMaxReadBytes); }
  // The same with a limit of the caller's: a larger file is refused.
  virtual Result<std::string> read_at_most(const std::string& path, std::size_t limit) const = 0;
  // Permission bits of an existing file (links followed).
  virtual std::optional<unsigned> mode(const std::string& path) const = 0;
  // Creates `path`, which must not exist yet, holding `bytes`, flushed to the disk; with the
  // given permission bits, or the usual ones for a new file. Where the file system allows, the
  // file gets its name only once complete, so a write cut short leaves nothing behind.
  virtual Status write_new_file(const std::string& path, std::string_view bytes, std::optional<unsigned> mode) = 0;
  virtual Status rename(const std::string& from, const std::string& to) = 0;
  virtual void remove(const std::string& path) = 0;
};

// The real disk, through POSIX calls.
class PosixFileSystem final : public FileSystem {
 public:
  NodeKind kind(const std::string& path) const override;
  Result<std::string> read_link(const std::string& path) const override;
  std::string current_dir() const override;
  Result<std::vector<std::string>> list_dir(const std::string& folder) const override;
  Result<std::string> read_at_most(const std::string& path, std::size_t limit) const override;
  std::optional<unsigned> mode(const std::string& path) const override;
  Status write_new_file(const std::string& path, std::string_view bytes, std::optional<unsigned> mode) override;
  Status rename(const std::string& from, const std::string& to) override;
  void remove(const std::string& path) override;
};

}  // namespace tessaline
