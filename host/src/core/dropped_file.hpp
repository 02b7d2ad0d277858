#pragma once
// A photo dropped on the window from another program. The web view gives the page no files for
// such a drop (and never the address, which the page must not learn), so the window notes the
// addresses the drop carried, and the page takes the photo through its bridge: once, shortly
// after the drop, as a name, a type and bytes. Only a local regular file of a limited size whose
// bytes are an image is handed out; the folder it lies in never leaves the host.
#include <chrono>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_system.hpp"
#include "core/result.hpp"

namespace tessaline {

// Far above any camera photo; the page shrinks what it gets to 1200 pixels anyway.
inline constexpr std::size_t kMaxDroppedFileBytes = std::size_t{25} << 20;
// The page asks right after its drop event; a later question belongs to no drop.
inline constexpr std::chrono::seconds kDroppedFileLifetime{10};

struct DroppedFile {
  std::string name;  // the file's own name, without its folder
  std::string type;  // from the bytes, never from the name: "image/jpeg", "image/png", ...
  std::string bytes;
};

// The type of an image by its first bytes (JPEG, PNG, GIF, WebP, BMP); empty for anything else.
std::string image_type_of(std::string_view bytes);

// The path of a file:// address on this machine, percent-decoded; nothing for another scheme, a
// remote host, a relative or broken address, or one naming a NUL or an encoded slash.
std::optional<std::string> local_file_path(std::string_view uri);

class DroppedFiles {
 public:
  using Clock = std::chrono::steady_clock;
  explicit DroppedFiles(const FileSystem& fs, Clock::duration lifetime = kDroppedFileLifetime)
      : fs_(fs), lifetime_(lifetime) {}

  // A drop with the addresses it carried. The first local file among them is the dropped file, as
  // a browser's first dropped File would be; it replaces whatever an earlier drop left, taken or
  // not, and a drop without one leaves nothing.
  void note_drop(const std::vector<std::string>& uris, Clock::time_point at);

  // The dropped file, read now: at most once per drop, and only within the lifetime. The error
  // says why there is none. Safe to call from any thread.
  Result<DroppedFile> take(Clock::time_point now);

 private:
  const FileSystem& fs_;
  const Clock::duration lifetime_;
  std::mutex mutex_;
  std::optional<std::string> path_;
  Clock::time_point dropped_at_;
};

}  // namespace tessaline
