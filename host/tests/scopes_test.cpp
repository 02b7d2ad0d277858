/*
 * Checks which paths file commands may touch. A path must pass two separate tests: it was chosen
 * earlier, and its resolved form lies in an allowed folder with no deny pattern matching. Most
 * tests therefore choose a path first and then ask for admission, so that a refusal can be traced
 * to one cause.
 */
#include "core/policy/scopes.hpp"

#include <gtest/gtest.h>

#include "core/files/file_ops.hpp"
#include "fake_file_system.hpp"

namespace tessaline {
namespace {

using nlohmann::json;
using testing::FakeFileSystem;

// The first list allows and the second, empty here, denies.
const GrantScope kUserFolders{
    {{{"path", "$DOWNLOAD/**"}}, {{"path", "$DOCUMENT/**"}}, {{"path", "$DESKTOP/**"}}, {{"path", "$HOME/**"}}}, {}};

// Downloads lies outside the home folder, so it is reachable only through its own pattern, and
// Desktop names a folder that does not exist. Both links lead to /data, outside every base folder;
// one is literally named "*" to show that such a name is not expanded.
struct Fixture {
  FakeFileSystem fs;
  ChosenPaths chosen;
  BaseFolders folders{{"$HOME", "/home/u"},
                      {"$DOCUMENT", "/home/u/Documents"},
                      {"$DOWNLOAD", "/data/dl"},
                      {"$DESKTOP", "/home/u/Gone"}};

  Fixture() {
    fs.add_file("/home/u/Documents/a.tessaline", "{}");
    fs.add_file("/home/u/Documents/sub/b.tessaline", "{}");
    fs.add_file("/data/dl/c.tessaline", "{}");
    fs.add_file("/etc/passwd", "root");
    fs.add_file("/data/other.tessaline", "{}");
    fs.add_link("/home/u/Documents/out", "/data");
    fs.add_link("/home/u/Documents/*", "/data");
  }
  // Skips the dialog and remembers the resolved path. The last part may be missing, as with
  // new.tessaline, but its parent folder must exist or value() has no path to give.
  void choose(const std::string& path) { chosen.remember(canonical_path(fs, path).value()); }
  // The scope is built anew for each call, so a test may change folders or chosen between calls.
  Result<std::string> admit(const std::string& path, const GrantScope* scope = &kUserFolders) {
    return FileScope(fs, folders, chosen).admit(scope, path);
  }
};

TEST(FileScope, ChosenPathsInsideTheFoldersAreAdmittedInCanonicalForm) {
  Fixture f;
  struct Case {
    const char* chosen;
    const char* requested;
    const char* admitted;
  };
  // The second case asks by another spelling than the one chosen: "sub/../sub/b.tessaline"
  // resolves to the remembered "sub/b.tessaline", and the resolved form is what comes back.
  const Case cases[] = {
      {"/home/u/Documents/a.tessaline", "/home/u/Documents/a.tessaline", "/home/u/Documents/a.tessaline"},
      {"/home/u/Documents/sub/b.tessaline", "/home/u/Documents/sub/../sub/b.tessaline",
       "/home/u/Documents/sub/b.tessaline"},
      {"/data/dl/c.tessaline", "/data/dl/c.tessaline", "/data/dl/c.tessaline"},
      {"/home/u/Documents/new.tessaline", "/home/u/Documents/new.tessaline", "/home/u/Documents/new.tessaline"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.requested);
    f.choose(c.chosen);
    auto r = f.admit(c.requested);
    ASSERT_TRUE(r.ok()) << r.error();
    EXPECT_EQ(r.value(), c.admitted);
  }
}

TEST(FileScope, RefusesWithTheRequestedPath) {
  Fixture f;
  // Choosing these first rules out "never chosen" as the reason for their refusal. The paths
  // through "out" and "*" both resolve to /data/other.tessaline.
  for (const char* p : {"/etc/passwd", "/home/u/Documents/../../../etc/passwd", "/home/u/Documents/out/other.tessaline",
                        "/home/u/Documents/*/other.tessaline", "/data/other.tessaline"}) {
    f.choose(p);
  }
  const char* refused[] = {
      "/etc/passwd",                             // chosen, but outside every folder
      "/home/u/Documents/../../../etc/passwd",   // ".." out of the folders
      "/home/u/Documents/out/other.tessaline",   // a link out of a folder
      "/home/u/Documents/*/other.tessaline",     // a folder name is never a wildcard
      "/home/u/Documents/a.tessaline",           // inside, but never chosen
      "/home/u/Documents/nofolder/x.tessaline",  // cannot be resolved
      "",
  };
  for (const char* p : refused) {
    SCOPED_TRACE(p);
    auto r = f.admit(p);
    ASSERT_FALSE(r.ok());
    // The error repeats the path as requested, not as resolved, so the page does not learn where a
    // link leads.
    EXPECT_EQ(r.error(), std::string("forbidden path: ") + p);
  }
}

TEST(FileScope, UnresolvableFoldersAreSkippedNeverWidened) {
  Fixture f;
  f.choose("/etc/passwd");
  f.choose("/home/u/Documents/a.tessaline");
  const GrantScope desktop_only{{{{"path", "$DESKTOP/**"}}}, {}};
  EXPECT_FALSE(f.admit("/home/u/Documents/a.tessaline", &desktop_only).ok());
  f.folders["$DESKTOP"] = "";
  EXPECT_FALSE(f.admit("/etc/passwd", &desktop_only).ok());
  f.folders["$DESKTOP"] = "/";
  EXPECT_TRUE(f.admit("/etc/passwd", &desktop_only).ok());
  // No scope means no access, even for a chosen path while a folder is "/".
  EXPECT_FALSE(f.admit("/etc/passwd", nullptr).ok());
}

TEST(FileScope, DenyWinsAndPatternsKeepTheirDepth) {
  Fixture f;
  struct Case {
    const char* pattern;
    const char* path;
    bool matches;
  };
  const Case cases[] = {
      {"$DOCUMENT/**", "/home/u/Documents/sub/b.tessaline", true},
      {"$DOCUMENT/**", "/home/u/Documents", false},
      {"$DOCUMENT/*", "/home/u/Documents/a.tessaline", true},
      {"$DOCUMENT/*", "/home/u/Documents/sub/b.tessaline", false},
      {"$DOCUMENT", "/home/u/Documents", true},
      {"$DOCUMENT", "/home/u/Documentsx", false},
      {"$HOME/**", "/home/uu/x", false},
      {"$UNKNOWN/**", "/home/u/x", false},
      {"/home/u/**", "/home/u/x", false},
  };
  FileScope scope(f.fs, f.folders, f.chosen);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.pattern) + " " + c.path);
    // matches() looks at the pattern alone, so nothing needs to be chosen here.
    EXPECT_EQ(scope.matches(json{{"path", c.pattern}}, c.path), c.matches);
  }
  f.choose("/home/u/Documents/sub/b.tessaline");
  const GrantScope denied{kUserFolders.allow, {{{"path", "$DOCUMENT/sub/**"}}}};
  EXPECT_FALSE(f.admit("/home/u/Documents/sub/b.tessaline", &denied).ok());
}

}  // namespace
}  // namespace tessaline
