/*
 * Fills the scene map with marks and keeps the moving ones current. The constructor places monster
 * spots, NPCs and exits once from the scene's row, draws the route of a player who is already
 * finding its way, and ends with a first update(). From then on update() moves the player's and
 * the team's marks and takes away the dots already walked past. The marks sit in three containers,
 * for places, route and team mates, so each group can be renewed without touching the others.
 */
#include "zelgame/minimap/view/SceneMapMarks.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "platform/base/Numbers.h"
#include "schema/monster.h"
#include "schema/scene.h"
#include "zelgame/bossFamily/model/BossFamilyModel.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/control/SceneQueries.h"
#include "zelgame/scene/model/SceneTables.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"
#include "zelgame/team/model/TeamModel.h"

namespace {

// In pixels of the picture.
constexpr float DOT_SPACING = 10;
/// More than cross the picture: the server can put the player far outside the map.
constexpr float MOST_DOTS_A_LEG = 200;
// In pixels, and well under DOT_SPACING, so that a dot goes when the player is upon it and not a
// whole step earlier.
constexpr float DOT_REACH = 3;

}  // namespace

// Keeps references to ui and canvas, so both must outlive this object; scene is read only during
// construction.
SceneMapMarks::SceneMapMarks(const layout::Map& ui, const MapCanvas& canvas, const SceneRow& scene)
    : _ui(ui), _canvas(canvas) {
    for (const SceneMonsterPoint& spot : scene.monsterpoint) addMonsterSpot(spot);
    for (const SceneNpc& npc : scene.npc_list)
        addPlace(ui.npcbox, {npc.pos_x, npc.pos_y}, npc.funName, npc.is_see != 0, npc.is_see_name != 0);
    for (const SceneExit& exit : scene.exits) addPlace(ui.img_waypoint, {exit.posx, exit.posy}, exit.title, true, true);

    // Hidden before the route is looked at, because createRoutePoint() is what shows it again.
    _ui.img_map.img_despoint->setVisible(false);
    const auto path = MainPlayerStateUtil::getPlayerMovePath();
    if (MainPlayerStateUtil::getPlayerIsAutoFinding() && !path.empty()) createRoutePoint(path.back());
    update();
}

Ptr<zel::Widget> SceneMapMarks::addPlace(Ptr<const zel::Widget> pattern, engine::Vec2 point, const std::string& name,
                                         bool isSeen, bool isNameSeen) {
    const auto mark = _places.emplace_back(_canvas.addMark(pattern, point)).get();
    mark->setVisible(isSeen);
    const auto label = mark->getChild<zel::Label>("label_name");
    label->setText(name);
    label->setVisible(isNameSeen);
    return mark;
}

void SceneMapMarks::addMonsterSpot(const SceneMonsterPoint& spot) {
    const auto monster = ConfigManager::findMonster(spot.rawid);
    // A spot whose monster has no row in the configuration gets no mark at all.
    if (!monster) return;
    const bool isBoss = spot.is_boss != 0;
    const auto pattern = isBoss ? Ptr<zel::Widget>(_ui.monsterbox) : Ptr<zel::Widget>(_ui.imgHandup);
    const auto mark = addPlace(pattern, {spot.posx, spot.posy}, monster->name, spot.is_see != 0, spot.is_see_name != 0);
    mark->getChild<zel::Label>("label_level")->setText(fmt::format("{}级", monster->level));
    if (isBoss && ModelManager::getModel<BossFamilyModel>().isSuperBoss(spot.rawid)) {
        mark->getChild<zel::Picturebox>("imgMonster")->setPictureName("img_specialBoss.png");
    }
}

// Leaves out the start of a longer leg, since the leg before has normally put its last dot there;
// the last dot falls on the end itself. A leg of 100 pixels gives 10 dots, while one of 10 or less
// gives a single dot at its start.
std::vector<engine::Vec2> SceneMapMarks::dotsBetween(engine::Vec2 from, engine::Vec2 to) {
    const float length = from.distance(to);
    if (length <= DOT_SPACING) return {from};
    // Past 2000 pixels the count stays at 200 and the gaps widen instead: 5000 pixels give dots 25
    // apart.
    const int count = toInt(std::min(length / DOT_SPACING, MOST_DOTS_A_LEG));
    std::vector<engine::Vec2> dots;
    for (int dot = 1; dot <= count; ++dot)
        dots.push_back(from + (to - from) * static_cast<float>(dot) / static_cast<float>(count));
    return dots;
}

// The destination only places the flag. The dots come from the player's current move path, so that
// path must be set before the call.
void SceneMapMarks::createRoutePoint(engine::Vec2 destination) {
    _route.clear();
    const auto path = MainPlayerStateUtil::getPlayerMovePath();
    if (path.empty()) return;
    _ui.img_map.img_despoint->setPosition(_canvas.toImage(destination));
    _ui.img_map.img_despoint->setVisible(true);
    for (std::size_t leg = 1; leg < path.size(); ++leg) {
        for (const engine::Vec2 dot : dotsBetween(_canvas.toPixel(path[leg - 1]), _canvas.toPixel(path[leg]))) {
            _route.emplace_back(_canvas.addMark(_ui.img_routeDot))->setPosition(dot);
        }
    }
}

void SceneMapMarks::update() {
    updateTeamMates();
    // Without a position the player's mark, label and route stay as they were, but the team has
    // already been updated.
    const auto position = SceneQueries::getMainPlayerPosition();
    if (!position) return;
    const engine::Vec2 pixel = _canvas.toPixel(*position);
    _ui.img_map.img_nowpoint->setPosition(pixel);
    _ui.label_pos->setText(fmt::format("{},{}", toInt(position->x), toInt(position->y)));
    removePassedDots(pixel);
}

// Relies on _route being in walking order: the first dot within reach goes together with all
// before it. A dot skipped by a quick step is thus cleared when a later one is reached.
void SceneMapMarks::removePassedDots(engine::Vec2 player) {
    const auto reached = std::find_if(_route.begin(), _route.end(), [player](const MapMark& dot) {
        return dot->getPosition().distance(player) < DOT_REACH;
    });
    if (reached != _route.end()) _route.erase(_route.begin(), reached + 1);
}

void SceneMapMarks::updateTeamMates() {
    const MainPlayData& player = MainPlayData::get();
    std::set<std::string> present;
    for (const auto& shared : ModelManager::getModel<TeamModel>().getSelfTeamMemberList()) {
        const TeamMemberVo& member = *shared;
        // Whoever is skipped here is missing from present, so a mark left from an earlier frame is
        // erased below.
        if (member.id == player.playerId || !member.isOnline() || member.getMapId() != player.mapId || !member.getPos())
            continue;
        present.insert(member.id);
        if (!_teamMates.contains(member.id)) _teamMates.emplace(member.id, _canvas.addMark(_ui.imgTeamerPoint));
        const MapMark& mark = _teamMates.at(member.id);
        mark->getChild<zel::Label>("labTeamerName")->setText(member.name);
        mark->setPosition(_canvas.toImage(*member.getPos()));
    }
    std::erase_if(_teamMates, [&](const auto& entry) { return !present.contains(entry.first); });
}
