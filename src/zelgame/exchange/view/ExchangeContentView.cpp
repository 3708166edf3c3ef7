/*
 * Shows the exchange entries as a list and sends an exchange when a row's button is pressed.
 * Opening the page marks what can be exchanged as seen, then takes a copy of the model's sorted
 * rows and refills the list. Later changes of counts, bag, honor or gold fetch a fresh copy, which
 * replaces the shown one only if it differs. The list's add event fills each row from that copy by
 * index, so copy and list length must change together.
 */
#include "zelgame/exchange/view/ExchangeContentView.h"

#include <algorithm>

#include "core/base/EventBus.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "texts/common.h"
#include "texts/forging.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/exchange/ExchangeController.h"
#include "zelgame/exchange/ExchangeEvents.h"
#include "zelgame/exchange/model/constData/ExchangeDefine.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

namespace {

// Rows are compared by position, so a changed length or a row that moved counts as a difference
// too.
bool sameRows(const std::vector<ExchangeEntry>& shown, const std::vector<ExchangeEntry>& fresh) {
    return std::ranges::equal(shown, fresh, [](const auto& a, const auto& b) { return a.sameState(b); });
}

// A limit of 0 leaves the description empty. Otherwise both texts get the exchanged count and the
// limit, such as 2 and 5.
std::string descriptionOf(const ExchangeEntry& entry) {
    if (entry.limit == 0) return {};
    return lang(entry.hasTimes ? text::ExchangeTimesLeft : text::ExchangeTimesUsed, entry.exchanged, entry.limit);
}

}  // namespace

void ExchangeContentView::bindAllEvents() {
    bindEvent(_ui.pgvList, zel::ItemAdd, &ExchangeContentView::onRowAdd);
}

void ExchangeContentView::addAllGlobalEventHandler() {
    using namespace Event;
    addGlobalEventHandler<UpdateExchangeInfo, BagRefresh, UpdateHonor, MainPlayerGoldsUpdate>(
        &ExchangeContentView::refreshList);
}

void ExchangeContentView::active(int /*tab*/) {
    // The marks are set before the event goes out, because the red dot handlers that it wakes ask
    // the model again.
    ExchangeController::getModel().updateIgnoreExchangeableTab();
    fireGlobalEvent(Event::RefreshExchangeRed{});
    _rows = ExchangeController::getModel().getNeededDataInUI();
    _ui.pgvList->reset(countOf(_rows));
}

void ExchangeContentView::refreshList() {
    auto fresh = ExchangeController::getModel().getNeededDataInUI();
    if (sameRows(_rows, fresh)) return;
    // onRowAdd reads _rows by index, so the fresh rows must be in place before the list is reset.
    _rows = std::move(fresh);
    _ui.pgvList->reset(countOf(_rows));
}

void ExchangeContentView::onRowAdd(const zel::ItemEvent& event) {
    const ExchangeEntry& entry = _rows.at(static_cast<std::size_t>(event.index));
    const layout::Exchange::PbItem row{event.item};
    const std::array materials{row.pbMaterial1, row.pbMaterial2, row.pbMaterial3};
    const int count = std::min(countOf(entry.materials), ExchangeDefine::MaterialNum);
    // Places count from 1. All three cells are visited, not just the filled ones, so that cells
    // beyond the count are hidden; with two materials the third cell and the second plus
    // disappear.
    for (int place = 1; place <= ExchangeDefine::MaterialNum; ++place) {
        const auto& cell = nth(materials, place);
        cell->setVisible(place <= count);
        if (place > count) continue;
        const RewardRecord& material = nth(entry.materials, place);
        PropItem::createRewardItem(cell.cell, material, {.notShowCnt = true});
        const std::int64_t held = nth(entry.held, place);
        cell.labNum->setText(lang(held >= material.num ? text::HeldEnough : text::HeldShort, held, material.num));
    }
    row.pbPlus1->setVisible(count >= 2);
    row.pbPlus2->setVisible(count >= 3);
    PropItem::createRewardItem(row.pbGoalItem, entry.reward, {.notShowCnt = true});
    row.rlDesc->setText(descriptionOf(entry));
    row.btnExchange->setGrayEnabled(!entry.canExchange());
    row.btnExchange->setText(lang(entry.hasTimes ? text::WordExchange : text::ExchangeDone));
    // The handler holds its own copy of the entry, so it stays valid when _rows is replaced. A
    // changed state refills the list and binds the new copy.
    bindEvent(row.btnExchange, [this, entry] { press(entry); });
}

void ExchangeContentView::press(const ExchangeEntry& entry) {
    if (entry.canExchange()) return ExchangeController::get().csRequestExchange(entry.id, 1);
    TipController::get().showMsgOnNode(lang(entry.hasTimes ? text::ExchangeMaterialsLacking : text::ExchangeNoTimes));
}
