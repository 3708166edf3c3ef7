/*
 * Lets the player choose a bag stack, set its count and total, and list it, and manages the
 * listings already made. choose marks a cell and fillPanel opens the panel for it; changes to the
 * two boxes pass through _boxes, whose outcome apply writes back before it refreshes the unit
 * price. onListClicked sends the listing, and market events then update the right side. Positions
 * in the sellable list count from 1, and _selectedIndex is empty when nothing is chosen.
 */
#include "zelgame/market/view/MarketSaleView.h"

#include <fmt/format.h>

#include "core/utils/Lang.h"
#include "platform/ui/StateContainer.h"
#include "schema/item_data.h"
#include "texts/market.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/market/MarketController.h"
#include "zelgame/market/MarketEvents.h"
#include "zelgame/market/model/MarketModel.h"
#include "zelgame/market/model/MarketPrices.h"
#include "zelgame/market/view/MarketCells.h"
#include "zelgame/props/model/constData/PropsDefine.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/tip/TipController.h"

namespace {

using namespace MarketDefine;

constexpr double STEP_INTERVAL = 0.1;
// Caps the total on the number pad only; text changes and the step buttons follow the rules of
// _boxes.
constexpr std::int64_t MOST_TOTAL_TYPED = 999999;
constexpr int NO_REFERENCE = 0;
constexpr int WITH_REFERENCE = 1;

MarketModel& saleModel() {
    return MarketController::getModel();
}

void tell(int textId) {
    TipController::get().showMsgOnNode(lang(textId));
}

}  // namespace

void MarketSaleView::onCreate() {
    _ui.wtLeft.lab5->setText(lang(text::MarketSellableHint));
    _ui.wtNo.labDesc->setText(lang(text::MarketNoOwnListing));
}

void MarketSaleView::bindAllEvents() {
    const auto& panel = _ui.wtSaleTips;
    bindEvent(_ui.wtLeft.pgv2, zel::ItemAdd, &MarketSaleView::onCellAdd);
    bindEvent(panel.btnCloseTips, &MarketSaleView::clearChoice);
    bindEvent(panel.btnOnSale, &MarketSaleView::onListClicked);
    bindEvent(panel.wtCount.btnMax,
              [this] { apply(_ui.wtSaleTips.wtCount.ebNum, _boxes.onMax(_ui.wtSaleTips.wtCount.ebNum->getText())); });
    // The highest count is read at the click, because fillPanel replaces _boxes for each chosen
    // item.
    bindEvent(panel.wtCount.ebNum, [this] { openPad(_ui.wtSaleTips.wtCount.ebNum, _boxes.maxCount()); });
    bindEvent(panel.wtTotal.ebTotal, [this] { openPad(_ui.wtSaleTips.wtTotal.ebTotal, MOST_TOTAL_TYPED); });
    bindEvent(panel.wtCount.ebNum, zel::TextChanged,
              [this](const zel::TextEvent&) { onBoxChanged(_ui.wtSaleTips.wtCount.ebNum); });
    bindEvent(panel.wtTotal.ebTotal, zel::TextChanged,
              [this](const zel::TextEvent&) { onBoxChanged(_ui.wtSaleTips.wtTotal.ebTotal); });
    bindStep(panel.wtCount.btnAdd1, panel.wtCount.ebNum, 1);
    bindStep(panel.wtCount.btnReduce1, panel.wtCount.ebNum, -1);
    bindStep(panel.wtTotal.btnAdd2, panel.wtTotal.ebTotal, 1);
    bindStep(panel.wtTotal.btnReduce2, panel.wtTotal.ebTotal, -1);
}

