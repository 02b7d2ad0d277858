#pragma once
// The update check: the endpoints asked in order, the release manifest read, its version
// compared with the running one and the package entry for this system picked.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/base/constant_parsers.hpp"
#include "core/update/http.hpp"

namespace tessaline {

// The system the program was built for and the version it runs.
struct UpdateTarget {
  std::string target;       // "windows", "linux"
  std::string arch;         // "x86_64"
  std::string bundle_type;  // "nsis", "msi" or "unknown"
  std::string current_version;
};

enum class InstallMode { BasicUi, Quiet, Passive };

struct UpdaterConfig {
  std::vector<std::string> endpoints;
  std::string pubkey;
  std::string trusted_ca;  // a PEM file; empty for the system's authorities
  HttpLimits limits;
  // Each check, and each package download, as a whole.
  long check_deadline_seconds = 60;
  long download_deadline_seconds = 900;
  InstallMode install_mode = InstallMode::Passive;
  std::vector<std::string> installer_args;
};

// The "updater" plug-in settings; unknown keys are ignored, wrong types refused.
Result<UpdaterConfig> parse_updater_settings(const nlohmann::json& settings);

// Replaces the placeholders, each in its plain and percent-encoded form.
std::string fill_endpoint(std::string_view endpoint, const UpdateTarget& target);

// Semantic-version precedence: true when `a` is newer than `b`.
bool is_newer(const SemanticVersion& a, const SemanticVersion& b);

// RFC 3339 date-time text, e.g. "2026-12-01T10:00:00Z".
Status check_rfc3339(std::string_view text);

// A release found by the check, kept by the host under its resource id.
// Its implicit members only copy texts and JSON; running out of memory there ends the process.
struct Release {  // NOLINT(bugprone-exception-escape)
  std::string version;
  std::string current_version;
  std::optional<std::string> date;
  std::optional<std::string> notes;
  std::string url;
  std::string signature;
  nlohmann::json raw;
};

// The manifest's release for this target, or an error naming what is missing.
Result<Release> read_release(const nlohmann::json& manifest, const UpdateTarget& target);

using UpdateLog = std::function<void(std::string_view)>;

// The check of every endpoint in order; no value when there is no newer release.
Result<std::optional<Release>> check_for_update(HttpClient& http, const UpdaterConfig& config,
                                                const UpdateTarget& target, const std::string& user_agent,
                                                const UpdateLog& log);

// The check's answer to the page.
nlohmann::json check_answer(const Release& release, std::uint32_t rid);

}  // namespace tessaline
