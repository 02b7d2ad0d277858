#pragma once
// What the asset scheme answers for one request: the bytes, their content type and, for HTML
// pages, the content security policy with this response's nonces and the store's hashes.
#include "core/assets/asset_paths.hpp"
#include "core/base/result.hpp"

#include <functional>
#include <optional>
#include <string>

namespace tessaline {

inline constexpr std::string_view kScriptNonceToken = "__HOST_SCRIPT_NONCE__";
inline constexpr std::string_view kStyleNonceToken = "__HOST_STYLE_NONCE__";

struct AssetResponse {
  std::string path;  // the key the asset was found under
  std::string content_type;
  std::string body;
  std::optional<std::string> content_security_policy;  // sent as "Content-Security-Policy"
};

using NonceSource = std::function<std::string()>;

// policy: the configured base policy, or nothing to serve pages without one.
Result<AssetResponse> serve_asset(const BoxedAssetStore& store, std::string_view request_path,
                                  const std::optional<std::string>& policy, const NonceSource& nonce,
                                  const DebugLog& debug = {});

}  // namespace tessaline
