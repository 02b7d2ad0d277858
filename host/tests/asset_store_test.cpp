/*
 * Tests reading from an asset store: Brotli decoding, exact-key lookup, listing, and collecting
 * the hashes for a page. Damaged data must look absent, which is checked both on raw streams and
 * through a hand-built store with one broken row. The last test checks that the boxed wrapper
 * agrees with the plain store.
 */
#include "core/assets/asset_store.hpp"
#include "core/assets/embedded_tables.hpp"
#include "test_support.hpp"
#include "tools/asset_embedder.hpp"

#include <gtest/gtest.h>

namespace tessaline {
namespace {

using embed::compress_brotli;

TEST(DecompressBrotli, DamagedStreamsReadAsAbsent) {
  const std::string text(20000, 'q');
  const std::string good = compress_brotli(text + "tail");
  ASSERT_EQ(decompress_brotli(good), text + "tail");

  struct Case {
    const char* what;
    std::string data;
  };
  std::string flipped = good;
  flipped[flipped.size() / 2] ^= 0x5a;
  // Empty input is not a valid stream, unlike the compressed form of an empty string. Bytes after
  // a complete stream are rejected too.
  const Case cases[] = {
      {"truncated", good.substr(0, good.size() - 3)},
      {"cut to one byte", good.substr(0, 1)},
      {"empty", ""},
      {"garbage", std::string("\xff\xff\xff\xff not brotli", 15)},
      {"trailing bytes", good + "x"},
      {"flipped byte", flipped},
  };
  for (const auto& c : cases) EXPECT_FALSE(decompress_brotli(c.data).has_value()) << c.what;
}

// Repeatable bytes that compress poorly. The cast keeps bits 13 to 20 of the product, giving 0 for
// i = 0 and 0xBB for i = 1.
std::string noise(std::size_t size) {
  std::string out;
  for (std::size_t i = 0; i < size; ++i) out += static_cast<char>((i * 2654435761u) >> 13);
  return out;
}

// A hand-made store whose second row is damaged: it must read as if it were not there.
struct HandStore {
  std::string good = compress_brotli("<p>page</p>");
  // The noise must compress to more than 200 bytes, or substr would keep the whole stream and
  // /b.js would be readable.
  std::string bad = compress_brotli(noise(9000)).substr(0, 200);
  AssetEntry rows[2] = {{"/a.html", good}, {"/b.js", bad}};
  CspHashEntry globals[1] = {{CspHashKind::script, "'sha256-g'"}};
  CspHashEntry page[2] = {{CspHashKind::script, "'sha256-p'"}, {CspHashKind::style, "'sha256-s'"}};
  PageHashes pages[1] = {{"/a.html", page}};
  // The asset span points into rows, so the store is declared after them, and a copied HandStore
  // would still refer to the first one's rows.
  EmbeddedAssetStore store{rows, globals, pages};
};

TEST(AssetStore, ReadsExactKeysOnly) {
  HandStore h;
  EXPECT_EQ(read_asset(h.store, "/a.html"), "<p>page</p>");
  for (const char* key : {"a.html", "/A.html", "/a.html/", "/a", "", "/b.js"}) {
    EXPECT_FALSE(read_asset(h.store, key).has_value()) << key;
  }
}

TEST(AssetStore, ListsRowsInTableOrderStillCompressed) {
  HandStore h;
  const auto rows = list_assets(h.store);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].first, "/a.html");
  EXPECT_EQ(rows[0].second, h.good);
  // The damaged row is listed because listing does not decompress.
  EXPECT_EQ(rows[1].first, "/b.js");
}

TEST(AssetStore, HashesAreGlobalsThenThePagesOwn) {
  HandStore h;
  const auto for_page = csp_hashes_for(h.store, "/a.html");
  ASSERT_EQ(for_page.size(), 3u);
  EXPECT_EQ(for_page[0].source, "'sha256-g'");
  EXPECT_EQ(for_page[1].source, "'sha256-p'");
  EXPECT_EQ(for_page[2].kind, CspHashKind::style);
  EXPECT_EQ(csp_hashes_for(h.store, "/other.html").size(), 1u);
}

TEST(BoxedAssetStore, ServesTheStoreItWasGiven) {
  const auto store = embedded::compiled_in_store();
  const auto before = read_asset(store, "/assets/main-Ab12.js");
  // Two empty optionals compare equal, so without this the comparison below could pass with
  // nothing read.
  ASSERT_TRUE(before.has_value());
  const BoxedAssetStore boxed(store);
  boxed.prepare();
  EXPECT_EQ(boxed.read("/assets/main-Ab12.js"), before);
  EXPECT_EQ(boxed.list().size(), store.assets.size());
  EXPECT_EQ(boxed.hashes_for("/index.html").size(), store.script_hashes.size());
}

}  // namespace
}  // namespace tessaline
