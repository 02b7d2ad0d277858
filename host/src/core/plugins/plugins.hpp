#pragma once
// The five host plug-ins (shell, dialog, fs, process, updater) and the core "app" group.
#include <atomic>
#include <mutex>
#include <string>

#include "core/bridge/command_table.hpp"
#include "core/bridge/dispatch.hpp"
#include "core/files/file_system.hpp"
#include "core/plugins/host_services.hpp"
#include "core/plugins/updater.hpp"
#include "core/policy/save_rules.hpp"
#include "core/policy/scopes.hpp"

namespace tessaline {

// Opens web, mail and telephone addresses with the system; nothing else.
class ShellPlugin final : public TablePlugin<ShellPlugin> {
 public:
  explicit ShellPlugin(UriOpener& opener) : opener_(opener) {}
  static const CommandTable<ShellPlugin>& commands();
  std::string page_script() const override;

 private:
  void open(CommandCall& call);
  UriOpener& opener_;
};

// Whether an address may be handed to the system: http, https, mailto or tel.
bool is_openable_address(std::string_view uri);

// A mailto: address as it goes to the system: the address and only the subject, body, cc and bcc
// fields, since mail clients honour others too (some attach the files an "attach" field names).
std::string mailto_for_the_system(std::string_view uri);

// Native file dialogs and message boxes. Paths chosen here are the only ones the file
// commands will act on; a save dialog starts and ends where the save rules allow.
class DialogPlugin final : public TablePlugin<DialogPlugin> {
 public:
  DialogPlugin(DialogService& dialogs, const FileSystem& fs, ChosenPaths& chosen, const SaveRules& rules)
      : dialogs_(dialogs), fs_(fs), chosen_(chosen), rules_(rules) {}
  static const CommandTable<DialogPlugin>& commands();
  std::string page_script() const override;

 private:
  void message_box(CommandCall& call);
  void open(CommandCall& call) { file_dialog(call, false); }
  void save(CommandCall& call) { file_dialog(call, true); }
  void file_dialog(CommandCall& call, bool save);
  void answer_save(const std::string& chosen, const Responder& respond);
  void answer_save_path(const std::string& path, const Responder& respond);
  std::string last_save_folder() const;
  DialogService& dialogs_;
  const FileSystem& fs_;
  ChosenPaths& chosen_;
  const SaveRules& rules_;
  mutable std::mutex last_folder_mutex_;  // dialogs answer on the main thread, commands run on workers
  std::string last_save_folder_;          // where the last save went: the next dialog starts there
};

class FsPlugin final : public TablePlugin<FsPlugin> {
 public:
  FsPlugin(FileSystem& fs, const FileScope& scope, const SaveRules& rules) : fs_(fs), scope_(scope), rules_(rules) {}
  static const CommandTable<FsPlugin>& commands();

 private:
  void by_handle(CommandCall& call);
  void read_text_file(CommandCall& call);
  void write_text_file(CommandCall& call);
  FileSystem& fs_;
  const FileScope& scope_;
  const SaveRules& rules_;
};

class ProcessPlugin final : public TablePlugin<ProcessPlugin> {
 public:
  explicit ProcessPlugin(ProcessControl& process) : process_(process) {}
  static const CommandTable<ProcessPlugin>& commands();

 private:
  void exit_process(CommandCall& call);
  void restart_process(CommandCall& call);
  ProcessControl& process_;
  std::atomic<bool> restart_started_{false};
};

struct AppIdentity {
  std::string name;
  std::string version;
  std::string identifier;
};

// The core "app" group: the application's identity and version.
class AppCommands final : public TablePlugin<AppCommands> {
 public:
  explicit AppCommands(AppIdentity identity) : identity_(std::move(identity)) {}
  static const CommandTable<AppCommands>& commands();

 private:
  void answer_version(CommandCall& call);
  void answer_name(CommandCall& call);
  void answer_identifier(CommandCall& call);
  void answer_nothing(CommandCall& call);
  AppIdentity identity_;
};

}  // namespace tessaline
