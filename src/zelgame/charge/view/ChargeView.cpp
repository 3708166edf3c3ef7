/*
 * Shows VIP progress and the recharge goods, and turns a tap into an order. active fills both
 * parts, and the global events fill them again when the goods, the purchases, the merge double pay
 * or the VIP level change. refreshGoods sets just the number of rows; onRowAdd then fills a row,
 * reading the model afresh. Prices and bonuses come from ChargeRules, and a tap goes to the
 * controller's payForGoods. MergeBulletinView merely displays the title and message that the
 * charge model holds.
 */
#include "zelgame/charge/view/ChargeView.h"

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "texts/charge.h"
#include "zelgame/charge/ChargeController.h"
#include "zelgame/charge/ChargeEvents.h"
#include "zelgame/charge/model/ChargeModel.h"
#include "zelgame/firstpay/FirstPayController.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/FuncOpenModel.h"
#include "zelgame/global/GameData.h"
#include "zelgame/mergeactivity/MergeActivityController.h"
#include "zelgame/mergeactivity/MergeActivityEvents.h"
#include "zelgame/mergeactivity/model/MergeActivityModel.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/vip/VipController.h"
#include "zelgame/vip/VipDefine.h"
#include "zelgame/vip/model/VipModel.h"

namespace {

// onRowAdd reaches for this many cells in a row, so the row's layout must hold at least three.
constexpr int CELLS_A_ROW = 3;

// A merge time of 0 means no merge, which rules the merge bonus out before the double pay is
// looked at.
bool isMergePeriod() {
    const MergeActivityModel& merge = MergeActivityController::getModel();
    return GameData::get().getMergeTime() > 0 && !merge.getMergeDoublePayIsEnd() && merge.getMergeDoublePayFlag() == 0;
}

}  // namespace

void ChargeView::bindAllEvents() {
    bindEvent(_ui.vipStrip.btnVip, &ChargeView::onVipClicked);
    bindEvent(_ui.gdGoods, zel::ItemAdd, &ChargeView::onRowAdd);
}

void ChargeView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateGoodsList, Event::UpdateHasPaidGoodsList, Event::UpdateMergeDoublePayData>(
        &ChargeView::refreshGoods);
    addGlobalEventHandler<Event::VipLvUp>(&ChargeView::refreshVip);
}

void ChargeView::active() {
    setTitle(lang(text::ChargeTitle));
    refreshVip();
    refreshGoods();
}

// A player who leaves without having made his first recharge is shown what it gives.
void ChargeView::onCloseClicked() {
    UnFullScreenViewMaster::onCloseClicked();
    FirstPayController::get().offerAdboard();
}

void ChargeView::refreshVip() {
    const auto& strip = _ui.vipStrip;
    const VipModel& vip = VipController::getModel();
    const int level = vip.getVipLv();
    strip.vipBadge->setPictureName(VipDefine::VipIcons(level));
    const bool isHighest = level >= VipDefine::VipMaxLv;
    strip.progress->setVisible(!isHighest);
    strip.labNeed->setVisible(!isHighest);
    strip.maxMark->setVisible(isHighest);
    // There is no next level to count towards, so the lines below, which read level + 1, must not
    // run.
    if (isHighest) return;
    const std::int64_t need = VipModel::getNeedExp(level + 1);
    strip.progress.labExp->setText(fmt::format("{}/{}", vip.getVipExp(), need));
    strip.progress->setValue(static_cast<double>(vip.getVipExp()), static_cast<double>(need));
    strip.labNeed->setText("<font>" + lang(text::ChargeVipNeed, need - vip.getVipExp(), level + 1) + "</font>");
}

void ChargeView::refreshGoods() {
    const int count = countOf(ChargeController::getModel().getGoodsShowList());
    // Rounds up, so that a partly filled last row is still made: 7 goods give (7 + 2) / 3 = 3
    // rows.
    _ui.gdGoods->reset((count + CELLS_A_ROW - 1) / CELLS_A_ROW);
}

// The goods stand from the last to the first; the money picture follows the place shown, not the goods.
void ChargeView::onRowAdd(const zel::ItemEvent& event) {
    const ChargeModel& model = ChargeController::getModel();
    const auto goods = model.getGoodsShowList();
    const int count = countOf(goods);
    const layout::Charge::GoodsRow row{event.item};
    for (int column = 1; column <= CELLS_A_ROW; ++column) {
        const auto& cell = nth(row.cell, column);
        const int shownAt = CELLS_A_ROW * event.index + column;
        // Places count down from the end of the list to 1. With 7 goods, row 0 column 1 is shown
        // at 1 and takes place 7; row 2 column 1 is shown at 7 and takes place 1; column 2 there
        // gets place 0 and is hidden.
        const int place = count + 1 - shownAt;
        cell->setVisible(place >= 1);
        if (place < 1) continue;
        const PayGoodsRecord& entry = nth(goods, place);
        cell->setIntParam("GoodsIndex", place);
        cell.money->setState(shownAt);
        const auto yuan = ChargeRules::yuanOf(entry);
        cell.labPrice->setText(yuan ? lang(text::ChargePrice, numberText(*yuan), std::to_string(entry.gold) + "元宝")
                                    : "");
        const auto bonus = ChargeRules::bonusOf(entry, model.isPaidBefore(entry.item_id), isMergePeriod());
        cell.scDouble->setState(bonus.state);
        cell.doubleBadge->setVisible(bonus.showsDoubleBadge);
        cell.scDouble.labFirstBonus->setText(fmt::format("首充送{}", bonus.mergeGold));
        cell.scDouble.labMergeBonus->setText(fmt::format("合服送{}", bonus.mergeGold));
        // bonusOf leaves the gold unset only in state 2, for goods without plus_gold.
        cell.scDouble.bonus->setVisible(bonus.state != 2 || bonus.bonusGold.has_value());
        cell.scDouble.bonus.labBonus->setText(bonus.bonusGold ? fmt::format("送{}", *bonus.bonusGold) : "");
        // Keeps the place and not the entry: the list may have been replaced since the row was
        // drawn, so it is read again and a place beyond its end is ignored.
        bindEvent(cell, [place] {
            const auto shown = ChargeController::getModel().getGoodsShowList();
            if (place <= countOf(shown)) ChargeController::get().payForGoods(nth(shown, place));
        });
    }
}

void ChargeView::onVipClicked() {
    if (FuncOpenController::get().isFuncOpen(FuncId::VIP)) {
        close();
        return VipController::get().openEnter();
    }
    TipController::get().showMsgOnNode(
        lang(text::ChargeVipLocked, FuncOpenController::getModel().getFuncOpenLevel(FuncId::VIP)));
}

void MergeBulletinView::bindAllEvents() {
    bindEvent(_ui.btn_close, &MergeBulletinView::close);
}

void MergeBulletinView::active() {
    // Both are empty texts when no bulletin is held.
    const auto [title, message] = ChargeController::get().getMergeBulletinMsg();
    _ui.labTitle->setText(title);
    _ui.svMessage.labMessage->setText(message);
}
