/*
 * Keeps a queue of notices for each strip, highest priority first, and marks a strip busy while it
 * is fed.
 */
#include "zelgame/hud/model/HudModel.h"

#include <algorithm>

namespace {

/// Far more than could be shown while they are news.
constexpr std::size_t MOST_WAITING_NOTICES = 200;

}  // namespace

void HudModel::insertVo(RunningType strip, const ChatVo& notice) {
    auto& queue = lane(strip).queue;
    // Equal priorities keep their order of arrival: a 4 enters 5, 3, 3 right behind the 5.
    queue.insert(std::ranges::find_if(queue, [&](const ChatVo& other) { return other.priority < notice.priority; }),
                 notice);
    // The last of the lowest priority goes, which can be the new notice itself.
    if (queue.size() > MOST_WAITING_NOTICES) queue.pop_back();
}

std::optional<std::string> HudModel::takeNext(RunningType strip) {
    auto& [queue, isBusy] = lane(strip);
    isBusy = !queue.empty();
    if (!isBusy) return std::nullopt;
    std::string text = std::move(queue.front().content);
    queue.pop_front();
    return text;
}
