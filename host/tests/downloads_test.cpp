#include "core/downloads.hpp"

#include <gtest/gtest.h>

#include <set>

namespace tessaline {
namespace {

NavigationRules rules() { return navigation_rules("tessaline", "localhost", PolicyHosts{}); }

TEST(Downloads, OnlyThePagesOwnPicturesAndPdfsAreSaved) {
  struct Case {
    const char* uri;
    const char* name;
    const char* expected;  // nullptr: refused
  };
  const Case cases[] = {
      {"blob:tessaline://localhost/6f1c-44", "tessaline-design.png", "tessaline-design.png"},
      {"blob:tessaline://localhost/6f1c-44", "tessaline-design.PDF", "tessaline-design.PDF"},
      {"blob:tessaline://localhost/6f1c-44", "evil-blob.desktop", nullptr},
      {"blob:tessaline://localhost/6f1c-44", "design.png.desktop", nullptr},
      {"blob:tessaline://localhost/6f1c-44", ".png", nullptr},
      {"blob:tessaline://localhost/6f1c-44", "../design.png", nullptr},
      {"blob:tessaline://localhost/6f1c-44", "a\nb.png", nullptr},
      {"blob:tessaline://other/6f1c-44", "design.png", nullptr},
      {"blob:https://example.com/6f1c-44", "design.png", nullptr},
      {"data:image/png;base64,AAAA", "design.png", nullptr},
      {"tessaline://localhost/assets/a.png", "a.png", nullptr},
      {"https://example.com/design.pdf", "design.pdf", nullptr},
  };
  for (const auto& c : cases) {
    const auto got = accepted_download_name(c.uri, c.name, rules());
    if (c.expected) {
      EXPECT_EQ(got, std::optional<std::string>(c.expected)) << c.uri << " " << c.name;
    } else {
      EXPECT_FALSE(got.has_value()) << c.uri << " " << c.name;
    }
  }
}

TEST(Downloads, ASecondExportGetsANameOfItsOwn) {
  std::set<std::string> files;
  const auto taken = [&](const std::string& n) { return files.count(n) > 0; };
  for (const char* expected : {"tessaline-design.png", "tessaline-design (1).png", "tessaline-design (2).png"}) {
    const std::string name = unique_download_name("tessaline-design.png", taken);
    EXPECT_EQ(name, expected);
    files.insert(name);
  }
  EXPECT_EQ(unique_download_name("notes", taken), "notes");
  files.insert("notes");
  EXPECT_EQ(unique_download_name("notes", taken), "notes (1)");
}

}  // namespace
}  // namespace tessaline
