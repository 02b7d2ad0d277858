#include "core/context/dedicated_thread.hpp"

#include <pthread.h>

#include <cstring>
#include <memory>

namespace tessaline {

namespace {

struct ThreadStart {
  std::string name;
  std::function<void()> body;
};

void* thread_entry(void* raw) {
  auto* start = static_cast<ThreadStart*>(raw);
  // Linux limits thread names to 15 bytes; the name is only a label for debuggers.
  pthread_setname_np(pthread_self(), start->name.substr(0, 15).c_str());
  start->body();
  return nullptr;
}

std::string stack_text(std::size_t bytes) {
  constexpr std::size_t kMiB = std::size_t{1024} * 1024;
  return bytes % kMiB == 0 ? std::to_string(bytes / kMiB) + "MiB" : std::to_string(bytes) + " bytes";
}

}  // namespace

Status run_on_dedicated_thread(const std::string& name, std::size_t stack_bytes, std::function<void()> body) {
  const auto failed = [&](int code) {
    return Error{"unable to create thread with " + stack_text(stack_bytes) + " stack: " + std::strerror(code)};
  };
  pthread_attr_t attr;
  if (const int rc = pthread_attr_init(&attr); rc != 0) return failed(rc);
  std::unique_ptr<pthread_attr_t, int (*)(pthread_attr_t*)> attr_guard(&attr, pthread_attr_destroy);
  if (const int rc = pthread_attr_setstacksize(&attr, stack_bytes); rc != 0) return failed(rc);

  ThreadStart start{name, std::move(body)};
  pthread_t thread;
  if (const int rc = pthread_create(&thread, &attr, thread_entry, &start); rc != 0) return failed(rc);
  pthread_join(thread, nullptr);
  return Done{};
}

}  // namespace tessaline
