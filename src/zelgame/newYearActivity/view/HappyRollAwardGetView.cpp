/*
 * Shows what a roll gave, as one large cell or as a list revealed cell by cell, and offers to roll
 * again the same way. active() stores the arguments before anything is drawn, since the awards,
 * the kind of roll offered and the cells added to the list are all read from them. A countdown
 * closes the window if the player does nothing, and a change in the player's roll data updates the
 * offer and restarts that countdown. Rolling again closes the window and sends the request.
 */
#include "core/managers/ConfigManager.h"
#include "core/ui/UIUtil.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "schema/item_data.h"
#include "texts/common.h"
#include "texts/newYearActivity.h"
#include "zelgame/common/DrawLogLines.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/newYearActivity/NewYearActivityController.h"
#include "zelgame/newYearActivity/NewYearActivityEvents.h"
#include "zelgame/newYearActivity/model/NewYearActivityModel.h"
#include "zelgame/newYearActivity/view/FestivalCells.h"
#include "zelgame/newYearActivity/view/HappyRollWindows.h"
#include "zelgame/operateactivity/OperateActivityController.h"
#include "zelgame/tip/TipController.h"

namespace {

using Roll = FestivalWheel;

constexpr engine::Color DRAW_COST_COVERED = engine::Color::hex(0x265495);
constexpr engine::Color DRAW_COST_SHORT = engine::Color::hex(0xff1e1e);
constexpr auto DRAW_GOLD_ICON = "img_money.png";
constexpr auto DRAW_BIND_GOLD_ICON = "img_money02.png";

Roll& awardWheel() {
    return NewYearActivityController::getModel().happyRoll();
}

// A template, because the single cell and the list's cells are different layout types that share
// the names used here.
template <class Cell>
void fillAwardCell(const Cell& cell, const RewardRecord& award) {
    FestivalCells::show(cell.conItem, award);
    const auto row = ConfigManager::getItemData(award.tid);
    // An item without a configuration row gets an empty name, which also clears a name left from
    // an earlier award.
    const std::string name = row ? DrawLogLines::itemName(*row) : "";
    cell.rlblName->setText("<text align = 'center'>" + name + "</text>");
}

}  // namespace

// A free roll leaves the caption as it was, so it starts as the single roll's.
void HappyRollAwardGetView::onCreate() {
    _ui.lblCountTime->setTextColor("good");
    _ui.lblFree->setText(lang(text::FreeDraw));
    _ui.btnDraw.lblName->setText(lang(text::HappyRollOnce));
}

void HappyRollAwardGetView::bindAllEvents() {
    bindEvent(_ui.btnDraw, &HappyRollAwardGetView::drawAgain);
    bindEvent(_ui.btnConfirm, [this] { close(); });
    // The list's cells are filled as it adds them, so showAwards() only has to set their count.
    bindEvent(_ui.conMultiAward.pgvAwardItemList, zel::ItemAdd, &HappyRollAwardGetView::onItemAdd);
}

void HappyRollAwardGetView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::HappyRollPlayerInfoUpdate>(&HappyRollAwardGetView::onPlayerInfo);
}

void HappyRollAwardGetView::active(const HappyRollAwardArgs& args) {
    _args = args;
    _ui.conMultiAward.imgTitle->setPictureName(_args.titleUrl);
    showAwards();
    showDrawButton();
    startCountdown();
}

void HappyRollAwardGetView::deactive() {
    // The reveal's timing is stopped before the list is emptied, so it does not go on to present
    // cells that are gone.
    _reveal.stop();
    _ui.conMultiAward.pgvAwardItemList->reset(0);
    // Either layout may have been shown, so the title effect is taken off both.
    WidgetEffects::removeEffect(_ui.conSingleAward.conTitleEffect, TITLE_EFFECT);
    WidgetEffects::removeEffect(_ui.conMultiAward.conTitleEffect, TITLE_EFFECT);
}

int HappyRollAwardGetView::getDrawCount() const {
    // The kind of roll is read from the number of awards: one award offers a single roll, and any
    // other number, such as ten, offers the ten-roll.
    return _args.awardDataList.size() == 1 ? Roll::ONCE : Roll::TEN_TIMES;
}

