/*
 * Exercises the way from a request path to an asset: percent-decoding, normalising to a key,
 * lookup with fallbacks, and the content type. The first tests pin down the two text steps alone.
 * The ResolveAsset tests then run them together, mainly against the compiled-in fixture tables,
 * whose bytes must match the fixture files.
 */
#include "core/assets/asset_paths.hpp"
#include "core/assets/embedded_tables.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

namespace tessaline {
namespace {

TEST(PercentDecodeLenient, DecodesValidEscapesAndKeepsTheRest) {
  // Decoding is a single pass. In %%41 the first percent sign is not followed by two hex digits,
  // so it stays, and %41 then becomes A; the resulting %A is not read again.
  const std::pair<const char*, const char*> cases[] = {
      {"a%20b", "a b"}, {"%2Fx", "/x"}, {"%e2%9c%93", "\xe2\x9c\x93"}, {"100%", "100%"}, {"%4", "%4"},
      {"%zz", "%zz"},   {"%%41", "%A"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(percent_decode_lenient(in), out) << in;
}

TEST(NormaliseAssetKey, JoinsComponentsUnderOneSlash) {
  // A .. removes the component before it and does nothing at the root, so ../../x.js cannot climb
  // above the slash.
  const std::pair<const char*, const char*> cases[] = {
      {"index.html", "/index.html"},
      {"a//b/./c", "/a/b/c"},
      {"../../x.js", "/x.js"},
      {"a/b/../c", "/a/c"},
      {"", "/"},
      {"/x/", "/x"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(normalise_asset_key(in), out) << in;
}

TEST(ResolveAsset, FindsAssetsAndFallsBackToTheEntryPage) {
  const BoxedAssetStore store(embedded::compiled_in_store());
  // /docs/index is found by adding .html, /docs by adding /index.html. Lookup is case-sensitive,
  // so /assets/Alpha.js misses and ends at the entry page, as does /../../etc/passwd once
  // normalised to /etc/passwd.
  const std::pair<const char*, const char*> cases[] = {
      {"", "/index.html"},
      {"/", "/index.html"},
      {"/index.html", "/index.html"},
      {"/assets/main-Ab12.js", "/assets/main-Ab12.js"},
      {"/assets/main-Ab12.js/", "/assets/main-Ab12.js"},
      {"/%61ssets/alpha.js", "/assets/alpha.js"},
      {"/x/../assets/alpha.js", "/assets/alpha.js"},
      {"/docs", "/docs/index.html"},
      {"/docs/", "/docs/index.html"},
      {"/docs/index", "/docs/index.html"},
      {"/nothing/here", "/index.html"},
      {"/assets/Alpha.js", "/index.html"},
      {"/../../etc/passwd", "/index.html"},
  };
  for (const auto& [request, key] : cases) {
    const auto r = resolve_asset(store, request);
    ASSERT_TRUE(r.ok()) << request;
    EXPECT_EQ(r.value().key, key) << request;
    EXPECT_EQ(r.value().bytes, testing::read_fixture(key)) << request;
  }
}

TEST(ResolveAsset, LogsEachFallbackTried) {
  const BoxedAssetStore store(embedded::compiled_in_store());
  std::vector<std::string> lines;
  ASSERT_TRUE(resolve_asset(store, "/nope", [&](std::string_view l) { lines.emplace_back(l); }).ok());
  // Each line names the requested key, not the candidate that just failed.
  EXPECT_EQ(lines, (std::vector<std::string>{"asset /nope not found; trying /nope.html",
                                             "asset /nope not found; trying /nope/index.html",
                                             "asset /nope not found; trying /index.html"}));
}

TEST(ResolveAsset, NoEntryPageMeansNotFound) {
  // Standard C++ has no zero-length arrays, so the array has one row that the empty span leaves
  // out.
  const AssetEntry none[1] = {{"/zzz", ""}};
  const BoxedAssetStore store(EmbeddedAssetStore{std::span<const AssetEntry>(none, 0), {}, {}});
  const auto r = resolve_asset(store, "/some%20where/");
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error(), "asset not found: some where");
}

TEST(ContentTypeFor, FitsEachKindOfAsset) {
  const std::pair<const char*, const char*> cases[] = {
      {"/index.html", "text/html"},           {"/assets/a.js", "text/javascript"},   {"/assets/s.css", "text/css"},
      {"/manifest.json", "application/json"}, {"/icons/i.png", "image/png"},         {"/x.svg", "image/svg+xml"},
      {"/favicon.ico", "image/x-icon"},       {"/blob", "application/octet-stream"},
  };
  for (const auto& [path, type] : cases) EXPECT_EQ(content_type_for(path), type) << path;
}

}  // namespace
}  // namespace tessaline
