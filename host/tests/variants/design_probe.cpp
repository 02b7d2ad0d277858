// Test build of the host: the shipped program plus a page script (design_probe.js) that stores a
// 40 x 40 photo design, changes it through the app, and after a restart reports what came back.
#include "app/run_app.hpp"
#include "probe_seed.hpp"

#include <fstream>
#include <sstream>

namespace tessaline {

void install_program_extras(Platform& platform) {
  std::ifstream file(DESIGN_PROBE_SCRIPT);
  std::stringstream script;
  script << file.rdbuf();
  install_printing_probe(platform, script.str(), "designProbe", "design");
}

}  // namespace tessaline
