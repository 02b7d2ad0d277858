#pragma once
// The path of one page call: parsed, tested against the grants on the thread that received it,
// handed to its plug-in on the worker pool, and answered exactly once with data or an error text.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/bridge/worker_pool.hpp"
#include "core/policy/grants.hpp"

namespace tessaline {

struct Invocation {
  std::string key;  // "plugin:<plugin>|<command>"
  nlohmann::json args = nlohmann::json::object();
  std::optional<std::string> body;  // raw bytes the page sent in place of an argument object
  std::map<std::string, std::string> headers;
  CallerInfo caller;
};

struct Reply {
  enum class Kind { Value, Bytes, Error };
  Kind kind = Kind::Value;
  nlohmann::json value;
  std::string bytes;
  std::string error;

  static Reply of(nlohmann::json value) { return {Kind::Value, std::move(value), {}, {}}; }
  static Reply of_bytes(std::string bytes) { return {Kind::Bytes, nullptr, std::move(bytes), {}}; }
  static Reply failure(std::string text) { return {Kind::Error, nullptr, {}, std::move(text)}; }
};

// Callable from any thread; only its first call counts.
using Responder = std::function<void(Reply)>;

struct CommandCall {
  std::string command;
  Invocation invocation;
  const GrantScope* scope = nullptr;
  Responder respond;
};

class Plugin {
 public:
  virtual ~Plugin() = default;
  virtual std::string name() const = 0;
  virtual bool knows(std::string_view command) const = 0;
  // Runs on a worker thread and answers through call.respond, at once or later from any thread.
  virtual void run(CommandCall call) = 0;
  // Script run in the app's pages before their own scripts; empty for none.
  virtual std::string page_script() const { return {}; }
};

// "plugin:<plugin>|<command>" -> {plugin, command}.
std::optional<std::pair<std::string, std::string>> parse_command_key(std::string_view key);

class Dispatcher {
 public:
  Dispatcher(const GrantTable& table, WorkerPool& pool) : table_(table), pool_(pool) {}

  // Plug-ins are kept in the order they are added; the caller keeps them alive.
  void add(Plugin& plugin);
  const std::vector<Plugin*>& plugins() const { return order_; }

  void dispatch(Invocation call, Responder respond);

 private:
  const GrantTable& table_;
  WorkerPool& pool_;
  std::map<std::string, Plugin*, std::less<>> by_name_;
  std::vector<Plugin*> order_;
};

}  // namespace tessaline
