/*
 * Shows the merge pay rewards as two lists of days, low and high, with _listType telling which is
 * on show. chooseList() switches between them and refresh() redraws the rows, also when the pay
 * data changes. Each row's state comes from the model and decides the look of its button, whether
 * it is grey and what press() does: send a claim, explain what is missing, or nothing.
 */
#include "zelgame/mergeactivity/view/MergePayView.h"

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "core/utils/Common.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "texts/common.h"
#include "texts/mergeactivity.h"
#include "zelgame/charge/ChargeController.h"
#include "zelgame/common/ItemNames.h"
#include "zelgame/global/GameData.h"
#include "zelgame/mergeactivity/MergeActivityController.h"
#include "zelgame/mergeactivity/MergeActivityEvents.h"
#include "zelgame/mergeactivity/model/MergeActivityModel.h"
#include "zelgame/mergeactivity/model/MergeActivityRules.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

namespace {

using PayRow = layout::ServerMergerChargeMulti::WtDay;
namespace PayState = MergeActivityRules::PayRowState;
// The model's own list numbers, because _listType is handed back to it and to the claim request.
// Neither may be 0, which active() uses for no list chosen yet.
constexpr int PAY_LOW = MergeActivityModel::LOW_LIST;
constexpr int PAY_HIGH = MergeActivityModel::HIGH_LIST;
constexpr int PAY_LAST_DAY = 7;
constexpr int PAY_PLAIN_BADGE = 0;
constexpr int PAY_LAST_DAY_BADGE = 1;
constexpr int PAY_GET_LOOK = 0;
constexpr int PAY_AGAIN_LOOK = 1;
constexpr int PAY_CLAIMED_LOOK = 2;
constexpr int PAY_OVER_LOOK = 3;
// Counted from 0, so this is the third slot, the one with a help button.
constexpr std::size_t PAY_EXTRA_SLOT = 2;
constexpr int PAY_SECOND_CLAIM = 2;

MergeActivityModel& payModel() {
    return MergeActivityController::getModel();
}

// Looks are fewer than states: an award that can be claimed and one not yet earned share a look,
// and fillRow() tells them apart by greying the button.
int payLookOf(int state) {
    switch (state) {
        case PayState::Claimable:
        case PayState::NotEarned: return PAY_GET_LOOK;
        case PayState::ClaimAgain:
        case PayState::Waiting: return PAY_AGAIN_LOOK;
        case PayState::AllClaimed: return PAY_CLAIMED_LOOK;
        default: return PAY_OVER_LOOK;
    }
}

}  // namespace

void MergePayView::bindAllEvents() {
    bindEvent(_ui.cbLow, [this] { chooseList(PAY_LOW); });
    bindEvent(_ui.cbHigh, [this] { chooseList(PAY_HIGH); });
    bindEvent(_ui.btnPay, [] { ChargeController::get().openEnter(); });
    bindEvent(_ui.btnClose, [] { game().ui().close("MergeActivityView"); });
}

void MergePayView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateMergePayData>(&MergePayView::refresh);
}

void MergePayView::active(int /*tab*/, const ViewArg& /*sub*/) {
    // Forgets the last list, so chooseList() redraws and returns to the top even if the low list
    // was already on show.
    _listType = 0;
    chooseList(PAY_LOW);
}

void MergePayView::chooseList(int listType) {
    // Both boxes are set before the early return, so pressing the box already chosen leaves it
    // selected.
    _ui.cbLow->setSelected(listType == PAY_LOW);
    _ui.cbHigh->setSelected(listType == PAY_HIGH);
    if (listType == _listType) return;
    _listType = listType;
    refresh();
    // Only a change of list goes back to the top; a refresh from new pay data does not ask for it.
    _ui.lvDays->jumpToTop();
}

