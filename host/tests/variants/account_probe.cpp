// Test build of the host: a local build whose pages reach a local cloud stack on
// ACCOUNT_PROBE_STACK_PORT, plus a page script (account_probe.js) that signs up with e-mail in the
// real window, saves the design on screen to the cloud and reports what the app showed.
#include "app/run_app.hpp"
#include "probe_seed.hpp"

#include <fstream>
#include <sstream>
#include <string>

namespace tessaline {

ContextConstants program_context_constants() {
  ContextConstants constants = shipped_context_constants();
  constants.local_cloud_stack = ACCOUNT_PROBE_STACK_PORT;
  return constants;
}

void install_program_extras(Platform& platform) {
  std::ifstream file(ACCOUNT_PROBE_SCRIPT);
  std::stringstream script;
  // The web UI's own build names the stack of `make run`; this window talks to the test's stack.
  script << "window.__TESSALINE_LOCAL_STACK__ = " << ACCOUNT_PROBE_STACK_PORT << ";\n" << file.rdbuf();
  install_printing_probe(platform, script.str(), "accountProbe", "account");
}

}  // namespace tessaline
