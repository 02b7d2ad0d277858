/*
 * Builds the permission manifests in memory from the plug-ins' command tables and the lists kept
 * here. Most manifests start as a PatternManifest, which from_pattern expands into allow and deny
 * pairs plus a default set; "core" holds only references to other groups' defaults, and "fs" adds
 * command bundles, folder scopes and sets joining the two. build_permission_manifests gathers the
 * patterns first, then creates the manifests in the fixed order. References are plain strings that
 * nothing here checks; a wrong one shows up only when build_grant_table unfolds it.
 */
#include "core/policy/manifests.hpp"

#include "core/policy/declared_commands.hpp"

namespace tessaline {
namespace {

using Names = std::vector<std::string>;
using nlohmann::json;

// One manifest that follows the common pattern: every command has an allow- and a deny-
// permission, and the default set lists allow- permissions in the given order.
struct PatternManifest {
  std::string name;
  Names commands;
  // Each name must also be in `commands`: from_pattern turns it into an "allow-" reference, and
  // the permission it refers to is made from `commands`.
  Names default_commands;
};

// Commands of the plug-ins' groups that the host does not answer: each has its pair of
// permissions, and no window is granted them. The answered ones are in the plug-ins' tables.
const std::map<std::string_view, Names>& unanswered_commands() {
  static const std::map<std::string_view, Names> unanswered = {
      {"core:app",
       {"app_hide", "app_show", "default_window_icon", "fetch_data_store_identifiers", "remove_data_store",
        "set_app_theme", "set_dock_visibility"}},
      {"fs",
       {"copy_file",
        "create",
        "exists",
        "fstat",
        "ftruncate",
        "lstat",
        "mkdir",
        "open",
        "read_dir",
        "read_file",
        "read_text_file_lines",
        "read_text_file_lines_next",
        "remove",
        "rename",
        "seek",
        "size",
        "stat",
        "truncate",
        "unwatch",
        "watch",
        "write_file"}},
      {"core:webview",
       {"clear_all_browsing_data", "create_webview", "create_webview_window", "print", "reparent",
        "set_webview_auto_resize", "set_webview_background_color", "set_webview_focus", "set_webview_position",
        "set_webview_size", "set_webview_zoom", "webview_close", "webview_hide", "webview_show"}},
      {"shell", {"execute", "kill", "spawn", "stdin_write"}},
  };
  return unanswered;
}

// A plug-in's manifest: its table's commands and the unanswered ones; the default set is the
// table in its order.
PatternManifest plugin_pattern(const CommandGroup& group) {
  PatternManifest p{std::string(group.manifest), {}, {}};
  // The unanswered commands go into `commands` alone, so they get permissions yet stay out of the
  // default set. For "shell", "spawn" gains "allow-spawn" and "deny-spawn", but the default set
  // refers to neither.
  if (auto it = unanswered_commands().find(group.manifest); it != unanswered_commands().end()) p.commands = it->second;
  for (const auto& c : group.commands) {
    p.commands.emplace_back(c.name);
    p.default_commands.emplace_back(c.name);
  }
  return p;
}

// Every command of "fs", answered or not; its default set is its own.
Names fs_commands() {
  for (const auto& group : plugin_command_groups()) {
    if (group.manifest == "fs") return plugin_pattern(group).commands;
  }
  return unanswered_commands().at("fs");
}

// The core group without a plug-in table: the platform answers "core:window".
std::vector<PatternManifest> pattern_manifests() {
  // The first list names the commands, the second the default set. "set_title" is only in the
  // first, so it has a permission but core:default does not reach it; a command added to the
  // second list must be in the first too, or its reference names nothing.
  return {
      {"core:window",
       {"available_monitors",
        "center",
        "close",
        "create",
        "current_monitor",
        "cursor_position",
        "destroy",
        "get_all_windows",
        "hide",
        "inner_position",
        "inner_size",
        "internal_toggle_maximize",
        "is_always_on_top",
        "is_closable",
        "is_decorated",
        "is_enabled",
        "is_focused",
        "is_fullscreen",
        "is_maximizable",
        "is_maximized",
        "is_minimizable",
        "is_minimized",
        "is_resizable",
        "is_visible",
        "maximize",
        "minimize",
        "monitor_from_point",
        "outer_position",
        "outer_size",
        "primary_monitor",
        "request_user_attention",
        "scale_factor",
        "set_always_on_bottom",
        "set_always_on_top",
        "set_background_color",
        "set_badge_count",
        "set_badge_label",
        "set_closable",
        "set_content_protected",
        "set_cursor_grab",
        "set_cursor_icon",
        "set_cursor_position",
        "set_cursor_visible",
        "set_decorations",
        "set_effects",
        "set_enabled",
        "set_focus",
        "set_focusable",
        "set_fullscreen",
        "set_icon",
        "set_ignore_cursor_events",
        "set_max_size",
        "set_maximizable",
        "set_min_size",
        "set_minimizable",
        "set_overlay_icon",
        "set_position",
        "set_progress_bar",
        "set_resizable",
        "set_shadow",
        "set_simple_fullscreen",
        "set_size",
        "set_size_constraints",
        "set_skip_taskbar",
        "set_theme",
        "set_title",
        "set_title_bar_style",
        "set_visible_on_all_workspaces",
        "show",
        "start_dragging",
        "start_resize_dragging",
        "theme",
        "title",
        "toggle_maximize",
        "unmaximize",
        "unminimize"},
       {"get_all_windows",    "scale_factor",
        "inner_position",     "outer_position",
        "inner_size",         "outer_size",
        "is_fullscreen",      "is_minimized",
        "is_maximized",       "is_focused",
        "is_decorated",       "is_resizable",
        "is_maximizable",     "is_minimizable",
        "is_closable",        "is_visible",
        "is_enabled",         "title",
        "current_monitor",    "primary_monitor",
        "monitor_from_point", "available_monitors",
        "cursor_position",    "theme",
        "is_always_on_top",   "internal_toggle_maximize"}},
  };
}

// Each name gives three scope permissions and six sets in add_fs_scopes, so these 25 names make 75
// permissions and 150 sets.
const Names kFsBaseFolders = {"app",     "appcache", "appconfig", "appdata", "applocaldata", "applog",   "audio",
                              "cache",   "config",   "data",      "desktop", "document",     "download", "exe",
                              "font",    "home",     "localdata", "log",     "picture",      "public",   "resource",
                              "runtime", "temp",     "template",  "video"};

std::string upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

void add_permission(PermissionManifest& m, PermissionEntry entry) {
  // The key needs its own copy, because the entry, identifier included, is moved into the map.
  // emplace keeps the first entry when an identifier comes twice.
  std::string id = entry.identifier;
  m.permissions.emplace(std::move(id), std::move(entry));
}

void add_set(PermissionManifest& m, std::string id, Names refs) {
  m.sets.emplace(id, PermissionGroup{id, "", std::move(refs)});
}

// For "read_dir" this adds "allow-read-dir" and "deny-read-dir", neither with a scope. Both hold
// the command name with its underscores, since command keys are built from that form.
void add_command_pairs(PermissionManifest& m, const Names& commands) {
  for (const auto& c : commands) {
    add_permission(m, {permission_id("allow-", c), {c}, {}, std::nullopt, std::nullopt});
    add_permission(m, {permission_id("deny-", c), {}, {c}, std::nullopt, std::nullopt});
  }
}

PermissionManifest from_pattern(const PatternManifest& p) {
  PermissionManifest m;
  add_command_pairs(m, p.commands);
  Names refs;
  // Written without a manifest name, so the references resolve inside the manifest that holds this
  // default set.
  for (const auto& c : p.default_commands) refs.push_back(permission_id("allow-", c));
  m.default_set = {"default", "", refs};
  return m;
}

// Has no permissions or sets of its own: unfolding "core:default" passes through these full
// references to each listed group's default set. A new core group must be listed here before the
// main window gets its commands.
PermissionManifest core_manifest() {
  PermissionManifest m;
  Names refs;
  for (const char* g : {"path", "event", "window", "webview", "app", "image", "resources", "menu", "tray"}) {
    refs.push_back(std::string("core:") + g + ":default");
  }
  m.default_set = {"default", "", refs};
  return m;
}

// The path variables a base folder stands for; "app" is the five application folders.
Names folder_variables(const std::string& base) {
  if (base == "app") return {"$APPCONFIG", "$APPDATA", "$APPLOCALDATA", "$APPCACHE", "$APPLOG"};
  return {"$" + upper(base)};
}

std::vector<json> path_values(const Names& variables, const char* suffix, bool with_bare) {
  std::vector<json> values;
  for (const auto& v : variables) {
    if (with_bare) values.push_back(json{{"path", v}});
    if (suffix != nullptr) values.push_back(json{{"path", v + suffix}});
  }
  return values;
}

void add_fs_scopes(PermissionManifest& m, const std::string& base) {
  Names vars = folder_variables(base);
  std::string id = "scope-" + base;
  add_permission(m, {id, {}, {}, path_values(vars, "/*", true), std::nullopt});
  add_permission(m, {id + "-index", {}, {}, path_values(vars, nullptr, true), std::nullopt});
  add_permission(m, {id + "-recursive", {}, {}, path_values(vars, "/**", true), std::nullopt});

  std::string set = "allow-" + base;
  add_set(m, set + "-read", {"read-all", id});
  add_set(m, set + "-read-recursive", {"read-all", id + "-recursive"});
  add_set(m, set + "-write", {"write-all", id});
  add_set(m, set + "-write-recursive", {"write-all", id + "-recursive"});
  add_set(m, set + "-meta", {"read-meta", id + "-index"});
  add_set(m, set + "-meta-recursive", {"read-meta", id + "-recursive"});
}

PermissionManifest fs_manifest() {
  PermissionManifest m;
  add_command_pairs(m, fs_commands());
  // These two lines replace lists made by add_command_pairs, so they must follow it: on a missing
  // key, operator[] would insert an entry with an empty identifier. The matching deny permissions
  // still name their single command.
  m.permissions["allow-read-text-file-lines"].allow_commands = {"read_text_file_lines", "read_text_file_lines_next"};
  m.permissions["allow-write-file"].allow_commands = {"write_file", "open", "write"};

  auto bundle = [&m](const char* id, Names commands) {
    add_permission(m, {id, std::move(commands), {}, std::nullopt, std::nullopt});
  };
  bundle("deny-webview-data-linux", {});
  bundle("deny-webview-data-windows", {});
  bundle("read-all", {"read_dir", "read_file", "read", "open", "read_text_file", "read_text_file_lines",
                      "read_text_file_lines_next", "seek", "stat", "lstat", "fstat", "exists", "watch", "unwatch"});
  bundle("read-dirs", {"read_dir", "stat", "lstat", "fstat", "exists"});
  bundle("read-files", {"read_file", "read", "open", "read_text_file", "read_text_file_lines",
                        "read_text_file_lines_next", "seek", "stat", "lstat", "fstat", "exists"});
  bundle("read-meta", {"read_dir", "stat", "lstat", "fstat", "exists", "size"});
  bundle("write-all", {"mkdir", "create", "copy_file", "remove", "rename", "truncate", "ftruncate", "write",
                       "write_file", "write_text_file"});
  bundle("write-files", {"create", "copy_file", "remove", "rename", "truncate", "ftruncate", "write", "write_file",
                         "write_text_file"});
  bundle("create-app-specific-dirs", {"mkdir", "scope-app-index"});
  bundle("read-app-specific-dirs-recursive", {"read_dir", "read_file", "read_text_file", "read_text_file_lines",
                                              "read_text_file_lines_next", "exists", "scope-app-recursive"});
  bundle("scope", {});

  // The sets made here refer to "read-all", "write-all" and "read-meta" by name, so those bundles
  // must keep their identifiers.
  for (const auto& base : kFsBaseFolders) add_fs_scopes(m, base);
  add_set(m, "deny-default", {"deny-webview-data-linux", "deny-webview-data-windows"});
  m.default_set = {"default", "", {"create-app-specific-dirs", "read-app-specific-dirs-recursive", "deny-default"}};
  return m;
}

}  // namespace

// Command permissions are both created and looked up through this function, so a change here
// reaches both sides, but not the identifiers written out by hand in fs_manifest.
std::string permission_id(std::string_view prefix, std::string_view command) {
  std::string id(prefix);
  for (char c : command) id.push_back(c == '_' ? '-' : c);
  return id;
}

// A manifest is built only if its name is here. Apart from "core" and "fs", a name also needs a
// pattern, from a plug-in group or pattern_manifests, or at() throws during the build.
const std::vector<std::string>& manifest_build_order() {
  static const std::vector<std::string> order = {"core",         "core:app",    "core:event",     "core:image",
                                                 "core:menu",    "core:path",   "core:resources", "core:tray",
                                                 "core:webview", "core:window", "dialog",         "fs",
                                                 "process",      "shell",       "updater"};
  return order;
}

ManifestMap build_permission_manifests() {
  std::map<std::string, PatternManifest> patterns;
  for (auto& p : pattern_manifests()) patterns.emplace(p.name, std::move(p));
  for (const auto& group : plugin_command_groups()) {
    if (group.manifest != "fs") patterns.emplace(group.manifest, plugin_pattern(group));
  }

  ManifestMap manifests;
  for (const auto& name : manifest_build_order()) {
    if (name == "core") {
      manifests.emplace(name, core_manifest());
    } else if (name == "fs") {
      manifests.emplace(name, fs_manifest());
    } else {
      manifests.emplace(name, from_pattern(patterns.at(name)));
    }
  }
  return manifests;
}

}  // namespace tessaline
