#include "core/files/file_system.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include <memory>

namespace tessaline {
namespace {

Error os_error(const std::string& what, const std::string& path) {
  return Error{what + " " + path + ": " + std::strerror(errno)};
}

// Closes the descriptor on every path out of a function.
struct Fd {
  explicit Fd(int d) : fd(d) {}
  int fd;
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

Error too_large(const std::string& path, std::size_t limit) {
  return Error{"file too large: " + path + " (the host reads at most " + std::to_string(limit >> 20) + " MiB)"};
}

Status write_all(int fd, std::string_view bytes, const std::string& path) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return os_error("cannot write", path);
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  if (::fsync(fd) != 0) return os_error("cannot flush", path);
  return Done{};
}

// open() narrows the bits by the umask; a file that replaces another keeps the old one's bits.
Status fill(int fd, std::string_view bytes, std::optional<unsigned> mode, const std::string& path) {
  if (mode && ::fchmod(fd, *mode) != 0) return os_error("cannot set mode of", path);
  return write_all(fd, bytes, path);
}

// An unnamed file in `path`'s folder, written whole and then linked in under `path`. Nothing when
// the file system (or a missing /proc) does not allow it; the caller then writes a named file.
std::optional<Status> write_unnamed_then_link(const std::string& path, std::string_view bytes,
                                              std::optional<unsigned> mode) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return std::nullopt;
  const std::string folder = slash == 0 ? "/" : path.substr(0, slash);
  Fd f{::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666)};
  if (f.fd < 0) return std::nullopt;
  if (Status filled = fill(f.fd, bytes, mode, path); !filled) return filled;
  const std::string self = "/proc/self/fd/" + std::to_string(f.fd);
  if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) return Status(Done{});
  if (errno == EEXIST) return os_error("cannot create", path);
  return std::nullopt;
}

}  // namespace

std::string not_regular_file_text(std::string_view path) { return "not a regular file: " + std::string(path); }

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

Result<std::vector<std::string>> PosixFileSystem::list_dir(const std::string& folder) const {
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
  if (!dir) return os_error("cannot list", folder);
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(dir.get())) {
    std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  return names;
}

Result<std::string> PosixFileSystem::read_at_most(const std::string& path, std::size_t limit) const {
  // Looked at before opening, so that not even the open of a FIFO or device happens; the open
  // itself neither waits nor follows a link, and what it opened is checked again.
  if (kind(path) != NodeKind::File) return Error{not_regular_file_text(path)};
  Fd f{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW)};
  if (f.fd < 0) return errno == ELOOP ? Error{not_regular_file_text(path)} : os_error("cannot open", path);
  struct stat st {};
  if (::fstat(f.fd, &st) != 0) return os_error("cannot read", path);
  if (!S_ISREG(st.st_mode)) return Error{not_regular_file_text(path)};
  if (static_cast<std::size_t>(st.st_size) > limit) return too_large(path, limit);
  std::string out;
  out.reserve(static_cast<std::size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(f.fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return os_error("cannot read", path);
    if (n == 0) break;
    // The file may grow while it is read.
    if (out.size() + static_cast<size_t>(n) > limit) return too_large(path, limit);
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
  if (auto linked = write_unnamed_then_link(path, bytes, mode)) return *linked;
  Fd f{::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666)};
  if (f.fd < 0) return os_error("cannot create", path);
  return fill(f.fd, bytes, mode, path);
}

Status PosixFileSystem::rename(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return os_error("cannot replace", to);
  return Done{};
}

void PosixFileSystem::remove(const std::string& path) { ::unlink(path.c_str()); }

}  // namespace tessaline
