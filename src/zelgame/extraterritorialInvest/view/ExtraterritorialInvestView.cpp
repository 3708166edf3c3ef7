/*
 * Shows the fund's day rows, its one-time award, the time left and the purchase button, all read
 * from the model. Resetting the pager adds the rows anew, and onDayAdd fills each one as it is
 * added. Presses go to the controller and change nothing here by themselves; the window redraws
 * when the answer's event arrives. The countdown runs only while the fund does and is stopped on
 * leaving.
 */
#include "zelgame/extraterritorialInvest/view/ExtraterritorialInvestView.h"

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "params/extraterritorialInvest.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "schema/award.h"
#include "schema/outside_funds_cfg.h"
#include "texts/extraterritorialInvest.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/extraterritorialInvest/ExtraterritorialInvestController.h"
#include "zelgame/extraterritorialInvest/ExtraterritorialInvestEvents.h"
#include "zelgame/extraterritorialInvest/model/ExtraterritorialInvestModel.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr int NOTHING_LOOK = 0;
constexpr int CLAIMABLE_LOOK = 1;
constexpr int TAKEN_LOOK = 2;
constexpr int TODAY_MARK = 0;
constexpr int EARLIER_MARK = 1;

ExtraterritorialInvestModel& fund() {
    return ExtraterritorialInvestController::getModel();
}

// Days not yet due count too, so a running fund can't be bought again before all fifteen are
// taken: 14 taken gives true, 15 gives false. The one-time award plays no part.
bool hasDaysToTake() {
    return fund().isBought() && fund().getReceiveCount() < ExtraterritorialInvestModel::Days;
}

std::vector<RewardRecord> onceAwards() {
    const int id = ConfigManager::getSystemParam(param::FundOnceAward);
    const auto row = ConfigManager::getAwardInfo(id);
    // A missing row is logged and gives no awards, so the window still opens.
    if (!row) {
        log_warn("the fund's one-time award row {} is missing", id);
        return {};
    }
    return row->index;
}

/// "%d天%02d时", "%d时%02d分" or "%d分%02d秒", by the largest unit left.
std::string remainText(std::int64_t seconds) {
    // With 93784 seconds, which is 1 day, 2 hours, 3 minutes and 4 seconds, the text is "1天02时";
    // the smaller units are dropped.
    const std::int64_t days = seconds / Time::DAY;
    const std::int64_t hours = seconds % Time::DAY / Time::HOUR;
    const std::int64_t minutes = seconds % Time::HOUR / Time::MINUTE;
    if (days > 0) return fmt::format("{}天{:02}时", days, hours);
    if (hours > 0) return fmt::format("{}时{:02}分", hours, minutes);
    return fmt::format("{}分{:02}秒", minutes, seconds % Time::MINUTE);
}

}  // namespace

void ExtraterritorialInvestView::bindAllEvents() {
    bindEvent(_ui.btn_close, [this] { close(); });
    bindEvent(_ui.pgvAwards, zel::ItemAdd, &ExtraterritorialInvestView::onDayAdd);
    bindEvent(_ui.scLeftBtnState.btnGet, [] { ExtraterritorialInvestController::get().reqOutsideFundsOnceAward(); });
    bindEvent(_ui.btnBuy, &ExtraterritorialInvestView::buy);
    bindEvent(_ui.btnHelp,
              [this] { TipController::get().showHelp(lang(text::FundHelp), _ui.btnHelp->getDerivedPosition()); });
}

void ExtraterritorialInvestView::addAllGlobalEventHandler() {
    using namespace Event;
    addGlobalEventHandler<UpdateOutsidePanelInfo, SystemReset>([this] {
        rebuildList();
        refreshLeftButtons();
        refreshBuy();
    });
    addGlobalEventHandler<UpdateOutsideOnceAward>([this] {
        // Once the fund has ended, the rows' marks depend on hasAwardCanReceive, which includes
        // the one-time award, so they must be redrawn. While it runs they depend on the day alone.
        if (fund().getRemainTime() <= 0) rebuildList();
        refreshLeftButtons();
    });
    addGlobalEventHandler<UpdataOutsideFundsAward>([this] {
        rebuildList();
        // While the fund runs the left button follows only the one-time award. After the end it
        // also depends on whether days are left, so a claimed day may change it.
        if (fund().getRemainTime() <= 0) refreshLeftButtons();
        refreshBuy();
    });
}

void ExtraterritorialInvestView::active() {
    rebuildList();
    // The one-time awards show as plain items, without their binding or time limit.
    std::vector<RewardRecord> awards;
    for (const RewardRecord& award : onceAwards()) awards.push_back({.tid = award.tid, .num = award.num});
    AwardCells::fill({{.cell = _ui.imgMoney}, {.cell = _ui.imgKey}}, awards);
    refreshLeftButtons();
    refreshBuy();
}

