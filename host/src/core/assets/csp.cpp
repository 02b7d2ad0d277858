#include "core/assets/csp.hpp"

#include "core/base/settings.hpp"

#include <string>

namespace tessaline {

namespace {

std::string https(std::string_view host) { return "https://" + std::string(host); }
std::string any_https(std::string_view domain) { return "https://*." + std::string(domain); }
std::string any_wss(std::string_view domain) { return "wss://*." + std::string(domain); }

std::string directive(std::string_view name, const std::vector<std::string>& sources) {
  std::string out(name);
  for (const auto& s : sources) out += " " + s;
  return out;
}

void append_hosts(std::vector<std::string>& sources, std::span<const std::string_view> hosts) {
  for (const auto h : hosts) sources.push_back(https(h));
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

PolicyHosts configured_policy_hosts() {
  using namespace settings;
  return {kIdentityScriptHost, kIdentityAccountsHost, kDatabaseDomain, kCloudApiDomain,        kAppDomain,
          kFileStorageHost,    kWebServiceHost,       kFunctionHosts,  kPhoneCheckScriptHosts, kPhoneCheckFrameHosts};
}

std::string base_content_security_policy(const PolicyHosts& h) {
  // The phone check's loader hosts are listed rather than trusted through 'strict-dynamic': with
  // it the web view ignores 'self' and every host here, so the entry page's module tags would need
  // nonces it does not carry, and any script a trusted one adds would run from any host.
  std::vector<std::string> script{"'self'", https(h.identity_script_host), https(h.identity_accounts_host)};
  append_hosts(script, h.phone_check_script_hosts);

  std::vector<std::string> connect{"'self'",
                                   any_https(h.database_domain),
                                   any_https(h.cloud_api_domain),
                                   any_https(h.app_domain),
                                   https(h.file_storage_host),
                                   https(h.web_service_host),
                                   any_wss(h.database_domain)};
  append_hosts(connect, h.function_hosts);

  std::vector<std::string> frame{"'self'", https(h.identity_accounts_host), any_https(h.app_domain)};
  append_hosts(frame, h.phone_check_frame_hosts);

  const std::vector<std::string> directives{
      "default-src 'self'",
      directive("script-src", script),
      "style-src 'self' 'unsafe-inline'",
      "img-src 'self' data: blob: https:",
      "font-src 'self' data:",
      directive("connect-src", connect),
      directive("frame-src", frame),
  };
  std::string policy;
  for (const auto& d : directives) policy += (policy.empty() ? "" : "; ") + d;
  return policy;
}

std::vector<std::string> local_stack_sources(std::uint16_t first_port) {
  // The offsets of cloud/stack/stack.mjs and the web UI's cloud set-up: database, sign-in,
  // storage, functions (the hub and the log port between them serve the stack, not the page).
  constexpr unsigned kOffsets[] = {0, 1, 2, 5};
  if (first_port == 0 || first_port + 5u > 65535u) return {};
  std::vector<std::string> sources;
  for (const unsigned offset : kOffsets) sources.push_back("http://127.0.0.1:" + std::to_string(first_port + offset));
  return sources;
}

std::uint16_t local_stack_port(const char* cloud_port, std::uint16_t built_port) {
  if (built_port == 0 || cloud_port == nullptr) return built_port;
  const std::string_view text(cloud_port);
  if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string_view::npos) {
    return built_port;
  }
  const unsigned long port = std::stoul(std::string(text));
  return port == 0 || port + 5 > 65535 ? built_port : static_cast<std::uint16_t>(port);
}

std::string local_stack_page_script(std::uint16_t first_port) {
  return "window.__TESSALINE_LOCAL_STACK__ = " + std::to_string(first_port) + ";";
}

std::string with_local_stack(std::string_view policy, std::uint16_t first_port) {
  return add_csp_sources(policy, "connect-src", local_stack_sources(first_port));
}

std::string add_csp_sources(std::string_view policy, std::string_view name, const std::vector<std::string>& sources) {
  if (sources.empty()) return std::string(policy);
  std::string out;
  bool found = false;
  std::size_t start = 0;
  while (start <= policy.size()) {
    const std::size_t semi = policy.find(';', start);
    const std::size_t end = semi == std::string_view::npos ? policy.size() : semi;
    std::string part(trim(policy.substr(start, end - start)));
    const std::string_view head = std::string_view(part).substr(0, part.find(' '));
    if (!found && head == name) {
      found = true;
      part = directive(part, sources);
    }
    if (!part.empty()) out += (out.empty() ? "" : "; ") + part;
    start = end + 1;
  }
  if (!found) out += (out.empty() ? "" : "; ") + directive(name, sources);
  return out;
}

}  // namespace tessaline
