/*
 * Checks how paths are resolved to their canonical form and how a file is replaced without risking
 * its old content. Most cases run on the in-memory tree, whose log and failure switches show the
 * order of steps and what remains after an error. The last test repeats the main path on a real
 * temporary folder, passing the canonical path on to replace_file.
 */
#include "core/files/file_ops.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "fake_file_system.hpp"

namespace tessaline {
namespace {

using testing::FakeFileSystem;

// Returns a fresh tree for each use, so changes and log entries do not carry over. Its links cover
// an absolute target, a relative one, one that points at itself and one to a file.
FakeFileSystem tree() {
  FakeFileSystem fs;
  fs.add_file("/home/u/Documents/quilt.tessaline", "old");
  fs.add_dir("/home/u/Downloads");
  fs.add_dir("/outside");
  fs.add_link("/home/u/Documents/out", "/outside");
  fs.add_link("/home/u/Documents/rel", "../Downloads");
  fs.add_link("/home/u/Documents/loop", "loop");
  fs.add_link("/home/u/Documents/latest", "quilt.tessaline");
  fs.cwd = "/home/u";
  return fs;
}

TEST(CanonicalPath, ResolvesDotsLinksAndRelativePaths) {
  FakeFileSystem fs = tree();
  struct Case {
    const char* in;
    const char* out;  // nullptr: refused
  };
  // A link is resolved before a following "..": "out/../y" goes to "/outside", then up to "/",
  // giving "/y" and not "/home/u/Documents/y". Surplus ".." steps stop at the root. The last
  // component may be missing, as new.tessaline is, but a missing folder or a file in the middle is
  // refused.
  const Case cases[] = {
      {"/home/u/Documents/quilt.tessaline", "/home/u/Documents/quilt.tessaline"},
      {"/home/u/Documents/./new.tessaline", "/home/u/Documents/new.tessaline"},
      {"/home/u/Documents/../../../../outside/z", "/outside/z"},
      {"/home/u/Documents/out/x.tessaline", "/outside/x.tessaline"},
      {"/home/u/Documents/out/../y", "/y"},
      {"/home/u/Documents/rel/a.tessaline", "/home/u/Downloads/a.tessaline"},
      {"/home/u/Documents/latest", "/home/u/Documents/quilt.tessaline"},
      {"Documents/new.tessaline", "/home/u/Documents/new.tessaline"},
      {"//home///u/Documents/", "/home/u/Documents"},
      {"/home/u/Documents/missing/x", nullptr},
      {"/home/u/Documents/quilt.tessaline/x", nullptr},
      {"/home/u/Documents/loop", nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    auto r = canonical_path(fs, c.in);
    if (c.out == nullptr) {
      EXPECT_FALSE(r.ok());
    } else {
      ASSERT_TRUE(r.ok()) << r.error();
      EXPECT_EQ(r.value(), c.out);
    }
  }
}

TEST(ReplaceFile, WritesBesideTheTargetThenRenames) {
  FakeFileSystem fs = tree();
  fs.add_file("/home/u/Documents/private.tessaline", "old", 0600);
  ASSERT_TRUE(replace_file(fs, "/home/u/Documents/private.tessaline", "new"));
  // Two entries mean one create and one rename: the target is neither removed first nor written in
  // place.
  ASSERT_EQ(fs.log().size(), 2u);
  // Just the start of the temporary name is fixed here: a leading dot, the target's name and a
  // dot, in the target's own folder.
  EXPECT_EQ(fs.log()[0].rfind("create /home/u/Documents/.private.tessaline.", 0), 0u);
  EXPECT_EQ(fs.log()[1].rfind("rename /home/u/Documents/.private.tessaline.", 0), 0u);
  const auto& node = fs.nodes().at("/home/u/Documents/private.tessaline");
  EXPECT_EQ(node.data, "new");
  // The fake gives new files 0644 when no mode is passed, so 0600 shows that the old file's mode
  // was handed on.
  EXPECT_EQ(node.mode, 0600u);
}

// The write failure leaves half the bytes in the temporary, so this passes only if replace_file
// removes it; after a failed rename the complete temporary has to go too.
TEST(ReplaceFile, AFailedWriteOrRenameKeepsTheOldFileAndLeavesNoTemporary) {
  for (bool rename_fails : {false, true}) {
    SCOPED_TRACE(rename_fails);
    FakeFileSystem fs = tree();
    (rename_fails ? fs.fail_renames : fs.fail_writes) = true;
    EXPECT_FALSE(replace_file(fs, "/home/u/Documents/quilt.tessaline", "new content").ok());
    EXPECT_EQ(fs.nodes().at("/home/u/Documents/quilt.tessaline").data, "old");
    for (const auto& [path, _] : fs.nodes()) EXPECT_EQ(path.find(".tmp"), std::string::npos) << path;
  }
}

TEST(PosixFileSystem, ReplacesAFileAndFollowsRealLinks) {
  char tmpl[] = "/tmp/tessaline-fs-XXXXXX";
  // mkdtemp writes the final name over the X characters, so the template must be a writable array.
  ASSERT_NE(::mkdtemp(tmpl), nullptr);
  const std::filesystem::path root = tmpl;
  std::filesystem::create_directories(root / "docs");
  std::filesystem::create_directory_symlink(root / "docs", root / "link");
  { std::ofstream(root / "docs" / "q.tessaline") << "old"; }

  PosixFileSystem fs;
  // Goes through the link, up from the real docs folder to the root, and through the link again.
  auto canonical = canonical_path(fs, (root / "link" / ".." / "link" / "q.tessaline").string());
  ASSERT_TRUE(canonical.ok()) << canonical.error();
  EXPECT_EQ(canonical.value(), (root / "docs" / "q.tessaline").string());
  ASSERT_TRUE(replace_file(fs, canonical.value(), "new"));
  EXPECT_EQ(fs.read_file(canonical.value()).value(), "new");
  // One entry left in docs means that no temporary stayed beside the file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root / "docs"), {}), 1);
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace tessaline
