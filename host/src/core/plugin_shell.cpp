#include "core/page_scripts.hpp"
#include "core/plugin_args.hpp"
#include "core/plugins.hpp"

namespace tessaline {

bool is_openable_address(std::string_view uri) {
  size_t colon = uri.find(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  std::string scheme;
  for (char c : uri.substr(0, colon)) {
    bool ok =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
    if (!ok) return false;
    scheme.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
  }
  std::string_view rest = uri.substr(colon + 1);
  for (unsigned char c : uri) {
    if (c < 0x20 || c == 0x7f) return false;
  }
  if (scheme == "http" || scheme == "https") return rest.size() > 2 && rest.substr(0, 2) == "//";
  return (scheme == "mailto" || scheme == "tel") && !rest.empty();
}

const CommandTable<ShellPlugin>& ShellPlugin::commands() {
  static const CommandTable<ShellPlugin> table{"shell", {{"open", &ShellPlugin::open, MainWindowGrant::Granted}}};
  return table;
}

void ShellPlugin::open(CommandCall& call) {
  auto path = text_field(call.invocation.args, "path");
  if (!path || !is_openable_address(*path)) {
    return call.respond(Reply::failure("only http, https, mailto and tel addresses can be opened"));
  }
  Status opened = opener_.open_uri(*path);
  call.respond(opened ? Reply::of(nullptr) : Reply::failure(opened.error()));
}

std::string ShellPlugin::page_script() const { return shell_page_script(); }

}  // namespace tessaline
