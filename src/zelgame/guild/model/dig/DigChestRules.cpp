/*
 * Works out what the dig-chest windows show from plain values passed in, keeping no state of its
 * own. Times are in seconds, and the caller supplies the current time. Chest awards come from the
 * guild_box table, where awardOf() builds on boxRow().
 */
#include "zelgame/guild/model/dig/DigChestRules.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/managers/ConfigManager.h"
#include "platform/base/Log.h"
#include "schema/guild.h"

namespace DigChestRules {
namespace {

constexpr std::int64_t MINUTE = 60;
constexpr std::int64_t HOUR = 60 * MINUTE;

}  // namespace

// Whole hours are dropped: 3725 seconds gives "2分5秒", while chestCountdownText() gives "62:05" for
// the same value.
std::string cooldownText(std::int64_t secondsLeft) {
    const std::int64_t left = std::max<std::int64_t>(0, secondsLeft);
    return fmt::format("{}分{}秒", left % HOUR / MINUTE, left % MINUTE);
}

std::string chestCountdownText(std::int64_t secondsLeft) {
    const std::int64_t left = std::max<std::int64_t>(0, secondsLeft);
    return fmt::format("{:02}:{:02}", left / MINUTE, left % MINUTE);
}

int helpPauseLeft(std::int64_t acceptedAt, std::int64_t now) {
    if (acceptedAt <= 0) return 0;
    const std::int64_t elapsed = now - acceptedAt;
    // A start later than now counts as no pause. Accepted at 100, the wait is 7 at 103 and 0 from
    // 110 on.
    if (elapsed < 0 || elapsed >= HELP_PAUSE_SECONDS) return 0;
    return static_cast<int>(HELP_PAUSE_SECONDS - elapsed);
}

bool refreshDot(const DotState& state) {
    return !state.muted && state.quality < TOP_QUALITY && state.freeRefreshes > 0 && state.canDig;
}

// With digging possible and dots not muted, exactly one of digDot() and refreshDot() is true; a
// change to one condition needs its opposite in the other.
bool digDot(const DotState& state) {
    if (state.muted || !state.canDig) return false;
    return state.freeRefreshes <= 0 || state.quality >= TOP_QUALITY;
}

std::vector<int> targetQualities(int current) {
    std::vector<int> rows;
    // Hidden rows stay in the list as 0, so it always has four entries: a current quality of 3
    // gives 5, 4, 0, 0.
    for (int quality = TOP_QUALITY; quality >= 2; --quality) rows.push_back(quality > current ? quality : 0);
    return rows;
}

Ptr<const GuildBoxRow> boxRow(int quality) {
    const auto row = conf(table::guild_box).find(quality);
    if (!row) log_error_once("dig chest quality {} has no row", quality);
    return row;
}

std::optional<RewardRecord> awardOf(int quality, int awardIndex) {
    const auto row = boxRow(quality);
    if (!row) return std::nullopt;
    // Award indexes count from 1, hence the subtraction below.
    if (awardIndex < 1 || awardIndex > static_cast<int>(row->box_award.size())) {
        log_error_once("dig chest quality {} has no award {}", quality, awardIndex);
        return std::nullopt;
    }
    return row->box_award[static_cast<std::size_t>(awardIndex - 1)];
}

}  // namespace DigChestRules
