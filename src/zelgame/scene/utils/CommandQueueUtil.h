// The main player's waiting orders, first in, first out.
#pragma once

#include <optional>

#include "zelgame/scene/model/vo/CommandVo.h"

namespace CommandQueueUtil {

void addCommand(CommandVo command);
/// Takes the next one out.
std::optional<CommandVo> getCommand();
int getCommandNum();
void clearCommand();
void removeDizzyCommands();

}  // namespace CommandQueueUtil
