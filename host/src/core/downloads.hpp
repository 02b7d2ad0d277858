#pragma once
// Which files the page may save into the user's Downloads folder, and under which name. Only the
// page's own exports qualify: files it made itself (an object address of the app's origin) with
// a picture or PDF name. Anything else a page could start (attachments, data: addresses, other
// file types such as desktop entries) is refused.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/navigation.hpp"

namespace tessaline {

// "blob:" followed by an address of the app's own origin.
bool is_page_file_address(std::string_view uri, const NavigationRules& rules);

// The file name to save under, or nothing when the download is refused.
std::optional<std::string> accepted_download_name(std::string_view request_uri, std::string_view suggested_name,
                                                  const NavigationRules& rules);

// The name itself when it is free, else "name (1).ext", "name (2).ext" and so on, so that a
// second export never fails on (or overwrites) the first file.
std::string unique_download_name(const std::string& name, const std::function<bool(const std::string&)>& taken);

}  // namespace tessaline
