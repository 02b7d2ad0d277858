/*
 * Builds the app context from the compiled-in constants and asset store and compares its sections
 * with literal values, so a changed setting has to be changed here too. Several cases share a
 * helper that builds the shipped context; others alter a constant first and look at the derived
 * content security policy or the error text. The parsers behind the version and address constants
 * are also tested directly, with accepted and refused input. One case sets an environment variable
 * for the whole process and must clear it again before other cases read the constants.
 */
#include "core/context/app_context.hpp"
#include "core/assets/csp.hpp"
#include "core/assets/embedded_tables.hpp"
#include "core/context/window_icon.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <tuple>

namespace tessaline {
namespace {

// Throws instead of returning an error, so a constant that doesn't parse fails the calling test
// with its message. Each call builds a new context, and tests share no state through it.
AppContext shipped_context() {
  auto context = build_app_context_from(shipped_context_constants(), embedded::compiled_in_store());
  if (!context) throw std::runtime_error(context.error());
  return std::move(context).value();
}

TEST(AppContext, IdentityValues) {
  const auto c = shipped_context();
  EXPECT_EQ(c.settings.product_name, "Tessaline");
  EXPECT_EQ(c.settings.version, "0.3.6");
  EXPECT_EQ(c.settings.identifier, "com.tessaline.app");
  EXPECT_EQ(c.package.name, "Tessaline");
  // The same version as above, now parsed into numbers, with empty pre-release and build parts. A
  // new version number means editing both expectations.
  EXPECT_EQ(c.package.version, (SemanticVersion{0, 3, 6, "", ""}));
  EXPECT_EQ(c.package.authors, "you");
  EXPECT_EQ(c.package.description, "Tessaline - Design wall for quilters");
  EXPECT_EQ(c.package.package_name, "tessaline");
  EXPECT_FALSE(c.app_icon.has_value());
  EXPECT_FALSE(c.global_api_scripts.has_value());
  EXPECT_FALSE(c.settings.app.with_global_api);
}

TEST(AppContext, TheOneMainWindow) {
  const auto c = shipped_context();
  // ASSERT stops the test here if the count is wrong, because indexing an empty list below would
  // be undefined.
  ASSERT_EQ(c.settings.app.windows.size(), 1u);
  const auto& w = c.settings.app.windows[0];
  EXPECT_EQ(w.label, "main");
  EXPECT_EQ(w.url, "index.html");
  EXPECT_EQ(w.title, "Tessaline");
  EXPECT_EQ(w.width, 1280.0);
  EXPECT_EQ(w.height, 900.0);
  EXPECT_EQ(w.title_bar_style, TitleBarStyle::visible);
  EXPECT_EQ(w.scroll_bar_style, ScrollBarStyle::standard);

  // Each entry holds whether the switch has its expected value, not the value itself: center
  // should be off, so its entry is !w.center. That lets one loop check them all and name the
  // setting that differs. A new switch that should be off must be entered negated.
  const std::pair<const char*, bool> switches[] = {
      {"create", w.create},
      {"dragDropEnabled", w.drag_drop_enabled},
      {"center", !w.center},
      {"resizable", w.resizable},
      {"maximizable", w.maximizable},
      {"minimizable", w.minimizable},
      {"closable", w.closable},
      {"fullscreen", !w.fullscreen},
      {"focus", w.focus},
      {"focusable", w.focusable},
      {"transparent", !w.transparent},
      {"maximized", !w.maximized},
      {"visible", w.visible},
      {"decorations", w.decorations},
      {"alwaysOnBottom", !w.always_on_bottom},
      {"alwaysOnTop", !w.always_on_top},
      {"visibleOnAllWorkspaces", !w.visible_on_all_workspaces},
      {"contentProtected", !w.content_protected},
      {"skipTaskbar", !w.skip_taskbar},
      {"hiddenTitle", !w.hidden_title},
      {"acceptFirstMouse", !w.accept_first_mouse},
      {"shadow", w.shadow},
      {"incognito", !w.incognito},
      {"zoomHotkeysEnabled", !w.zoom_hotkeys_enabled},
      {"browserExtensionsEnabled", !w.browser_extensions_enabled},
      {"useHttpsScheme", !w.use_https_scheme},
      {"javascriptDisabled", !w.javascript_disabled},
      {"allowLinkPreview", w.allow_link_preview},
      {"disableInputAccessoryView", !w.disable_input_accessory_view},
  };
  for (const auto& [field, as_set] : switches) EXPECT_TRUE(as_set) << field;

  // The negation is already in each entry, so true means that the setting was left out.
  const std::pair<const char*, bool> absent[] = {
      {"userAgent", !w.user_agent},
      {"x", !w.x},
      {"y", !w.y},
      {"minWidth", !w.min_width},
      {"minHeight", !w.min_height},
      {"maxWidth", !w.max_width},
      {"maxHeight", !w.max_height},
      {"preventOverflow", !w.prevent_overflow},
      {"windowClassname", !w.window_classname},
      {"theme", !w.theme},
      {"trafficLightPosition", !w.traffic_light_position},
      {"tabbingIdentifier", !w.tabbing_identifier},
      {"additionalBrowserArgs", !w.additional_browser_args},
      {"windowEffects", !w.window_effects},
      {"parent", !w.parent},
      {"proxyUrl", !w.proxy_url},
      {"devtools", !w.devtools},
      {"backgroundColor", !w.background_color},
      {"backgroundThrottling", !w.background_throttling},
      {"dataDirectory", !w.data_directory},
      {"dataStoreIdentifier", !w.data_store_identifier},
  };
  for (const auto& [field, is_absent] : absent) EXPECT_TRUE(is_absent) << field;
}

TEST(AppContext, SecurityBuildAndBundleSections) {
  const auto c = shipped_context();
  // The expected policy is derived from the same constants as the context, so this holds for a
  // release build and for a local build on whatever port it uses.
  EXPECT_EQ(c.settings.app.security.content_security_policy,
            with_local_stack(base_content_security_policy(configured_policy_hosts()),
                             shipped_context_constants().local_cloud_stack));
  EXPECT_EQ(c.settings.build.dev_url, (HttpAddress{"http", "localhost", 5173, "/"}));
  EXPECT_EQ(c.settings.build.frontend_dist, "../dist");
  EXPECT_EQ(c.settings.bundle.icons,
            (std::vector<std::string>{"icons/32x32.png", "icons/128x128.png", "icons/128x128@2x.png", "icons/icon.icns",
                                      "icons/icon.ico"}));
}

TEST(AppContext, OnlyALocalBuildReachesItsCloudStack) {
  // The policy without any local stack is the baseline: port 0 must give exactly this text, and
  // port 5408 must add to it.
  const std::string release = base_content_security_policy(configured_policy_hosts());
  ContextConstants constants = shipped_context_constants();
  constants.local_cloud_stack = 0;
  auto c = build_app_context_from(constants, embedded::compiled_in_store());
  ASSERT_TRUE(c.ok());
  EXPECT_EQ(c.value().settings.app.security.content_security_policy, release);
  constants.local_cloud_stack = 5408;
  c = build_app_context_from(constants, embedded::compiled_in_store());
  ASSERT_TRUE(c.ok());
  EXPECT_EQ(c.value().settings.app.security.content_security_policy, with_local_stack(release, 5408));
  // The comparison above uses the same helper for the expected text, so this looks for a literal
  // address as well. It is the port after the given one, which shows that the policy admits more
  // than the base port.
  EXPECT_NE(c.value().settings.app.security.content_security_policy.find("http://127.0.0.1:5409"), std::string::npos);
}

// Moving the local stack needs no rebuild: a local build takes CLOUD_PORT from its environment at
// start (a port whose whole stack fits, else the built one); a release build takes nothing.
TEST(AppContext, ALocalBuildFollowsTheCloudPortOfItsEnvironment) {
  // Each row is the environment text, the built port and the expected port. 65530 is the last base
  // accepted and 65531 falls back to 8180, which fits a stack reaching five ports above its base:
  // 65530 + 5 is 65535, the highest port there is. A sign or a space makes the text invalid. With
  // a built port of 0 the result stays 0, even for a valid "9300".
  const std::tuple<const char*, std::uint16_t, std::uint16_t> cases[] = {
      {nullptr, 8180, 8180},  {"9300", 8180, 9300}, {"65530", 8180, 65530}, {"65531", 8180, 8180},
      {"0", 8180, 8180},      {"", 8180, 8180},     {"+9300", 8180, 8180},  {"93 00", 8180, 8180},
      {"999999", 8180, 8180}, {"9300", 0, 0},       {nullptr, 0, 0},
  };
  for (const auto& [given, built, expected] : cases) {
    EXPECT_EQ(local_stack_port(given, built), expected) << (given ? given : "(unset)") << " built " << built;
  }
  // The variable must be set before the constants are read and is removed straight after, so later
  // tests don't see it. Building the context only then shows that the port travels in the
  // constants.
  ASSERT_EQ(setenv("CLOUD_PORT", "9300", 1), 0);
  const ContextConstants constants = shipped_context_constants();
  unsetenv("CLOUD_PORT");
  auto c = build_app_context_from(constants, embedded::compiled_in_store());
  ASSERT_TRUE(c.ok());
  const std::string& policy = c.value().settings.app.security.content_security_policy;
  // The built port is fixed at compile time, so a given build runs only one of these branches;
  // both kinds of build need a run to cover the two.
  if (settings::kLocalCloudStackPort == 0) {
    EXPECT_EQ(constants.local_cloud_stack, 0) << "a release build read its environment";
    EXPECT_EQ(policy.find("127.0.0.1"), std::string::npos);
  } else {
    EXPECT_EQ(constants.local_cloud_stack, 9300);
    // The space after the port makes sure the number ends there, so a longer one starting with
    // 9300 wouldn't match.
    EXPECT_NE(policy.find("http://127.0.0.1:9300 "), std::string::npos) << policy;
    // The port from the environment replaces the built one; an address left over from the built
    // port would fail here.
    EXPECT_EQ(policy.find(":" + std::to_string(settings::kLocalCloudStackPort)), std::string::npos) << policy;
  }
  EXPECT_EQ(local_stack_page_script(9300), "window.__TESSALINE_LOCAL_STACK__ = 9300;");
}

TEST(AppContext, PluginSettingsHoldOnlyTheUpdater) {
  const auto c = shipped_context();
  ASSERT_EQ(c.settings.plugins.size(), 1u);
  const auto& updater = c.settings.plugins.at("updater");
  // The placeholders in double braces are expected unchanged: building the context doesn't fill
  // them in.
  EXPECT_EQ(updater.at("endpoints"),
            nlohmann::json::array({"https://tessaline.app/api/app-update/{{target}}/{{arch}}/{{current_version}}"}));
  // Only the presence of the key is checked, so replacing it needs no change here.
  EXPECT_TRUE(updater.contains("pubkey"));
  EXPECT_FALSE(updater.contains("windows"));
}

TEST(AppContext, GrantTableFromTheManifests) {
  const auto c = shipped_context();
  std::vector<std::string> names;
  // The names are compared as a sequence in iteration order, and the expected list is
  // alphabetical. A new manifest belongs at its sorted place, not at the end.
  for (const auto& [name, manifest] : c.grants.manifests) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"core", "core:app", "core:event", "core:image", "core:menu", "core:path",
                                             "core:resources", "core:tray", "core:webview", "core:window", "dialog",
                                             "fs", "process", "shell", "updater"}));
  EXPECT_TRUE(c.grants.denied.empty());
  EXPECT_TRUE(c.grants.global_scopes.empty());
  EXPECT_TRUE(c.grants.allowed.contains("plugin:dialog|save"));
}