void MergePayView::refresh() {
    // Both dots are refreshed whichever list is on show, since the hidden one may have gained an
    // award.
    _ui.cbLow.redPot->setVisible(payModel().getMergePaylowShowRed());
    _ui.cbHigh.redPot->setVisible(payModel().getMergePayHighShowRed());
    _ui.rlDesc->setText(_listType == PAY_HIGH
                            ? lang(text::MergePayHighDesc, GameData::get().getMergeDays(), payModel().getNeedPayNum())
                            : lang(text::MergePayLowDesc));
    const auto& rows = _listType == PAY_HIGH ? payModel().getHighInfoList() : payModel().getLowInfoList();
    _ui.lvDays->setItemCount(countOf(rows));
    for (int at = 0; at < countOf(rows); ++at)
        fillRow(PayRow{_ui.lvDays->getItem(at)}, rows.at(static_cast<std::size_t>(at)));
}

int MergePayView::stateOf(const MergePayDayInfo& row) const {
    return payModel().getAwardState(row.day, _listType);
}

void MergePayView::fillRow(const PayRow& item, const MergePayDayInfo& row) {
    // Falls back to plain digits when there is no Chinese numeral for the day.
    item.labDay->setText(Common::getChineseNum(row.day).value_or(std::to_string(row.day)));
    item.scBadge->setState(row.day == PAY_LAST_DAY ? PAY_LAST_DAY_BADGE : PAY_PLAIN_BADGE);
    for (std::size_t slot = 0; slot < item.wtAwards.wtSlot.size(); ++slot) {
        const auto& cells = item.wtAwards.wtSlot.at(slot);
        // Slots count from 0 and awards from 1. A missing award or an item id of 0 hides the slot.
        const auto award = findNth(row.award, static_cast<std::int64_t>(slot) + 1);
        const bool isShown = award && award->tid != 0;
        cells->setVisible(isShown);
        if (!isShown) continue;
        cells.wtCell->removeAllChildren();
        // Awards are claimed in slot order, so award_times marks the leading ones as taken: at 2,
        // slots 0 and 1 are taken and slot 2 is still open.
        PropItem::createItem(cells.wtCell, PropsController::createPropsVo({.itemTid = award->tid, .cnt = award->num}))
            .setAwardGetState(static_cast<int>(slot) + 1 <= row.award_times);
        cells.rlName->setText(qualityColoredItemName(award->tid));
        cells.btnHelp->setVisible(slot == PAY_EXTRA_SLOT);
        const int helpText = _listType == PAY_HIGH ? text::MergePayHighExtraHelp : text::MergePayLowExtraHelp;
        bindEvent(cells.btnHelp, [help = cells.btnHelp, helpText] {
            TipController::get().showHelp(lang(helpText), help->getScreenCenter());
        });
    }
    const int state = stateOf(row);
    item.scAction->setState(payLookOf(state));
    const bool isEnabled = state == PayState::Claimable || state == PayState::ClaimAgain;
    // Both buttons are prepared alike, as the look set above decides which one applies.
    item.scAction.btnGet->setGrayEnabled(!isEnabled);
    item.scAction.btnAgain->setGrayEnabled(!isEnabled);
    // The row is captured by value, so the handler does not depend on the model's list staying
    // unchanged.
    bindEvent(item.scAction.btnGet, [this, row, state] { press(row, state); });
    bindEvent(item.scAction.btnAgain, [this, row, state] { press(row, state); });
}

// The press goes by the state the row was drawn with.
void MergePayView::press(const MergePayDayInfo& row, int state) {
    if (state == PayState::Claimable || state == PayState::ClaimAgain) {
        return MergeActivityController::get().reqMergePayAward(_listType, row.day);
    }
    if (state == PayState::NotEarned) return TipController::get().showMsgOnNode(lang(text::AwardConditionNotMet));
    if (state != PayState::Waiting) return;
    // Tells which claim is being waited for: with award_times at 1 it is the second, with 2 or
    // more the extra one, whose message is the same text as the help button's.
    const bool isExtraWait = row.award_times >= PAY_SECOND_CLAIM;
    if (_listType == PAY_HIGH) {
        return TipController::get().showMsgOnNode(isExtraWait
                                                      ? lang(text::MergePayHighExtraHelp)
                                                      : lang(text::MergePayHighAgain, payModel().getNeedPayNum()));
    }
    TipController::get().showMsgOnNode(lang(isExtraWait ? text::MergePayLowExtraHelp : text::MergePayLowAgain));
}
