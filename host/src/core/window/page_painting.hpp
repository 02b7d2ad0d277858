#pragma once
// How the web view paints the page. WebKit paints and composites with OpenGL by default; on a
// machine with no GPU (a virtual machine, a remote X server, a headless display) that OpenGL is
// Mesa's software rasteriser, which paints the wall's canvases and layers several times slower
// than WebKit's own CPU painting does. Without a GPU device the host asks for CPU painting.
#include <string_view>

#include "core/files/file_system.hpp"

namespace tessaline {

enum class PagePainting {
  Default,  // WebKit's own choice: OpenGL, on the GPU
  Cpu,      // no hardware acceleration: WebKit paints the page on the CPU
};

// `dri` is the folder of the kernel's GPU devices ("/dev/dri"); a render node ("renderD128")
// there is a GPU that OpenGL can use. `forced_compositing` is WebKit's own
// WEBKIT_FORCE_COMPOSITING_MODE: set, the user asked for OpenGL, and WebKit's choice stands.
PagePainting choose_page_painting(const FileSystem& files, const std::string& dri, bool forced_compositing);

}  // namespace tessaline
