// What the territory war pays: each stage of the personal score as it is passed, and at the end the camps' awards of
// the territory and the score award of each fighter's level.
#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "devserver/server/Server.h"
#include "devserver/topics/areaWar/TerritoryWar.h"
#include "devserver/topics/areaWar/WarField.h"
#include "devserver/topics/growth/Treasure.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Purse.h"
#include "schema/territory_war.h"

namespace dev {
namespace {

constexpr int WON = 1, LOST = 0;
/// The war's own panel and end windows show what it pays, so no window of gains opens over them.
constexpr int SOURCE = 0;

/// Adds the rewards to the list, an item already in it (of the same binding) by its count, so that the end windows
/// show one cell an item.
void append(std::vector<RewardRecord>& to, const std::vector<RewardRecord>& more) {
    for (const RewardRecord& reward : more) {
        const auto same = std::ranges::find_if(
            to, [&](const RewardRecord& held) { return held.tid == reward.tid && held.bind == reward.bind; });
        if (same != to.end()) {
            same->num += reward.num;
        } else {
            to.push_back(reward);
        }
    }
}

/// The score award of the territory for a player of that level: every band that holds it.
std::vector<RewardRecord> scoreAwardOf(const TerritoryRow& territory, int level) {
    std::vector<RewardRecord> awards;
    for (const TerritoryScoreAward& band : territory.score_award) {
        if (band.min_lv <= level && level <= band.max_lv) append(awards, band.award_list);
    }
    return awards;
}

}  // namespace

void WarField::payScoreStages(const WarFighter& fighter, std::int64_t before) {
    const auto session = sessionOf(fighter.id);
    if (!session) return;
    for (const TerritoryScoreStageRow& stage : ConfigManager::getTerritoryWarScoreAwardConfig()) {
        if (before < stage.score && stage.score <= fighter.score)
            _server.topic<Purse>().pay(*session, {}, stage.awards, SOURCE);
    }
}

std::vector<RewardRecord> WarField::payEnd(Session& session, const WarFighter& fighter, bool flagFell) {
    const bool won = _winner == fighter.camp;
    std::vector<RewardRecord> awards;
    if (const auto territory = ConfigManager::getTerritoryConfig(_territory)) {
        if (won && flagFell) append(awards, territory->occupy_award);
        append(awards, won ? territory->over_award : territory->garrison_award);
        if (fighter.score > 0) append(awards, scoreAwardOf(*territory, baseData(session).level));
    }
    _server.topic<Purse>().pay(session, {}, awards, SOURCE);
    _server.topic<Treasure>().count(session, TrumpDefine::WayType::LDZH);
    _server.topic<TerritoryWar>().foughtToTheEnd.emit(session);
    logs[fighter.id] = {.territory_id = _territory, .result = won ? WON : LOST, .award_list = awards};
    return awards;
}

}  // namespace dev
