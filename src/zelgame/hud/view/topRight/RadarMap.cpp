/*
 * Draws one map's marks in three ways. Fixed marks for monsters and exits are placed once by the
 * constructor; the player, the team, the route and the play mode's marks follow in update, which
 * the owner calls again and again; bosses, spawns and the chest change when events tell of them.
 * Map positions become picture pixels through the one canvas, which the play mode and war marks
 * share.
 */
#include "zelgame/hud/view/topRight/RadarMap.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "platform/base/Numbers.h"
#include "schema/scene.h"
#include "zelgame/bossFamily/BossFamilyEvents.h"
#include "zelgame/bossFamily/model/BossFamilyModel.h"
#include "zelgame/defendGoddess/DefendGoddessEvents.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/hud/HudDefine.h"
#include "zelgame/hud/model/HudRules.h"
#include "zelgame/scene/SceneControlEvents.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/scene/utils/ResUtil.h"
#include "zelgame/team/TeamEvents.h"
#include "zelgame/team/model/TeamModel.h"
#include "zelgame/towerPVP/TowerPVPEvents.h"

namespace {

/// A shorter walk, in map pixels or in dots, is not drawn.
constexpr float SHORTEST_ROUTE = 500;
constexpr std::size_t FEWEST_ROUTE_DOTS = 5;
constexpr float SUPER_BOSS_SCALE = 0.8F;
constexpr float BOSS_SCALE = 0.5F;
constexpr float RADAR_GODDESS_SCALE = 1.1F;
constexpr double SHORT_PING_SECONDS = 2;

}  // namespace

// The canvas must be built before the play mode and war marks, which are handed it here; the order
// of the fields in the class decides that, not the order of this list.
RadarMap::RadarMap(const Frame& ui, const SceneRow& scene)
    : HudPart(ui),
      _ui(ui),
      _map(ui.img_bg.img_map),
      _canvas(_map, ui.img_bg, scene, fmt::format("ui/radar/{}.png", ResUtil::getMapPictureId(scene))),
      _playMode({.poisonCircle = _map.poisonCircle,
                 .fireArea = _map.imgPoisonCircle,
                 .point = _map.imgPoint,
                 .goddessScale = RADAR_GODDESS_SCALE,
                 .leadsShowCycle = true},
                _canvas),
      _war(_map.imgPoint, _canvas) {
    ui.label_mapname->setText(scene.name);
    // The chest belongs to the layout and outlives a radar, so one left visible on the former map
    // must be hidden here.
    _map.imgBattleSummitChest->setVisible(false);
    addFixedMarks(scene);
    // Needs the boss marks just added. The 0 stands for no revival, so the first look at the
    // states pings nothing.
    refreshBrushPointState(0);
    // Picks up a walk that began before this radar was made, for which no start event will come.
    initPathPoint();
    refreshPos();

    addGlobalEventHandler<Event::MainPlayerStartMove>(&RadarMap::initPathPoint);
    addGlobalEventHandler<Event::DeleteTeamMenber>([this] { _teamMates.clear(); });
    addGlobalEventHandler<Event::UpdateBossFamilyBoss>(
        [this](const auto& event) { refreshBrushPointState(event.reliveBossID); });
    addGlobalEventHandler<Event::DefendGoddessMonsterRefreshPos>([this](const auto& event) { pingSpawn(event.pos); });
    addGlobalEventHandler<Event::MiniMapBoxReresh>([this](const auto& chest) {
        _map.imgBattleSummitChest->setVisible(chest.visible);
        _map.imgBattleSummitChest->setPosition(_canvas.toPixel(chest.pos));
    });
}

void RadarMap::addFixedMarks(const SceneRow& scene) {
    for (const SceneMonsterPoint& spot : scene.monsterpoint) {
        if (spot.is_see == 0) continue;
        if (spot.is_boss == 1) {
            // Several spots may share one monster template, so the map keeps a mark for each of
            // them and a change of state reaches them all.
            _bosses.emplace(spot.rawid, _canvas.addMark(_map.img_brushpoint, {spot.posx, spot.posy}));
        } else {
            _places.push_back(_canvas.addMark(_map.imgHandup, {spot.posx, spot.posy}));
        }
    }
    for (const SceneExit& exit : scene.exits)
        _places.push_back(_canvas.addMark(_map.img_waypoint, {exit.posx, exit.posy}));
}

void RadarMap::update() {
    // The player's mark moves first, because refreshPathPoint measures the route's dots against
    // it.
    refreshPos();
    refreshTeamerPoint();
    refreshPathPoint();
    _playMode.update();
}

