// The update traffic over real TLS: a loopback release server with a test CA made at test time.
// The transport takes https only, with a valid certificate for the host's name, within the size
// cap; the update plug-in downloads, verifies and hands the installer to its launcher.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>

#include "core/plugins/updater.hpp"
#include "core/update/curl.hpp"
#include "update/release_server.hpp"
#include "update/update_support.hpp"

namespace tessaline {
namespace {

using testing::ReleaseServer;
using testing::ServedAnswer;
using testing::test_certificates;

std::string cert(const char* name) { return (test_certificates() / (std::string(name) + ".pem")).string(); }
std::string key(const char* name) { return (test_certificates() / (std::string(name) + ".key")).string(); }

struct Fetched {
  Result<int> status = Error{"not run"};
  std::string body;
};

Fetched fetch(const std::string& url, HttpLimits limits = {}, const std::string& ca = cert("test-ca")) {
  CurlHttpClient http(ca);
  Fetched f;
  f.status = http.get({url, {}, limits}, {nullptr, [&f](std::string_view p) {
                                            f.body.append(p);
                                            return Status(Done{});
                                          }});
  return f;
}

TEST(UpdateTransport, AValidCertificateForTheNameIsAccepted) {
  ReleaseServer server(cert("localhost"), key("localhost"));
  server.route("/a", ServedAnswer::of(200, "hello"));
  const auto f = fetch(server.base() + "/a");
  ASSERT_TRUE(f.status.ok()) << f.status.error();
  EXPECT_EQ(f.status.value(), 200);
  EXPECT_EQ(f.body, "hello");
}

TEST(UpdateTransport, OtherNamesOtherAuthoritiesAndPlainHttpAreRefused) {
  ReleaseServer wrong_name(cert("wrong-name"), key("wrong-name"));
  ReleaseServer foreign(cert("foreign"), key("foreign"));
  ReleaseServer good(cert("localhost"), key("localhost"));
  for (auto* s : {&wrong_name, &foreign, &good}) s->route("/a", ServedAnswer::of(200, "secret"));
  good.route("/to-http", ServedAnswer::redirect("http://localhost:" + std::to_string(good.port()) + "/a"));
  good.route("/to-https", ServedAnswer::redirect(good.base() + "/a"));
  for (const auto& url : {wrong_name.base() + "/a", foreign.base() + "/a", good.base() + "/to-http",
                          "http://localhost:" + std::to_string(good.port()) + "/a"}) {
    const auto f = fetch(url);
    EXPECT_FALSE(f.status.ok()) << url;
    EXPECT_EQ(f.body, "") << url;
  }
  const auto followed = fetch(good.base() + "/to-https");
  ASSERT_TRUE(followed.status.ok()) << followed.status.error();
  EXPECT_EQ(followed.body, "secret");
}

TEST(UpdateTransport, TheSizeCapHoldsByLengthAndWhileReceiving) {
  ReleaseServer server(cert("localhost"), key("localhost"));
  const std::string body(64 * 1024 + 1, 'x');
  server.route("/announced", ServedAnswer::of(200, body));
  ServedAnswer chunked = ServedAnswer::of(200, body);
  chunked.chunked = true;
  server.route("/chunked", chunked);
  HttpLimits limits;
  limits.max_bytes = 64 * 1024;
  for (const char* path : {"/announced", "/chunked"}) {
    const auto f = fetch(server.base() + path, limits);
    ASSERT_FALSE(f.status.ok()) << path;
    EXPECT_EQ(f.status.error(), too_large_text(limits.max_bytes)) << path;
  }
}

TEST(UpdateTransport, AStalledAnswerEnds) {
  ReleaseServer server(cert("localhost"), key("localhost"));
  ServedAnswer slow = ServedAnswer::of(200, "late");
  slow.stall_ms = 3000;
  server.route("/slow", slow);
  HttpLimits limits;
  limits.stall_timeout_seconds = 1;
  const auto f = fetch(server.base() + "/slow", limits);
  EXPECT_FALSE(f.status.ok());
}

// One byte every 0.9 s never trips the stall limit; the deadline still ends the transfer.
TEST(UpdateTransport, AnAnswerThatTricklesInEndsAtItsDeadline) {
  ReleaseServer server(cert("localhost"), key("localhost"));
  ServedAnswer trickle = ServedAnswer::of(200, std::string(40, 'x'));
  trickle.trickle_ms = 900;
  server.route("/trickle", trickle);
  HttpLimits limits;
  limits.stall_timeout_seconds = 30;
  limits.deadline_seconds = 3;
  const auto started = std::chrono::steady_clock::now();
  const auto f = fetch(server.base() + "/trickle", limits);
  ASSERT_FALSE(f.status.ok());
  EXPECT_EQ(f.status.error(), past_deadline_text(3));
  EXPECT_FALSE(f.body.empty());
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
}

CommandCall call_of(const std::string& command, nlohmann::json args, Responder respond) {
  CommandCall call;
  call.command = command;
  call.invocation.key = "plugin:updater|" + command;
  call.invocation.args = std::move(args);
  call.respond = std::move(respond);
  return call;
}

class RecordingLauncher final : public InstallerLauncher {
 public:
  std::vector<InstallerCommand> started;
  Status launch(const InstallerCommand& command) override {
    started.push_back(command);
    return Done{};
  }
};

// The update plug-in over the loopback server: check, then download_and_install with a channel.
struct UpdateRig {
  ReleaseServer server{cert("localhost"), key("localhost")};
  CurlHttpClient http{cert("test-ca")};
  RecordingLauncher launcher;
  ChannelHub channels;
  ResourceTable resources;
  UpdateServices services{http,
                          launcher,
                          {"linux", "x86_64", "unknown", "0.3.6"},
                          {"--restored"},
                          {{"endpoints", {server.base() + "/api/app-update/{{target}}/{{arch}}/{{current_version}}"}},
                           {"pubkey", testing::configured_key("test")}},
                          {}};
  UpdaterPlugin plugin{channels, resources, &services};

