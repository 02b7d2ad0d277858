// The context constants of probe programs that run as the shipped program does: each probe's own
// source then adds only what it puts into the pages (`install_program_extras`).
#include "app/run_app.hpp"

namespace tessaline {

ContextConstants program_context_constants() { return shipped_context_constants(); }

}  // namespace tessaline
