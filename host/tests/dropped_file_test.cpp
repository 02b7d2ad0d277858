// A file dropped on the window from another program: which addresses name a local file, which
// files (on the real disk) become a picture for the page, and which drop's picture is sent.
#include "core/window/dropped_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cctype>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>

#include "core/bridge/codec.hpp"
#include "fake_file_system.hpp"
#include "test_support.hpp"

namespace tessaline {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ScratchFolder;
using testing::write_text;

const std::string kJpeg = std::string("\xFF\xD8\xFF\xE0\0\x10JFIF\0", 11) + "pixels";
const std::string kPng = std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);

// The address a file manager hands out for a path: each byte outside the unreserved set escaped.
std::string file_uri(const fs::path& path) {
  std::string uri = "file://";
  for (unsigned char c : path.string()) {
    if (std::isalnum(c) || std::string_view("/-._~").find(static_cast<char>(c)) != std::string_view::npos) {
      uri.push_back(static_cast<char>(c));
    } else {
      constexpr const char* hex = "0123456789ABCDEF";
      uri += {'%', hex[c >> 4], hex[c & 15]};
    }
  }
  return uri;
}

TEST(DroppedFile, ImageTypesComeFromTheBytesAlone) {
  struct Case {
    std::string bytes;
    const char* type;
  };
  std::string bmp = "BM" + std::string(12, '\0') + std::string("\x28\0\0\0", 4) + std::string(8, '\0');
  std::string bmp_text = "BM" + std::string(12, ' ') + "a note here";
  const Case cases[] = {
      {kJpeg, "image/jpeg"},
      {kPng, "image/png"},
      {"GIF89a\x01\0\x01\0"s, "image/gif"},
      {"GIF87a\x01\0\x01\0"s, "image/gif"},
      {"RIFF\x24\0\0\0WEBPVP8 "s, "image/webp"},
      {bmp, "image/bmp"},
      {"RIFF\x24\0\0\0WAVEfmt "s, ""},  // a sound in the same wrapper
      {bmp_text, ""},                   // "BM" and text, no bitmap header
      {"BM", ""},
      {"\xFF\xD8", ""},
      {"<svg xmlns='http://www.w3.org/2000/svg'/>", ""},
      {"%PDF-1.7", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(image_type_of(c.bytes), c.type);
  }
}

TEST(DroppedFile, OnlyFileAddressesOnThisMachineNameAPath) {
  struct Case {
    const char* uri;
    std::optional<std::string> path;
  };
  const Case cases[] = {
      {"file:///home/u/Pictures/quilt.jpg", "/home/u/Pictures/quilt.jpg"},
      {"file:///home/u/Quilt%20photo%20%E2%9C%93.jpg", "/home/u/Quilt photo \xE2\x9C\x93.jpg"},
      {"file://localhost/home/u/a.png", "/home/u/a.png"},
      {"FILE:///home/u/a.png", "/home/u/a.png"},
      {"file:///home/u/a.png\r", "/home/u/a.png"},
      {"file://fileserver/share/a.png", std::nullopt},
      {"file://localhost.evil.example/a.png", std::nullopt},
      {"https://example.com/a.png", std::nullopt},
      {"data:image/png;base64,iVBORw0KGgo=", std::nullopt},
      {"file:a.png", std::nullopt},
      {"file://", std::nullopt},
      {"file:///home/u/", std::nullopt},
      {"file:///home/u%2F..%2F..%2Fetc/a.png", std::nullopt},
      {"file:///home/u/a.png%00.txt", std::nullopt},
      {"file:///home/u/a%zz.png", std::nullopt},
      {"file:///home/u/a.png?x=1", std::nullopt},
      {"file:///home/u/a.png#top", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.uri);
    EXPECT_EQ(local_file_path(c.uri), c.path);
  }
}

// Each case is one drop's addresses over the same folder.
TEST(DroppedFile, OnlyTheFirstLocalFileIsReadAndOnlyWhenItIsAnImage) {
  ScratchFolder dir;
  ASSERT_FALSE(dir.path().empty());
  write_text(dir / "Quilt photo #1.jpg", kJpeg);
  write_text(dir / "swatch.png", kPng);
  write_text(dir / "notes.jpg", "just some text");
  write_text(dir / "almost.jpg", kJpeg);
  fs::resize_file(dir / "almost.jpg", kMaxDroppedFileBytes);
  write_text(dir / "huge.jpg", kJpeg);
  fs::resize_file(dir / "huge.jpg", kMaxDroppedFileBytes + 1);
  fs::create_symlink(dir / "swatch.png", dir / "link.png");
  fs::create_directory(dir / "folder.jpg");
  ASSERT_EQ(::mkfifo((dir / "pipe.jpg").c_str(), 0600), 0);

  struct Case {
    const char* what;
    std::vector<std::string> uris;
    const char* name;  // nullptr: no picture
    const char* type;
  };
  const auto at = [&dir](const char* name) { return file_uri(dir / name); };
  const Case cases[] = {
      {"a photo with an escaped name", {at("Quilt photo #1.jpg")}, "Quilt photo #1.jpg", "image/jpeg"},
      {"a file named by this machine", {"file://localhost" + at("swatch.png").substr(7)}, "swatch.png", "image/png"},
      {"the size limit itself", {at("almost.jpg")}, "almost.jpg", "image/jpeg"},
      {"past the size limit", {at("huge.jpg")}, nullptr, nullptr},
      {"text named like a photo", {at("notes.jpg")}, nullptr, nullptr},
      {"a link to a photo", {at("link.png")}, nullptr, nullptr},
      {"a folder", {at("folder.jpg")}, nullptr, nullptr},
      {"a pipe, never waited on", {at("pipe.jpg")}, nullptr, nullptr},
      {"a missing file", {at("gone.jpg")}, nullptr, nullptr},
      {"a web address", {"https://example.com/photo.jpg"}, nullptr, nullptr},
      {"a file on another machine", {"file://fileserver" + at("swatch.png").substr(7)}, nullptr, nullptr},
      {"no addresses", {}, nullptr, nullptr},
      {"a web address before the files",
       {"https://example.com/a.jpg", at("swatch.png"), at("Quilt photo #1.jpg")},
       "swatch.png",
       "image/png"},
      {"a first file that is no image", {at("notes.jpg"), at("swatch.png")}, nullptr, nullptr},
  };
  PosixFileSystem disk;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto file = read_dropped_file(disk, c.uris);
    if (c.name == nullptr) {
      EXPECT_FALSE(file.ok());
      continue;
    }
    ASSERT_TRUE(file.ok()) << file.error();
    EXPECT_EQ(file.value().name, c.name);
    EXPECT_EQ(file.value().type, c.type);
    std::ifstream in(dir / c.name, std::ios::binary);
    EXPECT_EQ(file.value().bytes, std::string(std::istreambuf_iterator<char>(in), {}));
  }
}

