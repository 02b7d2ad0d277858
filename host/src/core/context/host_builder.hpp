#pragma once
// The plug-ins of the host in registration order, gathered before the context exists and
// initialised once the host is built.
#include "core/base/result.hpp"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace tessaline {

struct HostPlugin {
  std::string name;
  std::string page_script;  // runs in the app's pages before their own scripts; may be empty
  // Called while the host is built, with the plug-in's entry of the plug-in settings (null when
  // it has none).
  std::function<Status(const nlohmann::json& settings)> initialise;
};

class HostBuilder {
 public:
  // Refuses a nameless plug-in or a second one of the same name.
  Status register_plugin(HostPlugin plugin);
  const std::vector<HostPlugin>& plugins() const { return plugins_; }

 private:
  std::vector<HostPlugin> plugins_;
};

}  // namespace tessaline
