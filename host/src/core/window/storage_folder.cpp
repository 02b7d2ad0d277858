#include "core/window/storage_folder.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace tessaline {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kLost =
    " Anything you make now is lost when Tessaline closes, unless you save it as a project file.";

std::string cannot_keep(const std::string& why) { return "Your designs cannot be kept on this device: " + why + "."; }

// An empty file is one the web view has just made; only bytes that are not SQLite's are damage.
bool is_unreadable_database(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::array<char, 16> head{};
  in.read(head.data(), head.size());
  const auto got = in.gcount();
  if (got == 0) return false;
  static constexpr char kMagic[] = "SQLite format 3";  // with its terminating zero: 16 bytes
  return got < 16 || std::memcmp(head.data(), kMagic, sizeof kMagic) != 0;
}

}  // namespace

std::optional<std::string> storage_folder_problem(const fs::path& folder) {
  std::error_code ec;
  const auto status = fs::status(folder, ec);
  if (fs::exists(status) && !fs::is_directory(status)) {
    return cannot_keep(folder.string() + " is a file, not a folder") + std::string(kLost);
  }
  if (!fs::exists(status)) fs::create_directories(folder, ec);
  if (ec)
    return cannot_keep("the folder " + folder.string() + " cannot be made (" + ec.message() + ")") + std::string(kLost);
  const fs::path probe = folder / (".write-check-" + std::to_string(getpid()));
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    const std::string reason = std::strerror(errno);
    return cannot_keep("the folder " + folder.string() + " cannot be written to (" + reason + ")") + std::string(kLost);
  }
  ::close(fd);
  if (::unlink(probe.c_str()) != 0) {
    const std::string reason = std::strerror(errno);
    return cannot_keep("files in the folder " + folder.string() + " cannot be removed (" + reason + ")") +
           std::string(kLost);
  }
  return std::nullopt;
}

std::vector<fs::path> move_unreadable_databases_aside(const fs::path& root, std::string_view file_name,
                                                      const fs::path& aside, std::string_view stamp) {
  std::vector<fs::path> damaged;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (it->is_regular_file(ec) && it->path().filename() == file_name && is_unreadable_database(it->path())) {
      damaged.push_back(it->path().parent_path());
    }
  }
  std::vector<fs::path> moved;
  for (const auto& folder : damaged) {
    fs::create_directories(aside, ec);
    const fs::path target = aside / (std::string(stamp) + "-" + std::to_string(moved.size() + 1));
    fs::rename(folder, target, ec);
    if (!ec) moved.push_back(target);
  }
  return moved;
}

std::string unreadable_store_notice(const fs::path& aside) {
  return "The designs stored on this device could not be read, so Tessaline starts without them. The unreadable "
         "store was moved to " +
         aside.string() + ".";
}

}  // namespace tessaline
