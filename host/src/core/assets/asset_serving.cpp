#include "core/assets/asset_serving.hpp"

#include "core/assets/csp.hpp"

#include <vector>

namespace tessaline {

namespace {

// Replaces each occurrence of token with its own fresh nonce; returns the CSP sources to add.
std::vector<std::string> stamp_nonces(std::string& page, std::string_view token, const NonceSource& nonce) {
  std::vector<std::string> sources;
  for (std::size_t at = page.find(token); at != std::string::npos; at = page.find(token, at)) {
    const std::string value = nonce();
    page.replace(at, token.size(), value);
    at += value.size();
    sources.push_back("'nonce-" + value + "'");
  }
  return sources;
}

std::string page_policy(const BoxedAssetStore& store, const std::string& path, std::string& body,
                        const std::string& base, const NonceSource& nonce) {
  auto script_sources = stamp_nonces(body, kScriptNonceToken, nonce);
  auto style_sources = stamp_nonces(body, kStyleNonceToken, nonce);
  for (const auto& entry : store.hashes_for(path)) {
    auto& target = entry.kind == CspHashKind::script ? script_sources : style_sources;
    target.emplace_back(entry.source);
  }
  return add_csp_sources(add_csp_sources(base, "script-src", script_sources), "style-src", style_sources);
}

}  // namespace

Result<AssetResponse> serve_asset(const BoxedAssetStore& store, std::string_view request_path,
                                  const std::optional<std::string>& policy, const NonceSource& nonce,
                                  const DebugLog& debug) {
  auto resolved = resolve_asset(store, request_path, debug);
  if (!resolved) return Error{resolved.error()};
  auto& asset = resolved.value();

  AssetResponse response{asset.key, std::string(content_type_for(asset.key)), std::move(asset.bytes), std::nullopt};
  const bool html = response.path.size() >= 5 && response.path.ends_with(".html");
  if (html && policy) {
    response.content_security_policy = page_policy(store, response.path, response.body, *policy, nonce);
  }
  return response;
}

}  // namespace tessaline
