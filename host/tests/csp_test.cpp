/*
 * Checks the text of the page's content security policy and the two ways of extending it. The base
 * policy is built from a set of host names, add_csp_sources appends sources to one directive, and
 * with_local_stack adds loopback addresses for a development stack to connect-src. Policies are
 * compared as whole text, so the order of directives and sources counts too.
 */
#include "core/assets/csp.hpp"

#include <gtest/gtest.h>

namespace tessaline {
namespace {

TEST(ContentSecurityPolicy, ConfiguredPolicyText) {
  EXPECT_EQ(base_content_security_policy(configured_policy_hosts()),
            "default-src 'self'; "
            "script-src 'self' https://apis.google.com https://accounts.google.com https://www.google.com "
            "https://www.gstatic.com; "
            "style-src 'self' 'unsafe-inline'; "
            "img-src 'self' data: blob: https:; "
            "font-src 'self' data:; "
            "connect-src 'self' https://*.firebaseio.com https://*.googleapis.com https://*.firebaseapp.com "
            "https://firebasestorage.googleapis.com https://tessaline.app wss://*.firebaseio.com "
            "https://us-central1-tessaline-app.cloudfunctions.net; "
            "frame-src 'self' https://accounts.google.com https://*.firebaseapp.com https://www.google.com");
}

// Every host has a name of its own, so one that lands in the wrong place shows up. Some serve
// twice: db.example appears under both https and wss, and acc.example in script-src and frame-src.
// The function hosts close connect-src in the order given.
TEST(ContentSecurityPolicy, HostsComeFromSettings) {
  const std::string_view functions[] = {"f1.example", "f2.example"};
  const PolicyHosts hosts{"ids.example",
                          "acc.example",
                          "db.example",
                          "api.example",
                          "app.example",
                          "files.example",
                          "svc.example",
                          functions,
                          {},
                          {}};
  EXPECT_EQ(base_content_security_policy(hosts),
            "default-src 'self'; script-src 'self' https://ids.example https://acc.example; "
            "style-src 'self' 'unsafe-inline'; img-src 'self' data: blob: https:; font-src 'self' data:; "
            "connect-src 'self' https://*.db.example https://*.api.example https://*.app.example "
            "https://files.example https://svc.example wss://*.db.example https://f1.example https://f2.example; "
            "frame-src 'self' https://acc.example https://*.app.example");
}

// A directive the policy lacks is added at the end with only the new sources; it does not take
// over those of default-src. Names are matched whole, so script-src-elem is not taken for
// script-src. An empty list leaves the policy unchanged.
TEST(AddCspSources, AppendsToTheNamedDirective) {
  struct Case {
    const char* policy;
    const char* directive;
    std::vector<std::string> sources;
    const char* expected;
  };
  const Case cases[] = {
      {"default-src 'self'; script-src 'self'",
       "script-src",
       {"'a'", "'b'"},
       "default-src 'self'; script-src 'self' 'a' 'b'"},
      {"script-src 'self'; style-src 'self'", "style-src", {"'n'"}, "script-src 'self'; style-src 'self' 'n'"},
      {"default-src 'self'", "style-src", {"'n'"}, "default-src 'self'; style-src 'n'"},
      {"script-src-elem x; script-src y", "script-src", {"'z'"}, "script-src-elem x; script-src y 'z'"},
      {"script-src 'self'", "script-src", {}, "script-src 'self'"},
  };
  for (const auto& c : cases) EXPECT_EQ(add_csp_sources(c.policy, c.directive, c.sources), c.expected) << c.policy;
}

// The ports are the first one plus 0, 1, 2 and 5. From 65530 the last is 65535, the highest there
// is; from 65531 it would be 65536, so no source is given at all. Port 0 stands for no stack.
TEST(LocalStackSources, OnlyTheStackPortsThePageUses) {
  struct Case {
    std::uint16_t first_port;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {0, {}},
      {8180, {"http://127.0.0.1:8180", "http://127.0.0.1:8181", "http://127.0.0.1:8182", "http://127.0.0.1:8185"}},
      {65530, {"http://127.0.0.1:65530", "http://127.0.0.1:65531", "http://127.0.0.1:65532", "http://127.0.0.1:65535"}},
      {65531, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(local_stack_sources(c.first_port), c.expected) << c.first_port;
}

TEST(LocalStackSources, OpenOnlyConnectionsAndOnlyThoseOnes) {
  const std::string base = base_content_security_policy(configured_policy_hosts());
  EXPECT_EQ(with_local_stack(base, 0), base);
  const std::string local = with_local_stack(base, 8180);
  // Everything but connect-src is the release policy, word for word.
  const auto without_connect = [](const std::string& policy) {
    // Cuts from the directive's name up to its semicolon, which works because connect-src is not
    // the last directive; without a semicolon after it, substr would throw.
    const auto at = policy.find("connect-src");
    return policy.substr(0, at) + policy.substr(policy.find(';', at));
  };
  EXPECT_EQ(without_connect(local), without_connect(base));
  EXPECT_NE(local.find("https://us-central1-tessaline-app.cloudfunctions.net http://127.0.0.1:8180 "
                       "http://127.0.0.1:8181 http://127.0.0.1:8182 http://127.0.0.1:8185; frame-src"),
            std::string::npos)
      << local;
  // No loopback wildcard, no other scheme, nothing for the hub or log ports.
  for (const char* absent : {"127.0.0.1:*", "localhost", "ws://", "http://127.0.0.1:8183", "http://127.0.0.1:8184"}) {
    EXPECT_EQ(local.find(absent), std::string::npos) << absent;
  }
}

}  // namespace
}  // namespace tessaline
