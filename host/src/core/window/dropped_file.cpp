#include "core/window/dropped_file.hpp"

#include <algorithm>
#include <array>
#include <cctype>

#include "core/assets/asset_paths.hpp"
#include "core/base/hashing.hpp"
#include "core/files/file_names.hpp"

namespace tessaline {
namespace {

bool starts_with(std::string_view bytes, std::string_view magic) { return bytes.substr(0, magic.size()) == magic; }

std::uint32_t little_endian_32(std::string_view bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 4; i-- > 0;) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

// "BM" alone starts many a text file: a bitmap also names one of the known header sizes.
bool is_bmp(std::string_view bytes) {
  constexpr std::array<std::uint32_t, 7> kInfoHeaderSizes = {12, 40, 52, 56, 64, 108, 124};
  if (bytes.size() < 26 || !starts_with(bytes, "BM")) return false;
  return std::ranges::find(kInfoHeaderSizes, little_endian_32(bytes, 14)) != kInfoHeaderSizes.end();
}

bool equals_ignoring_case(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

// The file's own name as the page may show it: no control or bidirectional characters, which
// could make "gpj.exe" read as "exe.jpg" or rewrite what a console shows.
std::string shown_name(const std::string& path) {
  std::string name = without_unsafe_name_characters(path.substr(path.rfind('/') + 1));
  return name.empty() ? "photo" : name;
}

}  // namespace

std::string image_type_of(std::string_view bytes) {
  using namespace std::string_view_literals;
  if (starts_with(bytes, "\xFF\xD8\xFF"sv)) return "image/jpeg";
  if (starts_with(bytes, "\x89PNG\r\n\x1A\n"sv)) return "image/png";
  if (starts_with(bytes, "GIF87a") || starts_with(bytes, "GIF89a")) return "image/gif";
  if (bytes.size() >= 12 && starts_with(bytes, "RIFF") && bytes.substr(8, 4) == "WEBP") return "image/webp";
  if (is_bmp(bytes)) return "image/bmp";
  return "";
}

std::optional<std::string> local_file_path(std::string_view uri) {
  while (!uri.empty() && std::isspace(static_cast<unsigned char>(uri.back()))) uri.remove_suffix(1);
  constexpr std::string_view scheme = "file://";
  if (uri.size() < scheme.size() || !equals_ignoring_case(uri.substr(0, scheme.size()), scheme)) return std::nullopt;
  uri.remove_prefix(scheme.size());
  // The host part: none, or this machine by name; a file on another machine is not read.
  const size_t slash = uri.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  const std::string_view host = uri.substr(0, slash);
  if (!host.empty() && !equals_ignoring_case(host, "localhost")) return std::nullopt;
  std::string_view encoded = uri.substr(slash);
  // A query or fragment has no place in a file's address.
  if (encoded.find_first_of("?#") != std::string_view::npos) return std::nullopt;
  auto path = percent_decode(encoded);
  if (!path) return std::nullopt;
  // An encoded slash would name a file that cannot exist; a NUL would cut the path short.
  if (path.value().find('\0') != std::string::npos) return std::nullopt;
  if (std::count(path.value().begin(), path.value().end(), '/') != std::count(encoded.begin(), encoded.end(), '/')) {
    return std::nullopt;
  }
  if (path.value().back() == '/') return std::nullopt;
  return std::move(path).value();
}

std::optional<std::string> first_local_path(const std::vector<std::string>& uris) {
  for (const auto& uri : uris) {
    if (auto path = local_file_path(uri)) return path;
  }
  return std::nullopt;
}

Result<DroppedFile> read_dropped_file(const FileSystem& fs, const std::vector<std::string>& uris) {
  const auto path = first_local_path(uris);
  if (!path) return Error{"no local file was dropped"};
  auto bytes = fs.read_at_most(*path, kMaxDroppedFileBytes);
  if (!bytes) return Error{bytes.error()};
  std::string type = image_type_of(bytes.value());
  if (type.empty()) return Error{"the dropped file is not an image"};
  return DroppedFile{shown_name(*path), std::move(type), std::move(bytes).value()};
}

nlohmann::json dropped_photo_payload(const DroppedFile& file) {
  return {{"name", file.name},
          {"type", file.type},
          {"data", base64(reinterpret_cast<const std::uint8_t*>(file.bytes.data()), file.bytes.size())}};
}

DroppedPhotos::DroppedPhotos(const FileSystem& fs, Send send)
    : fs_(fs), send_(std::move(send)), worker_([this] { work(); }) {}

DroppedPhotos::~DroppedPhotos() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  worker_.join();
}

void DroppedPhotos::dropped(std::vector<std::string> uris) {
  {
    std::lock_guard lock(mutex_);
    ++drops_;
    waiting_ = std::move(uris);
  }
  wake_.notify_one();
}

void DroppedPhotos::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || waiting_.has_value(); });
    if (stopping_) return;
    std::vector<std::string> uris = std::move(*waiting_);
    waiting_.reset();
    const std::uint64_t drop = drops_;
    lock.unlock();
    // Only a drop that named a file has a picture to wait for; the page is told it is coming, so a
    // large photo on a busy machine is waited for rather than taken for a drop without one.
    const bool named_a_file = first_local_path(uris).has_value();
    if (named_a_file) send_(kDroppedPhotoEvent, {{"status", "reading"}});
    auto file = read_dropped_file(fs_, uris);
    lock.lock();
    if (drop != drops_ || stopping_ || (!file && !named_a_file)) continue;
    // Why there is none stays in the host: the reason may name the file's folder.
    auto payload = file ? dropped_photo_payload(file.value()) : nlohmann::json{{"status", "none"}};
    lock.unlock();
    send_(kDroppedPhotoEvent, payload);
    lock.lock();
  }
}

}  // namespace tessaline
