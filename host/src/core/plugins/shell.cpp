/*
 * Passes an address from the page to the system's handler, after testing its scheme and
 * characters. The open command takes the text through is_openable_address, has a mail address
 * rebuilt by mailto_for_the_system, and answers with the status the opener returns. Web and
 * telephone addresses go on unchanged.
 */
#include <algorithm>
#include <array>
#include <cctype>

#include "core/assets/asset_paths.hpp"
#include "core/bridge/page_scripts.hpp"
#include "core/plugins/args.hpp"
#include "core/plugins/plugins.hpp"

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
  // Control characters are refused anywhere in the address, not just in the scheme. The unsigned
  // type matters: as negative chars, the bytes of UTF-8 text would fall below 0x20 and be refused
  // too.
  for (unsigned char c : uri) {
    if (c < 0x20 || c == 0x7f) return false;
  }
  if (scheme == "http" || scheme == "https") return rest.size() > 2 && rest.substr(0, 2) == "//";
  return (scheme == "mailto" || scheme == "tel") && !rest.empty();
}

// The text must already start with "mailto:" in some letter case, as open checks: the first seven
// characters are cut off unread, and a shorter text would make substr throw.
std::string mailto_for_the_system(std::string_view uri) {
  constexpr std::string_view scheme = "mailto:";
  std::string_view rest = uri.substr(scheme.size());
  rest = rest.substr(0, rest.find('#'));
  const size_t question = rest.find('?');
  std::string_view address = rest.substr(0, question);
  // A client that decodes the address first would read an encoded '?' as the start of the fields.
  for (size_t i = 0; i + 2 < address.size(); ++i) {
    if (address[i] == '%' && address[i + 1] == '3' && (address[i + 2] == 'f' || address[i + 2] == 'F')) {
      // "a%3Fcc=b" is cut to "a". Fields after a literal '?' are still read below, as they are
      // taken from rest.
      address = address.substr(0, i);
      break;
    }
  }
  std::string out = std::string(scheme) + std::string(address);
  if (question == std::string_view::npos) return out;

  static constexpr std::array<std::string_view, 4> kept = {"subject", "body", "cc", "bcc"};
  std::string_view fields = rest.substr(question + 1);
  // Changes to '&' only once a field is kept, so "?x=1&cc=a" becomes "?cc=a".
  char separator = '?';
  for (size_t start = 0; start < fields.size();) {
    size_t amp = fields.find('&', start);
    if (amp == std::string_view::npos) amp = fields.size();
    std::string_view field = fields.substr(start, amp - start);
    start = amp + 1;
    const size_t equals = std::min(field.find('='), field.size());
    // Names are compared as a client would read them: decoded, in any letter case.
    std::string name = percent_decode_lenient(field.substr(0, equals));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (std::find(kept.begin(), kept.end(), name) == kept.end()) continue;
    out += separator;
    // The decoded, lower-case name is written, but the value stays encoded: "Subject=Hi%20all"
    // becomes "subject=Hi%20all".
    out += name;
    out += field.substr(equals);
    separator = '&';
  }
  return out;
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
  const bool mail = path->size() >= 7 && std::equal(path->begin(), path->begin() + 7, "mailto:", [](char a, char b) {
                      return std::tolower(static_cast<unsigned char>(a)) == b;
                    });
  Status opened = opener_.open_uri(mail ? mailto_for_the_system(*path) : *path);
  call.respond(opened ? Reply::of(nullptr) : Reply::failure(opened.error()));
}

std::string ShellPlugin::page_script() const { return shell_page_script(); }

}  // namespace tessaline
