/*
 * Fills the three money slots and wires their clicks and update events. Gold and bound gold pass
 * through refreshGold, which may hold the new amount back, while the extra slot is redrawn at once
 * from the kind that the model holds. active resets the bar and forgets its window, so layAbove
 * has to come after it. The mask is shown while either of two flags is set, one from a guide and
 * one from the window below.
 */
#include "zelgame/topCurrency/view/TopCurrencyView.h"

#include <algorithm>

#include "core/Timer.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/charge/ChargeController.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/topCurrency/TopCurrencyController.h"
#include "zelgame/topCurrency/model/TopCurrencyModel.h"

namespace {

/// While the bag shows, an amount waits for the coins that fly to it.
constexpr double COIN_FLIGHT_SECONDS = 1.2;
constexpr double HIGHLIGHT_SECONDS = 0.5;

// The list is placed by the button's position, so it appears beside the slot that was clicked.
void showWaysTo(TipDefine::GoldType currency, Ptr<zel::Widget> button) {
    TipController::get().showHowToBeRich(currency, TopCurrencyConst::GetWay(currency), button->getDerivedPosition());
}

}  // namespace

void TopCurrencyView::bindAllEvents() {
    // The slot and its add button get the same handler, so a click on either does the same thing.
    const auto bindSlot = [this](Slot slot, auto handler) {
        bindEvent(_ui.bar.gold.at(slot), handler);
        bindEvent(_ui.bar.gold.at(slot).btnAdd, handler);
    };
    bindSlot(GOLD, [] { ChargeController::get().openEnter(); });
    bindSlot(BIND_GOLD, [this] { showWaysTo(TipDefine::GoldType::UnFullBindGold, _ui.bar.gold[BIND_GOLD].btnAdd); });
    bindSlot(EXTRA, &TopCurrencyView::onExtraClicked);
}

void TopCurrencyView::addAllGlobalEventHandler() {
    using namespace Event;
    addGlobalEventHandler<UpdateGold>([this] { refreshGold(GOLD); });
    addGlobalEventHandler<UpdateBindGold>([this] { refreshGold(BIND_GOLD); });
    // One handler serves all these events, since refreshExtra looks up the current kind itself; an
    // event about another currency just redraws the same amount. BagRefresh is among them because
    // two of the currencies are counted from bag items.
    addGlobalEventHandler<UpdateTopCurrencyExtraType, UpdateCopper, UpdateFame, UpdateHonor,
                          MainPlayerGuildDonateUpdate, UpdateEssence, UpdatePetSkillChip, UpdateFestivalShopScore,
                          UpdateLanternFestivalScore, UpdateFeats, UpdateSoul, UpdateForceFeats, UpdateXianLing,
                          UpdatePetXFNimbus, BagRefresh>(&TopCurrencyView::refreshExtra);
}

void TopCurrencyView::active(std::optional<bool> bgVisible) {
    // No coins are on their way yet, and the labels may hold another character's amounts.
    showGold(GOLD);
    showGold(BIND_GOLD);
    refreshExtra();
    _owner.clear();
    _isOwnerDimmed = false;
    // Redraws the mask from both flags, so the dimmed flag must be cleared before this call.
    setMask(false);
    setShown(true);
    _ui.bar.background->setVisible(bgVisible.value_or(true));
}

// Takes GOLD or BIND_GOLD only: the array of pending flags ends before EXTRA, and at() would
// throw.
void TopCurrencyView::refreshGold(Slot slot) {
    if (!game().ui().isOpened("BagContentView")) return showGold(slot);
    // Updates that arrive during a wait share its timer. With changes at 0, 0.5 and 1.0 seconds
    // there is one redraw at 1.2, and it shows the latest amount because showGold reads it then.
    // deactive clears the flags, since one left set would make later updates stop here.
    if (std::exchange(_isRefreshPending.at(slot), true)) return;
    game().timer().delayCallback(COIN_FLIGHT_SECONDS, {whileOpen(), [this, slot] {
                                                           _isRefreshPending.at(slot) = false;
                                                           showGold(slot);
                                                       }});
}

void TopCurrencyView::showGold(Slot slot) {
    _ui.bar.gold.at(slot).count->setText(slot == GOLD ? MainPlayData::get().gold : MainPlayData::get().bindGold);
}

// The icon is set along with the amount because the kind itself may have changed.
void TopCurrencyView::refreshExtra() {
    const auto& currency = TopCurrencyConst::getCurrency(TopCurrencyController::getModel().getExtraType());
    _ui.bar.gold[EXTRA].icon->setPictureName(currency.icon);
    _ui.bar.gold[EXTRA].count->setText(currency.amount());
}

// SkillExp has no ways and opens its own window instead. The fallback row has neither, so a click
// on it does nothing.
void TopCurrencyView::onExtraClicked() {
    const auto& currency = TopCurrencyConst::getCurrency(TopCurrencyController::getModel().getExtraType());
    if (currency.ways) showWaysTo(*currency.ways, _ui.bar.gold[EXTRA].btnAdd);
    if (currency.kind == TopCurrencyConst::ExtraType::SkillExp) game().ui().open("PetXFDecomposeView");
}

void TopCurrencyView::setMask(bool visible) {
    _isMaskedForGuide = visible;
    refreshMask();
}

void TopCurrencyView::layAbove(const BaseView& owner) {
    layJustAbove(owner);
    // The name is kept, not a pointer, so a window closed since then is simply not found. It is
    // set before the refresh below, so that any lookup made from there uses the new owner.
    _owner = owner.getName();
    game().ui().refreshCoveredChrome();
}

void TopCurrencyView::concealChrome(bool ofTheWindow, bool onThePanels) {
    BaseView::concealChrome(ofTheWindow, onThePanels);
    // From the owner the search climbs to the outermost parent, then asks the open views within
    // it. Without an open owner the flag becomes false.
    Ptr<BaseView> owner = game().ui().getOpenedUI(_owner);
    while (owner && owner->getParent()) owner = owner->getParent();
    // The pages inside its window lift their panels too.
    _isOwnerDimmed = owner && std::ranges::any_of(game().ui().getOpenedUIs(), [&](Ptr<BaseView> view) {
                         return view->isWithin(*owner) && view->hasDimmingPropPanel();
                     });
    refreshMask();
}

void TopCurrencyView::highlight(Slot slot) {
    const auto icon = _ui.bar.gold.at(slot).icon;
    icon->setEffect(engine::Effect::Highlight);
    game().timer().delayCallback(HIGHLIGHT_SECONDS, {this, [icon] { icon->setEffect(engine::Effect::None); }});
}
