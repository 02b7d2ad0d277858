#include "core/bridge/page_scripts.hpp"
#include "core/files/file_ops.hpp"
#include "core/plugins/args.hpp"
#include "core/plugins/plugins.hpp"

namespace tessaline {
namespace {

std::vector<FileFilter> parse_filters(const nlohmann::json& list) {
  std::vector<FileFilter> filters;
  if (!list.is_array()) return filters;
  for (const auto& f : list) {
    FileFilter filter{text_field(f, "name").value_or(""), {}};
    const auto& exts = field(f, "extensions");
    if (exts.is_array()) {
      for (const auto& e : exts) {
        if (e.is_string()) filter.extensions.push_back(e.get<std::string>());
      }
    }
    filters.push_back(std::move(filter));
  }
  return filters;
}

std::string message_text(const nlohmann::json& args) {
  const auto& m = field(args, "message");
  return m.is_string() ? m.get<std::string>() : (m.is_null() ? "" : m.dump());
}

}  // namespace

const CommandTable<DialogPlugin>& DialogPlugin::commands() {
  using enum MainWindowGrant;
  static const CommandTable<DialogPlugin> table{"dialog",
                                                {{"ask", &DialogPlugin::message_box, None},
                                                 {"confirm", &DialogPlugin::message_box, Granted},
                                                 {"message", &DialogPlugin::message_box, Granted},
                                                 {"save", &DialogPlugin::save, Granted},
                                                 {"open", &DialogPlugin::open, Granted}}};
  return table;
}

void DialogPlugin::message_box(CommandCall& call) {
  const auto& args = call.invocation.args;
  MessageRequest request{text_field(args, "title").value_or(""), message_text(args),
                         text_field(args, "kind").value_or("info"), MessageButtons::Ok};
  if (call.command == "ask") request.buttons = MessageButtons::YesNo;
  if (call.command == "confirm") request.buttons = MessageButtons::OkCancel;
  bool answers = request.buttons != MessageButtons::Ok;
  dialogs_.show_message(std::move(request), [respond = call.respond, answers](bool yes) {
    respond(Reply::of(answers ? nlohmann::json(yes) : nlohmann::json(nullptr)));
  });
}

void DialogPlugin::file_dialog(CommandCall& call, bool save) {
  const auto& options = field(call.invocation.args, "options");
  FileDialogRequest request;
  request.save = save;
  request.multiple = !save && flag_field(options, "multiple");
  request.directory = !save && flag_field(options, "directory");
  request.title = text_field(options, "title").value_or("");
  request.default_path = text_field(options, "defaultPath").value_or("");
  if (save) request.default_path = rules_.proposed_path(request.default_path, last_save_folder());
  request.filters = parse_filters(field(options, "filters"));

  bool multiple = request.multiple;
  dialogs_.choose_files(std::move(request),
                        [this, respond = call.respond, multiple, save](std::vector<std::string> paths) {
                          if (save && !paths.empty()) return answer_save(paths.front(), respond);
                          for (const auto& p : paths) {
                            if (auto canonical = canonical_path(fs_, p)) chosen_.remember(canonical.value());
                          }
                          if (paths.empty()) return respond(Reply::of(nullptr));
                          respond(Reply::of(multiple ? nlohmann::json(paths) : nlohmann::json(paths.front())));
                        });
}

// The chosen save path, as a project file. The dialog asked before replacing the name the user
// typed; when the extension is added here, the file of that name may exist, so ask again.
void DialogPlugin::answer_save(const std::string& chosen, const Responder& respond) {
  std::string path = with_project_extension(chosen);
  if (path == chosen || fs_.kind(path) == NodeKind::Missing) return answer_save_path(path, respond);
  const size_t slash = path.rfind('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  MessageRequest question{"Replace File", "A file named \"" + name + "\" already exists. Do you want to replace it?",
                          "warning", MessageButtons::YesNo};
  dialogs_.show_message(std::move(question), [this, path, respond](bool yes) {
    if (!yes) return respond(Reply::of(nullptr));
    answer_save_path(path, respond);
  });
}

// One the save rules refuse is never remembered, so no write can reach it either. A place outside
// the user's folders is refused here, where the user is told which folders saving is allowed in
// (the next dialog starts in one of them), rather than by the write after it.
void DialogPlugin::answer_save_path(const std::string& path, const Responder& respond) {
  auto canonical = canonical_path(fs_, path);
  if (canonical && !rules_.allows(canonical.value())) return respond(Reply::failure(forbidden_path_text(path)));
  if (!canonical || !rules_.allows_place(canonical.value())) {
    MessageRequest told{"Save", rules_.refused_place_text(path), "warning", MessageButtons::Ok};
    return dialogs_.show_message(std::move(told), [respond](bool) { respond(Reply::of(nullptr)); });
  }
  chosen_.remember(canonical.value());
  {
    std::lock_guard lock(last_folder_mutex_);
    last_save_folder_ = split_parent(canonical.value()).first;
  }
  respond(Reply::of(path));
}

std::string DialogPlugin::last_save_folder() const {
  std::lock_guard lock(last_folder_mutex_);
  return last_save_folder_;
}

std::string DialogPlugin::page_script() const { return dialog_page_script(); }

}  // namespace tessaline
