#pragma once
// Shared by the update suites: the throw-away signing keys and certificates of the build folder,
// signing with the minisign tool, and zip archives made in memory.
#include <minizip/zip.h>

#include "core/update/minisign.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace tessaline::testing {

inline std::filesystem::path update_test_dir() { return UPDATE_TEST_DIR; }

inline std::string read_file(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The base64 text of a key pair's public-key file, as the settings carry it.
std::string configured_key(const std::string& pair);

// The base64 text of the .sig file the minisign tool makes for `data` ("ED" form, or the legacy
// "Ed" form), with the given trusted comment.
inline std::string sign(const std::string& data, const std::string& pair = "test", bool legacy = false,
                        const std::string& comment = "timestamp:1 file:package") {
  const auto dir = update_test_dir() / "signing";
  std::filesystem::create_directories(dir);
  static int counter = 0;
  const auto file = dir / ("data" + std::to_string(++counter));
  std::ofstream(file, std::ios::binary) << data;
  const std::string cmd = "minisign -S -s '" + (update_test_dir() / (pair + ".key")).string() + "' -m '" +
                          file.string() + "' -t '" + comment + "'" + (legacy ? " -l" : "") + " >/dev/null 2>&1";
  if (std::system(cmd.c_str()) != 0) return "signing failed";
  const std::string sig = read_file(file.string() + ".minisig");
  std::filesystem::remove(file);
  std::filesystem::remove(file.string() + ".minisig");
  return encode_base64(sig);
}

// A zip archive holding the given (name, content) entries.
inline std::string make_zip(const std::vector<std::pair<std::string, std::string>>& entries) {
  const auto path = update_test_dir() / "made.zip";
  zipFile z = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
  for (const auto& [name, content] : entries) {
    zipOpenNewFileInZip(z, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION);
    zipWriteInFileInZip(z, content.data(), static_cast<unsigned>(content.size()));
    zipCloseFileInZip(z);
  }
  zipClose(z, nullptr);
  std::string bytes = read_file(path);
  std::filesystem::remove(path);
  return bytes;
}

inline std::string configured_key(const std::string& pair) {
  return encode_base64(read_file(update_test_dir() / (pair + ".pub")));
}

// The certificates of make_test_ca.sh, made once per build folder.
inline std::filesystem::path test_certificates() {
  static const std::filesystem::path dir = [] {
    const auto d = update_test_dir() / "tls";
    const std::string cmd = "bash '" + std::string(UPDATE_TEST_CA_SCRIPT) + "' '" + d.string() + "'";
    if (std::system(cmd.c_str()) != 0) std::fprintf(stderr, "could not make the test certificates\n");
    return d;
  }();
  return dir;
}

}  // namespace tessaline::testing
