// Benchmark build of the host: the shipped program plus the page script in the file named by
// TESSALINE_PROBE_SCRIPT, written by the benchmark that starts it (web/bench/wall/window-run.mjs).
// Each message the script posts to window.webkit.messageHandlers.benchProbe is printed on standard
// output as "bench <message>". Without the variable it is the shipped program.
#include "app/run_app.hpp"
#include "probe_seed.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace tessaline {

void install_program_extras(Platform& platform) {
  const char* path = std::getenv("TESSALINE_PROBE_SCRIPT");
  if (path == nullptr) return;
  std::ifstream file(path);
  std::stringstream script;
  script << file.rdbuf();
  install_printing_probe(platform, script.str(), "benchProbe", "bench");
}

}  // namespace tessaline
