/*
 * Notes calls to unbuilt functions, one debug line for each distinct function name.
 */
#include "platform/base/NotYetBuilt.h"

#include "platform/base/Log.h"

void notYetBuilt(std::source_location caller) {
    // Verbose is tested first because logOnce would remember a line that logEvent then drops,
    // hiding it once verbose is turned on.
    if (Logger::isVerbose()) Logger::logOnce(LL_DEBUG, fmt::format("not yet built: {}", caller.function_name()));
}
