#include "core/files/file_ops.hpp"

#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <set>
#include <vector>

namespace tessaline {
namespace {

constexpr int kMaxLinks = 40;

void push_components(std::deque<std::string>& todo, std::string_view path) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) slash = path.size();
    if (slash > start) parts.emplace_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  todo.insert(todo.begin(), parts.begin(), parts.end());
}

bool only_dots_left(const std::deque<std::string>& todo) {
  for (const auto& c : todo) {
    if (c != ".") return false;
  }
  return true;
}

std::string join(const std::vector<std::string>& done) {
  if (done.empty()) return "/";
  std::string out;
  for (const auto& c : done) out += "/" + c;
  return out;
}

std::string temp_name(const std::string& folder, const std::string& name, int attempt) {
  static std::atomic<unsigned> counter{0};
  auto now = std::chrono::steady_clock::now().time_since_epoch().count();
  return folder + (folder == "/" ? "" : "/") + "." + name + "." + std::to_string(now % 1000000007) + "-" +
         std::to_string(counter++) + "-" + std::to_string(attempt) + ".tmp";
}

// Whether `entry` is named as temp_name names the temporaries of `name`: "." name "." then three
// numbers joined by "-", then ".tmp".
bool is_temporary_of(std::string_view entry, const std::string& name) {
  const std::string head = "." + name + ".";
  constexpr std::string_view tail = ".tmp";
  if (entry.size() <= head.size() + tail.size() || entry.substr(0, head.size()) != head ||
      entry.substr(entry.size() - tail.size()) != tail) {
    return false;
  }
  std::string_view middle = entry.substr(head.size(), entry.size() - head.size() - tail.size());
  int numbers = 0;
  for (size_t start = 0; start <= middle.size(); ++numbers) {
    size_t dash = middle.find('-', start);
    if (dash == std::string_view::npos) dash = middle.size();
    if (dash == start || middle.substr(start, dash - start).find_first_not_of("0123456789") != std::string_view::npos) {
      return false;
    }
    start = dash + 1;
  }
  return numbers == 3;
}

// The temporaries this process is writing: a save of the same file running beside this one
// must keep its own.
class TemporariesInFlight {
 public:
  void add(const std::string& path) {
    std::lock_guard lock(mutex_);
    paths_.insert(path);
  }
  void remove(const std::string& path) {
    std::lock_guard lock(mutex_);
    paths_.erase(path);
  }
  bool contains(const std::string& path) {
    std::lock_guard lock(mutex_);
    return paths_.count(path) > 0;
  }

 private:
  std::mutex mutex_;
  std::set<std::string> paths_;
};

TemporariesInFlight& in_flight() {
  static TemporariesInFlight temporaries;
  return temporaries;
}

// A save that was killed before its rename left its temporary behind; the next save of the same
// file takes it away.
void remove_stale_temporaries(FileSystem& fs, const std::string& folder, const std::string& name) {
  auto entries = fs.list_dir(folder);
  if (!entries) return;
  for (const auto& entry : entries.value()) {
    if (!is_temporary_of(entry, name)) continue;
    std::string path = folder == "/" ? "" : folder;
    path += "/";
    path += entry;
    if (fs.kind(path) == NodeKind::File && !in_flight().contains(path)) fs.remove(path);
  }
}

}  // namespace

Result<std::string> canonical_path(const FileSystem& fs, std::string_view path) {
  if (path.empty()) return Error{"empty path"};
  std::deque<std::string> todo;
  push_components(todo, path);
  if (path[0] != '/') push_components(todo, fs.current_dir());

  std::vector<std::string> done;
  int links = 0;
  while (!todo.empty()) {
    std::string comp = std::move(todo.front());
    todo.pop_front();
    if (comp == ".") continue;
    if (comp == "..") {
      if (!done.empty()) done.pop_back();
      continue;
    }
    done.push_back(comp);
    std::string here = join(done);
    NodeKind kind = fs.kind(here);
    if (kind == NodeKind::Symlink) {
      if (++links > kMaxLinks) return Error{"too many symbolic links: " + std::string(path)};
      auto target = fs.read_link(here);
      if (!target) return Error{target.error()};
      done.pop_back();
      if (!target.value().empty() && target.value()[0] == '/') done.clear();
      push_components(todo, target.value());
      continue;
    }
    if (only_dots_left(todo)) break;
    if (kind != NodeKind::Directory) return Error{"no such folder: " + here};
  }
  return join(done);
}

std::pair<std::string, std::string> split_parent(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {".", path};
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

Status replace_file(FileSystem& fs, const std::string& path, std::string_view bytes) {
  auto [folder, name] = split_parent(path);
  if (name.empty()) return Error{"not a file path: " + path};
  const NodeKind target = fs.kind(path);
  if (target != NodeKind::Missing && target != NodeKind::File) return Error{not_regular_file_text(path)};
  remove_stale_temporaries(fs, folder, name);
  std::optional<unsigned> mode = fs.mode(path);
  for (int attempt = 0; attempt < 5; ++attempt) {
    std::string temp = temp_name(folder, name, attempt);
    if (fs.kind(temp) != NodeKind::Missing) continue;
    in_flight().add(temp);
    Status written = fs.write_new_file(temp, bytes, mode);
    Status done = written ? fs.rename(temp, path) : written;
    if (!done) fs.remove(temp);
    in_flight().remove(temp);
    return done;
  }
  return Error{"cannot find a free temporary name beside " + path};
}

}  // namespace tessaline