// What the page is sent for a dropped picture, as the drops arrive: recorded, and waited for.
struct SentEvents {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::pair<std::string, nlohmann::json>> events;

  DroppedPhotos::Send send() {
    return [this](const std::string& event, const nlohmann::json& payload) {
      std::lock_guard lock(mutex);
      events.emplace_back(event, payload);
      changed.notify_all();
    };
  }
  std::vector<std::pair<std::string, nlohmann::json>> wait_for(std::size_t count) {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return events.size() >= count; });
    return events;
  }
};

TEST(DroppedPhotos, ThePageIsSentThePicturesNameTypeAndBytesButNeverItsFolder) {
  testing::FakeFileSystem fs;
  const std::string jpeg = kJpeg + std::string(300, '\x7F');
  fs.add_file("/home/u/Pictures/Quilt photo.jpg", jpeg);
  SentEvents sent;
  DroppedPhotos photos(fs, sent.send());
  photos.dropped({"https://example.com/a.jpg", "file:///home/u/Pictures/Quilt%20photo.jpg"});
  const auto events = sent.wait_for(2);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].first, "dropped-photo");
  EXPECT_EQ(events[0].second, nlohmann::json({{"status", "reading"}}));
  EXPECT_EQ(events[1].first, "dropped-photo");
  const nlohmann::json& payload = events[1].second;
  EXPECT_EQ(payload["name"], "Quilt photo.jpg");
  EXPECT_EQ(payload["type"], "image/jpeg");
  EXPECT_EQ(from_base64(payload["data"].get<std::string>()), jpeg);
  EXPECT_EQ(payload.size(), 3u);
  EXPECT_EQ(payload.dump().find("Pictures"), std::string::npos);
}

