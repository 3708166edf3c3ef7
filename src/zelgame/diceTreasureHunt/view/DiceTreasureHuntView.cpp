/*
 * Draws the throw panel from the model and carries a throw from the button press to the end of the
 * dice effect. onDice() tests the model, turns the button off and sends the request. The
 * UpdateDiceTreasureHunt event then redraws the free throws and starts playDice(), whose end sets
 * the face and fires ThrowDiceFinished. The button comes on again at PlayerReachedDestination, at
 * Reconnect or in refreshAll(). Counts and prices are read from the model at each refresh and not
 * kept here; the view's own state is the auto-buy tick and whether the dice effect is running.
 */
#include "zelgame/diceTreasureHunt/view/DiceTreasureHuntView.h"

#include <fmt/format.h>

#include "core/Audio.h"
#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/ui/UI.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "schema/item_data.h"
#include "texts/common.h"
#include "texts/diceTreasureHunt.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/common/NotchFit.h"
#include "zelgame/diceTreasureHunt/DiceTreasureHuntController.h"
#include "zelgame/diceTreasureHunt/DiceTreasureHuntEvents.h"
#include "zelgame/diceTreasureHunt/model/DiceTreasureHuntModel.h"
#include "zelgame/diceTreasureHunt/model/constData/DiceTreasureHuntDefine.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/shop/ShopController.h"
#include "zelgame/shop/ShopEvents.h"
#include "zelgame/shop/model/ShopModel.h"
#include "zelgame/shop/model/constData/ShopDefine.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr engine::Vec2 DICE_RED_DOT{-20, -20};
constexpr engine::Vec2 SHOP_RED_DOT{12, 10};
constexpr auto DICE_SOUND = "yaochitouzi";
constexpr auto DICE_FACE = "img_treasurehuntdice{}.png";
// Upper bound for the point in playDice(), which puts the number into DICE_FACE to name a picture.
constexpr int DICE_FACES = 6;

DiceTreasureHuntModel& dice() {
    return DiceTreasureHuntController::getModel();
}

// Looks the name up at each call. An item that the config lacks gives an empty name, so the labels
// built from it still show their other text.
std::string exchangeItemName() {
    const auto item = ConfigManager::getItemData(DiceTreasureHuntModel::getExchangeItemTid());
    return item ? item->name : "";
}

}  // namespace

void DiceTreasureHuntView::onCreate() {
    _ui.conBottom.conCost.lblCostName->setText(lang(text::DiceCostName));
    _ui.conBottom.conCostItem.lblDesc->setText(lang(text::DiceAutoBuy));
    // Matches _isAutoBuyHuntItem, which starts false; onAutoBuy() keeps the two in step
    // afterwards.
    _ui.conBottom.conCostItem.btnAutoBuy.imgTick->setVisible(false);
    _ui.conBottom.conCostItem.btnAutoBuy->setParam("scale_disabled", "1");
    NotchFit::narrowWidth(*_ui.conTop);
    NotchFit::narrowWidth(*_ui.conBottom);
}

void DiceTreasureHuntView::bindAllEvents() {
    const auto& bottom = _ui.conBottom;
    // Wrapped in a lambda because onDice() returns whether the throw was sent, which the button
    // has no use for.
    bindEvent(bottom.btnDice, [this] { onDice(); });
    bindEvent(bottom.conCostItem.btnAutoBuy, &DiceTreasureHuntView::onAutoBuy);
    bindEvent(bottom.conCostItem.imgItemIcon, [] {
        TipController::get().showTipsByItemType(
            PropsController::createPropsVo({.itemTid = DiceTreasureHuntModel::getExchangeItemTid(), .cnt = 1}));
    });
    bindEvent(_ui.conTop.btnShop, [] { ShopController::get().openEnter(ShopDefine::ViewTab::XianLing); });
    bindEvent(_ui.conTop.btnRule, [this] {
        TipController::get().showHelp(lang(text::DiceRules), _ui.conTop.btnRule->getDerivedPosition());
    });
    bindEvent(_ui.conTop.btnClose, [] { DiceTreasureHuntController::get().closeDiceTreasureHuntView(); });
    // Fills one log row when the list asks for it. The event's index points into the model's
    // records, so the list has to be reset whenever those records change: at() throws for an index
    // past their end.
    bindEvent(_ui.conLog.pgvRecordList, zel::ItemAdd, [](const zel::ItemEvent& event) {
        const layout::TreasureHuntMain::ConLog::ConRecordItem cell{event.item};
        const RewardRecord& record = dice().getRecordDataList().at(static_cast<std::size_t>(event.index));
        const auto item = ConfigManager::getItemData(record.tid);
        // A record whose item is not in the config gets a blank row, which also clears whatever
        // text the cell held before.
        if (!item) return cell.rlblRecord->setText("");
        // The clamp keeps a colour outside the range from indexing past the table: -1 reads entry
        // 0, and anything above MaxTypeNumber reads the entry at MaxTypeNumber.
        const std::string_view colour = Quality::PropNameColorExceptBag.at(
            static_cast<std::size_t>(std::clamp(item->defaultcolor, 0, Quality::MaxTypeNumber)));
        cell.rlblRecord->setText(
            lang(text::DiceLogLine, fmt::format("<font color={}>{}x{}</font>", colour, item->name, record.num)));
    });
}