void MarketSaleView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::MarketMinPrice>(
        [this](const Event::MarketMinPrice& event) { onMinPrice(event.itemId, event.minPrice); });
    addGlobalEventHandler<Event::MarketDownGood>([this](const Event::MarketDownGood& event) {
        tell(text::MarketTakenDown);
        const auto& list = _ui.wtOn.lv;
        // The event's index is used as a row position from 0, unlike the record's own index that
        // the row buttons send. An index past the last row removes nothing.
        if (event.index < list->getItemCount()) list->removeItem(event.index);
        refreshCount();
        // The right side needs a full refresh only when the last listing has gone, to bring up the
        // panel for no listings.
        if (saleModel().getMyOnSaleList().empty()) refreshRight();
    });
    addGlobalEventHandler<Event::MarketOnSaleAgain>([this] {
        tell(text::MarketListed);
        drawOwnListings();
    });
    addGlobalEventHandler<Event::MarketOnSale>([this] {
        tell(text::MarketListed);
        clearChoice();
        refreshRight();
    });
    addGlobalEventHandler<Event::MarketGoodOverdue>(&MarketSaleView::drawOwnListings);
    addGlobalEventHandler<Event::MarketUpdateMyGoodList>(&MarketSaleView::refreshRight);
    addGlobalEventHandler(&MarketSaleView::onBagRefresh);
}

void MarketSaleView::active() {
    // The choice is cleared while _selectedIndex still refers to the old list; after the rebuild
    // the same position could mean another stack.
    clearChoice();
    rebuildSellable();
    refreshRight();
    // The right side is first drawn from what the model holds; MarketUpdateMyGoodList draws it
    // again when it is raised.
    MarketController::get().csSaleMyList();
}

void MarketSaleView::deactive() {
    // A step button still held when the view closes must not go on changing the boxes.
    _hold.stop();
}

// ---- The sellable list

void MarketSaleView::rebuildSellable() {
    _pgvDatas = saleModel().getCanSaleItems();
    _ui.wtLeft.pgv2->reset(static_cast<int>(_pgvDatas.size()));
    _ui.wtLeft.pgv2->jumpToTop();
}

void MarketSaleView::onCellAdd(const zel::ItemEvent& event) {
    if (event.index >= static_cast<int>(_pgvDatas.size())) return;
    const layout::MarketSale::WtLeft::WtToolItem cell{event.item};
    const int position = event.index + 1;
    // The cell has no tip of its own because a tap on it chooses the stack.
    MarketCells::showItem(cell.wtTool, nth(_pgvDatas, position), false);
    // The mark is set for each cell added, so the chosen one gets it back when the grid is
    // rebuilt.
    cell.imgChoice->setVisible(_selectedIndex == position);
    bindEvent(cell, [this, position] { choose(position); });
}

// Null when nothing is chosen or the list has become shorter than the chosen position; callers
// must test for it.
Item MarketSaleView::chosenItem() const {
    if (!_selectedIndex || *_selectedIndex > static_cast<int>(_pgvDatas.size())) return nullptr;
    return nth(_pgvDatas, *_selectedIndex);
}

void MarketSaleView::choose(int position) {
    if (_selectedIndex == position) return;
    const auto& grid = _ui.wtLeft.pgv2;
    if (_selectedIndex) {
        // The chosen cell may have no widget in the grid at the moment, so the mark is changed
        // only if one is found.
        if (const auto old = grid->getVisitItem(*_selectedIndex - 1))
            layout::MarketSale::WtLeft::WtToolItem{old}.imgChoice->setVisible(false);
    }
    _selectedIndex = position;
    if (const auto cell = grid->getVisitItem(position - 1))
        layout::MarketSale::WtLeft::WtToolItem{cell}.imgChoice->setVisible(true);
    fillPanel(nth(_pgvDatas, position));
}

void MarketSaleView::clearChoice() {
    _hold.stop();
    if (_selectedIndex) {
        if (const auto cell = _ui.wtLeft.pgv2->getVisitItem(*_selectedIndex - 1))
            layout::MarketSale::WtLeft::WtToolItem{cell}.imgChoice->setVisible(false);
    }
    _selectedIndex.reset();
    _ui.wtSaleTips->setVisible(false);
}

