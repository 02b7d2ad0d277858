#include "core/assets/asset_store.hpp"

#include <brotli/decode.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace tessaline {

namespace {
constexpr std::size_t kChunk = 4096;

struct DecoderDeleter {
  void operator()(BrotliDecoderState* s) const { BrotliDecoderDestroyInstance(s); }
};
}  // namespace

std::optional<std::string> decompress_brotli(std::string_view compressed) {
  std::unique_ptr<BrotliDecoderState, DecoderDeleter> decoder(BrotliDecoderCreateInstance(nullptr, nullptr, nullptr));
  if (!decoder) return std::nullopt;

  std::string out;
  out.reserve(compressed.size());
  std::array<std::uint8_t, kChunk> in_buf{};
  std::array<std::uint8_t, kChunk> out_buf{};
  std::size_t consumed = 0;
  std::size_t avail_in = 0;
  const std::uint8_t* next_in = in_buf.data();

  for (;;) {
    if (avail_in == 0 && consumed < compressed.size()) {
      avail_in = std::min(kChunk, compressed.size() - consumed);
      std::copy_n(compressed.data() + consumed, avail_in, in_buf.data());
      consumed += avail_in;
      next_in = in_buf.data();
    }
    std::size_t avail_out = out_buf.size();
    std::uint8_t* next_out = out_buf.data();
    const auto result =
        BrotliDecoderDecompressStream(decoder.get(), &avail_in, &next_in, &avail_out, &next_out, nullptr);
    out.append(reinterpret_cast<const char*>(out_buf.data()), out_buf.size() - avail_out);

    switch (result) {
      case BROTLI_DECODER_RESULT_SUCCESS:
        // Bytes after the end of the stream mean the data is not what the build wrote.
        if (avail_in != 0 || consumed != compressed.size()) return std::nullopt;
        return out;
      case BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT:
        break;
      case BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT:
        if (consumed == compressed.size()) return std::nullopt;  // truncated
        break;
      case BROTLI_DECODER_RESULT_ERROR:
      default:
        return std::nullopt;
    }
  }
}

void prepare_assets(const EmbeddedAssetStore&) {}

std::optional<std::string> read_asset(const EmbeddedAssetStore& store, std::string_view key) {
  const auto it = std::lower_bound(store.assets.begin(), store.assets.end(), key,
                                   [](const AssetEntry& e, std::string_view k) { return e.path < k; });
  if (it == store.assets.end() || it->path != key) return std::nullopt;
  return decompress_brotli(it->data);
}

std::vector<std::pair<std::string_view, std::string_view>> list_assets(const EmbeddedAssetStore& store) {
  std::vector<std::pair<std::string_view, std::string_view>> rows;
  rows.reserve(store.assets.size());
  for (const auto& e : store.assets) rows.emplace_back(e.path, e.data);
  return rows;
}

std::vector<CspHashEntry> csp_hashes_for(const EmbeddedAssetStore& store, std::string_view html_path) {
  std::vector<CspHashEntry> out(store.script_hashes.begin(), store.script_hashes.end());
  for (const auto& page : store.page_hashes) {
    if (page.path == html_path) out.insert(out.end(), page.hashes.begin(), page.hashes.end());
  }
  return out;
}

const AssetStoreOps kEmbeddedAssetStoreOps{prepare_assets, read_asset, list_assets, csp_hashes_for};

}  // namespace tessaline
