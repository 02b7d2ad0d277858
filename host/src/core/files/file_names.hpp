#pragma once
// Characters a file name from outside must never carry into what the user sees: control
// characters (C0, DEL, C1), which can rewrite a terminal or a label, and the bidirectional
// controls, which can show "gpj.exe" as "exe.jpg". The rule is shared by the names of saved
// downloads and the names of dropped files handed to the page.
#include <string>
#include <string_view>

namespace tessaline {

// The name without those characters; bytes that are not UTF-8 go too.
std::string without_unsafe_name_characters(std::string_view name);

// Whether the name holds any of them (or bytes that are not UTF-8).
bool has_unsafe_name_characters(std::string_view name);

}  // namespace tessaline
