/*
 * Shows the buying page with its personal and server lists and sends the purchases. The selected
 * list decides which rows are fetched from the model, which price layout a cell uses and which
 * type a purchase names. The page keeps its own copy of the rows, which has to be filled before
 * the list widget asks for cells. A press checks the balance and sends the request after a short
 * delay, and the model's events then bring back the new counts, redrawing single cells where that
 * is enough.
 */
#include "zelgame/mergeactivity/view/MergeBuyingView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Audio.h"
#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "texts/common.h"
#include "zelgame/charge/ChargeController.h"
#include "zelgame/common/ItemNames.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/mergeactivity/MergeActivityController.h"
#include "zelgame/mergeactivity/MergeActivityEvents.h"
#include "zelgame/mergeactivity/model/MergeActivityModel.h"
#include "zelgame/mergeactivity/model/MergeActivityRules.h"
#include "zelgame/mergeactivity/model/constData/MergeActivityDefine.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

namespace {

using SaleCell = layout::ServerMergerSale::WtItem;
// State numbers of the price and button widgets in a cell.
constexpr int BUYING_PERSONAL_PRICE = 0;
constexpr int BUYING_SERVER_PRICE = 1;
constexpr int BUYING_BUY_LOOK = 0;
constexpr int BUYING_SOLD_OUT_LOOK = 1;
// Unlike the numbers above, this is a value of the row's price_type and not a widget state.
constexpr int BUYING_BOUND_GOLD_PRICE = 2;
/// The button stays untouchable this long after a press, so that one press buys once.
constexpr double BUYING_BUY_DELAY = 0.1;

MergeActivityModel& buyingModel() {
    return MergeActivityController::getModel();
}

std::string salePriceIcon(int priceType) {
    // A price type other than bound gold is shown as gold, the same split that buy uses to pick
    // the balance.
    return priceType == BUYING_BOUND_GOLD_PRICE ? "img_barBindGold.png" : "img_barGold.png";
}

template <class Line>
void showSalePrice(const Line& line, int priceType, std::int64_t price) {
    line.imgIcon->setPictureName(salePriceIcon(priceType));
    line.labPrice->setText(std::to_string(price));
}

}  // namespace

void MergeBuyingView::onCreate() {
    _ui.pgvList->setVisible(true);
    _ui.wtTop.imgBanner->setPictureName("png/img_serverMergerBanner.png");
}

void MergeBuyingView::bindAllEvents() {
    bindEvent(_ui.wtTop.wtTabs.sc1, [this] {
        game().audio().playEffect("ui_yqdj");
        selectList(MergeActivityDefine::MergeBuyingPersonalType);
    });
    bindEvent(_ui.wtTop.wtTabs.sc2, [this] {
        game().audio().playEffect("ui_yqdj");
        selectList(MergeActivityDefine::MergeBuyingServerType);
    });
    bindEvent(_ui.wtTop.btnClose, [] { game().ui().close("MergeActivityView"); });
    bindEvent(_ui.pgvList, zel::ItemAdd, &MergeBuyingView::onItemAdd);
}

void MergeBuyingView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::MergeBuyingInfoInit>(&MergeBuyingView::onInfoInit);
    addGlobalEventHandler(&MergeBuyingView::onServerItemChange);
    addGlobalEventHandler(&MergeBuyingView::onBuySuccess);
}

void MergeBuyingView::active(int /*tab*/, std::optional<int> sub) {
    // A list named by the caller wins; otherwise the model picks the one to show.
    _selected = sub.value_or(buyingModel().getMergeBuyingSelectedIndexSmart());
    _ui.wtTop.wtTabs.sc1->setSelected(_selected == MergeActivityDefine::MergeBuyingPersonalType);
    _ui.wtTop.wtTabs.sc2->setSelected(_selected != MergeActivityDefine::MergeBuyingPersonalType);
    rebuildList(true);
    buyingModel().markMergeBuyingLooked();
}

bool MergeBuyingView::isServerList() const {
    // A type other than the personal one is treated as the server list, which matches how the two
    // tab buttons are set.
    return _selected != MergeActivityDefine::MergeBuyingPersonalType;
}

void MergeBuyingView::selectList(int type) {
    // The buttons are set before the early return, so pressing the tab already chosen still leaves
    // it looking selected.
    _ui.wtTop.wtTabs.sc1->setSelected(type == MergeActivityDefine::MergeBuyingPersonalType);
    _ui.wtTop.wtTabs.sc2->setSelected(type != MergeActivityDefine::MergeBuyingPersonalType);
    if (type == _selected) return;
    _selected = type;
    rebuildList(true);
}

void MergeBuyingView::rebuildList(bool toTop) {
    // The rows must be in place before the reset, because onItemAdd reads them as the widget adds
    // its cells.
    _rows = buyingModel().getMergeBuyingItemInfoList(_selected);
    _ui.pgvList->reset(countOf(_rows));
    if (toTop) _ui.pgvList->jumpToChildByIndex(0);
}

void MergeBuyingView::onItemAdd(const zel::ItemEvent& event) {
    // The widget counts from 0 and findNth from 1, so index 0 asks for the first row.
    const auto row = findNth(_rows, event.index + 1);
    if (!row) return;
    fillCell(SaleCell{event.item}, *row);
}

