/*
 * Draws the floor awards by the model's best and current floor, and runs two tips that close
 * themselves. Both tips go through showBriefly(), which animates the root's opacity and closes the
 * view at the end of the sequence. A tip may also be closed before that, so deactive() stops the
 * animation and restores the opacity for the next opening. The box tip has a second end, its
 * countdown, and closes by whichever comes first.
 */
#include "zelgame/towerPVP/view/TowerPVPTips.h"

#include <algorithm>
#include <string>

#include "core/utils/Common.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "texts/common.h"
#include "zelgame/global/GameData.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/towerPVP/TowerPVPController.h"
#include "zelgame/towerPVP/model/TowerPVPModel.h"
#include "zelgame/towerPVP/model/constData/TowerPVPDefine.h"

namespace {

using namespace engine::action;

constexpr int FIRST_LISTED_FLOOR = 2;
// Floor 1 is not listed, so the nine floors give 8 items, floors 2 to 9.
constexpr int LISTED_FLOORS = TowerPVPDefine::MAX_FLOOR - 1;
constexpr double FADE = 0.5;
constexpr double FLOOR_TIP_STAY = 2;
constexpr double BOX_TIP_STAY = 9.5;
/// The box tip closes this many seconds after it shows 0.
constexpr int BOX_TIP_AT_ZERO = 1;
constexpr int OPAQUE = 255;
constexpr engine::Color REACHED_TINT = engine::Color::rgb(128, 128, 128);
constexpr engine::Color PLAIN_TINT = engine::Color::rgb(255, 255, 255);

TowerPVPModel& tower() {
    return TowerPVPController::getModel();
}

/// Fades in, stays, fades out and closes.
void showBriefly(BaseView& view, double stay) {
    const auto root = view.getRootWidget();
    // An earlier run still under way would otherwise close the view in the middle of this one.
    root->stopAllActions();
    root->setOpacity(0);
    root->runAction(sequence({fadeIn(FADE), delay(stay), fadeOut(FADE), call({view, [&view, root] {
                                                                                  root->setOpacity(OPAQUE);
                                                                                  view.close();
                                                                              }})}));
}

}  // namespace

// With 7 as the upper bound, a best floor of 0 or 1 gives 1, 5 gives 4 and 9 gives 7.
int TowerFloors::firstShownItem(int bestFloor) {
    return std::clamp(bestFloor - 1, 1, LISTED_FLOORS - 1);
}

// The current floor counts as well, so with a best of 3 and a current floor of 4, floor 4 is
// reached.
bool TowerFloors::isReached(int floor, int bestFloor, int currentFloor) {
    return floor <= bestFloor || floor <= currentFloor;
}

void TowerPVPLvAwardList::onCreate() {
    _ui.wtBox->setVisible(false);
}

void TowerPVPLvAwardList::bindAllEvents() {
    bindEvent(_ui.pgv1, zel::ItemAdd, &TowerPVPLvAwardList::drawFloor);
}

void TowerPVPLvAwardList::active() {
    _ui.pgv1->setItemCount(LISTED_FLOORS);
    _ui.pgv1->jumpToChildByIndex(TowerFloors::firstShownItem(tower().getSelf_max_floor()));
}

void TowerPVPLvAwardList::drawFloor(const zel::ItemEvent& event) {
    const int floor = event.index + FIRST_LISTED_FLOOR;
    const bool reached = TowerFloors::isReached(floor, tower().getSelf_max_floor(), tower().getCur_floor());
    const layout::BattlesummitAwardlist::FloorRow row{event.item};
    row.labSectitle->setText(lang(text::FloorAwardTitle, Common::getChineseNum(floor).value_or(std::to_string(floor))));
    const auto awards = TowerPVPModel::getOneFloorAwardList(floor);
    int slot = 0;
    for (const Ptr<zel::Widget> cell : {row.wtAward2, row.wtAward3}) {
        const auto award = findNth(awards, ++slot);
        cell->setVisible(static_cast<bool>(award));
        // Set in both cases, so a cell drawn again does not keep the grey of an earlier award.
        cell->setColor(award && reached ? REACHED_TINT : PLAIN_TINT);
        if (!award) continue;
        PropItem item =
            PropItem::createItem(cell, PropsController::createPropsVo({.itemTid = award->tid, .cnt = award->num}));
        item.setAwardGetState(reached);
    }
}

void TowerPVPNewFloorTipView::active() {
    _ui.panel.lb_floor->setText(std::to_string(tower().getCur_floor()));
    showBriefly(*this, FLOOR_TIP_STAY);
}

void TowerPVPNewFloorTipView::deactive() {
    getRootWidget()->stopAllActions();
    getRootWidget()->setOpacity(OPAQUE);
}

void TowerPVPBoxRefreshView::active(int seconds) {
    // Opened with 10 seconds, the countdown would close the tip at 11 and the fade at 0.5 + 9.5 +
    // 0.5 = 10.5, so the fade wins; opened with 3, the countdown ends it at about 4.
    _countdown.start(
        GameData::get().getServerTime() + seconds,
        [this](std::int64_t secondsLeft) { _ui.panel.lb_time->setText(secondsLeft); }, [this] { close(); },
        {.overrun = BOX_TIP_AT_ZERO});
    showBriefly(*this, BOX_TIP_STAY);
}

void TowerPVPBoxRefreshView::deactive() {
    _countdown.stop();
    getRootWidget()->stopAllActions();
    getRootWidget()->setOpacity(OPAQUE);
}
