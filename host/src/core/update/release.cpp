/*
 * Turns updater settings into a config and asks the endpoints in turn until one gives a usable
 * answer. check_for_update drives the check: it fills the endpoint's placeholders, fetches the
 * body, has parse_manifest validate it, compares versions with is_newer and only then lets
 * read_release pick the package entry. read_release relies on that order, since it reads the
 * version without testing for it. Expected failures travel back as Error values.
 */
#include "core/update/release.hpp"

#include <regex>

namespace tessaline {

namespace {

// The search resumes after the inserted text, so a value that itself contains `from` is not
// expanded again and the loop ends. `from` must not be empty.
void replace_all(std::string& text, std::string_view from, std::string_view to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

bool all_digits(std::string_view s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos; }

// Pre-release precedence: dot-separated identifiers, numbers below words, shorter below longer.
int compare_pre_release(std::string_view a, std::string_view b) {
  while (true) {
    // Running out of identifiers first ranks lower: "beta" against "beta.1" arrives here as empty
    // against "1" and gives -1.
    if (a.empty() || b.empty()) return a.empty() == b.empty() ? 0 : (a.empty() ? -1 : 1);
    const auto ea = a.find('.'), eb = b.find('.');
    const std::string_view ia = a.substr(0, ea), ib = b.substr(0, eb);
    const bool na = all_digits(ia), nb = all_digits(ib);
    if (na != nb) return na ? -1 : 1;
    // Numbers of different length are ordered by length, so nothing is converted and nothing can
    // overflow; this holds for numbers without leading zeros. "beta.2" against "beta.10" compares
    // 1 digit with 2 and gives -1, where text order would say the opposite.
    if (na && ia.size() != ib.size()) return ia.size() < ib.size() ? -1 : 1;
    if (const int c = ia.compare(ib); c != 0) return c < 0 ? -1 : 1;
    a = ea == std::string_view::npos ? std::string_view() : a.substr(ea + 1);
    b = eb == std::string_view::npos ? std::string_view() : b.substr(eb + 1);
    if (a.empty() && b.empty()) return 0;
  }
}

Result<std::string> text_field(const nlohmann::json& object, const char* name, const char* missing) {
  const auto it = object.find(name);
  if (it == object.end() || !it->is_string()) return Error{missing};
  return it->get<std::string>();
}

}  // namespace

Result<UpdaterConfig> parse_updater_settings(const nlohmann::json& settings) {
  if (!settings.is_object()) return Error{"the updater has no settings"};
  UpdaterConfig config;
  // The typed reads below throw on a wrong type; the catch turns that into an Error, so such a
  // setting is refused rather than replaced by its default.
  try {
    const auto endpoints = settings.value("endpoints", nlohmann::json::array());
    if (!endpoints.is_array()) return Error{"invalid updater settings: `endpoints` must be a list"};
    for (const auto& e : endpoints) config.endpoints.push_back(e.get<std::string>());
    config.pubkey = settings.value("pubkey", std::string());
    config.trusted_ca = settings.value("trustedCa", std::string());
    config.limits.max_bytes = settings.value("maxPackageBytes", config.limits.max_bytes);
    config.limits.connect_timeout_seconds =
        settings.value("connectTimeoutSeconds", config.limits.connect_timeout_seconds);
    config.limits.stall_timeout_seconds = settings.value("stallTimeoutSeconds", config.limits.stall_timeout_seconds);
    config.check_deadline_seconds = settings.value("checkDeadlineSeconds", config.check_deadline_seconds);
    config.download_deadline_seconds = settings.value("downloadDeadlineSeconds", config.download_deadline_seconds);
    if (const auto w = settings.find("windows"); w != settings.end() && w->is_object()) {
      const std::string mode = w->value("installMode", std::string("passive"));
      if (mode == "basicUi")
        config.install_mode = InstallMode::BasicUi;
      else if (mode == "quiet")
        config.install_mode = InstallMode::Quiet;
      else if (mode != "passive")
        return Error{"unknown installMode `" + mode + "`"};
      for (const auto& a : w->value("installerArgs", nlohmann::json::array()))
        config.installer_args.push_back(a.get<std::string>());
    }
  } catch (const nlohmann::json::exception& e) {
    return Error{std::string("invalid updater settings: ") + e.what()};
  }
  return config;
}

// Both spellings take the same value: "/{{target}}/{{arch}}" becomes "/windows/x86_64", and
// "%7B%7Barch%7D%7D" becomes "x86_64" too. Text matching none of the four names stays as it is.
std::string fill_endpoint(std::string_view endpoint, const UpdateTarget& target) {
  std::string url(endpoint);
  const std::pair<std::string_view, std::string_view> values[] = {{"current_version", target.current_version},
                                                                  {"target", target.target},
                                                                  {"arch", target.arch},
                                                                  {"bundle_type", target.bundle_type}};
  for (const auto& [name, value] : values) {
    replace_all(url, "{{" + std::string(name) + "}}", value);
    replace_all(url, "%7B%7B" + std::string(name) + "%7D%7D", value);
  }
  return url;
}

bool is_newer(const SemanticVersion& a, const SemanticVersion& b) {
  if (a.major != b.major) return a.major > b.major;
  if (a.minor != b.minor) return a.minor > b.minor;
  if (a.patch != b.patch) return a.patch > b.patch;
  // With equal numbers, the version without a pre-release wins: 1.2.0 is newer than 1.2.0-rc.1.
  // Two equal versions compare as 0 below and give false, so the running version is not offered
  // again.
  if (a.pre_release.empty() != b.pre_release.empty()) return a.pre_release.empty();
  return compare_pre_release(a.pre_release, b.pre_release) > 0;
}

Status check_rfc3339(std::string_view text) {
  static const std::regex form(
      R"((\d{4})-(\d{2})-(\d{2})[Tt ](\d{2}):(\d{2}):(\d{2})(\.\d+)?([Zz]|[+-](\d{2}):(\d{2})))");
  std::match_results<std::string_view::const_iterator> m;
  if (!std::regex_match(text.begin(), text.end(), m, form)) return Error{"input is not RFC 3339 date-time text"};
  const auto n = [&m](int i) { return std::stoi(m[i].str()); };
  // Second 60 is let through because RFC 3339 allows leap seconds.
  if (n(2) < 1 || n(2) > 12 || n(3) < 1 || n(3) > 31 || n(4) > 23 || n(5) > 59 || n(6) > 60) {
    return Error{"input is out of range"};
  }
  // Groups 9 and 10 match only for a numeric offset such as "+02:00"; with "Z" they are empty and
  // std::stoi would throw, so the match is tested first.
  if (m[9].matched && (n(9) > 23 || n(10) > 59)) return Error{"input is out of range"};
  return Done{};
}

Result<Release> read_release(const nlohmann::json& manifest, const UpdateTarget& target) {
  Release r;
  r.raw = manifest;
  r.current_version = target.current_version;
  // This throws when the version is missing or not text, so the manifest must already have passed
  // parse_manifest or an equal test.
  r.version = manifest.at("version").get<std::string>();
  if (const auto n = manifest.find("notes"); n != manifest.end() && n->is_string()) r.notes = n->get<std::string>();
  if (const auto d = manifest.find("pub_date"); d != manifest.end() && d->is_string()) r.date = d->get<std::string>();
  // A manifest without `platforms` carries `url` and `signature` itself; otherwise both must come
  // from the chosen entry.
  const nlohmann::json* entry = &manifest;
  if (const auto p = manifest.find("platforms"); p != manifest.end()) {
    const std::string with_kind = target.target + "-" + target.arch + "-" + target.bundle_type;
    const std::string plain = target.target + "-" + target.arch;
    // The more specific key wins: "windows-x86_64-nsis" is tried before "windows-x86_64". Indexing
    // const JSON requires an existing key, hence the `contains` tests.
    if (p->contains(with_kind))
      entry = &(*p)[with_kind];
    else if (p->contains(plain))
      entry = &(*p)[plain];
    else
      return Error{"None of the fallback platforms `[\"" + with_kind + "\", \"" + plain +
                   "\"]` were found in the response `platforms` object"};
  }
  auto url = text_field(*entry, "url", "the `url` field was not set on the updater response");
  if (!url) return Error{url.error()};
  auto signature = text_field(*entry, "signature", "the `signature` field was not set on the updater response");
  if (!signature) return Error{signature.error()};
  r.url = std::move(url).value();
  r.signature = std::move(signature).value();
  return r;
}

namespace {

// A body that is not a manifest fails with the text the check logs.
Result<std::pair<nlohmann::json, SemanticVersion>> parse_manifest(const std::string& body) {
  nlohmann::json manifest = nlohmann::json::parse(body, nullptr, false);
  if (manifest.is_discarded() || !manifest.is_object()) return Error{"the answer is not a JSON object"};
  const auto v = manifest.find("version");
  if (v == manifest.end() || !v->is_string()) return Error{"missing field `version`"};
  auto version = parse_semantic_version(v->get<std::string>());
  if (!version) return Error{"invalid `version`: " + version.error()};
  // An absent date is accepted, but one that is present must be valid text; even null is refused.
  if (const auto d = manifest.find("pub_date"); d != manifest.end()) {
    const auto checked = d->is_string() ? check_rfc3339(d->get<std::string>()) : Status(Error{"not text"});
    if (!checked) return Error{"invalid value for `pub_date`: " + checked.error()};
  }
  return std::pair{std::move(manifest), std::move(version).value()};
}

}  // namespace

Result<std::optional<Release>> check_for_update(HttpClient& http, const UpdaterConfig& config,
                                                const UpdateTarget& target, const std::string& user_agent,
                                                const UpdateLog& log) {
  if (config.endpoints.empty()) return Error{"Updater does not have any endpoints set."};
  auto current = parse_semantic_version(target.current_version);
  if (!current) return Error{"the running version is not a semantic version"};
  std::optional<std::pair<nlohmann::json, SemanticVersion>> found;
  // The first valid manifest ends the loop, even when its version turns out not to be newer; later
  // endpoints are a fallback for failures only.
  for (const auto& endpoint : config.endpoints) {
    const std::string url = fill_endpoint(endpoint, target);
    // Tested on the filled address, the one that is requested. A wrong scheme ends the whole check
    // instead of moving on to the next endpoint.
    if (url.rfind("https://", 0) != 0)
      return Error{"The configured updater endpoint must use a secure protocol like `https`."};
    std::string body;
    HttpRequest request{url, {{"Accept", "application/json"}, {"User-Agent", user_agent}}, config.limits};
    // The manifest is collected in memory, so the package limit is cut to 4 MiB (4194304 bytes)
    // here; the setting can lower this cap but not raise it.
    request.limits.max_bytes = std::min<std::uint64_t>(request.limits.max_bytes, 4ULL * 1024 * 1024);
    request.limits.deadline_seconds = config.check_deadline_seconds;
    auto status = http.get(request, {nullptr, [&body](std::string_view piece) {
                                       body.append(piece);
                                       return Status(Done{});
                                     }});
    if (!status) {
      log("failed to check for updates: " + status.error());
      continue;
    }
    // This counts as a definite "no update", so the remaining endpoints are not asked. It must
    // come before the range test below, which 204 would pass, leaving an empty body to fail as a
    // manifest.
    if (status.value() == 204) {
      log("update endpoint returned 204 No Content");
      return std::optional<Release>();
    }
    if (status.value() < 200 || status.value() > 299) {
      log("update endpoint did not respond with a successful status code");
      continue;
    }
    auto manifest = parse_manifest(body);
    if (!manifest) {
      log("failed to deserialize update response: " + manifest.error());
      continue;
    }
    found = std::move(manifest).value();
    break;
  }
  if (!found) return Error{"Could not fetch a valid release JSON from the remote"};
  // Versions are compared before the package entry is read, so a manifest without an entry for
  // this system is an error only when its version is newer.
  if (!is_newer(found->second, current.value())) return std::optional<Release>();
  auto release = read_release(found->first, target);
  if (!release) return Error{release.error()};
  return std::optional<Release>(std::move(release).value());
}

// A missing date or missing notes leave their key out rather than sending null; the notes travel
// as "body".
nlohmann::json check_answer(const Release& release, std::uint32_t rid) {
  nlohmann::json answer = {{"rid", rid},
                           {"currentVersion", release.current_version},
                           {"version", release.version},
                           {"rawJson", release.raw}};
  if (release.date) answer["date"] = *release.date;
  if (release.notes) answer["body"] = *release.notes;
  return answer;
}

}  // namespace tessaline
