#include "core/base/constant_parsers.hpp"

#include <charconv>

namespace tessaline {

namespace {

bool parse_number(std::string_view digits, std::uint64_t& out) {
  if (digits.empty() || (digits.size() > 1 && digits.front() == '0')) return false;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
  return ec == std::errc() && end == digits.data() + digits.size();
}

bool valid_identifiers(std::string_view text) {
  if (text.empty()) return false;
  std::size_t part = 0;
  for (const char c : text) {
    if (c == '.') {
      if (part == 0) return false;
      part = 0;
    } else if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-') {
      ++part;
    } else {
      return false;
    }
  }
  return part > 0;
}

}  // namespace

Result<SemanticVersion> parse_semantic_version(std::string_view text) {
  const auto bad = [&](std::string_view why) {
    return Error{"invalid version \"" + std::string(text) + "\": " + std::string(why)};
  };
  SemanticVersion v;
  std::string_view core = text;
  if (const auto plus = core.find('+'); plus != std::string_view::npos) {
    v.build = std::string(core.substr(plus + 1));
    if (!valid_identifiers(v.build)) return bad("malformed build part");
    core = core.substr(0, plus);
  }
  if (const auto dash = core.find('-'); dash != std::string_view::npos) {
    v.pre_release = std::string(core.substr(dash + 1));
    if (!valid_identifiers(v.pre_release)) return bad("malformed pre-release part");
    core = core.substr(0, dash);
  }
  std::uint64_t* parts[] = {&v.major, &v.minor, &v.patch};
  for (std::size_t i = 0; i < 3; ++i) {
    const auto dot = i < 2 ? core.find('.') : core.size();
    if (dot == std::string_view::npos) return bad("expected three numbers");
    if (!parse_number(core.substr(0, dot), *parts[i])) return bad("not a number");
    core = i < 2 ? core.substr(dot + 1) : std::string_view{};
  }
  return v;
}

Result<HttpAddress> parse_http_address(std::string_view text) {
  const auto bad = [&](std::string_view why) {
    return Error{"invalid address \"" + std::string(text) + "\": " + std::string(why)};
  };
  HttpAddress a;
  const auto sep = text.find("://");
  if (sep == std::string_view::npos) return bad("no scheme");
  a.scheme = std::string(text.substr(0, sep));
  if (a.scheme != "http" && a.scheme != "https") return bad("not http or https");
  std::string_view rest = text.substr(sep + 3);
  const auto slash = rest.find('/');
  std::string_view authority = rest.substr(0, slash);
  a.path = slash == std::string_view::npos ? "/" : std::string(rest.substr(slash));
  a.port = a.scheme == "https" ? 443 : 80;
  if (const auto colon = authority.rfind(':'); colon != std::string_view::npos) {
    std::uint64_t port = 0;
    if (!parse_number(authority.substr(colon + 1), port) || port == 0 || port > 65535) return bad("bad port");
    a.port = static_cast<std::uint16_t>(port);
    authority = authority.substr(0, colon);
  }
  if (authority.empty() || authority.find_first_of("@ ?#") != std::string_view::npos) return bad("bad host");
  a.host = std::string(authority);
  return a;
}

}  // namespace tessaline
