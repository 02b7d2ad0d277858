// Test and benchmark helper over the program's embedded web UI.
//   asset_probe policies: each asset path and the Content-Security-Policy it is served with ("-" for
//                         none), after three paths that name no asset;
//   asset_probe sizes:    the count of assets, their bytes as built and as embedded.
#include "core/assets/asset_serving.hpp"
#include "core/assets/csp.hpp"
#include "core/assets/embedded_tables.hpp"
#include "core/base/hashing.hpp"

#include <iostream>
#include <string_view>

namespace {

using namespace tessaline;

int print_policies() {
  const BoxedAssetStore store(embedded::compiled_in_store());
  const auto policy = base_content_security_policy(configured_policy_hosts());
  std::vector<std::string> paths{"/", "/assets/", "/no/such/page"};
  for (const auto& [key, data] : store.list()) paths.emplace_back(key);
  for (const auto& path : paths) {
    const auto response = serve_asset(store, path, policy, [] { return random_nonce(); });
    if (!response.ok()) {
      std::cerr << path << ": " << response.error() << "\n";
      return 1;
    }
    std::cout << path << "\t" << response.value().content_security_policy.value_or("-") << "\n";
  }
  return 0;
}

int print_sizes() {
  std::size_t raw = 0, packed = 0, count = 0;
  for (const auto& entry : embedded::asset_table) {
    const auto bytes = decompress_brotli(entry.data);
    if (!bytes) return 1;
    raw += bytes->size();
    packed += entry.data.size();
    ++count;
  }
  std::cout << "assets " << count << "\nbuilt_bytes " << raw << "\nembedded_bytes " << packed << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "policies";
  if (mode == "sizes") return print_sizes();
  if (mode == "policies") return print_policies();
  std::cerr << "usage: asset_probe [policies|sizes]\n";
  return 2;
}
