#include "core/window/page_recovery.hpp"

namespace tessaline {

CrashResponse CrashRecovery::on_crash(Clock::time_point now) {
  if (stopped_) return {};
  if (last_reload_ && now - *last_reload_ < quiet_time_) {
    stopped_ = true;
    return {false, kPageStoppedNotice};
  }
  last_reload_ = now;
  CrashResponse response{true, std::nullopt};
  if (!told_reload_) response.notice = kPageReloadedNotice;
  told_reload_ = true;
  return response;
}

}  // namespace tessaline
