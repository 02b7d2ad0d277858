#pragma once
// Where the window may go. The app's pages load in the window; a web address the page navigates
// to opens in the system's browser instead, so no remote page ever runs where the command bridge
// listens; frames may show the hosts the content security policy lets frames come from; anything
// else (files, data:, javascript:, other schemes, other hosts on the app's scheme) is refused.
#include <string>
#include <string_view>
#include <vector>

#include "core/assets/csp.hpp"

namespace tessaline {

enum class NavigationVerdict {
  Load,           // an app page: loads in the window or in a frame
  FrameOnly,      // a host frames may show; in the window itself it opens in the browser
  OpenInBrowser,  // http or https: handed to the system's browser, never loaded here
  Refuse,
};

struct NavigationRules {
  std::string app_scheme;  // "tessaline"
  std::string app_host;    // "localhost"
  // https hosts frames may show; a leading "*." stands for any subdomain of the rest.
  std::vector<std::string> frame_hosts;
};

// The frame hosts are those of the policy's frame-src.
NavigationRules navigation_rules(std::string_view app_scheme, std::string_view app_host, const PolicyHosts& hosts);

NavigationVerdict judge_navigation(std::string_view uri, const NavigationRules& rules);

// What a finished main-frame load may show: only the app's own pages.
bool is_app_address(std::string_view uri, const NavigationRules& rules);

}  // namespace tessaline
