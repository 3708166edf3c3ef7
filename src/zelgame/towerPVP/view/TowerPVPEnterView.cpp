/*
 * Fills the entry window from the activity's table row once, at creation, and afterwards follows
 * the activity's state and the arrow. The button's look and the click both ask activityState()
 * afresh, so they go by the state of that moment. The arrow passes through two timed steps, a wait
 * in active() and a stay in pointAt(), both owned by _arrowSteps. removeArrow() ends it at
 * whatever step it stands, which is why opening, closing, scrolling and clicking can call it
 * freely.
 */
#include "zelgame/towerPVP/view/TowerPVPEnterView.h"

#include <algorithm>
#include <string>

#include "core/CoreEvents.h"
#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "schema/activity_all.h"
#include "texts/common.h"
#include "texts/towerPVP.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/PlayHallEvents.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/shop/ShopController.h"
#include "zelgame/shop/model/constData/ShopDefine.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/towerPVP/TowerPVPController.h"
#include "zelgame/towerPVP/model/TowerPVPLookTypes.h"

namespace {

constexpr int ACTIVITY_ID = PlayHallDefine::ActivityIdList::TowerPVP;
constexpr int AWARD_CELLS = 6;
constexpr double ARROW_DELAY = 0.2;
constexpr double ARROW_SECONDS = 3;
namespace NoticeState = PlayHallDefine::ActivityNoticeState;

Ptr<const ActivityAllRow> activityRow() {
    return conf(table::activity_all).find(ACTIVITY_ID);
}

int activityState() {
    return PlayHallController::getModel().getActivityInfoById(ACTIVITY_ID).state;
}

// Works on its own copy of the text: "19:30#20:00" comes back as "19:30-20:00".
std::string dashed(std::string times) {
    std::ranges::replace(times, '#', '-');
    return times;
}

}  // namespace

void TowerPVPEnterView::onCreate() {
    const auto row = activityRow();
    if (row) {
        setTitle(row->name_c);
        _ui.lb_lv->setText(std::to_string(row->join_level));
        _ui.lb_opentime->setText(dashed(row->open_time));
    }
    _ui.lb_openday->setText(lang(text::TowerOpenDays));
    // The cell count is fixed; the ItemAdd handler below leaves a cell empty when the table has
    // fewer awards.
    _ui.wtAward.pgvAwardList->setItemCount(AWARD_CELLS);
}

void TowerPVPEnterView::bindAllEvents() {
    bindEvent(_ui.btnEnroll, &TowerPVPEnterView::onEnterClicked);
    bindEvent(_ui.btnTips,
              [this] { TipController::get().showHelp(lang(text::TowerRule), _ui.btnTips->getScreenCenter()); });
    bindEvent(_ui.btnShop, [] { ShopController::get().openEnter(ShopDefine::ViewTab::Honor); });
    bindEvent(_ui.btnRanklist, [] { TowerPVPController::get().openRankUI(); });
    bindEvent(_ui.wtAward.pgvAwardList, zel::ItemAdd, [](const zel::ItemEvent& event) {
        const auto row = activityRow();
        // Cells count from 0 and findNth() from 1, so cell 0 takes the first award.
        const auto award = row ? findNth(row->award_item, event.index + 1) : nullptr;
        if (!award) return;
        PropItem::createItem(event.item, PropsController::createPropsVo({.itemTid = award->tid, .cnt = award->num}));
    });
    // Scrolling moves the cell out from under the arrow, whose place is worked out once.
    bindEvent(_ui.wtAward.pgvAwardList, zel::Scrolling, &TowerPVPEnterView::removeArrow);
}

void TowerPVPEnterView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateActivityNotice>(&TowerPVPEnterView::refreshEnterButton);
    addGlobalEventHandler<Event::ClickWidget>(&TowerPVPEnterView::removeArrow);
}

void TowerPVPEnterView::active(std::optional<int> lookType) {
    refreshEnterButton();
    removeArrow();
    const auto row = activityRow();
    if (!lookType || !row) return;
    if (const auto award = TowerPVPLookTypes::firstMatch(row->award_item, *lookType)) {
        // Owned by _arrowSteps and not by the view, so removeArrow() can cancel the wait without
        // touching the window's other callbacks.
        game().timer().delayCallback(ARROW_DELAY, {_arrowSteps, [this, at = *award] { pointAt(at); }});
    }
}

void TowerPVPEnterView::deactive() {
    removeArrow();
}

void TowerPVPEnterView::refreshEnterButton() {
    const bool runs = activityState() == NoticeState::Start;
    _ui.btnEnroll.labEnroll->setText(lang(runs ? text::TowerEnterButton : text::TowerEnterLocked));
    _ui.btnEnroll->setGrayEnabled(!runs);
}

void TowerPVPEnterView::onEnterClicked() {
    // A state other than Start sends nothing and leaves the window open with a message.
    switch (activityState()) {
        case NoticeState::Start: TowerPVPController::get().sendEnter(); return close();
        case NoticeState::End: return TipController::get().showMsgOnNode(lang(text::ActivityNotOpen));
        default: return TipController::get().showMsgOnNode(lang(text::TowerNotStarted));
    }
}

void TowerPVPEnterView::pointAt(int awardIndex) {
    const auto item = _ui.wtAward.pgvAwardList->getVisitItem(awardIndex);
    if (!item) return;
    const auto anchor = _ui.wtAward->getOrCreateChild("arrow");
    // Half the width is added in derived coordinates and the sum then turned into wtAward's own: a
    // cell at x 200 and 60 wide gives 230 before the conversion.
    const engine::Vec2 edge = item->getDerivedPosition() + engine::Vec2{item->getWidth() / 2, 0};
    anchor->setPosition(_ui.wtAward->derivedToLocal(edge));
    GuideController::get().createGuideArrow(anchor, lang(text::AwardToWinHere), GuideDefine::GUIDE_ARROW_DIR::RIGHT);
    game().timer().delayCallback(ARROW_SECONDS, {_arrowSteps, [this] { removeArrow(); }});
}

void TowerPVPEnterView::removeArrow() {
    // Goes first, since a pending pointAt() would otherwise put the arrow back after it was
    // removed.
    _arrowSteps.dropCallbacks();
    if (const auto anchor = _ui.wtAward->getChildByPath("arrow")) {
        // The guide arrow hangs on the anchor, so it is released while the anchor still exists.
        GuideController::get().removeGuideArrowOf(anchor);
        anchor->removeFromParent();
    }
}
