#include "core/bridge/worker_pool.hpp"

namespace tessaline {

WorkerPool::WorkerPool(unsigned threads, std::chrono::milliseconds exit_grace)
    : state_(std::make_shared<State>()), exit_grace_(exit_grace) {
  if (threads == 0) threads = 1;
  state_->running_threads = threads;
  for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([state = state_] { work(state); });
}

WorkerPool::~WorkerPool() {
  bool all_ended = false;
  {
    std::unique_lock lock(state_->mutex);
    state_->stopping = true;
    state_->ready.notify_all();
    all_ended = state_->ended.wait_for(lock, exit_grace_, [this] { return state_->running_threads == 0; });
    if (!all_ended) state_->abandoned = true;
  }
  for (auto& t : threads_) {
    if (all_ended) {
      t.join();
    } else {
      t.detach();
    }
  }
}

void WorkerPool::post(std::function<void()> task) {
  {
    std::lock_guard lock(state_->mutex);
    state_->tasks.push_back(std::move(task));
  }
  state_->ready.notify_one();
}

void WorkerPool::work(const std::shared_ptr<State>& state) {
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock lock(state->mutex);
      state->ready.wait(lock, [&state] { return state->stopping || !state->tasks.empty(); });
      if (state->abandoned || state->tasks.empty()) {
        --state->running_threads;
        state->ended.notify_all();
        return;
      }
      task = std::move(state->tasks.front());
      state->tasks.pop_front();
    }
    task();
  }
}

}  // namespace tessaline
