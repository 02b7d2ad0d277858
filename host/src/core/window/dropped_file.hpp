#pragma once
// A photo dropped on the window from another program. The web view gives the page no files for
// such a drop (and never the address, which the page must not learn), so the window hands the
// addresses the drop carried to `DroppedPhotos`, which reads the first local file and, when it is
// a picture, sends it to the page as the host event "dropped-photo": its name, type and bytes.
// Only a local regular file of a limited size whose bytes are an image is sent; the folder it lies
// in never leaves the host.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/base/result.hpp"
#include "core/files/file_system.hpp"

namespace tessaline {

// Far above any camera photo; the page shrinks what it gets to 1200 pixels anyway.
inline constexpr std::size_t kMaxDroppedFileBytes = std::size_t{25} << 20;
// The host event that carries a dropped photo to the page.
inline constexpr const char* kDroppedPhotoEvent = "dropped-photo";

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

// The first address among a drop's that names a local file, as its path.
std::optional<std::string> first_local_path(const std::vector<std::string>& uris);

// The picture a drop brought: the first local file among its addresses (as a browser's first
// dropped File would be), read with the file system's rules (a regular file only, no link
// followed, nothing waited on). The error says why there is none and may name the folder, so it
// stays in the host.
Result<DroppedFile> read_dropped_file(const FileSystem& fs, const std::vector<std::string>& uris);

// What the page is sent for a dropped picture: {name, type, data}, the bytes in base64.
nlohmann::json dropped_photo_payload(const DroppedFile& file);

// Reads each drop's file on a worker thread of its own, so that the window never waits on the
// disk, and sends the page the picture it found. For a drop that names a local file the page is
// first sent {"status": "reading"}, then the picture, or {"status": "none"} when the file is no
// picture it may have (so the page waits for a large photo as long as it is on its way, and knows
// when none is coming). A drop replaces one not read yet, and a drop that comes while the one
// before is read keeps that one's outcome from being sent: the page only ever gets the latest
// drop's picture, and nothing at all for a drop that named no file.
class DroppedPhotos {
 public:
  using Send = std::function<void(const std::string& event, const nlohmann::json& payload)>;
  DroppedPhotos(const FileSystem& fs, Send send);
  ~DroppedPhotos();
  DroppedPhotos(const DroppedPhotos&) = delete;
  DroppedPhotos& operator=(const DroppedPhotos&) = delete;

  // A drop on the window with the addresses it carried; none for a drop from inside the program.
  void dropped(std::vector<std::string> uris);

 private:
  void work();

  const FileSystem& fs_;
  Send send_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::uint64_t drops_ = 0;  // drops so far; the worker reads the latest only
  std::optional<std::vector<std::string>> waiting_;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace tessaline
