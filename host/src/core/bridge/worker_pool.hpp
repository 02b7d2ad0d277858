#pragma once
// A small fixed pool of threads that runs the host commands off the main thread.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tessaline {

// Long enough for a save in flight to reach the disk, short enough that a window closed on a
// command blocked in the system (a hung network folder) still ends the program at once.
inline constexpr std::chrono::milliseconds kWorkerExitGrace{2000};

class WorkerPool {
 public:
  explicit WorkerPool(unsigned threads, std::chrono::milliseconds exit_grace = kWorkerExitGrace);
  // Runs the queued tasks and waits for the running ones, for at most the exit grace. A task
  // still running then is left to end with the process: its thread is let go, holding only its
  // own share of the pool's state, and nothing queued behind it starts.
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  void post(std::function<void()> task);

 private:
  struct State {
    std::mutex mutex;
    std::condition_variable ready;
    std::condition_variable ended;
    std::deque<std::function<void()>> tasks;
    bool stopping = false;
    bool abandoned = false;
    unsigned running_threads = 0;
  };
  static void work(const std::shared_ptr<State>& state);

  std::shared_ptr<State> state_;
  std::chrono::milliseconds exit_grace_;
  std::vector<std::thread> threads_;
};

}  // namespace tessaline
