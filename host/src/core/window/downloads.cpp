/*
 * Decides whether a download started by the page may be saved and under what name, and words the
 * message shown afterwards. DownloadTickets holds the times of recent presses, and decide_download
 * spends one only after its other tests pass. accepted_download_name checks a suggested name
 * without altering it, while unique_download_name may add a number. The path helpers work on text
 * alone and never touch the disk.
 */
#include "core/window/downloads.hpp"

#include <array>

#include "core/files/file_names.hpp"

namespace tessaline {

namespace {

constexpr std::array<std::string_view, 2> kExportExtensions = {".png", ".pdf"};

bool ends_with_export_extension(std::string_view name) {
  for (const auto ext : kExportExtensions) {
    // The name must be longer than the extension, so a bare ".png" does not match.
    if (name.size() <= ext.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < ext.size(); ++i) {
      char c = name[name.size() - ext.size() + i];
      // Only A to Z are folded, so "Plan.PNG" passes whatever the locale.
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      same = same && c == ext[i];
    }
    if (same) return true;
  }
  return false;
}

// A plain file name: no folders, nothing hidden, no control or bidirectional characters.
bool plain_file_name(std::string_view name) {
  // The limit counts bytes, not characters. Refusing a leading dot also rules out "..".
  if (name.empty() || name.size() > 200 || name.front() == '.') return false;
  if (has_unsafe_name_characters(name)) return false;
  return name.find_first_of("/\\") == std::string_view::npos;
}

}  // namespace

bool is_page_file_address(std::string_view uri, const NavigationRules& rules) {
  constexpr std::string_view kBlob = "blob:";
  return uri.substr(0, kBlob.size()) == kBlob && is_app_address(uri.substr(kBlob.size()), rules);
}

std::optional<std::string> accepted_download_name(std::string_view request_uri, std::string_view suggested_name,
                                                  const NavigationRules& rules) {
  if (!is_page_file_address(request_uri, rules)) return std::nullopt;
  if (!plain_file_name(suggested_name) || !ends_with_export_extension(suggested_name)) return std::nullopt;
  return std::string(suggested_name);
}

// A fifth press pushes out the oldest, so no more than four wait at once.
void DownloadTickets::clicked(Clock::time_point at) {
  clicks_.push_back(at);
  while (clicks_.size() > kMostWaiting) clicks_.pop_front();
}

// Relies on presses being queued in time order, so that expired ones sit at the front. A press
// exactly `window_` old still counts: with 60 seconds, one made at 0 serves a download at 60 but
// not at 61.
bool DownloadTickets::take(Clock::time_point at) {
  while (!clicks_.empty() && (at - clicks_.front() > window_ || at < clicks_.front())) clicks_.pop_front();
  if (clicks_.empty()) return false;
  clicks_.pop_front();
  return true;
}

std::string containing_folder(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string_view::npos) return ".";
  // For "/a.pdf" the cut below would leave empty text, so the root is named outright.
  if (slash == 0) return "/";
  return std::string(path.substr(0, slash));
}

std::string saved_file_text(std::string_view path, std::string_view downloads_folder) {
  const std::size_t slash = path.find_last_of('/');
  const std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
  std::string folder = containing_folder(path);
  // A trailing slash would spoil the comparison with the folder cut from `path`, so it is trimmed;
  // a lone "/" is kept.
  std::string_view downloads = downloads_folder;
  while (downloads.size() > 1 && downloads.back() == '/') downloads.remove_suffix(1);
  const std::string where = folder == downloads ? "your Downloads folder (" + folder + ")" : folder;
  return "Saved \"" + name + "\" in " + where + ".";
}

bool gives_download_ticket(const UserInput& input) {
  if (input.kind == UserInput::Kind::ButtonRelease) return input.button == 1;
  static constexpr std::array<std::string_view, 5> kActivating = {"Return", "KP_Enter", "ISO_Enter", "space",
                                                                  "KP_Space"};
  for (const auto key : kActivating) {
    if (input.key_name == key) return true;
  }
  return false;
}

DownloadVerdict decide_download(bool from_window_view, bool is_export, DownloadTickets& tickets,
                                DownloadTickets::Clock::time_point at) {
  if (!from_window_view) return DownloadVerdict::NotFromWindow;
  if (!is_export) return DownloadVerdict::NotAnExport;
  return tickets.take(at) ? DownloadVerdict::Save : DownloadVerdict::NoTicket;
}

std::string unique_download_name(const std::string& name, const std::function<bool(const std::string&)>& taken) {
  if (!taken(name)) return name;
  // Only the last dot starts the extension: "a.b.pdf" becomes "a.b (1).pdf". Without a dot, or
  // with only a leading one, the number goes at the end.
  const std::size_t dot = name.rfind('.');
  const std::string stem = dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
  const std::string ext = dot == std::string::npos || dot == 0 ? "" : name.substr(dot);
  // The loop ends only when `taken` returns false, so the callback must do so for some number.
  for (int n = 1;; ++n) {
    std::string candidate = stem;
    candidate += " (";
    candidate += std::to_string(n);
    candidate += ")";
    candidate += ext;
    if (!taken(candidate)) return candidate;
  }
}

}  // namespace tessaline
