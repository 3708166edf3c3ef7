/*
 * Keeps a mark for each standing building of the territory war and pings one of them as the goal
 * at a steady pace. Events about towers or the totem redraw the marks, which also records the
 * totem's id; the ping looks its goal up among those marks. Outside the war's map neither handlers
 * nor timer are set.
 */
#include "zelgame/hud/view/topRight/RadarWarMarks.h"

#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/managers/ConfigManager.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/areaWar/AreaWarEvents.h"
#include "zelgame/areaWar/model/AreaWarModel.h"
#include "zelgame/areaWar/model/constData/AreaWarConst.h"
#include "zelgame/scene/utils/MapTypeUtil.h"

namespace {

constexpr double GOAL_PERIOD_SECONDS = 30;
constexpr double GOAL_PING_SECONDS = 5;
constexpr int NEUTRAL_CAMP = 0;

// Neutral is tested first, then the player's own camp; any other camp gets the remaining picture.
const char* campPicture(int camp) {
    if (camp == NEUTRAL_CAMP) return "img_warfaredot03.png";
    return camp == AreaWarController::get().getMainPlayerCamp() ? "img_warfaredot02.png" : "img_warfaredot01.png";
}

}  // namespace

RadarWarMarks::RadarWarMarks(Ptr<zel::Widget> pattern, const MapCanvas& canvas) : _pattern(pattern), _canvas(canvas) {
    if (!MapTypeUtil::isInAreaWarMap()) return;
    addGlobalEventHandler<Event::UpdateAreaWarTowerCount, Event::UpdateAreaWarTotemBelong>(
        &RadarWarMarks::updateAreaWarBuildPoint);
    // Must run before the first ping, which needs the marks and the totem's id. The timer gives
    // its first ping only after a full period.
    updateAreaWarBuildPoint();
    pointOutGoal();
    game().timer().setTimer(GOAL_PERIOD_SECONDS, {this, &RadarWarMarks::pointOutGoal});
}

void RadarWarMarks::updateAreaWarBuildPoint() {
    const AreaWarModel& war = AreaWarController::getModel();
    auto former = std::exchange(_buildings, {});
    for (const TerritoryBuildRecord& building : war.getBuildList()) {
        const auto row = ConfigManager::getTerritoryWarBuildConfig(building.id);
        // A building that has fallen or has no config row is skipped, and its old mark goes with
        // the former list.
        if (building.hp <= 0 || !row) continue;
        const bool isTotem = row->type == AreaWarConst::Totem;
        auto kept = former.extract(building.id);
        // A kept mark is not placed again: the position comes from the config row, so only the
        // picture can change.
        MapMark mark = kept ? std::move(kept.mapped())
                            : _canvas.addMark(_pattern, {static_cast<double>(row->x), static_cast<double>(row->y)});
        // The totem takes its colour from the war's record of who holds it, not from its own
        // entry's camp.
        mark.setPicture(campPicture(isTotem ? war.getTotemBelong() : building.camp));
        if (isTotem) _totemId = building.id;
        _buildings.emplace(building.id, std::move(mark));
    }
}

void RadarWarMarks::pointOutGoal() {
    const AreaWarModel& war = AreaWarController::getModel();
    std::optional<int> goalId = _totemId;
    // While another side holds the totem, it is the goal. Once it is ours, the goal is a building
    // that can be attacked, or none.
    if (war.isTotemBelongSelf()) {
        const auto target = war.getCanAttackBuild();
        goalId = target ? std::optional(target->id) : std::nullopt;
    }
    const auto goal = goalId ? _buildings.find(*goalId) : _buildings.end();
    // A goal without a mark, such as a fallen totem whose id is still remembered, is passed over
    // until the next period.
    if (goal != _buildings.end()) goal->second.ping(GOAL_PING_SECONDS);
}
