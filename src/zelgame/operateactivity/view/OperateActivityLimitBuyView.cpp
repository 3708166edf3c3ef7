/*
 * Shows the items of the limited sale with the player's gold and the time left until midnight, and
 * asks for confirmation before a purchase is requested. `refresh` copies the items from the model
 * and resets the list, which calls `onItemAdd` for each card. A press goes through `buy`, and the
 * answer returns as a global event that refreshes the page. Leaving the page stops the count-down
 * and clears the sale's red dot.
 */
#include "zelgame/operateactivity/view/OperateActivityLimitBuyView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/base/EventBus.h"
#include "core/ui/QualityLooks.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/base/Numbers.h"
#include "schema/item_data.h"
#include "texts/common.h"
#include "texts/operateactivity.h"
#include "zelgame/charge/ChargeController.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/operateactivity/OperateActivityController.h"
#include "zelgame/operateactivity/OperateActivityEvents.h"
#include "zelgame/operateactivity/model/OperateActivityModel.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

namespace {

using namespace OperateActivityDefine;

const engine::Color SHORT_PRICE = engine::Color::rgb(203, 3, 3);
const engine::Color AFFORDABLE_PRICE = engine::Color::rgb(144, 133, 144);

OperateActivityModel& saleModel() {
    return OperateActivityController::getModel();
}

// Keeps the table's quality within 0 to `MaxTypeNumber`, so that a stray value can't index outside
// the colour table: -1 counts as 0.
int qualityOf(const ItemDataRow& row) {
    return std::clamp(row.defaultcolor, 0, Quality::MaxTypeNumber);
}

// The name as rich text in its quality's colour, for the confirmation prompt; the cards colour
// their label directly instead.
std::string coloredName(const ItemDataRow& row) {
    return fmt::format("<font align = 'center' color = '{}'>{}</font>",
                       Quality::PropNameColor.at(static_cast<std::size_t>(qualityOf(row))), row.name);
}

}  // namespace

void OperateActivityLimitBuyView::bindAllEvents() {
    bindEvent(_ui.pgvList, zel::ItemAdd, &OperateActivityLimitBuyView::onItemAdd);
    bindEvent(_ui.wtMoneySam.btnAddGold, [] { ChargeController::get().openEnter(); });
}

void OperateActivityLimitBuyView::addAllGlobalEventHandler() {
    using namespace Event;
    addGlobalEventHandler<OperateActivityLimitBuyInit, OperateActivityGotLimitBuy>(
        &OperateActivityLimitBuyView::refresh);
    // The price colour is chosen in `onItemAdd` from the gold held at that moment, so a change of
    // gold has to fill the cards again. The items themselves stay as they are.
    addGlobalEventHandler<UpdateGold>([this] {
        refreshGold();
        _ui.pgvList->reset(countOf(_items));
    });
}

void OperateActivityLimitBuyView::active(int /*type*/) {
    const auto* params = saleModel().getViewParamsByType(TypeLimitBuy);
    // Set before the count-down starts, because each tick formats its text from this member.
    // Without parameters the format is empty.
    _timeText = params ? params->view_desc : std::string();
    refresh();
    _ui.pgvList->jumpToTop();
    startCountdown();
}

void OperateActivityLimitBuyView::deactive() {
    _countdown.stop();
    // The flag is cleared before the event goes out, so that a listener which reads the red dot in
    // response finds the new state.
    saleModel().setShowRed(false);
    fireGlobalEvent(Event::OperateActivityEnterRed{});
}

void OperateActivityLimitBuyView::refresh() {
    // The items are replaced before the reset, since the list's count and the indexes in
    // `onItemAdd` both refer to `_items`.
    _items = saleModel().getLimitSaleItems();
    _ui.pgvList->reset(countOf(_items));
    refreshGold();
}

void OperateActivityLimitBuyView::refreshGold() {
    _ui.wtMoneySam.labGold->setText(MainPlayData::get().getGold());
}

