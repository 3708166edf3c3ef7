// The roads into the game's modes: a dungeon fought to its end, and an activity of the hall joined while it runs.
#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "core/net/Net.h"
#include "devserver/topics/world/World.h"
#include "live/robustness/Roads.h"
#include "platform/ui/UI.h"
#include "protocol/BattleProtocol.h"
#include "protocol/MapProtocol.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupBaseVo.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/utils/MapTypeUtil.h"

using namespace std::chrono_literals;

namespace {

/// A way into a map, its loading done.
constexpr double ARRIVING_SECONDS = 10;
/// The longest that a fight with foes who fall at a blow takes, through every wave of a dungeon.
constexpr int FIGHT_SECONDS = 60;
/// The player's first skill, which every calling has.
constexpr int STRIKE = 1001;
/// The hall's page of the day's activities, and its list.
constexpr std::string_view DAILY_PAGE = "DailyTabView";
constexpr std::string_view DAILY_LIST = "pgvList";

bool isPassed() {
    const DupModel& dungeons = DupMainController::getModel();
    const auto run = dungeons.getDupVo(dungeons.getEnterDupType());
    return run && run->getIsPass();
}

}  // namespace

bool RoadTaker::fightADungeon(int dupId) {
    beginRoad();
    if (MapTypeUtil::isInDup() && !leaveTheDungeon()) return ended(false);
    // Its lobby's way in is the taps'; the road goes in as the lobby's entry does, past the day's counts.
    command(fmt::format("dup {}", dupId));
    const auto isInside = [this] {
        return MapTypeUtil::isInDup() && isInGame() && !SceneModel::get().getIsChangeMapLoading();
    };
    if (!comesSoon(isInside, ARRIVING_SECONDS)) return ended(giveUp(fmt::format("dungeon {} was not entered", dupId)));
    for (int second = 0; second < FIGHT_SECONDS && MapTypeUtil::isInDup() && !isPassed(); ++second) {
        strikeTheFoes();
        advance(1s);
    }
    // What the end brings (its result, its count-down, its wheel) is left to the taps.
    return ended(isPassed() || giveUp(fmt::format("dungeon {} was not passed", dupId)));
}

bool RoadTaker::leaveTheDungeon() {
    if (!tapIfReachable("btnQuit")) return false;
    // Leaving before the end is asked about.
    if (isVisible("btn_sure") && !tapIfReachable("btn_sure")) return false;
    return comesSoon(
               [this] { return !MapTypeUtil::isInDup() && isInGame() && !SceneModel::get().getIsChangeMapLoading(); },
               ARRIVING_SECONDS) ||
           giveUp("the dungeon was not left");
}

void RoadTaker::strikeTheFoes() {
    const auto session = findSession();
    if (!session) return;
    const dev::World& world = server.topic<dev::World>();
    const auto self = world.actorOf(*session);
    if (!self) return;
    for (const auto actor : world.actorsOn(self->place())) {
        const auto monster = actor->as<MapMonsterRecord>();
        if (!monster || monster->type == BattleConsts::MONSTER_TYPE_COLLECT || !actor->isAlive()) continue;
        // He is far stronger than they: a blow leaves nothing of one.
        actor->hp = 1;
        sendNetMsg(CS_BATTLE_SKILL{.skill_id = STRIKE, .target_ids = {actor->id}});
    }
}

bool RoadTaker::joinARunningActivity(std::uint64_t draw) {
    beginRoad();
    if (!tapHudButton("btnPlayHall") || !opensSoon(DAILY_PAGE)) return ended(false);
    // The window comes in before its rows stand still.
    advance(TAP_SETTLING);
    // The go buttons of the rows that can be gone to now, of those that the list shows.
    std::vector<std::string> goes;
    const auto rows = PlayHallController::getModel().getDailyNeededDatas();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const std::string go = fmt::format("{}/{}/btnGoto", DAILY_LIST, row);
        if (rows.at(row).state == DailyActivityItem::CanGo && findWidget(go)) goes.push_back(go);
    }
    if (goes.empty()) return ended(giveUp("no activity of the hall to go to"));
    // Where it leads (a lobby, a walk to its giver, its map) is left to the taps.
    return ended(tapIfReachable(goes.at(draw % goes.size())));
}
