#pragma once
// Which files the page may save into the user's Downloads folder, and under which name. Only the
// page's own exports qualify: files it made itself (an object address of the app's origin) with
// a picture or PDF name. Anything else a page could start (attachments, data: addresses, other
// file types such as desktop entries) is refused.
#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/window/navigation.hpp"

namespace tessaline {

// "blob:" followed by an address of the app's own origin.
bool is_page_file_address(std::string_view uri, const NavigationRules& rules);

// The file name to save under, or nothing when the download is refused.
std::optional<std::string> accepted_download_name(std::string_view request_uri, std::string_view suggested_name,
                                                  const NavigationRules& rules);

// The name itself when it is free, else "name (1).ext", "name (2).ext" and so on, so that a
// second export never fails on (or overwrites) the first file.
std::string unique_download_name(const std::string& name, const std::function<bool(const std::string&)>& taken);

// Downloads follow the user: each real click (or key press that activates a control) in the
// window's own page lets one download start within `window` after it, long enough for the
// slowest export to be made. Nothing else lets one start, so a page cannot fill the Downloads
// folder on its own, and a flood of clicks still gives only a few downloads.
class DownloadTickets {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration kWindow = std::chrono::seconds(60);
  static constexpr std::size_t kMostWaiting = 4;

  explicit DownloadTickets(Clock::duration window = kWindow) : window_(window) {}

  // A real click in the window's own page.
  void clicked(Clock::time_point at);
  // Whether a download may start now; spends the oldest click still within its window.
  bool take(Clock::time_point at);

 private:
  Clock::duration window_;
  std::deque<Clock::time_point> clicks_;
};

}  // namespace tessaline
