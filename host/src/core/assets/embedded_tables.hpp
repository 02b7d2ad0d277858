#pragma once
// The tables that the asset generator writes for one built web UI (see tools/embed_assets.cpp).
// A program links exactly one generated table set: the real UI, or a small fixture in tests.
#include "core/assets/asset_store.hpp"

namespace tessaline::embedded {

extern const std::span<const AssetEntry> asset_table;
extern const std::span<const CspHashEntry> script_hashes;
extern const std::span<const PageHashes> page_hashes;

inline EmbeddedAssetStore compiled_in_store() { return {asset_table, script_hashes, page_hashes}; }

}  // namespace tessaline::embedded
