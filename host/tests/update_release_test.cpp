// The update check against a scripted service: its answers, the endpoint order, the placeholders,
// the version comparison and the package entry for this system.
#include <gtest/gtest.h>

#include <deque>

#include "core/update/release.hpp"

namespace tessaline {
namespace {

// With transport_error set, the request fails before any answer arrives, so status and body are
// not used.
struct Scripted {
  int status = 200;
  std::string body;
  std::optional<std::string> transport_error = std::nullopt;
};

// Plays the scripted answers in the order of the calls, whatever the URL, and records each
// request. It drives the sink with on_start first and then the body as one piece, and an error
// from either callback ends the request with that error.
class FakeHttp final : public HttpClient {
 public:
  std::deque<Scripted> answers;
  std::vector<HttpRequest> asked;
  Result<int> get(const HttpRequest& request, const HttpSink& sink) override {
    asked.push_back(request);
    // Running out of answers looks like a failed connection. Tests that name two endpoints but
    // script one answer rely on this for the second.
    if (answers.empty()) return Error{"no answer scripted"};
    const Scripted a = answers.front();
    answers.pop_front();
    if (a.transport_error) return Error{*a.transport_error};
    if (sink.on_start) {
      if (auto s = sink.on_start(a.status, a.body.size()); !s) return Error{s.error()};
    }
    // An empty body produces no piece at all, so a 204 reaches only on_start.
    if (sink.on_piece && !a.body.empty()) {
      if (auto s = sink.on_piece(a.body); !s) return Error{s.error()};
    }
    return a.status;
  }
};

// A fixed target, so the expected URLs and platform names do not depend on the system that runs
// the tests.
const UpdateTarget kWindows{"windows", "x86_64", "nsis", "0.3.6"};

UpdaterConfig config(std::vector<std::string> endpoints) {
  UpdaterConfig c;
  c.endpoints = std::move(endpoints);
  return c;
}

// platforms is pasted in as raw JSON, so it has to be a complete object such as {}.
std::string manifest(const std::string& version, const std::string& platforms) {
  return R"({"version":")" + version + R"(","notes":"Fixes","pub_date":"2026-12-01T10:00:00Z","platforms":)" +
         platforms + "}";
}
const std::string kEntry = R"({"url":"https://tessaline.app/p.exe","signature":"c2ln"})";

// Runs a check as version 0.3.6. Log lines arrive as views and are copied into strings when a log
// is given, and dropped otherwise.
Result<std::optional<Release>> run(FakeHttp& http, const UpdaterConfig& c, std::vector<std::string>* log = nullptr) {
  return check_for_update(http, c, kWindows, "tessaline-updater/0.3.6", [log](std::string_view line) {
    if (log) log->emplace_back(line);
  });
}

// A 204 is a final answer and not a failure: the second endpoint has a newer version ready, but
// only one request may be made.
TEST(UpdateCheck, NoContentMeansNoUpdateAndAsksNoFurther) {
  FakeHttp http;
  http.answers = {{204, ""}, {200, manifest("9.0.0", "{}")}};
  std::vector<std::string> log;
  const auto r = run(http, config({"https://a/x", "https://b/x"}), &log);
  ASSERT_TRUE(r.ok()) << r.error();
  EXPECT_FALSE(r.value().has_value());
  EXPECT_EQ(http.asked.size(), 1u);
  EXPECT_EQ(log, std::vector<std::string>{"update endpoint returned 204 No Content"});
}

// Every case names two endpoints. Where a single answer is scripted the second endpoint fails as
// well, so the whole check fails; in the last case a 503 is followed by a good manifest, which has
// to be found.
TEST(UpdateCheck, FailingEndpointsAreSkippedAndAllFailingFails) {
  const struct {
    std::vector<Scripted> answers;
    bool found;
    std::string log;
  } cases[] = {
      {{{500, "oops"}}, false, "update endpoint did not respond with a successful status code"},
      {{{200, "<html>"}}, false, "failed to deserialize update response: the answer is not a JSON object"},
      {{{200, R"({"version":"1.0.0","pub_date":"yesterday"})"}},
       false,
       "failed to deserialize update response: invalid value for `pub_date`: input is not RFC 3339 date-time text"},
      {{{0, "", std::string("Timeout was reached")}}, false, "failed to check for updates: Timeout was reached"},
      {{{503, ""}, {200, manifest("0.4.0", R"({"windows-x86_64":)" + kEntry + "}")}},
       true,
       "update endpoint did not respond with a successful status code"},
  };
  for (const auto& c : cases) {
    FakeHttp http;
    http.answers.assign(c.answers.begin(), c.answers.end());
    std::vector<std::string> log;
    const auto r = run(http, config({"https://a/x", "https://b/x"}), &log);
    // Guards front() below, which must not be called on an empty log.
    ASSERT_FALSE(log.empty());
    // Only the first line is compared, since the second endpoint can add one of its own.
    EXPECT_EQ(log.front(), c.log);
    if (c.found) {
      ASSERT_TRUE(r.ok()) << r.error();
      EXPECT_EQ(r.value()->version, "0.4.0");
    } else {
      ASSERT_FALSE(r.ok());
      EXPECT_EQ(r.error(), "Could not fetch a valid release JSON from the remote");
    }
  }
}

// Placeholders are filled in both when written plainly and with percent-encoded braces:
// %7B%7Barch%7D%7D is {{arch}} and becomes x86_64.
TEST(UpdateCheck, EndpointsAreFilledAndMustBeHttps) {
  FakeHttp http;
  http.answers = {{204, ""}};
  ASSERT_TRUE(
      run(http, config({"https://h/api/{{target}}/%7B%7Barch%7D%7D/{{current_version}}/{{bundle_type}}"})).ok());
  EXPECT_EQ(http.asked[0].url, "https://h/api/windows/x86_64/0.3.6/nsis");
  EXPECT_EQ(http.asked[0].headers, (std::vector<std::pair<std::string, std::string>>{
                                       {"Accept", "application/json"}, {"User-Agent", "tessaline-updater/0.3.6"}}));
  // No scripted answer is left by now, so the specific message shows that the scheme is refused in
  // itself and not as a failed fetch.
  EXPECT_EQ(run(http, config({"http://h/api"})).error(),
            "The configured updater endpoint must use a secure protocol like `https`.");
  EXPECT_EQ(run(http, config({})).error(), "Updater does not have any endpoints set.");
}

// Versions compare by semantic versioning, where a pre-release comes before its release:
// 0.3.7-beta.1 is newer than 0.3.6, but 0.3.6-rc.1 is older. An equal or older version is a
// success without a value, not an error.
TEST(UpdateCheck, OnlyANewerVersionIsAnUpdate) {
  const std::pair<const char*, bool> cases[] = {{"0.3.6", false},      {"0.3.5", false}, {"0.3.7-beta.1", true},
                                                {"0.3.6-rc.1", false}, {"0.4.0", true},  {"1.0.0", true}};
  for (const auto& [version, newer] : cases) {
    FakeHttp http;
    http.answers = {{200, manifest(version, R"({"windows-x86_64":)" + kEntry + "}")}};
    const auto r = run(http, config({"https://a/x"}));
    ASSERT_TRUE(r.ok()) << version << ": " << r.error();
    EXPECT_EQ(r.value().has_value(), newer) << version;
  }
}

// The name with the bundle type is tried before the one without it, so with both present the nsis
// entry wins. The error lists the names in the order they were tried. A body without a platforms
// object is read by its own url and signature, and each of them is required.
TEST(UpdateCheck, ThePackageEntryForThisSystem) {
  const std::string other = R"({"url":"https://tessaline.app/other.exe","signature":"b3RoZXI="})";
  const struct {
    std::string body;
    std::string url_or_error;
  } cases[] = {
      {manifest("0.4.0", R"({"windows-x86_64-nsis":)" + kEntry + R"(,"windows-x86_64":)" + other + "}"),
       "https://tessaline.app/p.exe"},
      {manifest("0.4.0", R"({"windows-x86_64":)" + kEntry + "}"), "https://tessaline.app/p.exe"},
      {manifest("0.4.0", R"({"darwin-aarch64":)" + kEntry + "}"),
       "None of the fallback platforms `[\"windows-x86_64-nsis\", \"windows-x86_64\"]` were found in the response "
       "`platforms` object"},
      {R"({"version":"0.4.0","url":"https://tessaline.app/one.exe","signature":"c2ln"})",
       "https://tessaline.app/one.exe"},
      {R"({"version":"0.4.0","signature":"c2ln"})", "the `url` field was not set on the updater response"},
      {R"({"version":"0.4.0","url":"https://x"})", "the `signature` field was not set on the updater response"},
  };
  for (const auto& c : cases) {
    FakeHttp http;
    http.answers = {{200, c.body}};
    const auto r = run(http, config({"https://a/x"}));
    // Each body offers 0.4.0, newer than 0.3.6, so a successful result holds a release and can be
    // read here.
    EXPECT_EQ(r.ok() ? r.value()->url : r.error(), c.url_or_error) << c.body;
  }
}

// The caller's number 4 comes back as rid, and currentVersion is the running version from
// kWindows. rawJson keeps the manifest as served, including the platforms object that the other
// fields leave out.
TEST(UpdateCheck, TheAnswerToThePage) {
  FakeHttp http;
  http.answers = {{200, manifest("0.4.0", R"({"windows-x86_64":)" + kEntry + "}")}};
  const auto r = run(http, config({"https://a/x"}));
  const auto answer = check_answer(*r.value(), 4);
  EXPECT_EQ(answer.at("rid"), 4);
  EXPECT_EQ(answer.at("currentVersion"), "0.3.6");
  EXPECT_EQ(answer.at("version"), "0.4.0");
  EXPECT_EQ(answer.at("date"), "2026-12-01T10:00:00Z");
  EXPECT_EQ(answer.at("body"), "Fixes");
  EXPECT_EQ(answer.at("rawJson").at("platforms").at("windows-x86_64").at("url"), "https://tessaline.app/p.exe");
}

// Leaving out the install mode, installer arguments and limits gives passive mode, no arguments
// and 256 MiB. Endpoints given as a single string and not a list are refused, and so is an install
// mode that is not known.
TEST(UpdateCheck, SettingsAreReadWithTheirDefaults) {
  const auto c = parse_updater_settings({{"endpoints", {"https://x/{{target}}"}}, {"pubkey", "k"}});
  ASSERT_TRUE(c.ok());
  EXPECT_EQ(c.value().install_mode, InstallMode::Passive);
  EXPECT_TRUE(c.value().installer_args.empty());
  EXPECT_EQ(c.value().limits.max_bytes, 256u * 1024 * 1024);
  EXPECT_FALSE(parse_updater_settings({{"endpoints", "https://x"}}).ok());
  EXPECT_FALSE(parse_updater_settings({{"windows", {{"installMode", "loud"}}}}).ok());
}

}  // namespace
}  // namespace tessaline