void DiceTreasureHuntView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateDiceTreasureHuntView>(&DiceTreasureHuntView::refreshAll);
    addGlobalEventHandler<Event::UpdateDiceTreasureHuntRecord, Event::UpdateDiceTreasureHuntGridBoxAward>(
        &DiceTreasureHuntView::refreshRecord);
    // A throw's result has come. The button stays off here, because the walk that follows the dice
    // has yet to finish.
    addGlobalEventHandler<Event::UpdateDiceTreasureHunt>([this] {
        refreshFree();
        playDice();
    });
    // Ends the lock that onDice() set. Reconnect is needed as well, since a throw cut off with the
    // connection may bring no arrival and would leave the button dead.
    addGlobalEventHandler<Event::PlayerReachedDestination, Event::Reconnect>([this] { setDiceEnabled(true); });
    addGlobalEventHandler<Event::UpdateDiceTreasureHuntReset>([this] {
        refreshFree();
        refreshCost();
        refreshItemCount();
    });
    addGlobalEventHandler(&DiceTreasureHuntView::onBagRefresh);
    addGlobalEventHandler<Event::ShopTabRedChange>(&DiceTreasureHuntView::refreshShopRedDot);
}

// Asks for the records first and then draws what the model holds now; the log is drawn again when
// UpdateDiceTreasureHuntRecord comes.
void DiceTreasureHuntView::active() {
    DiceTreasureHuntController::get().requestRecordData();
    refreshAll();
}

// Breaks off a running dice effect and puts the still face back, so that the next opening does not
// start with the face hidden by playDice(). Clearing the flag makes a late end of the effect do
// nothing: no ThrowDiceFinished is fired for a closed view.
void DiceTreasureHuntView::deactive() {
    UIUtil::removeEffect(_ui.conBottom.conEffect, DiceEffect);
    _ui.conBottom.conEffect.imgDice->setVisible(true);
    _isDicePlaying = false;
}

void DiceTreasureHuntView::refreshAll() {
    setDiceEnabled(true);
    refreshFree();
    refreshCost();
    refreshItemCount();
    openResetWhenAtTheEnd();
    refreshShopRedDot();
    refreshRecord();
}

// Free throws show their count and the red dot on the button; at 0 both are hidden, and
// refreshCost() shows the price in their place.
void DiceTreasureHuntView::refreshFree() {
    const int free = dice().getHuntFreeCount();
    const auto& bottom = _ui.conBottom;
    bottom.conFree->setVisible(free > 0);
    if (free > 0) bottom.conFree.lblFreeCount->setText(lang(text::DiceFreeLeft, free, dice().getHuntMaxFreeCount()));
    UIUtil::setRedDocVisible(bottom.btnDice, free > 0, DICE_RED_DOT.x, DICE_RED_DOT.y);
}

// The counterpart of refreshFree(): the cost is visible when no free throw is left. With free
// throws it returns before the texts, which are set again once the cost is shown.
void DiceTreasureHuntView::refreshCost() {
    const auto& cost = _ui.conBottom.conCost;
    const bool paid = dice().getHuntFreeCount() <= 0;
    cost->setVisible(paid);
    if (!paid) return;
    cost.lblCostCount->setText(lang(text::DiceCost, exchangeItemName(), dice().getExhangeItemCost()));
    // Holding exactly the cost is enough: a cost of 2 with 2 in the bag takes PropEnough, with 1
    // in the bag PropLack.
    cost.lblCostCount->setTextColor(
        dice().getExhangeItemCost() <= dice().getExhangeItemCountInBag() ? Quality::PropEnough : Quality::PropLack);
}

// The colour here tells whether any item is held, not whether a throw can be paid: with a cost of
// 2 and 1 held, this count reads as enough while the cost reads as lacking.
void DiceTreasureHuntView::refreshItemCount() {
    const auto& item = _ui.conBottom.conCostItem;
    const std::int64_t held = dice().getExhangeItemCountInBag();
    item.lblItemName->setText(exchangeItemName() + "：");
    item.lblItemCount->setText(std::to_string(held));
    item.lblItemCount->setTextColor(held > 0 ? Quality::PropEnough : Quality::PropLack);
}

// The used-up resets are tested first, so a player at the last grid with none left gets NoneLeft
// and not the offer. onDice() tests the two in the same order, which keeps its message in line
// with the window. Elsewhere on the board nothing opens.
void DiceTreasureHuntView::openResetWhenAtTheEnd() {
    using namespace DiceTreasureHuntDefine::ResetPanel;
    auto& controller = DiceTreasureHuntController::get();
    if (dice().isResetCountUsedUp()) return controller.openDiceTreasureHuntResetView(NoneLeft);
    if (dice().getIsReachLastGrid()) controller.openDiceTreasureHuntResetView(Offer);
}

