#pragma once
// Shared helpers for the host's GoogleTest suites.
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tessaline::testing {

inline std::filesystem::path fixture_dist() { return std::filesystem::path(TEST_DATA_DIR) / "dist"; }

inline std::string read_fixture(const std::string& key) {
  std::ifstream in(fixture_dist() / key.substr(1), std::ios::binary);
  std::ostringstream buf;
  buf << in.rdbuf();
  return buf.str();
}

// A fresh folder under /tmp, removed with everything in it when the test ends; an empty path when
// none could be made.
class ScratchFolder {
 public:
  ScratchFolder() {
    char tmpl[] = "/tmp/tessaline-disk-XXXXXX";
    root_ = ::mkdtemp(tmpl) != nullptr ? std::filesystem::path(tmpl) : std::filesystem::path();
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  std::filesystem::path operator/(const std::string& name) const { return root_ / name; }
  const std::filesystem::path& path() const { return root_; }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(root_)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }

 private:
  std::filesystem::path root_;
};

inline void write_text(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace tessaline::testing
