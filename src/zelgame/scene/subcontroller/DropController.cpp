/*
 * Gives each new client-side drop the next slot of a fixed pattern round a centre and hands it to
 * the scene view. Both add handlers go through doAddOneDrop, which draws on the shared slot
 * counter, and then rearm the timer that sets the counter back.
 */
#include "zelgame/scene/subcontroller/DropController.h"

#include <algorithm>
#include <array>

#include "core/GameMode.h"
#include "core/managers/TimerManager.h"
#include "platform/base/Numbers.h"
#include "schema/item_data.h"
#include "zelgame/bag/model/constData/GetWaySources.h"
#include "zelgame/scene/control/SceneQueries.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/consts/RenderObjectConsts.h"
#include "zelgame/scene/model/vo/DropVo.h"
#include "zelgame/scene/scene_objects/ActorSo.h"
#include "zelgame/scene/view/SceneView.h"

namespace {

/// In grid cells from the centre: a close ring, then three sides of two ever wider rectangles.
constexpr std::array<engine::Vec2, 39> DROP_SLOTS{{
    {0, -1},   {-2, 0},     {2, 0},     {0, -2},    {-2, -2},   {2, -2},    {0, 2},     {-2, 2},
    {2, 2},    {-9, 0},     {-9, -2.5}, {-9, -5},   {-9, -7.5}, {-6, -7.5}, {-3, -7.5}, {0, -7.5},
    {3, -7.5}, {6, -7.5},   {9, -7.5},  {9, -5},    {9, -2.5},  {9, 0},     {-12, 0},   {-12, -2.5},
    {-12, -5}, {-12, -7.5}, {-12, -10}, {-9, -10},  {-6, -10},  {-3, -10},  {0, -10},   {3, -10},
    {6, -10},  {9, -10},    {12, -10},  {12, -7.5}, {12, -5},   {12, -2.5}, {12, 0},
}};
constexpr double SLOT_RESET_DELAY = 1;
/// The server knows nothing of these drops, so walking over one must not ask for it.
constexpr int NOT_PICKED_BY_WALKING = 1;

}  // namespace

// Scales the slot's offset by the grid length: slot 2 is {-2, 0}, two grid lengths from the centre
// along negative x. Slot 40 has no entry and gives an empty result.
std::optional<engine::Vec2> DropController::getMapPosition(engine::Vec2 centre, int slot) {
    const auto offset = findNth(DROP_SLOTS, slot);
    return offset ? std::optional(centre + *offset * BattleConsts::GRID_LENGTH) : std::nullopt;
}

void DropController::onAddDropsHandler(const std::vector<GainedDrop>& list) {
    for (const GainedDrop& gain : list) {
        const auto item = ConfigManager::getItemData(gain.tid);
        if (!item) continue;
        const bool isOneByOne = item->drop_type == RenderObjectConsts::DropType::BindJade;
        // Bind jade shows one drop for each unit, capped at the number of slots: 5 gives five
        // drops, 50 gives 39. Another type gives a single drop whatever the amount.
        const std::int64_t pieces = isOneByOne ? std::min<std::int64_t>(gain.addNum, countOf(DROP_SLOTS)) : 1;
        for (int piece = 0; piece < pieces; ++piece) doAddOneDrop(list.front().point, gain.tid, item->drop_type, 0);
    }
    addDropIndexTimer();
}

void DropController::onAddAssetsDropsHandler(int source, int tid, std::int64_t num) {
    const auto position = SceneQueries::getMainPlayerPosition();
    if (source != BagDefine::SourceType::Drop || !position) return;
    const auto target = SceneQueries::getMainPlayerTarget();
    doAddOneDrop(target ? target->getPosition() : *position, tid, RenderObjectConsts::DropType::Coin, num);
    addDropIndexTimer();
}

void DropController::onRemoveDropHandler(int aoiId) {
    if (const auto view = SceneView::instance()) view->removeSceneDrop(aoiId);
}

void DropController::doAddOneDrop(engine::Vec2 centre, int tid, int dropType, std::int64_t count) {
    // The slot is used up even when the checks below refuse the drop. Past the last slot nothing
    // shows until the counter is set back.
    const auto point = getMapPosition(centre, _slot++);
    const auto item = ConfigManager::getItemData(tid);
    if (!point || !item || !SceneQueries::getMainPlayerSo()) return;
    const MapDropRecord record{.id = "client" + std::to_string(++_madeCount),
                               .tid = tid,
                               .number = count,
                               .pos_x = toInt(point->x),
                               .pos_y = toInt(point->y),
                               .type = NOT_PICKED_BY_WALKING};
    const DropLook look{.name = item->name, .color = item->defaultcolor, .dropType = dropType};
    // The last argument leads from the slot back to the centre: for slot 2, two grid lengths along
    // positive x.
    SceneView::instance()->addSceneDrop(makeShared<DropVo>(record, look, centre - *point));
}

void DropController::addDropIndexTimer() {
    // Removing the pending timer first makes the delay run from the latest drops, so a batch close
    // behind doesn't land on slots just used.
    game().timerManager().removeTimer(_resetTimer);
    _resetTimer = game().timerManager().delayToTime({this, [this] { _slot = 1; }}, SLOT_RESET_DELAY);
}
