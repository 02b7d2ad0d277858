#include "core/bridge/codec.hpp"

#include <sodium.h>

#include "core/base/hashing.hpp"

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

constexpr const char* kNotText = "the host expects a message as JSON text";
constexpr const char* kNotCommand = "the host expects a command message";

using json = nlohmann::json;

// A reader of parse events that builds nothing: the events it does not override are accepted and
// dropped, and nesting past the limit ends the parse at once.
struct BoundedScan {
  int depth = 0;
  bool too_deep = false;

  bool enter() {
    if (++depth <= kBridgeMaxNesting) return true;
    too_deep = true;
    return false;
  }
  bool null() { return true; }
  bool boolean(bool /*value*/) { return true; }
  bool number_integer(json::number_integer_t /*value*/) { return true; }
  bool number_unsigned(json::number_unsigned_t /*value*/) { return true; }
  bool number_float(json::number_float_t /*value*/, const json::string_t& /*text*/) { return true; }
  bool string(json::string_t& /*value*/) { return true; }
  bool binary(json::binary_t& /*value*/) { return true; }
  bool start_object(std::size_t /*size*/) { return enter(); }
  bool key(json::string_t& /*name*/) { return true; }
  bool leave() {
    --depth;
    return true;
  }
  bool end_object() { return leave(); }
  bool start_array(std::size_t /*size*/) { return enter(); }
  bool end_array() { return leave(); }
  bool parse_error(std::size_t /*at*/, const std::string& /*token*/, const nlohmann::detail::exception& /*e*/) {
    return false;
  }
};

// The posted value must be one JSON text; it is moved out of the parser, never copied.
struct OuterText : BoundedScan {
  std::optional<std::string> text;
  bool string(json::string_t& value) {
    text = std::move(value);
    return true;
  }
  bool start_object(std::size_t /*size*/) { return false; }
  bool start_array(std::size_t /*size*/) { return false; }
};

// Builds one value from parse events into a slot it is given; the open containers are kept as a
// path of pointers, which stay valid because a container only grows while none of its children
// is open.
class ValueBuilder {
 public:
  void begin(json& slot) {
    slot_ = &slot;
    path_.clear();
  }
  void add(json value) { place(std::move(value)); }
  void open(json container) { path_.push_back(place(std::move(container))); }
  void close() { path_.pop_back(); }
  void key(json::string_t& name) { key_ = std::move(name); }

 private:
  json* place(json value) {
    if (path_.empty()) return &(*slot_ = std::move(value));
    json& parent = *path_.back();
    if (parent.is_array()) {
      parent.push_back(std::move(value));
      return &parent.back();
    }
    return &(parent[key_] = std::move(value));
  }
  json* slot_ = nullptr;
  std::vector<json*> path_;
  std::string key_;
};

// Reads a message in one pass and builds only what a caller with the token may send. The token
// must come before `args`, `body` and `headers` (the bridge script sends it first); until it has
// matched, those are skipped unbuilt, so a frame without the token gets no value made from its
// message.
class MessageReader : public BoundedScan {
 public:
  explicit MessageReader(std::string_view token) : token_(token) {}

  bool is_object = false;
  bool trusted = false;
  std::optional<std::string> cmd;
  json fields = json::object();  // args, body and headers, read only when trusted

  bool null() { return value(nullptr); }
  bool boolean(bool v) { return value(v); }
  bool number_integer(json::number_integer_t v) { return value(v); }
  bool number_unsigned(json::number_unsigned_t v) { return value(v); }
  bool number_float(json::number_float_t v, const json::string_t& /*text*/) { return value(v); }
  bool string(json::string_t& v) {
    if (depth == 1 && field_ == Field::Token) return read_token(&v);
    if (depth == 1 && field_ == Field::Cmd) {
      cmd = std::move(v);
      return true;
    }
    return value(std::move(v));
  }
  bool start_object(std::size_t /*size*/) { return open(json::object()); }
  bool start_array(std::size_t /*size*/) { return open(json::array()); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }
  bool key(json::string_t& name) {
    if (depth > 1) {
      if (field_ == Field::Kept) builder_.key(name);
      return true;
    }
    if (name == "token") {
      field_ = Field::Token;
    } else if (name == "cmd") {
      field_ = Field::Cmd;
    } else if (name == "args" || name == "body" || name == "headers") {
      field_ = trusted ? Field::Kept : Field::Skipped;
      fields_before_token_ = fields_before_token_ || !token_seen_;
      name_ = std::move(name);
    } else {
      field_ = Field::Skipped;
    }
    return true;
  }

