/*
 * Raises a player's fame title when a passed dungeon run of the pressure type brings the tower
 * floor high enough, and adds the held title's attributes whenever Players gathers bonuses. The
 * two handlers meet only in the player's suffix_title_id: onPassed has it set and then asks for a
 * new strength, and addBonuses reads it, so the set must come first.
 */
#include "devserver/topics/character/TowerFame.h"

#include <algorithm>

#include "devserver/topics/dup/Dungeons.h"
#include "devserver/topics/dup/DupRun.h"
#include "devserver/topics/dup/StagePanels.h"
#include "devserver/topics/session/Players.h"
#include "schema/title.h"
#include "zelgame/dup/DupDefine.h"
#include "zelgame/global/AttributeConsts.h"

namespace dev {

TowerFame::TowerFame(Server& server) : Topic(server) {
    server.topic<Dungeons>().passed.connect({this, &TowerFame::onPassed});
    server.topic<Players>().addBonuses.connect({this, &TowerFame::addBonuses});
}

// Titles only rise: one won stays when the floors are climbed again from the first on a new day.
void TowerFame::onPassed(Session& session, const DupRun& run) {
    if (run.type != DupDefine::PressureType) return;
    const int floor = _server.topic<StagePanels>().towerFloorOf(session);
    int won = 0;
    for (const SuffixTitleRow& row : ConfigManager::getFameTitleData()) {
        // The highest id wins whatever the order of the rows. With title 1 at mission 5 and title
        // 2 at mission 10, floor 7 gives 1 and floor 12 gives 2.
        if (row.id > 0 && row.mission <= floor) won = std::max(won, row.id);
    }
    if (won <= baseData(session).suffix_title_id) return;
    Players& players = _server.topic<Players>();
    players.set(session, AttributeConsts::FAME_TITLE_ID, won);
    players.refreshStrength(session);
}

void TowerFame::addBonuses(Character& character, Strength& strength) {
    const auto title = ConfigManager::getFameTitleData(baseData(character).suffix_title_id);
    if (title) strength.add(title->attr);
}

}  // namespace dev
