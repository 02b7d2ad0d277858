/*
 * Checks the decoding of posted bridge messages, the comparison of tokens, the reading of base64
 * and the writing of replies as JSON. The helpers build a message in its two layers, JSON text
 * inside a JSON string, and a table pairs each posted text with either a refusal or the fields
 * expected back. One loop runs that table through decode_bridge_message. Separate tests cover what
 * does not fit a row, such as megabyte payloads and the exact size limit. No state passes from one
 * test to another.
 */
#include "core/bridge/codec.hpp"

#include <gtest/gtest.h>

#include "core/base/hashing.hpp"

namespace tessaline {
namespace {

using nlohmann::json;

// What the page posts: its message as JSON text, itself sent as a JSON string.
std::string posted(const std::string& message) { return json(message).dump(); }

// A message carrying the run's token "t" first, as the bridge script sends it.
std::string with_token(const std::string& fields) { return posted(R"({"token":"t",)" + fields + "}"); }

// Arrays inside one another: nested(3) is [[[]]]. A depth of 0 gives an empty text, which is not
// JSON.
std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Must stay equal to the token with_token writes, or the rows that expect carries_token to be true
// fail.
constexpr const char* kToken = "t";
// The refusals are compared word for word. The last two spell out their limits, while the inputs
// are built from kBridgeMaxNesting and kBridgeMaxMessageBytes, so a changed limit needs its text
// changed here too.
constexpr const char* kNotText = "the host expects a message as JSON text";
constexpr const char* kNotCommand = "the host expects a command message";
constexpr const char* kNotBase64 = "the message body is not base64";
constexpr const char* kTooDeep = "the message is nested deeper than the host accepts (64 levels)";
constexpr const char* kTooLarge = "the message is larger than the host accepts (64 MiB)";

// The decoded fields the tests compare. A message without a valid token is still a result and not
// a refusal: carries_token is false, the key is filled in and the rest stays empty.
struct Decoded {
  bool carries_token;
  std::string key;
  json args = json::object();
  // No value means the message had no body; an empty string means it had one of zero bytes.
  std::optional<std::string> body;
  std::map<std::string, std::string> headers;
};

struct DecodeCase {
  const char* name;
  std::string posted_json;
  std::variant<const char*, Decoded> expected;  // the refusal text, or the message
};

// The token rows fix when a token counts: it is text, equals the expected one, is sent once and
// stands ahead of the arguments. A message with token "t", then args {"a":1}, then token "u"
// therefore ends with carries_token false and args {}, although its first token matched.
std::vector<DecodeCase> decode_cases() {
  // The message object is itself one level, so arguments 63 deep reach the limit of 64 and pass,
  // while one more pair of brackets is refused.
  const std::string deep_args = R"("cmd":"c","args":)" + nested(kBridgeMaxNesting - 1);
  const std::string too_deep_args = R"("cmd":"c","args":)" + nested(kBridgeMaxNesting);
  // The escaped quote matters: a depth count that took it for the end of the text would count the
  // brackets after it as nesting.
  const std::string brackets_in_text = R"("cmd":"c","args":{"s":")" + std::string(1000, '[') + R"(\"[{"})";
  // Some rows show which refusal wins. A bare array 100000 deep is refused as not being text,
  // since the outer value is judged first. Inside the message, depth wins over bad syntax: 200000
  // opening brackets that are never closed give kTooDeep, not kNotCommand.
  return {
      {"ordinary call", posted(R"({"token":"t","cmd":"plugin:dialog|open","args":{"options":{"multiple":true}}})"),
       Decoded{true, "plugin:dialog|open", {{"options", {{"multiple", true}}}}, {}, {}}},
      {"posted text is not JSON", "{", kNotText},
      {"posted value is an object, not text", R"({"cmd":"plugin:shell|open"})", kNotText},
      {"posted value is null", "null", kNotText},
      {"posted value is empty", "", kNotText},
      {"posted text followed by more", posted("{}") + "[", kNotText},
      {"message is not JSON", posted("{cmd"), kNotCommand},
      {"message is an array", posted(R"(["plugin:shell|open"])"), kNotCommand},
      {"message has no cmd", with_token(R"("args":{})"), kNotCommand},
      {"cmd is a number", with_token(R"("cmd":5)"), kNotCommand},
      {"cmd is null", with_token(R"("cmd":null)"), kNotCommand},
      {"cmd inside the arguments is not the message's", with_token(R"("args":{"cmd":"c"})"), kNotCommand},
      {"message followed by more text", posted(R"({"token":"t","cmd":"c"} {})"), kNotCommand},
      // Without the run's token only the key is read: the arguments, body and headers never are.
      {"token missing", posted(R"({"cmd":"c","args":{"a":1}})"), Decoded{false, "c", json::object(), {}, {}}},
      {"token is a number", posted(R"({"token":7,"cmd":"c"})"), Decoded{false, "c", json::object(), {}, {}}},
      {"wrong token", posted(R"({"token":"u","cmd":"c","args":[1],"headers":{"path":"x"}})"),
       Decoded{false, "c", json::object(), {}, {}}},
      {"a body without the token is not read", posted(R"({"cmd":"c","body":"$$$"})"),
       Decoded{false, "c", json::object(), {}, {}}},
      {"token inside the arguments does not count", posted(R"({"cmd":"c","args":{"token":"t"}})"),
       Decoded{false, "c", json::object(), {}, {}}},
      {"a token after the arguments does not count", posted(R"({"cmd":"c","args":{"a":1},"token":"t"})"),
       Decoded{false, "c", json::object(), {}, {}}},
      {"two tokens do not count", posted(R"({"token":"t","cmd":"c","args":{"a":1},"token":"u"})"),
       Decoded{false, "c", json::object(), {}, {}}},
      {"two tokens do not count, the second matching", posted(R"({"token":"u","token":"t","cmd":"c"})"),
       Decoded{false, "c", json::object(), {}, {}}},
      {"a later token that is not text", posted(R"({"token":"t","cmd":"c","token":{}})"),
       Decoded{false, "c", json::object(), {}, {}}},
      {"the last cmd counts", with_token(R"("cmd":"a","args":[{"cmd":"x"}],"cmd":"b")"),
       Decoded{true, "b", json::array({{{"cmd", "x"}}}), {}, {}}},
      {"a later cmd that is not text clears it", with_token(R"("cmd":"a","cmd":["b"])"), kNotCommand},
      {"other fields are skipped", with_token(R"("cmd":"c","x":{"args":[1]},"args":{"k":[true,null,1.5,-2]})"),
       Decoded{true, "c", {{"k", {true, nullptr, 1.5, -2}}}, {}, {}}},
      {"args null read as no arguments", with_token(R"("cmd":"c","args":null)"),
       Decoded{true, "c", json::object(), {}, {}}},
      {"args of another type pass as given", with_token(R"("cmd":"c","args":[1,"x"])"),
       Decoded{true, "c", json::array({1, "x"}), {}, {}}},
      {"body is raw bytes and wins over args", with_token(R"("cmd":"c","body":"AP8=","args":{"a":1})"),
       Decoded{true, "c", json::object(), std::string("\x00\xff", 2), {}}},
      {"empty body", with_token(R"("cmd":"c","body":"")"), Decoded{true, "c", json::object(), std::string(), {}}},
      {"body is not text", with_token(R"("cmd":"c","body":[0,255])"), kNotBase64},
      {"body is null", with_token(R"("cmd":"c","body":null)"), kNotBase64},
      {"body has a character outside base64", with_token(R"("cmd":"c","body":"AP8$")"), kNotBase64},
      {"body in the URL-safe alphabet", with_token(R"("cmd":"c","body":"_-8")"), kNotBase64},
      {"headers keep text values only", with_token(R"("cmd":"c","headers":{"path":"%2Fa","n":1,"o":{},"z":null})"),
       Decoded{true, "c", json::object(), {}, {{"path", "%2Fa"}}}},
      {"headers that are not an object", with_token(R"("cmd":"c","headers":["path","x"])"),
       Decoded{true, "c", json::object(), {}, {}}},
      {"nesting up to the limit", with_token(deep_args),
       Decoded{true, "c", json::parse(nested(kBridgeMaxNesting - 1)), {}, {}}},
      {"nesting past the limit", with_token(too_deep_args), kTooDeep},
      {"nesting past the limit without the token", posted(R"({"cmd":"c","args":)" + nested(kBridgeMaxNesting) + "}"),
       kTooDeep},
      {"brackets inside text are not nesting", with_token(brackets_in_text),
       Decoded{true, "c", {{"s", std::string(1000, '[') + "\"[{"}}, {}, {}}},
      {"message nested a hundred thousand deep", posted(R"({"cmd":"c","args":)" + nested(100000) + "}"), kTooDeep},
      {"unclosed nesting two hundred thousand deep", posted(std::string(200000, '[')), kTooDeep},
      {"posted value nested a hundred thousand deep", nested(100000), kNotText},
  };
}

