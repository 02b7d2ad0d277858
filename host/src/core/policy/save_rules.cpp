/*
 * Judges canonical paths against the user's configured folders, and builds a save dialog's
 * starting path and its refusal text. The configured folders are resolved through canonical_path
 * on each check, so no resolved path is cached between calls. proposed_path falls back on
 * start_folder, and both accept a folder only through allowed_folder. allows looks at the name and
 * hidden parts, allows_place at the location and hidden parts, so neither answers for the other.
 */
#include "core/policy/save_rules.hpp"

#include <algorithm>
#include <cctype>
#include <optional>

#include "core/files/file_ops.hpp"

namespace tessaline {
namespace {

// A name that is nothing but the extension does not count, since no stem would be left:
// ".tessaline" gives false, "a.TESSALINE" gives true.
bool ends_with_extension(std::string_view name) {
  if (name.size() <= kProjectExtension.size()) return false;
  std::string_view tail = name.substr(name.size() - kProjectExtension.size());
  return std::equal(tail.begin(), tail.end(), kProjectExtension.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}

// The part of `canonical` below `folder` ("" for the folder itself), or nothing when outside it.
std::optional<std::string_view> below(std::string_view canonical, std::string_view folder) {
  // The root already ends in the separator, so the general test below would look for a second
  // slash and reject "/home".
  if (folder == "/") return canonical.substr(1);
  if (canonical.substr(0, folder.size()) != folder) return std::nullopt;
  std::string_view rest = canonical.substr(folder.size());
  if (rest.empty()) return rest;
  // The match must stop at a component boundary: with folder "/home/u", the path "/home/u2/x"
  // leaves "2/x" and is outside.
  if (rest[0] != '/') return std::nullopt;
  return rest.substr(1);
}

// Expects a path without a leading folder, as `below` returns it. For "a/.b/c" the second round
// starts at index 2, finds the dot and returns true; empty components are skipped.
bool has_hidden_component(std::string_view relative) {
  for (size_t start = 0; start < relative.size();) {
    size_t slash = relative.find('/', start);
    if (slash == std::string_view::npos) slash = relative.size();
    if (slash > start && relative[start] == '.') return true;
    start = slash + 1;
  }
  return false;
}

}  // namespace

// Only the last component is examined, so "/x.tessaline/plan" still becomes
// "/x.tessaline/plan.tessaline".
std::string with_project_extension(std::string path) {
  const size_t slash = path.rfind('/');
  if (!ends_with_extension(std::string_view(path).substr(slash == std::string::npos ? 0 : slash + 1))) {
    path += kProjectExtension;
  }
  return path;
}

bool SaveRules::inside_a_folder(const std::string& canonical) const {
  return std::any_of(folders_.begin(), folders_.end(), [&](const auto& entry) {
    auto folder = canonical_path(fs_, entry.second);
    return !entry.second.empty() && folder && below(canonical, folder.value()).has_value();
  });
}

// One folder that sees a hidden part is enough, even if another holds the path cleanly. With $HOME
// at "/home/u" and $DOCUMENT at "/home/u/.docs", a file in the latter is hidden, because below
// $HOME its path starts with ".docs".
bool SaveRules::hidden_below_a_folder(const std::string& canonical) const {
  return std::any_of(folders_.begin(), folders_.end(), [&](const auto& entry) {
    auto folder = entry.second.empty() ? Result<std::string>(Error{}) : canonical_path(fs_, entry.second);
    // The view points into `canonical`, not into the local `folder`, so it stays valid for the
    // test that follows.
    auto rest = folder ? below(canonical, folder.value()) : std::nullopt;
    return rest && has_hidden_component(*rest);
  });
}

bool SaveRules::allows(const std::string& canonical) const {
  auto [folder, name] = split_parent(canonical);
  return ends_with_extension(name) && !hidden_below_a_folder(canonical);
}

bool SaveRules::allowed_folder(const std::string& canonical) const {
  return fs_.kind(canonical) == NodeKind::Directory && inside_a_folder(canonical) && !hidden_below_a_folder(canonical);
}

std::string SaveRules::start_folder(std::string_view last_folder) const {
  if (!last_folder.empty()) {
    // The remembered folder is checked again, as it may have been removed or replaced since the
    // last save.
    auto last = canonical_path(fs_, std::string(last_folder));
    if (last && allowed_folder(last.value())) return last.value();
  }
  for (const char* variable : {"$DOCUMENT", "$HOME"}) {
    const auto entry = folders_.find(variable);
    if (entry == folders_.end() || entry->second.empty()) continue;
    auto folder = canonical_path(fs_, entry->second);
    if (folder && allowed_folder(folder.value())) return folder.value();
  }
  return {};
}

std::string SaveRules::proposed_path(std::string_view default_path, std::string_view last_folder) const {
  const std::string path(default_path);
  const bool absolute = !path.empty() && path[0] == '/';
  if (absolute) {
    auto whole = canonical_path(fs_, path);
    // A default path that is itself an allowed folder is returned alone, without a file name.
    if (whole && fs_.kind(whole.value()) == NodeKind::Directory && allowed_folder(whole.value())) return whole.value();
  }
  // A folder that may not be started in: the usual start, not its parent.
  if (absolute && fs_.kind(path) == NodeKind::Directory) return start_folder(last_folder);
  auto [folder, name] = split_parent(path);
  // A hidden name is dropped before the extension is added, so ".profile" proposes no name at all,
  // while "plan" becomes "plan.tessaline".
  name = name.empty() || name[0] == '.' ? std::string() : with_project_extension(name);
  auto canonical = absolute ? canonical_path(fs_, folder) : Result<std::string>(Error{});
  // The folder of a relative path is ignored: "x/plan" keeps only its name and is placed in the
  // usual start folder.
  std::string start = canonical && allowed_folder(canonical.value()) ? canonical.value() : start_folder(last_folder);
  // Either half may be missing: without a start the bare name is returned, without a name the
  // folder, and without both an empty string.
  if (start.empty() || name.empty()) return start.empty() ? name : start;
  return start == "/" ? "/" + name : start + "/" + name;
}

bool SaveRules::allows_place(const std::string& canonical) const {
  return inside_a_folder(canonical) && !hidden_below_a_folder(canonical);
}

std::string SaveRules::refused_place_text(std::string_view path) const {
  std::string where;
  // A fixed list sets the order of the text; iterating over the map would put Desktop first.
  const std::pair<const char*, const char*> named[] = {
      {"$DOCUMENT", "Documents"}, {"$DESKTOP", "Desktop"}, {"$DOWNLOAD", "Downloads"}};
  for (const auto& [variable, label] : named) {
    const auto entry = folders_.find(variable);
    if (entry == folders_.end() || entry->second.empty()) continue;
    where += where.empty() ? "" : ", ";
    where += std::string(label) + " (" + entry->second + ")";
  }
  const auto home = folders_.find("$HOME");
  std::string text = "\"" + std::string(path) + "\" cannot be saved there. Tessaline saves projects only in ";
  if (home != folders_.end() && !home->second.empty()) {
    text += "your home folder (" + home->second + ") and the folders in it";
    if (!where.empty()) text += ", such as " + where;
  } else {
    // Without a home folder the named folders are the whole list, so they are not introduced as
    // examples.
    text += where.empty() ? "your own folders" : where;
  }
  return text + ", and not in hidden folders. Please choose a place there.";
}

}  // namespace tessaline
