#include "zelgame/payfeedback/view/AccPayFeedbackView.h"

#include "core/ui/WidgetEffects.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "texts/common.h"
#include "zelgame/charge/ChargeController.h"
#include "zelgame/common/AwardClaim.h"
#include "zelgame/common/ClaimButton.h"
#include "zelgame/loopactivity/LoopActivityController.h"
#include "zelgame/payfeedback/PayFeedbackController.h"
#include "zelgame/payfeedback/PayFeedbackEvents.h"
#include "zelgame/props/view/PropItem.h"

namespace {

/// A row's rewards can be dragged only when they do not all fit.
constexpr int DRAGGABLE_REWARDS = 7;
constexpr int CLAIMED_LOOK = 0;
constexpr int BUTTON_LOOK = 1;

PayFeedbackModel& accPayModel() {
    return PayFeedbackController::getModel();
}

}  // namespace

void AccPayFeedbackView::bindAllEvents() {
    bindEvent(_ui.btnPay, [] { ChargeController::get().openEnter(); });
}

void AccPayFeedbackView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::AccpayFeedbackDataInit>([this] {
        refreshPayNum();
        refreshList();
    });
    addGlobalEventHandler<Event::AccPayFeedbackAfterGetAward>(&AccPayFeedbackView::refreshList);
}

void AccPayFeedbackView::active(int /*tab*/) {
    _ui.labReset->setText(lang(text::PayResetsDaily));
    _ui.lvList->clearItems();
    _ui.lvList->jumpToTop();
    accPayModel().setAPRNeedRefresh();
    refreshPayNum();
    refreshList();
    _countdown.start(LoopActivityController::get().getEndTime(),
                     [this](std::int64_t left) { _ui.labTime->setText(AwardClaim::remainingTimeText(left)); });
}

void AccPayFeedbackView::deactive() {
    _countdown.stop();
}

void AccPayFeedbackView::refreshPayNum() {
    _ui.labPayNum->setText(accPayModel().getAPRTodayMyPayNum());
}

void AccPayFeedbackView::refreshList() {
    if (!accPayModel().isAPRNeedRefresh()) return;
    const auto rows = accPayModel().getAccPayRebateListData();
    _ui.lvList->setItemCount(countOf(rows));
    for (int at = 0; at < countOf(rows); ++at) {
        fillRow(layout::PayrewardSustained::WtItem{_ui.lvList->getItem(at)}, rows.at(static_cast<std::size_t>(at)));
    }
    accPayModel().setAPRAlreadyRefresh();
}

void AccPayFeedbackView::fillRow(const layout::PayrewardSustained::WtItem& item, const AccPayRebateListRow& row) {
    item.rlDesc->setText(row.desc);
    const bool isGot = row.state == AwardClaimState::AlreadyGot;
    item.wt4->setState(isGot ? CLAIMED_LOOK : BUTTON_LOOK);
    item.wt4.btnGet->setText(lang(text::Claim));
    ClaimButton::show(item.wt4.btnGet, row.state);
    bindEvent(item.wt4.btnGet, [this, row] { press(row); });

    item.lvAwards->setItemCount(countOf(row.awards));
    for (int at = 0; at < countOf(row.awards); ++at) {
        PropItem::createRewardItem(item.lvAwards->getItem(at), row.awards.at(static_cast<std::size_t>(at)))
            .setAwardGetState(isGot);
    }
    item.lvAwards->jumpToTop();  // the start of a list that runs across
    const bool isDraggable = countOf(row.awards) >= DRAGGABLE_REWARDS;
    item.lvAwards->setScrollEnabled(isDraggable);
    item.lvAwards->setScrollBarVisible(isDraggable);
}

void AccPayFeedbackView::press(const AccPayRebateListRow& row) {
    if (row.state == AwardClaimState::CanGet) return PayFeedbackController::get().csCyclePayFeedbackAward(row.id);
    if (row.state == AwardClaimState::CanNotGet) {
        ChargeController::get().fastCharge(row.needPayNum - accPayModel().getAPRTodayMyPayNum());
    }
}
