/*
 * Checks the choice between default and CPU painting, which rests on the entry names in a device
 * folder and on whether the user forced compositing.
 */
#include "core/window/page_painting.hpp"

#include <gtest/gtest.h>

#include "fake_file_system.hpp"

namespace tessaline {
namespace {

// A "card" entry alone does not count: card0 gives Cpu, card0 with renderD128 gives Default. The
// forced flag gives Default even with no devices.
TEST(PagePainting, PaintsOnTheCpuWhereNoGpuRenderNodeExists) {
  using P = PagePainting;
  const struct {
    const char* what;
    std::vector<std::string> devices;  // entries of /dev/dri; empty: no such folder
    bool forced_compositing;
    P expected;
  } cases[] = {
      {"a GPU render node", {"card0", "renderD128"}, false, P::Default},
      {"two GPUs", {"card0", "card1", "renderD128", "renderD129"}, false, P::Default},
      {"no GPU devices at all (Xvfb, a virtual machine)", {}, false, P::Cpu},
      {"a display controller without a render node", {"card0"}, false, P::Cpu},
      {"an empty device folder", {"by-path"}, false, P::Cpu},
      {"no GPU, but WebKit's OpenGL path forced by the user", {}, true, P::Default},
      {"a GPU and WebKit's OpenGL path forced", {"renderD128"}, true, P::Default},
  };
  for (const auto& c : cases) {
    // Fresh for each case, so no device carries over.
    testing::FakeFileSystem files;
    files.add_dir("/dev");
    // With no names this adds nothing, so /dev/dri itself stays missing.
    for (const auto& name : c.devices) files.add_file("/dev/dri/" + name, "");
    EXPECT_EQ(choose_page_painting(files, "/dev/dri", c.forced_compositing), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace tessaline
