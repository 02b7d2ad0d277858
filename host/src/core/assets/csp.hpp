#pragma once
// The content security policy every page of the web UI is served with, and the additions made
// per page (nonces and script hashes).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tessaline {

struct PolicyHosts {
  std::string_view identity_script_host;
  std::string_view identity_accounts_host;
  std::string_view database_domain;
  std::string_view cloud_api_domain;
  std::string_view app_domain;
  std::string_view file_storage_host;
  std::string_view web_service_host;
  std::span<const std::string_view> function_hosts;
  std::span<const std::string_view> phone_check_script_hosts;
  std::span<const std::string_view> phone_check_frame_hosts;
};

// The hosts of the compiled-in settings.
PolicyHosts configured_policy_hosts();

// Seven directives joined by "; ", no trailing semicolon.
std::string base_content_security_policy(const PolicyHosts& hosts);

// The addresses a page uses on a local cloud stack whose first port is given: the database, the
// sign-in service, file storage and the functions, each on 127.0.0.1 over http. None for 0 or
// for a stack whose ports would run past 65535.
std::vector<std::string> local_stack_sources(std::uint16_t first_port);

// A local build's stack at run time: the first port named by `cloud_port` (the CLOUD_PORT of the
// program's environment) when it is a whole number whose stack fits below 65536, else the one the
// program was built with. A release build (built with 0) takes nothing from its environment: 0.
std::uint16_t local_stack_port(const char* cloud_port, std::uint16_t built_port);

// The page script that tells the web UI its local stack (the value it reads for it).
std::string local_stack_page_script(std::uint16_t first_port);

// The policy with connections to that local stack allowed (unchanged for 0).
std::string with_local_stack(std::string_view policy, std::uint16_t first_port);

// Appends sources to one directive of a policy text (adding the directive when missing).
std::string add_csp_sources(std::string_view policy, std::string_view directive,
                            const std::vector<std::string>& sources);

}  // namespace tessaline
