/*
 * Runs the map window with its two tabs, the scene map and the world map. Showing the scene tab
 * builds a SceneMap, which owns the canvas and all marks, is updated every frame and is dropped
 * when the window closes. A touch on the picture and a click in the search list both end in
 * pointMoveTo, which chooses between walking and flying. Flying then tries the free ways, the fly
 * shoes and at last gold, and falls back to walking.
 */
#include "zelgame/minimap/view/MiniMapView.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/base/EventBus.h"
#include "core/utils/Lang.h"
#include "platform/base/Utf8.h"
#include "schema/scene.h"
#include "texts/common.h"
#include "texts/minimap.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/minimap/MiniMapController.h"
#include "zelgame/minimap/model/MiniMapModel.h"
#include "zelgame/minimap/view/PlayModeMarks.h"
#include "zelgame/minimap/view/SceneMapMarks.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/scene/SceneControlEvents.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/consts/MapConsts.h"
#include "zelgame/scene/utils/FindPathUtil.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr float GODDESS_SCALE = 1.3F;
constexpr int FLIGHT_GOLD_COST = 2;

const SceneRow& currentScene() {
    // Looked up anew on each call, so after a map change it gives the new scene. The current map
    // id must have a scene row.
    return *ConfigManager::getScene(MainPlayData::get().mapId);
}

int flyShoesCount() {
    return ModelManager::getModel<BagModel>().getCntByItemTId(MainPlayerStateUtil::FLY_SHOES_ITEM_ID);
}

bool hasFreeTeleport() {
    return ModelManager::getModel<PetModel>().getInfiniteDelivery();
}

/// The room in which the picture's frame stands: a map without its picture fills as much of it as it can.
Ptr<zel::Widget> mapRoom(const layout::Map& ui) {
    return ui.img_map->getParentWidget()->getParentWidget();
}

}  // namespace

// The order of the members matters: the canvas is built first and destroyed last, since the marks
// refer to it. leadsShowCycle keeps its default of false here, so the battle royale marks in this
// window follow the shared show flag and do not write it.
struct MiniMapView::SceneMap {
    SceneMap(const layout::Map& ui, const SceneRow& scene)
        : canvas(ui.img_map, mapRoom(ui), scene),
          marks(ui, canvas, scene),
          playMode({ui.img_map.poisonCircle, ui.img_map.imgPoisonCircle, ui.img_point, GODDESS_SCALE}, canvas) {}

    MapCanvas canvas;
    SceneMapMarks marks;
    PlayModeMarks playMode;
};

MiniMapView::MiniMapView(const ViewContext& context) : View(context) {}
// Defined here, where SceneMap is complete; the unique_ptr in the header could not delete it
// otherwise.
MiniMapView::~MiniMapView() = default;

void MiniMapView::bindAllEvents() {
    bindEvent(_ui.btn_close, &MiniMapView::close);
    bindEvent(_ui.btnScene, &MiniMapView::refleshMapImg);
    bindEvent(_ui.btnWorld, &MiniMapView::refleshWorldMap);
    bindEvent(_ui.btn_search, [this] { toggleSearch(Search::Npcs); });
    bindEvent(_ui.btnOnhook, [this] { toggleSearch(Search::MonsterSpots); });
    // The touch is turned into a map point by the canvas, so _sceneMap must exist while the
    // picture can be touched. showTab hides the picture on the world tab.
    bindEvent(_ui.img_map,
              [this](const zel::TouchEvent& touch) { pointMoveTo(_sceneMap->canvas.toMap(touch.location)); });
    bindEvent(_ui.wtFlyItem.btnCheck,
              [this] { MiniMapModel::setIsAutoUseFlyShoes(_ui.wtFlyItem.btnCheck->isSelected()); });
    for (const WorldMapPage::Region& region : _world.getRegions()) {
        bindEvent(region.ui.btn, [this, mapId = region.mapId] {
            // The window closes only if travelTo reports success; otherwise it stays for another
            // choice.
            if (WorldMapPage::travelTo(mapId)) close();
        });
    }
}

void MiniMapView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UseFlyShoes>([](const Event::UseFlyShoes& flight) {
        // An event without a point moves nobody. With one, the flight is marked as already
        // granted, unlike the flight that flyTo starts itself.
        if (flight.point)
            SceneController::get().mainPlayerMoveTo(0, *flight.point, {.fly = true, .isFlyGranted = true});
    });
}

void MiniMapView::active() {
    // Must come before refleshMapImg, which refreshes the search list from this value through
    // showTab.
    _search = Search::Closed;
    refleshMapImg();
    enableUpdate(true);
}

void MiniMapView::deactive() {
    // Takes all marks off the picture and ends their updates; onUpdate and walkTo test for the
    // null this leaves.
    _sceneMap.reset();
    _ui.searchbox.glview_npc->clearItems();
}

void MiniMapView::onUpdate(double /*seconds*/) {
    if (!_sceneMap) return;
    _sceneMap->marks.update();
    _sceneMap->playMode.update();
}

void MiniMapView::showTab(bool isWorld, const std::string& title) {
    (isWorld ? _ui.btnWorld : _ui.btnScene)->setSelected(true);
    // Puts each character on a line of its own, so the title reads downwards. It is split by
    // characters, not bytes, as a Chinese character takes several bytes in UTF-8.
    _ui.label_name->setText(fmt::to_string(fmt::join(Utf8::characters(title), "\n")));
    _ui.wtWorldmap->setVisible(isWorld);
    _ui.img_map->setVisible(!isWorld);
    _ui.label_pos->setVisible(!isWorld);
    _ui.btn_search->setVisible(!isWorld);
    _ui.btnOnhook->setVisible(!isWorld);
    refleshSearchView();
}

