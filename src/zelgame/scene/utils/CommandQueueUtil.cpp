/*
 * Keeps the waiting commands in one queue that all these functions share: addCommand appends at
 * the back and getCommand takes from the front.
 */
#include "zelgame/scene/utils/CommandQueueUtil.h"

#include <deque>

#include "core/base/PerRun.h"
#include "platform/base/Numbers.h"

namespace CommandQueueUtil {
namespace {

struct Queue : PerRun<Queue> {
    std::deque<CommandVo> commands;
};

}  // namespace

void addCommand(CommandVo command) {
    Queue::get().commands.push_back(std::move(command));
}

std::optional<CommandVo> getCommand() {
    auto& commands = Queue::get().commands;
    if (commands.empty()) return std::nullopt;
    // Moved out before the pop, which destroys the front element.
    CommandVo next = std::move(commands.front());
    commands.pop_front();
    return next;
}

int getCommandNum() {
    return countOf(Queue::get().commands);
}

void clearCommand() {
    Queue::get().commands.clear();
}

void removeDizzyCommands() {
    // The commands that stay keep their order.
    std::erase_if(Queue::get().commands,
                  [](const CommandVo& command) { return std::holds_alternative<Command::Dizzy>(command); });
}

}  // namespace CommandQueueUtil
