// Figures of the self-update: verifying a 64 MiB package in either signature form, and fetching
// it from the loopback release server and verifying it, with its progress messages counted.
// Usage: update_bench (run by scripts/bench.d/host-update.sh)
#include <chrono>
#include <cstdio>
#include <string>

#include "core/update/curl.hpp"
#include "core/update/minisign.hpp"
#include "update/release_server.hpp"
#include "update/update_support.hpp"

using namespace tessaline;
using Clock = std::chrono::steady_clock;

static double ms_since(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

int main() {
  const std::string package(64u * 1024 * 1024, 'M');
  const auto key = parse_minisign_public_key(testing::configured_key("test")).value();
  // Both signatures are made before any clock starts, so running the signing tool is not part of
  // the figures.
  const std::string prehashed = testing::sign(package), legacy = testing::sign(package, "test", true);
  for (const auto& [name, sig] : {std::pair{"prehashed (ED)", prehashed}, std::pair{"legacy (Ed)", legacy}}) {
    // Starts above any plausible time, and the fastest of three rounds is kept so that one
    // disturbed by other work does not count.
    double best = 1e9;
    for (int i = 0; i < 3; ++i) {
      const auto t = Clock::now();
      // A failed check ends the program with 1, so no figure is printed for a verification that
      // did not succeed. That includes a signature that could not be made.
      if (!verify_minisign(package, sig, key)) return 1;
      best = std::min(best, ms_since(t));
    }
    std::printf("verify 64 MiB, %s: %.0f ms\n", name, best);
  }
  const auto dir = testing::test_certificates();
  // The server shows the localhost certificate, and the client below is given the test CA to check
  // it against.
  testing::ReleaseServer server((dir / "localhost.pem").string(), (dir / "localhost.key").string());
  server.route("/p", testing::ServedAnswer::of(200, package));
  CurlHttpClient http((dir / "test-ca.pem").string());
  double best = 1e9;
  size_t pieces = 0;
  for (int i = 0; i < 3; ++i) {
    std::string got;
    // Reset each round, so the printed count belongs to the last round while the time is that of
    // the fastest.
    pieces = 0;
    // The measured span covers the connection, the transfer, collecting the pieces in memory and
    // the signature check.
    const auto t = Clock::now();
    const auto status = http.get({server.base() + "/p", {}, {}}, {nullptr, [&](std::string_view p) {
                                                                    got.append(p);
                                                                    ++pieces;
                                                                    return Status(Done{});
                                                                  }});
    if (!status || got.size() != package.size() || !verify_minisign(got, prehashed, key)) return 1;
    best = std::min(best, ms_since(t));
  }
  std::printf("download 64 MiB over loopback TLS and verify: %.0f ms (%zu progress pieces)\n", best, pieces);
  return 0;
}
