#pragma once
// Where a save may go. The page proposes a save dialog's starting path and then writes wherever
// the dialog answered, so both ends hold to the same rules: the file is a project file (its name
// ends in ".tessaline", appended when missing), and no folder or name below the user's folders is
// hidden (a dot file such as ~/.config/autostart/x.desktop runs or configures programs).
#include <string>
#include <string_view>

#include "core/files/file_system.hpp"
#include "core/policy/scopes.hpp"

namespace tessaline {

inline constexpr std::string_view kProjectExtension = ".tessaline";

// `path` with ".tessaline" appended unless its name already ends so (in any letter case).
std::string with_project_extension(std::string path);

class SaveRules {
 public:
  // The user's folders by variable ("$DOWNLOAD", "$DOCUMENT", "$DESKTOP", "$HOME").
  SaveRules(const FileSystem& fs, BaseFolders folders) : fs_(fs), folders_(std::move(folders)) {}

  // What a save dialog may start from, given the page's `defaultPath`: its folder only when that
  // lies inside one of the user's folders and is allowed by `allows`; its name only when not
  // hidden, with the extension enforced. Empty when nothing is left.
  // A page that names no folder (or none allowed) gets `last_folder` (the folder last saved to)
  // while it is still allowed, else Documents, else the home folder.
  std::string proposed_path(std::string_view default_path, std::string_view last_folder = {}) const;

  // The folder a save dialog starts in when the page names none (see proposed_path); empty when
  // no user folder exists.
  std::string start_folder(std::string_view last_folder) const;

  // Whether a canonical path lies in one of the user's folders with nothing hidden on the way
  // there: where a save dialog's answer may go (the file scope holds writes to the same folders).
  bool allows_place(const std::string& canonical) const;

  // What the user is told when a save dialog's answer lies elsewhere: which folders saving is
  // allowed in.
  std::string refused_place_text(std::string_view path) const;

  // Whether a canonical path may be saved to: a project file with nothing hidden below a user
  // folder that holds it.
  bool allows(const std::string& canonical) const;

 private:
  // Whether the canonical path lies in one of the user's folders (or is one of them).
  bool inside_a_folder(const std::string& canonical) const;
  bool hidden_below_a_folder(const std::string& canonical) const;
  // A folder a save dialog may start in.
  bool allowed_folder(const std::string& canonical) const;

  const FileSystem& fs_;
  BaseFolders folders_;
};

}  // namespace tessaline
