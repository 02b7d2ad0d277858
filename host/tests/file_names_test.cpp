// Names from outside (a dropped file's, a download's) without the characters that could disguise
// them or rewrite what shows them.
#include "core/files/file_names.hpp"

#include <gtest/gtest.h>

namespace tessaline {
namespace {

// Each case runs through both functions, the one that strips a name and the one that merely
// detects.
TEST(FileNames, ControlAndBidirectionalCharactersAreTakenOut) {
  struct Case {
    const char* what;
    std::string name;
    std::string kept;
  };
  // The overlong slash is written as two literals because "b" is a hex digit and would otherwise
  // be taken into the escape \xaf. In the invalid bytes case, \xc3 announces a second byte, yet
  // the "(" after it has to survive.
  const Case cases[] = {
      {"a plain name", "Quilt photo #1.jpg", "Quilt photo #1.jpg"},
      {"letters beyond ASCII", "日本 Ωmega café.png", "日本 Ωmega café.png"},
      {"an escape sequence, a bell and a right-to-left override", "ctl\x1b[31m\x07\u202egpj.exe", "ctl[31mgpj.exe"},
      {"a line break and a tab", "a\nb\tc.png", "abc.png"},
      {"DEL and a C1 control", "a\x7f\u0085b.png", "ab.png"},
      {"marks, embeddings and isolates", "\u200ea\u200f\u202ab\u202cc\u2066d\u2069\u061c.png", "abcd.png"},
      {"bytes that are not UTF-8", "a\xff\xc3(b\xed\xa0\x80.png", "a(b.png"},
      {"an overlong slash",
       "a\xc0\xaf"
       "b.png",
       "ab.png"},
      {"nothing but controls", "\u202e\x1b", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(without_unsafe_name_characters(c.name), c.kept);
    // Ties the two functions together: a name counts as unsafe exactly when stripping changes it.
    EXPECT_EQ(has_unsafe_name_characters(c.name), c.kept != c.name);
  }
}

}  // namespace
}  // namespace tessaline
