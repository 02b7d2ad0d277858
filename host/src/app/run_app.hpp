#pragma once
// Start-up of the desktop host.
#include "core/context/app_context.hpp"
#include "platform/platform.hpp"

namespace tessaline {

inline constexpr int kStartupFailureExitCode = 101;

// Each program target links its own definitions of these two (src/app/app_constants.cpp for the
// shipped program, tests/variants/ for test and benchmark builds).
ContextConstants program_context_constants();
// Extra page scripts and handlers of a probe build; the shipped program adds none.
void install_program_extras(Platform& platform);

Result<AppContext> build_app_context(EmbeddedAssetStore store);
Result<AppContext> context_thread_main(EmbeddedAssetStore store);

// Never returns: the process ends inside the event loop, or with exit code 101 on a start-up failure.
[[noreturn]] void run_app();
[[noreturn]] void app_main();

}  // namespace tessaline
