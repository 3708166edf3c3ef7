/*
 * Shows which regions the player's level opens and starts the journey to a chosen one. refresh()
 * runs through the fixed table of regions, matching each one's widgets with its scene row and the
 * player's level and map. travelTo() works without the page: it checks the same level limit again,
 * then prefers flying to walking.
 */
#include "zelgame/minimap/view/WorldMapPage.h"

#include <fmt/format.h>

#include "core/base/EventBus.h"
#include "core/utils/Lang.h"
#include "platform/engine/action/Action.h"
#include "schema/scene.h"
#include "texts/minimap.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/SceneControlEvents.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/utils/FindPathUtil.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"
#include "zelgame/tip/TipController.h"

namespace {

// The icon swings this far to either side of its position. The first move covers 5 units, each
// later one 10, at half a second a move.
constexpr engine::Vec2 BOB_DISTANCE{0, 5};
constexpr double BOB_SECONDS = 0.5;

}  // namespace

// Each entry refers to widgets of _ui, so the array must not outlive the layout.
std::array<WorldMapPage::Region, 12> WorldMapPage::getRegions() const {
    const auto& world = _ui.wtWorldmap;
    return {{
        {world.wtZhongdaowangcheng, 104, {20, 80}},
        {world.wtWujinxihai, 102, {25, 80}},
        {world.wtDongzhoudalu, 109, {20, 120}},
        {world.wtDongzhouxueyuan, 110, {20, 70}},
        {world.wtQingyunge, 105, {30, 70}},
        {world.wtShangguyiji, 108, {30, 80}},
        {world.wtWeihuhaiyu, 106, {10, 70}},
        {world.wtXidaoshengdi, 107, {30, 90}},
        {world.wtYingxinge, 103, {20, 70}},
        {world.wtTaiguzhanchang, 202, {30, 80}},
        {world.wtTianshanjianpai, 101, {30, 80}},
        {world.wtLouLanGuGuo, 112, {30, 80}},
    }};
}

void WorldMapPage::refresh() const {
    _ui.wtWorldmap.Instruction->setText(lang(text::WorldMapInstruction));
    // Hidden first because only the region of the player's own map shows it again; on a map
    // outside the table it stays hidden.
    _ui.wtWorldmap.img_position->setVisible(false);
    for (const Region& region : getRegions()) refreshRegion(region);
}

void WorldMapPage::refreshRegion(const Region& region) const {
    const MainPlayData& player = MainPlayData::get();
    const auto scene = ConfigManager::getScene(region.mapId);
    // The limit itself counts as open: with a min_level of 30, level 30 opens the region, while
    // level 29 leaves it grey and locked with its levels in red. A region without a scene row is
    // locked too, but in the hint colour.
    const bool isOpen = scene && scene->min_level <= player.level;
    region.ui.btn->setGrayEnabled(!isOpen);
    region.ui.imgLock->setVisible(!isOpen);
    region.ui.img_pk->setVisible(isOpen && scene->is_safe == 0);

    const auto& levels = region.ui.rlabLevellimited;
    levels->setText(scene ? fmt::format("{}~{}级", scene->min_level, scene->max_level) : lang(text::RegionNotOpen));
    levels->setTextColor(isOpen ? "white" : scene ? "red" : "hint");
    if (scene) region.ui.labName->setText(scene->name);
    if (region.mapId == player.mapId) showUpAndDownAct(region.ui->getPosition() + region.iconOffset);
}

void WorldMapPage::showUpAndDownAct(engine::Vec2 position) const {
    using namespace engine::action;
    const auto& icon = _ui.wtWorldmap.img_position;
    icon->setVisible(true);
    // Without this, each refresh would add another endless movement to the one already running.
    icon->stopAllActions();
    icon->setPosition(position);
    icon->runAction(repeatForever(
        sequence({moveTo(BOB_SECONDS, position + BOB_DISTANCE), moveTo(BOB_SECONDS, position - BOB_DISTANCE)})));
}

bool WorldMapPage::travelTo(int mapId) {
    const MainPlayData& player = MainPlayData::get();
    // Already there: no journey and no tip.
    if (mapId == player.mapId) return false;
    const auto scene = ConfigManager::getScene(mapId);
    if (!scene || player.level < scene->min_level) {
        TipController::get().showMsgOnNode(scene ? lang(text::MapNeedsLevel, scene->min_level)
                                                 : lang(text::RegionNotOpen));
        return false;
    }
    const engine::Vec2 entry{scene->enter_posx, scene->enter_posy};
    // Fired only once the map is known to be open to the player, and before either kind of journey
    // begins.
    fireGlobalEvent(Event::MainPlayerSteered{});
    if (MainPlayerStateUtil::getPlayerCanFlyMap(entry, mapId, true)) {
        SceneController::sendMapFlymap(mapId, entry);
    } else if (FindPathUtil::hasWayTo(mapId)) {
        SceneController::get().mainPlayerMoveTo(mapId, entry);
    } else {
        TipController::get().showMsgOnNode(lang(text::NoWayToMap));
        return false;
    }
    return true;
}
