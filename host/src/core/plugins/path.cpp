/*
 * Answers the page's path commands by working on the text of the paths alone; whether anything
 * exists there is not looked at. Commands on one path go through answer_path, while join and
 * resolve read their lists with path_list. Apart from is_absolute, which tests the text as given,
 * the answers are built on normalized, so a doubled or trailing "/" makes no difference. The
 * folders_ table is only looked up, so the commands need no order among themselves.
 */
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "core/plugins/args.hpp"
#include "core/plugins/core_groups.hpp"

namespace tessaline {
namespace {

using nlohmann::json;

// "." and empty parts dropped, ".." taking back the part before it; above the root stays at the
// root. No trailing "/"; "." for an empty relative result.
std::string normalized(std::string_view path) {
  const bool absolute = !path.empty() && path.front() == '/';
  std::vector<std::string_view> parts;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    // A ".." with nothing to take back is kept in a relative path and dropped in an absolute one:
    // "a/../../b" gives "../b", "/a/../../b" gives "/b". A kept ".." is not taken back by the
    // next, so "../.." stays as it is.
    const bool takes_back = part == ".." && !parts.empty() && parts.back() != "..";
    if (takes_back) {
      parts.pop_back();
    } else if (part != ".." || !absolute) {
      parts.push_back(part);
    }
  }
  std::string out = absolute ? "/" : "";
  for (const auto part : parts) {
    if (!out.empty() && out.back() != '/') out += '/';
    out += part;
  }
  return out.empty() ? "." : out;
}

// Empty paths are skipped, so "" and "a" give "a", not "/a". A later absolute path does not start
// afresh: "/a" and "/b" give "/a/b", the doubled "/" going in normalized. With nothing to join the
// result is ".".
std::string joined(const std::vector<std::string>& paths) {
  std::string out;
  for (const auto& p : paths) {
    if (p.empty()) continue;
    if (!out.empty()) out += '/';
    out += p;
  }
  return normalized(out);
}

// Empty for the root. Without a "/" rfind gives npos, and npos + 1 wraps to 0, so the whole text
// is the name.
std::string last_part(const std::string& path) {
  const std::string n = normalized(path);
  if (n == "/") return "";
  return n.substr(n.rfind('/') + 1);
}

// The folder names the file scopes use, as the page names them: "document" -> "$DOCUMENT".
std::optional<std::string> folder_variable(std::string_view name) {
  for (const char* known : {"home", "download", "document", "desktop"}) {
    if (name != known) continue;
    std::string variable = "$";
    for (const char c : name) variable += static_cast<char>(c - 'a' + 'A');
    return variable;
  }
  return std::nullopt;
}

// The work runs before this returns, so it may capture the caller's locals by reference, as
// basename does. The command name serves the failure text only.
void answer_path(CommandCall& call, const char* command, const std::function<json(const std::string&)>& work) {
  auto path = text_field(call.invocation.args, "path");
  if (!path) return call.respond(Reply::failure(std::string(command) + " needs a path"));
  call.respond(Reply::of(work(*path)));
}

// One entry that is not a string refuses the whole list. An empty list passes: join then answers
// "." and resolve fails for want of an absolute path.
std::optional<std::vector<std::string>> path_list(const json& args) {
  const auto& list = field(args, "paths");
  if (!list.is_array()) return std::nullopt;
  std::vector<std::string> paths;
  for (const auto& p : list) {
    if (!p.is_string()) return std::nullopt;
    paths.push_back(p.get<std::string>());
  }
  return paths;
}

}  // namespace

// Granted through core:default; the order is that of the group's default set.
const CommandTable<PathCommands>& PathCommands::commands() {
  using enum MainWindowGrant;
  static const CommandTable<PathCommands> table{"core:path",
                                                {{"resolve_directory", &PathCommands::resolve_directory, Granted},
                                                 {"resolve", &PathCommands::resolve, Granted},
                                                 {"normalize", &PathCommands::normalize, Granted},
                                                 {"join", &PathCommands::join, Granted},
                                                 {"dirname", &PathCommands::dirname, Granted},
                                                 {"extname", &PathCommands::extname, Granted},
                                                 {"basename", &PathCommands::basename, Granted},
                                                 {"is_absolute", &PathCommands::is_absolute, Granted}}};
  return table;
}

