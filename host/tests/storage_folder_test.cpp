/*
 * Exercises two functions against real folders on disk: storage_folder_problem, which gives
 * nullopt for a usable folder and otherwise a sentence about it, and
 * move_unreadable_databases_aside, which returns the new places of what it moved. Every test works
 * below one root that the fixture empties before the test and removes after it, so nothing carries
 * over between tests. Messages are matched by fragments, so the wording around those fragments can
 * change freely.
 */
#include "core/window/storage_folder.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

namespace tessaline {
namespace {

namespace fs = std::filesystem;

class StorageFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time apart. Tests within one
    // process reuse the same path in turn, so leftovers are removed before the folder is made.
    root_ = fs::temp_directory_path() / ("storage-folder-test-" + std::to_string(getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override {
    fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(root_);
  }
  static void write(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
  }
  fs::path root_;
};

// Neither "share" nor "tessaline" exists yet, so the missing parent has to be made as well. The
// empty check catches a write probe that is left behind.
TEST_F(StorageFolder, AMissingFolderIsMadeAndLeftEmpty) {
  const fs::path folder = root_ / "share" / "tessaline";
  EXPECT_EQ(storage_folder_problem(folder), std::nullopt);
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(StorageFolder, AFileInTheFoldersPlaceIsNamed) {
  const fs::path folder = root_ / "tessaline";
  write(folder, "not a folder");
  const auto problem = storage_folder_problem(folder);
  ASSERT_TRUE(problem.has_value());
  EXPECT_NE(problem->find(folder.string() + " is a file, not a folder"), std::string::npos) << *problem;
  EXPECT_NE(problem->find("cannot be kept on this device"), std::string::npos);
}

// The parent is a regular file, so making the folder itself fails, unlike the test above where the
// path exists already.
TEST_F(StorageFolder, AFolderUnderAFileCannotBeMade) {
  write(root_ / "share", "a file");
  const auto problem = storage_folder_problem(root_ / "share" / "tessaline");
  ASSERT_TRUE(problem.has_value());
  EXPECT_NE(problem->find("cannot be made"), std::string::npos) << *problem;
}

TEST_F(StorageFolder, AReadOnlyFolderIsNamed) {
  if (geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root; the window test covers a read-only mount";
  const fs::path folder = root_ / "tessaline";
  fs::create_directories(folder);
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  const auto problem = storage_folder_problem(folder);
  // Restored before the ASSERT, which returns from the test when it fails and would skip any line
  // after it.
  fs::permissions(folder, fs::perms::owner_all);
  ASSERT_TRUE(problem.has_value());
  EXPECT_NE(problem->find("cannot be written to (Permission denied)"), std::string::npos) << *problem;
}

TEST_F(StorageFolder, OnlyDatabasesThatAreNotSqliteMoveAside) {
  const fs::path dbs = root_ / "databases";
  // The 16-byte header of a SQLite file is 15 characters and a zero byte. The zero is added as a
  // char because a string built from a plain literal would end at it.
  const std::string sqlite = std::string("SQLite format 3") + '\0' + "rest of the page";
  write(dbs / "origin" / "good" / "IndexedDB.sqlite3", sqlite);
  // SQLite treats a file of zero bytes as a new, empty database, so this one has to stay.
  write(dbs / "origin" / "fresh" / "IndexedDB.sqlite3", "");
  write(dbs / "origin" / "bad" / "IndexedDB.sqlite3", "garbage garbage garbage");
  write(dbs / "origin" / "bad" / "IndexedDB.sqlite3-wal", "x");
  // These 6 bytes match the start of the header but end before its 16th byte, so the file counts
  // as unreadable.
  write(dbs / "origin" / "short" / "IndexedDB.sqlite3", "SQLite");
  write(dbs / "origin" / "other" / "notes.txt", "garbage");
  const auto moved = move_unreadable_databases_aside(dbs, "IndexedDB.sqlite3", root_ / "aside", "20250101-120000");
  ASSERT_EQ(moved.size(), 2u);
  for (const char* kept : {"good", "fresh", "other"}) EXPECT_TRUE(fs::exists(dbs / "origin" / kept)) << kept;
  // The folder around the database has to be gone, not just the file, so the -wal file beside the
  // bad one leaves with it.
  for (const char* gone : {"bad", "short"}) EXPECT_FALSE(fs::exists(dbs / "origin" / gone)) << gone;
  for (const auto& m : moved) {
    EXPECT_EQ(m.parent_path(), root_ / "aside");
    // rfind with position 0 can match only at the start, which makes this a prefix check.
    EXPECT_EQ(m.filename().string().rfind("20250101-120000-", 0), 0u) << m;
    EXPECT_TRUE(fs::exists(m / "IndexedDB.sqlite3"));
  }
}

TEST_F(StorageFolder, NothingToMoveWhenThereAreNoDatabases) {
  EXPECT_TRUE(move_unreadable_databases_aside(root_ / "missing", "IndexedDB.sqlite3", root_ / "aside", "s").empty());
  EXPECT_FALSE(fs::exists(root_ / "aside"));
}

}  // namespace
}  // namespace tessaline