TEST(AppContext, WindowIconIsConstantProgramData) {
  const auto c = shipped_context();
  EXPECT_EQ(c.window_icon.width, 32u);
  EXPECT_EQ(c.window_icon.height, 32u);
  // Four bytes for each pixel: 32 * 32 * 4 = 4096.
  EXPECT_EQ(c.window_icon.rgba.size(), 4096u);
  // Compares addresses, not contents: the icon must refer to the constant array itself, and a copy
  // with equal pixels would fail.
  EXPECT_EQ(c.window_icon.rgba.data(), kWindowIconPixels.data());
}

TEST(AppContext, ServesFromTheStoreItWasGiven) {
  const auto store = embedded::compiled_in_store();
  // Read directly from the store first, to be compared with the same path read through the
  // context. The count at the end would show assets lost or added on the way.
  const auto before = read_asset(store, "/assets/main-Ab12.js");
  auto c = build_app_context_from(shipped_context_constants(), store);
  ASSERT_TRUE(c.ok());
  EXPECT_EQ(c.value().assets.read("/assets/main-Ab12.js"), before);
  EXPECT_EQ(c.value().assets.list().size(), store.assets.size());
}

TEST(AppContext, AConstantThatDoesNotParseGivesNoContext) {
  // Each case spoils one constant and keeps the other valid, so the message has to name the right
  // one.
  const std::pair<ContextConstants, const char*> cases[] = {
      {{"0.3.six", "http://localhost:5173/"}, "package version: invalid version \"0.3.six\""},
      {{"0.3.6", "localhost:5173"}, "development server address: invalid address \"localhost:5173\""},
  };
  for (const auto& [constants, prefix] : cases) {
    const auto c = build_app_context_from(constants, embedded::compiled_in_store());
    ASSERT_FALSE(c.ok());
    // rfind with position 0 tests whether the error starts with the prefix; any detail after it is
    // free to change.
    EXPECT_EQ(c.error().rfind(prefix, 0), 0u) << c.error();
  }
}

