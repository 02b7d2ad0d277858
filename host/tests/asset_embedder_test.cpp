/*
 * Checks the path from a built dist folder to C++ tables: gathering files, finding inline blocks,
 * hashing, compressing and emitting source. The early tests feed small literals to one function at
 * a time. The GeneratedTables tests compare the compiled-in store with a fresh walk of the fixture
 * folder, so tables and folder must come from the same build.
 */
#include "tools/asset_embedder.hpp"
#include "core/assets/embedded_tables.hpp"
#include "core/base/hashing.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace tessaline::embed {
namespace {

using tessaline::testing::fixture_dist;
using tessaline::testing::read_fixture;

std::string hash_source(std::string_view text) { return "'" + csp_script_hash(text) + "'"; }

TEST(InlineBlocks, FindsInlineScriptsAndStylesOnly) {
  struct Case {
    const char* html;
    std::vector<std::pair<CspHashKind, std::string>> expected;
  };
  // The data-note case holds both src and > inside a quoted value: neither may mark the script as
  // external or end the tag early. An empty inline script still yields a block, with empty text.
  const Case cases[] = {
      {"<script src=\"/a.js\"></script>", {}},
      {"<SCRIPT>x()</SCRIPT>", {{CspHashKind::script, "x()"}}},
      {"<script type=module>\n a </script><style>p{}</style>",
       {{CspHashKind::script, "\n a "}, {CspHashKind::style, "p{}"}}},
      {"<script data-note=\"src > here\">y</script>", {{CspHashKind::script, "y"}}},
      {"<!-- <script>hidden</script> --><scripts>no</scripts>", {}},
      {"<script defer src=/b.js></script><script></script>", {{CspHashKind::script, ""}}},
      {"<noscript>n</noscript><style media=print>s</style>", {{CspHashKind::style, "s"}}},
  };
  for (const auto& c : cases) {
    const auto blocks = inline_blocks(c.html);
    ASSERT_EQ(blocks.size(), c.expected.size()) << c.html;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
      EXPECT_EQ(blocks[i].kind, c.expected[i].first) << c.html;
      EXPECT_EQ(blocks[i].text, c.expected[i].second) << c.html;
    }
  }
}

TEST(ScriptHashes, EveryJsFileSortedWithoutRegardToCase) {
  const std::vector<DistFile> files{
      {"/assets/Zeta.js", "z"}, {"/sw.js", "s"}, {"/assets/alpha.js", "a"}, {"/style.css", "c"}, {"/x.json", "j"}};
  // Ignoring case puts alpha before Zeta, giving a, z, s. Byte order would give z, a, s, because
  // 'Z' is 0x5A and 'a' is 0x61.
  EXPECT_EQ(script_hash_sources(files),
            (std::vector<std::string>{hash_source("a"), hash_source("z"), hash_source("s")}));
  // Two quotes, the seven characters of sha256- and 44 of base64 for a 32-byte digest make 53.
  EXPECT_EQ(hash_source("a").size(), 53u);
}

TEST(ScriptHashes, ChangeWithTheScript) {
  EXPECT_NE(script_hash_sources({{"/a.js", "one"}}), script_hash_sources({{"/a.js", "one "}}));
}

TEST(CollectDist, KeysAreExactSlashPathsInByteOrder) {
  const auto files = collect_dist(fixture_dist());
  std::vector<std::string> keys;
  for (const auto& f : files) keys.push_back(f.key);
  EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
  for (const char* expected :
       {"/index.html", "/docs/index.html", "/assets/Zeta.js", "/icons/icon-16.png", "/empty.txt"}) {
    EXPECT_NE(std::find(keys.begin(), keys.end(), expected), keys.end()) << expected;
  }
}

TEST(CompressBrotli, RoundTripsIncludingEmptyAndBinary) {
  std::string binary;
  // 7919 mod 256 is 239, an odd number, so a run of 256 bytes holds each byte value once: 0, 239,
  // 222 and so on. The largest product, about 554 million, still fits a 32-bit int.
  for (int i = 0; i < 70000; ++i) binary += static_cast<char>((i * 7919) % 256);
  for (const std::string& data : {std::string(), std::string("hello"), binary}) {
    EXPECT_EQ(decompress_brotli(compress_brotli(data)), data);
  }
}

// The fixture tables were written by the generator at build time; they must serve the folder as built.
TEST(GeneratedTables, HoldEveryFileAndItsHashes) {
  const auto files = collect_dist(fixture_dist());
  const auto store = embedded::compiled_in_store();
  ASSERT_EQ(store.assets.size(), files.size());
  for (std::size_t i = 0; i < files.size(); ++i) {
    EXPECT_EQ(store.assets[i].path, files[i].key);
    EXPECT_EQ(decompress_brotli(store.assets[i].data), read_fixture(files[i].key)) << files[i].key;
  }

  std::vector<std::string> hashes;
  for (const auto& h : store.script_hashes) {
    EXPECT_EQ(h.kind, CspHashKind::script);
    hashes.emplace_back(h.source);
  }
  EXPECT_EQ(hashes,
            (std::vector<std::string>{
                hash_source(read_fixture("/assets/alpha.js")), hash_source(read_fixture("/assets/main-Ab12.js")),
                hash_source(read_fixture("/assets/Zeta.js")), hash_source(read_fixture("/sw.js"))}));
}

TEST(GeneratedTables, MapEveryPageToItsInlineHashes) {
  const auto store = embedded::compiled_in_store();
  ASSERT_EQ(store.page_hashes.size(), 2u);
  EXPECT_EQ(store.page_hashes[0].path, "/docs/index.html");
  EXPECT_EQ(store.page_hashes[1].path, "/index.html");
  // A page without inline blocks still has a row, with an empty hash list.
  EXPECT_TRUE(store.page_hashes[1].hashes.empty());

  const auto& docs = store.page_hashes[0].hashes;
  ASSERT_EQ(docs.size(), 3u);
  // The serving tests index these hashes by position, the style first and then two scripts, so a
  // change of order here breaks them too.
  EXPECT_EQ(docs[0].kind, CspHashKind::style);
  EXPECT_EQ(docs[0].source, hash_source("body { color: #333; }"));
  EXPECT_EQ(docs[1].source, hash_source("window.docs = 1;"));
  EXPECT_EQ(docs[2].source, hash_source("window.docs = 2;"));
}

TEST(EmitTablesSource, EscapesEveryByteSafely) {
  const auto source = emit_tables_source({{"/q\"uote\\.txt", std::string("\0\"\\?\n9", 6)}});
  EXPECT_NE(source.find("\"/q\\\"uote\\\\.txt\""), std::string::npos);
  EXPECT_EQ(source.find("??"), std::string::npos);
}

}  // namespace
}  // namespace tessaline::embed
