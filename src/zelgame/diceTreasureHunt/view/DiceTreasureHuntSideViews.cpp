/*
 * Implements the three windows that follow a walk: the result with its countdown, the offer to
 * reset the board, and an encounter's reward. Confirming the result, or letting its countdown run
 * out, closes it and opens the reset window. Both of the first two can ask for a paid reset; they
 * send the request only after a prompt and a gold check, and close when the reset event arrives,
 * not when the request is sent. The encounter window only displays the record it is given.
 */
#include "zelgame/diceTreasureHunt/view/DiceTreasureHuntSideViews.h"

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/managers/SystemParam.h"
#include "core/ui/UI.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "params/diceTreasureHunt.h"
#include "schema/item_data.h"
#include "texts/common.h"
#include "texts/diceTreasureHunt.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/diceTreasureHunt/DiceTreasureHuntEvents.h"
#include "zelgame/diceTreasureHunt/model/DiceTreasureHuntModel.h"
#include "zelgame/diceTreasureHunt/model/constData/DiceTreasureHuntDefine.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/tip/TipController.h"

namespace {

using namespace DiceTreasureHuntDefine;

constexpr engine::Color AFFORDABLE = engine::Color::hex(0xe9cfaf);
constexpr auto PANEL1_BACKGROUND = "png/img_treasureHuntBigBg01.png";
constexpr auto PANEL2_BACKGROUND = "png/img_treasureHuntBigBg02.png";

DiceTreasureHuntModel& hunt() {
    return DiceTreasureHuntController::getModel();
}

bool canPay(int price) {
    // Gold equal to the price is enough.
    return MainPlayData::get().getGold() >= price;
}

// Both reset windows take the gift from here, so they promise the same item and count.
RewardRecord resetGift() {
    return {.tid = ConfigManager::getSystemParam(param::DiceResetGift),
            .num = ConfigManager::getSystemParam(param::DiceResetGiftCount)};
}

}  // namespace

// The result.

void DiceTreasureHuntResultView::onCreate() {
    _ui.lvAwardItemList->setItemCount(0);
    _ui.conReset.btnReset.lblName->setText(lang(text::DiceReset));
}

void DiceTreasureHuntResultView::bindAllEvents() {
    bindEvent(_ui.btnConfirm, &DiceTreasureHuntResultView::onConfirm);
    bindEvent(_ui.conReset.btnReset, &DiceTreasureHuntResultView::onReset);
}

void DiceTreasureHuntResultView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateDiceTreasureHuntReset>([this] { close(); });
}

void DiceTreasureHuntResultView::active() {
    // Read once on opening; showReset works from this value, so it has to be set before that call.
    _resetsLeft = hunt().getResetCount();
    // Cleared so that a reopened window does not show the text of its previous countdown.
    _ui.lblTime->setText("");
    showAwards();
    showReset();
    _countdown.start(
        RESULT_VIEW_TIME, [this](std::int64_t left) { _ui.lblTime->setText(lang(text::ConfirmsInSeconds, left)); },
        [this] { onConfirm(); }, {.stepAtOnce = false});
}

void DiceTreasureHuntResultView::deactive() {
    // A countdown left running would call onConfirm later and open the reset window after this one
    // was gone.
    _countdown.stop();
}

void DiceTreasureHuntResultView::showAwards() {
    const std::vector<RewardRecord> awards = hunt().getLastBoxAwardData();
    if (awards.empty()) return;
    // The list is sized first, because the loop fetches an existing item for each award.
    _ui.lvAwardItemList->setItemCount(countOf(awards));
    for (int at = 0; at < countOf(awards); ++at) {
        const layout::TreasureHuntResult::ConAwardItem cell{_ui.lvAwardItemList->getItem(at)};
        AwardCells::showOne(cell.conItem, awards.at(static_cast<std::size_t>(at)));
    }
}

void DiceTreasureHuntResultView::showReset() {
    const bool hasReset = _resetsLeft > 0;
    _ui.conReset->setVisible(hasReset);
    // The confirm button shares the row with the reset button when a reset is left, and takes its
    // other position when it stands alone.
    _ui.btnConfirm->setPositionX(hasReset ? ConfirmWithReset : ConfirmAlone);
    if (!hasReset) return;
    const RewardRecord gift = resetGift();
    const auto item = ConfigManager::getItemData(gift.tid);
    // An item without a row leaves the name empty, and the count is still shown.
    _ui.conReset.rlblGained->setText(
        fmt::format("<font align='center'>{}</font>", lang(text::DiceResetGift, item ? item->name : "", gift.num)));
    const int price = hunt().getResetGoldCost();
    _ui.conReset.lblCostCount->setText(std::to_string(price));
    // The colour only warns of missing gold; the button stays usable and the check is made again
    // after the prompt.
    _ui.conReset.lblCostCount->setTextColor(canPay(price) ? AFFORDABLE : Quality::PropLack);
}