// A failed ASSERT leaves the whole test, so later rows do not run; a failed EXPECT marks its row
// and goes on.
TEST(BridgeCodec, DecodesCommandMessagesAndRefusesTheRest) {
  for (const auto& c : decode_cases()) {
    SCOPED_TRACE(c.name);
    auto decoded = decode_bridge_message(c.posted_json, kToken);
    if (const auto* refusal = std::get_if<const char*>(&c.expected)) {
      ASSERT_FALSE(decoded.ok());
      EXPECT_EQ(decoded.error(), *refusal);
      // A refused message has no value, so the field checks below must not be reached.
      continue;
    }
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    const auto& want = std::get<Decoded>(c.expected);
    const BridgeMessage& got = decoded.value();
    EXPECT_EQ(got.carries_token, want.carries_token);
    EXPECT_EQ(got.invocation.key, want.key);
    EXPECT_EQ(got.invocation.args, want.args);
    EXPECT_EQ(got.invocation.body, want.body);
    EXPECT_EQ(got.invocation.headers, want.headers);
  }
}

// An empty expected token (none was made) matches no message, not even one with an empty token.
TEST(BridgeCodec, NoTokenMatchesAnEmptyOne) {
  auto decoded = decode_bridge_message(posted(R"({"token":"","cmd":"c","args":{"a":1}})"), "");
  // A token that does not match is no refusal: the message decodes, but its arguments stay {}
  // although {"a":1} was sent.
  ASSERT_TRUE(decoded.ok()) << decoded.error();
  EXPECT_FALSE(decoded.value().carries_token);
  EXPECT_EQ(decoded.value().invocation.args, json::object());
}

