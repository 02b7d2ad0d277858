#include "core/bridge_codec.hpp"

#include <sodium.h>

#include "core/hashing.hpp"

namespace tessaline {
namespace {

// The header map of a call: text values only.
std::map<std::string, std::string> headers_of(const nlohmann::json& headers) {
  std::map<std::string, std::string> out;
  if (!headers.is_object()) return out;
  for (const auto& [name, value] : headers.items()) {
    if (value.is_string()) out[name] = value.get<std::string>();
  }
  return out;
}

// File names on this system are bytes, not always UTF-8: a chosen path or an error naming one
// must reach the page as replacement characters, never end the host with an exception.
std::string as_text(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The parser itself does not recurse, but copying and printing a parsed value do: a message
// nested a hundred thousand deep would end the host before its token is even looked at.
bool nested_too_deep(std::string_view json_text) {
  int depth = 0;
  bool in_string = false;
  bool escaped = false;
  for (char c : json_text) {
    if (in_string) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        in_string = false;
      }
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kBridgeMaxNesting) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

}  // namespace

std::optional<std::string> from_base64(std::string_view text) {
  static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  unsigned buffer = 0;
  int bits = 0;
  for (char c : text) {
    if (c == '=') break;
    size_t v = kAlphabet.find(c);
    if (v == std::string_view::npos) return std::nullopt;
    buffer = (buffer << 6) | static_cast<unsigned>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<char>((buffer >> bits) & 0xff));
    }
  }
  return out;
}

std::string encode_reply(const Reply& reply) {
  switch (reply.kind) {
    case Reply::Kind::Value:
      return as_text({{"ok", reply.value}});
    case Reply::Kind::Bytes:
      return as_text(
          {{"bytes", base64(reinterpret_cast<const std::uint8_t*>(reply.bytes.data()), reply.bytes.size())}});
    case Reply::Kind::Error:
      break;
  }
  return as_text({{"err", reply.error}});
}

Result<BridgeMessage> decode_bridge_message(const std::string& posted_json) {
  if (nested_too_deep(posted_json)) return Error{"the host expects a message as JSON text"};
  auto outer = nlohmann::json::parse(posted_json, nullptr, false);
  if (outer.is_discarded() || !outer.is_string()) return Error{"the host expects a message as JSON text"};
  const auto& inner = outer.get_ref<const std::string&>();
  if (nested_too_deep(inner)) return Error{"the host expects a command message"};
  auto m = nlohmann::json::parse(inner, nullptr, false);
  if (m.is_discarded() || !m.is_object() || !m.contains("cmd") || !m["cmd"].is_string()) {
    return Error{"the host expects a command message"};
  }
  BridgeMessage out;
  if (m.contains("token") && m["token"].is_string()) out.token = m["token"].get<std::string>();
  out.invocation.key = m["cmd"].get<std::string>();
  if (m.contains("body")) {
    auto bytes = m["body"].is_string() ? from_base64(m["body"].get<std::string>()) : std::nullopt;
    if (!bytes) return Error{"the message body is not base64"};
    out.invocation.body = std::move(bytes);
  } else if (m.contains("args") && !m["args"].is_null()) {
    out.invocation.args = m["args"];
  }
  if (m.contains("headers")) out.invocation.headers = headers_of(m["headers"]);
  return out;
}

bool carries_token(const BridgeMessage& message, std::string_view token) {
  // Compared in constant time: the reply's timing tells a frame nothing about the token.
  return !token.empty() && message.token.size() == token.size() &&
         sodium_memcmp(message.token.data(), token.data(), token.size()) == 0;
}

}  // namespace tessaline
