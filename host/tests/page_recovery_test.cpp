#include "core/window/page_recovery.hpp"

#include <gtest/gtest.h>

namespace tessaline {
namespace {

using std::chrono::seconds;

TEST(CrashRecovery, ReloadsAndTellsOnceThenStopsOnACrashRightAfterAReload) {
  const auto t0 = CrashRecovery::Clock::time_point{} + seconds(1000);
  struct Step {
    seconds at;
    bool reload;
    const char* notice;  // nullptr: none
  };
  // A crash, a later one (reloaded without a word), then one within the quiet time: stop, say
  // so, and stay stopped.
  const Step steps[] = {
      {seconds(0), true, kPageReloadedNotice},
      {seconds(120), true, nullptr},
      {seconds(130), false, kPageStoppedNotice},
      {seconds(500), false, nullptr},
      {seconds(501), false, nullptr},
  };
  CrashRecovery recovery(seconds(60));
  for (const auto& s : steps) {
    const auto r = recovery.on_crash(t0 + s.at);
    EXPECT_EQ(r.reload, s.reload) << s.at.count();
    EXPECT_EQ(r.notice.has_value(), s.notice != nullptr) << s.at.count();
    if (s.notice && r.notice) {
      EXPECT_EQ(*r.notice, s.notice);
    }
  }
}

TEST(CrashRecovery, TwoCrashesInARowStopAtTheSecond) {
  CrashRecovery recovery(seconds(60));
  const auto t0 = CrashRecovery::Clock::time_point{};
  EXPECT_TRUE(recovery.on_crash(t0).reload);
  const auto second = recovery.on_crash(t0 + seconds(1));
  EXPECT_FALSE(second.reload);
  EXPECT_EQ(second.notice, std::optional<std::string>(kPageStoppedNotice));
}

}  // namespace
}  // namespace tessaline