void MarketSaleView::fillPanel(const Item& item) {
    const auto& panel = _ui.wtSaleTips;
    panel->setVisible(true);
    MarketCells::showName(panel.labName, *item, NameColors::Bag);
    // A listing may take from every unbound stack of the item, so the cell counts them all, as the count box does.
    const std::int64_t sellable = BagController::getModel().getNoBindCntByItemTId(item->getTid());
    // The count is changed on a copy, since the original is the stack held in _pgvDatas. With
    // unbound stacks of 30 and 12, the cell shows 42 and the box rules start from 42.
    auto offered = std::make_shared<PropsVo>(*item);
    offered->cnt = sellable;
    MarketCells::showItem(panel.wtTipsItem, offered);
    const auto row = conf(table::item_data).find(item->getTid());
    panel.labDesc->setText(row ? row->usecon : std::string());
    panel.scChoose->setState(NO_REFERENCE);
    _boxes = MarketSaleBoxes(sellable);
    // These are starting values, not typed ones, so the rules must not run on them. A count of 1
    // and a total of 1 give the unit price 1.0.
    _isRewriting = true;
    panel.labOnePrice->setText("1.0");
    panel.wtCount.ebNum->setText("1");
    panel.wtTotal.ebTotal->setText("1");
    _isRewriting = false;
    MarketController::get().csSaleItemMinPrice(item->getTid());
}

// Takes the answer to the price request made by fillPanel. If the player has moved to an item of
// another template by then, the answer is dropped, so the panel never shows the price of a
// different item.
void MarketSaleView::onMinPrice(int itemId, std::int64_t minPrice) {
    const Item item = chosenItem();
    if (!item || item->getTid() != itemId) return;
    const auto& panel = _ui.wtSaleTips;
    if (minPrice == 0) return panel.scChoose->setState(NO_REFERENCE);
    panel.scChoose->setState(WITH_REFERENCE);
    // The reference is minPrice divided by 100, as if it were the total for 100 pieces: 250 stands
    // for 2.5 each.
    const std::string reference = MarketModel::getFloatPrice(minPrice, 100);
    panel.scChoose.wtPrice.labMinPrice->setText(reference);
    // An unreadable count box is taken as 1, so a total can still be proposed.
    const std::int64_t count = MarketSaleBoxes::numberIn(panel.wtCount.ebNum->getText()).value_or(1);
    const std::int64_t total = MarketPrices::totalAt(MarketPrices::referenceTenths(minPrice), count);
    apply(panel.wtTotal.ebTotal, {.write = std::to_string(total)});
    // Must follow apply, which ends by writing a unit price worked out from the two boxes and
    // would replace the reference.
    panel.labOnePrice->setText(reference);
}

void MarketSaleView::onBagRefresh(const Event::BagRefresh& refresh) {
    if (!saleModel().checkIsNeedRefreshMyScaleItems(refresh)) return;
    // Taken before the rebuild to compare afterwards. The test is on the object, not its contents,
    // so another object at the same position clears the choice too.
    const Item chosen = chosenItem();
    rebuildSellable();
    // The chosen position may now hold another stack: listing it would sell what the panel does not show.
    if (_selectedIndex && chosenItem() != chosen) clearChoice();
}

// ---- The boxes

void MarketSaleView::apply(Ptr<zel::Label> box, const MarketSaleBoxes::Outcome& outcome) {
    // An outcome may carry a message, a text to write, both or neither. The unit price is
    // refreshed in each case, because a text accepted as typed changes it as well.
    if (outcome.message) tell(*outcome.message);
    if (outcome.write) {
        _isRewriting = true;
        box->setText(*outcome.write);
        _isRewriting = false;
    }
    refreshUnitPrice();
}

void MarketSaleView::onBoxChanged(Ptr<zel::Label> box) {
    if (_isRewriting) return;
    const std::string text = box->getText();
    // Both boxes share this handler, so the widget itself tells which rules apply.
    const bool isCount = box == Ptr<zel::Label>(_ui.wtSaleTips.wtCount.ebNum);
    apply(box, isCount ? _boxes.onCountText(text) : _boxes.onTotalText(text));
}

void MarketSaleView::refreshUnitPrice() {
    const auto& panel = _ui.wtSaleTips;
    panel.labOnePrice->setText(
        MarketSaleBoxes::unitPrice(panel.wtCount.ebNum->getText(), panel.wtTotal.ebTotal->getText()));
}

