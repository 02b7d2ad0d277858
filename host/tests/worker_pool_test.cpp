#include "core/bridge/worker_pool.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <thread>

namespace tessaline {
namespace {

using namespace std::chrono_literals;

// Saves in flight when the window closes still reach the disk: the end waits for what runs and
// what is queued, within the grace.
TEST(WorkerPool, TheEndWaitsForRunningAndQueuedTasks) {
  std::atomic<int> finished{0};
  {
    WorkerPool pool(2, 10s);
    for (int i = 0; i < 6; ++i) {
      pool.post([&finished] {
        std::this_thread::sleep_for(20ms);
        ++finished;
      });
    }
  }
  EXPECT_EQ(finished, 6);
}

// A command blocked for ever (a read of a hung network folder) must not hold the program open
// once its window has closed: past the grace the pool ends anyway, and what was queued behind
// the blocked task never starts.
TEST(WorkerPool, TheEndDoesNotWaitForATaskBlockedForEver) {
  auto gate = std::make_shared<std::promise<void>>();
  std::shared_future<void> opened = gate->get_future().share();
  auto queued_ran = std::make_shared<std::atomic<bool>>(false);
  auto pool = std::make_unique<WorkerPool>(1, 100ms);
  pool->post([opened] { opened.wait(); });
  pool->post([queued_ran] { *queued_ran = true; });

  std::promise<void> ended;
  std::future<void> end = ended.get_future();
  std::thread([&pool, &ended] {
    pool.reset();
    ended.set_value();
  }).detach();
  const bool ended_in_time = end.wait_for(10s) == std::future_status::ready;
  gate->set_value();  // lets the blocked task go, so that a pool that waited for it ends too
  end.wait();
  EXPECT_TRUE(ended_in_time);
  EXPECT_FALSE(*queued_ran);
}

}  // namespace
}  // namespace tessaline
