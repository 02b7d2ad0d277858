#pragma once
// The update plug-in: check, download (with progress on the page's channel), verify, install.
// Its work runs on the worker pool, off the main thread; without update services (test hosts
// built without them) every command answers that the updater is not available.
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/bridge/channels.hpp"
#include "core/bridge/command_table.hpp"
#include "core/plugins/core_groups.hpp"
#include "core/update/http.hpp"
#include "core/update/package.hpp"
#include "core/update/release.hpp"

namespace tessaline {

struct UpdateServices {
  HttpClient& http;
  InstallerLauncher& launcher;
  UpdateTarget target;
  std::vector<std::string> program_args;  // handed to the installer for the restarted program
  nlohmann::json settings;                // the "updater" plug-in settings
  UpdateLog log;
};

class UpdaterPlugin final : public TablePlugin<UpdaterPlugin> {
 public:
  UpdaterPlugin(ChannelHub& channels, ResourceTable& resources, UpdateServices* services);
  static const CommandTable<UpdaterPlugin>& commands();

 private:
  struct Held {  // NOLINT(bugprone-exception-escape): see Release
    Release release;
    std::mutex mutex;  // one download or install of a release at a time
    std::optional<Installer> verified;
  };

  void check(CommandCall& call);
  void download(CommandCall& call);
  void install(CommandCall& call);
  void download_and_install(CommandCall& call);

  Result<std::shared_ptr<Held>> held(const nlohmann::json& args);
  Status ready();
  Status fetch_verified(Held& held, const std::optional<ChannelHub::Channel>& channel);
  Status start_installer(const Installer& installer);

  ChannelHub& channels_;
  ResourceTable& resources_;
  UpdateServices* services_;
  std::optional<Result<UpdaterConfig>> config_;
  std::mutex mutex_;
  std::map<std::uint32_t, std::weak_ptr<Held>> releases_;
};

}  // namespace tessaline
