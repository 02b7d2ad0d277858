/*
 * Checks the rules that decide whether a download from the page is saved, under which name, and
 * what the user is told afterwards. A download passes through them in order: its address and
 * suggested name are judged first, then a ticket left by a recent press is spent, and a free file
 * name is picked. The ticket tests share one DownloadTickets object across their steps, so the
 * order of calls within a test matters. Times are passed in as values, so nothing here sleeps.
 */
#include "core/window/downloads.hpp"

#include <gtest/gtest.h>

#include <set>

namespace tessaline {
namespace {

NavigationRules rules() { return navigation_rules("tessaline", "localhost", PolicyHosts{}); }

TEST(Downloads, OnlyThePagesOwnPicturesAndPdfsAreSaved) {
  struct Case {
    const char* uri;
    const char* name;
    const char* expected;  // nullptr: refused
  };
  const Case cases[] = {
      {"blob:tessaline://localhost/6f1c-44", "tessaline-design.png", "tessaline-design.png"},
      {"blob:tessaline://localhost/6f1c-44", "tessaline-design.PDF", "tessaline-design.PDF"},
      {"blob:tessaline://localhost/6f1c-44", "evil-blob.desktop", nullptr},
      {"blob:tessaline://localhost/6f1c-44", "design.png.desktop", nullptr},
      {"blob:tessaline://localhost/6f1c-44", ".png", nullptr},
      {"blob:tessaline://localhost/6f1c-44", "../design.png", nullptr},
      {"blob:tessaline://localhost/6f1c-44", "a\nb.png", nullptr},
      {"blob:tessaline://localhost/6f1c-44", "design\u202egnp.pdf", nullptr},
      {"blob:tessaline://other/6f1c-44", "design.png", nullptr},
      {"blob:https://example.com/6f1c-44", "design.png", nullptr},
      {"data:image/png;base64,AAAA", "design.png", nullptr},
      {"tessaline://localhost/assets/a.png", "a.png", nullptr},
      {"https://example.com/design.pdf", "design.pdf", nullptr},
  };
  for (const auto& c : cases) {
    const auto got = accepted_download_name(c.uri, c.name, rules());
    if (c.expected) {
      EXPECT_EQ(got, std::optional<std::string>(c.expected)) << c.uri << " " << c.name;
    } else {
      EXPECT_FALSE(got.has_value()) << c.uri << " " << c.name;
    }
  }
}

TEST(Downloads, ASecondExportGetsANameOfItsOwn) {
  std::set<std::string> files;
  // Captures the set by reference, so each name inserted below is seen as taken by the next call.
  const auto taken = [&](const std::string& n) { return files.count(n) > 0; };
  for (const char* expected : {"tessaline-design.png", "tessaline-design (1).png", "tessaline-design (2).png"}) {
    const std::string name = unique_download_name("tessaline-design.png", taken);
    EXPECT_EQ(name, expected);
    files.insert(name);
  }
  // With no extension to stay in front of, the number goes at the very end.
  EXPECT_EQ(unique_download_name("notes", taken), "notes");
  files.insert("notes");
  EXPECT_EQ(unique_download_name("notes", taken), "notes (1)");
}

// One download per real click, within the minute after it; none without a click.
TEST(Downloads, EachRealClickLetsOneDownloadStartWithinItsWindow) {
  using Clock = DownloadTickets::Clock;
  using std::chrono::seconds;
  const Clock::time_point t0{};
  DownloadTickets tickets;
  EXPECT_FALSE(tickets.take(t0 + seconds(1))) << "no click yet";

  // Clicked at 10 s, this ticket would last until about 70 s; the take at 20 s uses it up.
  tickets.clicked(t0 + seconds(10));
  EXPECT_TRUE(tickets.take(t0 + seconds(20))) << "a slow export, ten seconds after its click";
  EXPECT_FALSE(tickets.take(t0 + seconds(20))) << "a second download of the same click";

  // 91 - 30 = 61 seconds, just over the minute.
  tickets.clicked(t0 + seconds(30));
  EXPECT_FALSE(tickets.take(t0 + seconds(91))) << "past the click's window";

  // Two clicks leave two tickets, so the third take fails although both clicks are still recent.
  tickets.clicked(t0 + seconds(100));
  tickets.clicked(t0 + seconds(101));
  EXPECT_TRUE(tickets.take(t0 + seconds(102)));
  EXPECT_TRUE(tickets.take(t0 + seconds(103)));
  EXPECT_FALSE(tickets.take(t0 + seconds(104)));

  // Earlier tickets are spent or expired by now, so the count below is the cap on waiting tickets,
  // not the 40 clicks.
  for (int i = 0; i < 40; ++i) tickets.clicked(t0 + seconds(200));
  int taken = 0;
  while (tickets.take(t0 + seconds(201))) ++taken;
  EXPECT_EQ(taken, static_cast<int>(DownloadTickets::kMostWaiting)) << "a flood of clicks";
}

// Only presses that activate what they are on count: the primary button's release, Enter and Space.
TEST(Downloads, OnlyActivatingPressesGiveATicket) {
  using Kind = UserInput::Kind;
  // Key names are matched exactly, so "return" in lower case gives nothing.
  const std::pair<UserInput, bool> cases[] = {
      {{Kind::ButtonRelease, 1, {}}, true},    {{Kind::ButtonRelease, 2, {}}, false},
      {{Kind::ButtonRelease, 3, {}}, false},   {{Kind::KeyPress, 0, "Return"}, true},
      {{Kind::KeyPress, 0, "KP_Enter"}, true}, {{Kind::KeyPress, 0, "ISO_Enter"}, true},
      {{Kind::KeyPress, 0, "space"}, true},    {{Kind::KeyPress, 0, "KP_Space"}, true},
      {{Kind::KeyPress, 0, "Down"}, false},    {{Kind::KeyPress, 0, "Tab"}, false},
      {{Kind::KeyPress, 0, "a"}, false},       {{Kind::KeyPress, 0, "return"}, false},
      {{Kind::KeyPress, 0, ""}, false},
  };
  for (const auto& [input, gives] : cases) {
    EXPECT_EQ(gives_download_ticket(input), gives) << input.button << " " << input.key_name;
  }
}

// A download that is not the page's own export (a frame of another origin, a data: address, a
// window the page opened) is refused before the ticket: the user's press is still there for the
// export it was meant for.
TEST(Downloads, AStrangersDownloadNeverSpendsTheUsersPress) {
  using Clock = DownloadTickets::Clock;
  const Clock::time_point t0{};
  DownloadTickets tickets;
  tickets.clicked(t0);
  const auto frame_blob = accepted_download_name("blob:https://accounts.google.com/1", "design.png", rules());
  EXPECT_EQ(decide_download(true, frame_blob.has_value(), tickets, t0), DownloadVerdict::NotAnExport);
  EXPECT_EQ(decide_download(false, true, tickets, t0), DownloadVerdict::NotFromWindow);
  EXPECT_EQ(decide_download(true, true, tickets, t0), DownloadVerdict::Save);
  // Proves the single press was spent by the Save above and by neither refusal before it.
  EXPECT_EQ(decide_download(true, true, tickets, t0), DownloadVerdict::NoTicket);
}

TEST(Downloads, TheNoticeNamesTheFileAndItsFolder) {
  // The folder is given with a trailing slash here and without one below; both must match, and the
  // text shows none.
  EXPECT_EQ(saved_file_text("/home/u/Downloads/tessaline-design (1).png", "/home/u/Downloads/"),
            "Saved \"tessaline-design (1).png\" in your Downloads folder (/home/u/Downloads).");
  EXPECT_EQ(saved_file_text("/srv/q/tessaline-design.pdf", "/home/u/Downloads"),
            "Saved \"tessaline-design.pdf\" in /srv/q.");
  EXPECT_EQ(containing_folder("/home/u/Downloads/tessaline-design.png"), "/home/u/Downloads");
  // A file directly under the root yields "/", not an empty string.
  EXPECT_EQ(containing_folder("/x.png"), "/");
}

}  // namespace
}  // namespace tessaline
