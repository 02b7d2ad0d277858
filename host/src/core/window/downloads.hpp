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

// Downloads follow the user: each press of the user's own hand that the window system delivers to
// the window's web view (a primary-button release, an Enter or Space key press) lets one download
// start within `window` after it, long enough for the slowest export to be made. What the page
// itself makes (clicks, labels, synthetic keys, however the page's engine marks them) never
// counts, so a page cannot fill the Downloads folder on its own, and a flood of presses still
// gives only a few downloads.
class DownloadTickets {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration kWindow = std::chrono::seconds(60);
  static constexpr std::size_t kMostWaiting = 4;

  explicit DownloadTickets(Clock::duration window = kWindow) : window_(window) {}

  // A real press in the window's own web view.
  void clicked(Clock::time_point at);
  // Whether a download may start now; spends the oldest click still within its window.
  bool take(Clock::time_point at);

 private:
  Clock::duration window_;
  std::deque<Clock::time_point> clicks_;
};

// What the window says once an export is saved at `path`: the file's name and the folder it is
// in, named as the user knows it when it is their Downloads folder.
std::string saved_file_text(std::string_view path, std::string_view downloads_folder);
// The folder that holds `path` (what "Open Folder" opens: never the file itself).
std::string containing_folder(std::string_view path);

// Input the window system delivered to the web view, as the host sees it.
struct UserInput {
  enum class Kind { ButtonRelease, KeyPress } kind;
  unsigned button = 0;   // ButtonRelease: 1 is the primary button
  std::string key_name;  // KeyPress: the key's name ("Return", "space", "KP_Enter", ...)
};

// Whether this input is one that activates what it is on (and so may ask for an export).
bool gives_download_ticket(const UserInput& input);

// What becomes of a download the page started.
enum class DownloadVerdict { Save, NotFromWindow, NotAnExport, NoTicket };

// Decides a download in this order: from another web view (a window the page opened), not an
// export of the page itself (a frame of another origin, a data: address, another kind of file),
// then the ticket; only a download that passed the first two spends a ticket, so a frame's or a
// stranger's download never uses up the user's press.
DownloadVerdict decide_download(bool from_window_view, bool is_export, DownloadTickets& tickets,
                                DownloadTickets::Clock::time_point at);

}  // namespace tessaline