 private:
  enum class Field { Token, Cmd, Kept, Skipped };

  // A message with two tokens, or with its arguments before the token, is not the bridge's.
  bool read_token(const std::string* sent) {
    trusted = !token_seen_ && !fields_before_token_ && sent != nullptr && tokens_match(*sent, token_);
    token_seen_ = true;
    return true;
  }
  bool value(json v) {
    if (depth == 1 && field_ == Field::Token) return read_token(nullptr);
    if (depth == 1 && field_ == Field::Cmd) cmd.reset();
    if (field_ != Field::Kept) return true;
    if (depth == 1) {
      fields[name_] = std::move(v);
    } else {
      builder_.add(std::move(v));
    }
    return true;
  }
  bool open(json container) {
    if (depth == 0) is_object = container.is_object();
    if (depth == 1 && field_ != Field::Kept) value(nullptr);  // a token or cmd that is not text
    if (depth == 1 && field_ == Field::Kept) builder_.begin(fields[name_]);
    if (depth >= 1 && field_ == Field::Kept) builder_.open(std::move(container));
    if (depth == 1 && field_ != Field::Kept) field_ = Field::Skipped;
    return enter();
  }
  bool close() {
    if (depth >= 2 && field_ == Field::Kept) builder_.close();
    return leave();
  }

  std::string_view token_;
  bool token_seen_ = false;
  bool fields_before_token_ = false;
  Field field_ = Field::Skipped;
  std::string name_;
  ValueBuilder builder_;
};

Error too_large() {
  return Error{"the message is larger than the host accepts (" + std::to_string(kBridgeMaxMessageBytes >> 20) +
               " MiB)"};
}

Error too_deep() {
  return Error{"the message is nested deeper than the host accepts (" + std::to_string(kBridgeMaxNesting) + " levels)"};
}

// The fields of a message whose token matched, moved into the call.
Status take_fields(json& fields, Invocation& call) {
  if (auto body = fields.find("body"); body != fields.end()) {
    auto bytes = body->is_string() ? from_base64(body->get_ref<const std::string&>()) : std::nullopt;
    if (!bytes) return Error{"the message body is not base64"};
    call.body = std::move(bytes);
  } else if (auto args = fields.find("args"); args != fields.end() && !args->is_null()) {
    call.args = std::move(*args);
  }
  if (auto headers = fields.find("headers"); headers != fields.end()) call.headers = headers_of(*headers);
  return Done{};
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

Result<BridgeMessage> decode_bridge_message(const std::string& posted_json, std::string_view token) {
  if (posted_json.size() > kBridgeMaxMessageBytes) return too_large();
  OuterText outer;
  if (!json::sax_parse(posted_json, &outer) || !outer.text) return Error{kNotText};

  MessageReader reader(token);
  if (!json::sax_parse(*outer.text, &reader)) return reader.too_deep ? too_deep() : Error{kNotCommand};
  if (!reader.is_object || !reader.cmd) return Error{kNotCommand};
  BridgeMessage out;
  out.invocation.key = std::move(*reader.cmd);
  out.carries_token = reader.trusted;
  if (!out.carries_token) return out;
  if (auto taken = take_fields(reader.fields, out.invocation); !taken) return Error{taken.error()};
  return out;
}

bool tokens_match(std::string_view sent, std::string_view token) {
  // Compared in constant time: the reply's timing tells a frame nothing about the token.
  return !token.empty() && sent.size() == token.size() && sodium_memcmp(sent.data(), token.data(), token.size()) == 0;
}

}  // namespace tessaline