  void publish(const std::string& package, const std::string& signature) {
    server.route("/api/app-update/linux/x86_64/0.3.6",
                 ServedAnswer::of(200, R"({"version":"0.4.0","platforms":{"linux-x86_64":{"url":")" + server.base() +
                                           R"(/p.zip","signature":")" + signature + R"("}}})"));
    server.route("/p.zip", ServedAnswer::of(200, package));
  }
  Reply call(const std::string& command, nlohmann::json args) {
    std::promise<Reply> answer;
    plugin.run(call_of(command, std::move(args), [&answer](Reply r) { answer.set_value(std::move(r)); }));
    return answer.get_future().get();
  }
  std::vector<std::string> events(std::uint32_t channel) {
    std::vector<std::string> names;
    for (const auto& m : channels.fetch(channel)) names.push_back(m.message.at("event").get<std::string>());
    return names;
  }
};

TEST(UpdatePlugin, AVerifiedPackageReachesTheLauncherAfterItsProgress) {
  UpdateRig rig;
  const std::string package = testing::make_zip({{"Tessaline_0.4.0_x64-setup.exe", "MZ the installer"}});
  rig.publish(package, testing::sign(package));
  const auto checked = rig.call("check", nlohmann::json::object());
  ASSERT_EQ(checked.kind, Reply::Kind::Value) << checked.error;
  EXPECT_EQ(checked.value.at("version"), "0.4.0");
  const auto done = rig.call("download_and_install", {{"rid", checked.value.at("rid")}, {"onEvent", "__CHANNEL__:9"}});
  ASSERT_EQ(done.kind, Reply::Kind::Value) << done.error;
  const auto events = rig.events(9);
  ASSERT_GE(events.size(), 3u);
  EXPECT_EQ(events.front(), "Started");
  EXPECT_EQ(events.back(), "Finished");
  ASSERT_EQ(rig.launcher.started.size(), 1u);
  const auto& started = rig.launcher.started[0];
  EXPECT_EQ(std::filesystem::path(started.program).filename(), "tessaline-update.exe");
  EXPECT_EQ(testing::read_file(started.program), "MZ the installer");
  EXPECT_EQ(started.args, (std::vector<std::string>{"/P", "/R", "/UPDATE", "/ARGS", "--restored"}));
  std::filesystem::remove_all(std::filesystem::path(started.program).parent_path());
}