void MergeBuyingView::fillCell(const SaleCell& cell, const MergeBuyingItemInfo& row) {
    // A cell is filled again on updates, so the previous item is removed first or the icons would
    // pile up.
    cell.wtGood->removeAllChildren();
    PropItem::createItem(
        cell.wtGood,
        PropsController::createPropsVo(
            {.itemTid = row.item.tid, .cnt = row.item.num, .isBind = row.item.bind, .expTime = row.item.deadline}));
    cell.labName->setText(qualityColoredItemName(row.item.tid));

    const bool isServer = isServerList();
    // The price this player would pay, by list and VIP level. It feeds the discount tag, while the
    // lines below show the row's separate prices.
    const std::int64_t price = MergeActivityRules::buyingPrice(row, isServer, MainPlayData::get().getVip());
    cell.scPrice->setState(isServer ? BUYING_SERVER_PRICE : BUYING_PERSONAL_PRICE);
    if (isServer) {
        const auto& lines = cell.scPrice.wtServer;
        showSalePrice(lines.wtOriginal, row.price_type, row.original_price);
        showSalePrice(lines.wtCurrent, row.price_type, row.present_price);
        // A required level of 0 means the row has no VIP line to show; its texts are set anyway
        // but stay hidden.
        lines.wtVip->setVisible(row.vip_lv != 0);
        showSalePrice(lines.wtVip, row.price_type, row.vip_price);
        lines.wtVip.labVip->setText(fmt::format("VIP{}", row.vip_lv));
    } else {
        const auto& lines = cell.scPrice.wtNormal;
        showSalePrice(lines.wtOriginal, row.price_type, row.original_price);
        showSalePrice(lines.wtCurrent, row.price_type, row.present_price);
    }
    const std::string tag = MergeActivityRules::discountTag(price, row.original_price);
    cell.imgTag->setVisible(!tag.empty());
    if (!tag.empty()) cell.imgTag->setPictureName(tag + ".png");

    // A count the server sends out of range shows as nothing left or nothing bought.
    const int left = std::clamp(row.remind_times, 0, std::max(row.total_times, 0));
    cell.scBtn->setState(left > 0 ? BUYING_BUY_LOOK : BUYING_SOLD_OUT_LOOK);
    // The first number is what has been bought, not what is left: a total of 10 with 3 left reads
    // 7/10.
    cell.rlabLimit->setText(
        fmt::format("限购：{}/{}", std::max(row.total_times, 0) - left, std::max(row.total_times, 0)));
    const auto button = cell.scBtn.btnBuy;
    button->setTouchEnabled(true);
    // The handler holds its own copy of the row, so a change in _rows reaches the button when
    // fillCell runs again.
    bindEvent(button, [this, button, row] { buy(button, row); });
}

void MergeBuyingView::buy(Ptr<zel::Button> button, const MergeBuyingItemInfo& row) {
    const auto& player = MainPlayData::get();
    const std::int64_t balance = row.price_type == BUYING_BOUND_GOLD_PRICE ? player.getBindGold() : player.getGold();
    // The price is worked out again at the press, so a VIP level gained since the cell was drawn
    // already counts.
    const std::int64_t price = MergeActivityRules::buyingPrice(row, isServerList(), player.getVip());
    // A balance equal to the price is enough; below it the player is asked about recharging and
    // nothing is sent.
    if (price > balance) {
        TipController::get().showConfirm(lang(text::PromptTitle), lang(text::RechargeAsk),
                                         {whileOpen(), [] { ChargeController::get().openEnter(); }});
        return;
    }
    button->setTouchEnabled(false);
    // The cell may be gone before the delay is over, so the button is held weakly and tested
    // before it is enabled again.
    const Weak<zel::Button> pressed = button;
    // Type and id are copied at the press, so switching lists during the delay does not change
    // what is bought.
    game().timer().delayCallback(BUYING_BUY_DELAY, {whileOpen(), [pressed, type = _selected, id = row.id] {
                                                        MergeActivityController::get().csMergeBuyingBuy(type, id);
                                                        if (pressed) pressed->setTouchEnabled(true);
                                                    }});
}

void MergeBuyingView::onInfoInit() {
    // The place in the list is kept here, and since the page is open the new data is marked as
    // looked at straight away.
    rebuildList(false);
    buyingModel().markMergeBuyingLooked();
}

void MergeBuyingView::onServerItemChange(const Event::MergeBuyingServerItemChange& event) {
    // A server count change does not concern the personal list, which is fetched anew when the
    // player switches.
    if (!isServerList()) return;
    if (event.isNeedRefreshAll) return rebuildList(false);
    _rows = buyingModel().getMergeBuyingItemInfoList(_selected);
    // Just the cells the widget holds now are redrawn, which keeps the scroll position; later
    // cells are filled from the new _rows.
    for (const auto& [index, item] : _ui.pgvList->getVisitItems()) {
        if (const auto row = findNth(_rows, index + 1)) fillCell(SaleCell{item}, *row);
    }
}

void MergeBuyingView::onBuySuccess(const Event::MergeBuyingAfterBuySuccess& event) {
    if (event.type != _selected) return;
    const auto row = buyingModel().findMergeBuyingItem(event.type, event.id);
    if (!row) return;
    // A row with nothing left has the whole list fetched again; one with some left changes its own
    // cell alone.
    if (row->remind_times <= 0) return rebuildList(false);
    // The stored row is updated even if its cell is not on hand, so onItemAdd shows the new count
    // when that cell is added.
    const auto at = std::ranges::find(_rows, event.id, &MergeBuyingItemInfo::id);
    if (at == _rows.end()) return;
    *at = *row;
    const int index = static_cast<int>(at - _rows.begin());
    const auto items = _ui.pgvList->getVisitItems();
    if (const auto item = findIn(items, index)) fillCell(SaleCell{*item}, *row);
}
