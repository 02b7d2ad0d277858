#pragma once
// The folder where the web view keeps the page's storage (the autosaved design among it). When
// it cannot be used, every autosave would be lost without a word: the host checks it at start-up,
// tells the user why, and moves an unreadable database aside instead of failing on it forever.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaline {

// Makes the folder when it is missing, then makes and removes a file in it. Gives the notice for
// the user when that fails, nothing when the folder can be used.
std::optional<std::string> storage_folder_problem(const std::filesystem::path& folder);

// Every database file named `file_name` below `root` whose bytes are not an SQLite database
// moves, with its folder, into `aside` (made when needed) under a name carrying `stamp`. Gives
// the folders it made.
std::vector<std::filesystem::path> move_unreadable_databases_aside(const std::filesystem::path& root,
                                                                   std::string_view file_name,
                                                                   const std::filesystem::path& aside,
                                                                   std::string_view stamp);

std::string unreadable_store_notice(const std::filesystem::path& aside);

}  // namespace tessaline
