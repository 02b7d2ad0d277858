// The real disk: what the file commands refuse to read, and what a save cut short leaves.
#include "core/files/file_system.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "core/files/file_ops.hpp"
#include "test_support.hpp"

namespace tessaline {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using testing::ScratchFolder;
using testing::write_text;

std::string read_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A read of anything but a regular file is refused at once. Should it wait on a FIFO instead, a
// writer is opened after a while so that the test fails rather than hangs.
TEST(PosixFileSystem, ReadsOnlyRegularFiles) {
  ScratchFolder dir;
  ASSERT_FALSE(dir.path().empty());
  write_text(dir / "q.tessaline", "quilt");
  ASSERT_EQ(::mkfifo((dir / "pipe.tessaline").c_str(), 0600), 0);
  fs::create_directory(dir / "folder.tessaline");
  fs::create_symlink(dir / "q.tessaline", dir / "link.tessaline");

  PosixFileSystem disk;
  EXPECT_EQ(disk.read_file((dir / "q.tessaline").string()).value(), "quilt");
  for (const std::string path : {(dir / "pipe.tessaline").string(), (dir / "folder.tessaline").string(),
                                 (dir / "link.tessaline").string(), std::string("/dev/zero")}) {
    SCOPED_TRACE(path);
    auto read = std::async(std::launch::async, [&disk, path] { return disk.read_file(path); });
    if (read.wait_for(5s) != std::future_status::ready) {
      ADD_FAILURE() << "the read waited";
      ::close(::open(path.c_str(), O_WRONLY | O_NONBLOCK));
    }
    auto result = read.get();
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error(), "not a regular file: " + path);
  }
}

// A file past the limit is refused without reading it (a sparse file: no disk space taken).
TEST(PosixFileSystem, RefusesFilesPastTheReadLimit) {
  ScratchFolder dir;
  const std::string big = (dir / "big.tessaline").string();
  {
    int fd = ::open(big.c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(kMaxReadBytes) + 1), 0);
    ::close(fd);
  }
  auto read = PosixFileSystem().read_file(big);
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.error(), "file too large: " + big + " (the host reads at most 256 MiB)");
}

TEST(PosixFileSystem, ReplacesOnlyRegularFiles) {
  ScratchFolder dir;
  const std::string pipe = (dir / "pipe.tessaline").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  PosixFileSystem disk;
  Status written = replace_file(disk, pipe, "x");
  ASSERT_FALSE(written.ok());
  EXPECT_EQ(written.error(), "not a regular file: " + pipe);
  EXPECT_EQ(dir.names(), std::vector<std::string>{"pipe.tessaline"});
}

// A save killed in the middle of its write (here: by the file size limit, whose signal handler
// kills the process outright) leaves the old file whole and no temporary beside it.
TEST(PosixFileSystem, ASaveKilledMidWriteLeavesTheOldFileAndNoTemporary) {
  ScratchFolder dir;
  const std::string path = (dir / "q.tessaline").string();
  write_text(path, "old");
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    struct rlimit size_limit {};
    size_limit.rlim_cur = size_limit.rlim_max = 1 << 20;
    ::setrlimit(RLIMIT_FSIZE, &size_limit);
    ::signal(
        SIGXFSZ, +[](int) { ::kill(::getpid(), SIGKILL); });
    PosixFileSystem disk;
    replace_file(disk, path, std::string(4 << 20, 'n'));
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
  EXPECT_EQ(read_text(path), "old");
  EXPECT_EQ(dir.names(), std::vector<std::string>{"q.tessaline"});
}

// Where a killed save did leave its temporary (a file system without unnamed files), the next
// save of the same file takes it away; other files are kept.
TEST(PosixFileSystem, TheNextSaveRemovesTemporariesLeftBehind) {
  ScratchFolder dir;
  write_text(dir / "q.tessaline", "old");
  for (const char* name : {".q.tessaline.12345-6-0.tmp", ".q.tessaline.1-2-3.tmp", ".q.tessaline.backup.tmp",
                           ".q.tessaline.1-2.tmp", ".other.tessaline.1-2-3.tmp", "q.tessaline.1-2-3.tmp"}) {
    write_text(dir / name, "left");
  }
  PosixFileSystem disk;
  ASSERT_TRUE(replace_file(disk, (dir / "q.tessaline").string(), "new"));
  EXPECT_EQ(read_text(dir / "q.tessaline"), "new");
  EXPECT_EQ(dir.names(), (std::vector<std::string>{".other.tessaline.1-2-3.tmp", ".q.tessaline.1-2.tmp",
                                                   ".q.tessaline.backup.tmp", "q.tessaline", "q.tessaline.1-2-3.tmp"}));
}

}  // namespace
}  // namespace tessaline
