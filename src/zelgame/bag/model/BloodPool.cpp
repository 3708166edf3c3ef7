/*
 * Answers which potion refills a pool, whether the bag holds one, and whether the reminder is
 * silenced. The silence is kept in the preferences as the server time at which it was set and
 * compared by date, so it lapses when the day changes.
 */
#include "zelgame/bag/model/BloodPool.h"

#include <fmt/core.h>

#include "core/GameMode.h"
#include "core/utils/Time.h"
#include "platform/base/Numbers.h"
#include "platform/base/Preferences.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"

namespace {

constexpr int PLAYER_POTION = 5050001;
constexpr int PET_POTION = 5050002;

// Ends its number part in 1 or 2 by hasRefill, so gaining the first potion or using the last
// switches to the other stored wish.
std::string reminderKeyOf(const BloodPool& pool) {
    return fmt::format("{}{}{}BagDrugUseHintTime", MainPlayData::get().playerId, pool.type, pool.hasRefill() ? 1 : 2);
}

}  // namespace

int BloodPool::getPotionTid() const {
    return type == PLAYER ? PLAYER_POTION : PET_POTION;
}

bool BloodPool::hasRefill() const {
    return BagModel::get().getCntByItemTId(getPotionTid()) > 0;
}

bool BloodPool::isSilencedToday() const {
    // A missing or unreadable entry counts as time 0.
    const auto silencedAt = parseInteger(game().preferences().getString(reminderKeyOf(*this))).value_or(0);
    return Time::IsSameDate(silencedAt, GameData::get().getServerTime());
}

void BloodPool::setSilencedToday(bool isSilenced) const {
    game().preferences().setString(reminderKeyOf(*this),
                                   std::to_string(isSilenced ? GameData::get().getServerTime() : 0));
}