// The check and the download each end at their own deadline when the service trickles; the page
// gets the failure (the banner's "Update failed."), never a download that goes on for ever.
TEST(UpdatePlugin, ACheckAndADownloadThatTrickleFailAtTheirDeadlines) {
  UpdateRig rig;
  rig.services.settings["checkDeadlineSeconds"] = 2;
  rig.services.settings["downloadDeadlineSeconds"] = 3;
  UpdaterPlugin plugin{rig.channels, rig.resources, &rig.services};
  const auto call = [&plugin](const std::string& command, nlohmann::json args) {
    std::promise<Reply> answer;
    plugin.run(call_of(command, std::move(args), [&answer](Reply r) { answer.set_value(std::move(r)); }));
    return answer.get_future().get();
  };
  const std::string package = testing::make_zip({{"Tessaline_0.4.0_x64-setup.exe", "MZ the installer"}});
  rig.publish(package, testing::sign(package));
  ServedAnswer trickle = ServedAnswer::of(200, package);
  trickle.trickle_ms = 900;
  rig.server.route("/p.zip", trickle);
  const auto checked = call("check", nlohmann::json::object());
  ASSERT_EQ(checked.kind, Reply::Kind::Value) << checked.error;
  const auto done = call("download_and_install", {{"rid", checked.value.at("rid")}, {"onEvent", "__CHANNEL__:4"}});
  ASSERT_EQ(done.kind, Reply::Kind::Error);
  EXPECT_EQ(done.error, past_deadline_text(3));
  const auto events = rig.events(4);
  EXPECT_EQ(std::count(events.begin(), events.end(), "Finished"), 0);
  EXPECT_TRUE(rig.launcher.started.empty());

  ServedAnswer manifest = ServedAnswer::of(200, R"({"version":"0.4.0"})");
  manifest.trickle_ms = 900;
  rig.server.route("/api/app-update/linux/x86_64/0.3.6", manifest);
  const auto started = std::chrono::steady_clock::now();
  const auto slow_check = call("check", nlohmann::json::object());
  ASSERT_EQ(slow_check.kind, Reply::Kind::Error);
  EXPECT_EQ(slow_check.error, "Could not fetch a valid release JSON from the remote");
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
}

TEST(UpdatePlugin, AnUnverifiedPackageIsNeverFinishedNorStarted) {
  const struct {
    const char* name;
    std::function<std::pair<std::string, std::string>()> package_and_signature;
    std::string error;
  } cases[] = {
      {"another key",
       [] {
         const std::string p = "MZ installer";
         return std::pair{p, testing::sign(p, "other")};
       },
       "The signature was created with a different key than the one provided"},
      {"a changed package",
       [] {
         return std::pair{std::string("MZ installer!"), testing::sign("MZ installer")};
       },
       "The signature verification failed"},
      {"not an installer",
       [] {
         const std::string p = "#!/bin/sh\necho hi";
         return std::pair{p, testing::sign(p)};
       },
       "invalid updater binary format"},
  };
  for (const auto& c : cases) {
    UpdateRig rig;
    const auto [package, signature] = c.package_and_signature();
    rig.publish(package, signature);
    const auto checked = rig.call("check", nlohmann::json::object());
    const auto done =
        rig.call("download_and_install", {{"rid", checked.value.at("rid")}, {"onEvent", "__CHANNEL__:3"}});
    ASSERT_EQ(done.kind, Reply::Kind::Error) << c.name;
    EXPECT_EQ(done.error, c.error) << c.name;
    const auto events = rig.events(3);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Finished"), 0) << c.name;
    EXPECT_TRUE(rig.launcher.started.empty()) << c.name;
  }
}

TEST(UpdatePlugin, WithoutAKeyEveryPackageIsRefused) {
  UpdateRig rig;
  rig.services.settings["pubkey"] = "";
  UpdaterPlugin keyless{rig.channels, rig.resources, &rig.services};
  const std::string package = "MZ installer";
  rig.publish(package, testing::sign(package));
  std::promise<Reply> checked, done;
  keyless.run(call_of("check", nlohmann::json::object(), [&](Reply r) { checked.set_value(std::move(r)); }));
  const auto rid = checked.get_future().get().value.at("rid");
  keyless.run(call_of("download_and_install", {{"rid", rid}}, [&](Reply r) { done.set_value(std::move(r)); }));
  EXPECT_EQ(done.get_future().get().error, "No update signing key is configured, so no update package can be accepted");
  EXPECT_TRUE(rig.launcher.started.empty());
}

TEST(UpdatePlugin, ADownloadFailureNamesItsStatus) {
  UpdateRig rig;
  rig.publish("MZ", testing::sign("MZ"));
  rig.server.route("/p.zip", ServedAnswer::of(404, "gone"));
  const auto checked = rig.call("check", nlohmann::json::object());
  const auto done = rig.call("download_and_install", {{"rid", checked.value.at("rid")}});
  EXPECT_EQ(done.error, "Download request failed with status: 404");
  EXPECT_EQ(rig.call("download_and_install", {{"rid", 999}}).error, "no update is held under that `rid`; check again");
}

}  // namespace
}  // namespace tessaline
