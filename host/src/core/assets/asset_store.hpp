#pragma once
// The web UI compiled into the program: every file of the built UI as one brotli stream under its
// exact path, the CSP hashes of its scripts, and the hashes each HTML page needs for its inline code.
// The tables are static data produced at build time; nothing here reads the disk.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessaline {

struct AssetEntry {
  std::string_view path;  // begins with "/"
  std::string_view data;  // one brotli stream
};

enum class CspHashKind { script, style };

struct CspHashEntry {
  CspHashKind kind;
  std::string_view source;  // "'sha256-<base64>'"
};

struct PageHashes {
  std::string_view path;
  std::span<const CspHashEntry> hashes;
};

// Rows sorted by path (byte order), so a lookup is an exact binary search.
struct EmbeddedAssetStore {
  std::span<const AssetEntry> assets;
  std::span<const CspHashEntry> script_hashes;
  std::span<const PageHashes> page_hashes;
};

// Whole-stream brotli decoding; a truncated or corrupt stream gives nothing.
std::optional<std::string> decompress_brotli(std::string_view compressed);

// The store's operations, in the order of its operation table.
void prepare_assets(const EmbeddedAssetStore& store);
std::optional<std::string> read_asset(const EmbeddedAssetStore& store, std::string_view key);
std::vector<std::pair<std::string_view, std::string_view>> list_assets(const EmbeddedAssetStore& store);
std::vector<CspHashEntry> csp_hashes_for(const EmbeddedAssetStore& store, std::string_view html_path);

struct AssetStoreOps {
  void (*prepare)(const EmbeddedAssetStore&);
  std::optional<std::string> (*read_asset)(const EmbeddedAssetStore&, std::string_view);
  std::vector<std::pair<std::string_view, std::string_view>> (*list_assets)(const EmbeddedAssetStore&);
  std::vector<CspHashEntry> (*csp_hashes_for)(const EmbeddedAssetStore&, std::string_view);
};

extern const AssetStoreOps kEmbeddedAssetStoreOps;

// The store moved into a heap allocation of its own, reachable only through its operation table.
class BoxedAssetStore {
 public:
  explicit BoxedAssetStore(EmbeddedAssetStore store, const AssetStoreOps& ops = kEmbeddedAssetStoreOps)
      : store_(std::make_unique<EmbeddedAssetStore>(store)), ops_(&ops) {}

  void prepare() const { ops_->prepare(*store_); }
  std::optional<std::string> read(std::string_view key) const { return ops_->read_asset(*store_, key); }
  std::vector<std::pair<std::string_view, std::string_view>> list() const { return ops_->list_assets(*store_); }
  std::vector<CspHashEntry> hashes_for(std::string_view html_path) const {
    return ops_->csp_hashes_for(*store_, html_path);
  }
  const EmbeddedAssetStore* raw() const { return store_.get(); }

 private:
  std::unique_ptr<EmbeddedAssetStore> store_;
  const AssetStoreOps* ops_;
};

}  // namespace tessaline