void MarketSaleView::openPad(Ptr<zel::Label> box, std::int64_t most) {
    TipController::get().showNumPad(box, box->getDerivedPosition(), {.min = 1, .max = most});
}

// The lambda reads the box anew at each step, so a held button counts on from the last result: 5,
// 6, 7. It also reaches _boxes through this and therefore follows the rules of the item chosen at
// that time, although it is bound just once.
void MarketSaleView::bindStep(Ptr<zel::Widget> button, Ptr<zel::Label> box, int direction) {
    const bool isCount = box == Ptr<zel::Label>(_ui.wtSaleTips.wtCount.ebNum);
    _hold.bind(button,
               [this, box, direction, isCount](double) {
                   const std::string text = box->getText();
                   apply(box, isCount ? _boxes.stepCount(text, direction) : _boxes.stepTotal(text, direction));
                   return true;
               },
               {.rhythm = [](double) { return STEP_INTERVAL; }, .endOnMove = false});
}

void MarketSaleView::onListClicked() {
    // The boxes and the choice are read inside the callback, so the listing uses their values at
    // the time the lock lets the action through, not at the click.
    SettingController::get().operationLockView(SettingDefine::SafetyLockType::Market, [this] {
        const auto& panel = _ui.wtSaleTips;
        const std::string count = panel.wtCount.ebNum->getText();
        const std::string total = panel.wtTotal.ebTotal->getText();
        // Must stay ahead of the request below, which dereferences numberIn for both boxes without
        // a further test.
        if (!MarketSaleBoxes::canList(count, total)) return tell(text::MarketFillBoxes);
        const Item item = chosenItem();
        if (!item) return;
        MarketController::get().csSaleMyItem(item->getId(), static_cast<int>(*MarketSaleBoxes::numberIn(count)),
                                             *MarketSaleBoxes::numberIn(total));
    });
}

// ---- The own listings

void MarketSaleView::refreshRight() {
    const bool hasListings = !saleModel().getMyOnSaleList().empty();
    _ui.wtOn->setVisible(hasListings);
    _ui.wtNo->setVisible(!hasListings);
    if (hasListings) drawOwnListings();
    refreshCount();
}

void MarketSaleView::refreshCount() {
    _ui.labOnSaleNum->setText(lang(text::MarketListingCount, saleModel().getMyOnSaleList().size(), CanOnSaleGoodNum));
}

// Refills the rows only; the visible panel and the count are left to refreshRight, so an event
// that adds or removes listings has to go through that or refresh the count itself.
void MarketSaleView::drawOwnListings() {
    const auto& goods = saleModel().getMyOnSaleList();
    const auto& list = _ui.wtOn.lv;
    list->setItemCount(static_cast<int>(goods.size()));
    for (int at = 0; at < static_cast<int>(goods.size()); ++at) {
        const MarketGoodRecord& good = goods[static_cast<std::size_t>(at)];
        const layout::MarketSale::WtOn::WtItem row{list->getItem(at)};
        const Item item = MarketCells::itemOf(good);
        MarketCells::showItem(row.wtTool, item);
        MarketCells::showName(row.labName, *item);
        row.labPrice->setText(MarketModel::getFloatPrice(good.total_money, good.item_num));
        row.labTotal->setText(std::to_string(good.total_money));
        row.imgBg->setVisible(at % 2 == 1);
        // A deadline of zero or less means the listing has run out: it can be listed again but no
        // longer called. Taking it down stays possible in both states.
        const bool isExpired = good.deadline <= 0;
        row.imgOver->setVisible(isExpired);
        row.btnAgain->setVisible(isExpired);
        row.btnCall->setVisible(!isExpired);
        // The handlers keep the record's index by value, since the goods reference and the row
        // position may no longer fit when a button is clicked.
        const std::int64_t index = good.index;
        bindEvent(row.btnDown, [index] { MarketController::get().csSaleCancel(index); });
        bindEvent(row.btnAgain, [index] { MarketController::get().csSaleMyItemAgain(index); });
        bindEvent(row.btnCall, [index] { saleModel().reqCallGood(index); });
    }
}