// A name that would reach the page with control or bidirectional characters reaches it without
// them, as a download's name must be free of them; a name of nothing else gets a plain one.
TEST(DroppedPhotos, ThePageNeverSeesControlOrBidirectionalCharactersOfTheName) {
  const std::pair<std::string, std::string> cases[] = {
      {"ctl\x1b[31m\x07\u202egpj.exe", "ctl[31mgpj.exe"},
      {"\u202e\x1b", "photo"},
  };
  for (const auto& [name, shown] : cases) {
    testing::FakeFileSystem fs;
    fs.add_file("/home/u/" + name, kJpeg);
    SentEvents sent;
    DroppedPhotos photos(fs, sent.send());
    std::string uri = "file:///home/u/";
    for (const unsigned char c : name) {
      constexpr const char* hex = "0123456789ABCDEF";
      uri += {'%', hex[c >> 4], hex[c & 15]};
    }
    photos.dropped({uri});
    const auto events = sent.wait_for(2);
    EXPECT_EQ(events.back().second["name"], shown);
  }
}

// A drop that comes while the one before is read replaces it: the earlier picture is never sent,
// also when the later drop brings nothing (as one from inside the program, with no addresses).
TEST(DroppedPhotos, OnlyTheLatestDropsPictureIsSent) {
  testing::FakeFileSystem fs;
  fs.add_file("/home/u/first.jpg", kJpeg);
  fs.add_file("/home/u/second.png", kPng);
  fs.add_file("/home/u/third.png", kPng);
  SentEvents sent;
  DroppedPhotos* photos = nullptr;
  std::promise<void> replaced;
  // The next drop arrives while a file is read.
  fs.on_read = [&](const std::string& path) {
    if (path == "/home/u/first.jpg") photos->dropped({"file:///home/u/second.png"});
    if (path == "/home/u/second.png") {
      photos->dropped({});
      replaced.set_value();
    }
  };
  {
    DroppedPhotos watching(fs, sent.send());
    photos = &watching;
    watching.dropped({"file:///home/u/first.jpg"});
    replaced.get_future().wait();
    watching.dropped({"file:///home/u/third.png"});
    sent.wait_for(4);
  }
  // Each drop that named a file was announced; only the last one's outcome was sent.
  std::vector<nlohmann::json> payloads;
  for (const auto& e : sent.events) payloads.push_back(e.second);
  const nlohmann::json reading = {{"status", "reading"}};
  ASSERT_EQ(payloads.size(), 4u);
  EXPECT_EQ(payloads[0], reading);
  EXPECT_EQ(payloads[1], reading);
  EXPECT_EQ(payloads[2], reading);
  EXPECT_EQ(payloads[3]["name"], "third.png");
}

// A drop whose file is no picture the page may have says so, after saying it was being read; a
// drop that named no file (a drag inside the program) is sent nothing at all.
TEST(DroppedPhotos, ADropOfAFileThatIsNoPictureSaysNoneIsComing) {
  testing::FakeFileSystem fs;
  fs.add_file("/home/u/notes.jpg", "just some text");
  SentEvents sent;
  {
    DroppedPhotos photos(fs, sent.send());
    photos.dropped({});
    photos.dropped({"https://example.com/a.jpg"});
    photos.dropped({"file:///home/u/notes.jpg"});
    sent.wait_for(2);
  }
  ASSERT_EQ(sent.events.size(), 2u);
  EXPECT_EQ(sent.events[0].second, nlohmann::json({{"status", "reading"}}));
  EXPECT_EQ(sent.events[1].second, nlohmann::json({{"status", "none"}}));
}

}  // namespace
}  // namespace tessaline
