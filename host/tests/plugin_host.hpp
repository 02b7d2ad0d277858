/*
 * Sends commands through a real PluginSet and turns the callback's answer into a return value.
 * Each Host has its own files and recorders, which a test can set up before a call and inspect
 * after it, while the grant table is shared. File commands need a path picked in a dialog first,
 * which is what choose() is for.
 */
#pragma once
// The host's command side over recording services and an in-memory file system, with the home
// folder "/home/u", for the suites that call commands the way the page does.
#include <future>

#include "core/plugins/plugin_set.hpp"
#include "fake_file_system.hpp"
#include "recording_services.hpp"

namespace tessaline::testing {

using nlohmann::json;

// Built once, on first use; value() expects the build to succeed.
inline const GrantTable& table() {
  static const GrantTable t = build_grant_table(build_permission_manifests()).value();
  return t;
}

struct Host {
  FakeFileSystem fs;
  RecordingDialogs dialogs;
  RecordingOpener opener;
  RecordingProcess process;
  // Declared last, so it is built after the services handed to it and destroyed before them.
  PluginSet set;

  Host()
      : fs(tree()),
        set(table(), HostServices{dialogs,
                                  opener,
                                  process,
                                  fs,
                                  {{"$HOME", "/home/u"},
                                   {"$DOCUMENT", "/home/u/Documents"},
                                   {"$DOWNLOAD", "/home/u/Downloads"},
                                   {"$DESKTOP", "/home/u/Desktop"}},
                                  {"Tessaline", "0.3.6", "com.tessaline.app"}}) {}

  // The two links lead to different kinds of forbidden place: "escape" leaves the home folder,
  // while "cfg" stays in it but ends in a hidden folder. /home/u/Desktop is named as a base folder
  // but not created.
  static FakeFileSystem tree() {
    FakeFileSystem fs;
    fs.add_file("/home/u/Documents/q.tessaline", "{\"version\":1}");
    fs.add_file("/etc/secret", "s");
    fs.add_link("/home/u/Documents/escape", "/etc");
    fs.add_dir("/home/u/Downloads");
    fs.add_dir("/home/u/.config/autostart");
    fs.add_link("/home/u/Documents/cfg", "/home/u/.config");
    fs.add_dir("/etc/cron.d");
    return fs;
  }

  Reply call(const std::string& key, json args = json::object(), std::optional<std::string> body = std::nullopt,
             std::map<std::string, std::string> headers = {}) {
    std::promise<Reply> reply;
    auto answered = reply.get_future();
    // The callback may hold the local promise by reference only because get() below waits for the
    // answer. A command that never answers would hang the test.
    set.dispatcher().dispatch({key, std::move(args), std::move(body), std::move(headers), {"main", "main", true}},
                              [&reply](Reply r) { reply.set_value(std::move(r)); });
    return answered.get();
  }
  // The page proposes the path; the recording dialog "chooses" it.
  void choose(const std::string& path, bool save = false) {
    // The reply is dropped, so a refused choice shows only when a later command on that path
    // fails.
    call(save ? "plugin:dialog|save" : "plugin:dialog|open", {{"options", {{"defaultPath", path}}}});
  }
};

}  // namespace tessaline::testing