void PathCommands::resolve_directory(CommandCall& call) {
  const auto name = text_field(call.invocation.args, "directory");
  const auto variable = name ? folder_variable(*name) : std::nullopt;
  if (!variable) {
    return call.respond(Reply::failure("resolve_directory knows the folders home, download, document and desktop"));
  }
  const auto folder = folders_.find(*variable);
  if (folder == folders_.end()) return call.respond(Reply::failure("the desktop names no " + *name + " folder"));
  // A missing "path" becomes empty text, which joined skips, leaving the folder itself.
  call.respond(Reply::of(joined({folder->second, text_field(call.invocation.args, "path").value_or("")})));
}

// Like join, but a later absolute path starts afresh. The host has no working folder of its own
// worth resolving against, so the result must start from an absolute path.
void PathCommands::resolve(CommandCall& call) {
  auto paths = path_list(call.invocation.args);
  if (!paths) return call.respond(Reply::failure("resolve needs a list of paths"));
  auto from = std::find_if(paths->rbegin(), paths->rend(), [](const auto& p) { return p.starts_with('/'); });
  if (from == paths->rend()) return call.respond(Reply::failure("resolve needs an absolute path among its paths"));
  // The base() of a reverse iterator lies one past the element it names, so prev steps back onto
  // the last absolute path: "/a", "/b", "c" give "/b/c".
  call.respond(Reply::of(joined({std::prev(from.base()), paths->end()})));
}

void PathCommands::normalize(CommandCall& call) {
  answer_path(call, "normalize", [](const std::string& p) { return normalized(p); });
}

void PathCommands::join(CommandCall& call) {
  auto paths = path_list(call.invocation.args);
  if (!paths) return call.respond(Reply::failure("join needs a list of paths"));
  call.respond(Reply::of(joined(*paths)));
}

void PathCommands::dirname(CommandCall& call) {
  answer_path(call, "dirname", [](const std::string& p) -> json {
    const std::string n = normalized(p);
    const size_t slash = n.rfind('/');
    // A single relative part lies in ".", but ".." answers itself. When the only slash is the
    // root's, as in "/a", it is kept; "/a/b/" gives "/a".
    if (slash == std::string::npos) return n == ".." ? ".." : ".";
    return slash == 0 ? "/" : n.substr(0, slash);
  });
}

// Without the dot, as the dialogs' filters name extensions; empty when the name has none.
void PathCommands::extname(CommandCall& call) {
  answer_path(call, "extname", [](const std::string& p) -> json {
    const std::string name = last_part(p);
    const size_t dot = name.rfind('.');
    // A leading dot starts no extension, so ".profile" has none. The name ".." needs its own test
    // because its last dot is at 1. "a.tar.gz" gives "gz", and "a." gives empty text.
    if (dot == std::string::npos || dot == 0 || name == "..") return "";
    return name.substr(dot + 1);
  });
}

// With "ext", a name that ends in it (and is more than it) loses it.
void PathCommands::basename(CommandCall& call) {
  const auto ext = text_field(call.invocation.args, "ext").value_or("");
  answer_path(call, "basename", [&ext](const std::string& p) -> json {
    std::string name = last_part(p);
    // The ending is compared as given, dot included: "a.txt" becomes "a" with ".txt" but "a." with
    // "txt".
    if (!ext.empty() && name.size() > ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0) {
      name.resize(name.size() - ext.size());
    }
    return name;
  });
}

void PathCommands::is_absolute(CommandCall& call) {
  answer_path(call, "is_absolute", [](const std::string& p) { return json(p.starts_with('/')); });
}

}  // namespace tessaline