void RadarMap::refreshPos() {
    const auto position = SceneController::getMainPlayerPosition();
    // Without a position the mark and the label keep their last values.
    if (!position) return;
    _map.img_pos->setPosition(_canvas.toPixel(*position));
    _ui.label_pos->setText(fmt::format("{},{}", toInt(position->x), toInt(position->y)));
}

// A team dismissed at once tells of no one's leaving: the marks are those of the members shown now.
void RadarMap::refreshTeamerPoint() {
    const MainPlayData& self = MainPlayData::get();
    // The old marks are set aside and taken back one by one for members still to be shown. Those
    // not taken back go when this function ends, which covers leaving, going offline and changing
    // maps alike.
    auto former = std::exchange(_teamMates, {});
    for (const auto& shared : ModelManager::getModel<TeamModel>().getSelfTeamMemberList()) {
        const TeamMemberVo& member = *shared;
        if (member.id == self.playerId || member.getMapId() != self.mapId || !member.isOnline() || !member.getPos())
            continue;
        // Taking the entry out of the map lets its mark be moved into the new one; a new mark is
        // made only for a member who had none.
        auto kept = former.extract(member.id);
        MapMark mark = kept ? std::move(kept.mapped()) : _canvas.addMark(_map.imgTeam);
        _canvas.place(mark, *member.getPos());
        _teamMates.emplace(member.id, std::move(mark));
    }
}

void RadarMap::initPathPoint() {
    _route.clear();
    std::vector<engine::Vec2> path = MainPlayerStateUtil::getPlayerMovePath();
    // This is the straight distance between the path's ends, still in map units, not the length
    // walked. From (0, 0) to (300, 400) it is exactly 500 and passes; a long loop that ends near
    // its start does not.
    if (path.size() < 2 || path.front().distance(path.back()) < SHORTEST_ROUTE) return showRoute(false);
    // Converted only after the distance test, which is in map units, and before the dots are laid,
    // so that their spacing is in the radar's pixels.
    for (engine::Vec2& point : path) point = _canvas.toPixel(point);
    const std::vector<engine::Vec2> dots = HudRules::routeDots(path);
    if (dots.size() < FEWEST_ROUTE_DOTS) return showRoute(false);

    for (const engine::Vec2 dot : dots) {
        // Made without a point and then placed by hand, as the dot is in pixels already and must
        // not be converted again.
        _route.push_back(_canvas.addMark(_map.imgRoutedot));
        _route.back()->setPosition(dot);
    }
    showRoute(true);
}

void RadarMap::refreshPathPoint() {
    if (!_isRouteShown) return;
    // An empty path means that the walk is over, whether or not dots are left.
    if (MainPlayerStateUtil::getPlayerMovePath().empty()) {
        _route.clear();
        return showRoute(false);
    }
    // More than one dot may have been passed since the last look.
    const engine::Vec2 player = _map.img_pos->getPosition();
    // Finds the first dot within one gap of the player; it goes together with those before it. If
    // the third of six dots is the first that near, three are erased and three remain. With none
    // near, the route stays as it is.
    const auto reached = std::ranges::find_if(
        _route, [player](const MapMark& dot) { return dot->getPosition().distance(player) < HudRules::ROUTE_DOT_GAP; });
    if (reached != _route.end()) _route.erase(_route.begin(), reached + 1);
}

void RadarMap::showRoute(bool visible) {
    _isRouteShown = visible;
    // Fired on each call, even when nothing changes: a walk too short to draw still reports that
    // no route is shown.
    fireGlobalEvent(Event::MainPlayerActionChanged{visible, HudDefine::ActionAutoPathfinding});
}

void RadarMap::refreshBrushPointState(int revivedBossId) {
    // Elsewhere boss marks keep the look they were added with.
    if (!MapTypeUtil::isInBossFamily()) return;
    const auto& family = ModelManager::getModel<BossFamilyModel>();
    const auto states = family.getBossList();
    for (const auto& [tid, mark] : _bosses) {
        const auto state = states.find(tid);
        // A boss that the model has no state for is left as it stands.
        if (state == states.end()) continue;
        const bool isSuper = family.isSuperBoss(tid);
        // A dead boss stays on the radar in gray, and regains its colour at the first refresh that
        // finds it alive.
        mark->setGrayEnabled(state->second.is_live == 0);
        mark.setPicture(isSuper ? "img_specialBoss.png" : "img_monster.png");
        mark->setScale(isSuper ? SUPER_BOSS_SCALE : BOSS_SCALE);
        if (tid == revivedBossId) mark.ping(SHORT_PING_SECONDS);
    }
}

void RadarMap::pingSpawn(engine::Vec2 point) {
    // One mark serves for spawns, so a new spawn takes the place of the one before.
    _spawn = _canvas.addMark(_map.imgPoint, point);
    _spawn.ping(SHORT_PING_SECONDS);
}
