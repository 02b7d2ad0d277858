#include "platform/command_wiring.hpp"

#include <memory>

#include "core/base/hashing.hpp"
#include "core/bridge/codec.hpp"
#include "core/bridge/page_scripts.hpp"

namespace tessaline {

Result<PluginSet*> install_host_bridge(Platform& platform, const AppContext& context, BridgeServices services) {
  const auto& s = context.settings;
  static std::unique_ptr<PluginSet> host;  // lives until the process ends, like the platform
  HostServices host_services{services.dialogs,
                             services.opener,
                             services.process,
                             services.fs,
                             std::move(services.folders),
                             {s.product_name, s.version, s.identifier},
                             services.update};
  host = std::make_unique<PluginSet>(context.grants, std::move(host_services));

  // A secret of this run: only the script injected into the app's top frame knows it.
  const std::string token = random_nonce(32);
  platform.add_page_script({bridge_page_script(token), false});
  for (auto& script : host->page_scripts()) platform.add_page_script({std::move(script), false});

  for (Plugin* group : services.platform_groups) host->dispatcher().add(*group);

  PluginSet* commands = host.get();
  auto on_message = [commands, token, &platform](const PageMessage& m, const PageReply& reply) {
    auto message = decode_bridge_message(m.body_json, token);
    if (!message) return reply(Error{message.error()});
    Invocation& call = message.value().invocation;
    // Frames of other origins can reach the handler but cannot know the token; a remote top page
    // is refused by the grants, whose entries apply to the app's own pages only.
    if (!message.value().carries_token) return reply(encode_reply(Reply::failure(not_allowed_text(call.key))));
    call.caller = {m.window_label, m.window_label, m.from_app_page};
    commands->dispatcher().dispatch(std::move(call), [&platform, reply](Reply r) {
      platform.post_to_main([reply, text = encode_reply(r)] { reply(text); });
    });
  };
  platform.on_page_message(kBridgeHandlerName, false, on_message);
  return commands;
}

}  // namespace tessaline
