#include "core/bridge_codec.hpp"

#include <gtest/gtest.h>

#include "core/hashing.hpp"

namespace tessaline {
namespace {

using nlohmann::json;

// What the page posts: its message as JSON text, itself sent as a JSON string.
std::string posted(const std::string& message) { return json(message).dump(); }

std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

constexpr const char* kNotText = "the host expects a message as JSON text";
constexpr const char* kNotCommand = "the host expects a command message";
constexpr const char* kNotBase64 = "the message body is not base64";

struct Decoded {
  std::string token;
  std::string key;
  json args = json::object();
  std::optional<std::string> body;
  std::map<std::string, std::string> headers;
};

struct DecodeCase {
  const char* name;
  std::string posted_json;
  std::variant<const char*, Decoded> expected;  // the refusal text, or the message
};

std::vector<DecodeCase> decode_cases() {
  const std::string deep_args = R"({"cmd":"c","args":)" + nested(kBridgeMaxNesting - 1) + "}";
  const std::string too_deep_args = R"({"cmd":"c","args":)" + nested(kBridgeMaxNesting) + "}";
  const std::string brackets_in_text = R"({"cmd":"c","args":{"s":")" + std::string(1000, '[') + R"(\"[{"}})";
  return {
      {"ordinary call", posted(R"({"token":"t","cmd":"plugin:dialog|open","args":{"options":{"multiple":true}}})"),
       Decoded{"t", "plugin:dialog|open", {{"options", {{"multiple", true}}}}, {}, {}}},
      {"posted text is not JSON", "{", kNotText},
      {"posted value is an object, not text", R"({"cmd":"plugin:shell|open"})", kNotText},
      {"posted value is null", "null", kNotText},
      {"posted value is empty", "", kNotText},
      {"message is not JSON", posted("{cmd"), kNotCommand},
      {"message is an array", posted(R"(["plugin:shell|open"])"), kNotCommand},
      {"message has no cmd", posted(R"({"token":"t","args":{}})"), kNotCommand},
      {"cmd is a number", posted(R"({"cmd":5})"), kNotCommand},
      {"cmd is null", posted(R"({"cmd":null})"), kNotCommand},
      {"token missing", posted(R"({"cmd":"c"})"), Decoded{"", "c", json::object(), {}, {}}},
      {"token is a number", posted(R"({"token":7,"cmd":"c"})"), Decoded{"", "c", json::object(), {}, {}}},
      {"args null read as no arguments", posted(R"({"cmd":"c","args":null})"),
       Decoded{"", "c", json::object(), {}, {}}},
      {"args of another type pass as given", posted(R"({"cmd":"c","args":[1,"x"]})"),
       Decoded{"", "c", json::array({1, "x"}), {}, {}}},
      {"body is raw bytes and wins over args", posted(R"({"cmd":"c","body":"AP8=","args":{"a":1}})"),
       Decoded{"", "c", json::object(), std::string("\x00\xff", 2), {}}},
      {"empty body", posted(R"({"cmd":"c","body":""})"), Decoded{"", "c", json::object(), std::string(), {}}},
      {"body is not text", posted(R"({"cmd":"c","body":[0,255]})"), kNotBase64},
      {"body is null", posted(R"({"cmd":"c","body":null})"), kNotBase64},
      {"body has a character outside base64", posted(R"({"cmd":"c","body":"AP8$"})"), kNotBase64},
      {"body in the URL-safe alphabet", posted(R"({"cmd":"c","body":"_-8"})"), kNotBase64},
      {"headers keep text values only", posted(R"({"cmd":"c","headers":{"path":"%2Fa","n":1,"o":{},"z":null}})"),
       Decoded{"", "c", json::object(), {}, {{"path", "%2Fa"}}}},
      {"headers that are not an object", posted(R"({"cmd":"c","headers":["path","x"]})"),
       Decoded{"", "c", json::object(), {}, {}}},
      {"nesting up to the limit", posted(deep_args),
       Decoded{"", "c", json::parse(nested(kBridgeMaxNesting - 1)), {}, {}}},
      {"nesting past the limit", posted(too_deep_args), kNotCommand},
      {"brackets inside text are not nesting", posted(brackets_in_text),
       Decoded{"", "c", {{"s", std::string(1000, '[') + "\"[{"}}, {}, {}}},
      {"message nested a hundred thousand deep", posted(R"({"cmd":"c","args":)" + nested(100000) + "}"), kNotCommand},
      {"posted value nested a hundred thousand deep", nested(100000), kNotText},
  };
}

TEST(BridgeCodec, DecodesCommandMessagesAndRefusesTheRest) {
  for (const auto& c : decode_cases()) {
    SCOPED_TRACE(c.name);
    auto decoded = decode_bridge_message(c.posted_json);
    if (const auto* refusal = std::get_if<const char*>(&c.expected)) {
      ASSERT_FALSE(decoded.ok());
      EXPECT_EQ(decoded.error(), *refusal);
      continue;
    }
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    const auto& want = std::get<Decoded>(c.expected);
    const BridgeMessage& got = decoded.value();
    EXPECT_EQ(got.token, want.token);
    EXPECT_EQ(got.invocation.key, want.key);
    EXPECT_EQ(got.invocation.args, want.args);
    EXPECT_EQ(got.invocation.body, want.body);
    EXPECT_EQ(got.invocation.headers, want.headers);
  }
}

