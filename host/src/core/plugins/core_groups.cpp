// The resource release and the groups the host does not support.
#include "core/plugins/core_groups.hpp"
#include "core/plugins/args.hpp"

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

namespace {

// All granted through core:default, in the order of the group's default set, and each answered
// with the same refusal.
template <UnsupportedGroup G>
CommandTable<UnsupportedCommands<G>> refusing(std::string_view manifest,
                                              std::initializer_list<std::string_view> names) {
  CommandTable<UnsupportedCommands<G>> table{manifest, {}};
  for (const auto name : names) {
    table.commands.push_back({name, &UnsupportedCommands<G>::refuse, MainWindowGrant::Granted});
  }
  return table;
}

}  // namespace

template <>
const CommandTable<UnsupportedCommands<UnsupportedGroup::Image>>&
UnsupportedCommands<UnsupportedGroup::Image>::commands() {
  static const auto table =
      refusing<UnsupportedGroup::Image>("core:image", {"new", "from_bytes", "from_path", "rgba", "size"});
  return table;
}

template <>
const CommandTable<UnsupportedCommands<UnsupportedGroup::Menu>>&
UnsupportedCommands<UnsupportedGroup::Menu>::commands() {
  static const auto table = refusing<UnsupportedGroup::Menu>("core:menu", {"new",
                                                                           "append",
                                                                           "prepend",
                                                                           "insert",
                                                                           "remove",
                                                                           "remove_at",
                                                                           "items",
                                                                           "get",
                                                                           "popup",
                                                                           "create_default",
                                                                           "set_as_app_menu",
                                                                           "set_as_window_menu",
                                                                           "text",
                                                                           "set_text",
                                                                           "is_enabled",
                                                                           "set_enabled",
                                                                           "set_accelerator",
                                                                           "set_as_windows_menu_for_nsapp",
                                                                           "set_as_help_menu_for_nsapp",
                                                                           "is_checked",
                                                                           "set_checked",
                                                                           "set_icon"});
  return table;
}

template <>
const CommandTable<UnsupportedCommands<UnsupportedGroup::Tray>>&
UnsupportedCommands<UnsupportedGroup::Tray>::commands() {
  static const auto table = refusing<UnsupportedGroup::Tray>(
      "core:tray", {"new", "get_by_id", "remove_by_id", "set_icon", "set_menu", "set_tooltip", "set_title",
                    "set_visible", "set_temp_dir_path", "set_icon_as_template", "set_show_menu_on_left_click"});
  return table;
}

// The web view fills the window "main"; the group's other commands are not granted.
template <>
const CommandTable<UnsupportedCommands<UnsupportedGroup::Webview>>&
UnsupportedCommands<UnsupportedGroup::Webview>::commands() {
  static const auto table = refusing<UnsupportedGroup::Webview>(
      "core:webview", {"get_all_webviews", "webview_position", "webview_size", "internal_toggle_devtools"});
  return table;
}

}  // namespace tessaline
