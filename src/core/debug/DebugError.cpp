/*
 * Chooses between throwing and logging by the game's `Debug` setting, read at each call.
 */
#include "core/debug/DebugError.h"

#include "core/Config.h"
#include "core/GameMode.h"
#include "platform/base/Guard.h"
#include "platform/base/Log.h"

void debugError(std::string_view text) {
    if (game().config().Debug) fail(text);
    log_warn("debugError:{}", text);
}
