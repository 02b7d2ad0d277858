#pragma once
// A named thread with a stack of a chosen size, joined at once. std::thread cannot set a stack
// size, so this goes through pthread attributes.
#include "core/base/result.hpp"

#include <cstddef>
#include <functional>
#include <string>

namespace tessaline {

inline constexpr std::size_t kContextThreadStackBytes = std::size_t{8} * 1024 * 1024;

// Runs body on the new thread and waits for it to end. Fails only when the thread cannot be
// started; the error names the stack size and the system's reason.
Status run_on_dedicated_thread(const std::string& name, std::size_t stack_bytes, std::function<void()> body);

}  // namespace tessaline
