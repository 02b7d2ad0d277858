/*
 * Runs serve_asset over the compiled-in fixture tables and checks content type, body and
 * Content-Security-Policy together. The shared fixture supplies the store, the base policy and a
 * counting nonce source, so expected directives can be built as exact strings. A page's policy is
 * the base with nonces, global script hashes and the page's own hashes appended to the matching
 * directives.
 */
#include "core/assets/asset_serving.hpp"
#include "core/assets/csp.hpp"
#include "core/assets/embedded_tables.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

namespace tessaline {
namespace {

// Cuts one directive out of a policy. The added space stops script-src from matching
// script-src-elem. When no semicolon follows, find returns npos, and substr clamps the huge count
// to the end of the string.
std::string directive_of(const std::string& policy, const std::string& name) {
  const auto at = policy.find(name + " ");
  if (at == std::string::npos) return {};
  return policy.substr(at, policy.find(';', at) - at);
}

struct Serving : ::testing::Test {
  BoxedAssetStore store{embedded::compiled_in_store()};
  std::string base = base_content_security_policy(configured_policy_hosts());
  // GoogleTest builds a new fixture object for each test, so numbering starts again at n1.
  int counter = 0;
  NonceSource nonce = [this] { return "n" + std::to_string(++counter); };

  std::string script_hashes() const {
    std::string out;
    for (const auto& h : embedded::script_hashes) out += " " + std::string(h.source);
    return out;
  }
};

TEST_F(Serving, EntryPageCarriesThePolicyWithTheScriptHashes) {
  for (const char* path : {"/", "", "/index.html", "/somewhere/else"}) {
    const auto r = serve_asset(store, path, base, nonce);
    ASSERT_TRUE(r.ok()) << path;
    EXPECT_EQ(r.value().content_type, "text/html");
    EXPECT_EQ(r.value().body, testing::read_fixture("/index.html"));
    ASSERT_TRUE(r.value().content_security_policy.has_value());
    const auto& policy = *r.value().content_security_policy;
    EXPECT_EQ(directive_of(policy, "script-src"), directive_of(base, "script-src") + script_hashes());
    EXPECT_EQ(directive_of(policy, "style-src"), "style-src 'self' 'unsafe-inline'");
    EXPECT_EQ(policy.find("nonce"), std::string::npos);
  }
}

TEST_F(Serving, OtherAssetsCarryNoPolicyAndComeBackByteForByte) {
  const std::pair<const char*, const char*> cases[] = {
      {"/assets/main-Ab12.js", "text/javascript"},
      {"/assets/style-Cd34.css", "text/css"},
      {"/manifest.json", "application/json"},
      {"/icons/icon-16.png", "image/png"},
      {"/mark.svg", "image/svg+xml"},
  };
  for (const auto& [path, type] : cases) {
    const auto r = serve_asset(store, path, base, nonce);
    ASSERT_TRUE(r.ok()) << path;
    EXPECT_EQ(r.value().content_type, type);
    EXPECT_EQ(r.value().body, testing::read_fixture(path));
    EXPECT_FALSE(r.value().content_security_policy.has_value()) << path;
  }
}

TEST_F(Serving, EachNonceTokenGetsItsOwnNonceInThePolicy) {
  const auto r = serve_asset(store, "/docs/", base, nonce);
  ASSERT_TRUE(r.ok());
  const auto& body = r.value().body;
  EXPECT_EQ(body.find("__HOST_"), std::string::npos);
  // The numbers show the order of replacement: script tokens first, then the style token, although
  // the style's hash comes first in the table.
  EXPECT_NE(body.find("<style nonce=\"n3\">"), std::string::npos);
  EXPECT_NE(body.find("<script nonce=\"n1\">"), std::string::npos);
  EXPECT_NE(body.find("<script nonce=\"n2\" "), std::string::npos);

  const auto& policy = *r.value().content_security_policy;
  const auto& page = embedded::page_hashes[0].hashes;
  // The page hashes cover the text between the tags, so putting nonces into the tags leaves them
  // valid.
  EXPECT_EQ(directive_of(policy, "script-src"), directive_of(base, "script-src") + " 'nonce-n1' 'nonce-n2'" +
                                                    script_hashes() + " " + std::string(page[1].source) + " " +
                                                    std::string(page[2].source));
  EXPECT_EQ(directive_of(policy, "style-src"),
            "style-src 'self' 'unsafe-inline' 'nonce-n3' " + std::string(page[0].source));
}

TEST_F(Serving, WithoutAConfiguredPolicyPagesGoOutAsBuilt) {
  const auto r = serve_asset(store, "/docs/index.html", std::nullopt, nonce);
  ASSERT_TRUE(r.ok());
  // No policy means no nonce replacement either: the body equals the fixture file.
  EXPECT_EQ(r.value().body, testing::read_fixture("/docs/index.html"));
  EXPECT_FALSE(r.value().content_security_policy.has_value());
}

}  // namespace
}  // namespace tessaline
