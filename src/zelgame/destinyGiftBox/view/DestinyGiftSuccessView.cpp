/*
 * Shows the prizes of a finished draw, either as one large cell or as a list whose cells appear in
 * turn. Opening stores the prizes and the price, lays them out and starts the countdown; an award
 * event while the window is open lays out new prizes in the same way. List cells are filled as the
 * list adds them, so the prizes must be stored before the list is reset. Closing fires the event
 * that sends the ring's cells back out, and drawing again closes first and then asks for the same
 * kind of draw.
 */
#include "zelgame/destinyGiftBox/view/DestinyGiftSuccessView.h"

#include "core/managers/ConfigManager.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/engine/math/Color.h"
#include "schema/item_data.h"
#include "texts/common.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/common/DrawLogLines.h"
#include "zelgame/destinyGiftBox/DestinyGiftBoxEvents.h"
#include "zelgame/global/MainPlayData.h"

namespace {

constexpr engine::Color AGAIN_AFFORDABLE = engine::Color::hex(0x006cff);
constexpr engine::Color AGAIN_SHORT = engine::Color::hex(0xfc1b1b);

template <class Cell>
void fillSuccessPrize(const Cell& cell, const DestinyBoxAwardEntry& prize) {
    // An item without a configuration row still gets its cell, but its name stays blank.
    const auto item = ConfigManager::getItemData(prize.item.tid);
    AwardCells::showOne(cell.wtBox, prize.item);
    cell.wtBox.imgLight->setVisible(prize.is_server_log == 1);
    cell.labItemName->setText(item ? "<text align='center'>" + DrawLogLines::itemName(*item) + "</text>" : "");
}

}  // namespace

void DestinyGiftSuccessView::bindAllEvents() {
    bindEvent(_ui.conParent.btnShop, [this] { close(); });
    bindEvent(_ui.conParent.onceAgainShopBtn, &DestinyGiftSuccessView::onDrawAgain);
    bindEvent(_ui.conParent.conTenPanel.pgItemList, zel::ItemAdd, &DestinyGiftSuccessView::onItemAdd);
}

void DestinyGiftSuccessView::addAllGlobalEventHandler() {
    addGlobalEventHandler(&DestinyGiftSuccessView::onAward);
}

void DestinyGiftSuccessView::active(const DrawSuccessArgs& args) {
    _awards = args.awardDataList;
    _needGold = args.needGold;
    _ui.imgTitle->setPictureName(args.titleUrl);
    showPrizes();
    _reveal.startCountdown(
        [this](int secondsLeft, bool isStart) {
            // The opening call uses its own wording, and later calls use the common seconds-left
            // text.
            _ui.labCountTime->setText(lang(isStart ? FIRST_TEXT : text::SecondsLeftHint, secondsLeft));
        },
        [this] { close(); });
}

void DestinyGiftSuccessView::deactive() {
    // The list is emptied before the prizes it reads from are cleared.
    _ui.conParent.conTenPanel.pgItemList->reset(0);
    _reveal.stop();
    _awards.clear();
    WidgetEffects::removeEffect(_ui.conParent.conSinglePanel.wtAnimate, TITLE_EFFECT);
    WidgetEffects::removeEffect(_ui.wtTenPanelBg.wtAnimate, TITLE_EFFECT);
    fireGlobalEvent(Event::ResetDestinyBoxItems{});
}

void DestinyGiftSuccessView::onAward(const Event::UpdateDestinyGiftAward& event) {
    // The price label keeps the gold figure given at opening, since the event's handler replaces
    // just the prizes.
    _awards = event.awardDataList;
    showPrizes();
}

void DestinyGiftSuccessView::showPrizes() {
    // An empty prize list leaves the window as it was.
    if (_awards.empty()) return;
    const auto& parent = _ui.conParent;
    const bool isSingle = _awards.size() == 1;
    parent.conSinglePanel->setVisible(isSingle);
    parent.conSinglePanel.wtItem->setVisible(isSingle);
    parent.conTenPanel->setVisible(!isSingle);
    _ui.wtTenPanelBg->setVisible(!isSingle);
    // This number travels in the draw-again event: 1 asks for a single draw, and 2 stands for the
    // draw of ten.
    _againType = isSingle ? 1 : 2;
    parent.onceAgainShopBtn.lab6->setText(isSingle ? "再抽一次" : "再抽十次");
    parent.onceAgainShopBtn.lab7->setText(_needGold);
    parent.onceAgainShopBtn.lab7->setTextColor(MainPlayData::get().getGold() >= _needGold ? AGAIN_AFFORDABLE
                                                                                          : AGAIN_SHORT);
    if (isSingle) {
        fillSuccessPrize(parent.conSinglePanel.wtItem, _awards.front());
        WidgetEffects::addEffectRo(parent.conSinglePanel.wtItem, DrawReveal::APPEAR_EFFECT, {.once = true});
        WidgetEffects::addEffectRo(parent.conSinglePanel.wtAnimate, TITLE_EFFECT);
        return;
    }
    // The stagger starts before the list is filled, because every added cell is handed to present
    // with its position.
    _reveal.startStagger();
    parent.conTenPanel.pgItemList->setTouchEnabled(false);
    parent.conTenPanel.pgItemList->reset(countOf(_awards));
    WidgetEffects::addEffectRo(_ui.wtTenPanelBg.wtAnimate, TITLE_EFFECT);
}

void DestinyGiftSuccessView::onItemAdd(const zel::ItemEvent& event) {
    // The list may ask for an index that the current prizes no longer reach, and the access below
    // needs a valid one.
    if (event.index >= countOf(_awards)) return;
    const layout::DestinyGiftBoxSuccess::ConParent::ConTenPanel::WtItem cell{event.item};
    fillSuccessPrize(cell, _awards.at(static_cast<std::size_t>(event.index)));
    // Positions count from 1: with ten prizes, index 8 gives position 9, which equals 10 - 1 and
    // turns touches back on.
    const int position = event.index + 1;
    _reveal.present(event.item, cell.wtBox.conEffect, position);
    // The list takes touches from the last but one prize on.
    if (position == countOf(_awards) - 1) _ui.conParent.conTenPanel.pgItemList->setTouchEnabled(true);
}

void DestinyGiftSuccessView::onDrawAgain() {
    // The number is copied before closing, so the event does not depend on the window's state
    // afterwards.
    const int times = _againType;
    close();
    fireGlobalEvent(Event::OnceAgainShop{times});
}