// Down to the next local midnight, then on to the one after. A server time beyond the calendar has no next midnight,
// and the count-down then stays still rather than restart itself for ever.
void OperateActivityLimitBuyView::startCountdown() {
    // The server's time decides, not the device's clock.
    const std::int64_t midnight = Time::getNextDayZeroTime(GameData::get().getServerTime());
    if (midnight <= GameData::get().getServerTime()) return;
    _countdown.start(
        midnight, [this](std::int64_t left) { _ui.rlTime->setText(limitSaleCountdownText(_timeText, left)); },
        [this] { startCountdown(); }, {.overrun = 1});
}

void OperateActivityLimitBuyView::onItemAdd(const zel::ItemEvent& event) {
    const LimitSaleEntry& entry = _items.at(static_cast<std::size_t>(event.index));
    const layout::MoneyEventLimitedBuy::WtItem card{event.item};
    const auto row = conf(table::item_data).find(entry.itemTid);
    // An item without a table row gets an empty name, which also clears whatever the label held
    // before.
    card.labName->setText(row ? row->name : std::string());
    if (row) QualityLooks::setNameColorByStep(card.labName, qualityOf(*row));
    PropItem::createRewardItem(
        card.wtCell,
        {.tid = entry.itemTid, .num = entry.item.num, .bind = entry.item.is_bind, .deadline = entry.limitSeconds});
    card.labOriPrice->setText(entry.item.ori_price);
    card.labNowPrice->setText(entry.item.now_price);
    // Gold equal to the price is enough: 100 gold against a price of 100 takes the affordable
    // colour, 99 the short one. `buy` compares in the same way, so colour and outcome agree.
    card.labNowPrice->setTextColor(MainPlayData::get().getGold() < entry.item.now_price ? SHORT_PRICE
                                                                                        : AFFORDABLE_PRICE);
    card.imgDiscount->setVisible(entry.discount >= 1);
    // The grade follows a fixed 0 in the picture's name, so grade 7 gives `img_discount07.png`.
    if (entry.discount >= 1) card.imgDiscount->setPictureName(fmt::format("img_discount0{}.png", entry.discount));
    card.imgLimitTime->setVisible(entry.limitSeconds != 0);
    const bool isBought = entry.status == AlreadyBuy;
    card.imgSoldOut->setVisible(isBought);
    card.btnBuy->setVisible(!isBought);
    // The button keeps its own copy of the entry, because a refresh replaces `_items` while the
    // card may still be showing.
    bindEvent(card.btnBuy, [this, entry] { buy(entry); });
}

// The gold is read again at the press, and a shortage ends in a tip before any prompt opens.
void OperateActivityLimitBuyView::buy(const LimitSaleEntry& entry) {
    if (MainPlayData::get().getGold() < entry.item.now_price) {
        return TipController::get().showMsgOnNode(lang(text::GoldShortForPurchase));
    }
    const auto row = conf(table::item_data).find(entry.itemTid);
    if (!row) return;
    const std::string name = coloredName(*row);
    // The two prompts take different values. The timed one gets price, currency word, name, count
    // and whole hours, the division dropping any remainder: two and a half hours reads 2. The
    // plain one gets only price, name and count.
    const std::string ask = entry.limitSeconds != 0
                                ? lang(text::LimitSaleTimedBuyAsk, entry.item.now_price, lang(text::WordYuanbao), name,
                                       entry.item.num, entry.limitSeconds / Time::HOUR)
                                : lang(text::BuyItemAsk, entry.item.now_price, name, entry.item.num);
    // The request goes out only once the player confirms, after this call has returned, so the
    // callback holds copies and not the reference `entry`.
    const int cycle = entry.item.cycle;
    const int id = entry.item.id;
    TipController::get().showConfirm(lang(text::PromptTitle), ask,
                                     {whileOpen(), [cycle, id] { saleModel().reqLimitBuy(TypeLimitBuy, cycle, id); }});
}
