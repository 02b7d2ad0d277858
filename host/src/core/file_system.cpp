#include "core/file_system.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include <vector>

namespace tessaline {
namespace {

Error os_error(const std::string& what, const std::string& path) {
  return Error{what + " " + path + ": " + std::strerror(errno)};
}

// Closes the descriptor on every path out of a function.
struct Fd {
  int fd;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

NodeKind PosixFileSystem::kind(const std::string& path) const {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return NodeKind::Missing;
  if (S_ISLNK(st.st_mode)) return NodeKind::Symlink;
  if (S_ISDIR(st.st_mode)) return NodeKind::Directory;
  if (S_ISREG(st.st_mode)) return NodeKind::File;
  return NodeKind::Other;
}

Result<std::string> PosixFileSystem::read_link(const std::string& path) const {
  std::vector<char> buf(4096);
  ssize_t n = ::readlink(path.c_str(), buf.data(), buf.size());
  if (n < 0) return os_error("cannot read link", path);
  if (static_cast<size_t>(n) == buf.size()) return Error{"link target too long: " + path};
  return std::string(buf.data(), static_cast<size_t>(n));
}

std::string PosixFileSystem::current_dir() const {
  std::vector<char> buf(4096);
  if (::getcwd(buf.data(), buf.size()) == nullptr) return "/";
  return buf.data();
}

Result<std::string> PosixFileSystem::read_file(const std::string& path) const {
  Fd f{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  if (f.fd < 0) return os_error("cannot open", path);
  std::string out;
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(f.fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return os_error("cannot read", path);
    if (n == 0) break;
    out.append(buf, static_cast<size_t>(n));
  }
  return out;
}

std::optional<unsigned> PosixFileSystem::mode(const std::string& path) const {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return static_cast<unsigned>(st.st_mode & 07777);
}

Status PosixFileSystem::write_new_file(const std::string& path, std::string_view bytes, std::optional<unsigned> mode) {
  Fd f{::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666)};
  if (f.fd < 0) return os_error("cannot create", path);
  // open() narrows the bits by the umask; a file that replaces another keeps the old one's bits.
  if (mode && ::fchmod(f.fd, *mode) != 0) return os_error("cannot set mode of", path);
  while (!bytes.empty()) {
    ssize_t n = ::write(f.fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return os_error("cannot write", path);
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  if (::fsync(f.fd) != 0) return os_error("cannot flush", path);
  return Done{};
}

Status PosixFileSystem::rename(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return os_error("cannot replace", to);
  return Done{};
}

void PosixFileSystem::remove(const std::string& path) { ::unlink(path.c_str()); }

}  // namespace tessaline