void HappyRollAwardGetView::showAwards() {
    const auto& awards = _args.awardDataList;
    // Both layouts are set each time, since the window may have shown the other kind before.
    const bool isSingle = awards.size() == 1;
    _ui.conSingleAward->setVisible(isSingle);
    _ui.conSingleAward.conAwardItem->setVisible(isSingle);
    _ui.conMultiAward->setVisible(!isSingle);
    if (isSingle) {
        fillAwardCell(_ui.conSingleAward.conAwardItem, awards.front());
        WidgetEffects::addEffectRo(_ui.conSingleAward.conAwardItem, DrawReveal::APPEAR_EFFECT, {.once = true});
        WidgetEffects::addEffectRo(_ui.conSingleAward.conTitleEffect, TITLE_EFFECT);
        // The single cell is filled directly and needs neither the list nor its staggered reveal.
        return;
    }
    // The stagger begins before the list is filled, because each added cell is handed to the
    // reveal at once by onItemAdd().
    _reveal.startStagger();
    // Emptying the list first makes every cell be added anew, and so filled and revealed, even if
    // the last draw gave as many awards.
    _ui.conMultiAward.pgvAwardItemList->reset(0);
    _ui.conMultiAward.pgvAwardItemList->reset(countOf(awards));
    WidgetEffects::addEffectRo(_ui.conMultiAward.conTitleEffect, TITLE_EFFECT);
}

void HappyRollAwardGetView::onItemAdd(const zel::ItemEvent& event) {
    // The list counts from 0 and the awards from 1, so the cell at index 0 shows award 1. An index
    // without an award is left unfilled.
    const auto award = findNth(_args.awardDataList, event.index + 1);
    if (!award) return;
    const layout::BeautyLotteryDrawAwardView::ConMultiAward::ConAwardItem cell{event.item};
    fillAwardCell(cell, *award);
    _reveal.present(event.item, cell.conItem.conEffect, event.index + 1);
}

// A free single roll hides the cost and leaves the rest as it was; bound gold pays a single roll whenever it covers it
// under a rule other than gold-only.
void HappyRollAwardGetView::showDrawButton() {
    const MainPlayData& player = MainPlayData::get();
    const int count = getDrawCount();
    const bool isFree = count == Roll::ONCE && awardWheel().freeTimes() > 0;
    _ui.lblFree->setVisible(isFree);
    _ui.conCost->setVisible(!isFree);
    // The cost is hidden for a free roll, so its number, icon and colour need no update.
    if (isFree) return;
    const Roll::Cost cost = awardWheel().costOf(count);
    _ui.btnDraw.lblName->setText(lang(count == Roll::ONCE ? text::HappyRollOnce : text::HappyRollTen));
    _ui.conCost.lblDrawCost->setText(cost.gold);
    // A ten-roll never counts as paid with bound gold here, so its icon is the gold one and its
    // colour depends on gold alone.
    const bool isBindGold = count == Roll::ONCE && awardWheel().paysWithBindGold(count, player.getBindGold());
    _ui.conCost.imgDrawCost->setPictureName(isBindGold ? DRAW_BIND_GOLD_ICON : DRAW_GOLD_ICON);
    // For a cost of 100 paid in gold, a player with 100 sees the covered colour and one with 99
    // the short colour. Bound gold is taken as covering the cost already.
    _ui.conCost.lblDrawCost->setTextColor(isBindGold || player.getGold() >= cost.gold ? DRAW_COST_COVERED
                                                                                      : DRAW_COST_SHORT);
}

void HappyRollAwardGetView::startCountdown() {
    // When the time runs out the window closes just as the confirm button would close it.
    _reveal.startCountdown(
        [this](int secondsLeft, bool) { _ui.lblCountTime->setText(lang(text::SecondsLeftHint, secondsLeft)); },
        [this] { close(); });
}

void HappyRollAwardGetView::onPlayerInfo() {
    // The free rolls may have changed, and with them whether a cost is shown at all.
    showDrawButton();
    startCountdown();
}

// The window closes first; a roll the player cannot pay for offers the recharge instead.
void HappyRollAwardGetView::drawAgain() {
    const int count = getDrawCount();
    close();
    // A roll still under way is checked first, so a second press gets a message and neither a
    // recharge offer nor another request.
    if (awardWheel().rollLatch().isHeld()) return TipController::get().showMsgOnNode(Roll::UNDER_WAY);
    if (!NewYearActivityController::getModel().isEnoughRoll(count)) return UIUtil::openGoldNotEnoughTipsView();
    // The same kind of roll is asked for as the one whose awards were shown.
    OperateActivityController::get().csHappyRoll(count);
}