void DiceTreasureHuntResultView::onConfirm() {
    close();
    DiceTreasureHuntController::get().openDiceTreasureHuntResetView();
}

void DiceTreasureHuntResultView::onReset() {
    const int price = hunt().getResetGoldCost();
    // The price is captured, so the amount checked is the one the prompt named, while the gold is
    // read when the player answers and may have changed by then.
    TipController::get().showConfirm(lang(text::PromptTitle), lang(text::DiceResetAsk, price),
                                     {whileOpen(), [this, price] {
                                          if (canPay(price))
                                              return DiceTreasureHuntController::get().requestResetTreasureHunt();
                                          // Without enough gold the result is closed as if
                                          // confirmed, and only then is the gold notice opened,
                                          // after the reset window.
                                          onConfirm();
                                          UIUtil::openGoldNotEnoughTipsView();
                                      }});
}

// The reset offer.

void DiceTreasureHuntResetView::onCreate() {
    _ui.root.wtOver.lblOver->setText(lang(text::DiceNoResetLeft));
}

void DiceTreasureHuntResetView::bindAllEvents() {
    bindEvent(_ui.root.btn_close, [this] { close(); });
    bindEvent(_ui.root.conReset.btnReset, &DiceTreasureHuntResetView::onReset);
}

void DiceTreasureHuntResetView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateDiceTreasureHuntReset>([this] { close(); });
}

void DiceTreasureHuntResetView::active(std::optional<int> panelType) {
    // A panel type passed in wins, even over the number of resets left. Without one, a single
    // reset left is enough for the offer, and 0 gives the other panel.
    _panelType = panelType.value_or(hunt().getResetCount() > 0 ? ResetPanel::Offer : ResetPanel::NoneLeft);
    const bool offers = _panelType == ResetPanel::Offer;
    _ui.root.conReset->setVisible(offers);
    _ui.root.wtOver->setVisible(!offers);
    // The gift and the price belong to the offer, so they are not filled in for a hidden panel.
    if (!offers) return;
    RewardRecord gift = resetGift();
    AwardCells::showOne(_ui.root.conReset.conItem, gift);
    const int price = hunt().getResetGoldCost();
    _ui.root.conReset.lblItemCount->setText(std::to_string(price));
    _ui.root.conReset.lblItemCount->setTextColor(canPay(price) ? Quality::PropEnough : Quality::PropLack);
}

void DiceTreasureHuntResetView::onReset() {
    const int price = hunt().getResetGoldCost();
    TipController::get().showConfirm(lang(text::PromptTitle), lang(text::DiceResetAskAgain, price),
                                     {whileOpen(), [price] {
                                          // Unlike the result window, this one stays open when the
                                          // gold is short, so the player can try again from the
                                          // same offer.
                                          if (!canPay(price)) return UIUtil::openGoldNotEnoughTipsView();
                                          DiceTreasureHuntController::get().requestResetTreasureHunt();
                                      }});
}

// An encounter.

void DiceTreasureHuntAwardView::onCreate() {
    _ui.conPanel1.imgBg->setPictureName(PANEL1_BACKGROUND);
    _ui.conPanel2.imgBg->setPictureName(PANEL2_BACKGROUND);
}

void DiceTreasureHuntAwardView::bindAllEvents() {
    bindEvent(_ui.conPanel1.btnConfirm, [this] { close(); });
    bindEvent(_ui.conPanel2.btnConfirm, [this] { close(); });
}

void DiceTreasureHuntAwardView::active(const DiceEncounter& encounter) {
    // The type selects the panel, and the reward goes only into the visible one: type 2 hides the
    // first panel and fills the second.
    _ui.conPanel1->setVisible(encounter.awardType == 1);
    _ui.conPanel2->setVisible(encounter.awardType == 2);
    if (encounter.awardType == 1) AwardCells::showOne(_ui.conPanel1.conItem, encounter.awardData);
    if (encounter.awardType == 2) AwardCells::showOne(_ui.conPanel2.conItem, encounter.awardData);
}
