#pragma once
// From a request path of the asset scheme to an embedded asset, with the fallbacks that make
// every path naming no asset land on the entry page (the web UI routes on the client).
#include "core/assets/asset_store.hpp"
#include "core/base/result.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace tessaline {

using DebugLog = std::function<void(std::string_view)>;

struct ResolvedAsset {
  std::string key;    // the path the bytes were found under
  std::string bytes;  // decompressed
};

// Invalid or incomplete escapes are kept as written.
std::string percent_decode_lenient(std::string_view text);

// "%2Fhome%2Fu" -> "/home/u"; fails on a broken escape.
Result<std::string> percent_decode(std::string_view text);

// "a//b/./c" -> "/a/b/c"; ".." never climbs above the root.
std::string normalise_asset_key(std::string_view path);

Result<ResolvedAsset> resolve_asset(const BoxedAssetStore& store, std::string_view request_path,
                                    const DebugLog& debug = {});

// A content type that fits the asset's file name; unknown kinds are plain bytes.
std::string_view content_type_for(std::string_view path);

}  // namespace tessaline
