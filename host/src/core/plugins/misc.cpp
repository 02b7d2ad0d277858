#include "core/plugins/args.hpp"
#include "core/plugins/plugins.hpp"

namespace tessaline {

const CommandTable<ProcessPlugin>& ProcessPlugin::commands() {
  using enum MainWindowGrant;
  static const CommandTable<ProcessPlugin> table{
      "process", {{"exit", &ProcessPlugin::exit_process, None}, {"restart", &ProcessPlugin::restart_process, Granted}}};
  return table;
}

// The platform ends this process after the answer is on its way, if it gets there at all.
void ProcessPlugin::exit_process(CommandCall& call) {
  const auto& code = field(call.invocation.args, "code");
  process_.exit(code.is_number_integer() ? code.get<int>() : 0);
  call.respond(Reply::of(nullptr));
}

// Once: every copy started would share the one storage folder, so the calls after the first are
// answered without starting another.
void ProcessPlugin::restart_process(CommandCall& call) {
  if (!restart_started_.exchange(true)) process_.restart();
  call.respond(Reply::of(nullptr));
}

// Granted through core:default, which grants the whole default set of "core:app".
const CommandTable<AppCommands>& AppCommands::commands() {
  using enum MainWindowGrant;
  static const CommandTable<AppCommands> table{"core:app",
                                               {{"version", &AppCommands::answer_version, Granted},
                                                {"name", &AppCommands::answer_name, Granted},
                                                {"shell_version", &AppCommands::answer_version, Granted},
                                                {"identifier", &AppCommands::answer_identifier, Granted},
                                                {"bundle_type", &AppCommands::answer_nothing, Granted},
                                                {"register_listener", &AppCommands::answer_nothing, Granted},
                                                {"remove_listener", &AppCommands::answer_nothing, Granted}}};
  return table;
}

void AppCommands::answer_version(CommandCall& call) { call.respond(Reply::of(identity_.version)); }
void AppCommands::answer_name(CommandCall& call) { call.respond(Reply::of(identity_.name)); }
void AppCommands::answer_identifier(CommandCall& call) { call.respond(Reply::of(identity_.identifier)); }

// No bundle kind applies to a program run from its build folder; app listeners have no events here.
void AppCommands::answer_nothing(CommandCall& call) { call.respond(Reply::of(nullptr)); }

}  // namespace tessaline
