#include "core/window/page_painting.hpp"

namespace tessaline {

PagePainting choose_page_painting(const FileSystem& files, const std::string& dri, bool forced_compositing) {
  if (forced_compositing) return PagePainting::Default;
  auto entries = files.list_dir(dri);
  if (!entries) return PagePainting::Cpu;
  for (const auto& name : entries.value()) {
    if (std::string_view(name).starts_with("renderD")) return PagePainting::Default;
  }
  return PagePainting::Cpu;
}

}  // namespace tessaline
