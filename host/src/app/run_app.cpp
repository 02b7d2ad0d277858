#include "app/run_app.hpp"

#include "app/command_bridge.hpp"
#include "core/assets/csp.hpp"
#include "core/assets/embedded_tables.hpp"
#include "core/base/hashing.hpp"
#include "core/base/settings.hpp"
#include "core/context/dedicated_thread.hpp"
#include "platform/platform.hpp"

#include <cstdlib>
#include <iostream>
#include <optional>

namespace tessaline {

namespace {

[[noreturn]] void fail(const std::string& message) {
  std::cerr << message << std::endl;
  std::exit(kStartupFailureExitCode);
}

// The host from the builder and the context, up to the window with its page.
Status build_host(Platform& platform, const HostBuilder& builder, const AppContext& context) {
  if (auto s = platform.start(); !s) return s;
  const std::optional<std::string> policy = context.settings.app.security.content_security_policy;
  platform.serve_assets([&context, &platform, policy](std::string_view path) {
    return serve_asset(
        context.assets, path, policy, [] { return random_nonce(); },
        [&platform](std::string_view line) { platform.debug_log(line); });
  });
  if (auto s = install_command_bridge(platform, context, builder); !s) return s;
  // A local build tells its page where the local cloud stack is (its policy allows just that one).
  if (const auto port = program_context_constants().local_cloud_stack; port != 0) {
    platform.add_page_script({local_stack_page_script(port), false});
  }
  install_program_extras(platform);
  for (const auto& plugin : builder.plugins()) {
    if (!plugin.page_script.empty()) platform.add_page_script({plugin.page_script, false});
    const auto entry = context.settings.plugins.find(plugin.name);
    const nlohmann::json settings = entry == context.settings.plugins.end() ? nlohmann::json() : entry->second;
    if (plugin.initialise) {
      if (auto s = plugin.initialise(settings); !s) return Error{plugin.name + ": " + s.error()};
    }
  }
  context.assets.prepare();
  for (const auto& window : context.settings.app.windows) {
    if (!window.create) continue;
    if (auto s = platform.open_window(window, context.window_icon); !s) return s;
  }
  return Done{};
}

}  // namespace

Result<AppContext> build_app_context(EmbeddedAssetStore store) {
  return build_app_context_from(program_context_constants(), store);
}

Result<AppContext> context_thread_main(EmbeddedAssetStore store) {
  auto context = build_app_context(store);
  if (!context) std::cerr << "fatal error while generating the application context: " << context.error() << std::endl;
  return context;
}

void run_app() {
  // Every path below ends the process; none comes back here.
  HostBuilder builder;
  if (auto s = register_host_plugins(builder); !s) fail("valid plugin: " + s.error());

  EmbeddedAssetStore store = embedded::compiled_in_store();

  std::optional<Result<AppContext>> built;
  const auto started = run_on_dedicated_thread("create-gen-ctx", kContextThreadStackBytes,
                                               [&built, store] { built.emplace(context_thread_main(store)); });
  if (!started) fail(started.error());
  if (!built || !built->ok()) fail("the generated application context failed during its creation");

  // The context and the platform live until the process ends.
  static const AppContext context = std::move(*built).value();
  static const auto platform = make_platform({std::string(settings::kPackageName)});
  if (auto s = build_host(*platform, builder, context); !s) {
    fail("error while running the " + std::string(settings::kProductName) + " application: " + s.error());
  }
  platform->run();
  std::abort();  // the event loop does not come back
}

void app_main() { run_app(); }

}  // namespace tessaline