void MiniMapView::refleshMapImg() {
    showTab(false, currentScene().name);
    // The new SceneMap is complete before the assignment destroys the old one, so for a moment
    // both have marks on the same picture. Each mark removes only its own widget, so the new ones
    // survive. An open search list stays open and is refilled for the current scene.
    _sceneMap = std::make_unique<SceneMap>(_ui, currentScene());
    refreshIsCheck();
}

void MiniMapView::refleshWorldMap() {
    _search = Search::Closed;
    showTab(true, "世界地图");
    // The fly row belongs to the scene tab; refreshIsCheck decides about it again when that tab
    // returns.
    _ui.wtFlyItem->setVisible(false);
    _world.refresh();
}

void MiniMapView::toggleSearch(Search search) {
    // The same button closes its list, while the other one switches: with the NPCs open, the
    // monster button shows the monster spots at once.
    _search = _search == search ? Search::Closed : search;
    refleshSearchView();
}

void MiniMapView::refleshSearchView() {
    const auto& list = _ui.searchbox.glview_npc;
    list->clearItems();
    if (_search == Search::Npcs) {
        for (const SceneNpc& npc : currentScene().npc_list) {
            if (npc.is_see == 1) addSearchCell(npc.name, {npc.pos_x, npc.pos_y}, false);
        }
    } else if (_search == Search::MonsterSpots) {
        const int level = MainPlayData::get().level;
        for (const SceneMonsterPoint& spot : currentScene().monsterpoint) {
            if (spot.is_see != 1) continue;
            // Both ends of the recommended range count: level 30 is recommended for a spot of 30
            // to 35, level 36 is not.
            addSearchCell(fmt::format("{}({}级)", spot.monster_name, spot.monster_lv), {spot.posx, spot.posy},
                          level >= spot.recommend_lv_min && level <= spot.recommend_lv_max);
        }
    }
    _ui.searchbox->setVisible(_search != Search::Closed);
    _ui.searchbox.labNone->setVisible(list->getItemCount() == 0);
}

void MiniMapView::addSearchCell(const std::string& name, engine::Vec2 point, bool isRecommended) {
    const auto cell = _ui.searchbox.glview_npc->addItem<layout::Map::Searchbox::GridNpc>();
    cell->setText(name);
    cell.imgCommend->setVisible(isRecommended);
    bindEvent(cell, [this, point] { pointMoveTo(point); });
}

void MiniMapView::refreshIsCheck() {
    const auto& row = _ui.wtFlyItem;
    const bool allowsFlight = currentScene().is_shoes != 0 && currentScene().id != MapConsts::BattleMapID;
    row->setVisible(allowsFlight);
    // The button is cleared where flight is not allowed, and not merely hidden with its row,
    // because pointMoveTo reads the button. A saved choice would otherwise still send far clicks
    // into flight there.
    row.btnCheck->setSelected(allowsFlight && MiniMapModel::getIsAutoUseFlyShoes());
    row.labFly->setText(hasFreeTeleport() || MainPlayerStateUtil::getPlayerVipCanFly()
                            ? lang(text::FreeTeleport)
                            : lang(text::FlyShoesLeft, fmt::format("<text color=#37ff9f>{}</text>", flyShoesCount())));
}

void MiniMapView::pointMoveTo(engine::Vec2 point) {
    if (!FindPathUtil::isDestPointValid(point)) return TipController::get().showMsgOnNode(lang(text::PlaceNotWalkable));
    fireGlobalEvent(Event::MainPlayerSteered{});
    const auto position = SceneController::getMainPlayerPosition();
    // Without a known position nothing counts as far, so the player walks. A distance of exactly
    // the limit is already far.
    const bool isFar = position && position->distance(point) >= BattleConsts::ROLE_MAP_FLY_DISTANCE;
    if (isFar && _ui.wtFlyItem.btnCheck->isSelected()) return flyTo(point);
    walkTo(point);
}

void MiniMapView::walkTo(engine::Vec2 point) {
    SceneController::get().mainPlayerMoveTo(0, point);
    if (_sceneMap) _sceneMap->marks.createRoutePoint(point);
}

void MiniMapView::flyTo(engine::Vec2 point) {
    // Free teleport is preferred over the VIP flight: a player with both takes the second branch,
    // which then does not look at the shoes. Gold is asked for only when neither right applies and
    // no shoes are left.
    if (!hasFreeTeleport() && MainPlayerStateUtil::getPlayerVipCanFly()) {
        SceneController::get().mainPlayerMoveTo(0, point, {.fly = true});
    } else if (hasFreeTeleport() || flyShoesCount() > 0) {
        SceneController::sendMapFlymap(currentScene().id, point);
    } else {
        flyShoesNotEnough(point);
    }
}

void MiniMapView::flyShoesNotEnough(engine::Vec2 point) {
    const auto pay = [this, point] {
        const MainPlayData& player = MainPlayData::get();
        // Either balance must cover the cost alone: 2 bound gold and no gold is enough, 1 of each
        // is not. The test runs when the player agrees, so it sees the balance of that moment.
        if (player.gold >= FLIGHT_GOLD_COST || player.bindGold >= FLIGHT_GOLD_COST) {
            return SceneController::sendMapFlymap(player.mapId, point, 0, true);
        }
        TipController::get().showMsgOnNode(lang(text::GoldShortForAction));
        walkTo(point);
    };
    // An answer already given for the day runs one of these callbacks inside this call. Otherwise
    // they run later and use this window, which is why whileOpen() goes with each. Refusing still
    // walks to the chosen point.
    MiniMapController::get().showUseFlyShoesView(MiniMapController::FLY_GOLD_QUESTION, false,
                                                 lang(text::BuyFlyShoesAsk), {whileOpen(), pay},
                                                 {whileOpen(), [this, point] { walkTo(point); }});
}
