#pragma once
// What the host does when the web process behind the window dies: the design is autosaved, so
// the page is loaded again; the user hears about it once. A page that dies again right after a
// reload is not reloaded a second time, so a page that crashes on load cannot spin forever.
#include <chrono>
#include <optional>
#include <string>

namespace tessaline {

inline constexpr const char* kPageReloadedNotice =
    "The page stopped unexpectedly and was reloaded. Your design was kept by the autosave.";
inline constexpr const char* kPageStoppedNotice =
    "The page stopped again and was not reloaded. Your design was kept by the autosave: close Tessaline and "
    "open it again to go on.";

struct CrashResponse {
  bool reload = false;
  std::optional<std::string> notice;  // a message for the user, when one is due
};

class CrashRecovery {
 public:
  using Clock = std::chrono::steady_clock;
  explicit CrashRecovery(Clock::duration quiet_time) : quiet_time_(quiet_time) {}

  // One ended web process. After a reload, the next crash within the quiet time stops recovery.
  CrashResponse on_crash(Clock::time_point now);

 private:
  Clock::duration quiet_time_;
  std::optional<Clock::time_point> last_reload_;
  bool told_reload_ = false;
  bool stopped_ = false;
};

}  // namespace tessaline
