// The resource release and the groups the host does not support.
#include "core/core_groups.hpp"
#include "core/plugin_args.hpp"

namespace tessaline {

std::string not_supported_text(std::string_view key) {
  return "Command " + std::string(key) + " is not supported by this host";
}

std::uint32_t ResourceTable::add(std::shared_ptr<void> resource) {
  std::lock_guard lock(mutex_);
  const std::uint32_t rid = next_rid_++;
  resources_.emplace(rid, std::move(resource));
  return rid;
}

bool ResourceTable::close(std::uint32_t rid) {
  std::shared_ptr<void> closed;  // released after the lock, in case its end takes a while
  std::lock_guard lock(mutex_);
  auto it = resources_.find(rid);
  if (it == resources_.end()) return false;
  closed = std::move(it->second);
  resources_.erase(it);
  return true;
}

const CommandTable<ResourcesCommands>& ResourcesCommands::commands() {
  using enum MainWindowGrant;
  static const CommandTable<ResourcesCommands> table{"core:resources", {{"close", &ResourcesCommands::close, Granted}}};
  return table;
}

void ResourcesCommands::close(CommandCall& call) {
  const auto rid = id_field(call.invocation.args, "rid");
  if (!rid) return call.respond(Reply::failure("close needs a resource id"));
  if (!resources_.close(*rid)) return call.respond(Reply::failure("no resource with id " + std::to_string(*rid)));
  call.respond(Reply::of(nullptr));
}

// Each table lists the group's default set in its order: all granted through core:default, and
// each answered with the same refusal.
template <>
const CommandTable<UnsupportedCommands<UnsupportedGroup::Image>>&
UnsupportedCommands<UnsupportedGroup::Image>::commands() {
  using G = UnsupportedCommands;
  using enum MainWindowGrant;
  static const CommandTable<G> table{"core:image",
                                     {{"new", &G::refuse, Granted},
                                      {"from_bytes", &G::refuse, Granted},
                                      {"from_path", &G::refuse, Granted},
                                      {"rgba", &G::refuse, Granted},
                                      {"size", &G::refuse, Granted}}};
  return table;
}

template <>
const CommandTable<UnsupportedCommands<UnsupportedGroup::Menu>>&
UnsupportedCommands<UnsupportedGroup::Menu>::commands() {
  using G = UnsupportedCommands;
  using enum MainWindowGrant;
  static const CommandTable<G> table{"core:menu",
                                     {{"new", &G::refuse, Granted},
                                      {"append", &G::refuse, Granted},
                                      {"prepend", &G::refuse, Granted},
                                      {"insert", &G::refuse, Granted},
                                      {"remove", &G::refuse, Granted},
                                      {"remove_at", &G::refuse, Granted},
                                      {"items", &G::refuse, Granted},
                                      {"get", &G::refuse, Granted},
                                      {"popup", &G::refuse, Granted},
                                      {"create_default", &G::refuse, Granted},
                                      {"set_as_app_menu", &G::refuse, Granted},
                                      {"set_as_window_menu", &G::refuse, Granted},
                                      {"text", &G::refuse, Granted},
                                      {"set_text", &G::refuse, Granted},
                                      {"is_enabled", &G::refuse, Granted},
                                      {"set_enabled", &G::refuse, Granted},
                                      {"set_accelerator", &G::refuse, Granted},
                                      {"set_as_windows_menu_for_nsapp", &G::refuse, Granted},
                                      {"set_as_help_menu_for_nsapp", &G::refuse, Granted},
                                      {"is_checked", &G::refuse, Granted},
                                      {"set_checked", &G::refuse, Granted},
                                      {"set_icon", &G::refuse, Granted}}};
  return table;
}

template <>
const CommandTable<UnsupportedCommands<UnsupportedGroup::Tray>>&
UnsupportedCommands<UnsupportedGroup::Tray>::commands() {
  using G = UnsupportedCommands;
  using enum MainWindowGrant;
  static const CommandTable<G> table{"core:tray",
                                     {{"new", &G::refuse, Granted},
                                      {"get_by_id", &G::refuse, Granted},
                                      {"remove_by_id", &G::refuse, Granted},
                                      {"set_icon", &G::refuse, Granted},
                                      {"set_menu", &G::refuse, Granted},
                                      {"set_tooltip", &G::refuse, Granted},
                                      {"set_title", &G::refuse, Granted},
                                      {"set_visible", &G::refuse, Granted},
                                      {"set_temp_dir_path", &G::refuse, Granted},
                                      {"set_icon_as_template", &G::refuse, Granted},
                                      {"set_show_menu_on_left_click", &G::refuse, Granted}}};
  return table;
}

// The web view fills the window "main"; its other commands are not granted and stay unanswered.
template <>
const CommandTable<UnsupportedCommands<UnsupportedGroup::Webview>>&
UnsupportedCommands<UnsupportedGroup::Webview>::commands() {
  using G = UnsupportedCommands;
  using enum MainWindowGrant;
  static const CommandTable<G> table{"core:webview",
                                     {{"get_all_webviews", &G::refuse, Granted},
                                      {"webview_position", &G::refuse, Granted},
                                      {"webview_size", &G::refuse, Granted},
                                      {"internal_toggle_devtools", &G::refuse, Granted}}};
  return table;
}

}  // namespace tessaline
