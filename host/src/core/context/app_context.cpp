#include "core/context/app_context.hpp"

#include <cstdlib>

#include "core/assets/csp.hpp"
#include "core/base/settings.hpp"
#include "core/context/window_icon.hpp"
#include "core/policy/manifests.hpp"

namespace tessaline {

namespace {

MainWindowSettings main_window(const std::string& title) {
  MainWindowSettings w;
  w.label = std::string(settings::kMainWindowLabel);
  w.url = std::string(settings::kEntryPage);
  w.title = title;
  w.width = settings::kMainWindowWidth;
  w.height = settings::kMainWindowHeight;
  return w;
}

}  // namespace

ContextConstants shipped_context_constants() {
  ContextConstants constants{settings::kVersionText, settings::kDevServerUrl};
  // A local build follows its cloud stack wherever `make run` put it; a release build reads nothing.
  constants.local_cloud_stack = local_stack_port(std::getenv("CLOUD_PORT"), settings::kLocalCloudStackPort);
  return constants;
}

nlohmann::json updater_settings(const ContextConstants& constants) {
  return {{"endpoints", {std::string(constants.update_endpoint)}},
          {"pubkey", std::string(constants.update_public_key)},
          {"trustedCa", std::string(constants.update_trusted_ca)},
          {"maxPackageBytes", settings::kUpdateMaxPackageBytes},
          {"connectTimeoutSeconds", settings::kUpdateConnectTimeoutSeconds},
          {"stallTimeoutSeconds", settings::kUpdateStallTimeoutSeconds},
          {"checkDeadlineSeconds", settings::kUpdateCheckDeadlineSeconds},
          {"downloadDeadlineSeconds", settings::kUpdateDownloadDeadlineSeconds}};
}

Result<AppContext> build_app_context_from(const ContextConstants& constants, EmbeddedAssetStore store) {
  // 1. Identity texts.
  AppSettings app;
  app.product_name = std::string(settings::kProductName);
  app.version = std::string(constants.version_text);
  app.identifier = std::string(settings::kIdentifier);
  // 2. The window list.
  app.app.windows.push_back(main_window(app.product_name));
  // 3. The security section.
  app.app.security.content_security_policy =
      with_local_stack(base_content_security_policy(configured_policy_hosts()), constants.local_cloud_stack);
  // 4. The build section.
  auto dev_url = parse_http_address(constants.dev_server_url);
  if (!dev_url) return Error{"development server address: " + dev_url.error()};
  app.build = {std::move(dev_url).value(), std::string(settings::kWebAssetFolder)};
  // 5. The bundle section.
  for (const auto icon : settings::kBundleIcons) app.bundle.icons.emplace_back(icon);
  // 6. Plug-in settings: only the updater has any.
  app.plugins.emplace("updater", updater_settings(constants));
  // 7 and 8. The settings are complete; the store moves into its own allocation.
  BoxedAssetStore assets(store);
  // 9. Package identity.
  auto version = parse_semantic_version(constants.version_text);
  if (!version) return Error{"package version: " + version.error()};
  PackageIdentity package{std::string(settings::kProductName), std::move(version).value(),
                          std::string(settings::kAuthors), std::string(settings::kDescription),
                          std::string(settings::kPackageName)};
  // 10 to 13. Manifests, then the allowed grants, scopes and the table built from them.
  auto grants = build_grant_table(build_permission_manifests());
  if (!grants) return Error{"command grants: " + grants.error()};
  // 14. The whole context.
  return AppContext{std::move(app),
                    std::move(package),
                    std::nullopt,
                    DefaultWindowIcon{kWindowIconPixels, kWindowIconSize, kWindowIconSize},
                    std::move(grants).value(),
                    std::move(assets),
                    std::nullopt};
}

}  // namespace tessaline
