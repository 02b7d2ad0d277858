/*
 * Drops a leading "core:" from a manifest name and returns other names unchanged.
 */
#include "core/policy/declared_commands.hpp"

namespace tessaline {

std::string_view plugin_name_of(std::string_view manifest) {
  constexpr std::string_view core = "core:";
  if (manifest.substr(0, core.size()) == core) manifest.remove_prefix(core.size());
  return manifest;
}

}  // namespace tessaline
