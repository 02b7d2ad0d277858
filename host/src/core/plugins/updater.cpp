/*
 * Finds, downloads, verifies and starts an update of the program, in steps the page drives. A
 * check stores the release it finds and answers with a `rid`; the later commands pass that number
 * to held to get the release back. Then download fills in its verified installer and install
 * starts it, or download_and_install does both. The map releases_ is guarded by mutex_, while each
 * release has its own mutex for the slow work.
 */
#include "core/plugins/updater.hpp"
#include "core/plugins/args.hpp"
#include "core/update/minisign.hpp"

namespace tessaline {

UpdaterPlugin::UpdaterPlugin(ChannelHub& channels, ResourceTable& resources, UpdateServices* services)
    : channels_(channels), resources_(resources), services_(services) {
  // A settings error is kept in config_ and reported by ready at each command, rather than
  // stopping the host from being built.
  if (services_) config_ = parse_updater_settings(services_->settings);
}

const CommandTable<UpdaterPlugin>& UpdaterPlugin::commands() {
  using enum MainWindowGrant;
  static const CommandTable<UpdaterPlugin> table{
      "updater",
      {{"check", &UpdaterPlugin::check, Granted},
       {"download", &UpdaterPlugin::download, Granted},
       {"install", &UpdaterPlugin::install, Granted},
       {"download_and_install", &UpdaterPlugin::download_and_install, Granted}}};
  return table;
}

// Must pass before config_ or services_ is used. The commands get this through held or, in check,
// directly; fetch_verified and start_installer rely on it and do not test again.
Status UpdaterPlugin::ready() {
  if (!services_ || !config_) return Error{"The updater is not available in this build"};
  if (!config_->ok()) return Error{config_->error()};
  return Done{};
}

void UpdaterPlugin::check(CommandCall& call) {
  if (auto s = ready(); !s) return call.respond(Reply::failure(s.error()));
  const auto& t = services_->target;
  const auto log = services_->log ? services_->log : [](std::string_view) {};
  auto found = check_for_update(services_->http, config_->value(), t, "tessaline-updater/" + t.current_version, log);
  if (!found) return call.respond(Reply::failure(found.error()));
  // No newer release is a success with a null answer, not a failure.
  if (!found.value()) return call.respond(Reply::of(nullptr));
  auto held = std::make_shared<Held>();
  held->release = std::move(*found.value());
  const std::uint32_t rid = resources_.add(held);
  {
    std::lock_guard lock(mutex_);
    // Filed under the number the resource table gave, so that held can find the release by the
    // `rid` in the answer.
    releases_[rid] = held;
  }
  call.respond(Reply::of(check_answer(held->release, rid)));
}

Result<std::shared_ptr<UpdaterPlugin::Held>> UpdaterPlugin::held(const nlohmann::json& args) {
  if (auto s = ready(); !s) return Error{s.error()};
  const auto& rid = field(args, "rid");
  if (!rid.is_number_integer() || rid.get<std::int64_t>() < 0) return Error{"the update needs the `rid` of a check"};
  // Held for the lookup only, so a long download does not block checks or other releases. The map
  // does not own the release: lock() gives null once its owners are gone, and otherwise the
  // returned pointer keeps it alive for the whole command.
  std::lock_guard lock(mutex_);
  const auto it = releases_.find(rid.get<std::uint32_t>());
  auto found = it == releases_.end() ? nullptr : it->second.lock();
  if (!found) return Error{"no update is held under that `rid`; check again"};
  return found;
}

// Nothing of the package touches the disk before its signature is checked; "Finished" follows
// the check, so the page never reports a refused package as installed.
Status UpdaterPlugin::fetch_verified(Held& held, const std::optional<ChannelHub::Channel>& channel) {
  const UpdaterConfig& config = config_->value();
  // Parsed first, so that an unusable key fails before anything is downloaded.
  auto key = parse_minisign_public_key(config.pubkey);
  if (!key) return Error{key.error()};
  const auto send = [&channel](nlohmann::json m) {
    if (channel) channel->send(std::move(m));
  };
  std::string package;
  HttpRequest request{held.release.url,
                      {{"Accept", "application/octet-stream"},
                       {"User-Agent", "tessaline-updater/" + services_->target.current_version}},
                      config.limits};
  // The request has its own copy of the limits, so this deadline applies to the download alone.
  request.limits.deadline_seconds = config.download_deadline_seconds;
  HttpSink sink{[&](int status, std::optional<std::uint64_t> length) -> Status {
                  if (status < 200 || status > 299) {
                    return Error{"Download request failed with status: " + std::to_string(status)};
                  }
                  nlohmann::json data = nlohmann::json::object();
                  // Left out when the length is unknown; the page then gets "Started" with an
                  // empty data object.
                  if (length) data["contentLength"] = *length;
                  if (length) package.reserve(*length);
                  send({{"event", "Started"}, {"data", data}});
                  return Done{};
                },
                [&](std::string_view piece) -> Status {
                  package.append(piece);
                  // The size of this piece, not the total so far.
                  send({{"event", "Progress"}, {"data", {{"chunkLength", piece.size()}}}});
                  return Done{};
                }};
  auto status = services_->http.get(request, sink);
  if (!status) return Error{status.error()};
  // The signature covers the whole package, so this waits for the last piece, and it comes before
  // installer_of reads the contents.
  if (auto v = verify_minisign(package, held.release.signature, key.value()); !v) return v;
  auto installer = installer_of(package, config.limits.max_bytes);
  if (!installer) return Error{installer.error()};
  // Set only after both checks pass. A later download that fails leaves an earlier verified
  // installer in place.
  held.verified = std::move(installer).value();
  send({{"event", "Finished"}});
  return Done{};
}

// The caller holds the release's mutex, so the installer cannot be replaced while it is written
// out and launched.
Status UpdaterPlugin::start_installer(const Installer& installer) {
  const UpdaterConfig& config = config_->value();
  auto path = write_installer(installer, "tessaline-update");
  if (!path) return Error{path.error()};
  const auto command =
      installer.kind == PackageKind::Msi
          ? msi_command(path.value().string(), config.install_mode, services_->program_args, config.installer_args,
                        std::getenv("SYSTEMROOT"))
          : nsis_command(path.value().string(), config.install_mode, services_->program_args, config.installer_args);
  auto launched = services_->launcher.launch(command);
  if (!launched) {
    // Without a launch nothing will use the written file, so its folder goes too. The error code
    // keeps a failed removal from throwing, and the launch error is what gets answered. After a
    // successful launch the file stays for the installer.
    std::error_code e;
    std::filesystem::remove_all(path.value().parent_path(), e);
  }
  return launched;
}

void UpdaterPlugin::download(CommandCall& call) {
  auto h = held(call.invocation.args);
  if (!h) return call.respond(Reply::failure(h.error()));
  const auto channel = parse_channel_ref(field(call.invocation.args, "onEvent"));
  // Commands on the same release take turns here, so an install waits for a download under way.
  // Declared after h, the lock is let go while h still keeps the release alive.
  std::lock_guard lock(h.value()->mutex);
  auto s = fetch_verified(*h.value(), channel ? std::optional(channels_.open(*channel)) : std::nullopt);
  call.respond(s ? Reply::of(nullptr) : Reply::failure(s.error()));
}

void UpdaterPlugin::install(CommandCall& call) {
  auto h = held(call.invocation.args);
  if (!h) return call.respond(Reply::failure(h.error()));
  std::lock_guard lock(h.value()->mutex);
  // Empty until a fetch_verified on this same `rid` has succeeded.
  if (!h.value()->verified) return call.respond(Reply::failure("the update has not been downloaded and verified"));
  auto s = start_installer(*h.value()->verified);
  call.respond(s ? Reply::of(nullptr) : Reply::failure(s.error()));
}

void UpdaterPlugin::download_and_install(CommandCall& call) {
  auto h = held(call.invocation.args);
  if (!h) return call.respond(Reply::failure(h.error()));
  const auto channel = parse_channel_ref(field(call.invocation.args, "onEvent"));
  std::lock_guard lock(h.value()->mutex);
  auto s = fetch_verified(*h.value(), channel ? std::optional(channels_.open(*channel)) : std::nullopt);
  // Runs under the same lock as the fetch, so it starts the very package just verified. A
  // successful fetch has set verified, hence no test here.
  if (s) s = start_installer(*h.value()->verified);
  call.respond(s ? Reply::of(nullptr) : Reply::failure(s.error()));
}

}  // namespace tessaline
