#include "core/window/navigation.hpp"

#include <optional>

namespace tessaline {

namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

struct Address {
  std::string scheme;
  std::string host;      // lower case, without port
  bool plain_authority;  // no user part and no port
  bool has_authority;
};

// Splits "scheme://authority/..." far enough to judge it. Control characters, spaces and
// backslashes make it unparseable: browsers read those leniently, and a judgement must not
// differ from what the web view will load.
std::optional<Address> parse_address(std::string_view uri) {
  for (const unsigned char c : uri) {
    if (c <= 0x20 || c == 0x7f || c == '\\') return std::nullopt;
  }
  const std::size_t colon = uri.find(':');
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  for (const char c : uri.substr(0, colon)) {
    const bool ok =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
    if (!ok) return std::nullopt;
  }
  Address a{lower(uri.substr(0, colon)), "", true, false};
  std::string_view rest = uri.substr(colon + 1);
  if (rest.substr(0, 2) != "//") return a;
  rest.remove_prefix(2);
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  a.has_authority = true;
  a.plain_authority = authority.find_first_of("@:[]%") == std::string_view::npos;
  a.host = lower(authority);
  return a;
}

bool host_matches(const std::string& host, const std::string& pattern) {
  if (pattern.rfind("*.", 0) != 0) return host == pattern;
  const std::string domain = pattern.substr(1);  // ".example.com"
  return host.size() > domain.size() && host.compare(host.size() - domain.size(), domain.size(), domain) == 0;
}

}  // namespace

NavigationRules navigation_rules(std::string_view app_scheme, std::string_view app_host, const PolicyHosts& hosts) {
  NavigationRules rules{lower(app_scheme), lower(app_host), {}};
  rules.frame_hosts.push_back(lower(hosts.identity_accounts_host));
  rules.frame_hosts.push_back("*." + lower(hosts.app_domain));
  for (const auto h : hosts.phone_check_frame_hosts) rules.frame_hosts.push_back(lower(h));
  return rules;
}

bool is_app_address(std::string_view uri, const NavigationRules& rules) {
  const auto a = parse_address(uri);
  return a && a->has_authority && a->plain_authority && a->scheme == rules.app_scheme && a->host == rules.app_host;
}

NavigationVerdict judge_navigation(std::string_view uri, const NavigationRules& rules) {
  const auto a = parse_address(uri);
  if (!a) return NavigationVerdict::Refuse;
  if (is_app_address(uri, rules)) return NavigationVerdict::Load;
  // Frames the page makes without an address of their own.
  if (uri == "about:blank" || uri == "about:srcdoc") return NavigationVerdict::FrameOnly;
  if (a->scheme != "http" && a->scheme != "https") return NavigationVerdict::Refuse;
  if (!a->has_authority || a->host.empty()) return NavigationVerdict::Refuse;
  if (a->scheme == "https" && a->plain_authority) {
    for (const auto& pattern : rules.frame_hosts) {
      if (host_matches(a->host, pattern)) return NavigationVerdict::FrameOnly;
    }
  }
  return NavigationVerdict::OpenInBrowser;
}

}  // namespace tessaline