void ExtraterritorialInvestView::deactive() {
    _countdown.stop();
}

void ExtraterritorialInvestView::rebuildList() {
    _ui.pgvAwards->reset(conf(table::outside_funds_cfg).size());
}

void ExtraterritorialInvestView::refreshLeftButtons() {
    const std::int64_t left = fund().getRemainTime();
    const int onceLook = fund().getHasReceiveAward() ? TAKEN_LOOK : CLAIMABLE_LOOK;
    // Any earlier countdown stops first, so a refresh neither runs two nor leaves one going for a
    // fund that has ended.
    _countdown.stop();
    if (left > 0) {
        _ui.scLeftBtnState->setState(onceLook);
        _ui.wtTime->setVisible(true);
        _countdown.start(
            fund().getEndTime(),
            [this](std::int64_t secondsLeft) {
                // The last step, at 0, writes no text and leaves the end to hideTime.
                if (secondsLeft > 0) _ui.wtTime.rlabRemainTime->setText(remainText(secondsLeft));
            },
            [this] { hideTime(); });
        return;
    }
    _ui.wtTime->setVisible(false);
    const bool isLeft = fund().isBought() && fund().hasAwardCanReceive();
    // After the end the one-time look stays as long as anything is left: with days untaken but the
    // one-time award taken it is the taken look, and with everything taken it is the empty one.
    _ui.scLeftBtnState->setState(isLeft ? onceLook : NOTHING_LOOK);
}

void ExtraterritorialInvestView::hideTime() {
    _ui.wtTime.rlabRemainTime->setText("");
    _ui.wtTime->setVisible(false);
}

void ExtraterritorialInvestView::onDayAdd(const zel::ItemEvent& event) {
    // The pager counts from 0 and the fund's days from 1; the day is also the key of the config
    // row.
    const int day = event.index + 1;
    const layout::Invest::WtItem row{event.item};
    const auto config = conf(table::outside_funds_cfg).find(day);
    // Only the first extra award is shown. A day without a row or an award gets an empty record,
    // whose tid of 0 below means no cell, a cleared box and no tip.
    const RewardRecord award = config && !config->extra_award.empty() ? config->extra_award.front() : RewardRecord{};
    const auto cell = award.tid != 0 ? std::optional(PropItem::createRewardItem(
                                           row.wtGood, {.tid = award.tid, .num = award.num}, {.notTips = true}))
                                     : std::nullopt;
    if (!cell) PropItem::clear(row.wtGood);
    row.dayTitle->setText(fmt::format("第{}天", day));
    const bool isTaken = fund().getReceiveById(day).has_value();
    const bool isRunning = fund().getRemainTime() > 0;
    // While the fund runs, the days up to today are due; after its end all rows share one answer,
    // whether anything is left to claim.
    const bool isDue = isRunning ? day <= fund().getCurrentDay() : fund().hasAwardCanReceive();
    const bool isMarked = isDue && !isTaken;
    row.imgLight->setVisible(isMarked);
    row.scAwardGet->setVisible(isMarked);
    // On day 5 with days 3 and 5 untaken, row 5 gets today's mark, row 3 the earlier one and row 6
    // none. After the end each marked row gets the earlier mark.
    if (isMarked) row.scAwardGet->setState(isRunning && day == fund().getCurrentDay() ? TODAY_MARK : EARLIER_MARK);
    if (cell) cell->setAwardGetState(isDue && isTaken);
    bindEvent(row.wtTouch, [day, award] {
        // Asked at the tap and not when the row was filled, so the model's current state decides.
        // A day that can't be claimed shows its item's tip instead.
        if (fund().canClaimDay(day)) return ExtraterritorialInvestController::get().reqOutsideFundsAward(day);
        if (award.tid == 0) return;
        TipController::get().showTipsByItemType(
            PropsController::createPropsVo({.itemTid = award.tid, .cnt = award.num}));
    });
}

// A fund with days left to take cannot be bought again: its button stands grey, and a press says why.
void ExtraterritorialInvestView::refreshBuy() {
    _ui.btnBuy->setGrayEnabled(hasDaysToTake());
}

void ExtraterritorialInvestView::buy() {
    if (hasDaysToTake()) return TipController::get().showMsgOnNode("请先领完所有的奖励哦");
    // This only asks for permission; the controller starts the payment when the answer allows it.
    ExtraterritorialInvestController::get().reqCheckBuyOutsideFunds();
}
