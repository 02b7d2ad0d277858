#include "core/context/host_builder.hpp"

#include <algorithm>

namespace tessaline {

Status HostBuilder::register_plugin(HostPlugin plugin) {
  if (plugin.name.empty()) return Error{"a plug-in needs a name"};
  const bool taken =
      std::any_of(plugins_.begin(), plugins_.end(), [&](const HostPlugin& p) { return p.name == plugin.name; });
  if (taken) return Error{"plug-in \"" + plugin.name + "\" is registered twice"};
  plugins_.push_back(std::move(plugin));
  return Done{};
}

}  // namespace tessaline
