/*
 * Shows one rebate's banner, total, remaining time and reward rows, and sends the claim for a
 * pressed row. `active` picks the kind; `reload` then takes the rows and the accumulated amount
 * from the model, and the refresh methods draw from those members. The list asks for its rows one
 * by one through `onRowAdd`. A claim's answer comes back as a global event, which reloads and
 * redraws the list.
 */
#include "zelgame/operateactivity/view/OperateActivityAccPayOrCostView.h"

#include <fmt/format.h>

#include "core/Timer.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "texts/common.h"
#include "zelgame/charge/ChargeController.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/common/AwardClaim.h"
#include "zelgame/common/ClaimButton.h"
#include "zelgame/operateactivity/OperateActivityController.h"
#include "zelgame/operateactivity/OperateActivityEvents.h"
#include "zelgame/operateactivity/model/OperateActivityModel.h"
#include "zelgame/tip/TipController.h"

namespace {

using namespace OperateActivityDefine;

constexpr double CLAIM_DELAY_SECONDS = 0.1;
constexpr std::string_view BANNER_FOLDER = "jpg/";
constexpr std::string_view DEFAULT_BANNER = "jpg/banner_payreward2.jpg";

OperateActivityModel& rebateModel() {
    return OperateActivityController::getModel();
}

// A row that can't be claimed yet uses the third text, a claimable or claimed one the second. The
// values go in as condition, amount, condition: a condition of 100 with 40 so far passes 100, 40,
// 100.
std::string rowText(const OperateViewParams& params, const OperateAwardRow& row, std::int64_t curVal) {
    const auto& text = row.status == AwardClaimState::CanNotGet ? params.view_desc3 : params.view_desc2;
    return fillPlaceholders(text, {row.condition, curVal, row.condition});
}

}  // namespace

void OperateActivityAccPayOrCostView::bindAllEvents() {
    bindEvent(_ui.pgvList, zel::ItemAdd, &OperateActivityAccPayOrCostView::onRowAdd);
    bindEvent(_ui.btnRecharge, [] { ChargeController::get().openEnter(); });
}

void OperateActivityAccPayOrCostView::addAllGlobalEventHandler() {
    using namespace Event;
    // New server data can change the total as well as the rows, so the banner is drawn again here,
    // while the handler for a claim redraws only the list.
    addGlobalEventHandler<OperateActivityAccPayInit, OperateActivityAccCostInit>([this] {
        reload();
        refreshList();
        refreshBanner();
    });
    addGlobalEventHandler<OperateActivityGotAccPayAward, OperateActivityGotAccCostAward>([this] {
        reload();
        refreshList();
    });
}

// `_type` must be set first, since every model query below goes by it. The banner and the list
// come after `reload` because they draw the amount and the rows it stores.
void OperateActivityAccPayOrCostView::active(int type) {
    _type = type;
    reload();
    refreshBanner();
    refreshList();
    _ui.pgvList->jumpToTop();
    const auto data = rebateModel().getActivityDataByType(_type);
    // The end time is 0 when the model holds no record of this kind.
    const std::int64_t endTime = data ? data->record->end_time : 0;
    _countdown.start(endTime, [this](std::int64_t left) {
        _ui.rlTime->setText(fmt::format("<text align='right'>{}</text>", AwardClaim::remainingTimeText(left)));
    });
}

void OperateActivityAccPayOrCostView::deactive() {
    _countdown.stop();
}

// Replaces the page's own rows. Call `refreshList` afterwards, so that the list's count matches
// `_rows` and the indexes it hands to `onRowAdd` stay in range.
void OperateActivityAccPayOrCostView::reload() {
    _rows = rebateModel().getAccPayOrCostItemList(_type);
    _curVal = rebateModel().getCurValByType(_type);
}

void OperateActivityAccPayOrCostView::refreshBanner() {
    // Stands in when the kind has no parameters: the default banner shows, the recharge button
    // hides and the total's text is empty.
    static const OperateViewParams none;
    const auto* found = rebateModel().getViewParamsByType(_type);
    const OperateViewParams& params = found ? *found : none;
    _ui.imgBanner->setPictureName(params.main_back_image.empty()
                                      ? std::string(DEFAULT_BANNER)
                                      : fmt::format("{}{}", BANNER_FOLDER, params.main_back_image));
    _ui.btnRecharge->setVisible(params.recharge_button_show);
    _ui.rlTotal->setText(fillPlaceholders(params.view_desc1, {_curVal}));
}

void OperateActivityAccPayOrCostView::refreshList() {
    _ui.pgvList->reset(countOf(_rows));
}

void OperateActivityAccPayOrCostView::onRowAdd(const zel::ItemEvent& event) {
    const OperateAwardRow& row = _rows.at(static_cast<std::size_t>(event.index));
    const layout::MoneyEventCharge::WtItem item{event.item};
    static const OperateViewParams none;
    const auto* params = rebateModel().getViewParamsByType(_type);
    item.rlDesc->setText(rowText(params ? *params : none, row, _curVal));
    const bool isGot = row.status == AwardClaimState::AlreadyGot;
    AwardCells::fill(AwardCells::placesOf(item.wtAward), row.awards, {.hidesEmpty = true, .isTaken = isGot});
    item.btnGet->setText(lang(isGot ? text::Claimed : text::ClaimAward));
    ClaimButton::show(item.btnGet, row.status);
    // An unmet row keeps its button touchable, so that a press can explain that the condition
    // isn't met; only a claimed row stops reacting.
    item.btnGet->setTouchEnabled(!isGot);
    // The row is captured by value because `reload` replaces `_rows`, and a reference into it
    // would then dangle.
    bindEvent(item.btnGet, [this, row] { press(row); });
}

void OperateActivityAccPayOrCostView::press(const OperateAwardRow& row) {
    if (row.status == AwardClaimState::CanNotGet) {
        return TipController::get().showMsgOnNode(lang(text::AwardConditionNotMet));
    }
    if (row.status != AwardClaimState::CanGet) return;
    // Copied now, so the delayed request names the kind and row that were pressed even if the page
    // has changed its kind meanwhile.
    const int type = _type;
    const int index = row.index;
    game().timer().delayCallback(CLAIM_DELAY_SECONDS,
                                 {whileOpen(), [type, index] { rebateModel().reqGetAccAward(type, index); }});
}
