// The stand-in release service as a program, for the window test: serves files over HTTPS on
// the loopback interface until it is stopped.
// Usage: release_server <cert.pem> <key.pem> <port> <path>=<file>...
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "update/release_server.hpp"
#include "update/update_support.hpp"

namespace {
volatile std::sig_atomic_t stopped = 0;
}

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: release_server <cert> <key> <port> <path>=<file>...\n");
    return 2;
  }
  tessaline::testing::ReleaseServer server(argv[1], argv[2], static_cast<std::uint16_t>(std::atoi(argv[3])));
  for (int i = 4; i < argc; ++i) {
    const std::string route = argv[i];
    const auto eq = route.find('=');
    server.route(route.substr(0, eq),
                 tessaline::testing::ServedAnswer::of(200, tessaline::testing::read_file(route.substr(eq + 1))));
  }
  std::signal(SIGTERM, [](int) { stopped = 1; });
  std::printf("serving %u\n", server.port());
  std::fflush(stdout);
  while (!stopped) pause();
  return 0;
}