TEST(ConstantParsers, SemanticVersions) {
  // The "-" and "+" only separate the parts and aren't kept: "beta.1" is the pre-release and "b7"
  // the build.
  EXPECT_EQ(parse_semantic_version("1.20.3-beta.1+b7").value(), (SemanticVersion{1, 20, 3, "beta.1", "b7"}));
  // Refused are too few or too many numbers, a leading zero, a letter in place of a number, and an
  // empty part, including nothing after "-" or "+".
  for (const char* bad : {"", "1.2", "1.2.3.4", "01.2.3", "1.2.x", "1.2.3-", "1.2.3+", "1..3", "1.2.3-a..b"}) {
    EXPECT_FALSE(parse_semantic_version(bad).ok()) << bad;
  }
}

TEST(ConstantParsers, HttpAddresses) {
  // Without a port or a path, https gives 443 and "/"; the next line shows both taken from the
  // text instead.
  EXPECT_EQ(parse_http_address("https://example.org").value(), (HttpAddress{"https", "example.org", 443, "/"}));
  EXPECT_EQ(parse_http_address("http://127.0.0.1:8080/a/b").value(), (HttpAddress{"http", "127.0.0.1", 8080, "/a/b"}));
  // Refused are another scheme, a missing host, port 0, a port above 65535, a user name before the
  // host, and text with no scheme.
  for (const char* bad : {"ftp://x/", "http://", "http://:80/", "http://x:0/", "http://x:99999/", "http://u@x/", "x"}) {
    EXPECT_FALSE(parse_http_address(bad).ok()) << bad;
  }
}

}  // namespace
}  // namespace tessaline