void DiceTreasureHuntView::refreshShopRedDot() {
    UIUtil::setRedDocVisible(_ui.conTop.btnShop,
                             ShopController::getModel().hasRedPtByType(ShopDefine::ViewTab::XianLing), SHOP_RED_DOT.x,
                             SHOP_RED_DOT.y);
}

// Resetting the list to the new count makes it fetch its rows again through the ItemAdd handler;
// the label stands in for an empty list.
void DiceTreasureHuntView::refreshRecord() {
    _ui.conLog.pgvRecordList->reset(countOf(dice().getRecordDataList()));
    _ui.conLog.labEmpty->setVisible(dice().getRecordDataList().empty());
}

// The order of the tests decides which message the player sees: resets used up, last grid, full
// bag, then gold. A refusal leaves the button on, so the player can press again at once.
bool DiceTreasureHuntView::onDice() {
    auto& tips = TipController::get();
    if (dice().isResetCountUsedUp()) return tips.showMsgOnNode(lang(text::DiceNoResetLeft)), false;
    if (dice().getIsReachLastGrid()) return tips.showMsgOnNode(lang(text::DiceAtTheEnd)), false;
    // The bag and the gold matter just when an item has to be bought for this throw; otherwise the
    // request goes straight out.
    if (dice().checkNeedBuyExchangeItem()) {
        if (BagModel::get().bagIsFull()) return tips.showMsgOnNode(lang(text::DiceBagFull)), false;
        const int price = dice().getHuntGoldCost();
        const bool isRich = MainPlayData::get().getGold() >= price;
        if (!dice().getIsAutoBuyExchangeItem()) {
            // Without auto-buy the player is asked first, and this press ends without a throw.
            // Confirming buys one item and does not throw either: the button has to be pressed
            // again.
            tips.showConfirm(lang(text::PromptTitle), lang(text::DiceBuyAsk, price),
                             {whileOpen(), [price] {
                                  // Gold is read again at the moment of confirming, because it may
                                  // have changed while the question stood open. The price is the
                                  // one the question showed, captured by value.
                                  if (MainPlayData::get().getGold() < price) return UIUtil::openGoldNotEnoughTipsView();
                                  ShopController::get().buyShopItem(DiceTreasureHuntDefine::EXCHANGE_GOODS_ID, 1);
                              }});
            return false;
        }
        if (!isRich) return UIUtil::openGoldNotEnoughTipsView(), false;
    }
    // Turned off before the request goes out, so that a second press cannot send another throw
    // while this one is under way.
    setDiceEnabled(false);
    // No item is bought on this side with auto-buy on; the choice travels with the request.
    DiceTreasureHuntController::get().requestTreasureHunt(dice().getIsAutoBuyExchangeItem());
    game().audio().playEffect(DICE_SOUND);
    return true;
}

void DiceTreasureHuntView::setDiceEnabled(bool enabled) {
    _ui.conBottom.btnDice->setTouchEnabled(enabled);
}

bool DiceTreasureHuntView::isDiceEnabled() const {
    return _ui.conBottom.btnDice->isTouchEnabled();
}

// Swaps the still face for the rolling effect. Removing an effect that is still there keeps two of
// them from running on top of each other.
void DiceTreasureHuntView::playDice() {
    const auto& effect = _ui.conBottom.conEffect;
    effect.imgDice->setVisible(false);
    _isDicePlaying = true;
    UIUtil::removeEffect(effect, DiceEffect);
    UIUtil::addEffectRo(effect, DiceEffect,
                        {.offset = engine::Vec2{0, 0},
                         .once = true,
                         .remove = true,
                         .onDone = {whileOpen(), [this] {
                                        // False once deactive() has run, so an effect that was
                                        // broken off neither shows a face nor starts the walk.
                                        if (!_isDicePlaying) return;
                                        _isDicePlaying = false;
                                        const auto& face = _ui.conBottom.conEffect.imgDice;
                                        const int point = dice().getDicePoint();
                                        // A point of 3 loads img_treasurehuntdice3.png. A point
                                        // outside 1 to 6 has no picture: the previous face stays,
                                        // and the event below is still fired, so the throw does
                                        // not hang.
                                        if (point >= 1 && point <= DICE_FACES)
                                            face->setPictureName(fmt::format(fmt::runtime(DICE_FACE), point));
                                        face->setVisible(true);
                                        fireGlobalEvent(Event::ThrowDiceFinished{});
                                    }}});
}

// Other bag changes are passed over; a change in the exchange item's count alters both the cost's
// colour and the held count.
void DiceTreasureHuntView::onBagRefresh(const Event::BagRefresh& change) {
    if (!BagModel::isItemCountChangedInBag(change, DiceTreasureHuntModel::getExchangeItemTid())) return;
    refreshCost();
    refreshItemCount();
}

// The flag drives the tick and is copied to the model, because onDice() reads the choice from
// there. Changing one without the other would make the tick show something else than what a throw
// does.
void DiceTreasureHuntView::onAutoBuy() {
    _isAutoBuyHuntItem = !_isAutoBuyHuntItem;
    _ui.conBottom.conCostItem.btnAutoBuy.imgTick->setVisible(_isAutoBuyHuntItem);
    dice().setIsAutoBuyExchangeItem(_isAutoBuyHuntItem);
}
