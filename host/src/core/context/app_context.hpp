#pragma once
// Everything the desktop host is built from, put together once at start-up from compiled-in
// constants. Nothing here reads a file, the environment or the command line.
#include "core/assets/asset_store.hpp"
#include "core/base/constant_parsers.hpp"
#include "core/base/result.hpp"
#include "core/base/settings.hpp"
#include "core/policy/grants.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tessaline {

// The maker's update service: https, its web service host and the release path.
inline constexpr std::string_view kShippedUpdateEndpoint =
    "https://tessaline.app/api/app-update/{{target}}/{{arch}}/{{current_version}}";
static_assert(kShippedUpdateEndpoint.substr(8, settings::kWebServiceHost.size()) == settings::kWebServiceHost &&
              kShippedUpdateEndpoint.ends_with(settings::kUpdatePath));

enum class TitleBarStyle { visible };
enum class ScrollBarStyle { standard };

// The one window record. Optional fields that are empty leave the platform's own behaviour.
struct MainWindowSettings {
  std::string label;
  bool create = true;
  std::string url;  // an app page, served from the embedded assets
  std::optional<std::string> user_agent;
  bool drag_drop_enabled = true;
  bool center = false;
  std::optional<double> x, y;
  double width = 0;
  double height = 0;
  std::optional<double> min_width, min_height, max_width, max_height;
  std::optional<bool> prevent_overflow;
  bool resizable = true, maximizable = true, minimizable = true, closable = true;
  std::string title;
  bool fullscreen = false;
  bool focus = true, focusable = true;
  bool transparent = false, maximized = false;
  bool visible = true, decorations = true;
  bool always_on_bottom = false, always_on_top = false, visible_on_all_workspaces = false, content_protected = false,
       skip_taskbar = false;
  std::optional<std::string> window_classname;
  std::optional<std::string> theme;  // empty: follow the system
  TitleBarStyle title_bar_style = TitleBarStyle::visible;
  std::optional<std::pair<double, double>> traffic_light_position;
  bool hidden_title = false, accept_first_mouse = false;
  std::optional<std::string> tabbing_identifier, additional_browser_args;
  bool shadow = true;
  std::optional<std::string> window_effects;
  bool incognito = false;  // storage is kept between runs
  std::optional<std::string> parent, proxy_url;
  bool zoom_hotkeys_enabled = false, browser_extensions_enabled = false;
  bool use_https_scheme = false;
  std::optional<bool> devtools;
  std::optional<std::string> background_color;
  std::optional<bool> background_throttling;
  bool javascript_disabled = false;
  bool allow_link_preview = true;
  bool disable_input_accessory_view = false;
  std::optional<std::string> data_directory, data_store_identifier;
  ScrollBarStyle scroll_bar_style = ScrollBarStyle::standard;
};

struct SecurityPolicy {
  std::string content_security_policy;
};

struct ApplicationSection {
  std::vector<MainWindowSettings> windows;
  SecurityPolicy security;
  bool with_global_api = false;  // no public global object in the page
};

struct BuildSettings {
  HttpAddress dev_url;
  std::string frontend_dist;
};

struct BundleSettings {
  std::vector<std::string> icons;
};

using PluginSettings = std::map<std::string, nlohmann::json>;

struct AppSettings {
  std::string product_name;
  std::string version;
  std::string identifier;
  ApplicationSection app;
  BuildSettings build;
  BundleSettings bundle;
  PluginSettings plugins;
};

struct PackageIdentity {
  std::string name;
  SemanticVersion version;
  std::string authors;
  std::string description;
  std::string package_name;
};

struct DefaultWindowIcon {
  std::span<const std::uint8_t> rgba;  // constant program data
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

struct AppContext {
  AppSettings settings;
  PackageIdentity package;
  std::optional<std::string> app_icon;  // none
  DefaultWindowIcon window_icon;
  GrantTable grants;
  BoxedAssetStore assets;
  std::optional<std::string> global_api_scripts;  // none
};

class InstallerLauncher;

// The texts the context parses (a build whose texts do not parse has no context), and the
// update service a build talks to.
struct ContextConstants {
  std::string_view version_text;
  std::string_view dev_server_url;
  std::string_view update_endpoint = kShippedUpdateEndpoint;
  std::string_view update_public_key = settings::kUpdatePublicKey;
  std::string_view update_trusted_ca = settings::kUpdateTrustedCa;
  // The first port of the local cloud stack the pages may reach; 0 (release builds): none.
  std::uint16_t local_cloud_stack = settings::kLocalCloudStackPort;
  // Starts a verified installer; none: the system's own (Linux: refuses).
  InstallerLauncher& (*installer_launcher)() = nullptr;
};

// The constants of the shipped program.
ContextConstants shipped_context_constants();

// Builds the context from the given constants and the store of the embedded web UI.
Result<AppContext> build_app_context_from(const ContextConstants& constants, EmbeddedAssetStore store);

// The updater's settings object as the update plug-in receives it.
nlohmann::json updater_settings(const ContextConstants& constants = shipped_context_constants());

}  // namespace tessaline
