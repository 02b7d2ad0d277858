/*
 * Checks how an address the page wants to go to is sorted into one of four outcomes: load it,
 * allow it only in a frame, hand it to the browser, or refuse it. The tests share one rule set
 * built from the app's scheme, its host and the hosts of the configured policy, so the verdicts
 * here follow that policy.
 */
#include "core/window/navigation.hpp"

#include <gtest/gtest.h>

namespace tessaline {
namespace {

// Built on the first call and kept until the program ends, so the returned reference stays valid
// in every test.
const NavigationRules& rules() {
  static const NavigationRules r = navigation_rules("tessaline", "localhost", configured_policy_hosts());
  return r;
}

// The comparison is ordered, so moving a frame source within the policy fails here too.
TEST(Navigation, FrameHostsAreThoseOfThePolicysFrameSources) {
  EXPECT_EQ(rules().frame_hosts,
            (std::vector<std::string>{"accounts.google.com", "*.firebaseapp.com", "www.google.com"}));
}

// Scheme and host compare without regard to case, but a port or a user name makes an app address
// refused. FrameOnly for a web host needs https, no port and a listed host. "*.firebaseapp.com"
// covers tessaline-app.firebaseapp.com, but neither the bare firebaseapp.com nor
// evilfirebaseapp.com, which go to the browser.
TEST(Navigation, JudgesEachKindOfAddress) {
  using V = NavigationVerdict;
  const struct {
    const char* uri;
    V verdict;
  } cases[] = {
      {"tessaline://localhost/index.html", V::Load},
      {"tessaline://localhost/", V::Load},
      {"TESSALINE://LocalHost/assets/a.js?x=1#y", V::Load},
      {"tessaline://evil.example/index.html", V::Refuse},
      {"tessaline://localhost:8080/", V::Refuse},
      {"tessaline://user@localhost/", V::Refuse},
      {"tessaline:index.html", V::Refuse},
      {"http://127.0.0.1:8123/page", V::OpenInBrowser},
      {"https://example.com/quilts?q=1", V::OpenInBrowser},
      {"HTTPS://Example.com/", V::OpenInBrowser},
      {"https://accounts.google.com/signin", V::FrameOnly},
      {"https://tessaline-app.firebaseapp.com/__/auth/iframe", V::FrameOnly},
      {"https://www.google.com/recaptcha/api2/anchor", V::FrameOnly},
      {"https://firebaseapp.com/", V::OpenInBrowser},
      {"https://evilfirebaseapp.com/", V::OpenInBrowser},
      {"http://accounts.google.com/", V::OpenInBrowser},
      {"https://accounts.google.com:8443/", V::OpenInBrowser},
      {"https://accounts.google.com@evil.example/", V::OpenInBrowser},
      {"about:blank", V::FrameOnly},
      {"about:srcdoc", V::FrameOnly},
      {"about:config", V::Refuse},
      {"file:///etc/passwd", V::Refuse},
      {"data:text/html,<script>1</script>", V::Refuse},
      {"blob:tessaline://localhost/2f1c", V::Refuse},
      {"javascript:alert(1)", V::Refuse},
      {"mailto:quilts@example.com", V::Refuse},
      {"ftp://example.com/", V::Refuse},
      {"http:example.com", V::Refuse},
      {"http:///path", V::Refuse},
      {"https://exa mple.com/", V::Refuse},
      {"https://example.com\\@tessaline://localhost/", V::Refuse},
      {"http://example.com/\n", V::Refuse},
      {"", V::Refuse},
      {"://localhost/", V::Refuse},
  };
  for (const auto& c : cases) EXPECT_EQ(judge_navigation(c.uri, rules()), c.verdict) << c.uri;
}

TEST(Navigation, OnlyAppPagesMayShowInTheWindow) {
  EXPECT_TRUE(is_app_address("tessaline://localhost/index.html", rules()));
  // The first two get FrameOnly from judge_navigation, yet neither counts as an app page: being
  // allowed in a frame is not enough for the window itself.
  for (const char* uri : {"https://accounts.google.com/", "about:blank", "tessaline://other/", "http://localhost/"})
    EXPECT_FALSE(is_app_address(uri, rules())) << uri;
}

}  // namespace
}  // namespace tessaline
