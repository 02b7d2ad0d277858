#include "core/context/dedicated_thread.hpp"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace tessaline {
namespace {

TEST(DedicatedThread, RunsOnANamedThreadWithTheRequestedStack) {
  std::size_t stack = 0;
  char name[16] = {};
  bool other_thread = false;
  const pthread_t caller = pthread_self();
  const auto status = run_on_dedicated_thread("context-builder", kContextThreadStackBytes, [&] {
    pthread_attr_t attr;
    pthread_getattr_np(pthread_self(), &attr);
    pthread_attr_getstacksize(&attr, &stack);
    pthread_attr_destroy(&attr);
    pthread_getname_np(pthread_self(), name, sizeof name);
    other_thread = !pthread_equal(caller, pthread_self());
  });
  ASSERT_TRUE(status.ok());
  EXPECT_EQ(stack, 8u * 1024 * 1024);
  EXPECT_STREQ(name, "context-builder");
  EXPECT_TRUE(other_thread);
}

TEST(DedicatedThread, AnImpossibleStackIsReportedNotRun) {
  bool ran = false;
  const auto status = run_on_dedicated_thread("x", 1, [&] { ran = true; });
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.error().rfind("unable to create thread with 1 bytes stack: ", 0), 0u) << status.error();
  EXPECT_FALSE(ran);
}

// The address space the process uses now, from /proc (0 when unknown).
rlim_t address_space_in_use() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmSize:", 0) == 0) return std::strtoull(line.c_str() + 7, nullptr, 10) * 1024;
  }
  return 0;
}

// Starts the context thread with room for only 2 MiB more of address space; exits 1 after
// printing the failure, 0 if the thread started, 2 if the limit could not be set.
[[noreturn]] void start_without_room_for_the_stack() {
  const rlim_t in_use = address_space_in_use();
  rlimit limit{};
  limit.rlim_cur = limit.rlim_max = in_use + 2 * 1024 * 1024;
  if (in_use == 0 || setrlimit(RLIMIT_AS, &limit) != 0) std::_Exit(2);
  const auto status = run_on_dedicated_thread("create-gen-ctx", kContextThreadStackBytes, [] {});
  if (status.ok()) std::_Exit(0);
  std::fputs(status.error().c_str(), stderr);
  std::_Exit(1);
}

// With no room left for an 8 MiB stack the context thread cannot start; start-up prints this text.
TEST(DedicatedThreadDeathTest, NoRoomForTheContextStackIsReportedWithItsSize) {
  EXPECT_EXIT(start_without_room_for_the_stack(), ::testing::ExitedWithCode(1),
              "^unable to create thread with 8MiB stack: ");
}

}  // namespace
}  // namespace tessaline
