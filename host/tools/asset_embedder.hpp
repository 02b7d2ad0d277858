#pragma once
// Turns a built web UI folder into the C++ tables the host serves from: each file one brotli
// stream under its exact "/path" key, the CSP hashes of its scripts, and each page's inline hashes.
#include "core/assets/asset_store.hpp"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tessaline::embed {

struct DistFile {
  std::string key;    // "/" + path relative to the folder, with "/" separators
  std::string bytes;  // contents as built
};

struct InlineBlock {
  CspHashKind kind;
  std::string text;
};

// Every regular file below root, sorted by key in byte order (the lookup's order).
std::vector<DistFile> collect_dist(const std::filesystem::path& root);

std::string compress_brotli(std::string_view data);

// "'sha256-...'" of every ".js" file, sorted by key without regard to case.
std::vector<std::string> script_hash_sources(const std::vector<DistFile>& files);

// Inline <script> (without src) and <style> bodies of a page, in document order.
std::vector<InlineBlock> inline_blocks(std::string_view html);

// The complete generated source for the given files.
std::string emit_tables_source(const std::vector<DistFile>& files);

}  // namespace tessaline::embed