// A project of megabytes arrives whole, as a body or as text.
TEST(BridgeCodec, LargeMessagesArriveWhole) {
  std::string bytes(3 << 20, '\0');
  // Gives varied bytes, zeros and values above 127 among them: i = 1 gives 7919 >> 3 = 989, stored
  // as its low byte 221. A body cut at a zero byte or handled as UTF-8 text would not compare
  // equal.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7919) >> 3);
  std::string body = base64(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  auto decoded =
      decode_bridge_message(with_token(R"("cmd":"plugin:fs|write_text_file","body":")" + body + "\""), kToken);
  ASSERT_TRUE(decoded.ok()) << decoded.error();
  EXPECT_EQ(decoded.value().invocation.body, bytes);

  std::string text(1 << 20, 'q');
  decoded = decode_bridge_message(with_token(R"("cmd":"c","args":{"data":")" + text + "\"}"), kToken);
  ASSERT_TRUE(decoded.ok()) << decoded.error();
  EXPECT_EQ(decoded.value().invocation.args["data"], text);
}

// The posted text may be as large as the limit and no larger, with or without the token (the
// text is padded with blanks, which cost the parser little).
TEST(BridgeCodec, MessagesPastTheSizeLimitAreRefused) {
  const std::string message = with_token(R"("cmd":"c","args":{"a":1})");
  // The blanks follow the closing quote of the posted string, where JSON allows them, so they add
  // to the size and leave the message as it was.
  const std::string at_limit = message + std::string(kBridgeMaxMessageBytes - message.size(), ' ');
  auto decoded = decode_bridge_message(at_limit, kToken);
  ASSERT_TRUE(decoded.ok()) << decoded.error();
  EXPECT_EQ(decoded.value().invocation.args, json({{"a", 1}}));
  // The wrong token "u" gets the same refusal, so size is judged whatever token the message
  // carries.
  for (const char* token : {kToken, "u"}) {
    SCOPED_TRACE(token);
    decoded = decode_bridge_message(at_limit + " ", token);
    ASSERT_FALSE(decoded.ok());
    EXPECT_EQ(decoded.error(), kTooLarge);
  }
}

// The near misses lack one character, have one too many or differ in the case of one letter, so a
// comparison of prefixes or one that ignores case would fail. Two empty texts are equal and still
// must not match.
TEST(BridgeCodec, TokenMustMatchExactly) {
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
    EXPECT_EQ(tokens_match(c.sent, c.expected), c.matches);
  }
}

// Padding is optional on input: "QQ" carries 12 bits, the first 8 make "A" and the other 4 are
// dropped. No value means a character outside the alphabet, blanks and line breaks included, and
// differs from the empty string that "" and "Q" give.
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
  // Lengths 256 to 260 leave the remainders 1, 2, 0, 1 and 2 when divided by three, so the round
  // trip meets endings with two padding signs, one and none.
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
    // The whole parsed reply, an object with one key: ok, err or bytes. A value that holds an err
    // key stays a level down under ok, and an error text that looks like JSON stays text, so
    // neither can pass for the other.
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
    // Parses without throwing: malformed text comes back as a discarded value, and the check below
    // prints it with its row.
    json parsed = json::parse(text, nullptr, false);
    ASSERT_FALSE(parsed.is_discarded()) << text;
    EXPECT_EQ(parsed, c.expected) << text;
  }
}

}  // namespace
}  // namespace tessaline
