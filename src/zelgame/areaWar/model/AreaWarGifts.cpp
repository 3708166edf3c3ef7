/*
 * Works out the claim state of the territory gifts and the position of a donation on their bar,
 * and stores nothing itself. giftState and masterState test their conditions in a fixed order, and
 * the first that fits wins: locked, then already claimed, then whether the player qualifies. What
 * has been claimed comes from AreaWarController, and the thresholds come from the same gift table
 * that barValue reads.
 */
#include "zelgame/areaWar/model/AreaWarGifts.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "schema/territory_war.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/areaWar/model/AreaWarModel.h"
#include "zelgame/areaWar/model/constData/AreaWarConst.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/guild/model/constData/GuildDefine.h"

namespace AreaWarGifts {
namespace {

using AreaWarConst::AreaState;

// A missing record matches no state, so a negated call is true for it; giftState therefore tests
// the record separately.
bool isState(const std::optional<TerritoryRecord>& area, AreaState state) {
    return area && area->state == static_cast<int>(state);
}

bool isNormal(const std::optional<TerritoryRecord>& area) {
    if (!area) return false;
    const auto row = ConfigManager::getTerritoryConfig(area->territory_id);
    return row && row->type == static_cast<int>(AreaWarConst::AreaType::Normal);
}

}  // namespace

GiftState giftState(const std::optional<TerritoryRecord>& area, int index, std::int64_t donated) {
    const bool holds = isNormal(area) && isState(area, AreaState::Occupy);
    // Gift 1 needs only a record that is not in a fight, so it is open in the ownerless territory
    // too. The other gifts need a held normal territory, which already rules out a fight.
    const bool open = (index == 1 || holds) && area && !isState(area, AreaState::Fight);
    if (!open) return GiftState::Lock;
    if (AreaWarController::get().isGetWelfare(index)) return GiftState::IsGet;
    const auto gift = ConfigManager::getTerritoryWarGiftConfig(index);
    // Reaching the threshold exactly is enough. An index without a row ends as NoDonate.
    if (gift && donated >= gift->daily_guild_donate) return GiftState::CanGet;
    return GiftState::NoDonate;
}

MasterState masterState(const std::optional<TerritoryRecord>& area) {
    if (!isNormal(area) || !isState(area, AreaState::Occupy)) return MasterState::Lock;
    // Tested before the guild position, so a claimed gift shows as claimed to a player who is not
    // the master.
    if (AreaWarController::get().isGetMasterWelfare()) return MasterState::IsGet;
    if (GuildController::getModel().getMyGuildJobId() == GuildDefine::GUILD_POSITION_MAST) return MasterState::CanGet;
    return MasterState::NotMaster;
}

// Runs straight between neighbouring marks, so the thresholds must rise with the index. With
// thresholds of 200 and 600, a donation of 300 passes gift 1, then covers a quarter of the next
// span: 100 + 0.25 * 265 = 166.25.
double barValue(std::int64_t donated) {
    double lastThreshold = 0;
    double lastMark = 0;
    for (std::size_t index = 0; index < std::size(GIFT_MARKS); ++index) {
        const auto gift = ConfigManager::getTerritoryWarGiftConfig(static_cast<int>(index) + 1);
        if (!gift) break;
        const double threshold = static_cast<double>(gift->daily_guild_donate);
        if (threshold > static_cast<double>(donated)) {
            const double span = threshold - lastThreshold;
            const double share = span > 0 ? (static_cast<double>(donated) - lastThreshold) / span : 0;
            return std::min(BAR_MAX, lastMark + share * (GIFT_MARKS[index] - lastMark));
        }
        lastThreshold = threshold;
        lastMark = GIFT_MARKS[index];
    }
    // Past the last threshold the raw amount is the position: 950 stays 950, and 5000 is cut to
    // 1000. A missing gift row also leads here.
    return std::min(BAR_MAX, static_cast<double>(donated));
}

}  // namespace AreaWarGifts
