/*
 * Draws a row for each day of the N-days pay list, and a showcase of one reward found among those
 * rows. Opening the page and the arrival of a new list both run build, which reads the model
 * afresh, sorts the days, fills the rows and gathers the showcase on the way. The result stays in
 * _showcase for the two tip handlers. A claim only sends a request, so its row changes with the
 * next list. The countdown and the figure are ended in deactive.
 */
#include "zelgame/welfare/view/NDaysPayView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/ui/UIUtil.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "schema/dress.h"
#include "schema/item_data.h"
#include "texts/common.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/charge/ChargeController.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/common/AwardClaim.h"
#include "zelgame/common/ClaimButton.h"
#include "zelgame/loopactivity/LoopActivityController.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/welfare/WelfareController.h"
#include "zelgame/welfare/WelfareEvents.h"
#include "zelgame/welfare/model/WelfareModel.h"

namespace {

// The states of wt4: the look of a claimed day, and the one with the claim button.
constexpr int CLAIMED_LOOK = 0;
constexpr int BUTTON_LOOK = 1;

const WelfareModel& welfareModel() {
    return WelfareController::getModel();
}

/// Days in their shown order: claimable, then not reached, then claimed; equal states by day.
std::vector<int> shownDays() {
    std::vector<int> days;
    // Counted by the rewards and not by the states, so a day that has no state yet still gets a
    // row.
    for (int day = 1; day <= countOf(welfareModel().getNDaysPayData().awardCfg); ++day) days.push_back(day);
    AwardClaim::sortRows(
        days, [](int day) { return welfareModel().getNDaysPayState(day); }, [](int day) { return day; });
    return days;
}

std::vector<RewardRecord> rewardsOfDay(int day) {
    const auto& days = welfareModel().getNDaysPayData().awardCfg;
    // Found by its cycle_day and not by its place in the list; a day without an entry gets no
    // rewards.
    const auto found = std::ranges::find(days, day, &NDaysPayDay::cycle_day);
    return found == days.end() ? std::vector<RewardRecord>{} : found->award;
}

// An outfit item names its dress in its first effect parameter. An unknown item, or one without
// parameters, gives null, and the showcase then falls back to the box.
Ptr<const DressRow> dressOfOutfit(int tid) {
    const auto item = conf(table::item_data).find(tid);
    if (!item || item->effect_param.empty()) return nullptr;
    return conf(table::dress).find(item->effect_param.front());
}

}  // namespace

void NDaysPayView::bindAllEvents() {
    bindEvent(_ui.btnPay, [] { ChargeController::get().openEnter(); });
    bindEvent(_ui.wt3.wtDress.wtFigure, [this] {
        if (_showcase.outfitTid) TipController::get().showDressTips(*_showcase.outfitTid);
    });
    bindEvent(_ui.wt3.wtDress.imgBox, [this] {
        // The box picture also shows when the rewards hold neither outfit nor box, so a tap can
        // find nothing to describe.
        if (!_showcase.box) return;
        TipController::get().showTipsByItemType(
            PropsController::createPropsVo({.itemTid = _showcase.box->tid, .cnt = _showcase.box->num}));
    });
}

void NDaysPayView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::NDaysPayDataUpdate>(&NDaysPayView::build);
}

void NDaysPayView::active(int /*tab*/) {
    build();
    _countdown.start(LoopActivityController::get().getEndTime(),
                     [this](std::int64_t left) { _ui.labTime->setText(AwardClaim::remainingTimeText(left)); });
    // Done on opening only; build also runs for each new list and does not ask for this jump.
    _ui.wt3.lvList->jumpToTop();
}

void NDaysPayView::deactive() {
    _countdown.stop();
    removeFigure();
}

void NDaysPayView::build() {
    const auto& data = welfareModel().getNDaysPayData();
    _ui.imgBanner->setPictureName(
        fmt::format("png/img_sixdaychargebg0{}.png", LoopActivityController::get().getLoopNum()));
    _ui.labDays->setText(fmt::format("{}天", data.payAccDay));
    _ui.wt3.wtDress.labShowDay->setText(countOf(data.awardCfg));
    const auto days = shownDays();
    _ui.wt3.lvList->setItemCount(countOf(days));
    // Started empty at each build, so that a reward missing from the new list does not linger from
    // the last one.
    Showcase showcase;
    for (int at = 0; at < countOf(days); ++at) {
        fillRow(layout::PaySignIn::Wt3::WtItem{_ui.wt3.lvList->getItem(at)}, days.at(static_cast<std::size_t>(at)),
                showcase);
    }
    _showcase = showcase;
    showShowcase(showcase);
}

void NDaysPayView::fillRow(const layout::PaySignIn::Wt3::WtItem& item, int day, Showcase& showcase) {
    const int payDays = welfareModel().getNDaysPayData().payAccDay;
    // With 3 days paid, day 3 takes the reached text and day 4 the other.
    item.rlTitle->setText(lang(day <= payDays ? text::PayDaysReached : text::PayDaysNotReached, day, payDays, day));
    const int state = welfareModel().getNDaysPayState(day);
    const bool canGet = state == AwardClaimState::CanGet;
    const bool isGot = state == AwardClaimState::AlreadyGot;
    item.wt4->setState(isGot ? CLAIMED_LOOK : BUTTON_LOOK);
    ClaimButton::show(item.wt4.btnGet, state);
    // The handler keeps the day and the state as they were at this build, so it has to be bound
    // again whenever the state changes.
    bindEvent(item.wt4.btnGet, [day, canGet] {
        if (canGet) return WelfareController::get().requsetCyclePaySign(day);
        TipController::get().showMsgOnNode(lang(text::AwardConditionNotMet));
    });
    const auto rewards = rewardsOfDay(day);
    AwardCells::fillList(item.lv1, rewards, {.isTaken = isGot});
    for (const RewardRecord& reward : rewards) {
        const auto row = conf(table::item_data).find(reward.tid);
        // Rows are filled in their shown order and the last match wins: with outfits on claimable
        // day 4 and claimed day 1, day 1 comes later and its outfit is shown. The box is chosen
        // the same way, apart from the outfit.
        if (row && row->type == BagDefine::ItemType::DRESS) showcase.outfitTid = reward.tid;
        if (row && row->type == BagDefine::ItemType::QingYuanBox) showcase.box = reward;
    }
}

void NDaysPayView::showShowcase(const Showcase& showcase) {
    const auto& dressUi = _ui.wt3.wtDress;
    const auto dress = showcase.outfitTid ? dressOfOutfit(*showcase.outfitTid) : nullptr;
    const bool hasOutfit = dress != nullptr;
    dressUi.imgDressName->setVisible(hasOutfit);
    dressUi.imgBoxName->setVisible(!hasOutfit);
    dressUi.wtFigure->setVisible(hasOutfit);
    dressUi.imgBox->setVisible(!hasOutfit);
    dressUi.wtPower->setVisible(hasOutfit);
    dressUi.imgTag->setVisible(hasOutfit);
    // Each build creates a new figure, so the previous one is removed first.
    removeFigure();
    _figure = UIUtil::createPlayerFigure(dressUi.wtFigure);
    // From here on dress is not null.
    if (!hasOutfit) return;
    // The number is padded to two digits: 7 gives clothName_07.png.
    dressUi.imgDressName->setPictureName(fmt::format("icons/cloth/clothName_{:02}.png", dress->name_res));
    dressUi.wtPower.labPower->setText(dress->combat);
    _figure.updateFigure(dress->id);
}

void NDaysPayView::removeFigure() {
    _figure.removeFigure();
}
