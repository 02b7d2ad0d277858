// Release signatures: the key as the minisign tool writes it, both signature forms, and a table
// of forged and damaged signatures, each refused with its own text.
#include <gtest/gtest.h>

#include "core/update/minisign.hpp"
#include "update/update_support.hpp"

namespace tessaline {
namespace {

using testing::configured_key;
using testing::read_file;
using testing::sign;
using testing::update_test_dir;

MinisignPublicKey test_key() { return parse_minisign_public_key(configured_key("test")).value(); }

// The .sig text of a base64 signature, changed by `edit`, back in base64.
std::string edited(const std::string& signature, const std::function<void(std::vector<std::string>&)>& edit) {
  std::string file = decode_base64(signature).value();
  std::vector<std::string> lines;
  for (size_t at = 0; at < file.size();) {
    const auto end = file.find('\n', at);
    lines.push_back(file.substr(at, end - at));
    at = end == std::string::npos ? file.size() : end + 1;
  }
  edit(lines);
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return encode_base64(out);
}

std::string flip_in_base64_line(const std::string& line, size_t byte) {
  std::string raw = decode_base64(line).value();
  raw[byte] = static_cast<char>(raw[byte] ^ 1);
  return encode_base64(raw);
}

TEST(UpdateSignature, TheKeyIsReadAsTheToolWritesIt) {
  const std::string file = read_file(update_test_dir() / "test.pub");
  // The tool's comment may name the id with fewer than 16 digits; only the second line counts.
  std::string short_comment = file;
  short_comment.replace(0, file.find('\n'), "untrusted comment: minisign public key 5A61");
  for (const std::string& configured :
       {configured_key("test"), file, encode_base64(short_comment), configured_key("test").substr(0, 152)}) {
    const auto key = parse_minisign_public_key(configured);
    ASSERT_TRUE(key.ok()) << configured << ": " << key.error();
    EXPECT_EQ(key.value().key, test_key().key);
  }
  EXPECT_EQ(parse_minisign_public_key("").error(),
            "No update signing key is configured, so no update package can be accepted");
  EXPECT_EQ(parse_minisign_public_key("not*base64").error(), "Invalid encoding in minisign data");
}

TEST(UpdateSignature, BothFormsOfAGoodSignaturePass) {
  const std::string data = "MZ installer bytes";
  EXPECT_TRUE(verify_minisign(data, sign(data), test_key()).ok());
  EXPECT_TRUE(verify_minisign(data, sign(data, "test", true), test_key()).ok());
}

TEST(UpdateSignature, ForgedAndDamagedSignaturesAreRefused) {
  const std::string data = "MZ installer bytes";
  const std::string good = sign(data);
  const std::string legacy = sign(data, "test", true);
  const struct {
    const char* name;
    std::string data;
    std::string signature;
    std::string error;
  } cases[] = {
      {"another key", data, sign(data, "other"),
       "The signature was created with a different key than the one provided"},
      {"a changed package", data + "!", good, "The signature verification failed"},
      {"a changed package, legacy form", data + "!", legacy, "The signature verification failed"},
      {"a changed trusted comment", data,
       edited(good, [](auto& l) { l[2] = "trusted comment: timestamp:1 file:other"; }),
       "The signature verification failed"},
      {"a damaged global signature", data, edited(good, [](auto& l) { l[3] = flip_in_base64_line(l[3], 5); }),
       "The signature verification failed"},
      {"a damaged signature", data, edited(good, [](auto& l) { l[1] = flip_in_base64_line(l[1], 40); }),
       "The signature verification failed"},
      {"a changed key id", data, edited(good, [](auto& l) { l[1] = flip_in_base64_line(l[1], 3); }),
       "The signature was created with a different key than the one provided"},
      {"another algorithm", data, edited(good, [](auto& l) { l[1] = flip_in_base64_line(l[1], 1); }),
       "Unexpected signature algorithm"},
      {"a truncated file", data, edited(good, [](auto& l) { l.resize(2); }), "Invalid encoding in minisign data"},
      {"a short signature line", data, edited(good, [](auto& l) { l[1] = l[1].substr(0, 40); }),
       "Invalid encoding in minisign data"},
      {"no trusted comment", data, edited(good, [](auto& l) { l[2] = "comment: x"; }),
       "Invalid encoding in minisign data"},
  };
  for (const auto& c : cases) {
    const auto s = verify_minisign(c.data, c.signature, test_key());
    ASSERT_FALSE(s.ok()) << c.name;
    EXPECT_EQ(s.error(), c.error) << c.name;
  }
  const auto not_base64 = verify_minisign(data, "this is not base64!", test_key());
  ASSERT_FALSE(not_base64.ok());
  EXPECT_NE(not_base64.error().find("`this is not base64!`"), std::string::npos);
  EXPECT_NE(not_base64.error().find(".sig file"), std::string::npos);
}

}  // namespace
}  // namespace tessaline