// No size limit of its own: a project of megabytes arrives whole, as a body or as text.
TEST(BridgeCodec, LargeMessagesArriveWhole) {
  std::string bytes(3 << 20, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7919) >> 3);
  std::string body = base64(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  auto decoded = decode_bridge_message(posted(json{{"cmd", "plugin:fs|write_text_file"}, {"body", body}}.dump()));
  ASSERT_TRUE(decoded.ok()) << decoded.error();
  EXPECT_EQ(decoded.value().invocation.body, bytes);

  std::string text(1 << 20, 'q');
  decoded = decode_bridge_message(posted(json{{"cmd", "c"}, {"args", {{"data", text}}}}.dump()));
  ASSERT_TRUE(decoded.ok()) << decoded.error();
  EXPECT_EQ(decoded.value().invocation.args["data"], text);
}

TEST(BridgeCodec, TokenMustMatchExactly) {
  const std::string token = "k3Y+secret/token==";
  struct Case {
    const char* sent;
    const char* expected;
    bool matches;
  };
  const Case cases[] = {
      {"k3Y+secret/token==", "k3Y+secret/token==", true},  {"", "k3Y+secret/token==", false},
      {"k3Y+secret/token=", "k3Y+secret/token==", false},  {"k3Y+secret/token===", "k3Y+secret/token==", false},
      {"K3Y+secret/token==", "k3Y+secret/token==", false}, {"", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.sent) + " / " + c.expected);
    BridgeMessage message;
    message.token = c.sent;
    EXPECT_EQ(carries_token(message, c.expected), c.matches);
  }
}

TEST(BridgeCodec, Base64) {
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"", std::string()},
      {"QQ==", std::string("A")},
      {"QQ", std::string("A")},
      {"QUJD", std::string("ABC")},
      {"AP8=", std::string("\x00\xff", 2)},
      {"QQ==QUJD", std::string("A")},  // nothing after the padding is read
      {"Q", std::string()},            // six bits make no byte
      {"QU JD", std::nullopt},
      {"QUJD\n", std::nullopt},
      {"-_8", std::nullopt},
      {"QU\xc3\x89", std::nullopt},
  };
  for (const auto& [text, bytes] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(from_base64(text), bytes);
  }
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  for (size_t n = 0; n <= 4; ++n) {
    std::string part = all.substr(all.size() - n) + all;
    EXPECT_EQ(from_base64(base64(reinterpret_cast<const std::uint8_t*>(part.data()), part.size())), part);
  }
}

// The page parses every reply as JSON, so what a reply carries stays data: no text in it can end
// the value early or turn into code, and bytes that are not UTF-8 (file names on this system)
// arrive as replacement characters rather than failing the reply.
TEST(BridgeCodec, RepliesStayData) {
  const std::string script = "</script><script>alert(1)</script>";
  struct Case {
    const char* name;
    Reply reply;
    json expected;
  };
  const Case cases[] = {
      {"null", Reply::of(nullptr), {{"ok", nullptr}}},
      {"quotes", Reply::of(R"(a "quoted" 'name')"), {{"ok", R"(a "quoted" 'name')"}}},
      {"script end tag", Reply::of(script), {{"ok", script}}},
      {"backslashes", Reply::of(R"(C:\Quilts\\new\)"), {{"ok", R"(C:\Quilts\\new\)"}}},
      {"line and paragraph separators", Reply::of("a\u2028b\u2029c"), {{"ok", "a\u2028b\u2029c"}}},
      {"control characters", Reply::of(std::string("a\0b\n\x1f", 5)), {{"ok", std::string("a\0b\n\x1f", 5)}}},
      {"Latin-1 file name", Reply::of("/home/u/caf\xe9.tessaline"), {{"ok", "/home/u/caf\ufffd.tessaline"}}},
      {"stray byte in a list", Reply::of(json::array({"ok", "\xc3"})), {{"ok", json::array({"ok", "\ufffd"})}}},
      {"error naming a stray byte", Reply::failure("forbidden path: /x/\xff"), {{"err", "forbidden path: /x/\ufffd"}}},
      {"error that looks like a value", Reply::failure(R"({"ok":1})"), {{"err", R"({"ok":1})"}}},
      {"empty error", Reply::failure(""), {{"err", ""}}},
      {"bytes", Reply::of_bytes(std::string("\x00\xff\"<", 4)), {{"bytes", "AP8iPA=="}}},
      {"value holding an err key", Reply::of({{"err", "x"}}), {{"ok", {{"err", "x"}}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = encode_reply(c.reply);
    json parsed = json::parse(text, nullptr, false);
    ASSERT_FALSE(parsed.is_discarded()) << text;
    EXPECT_EQ(parsed, c.expected) << text;
  }
}

}  // namespace
}  // namespace tessaline
