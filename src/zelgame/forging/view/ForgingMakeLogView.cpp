/*
 * Shows one page of make records as lines of text. Choosing a page empties the records and asks
 * the server for it; the reply arrives as an event, from which onLog keeps the records of known
 * items and passes on their count. The list then asks for its cells by index, and each gets the
 * line made from the record at that place.
 */
#include "zelgame/forging/view/ForgingMakeLogView.h"

#include <optional>

#include "core/managers/ConfigManager.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "schema/item_data.h"
#include "texts/common.h"
#include "zelgame/common/DrawLogLines.h"
#include "zelgame/forging/ForgingController.h"
#include "zelgame/forging/ForgingEvents.h"

namespace {

constexpr auto SERVER_TAB_NAME = "全服记录";

/// The template of a record, which comes as a number or as its decimal text; empty when it is neither.
Ptr<const ItemDataRow> loggedItem(const DazaoLogRecord& record) {
    // A record with number 0 and the text "1201" yields 1201; a number other than 0 wins over the
    // text.
    const auto tid =
        record.item_tid != 0 ? std::optional<std::int64_t>(record.item_tid) : parseInteger(record.item_tid_text);
    return tid ? ConfigManager::getItemData(static_cast<int>(*tid)) : nullptr;
}

}  // namespace

void ForgingMakeLogView::bindAllEvents() {
    bindEvent(_ui.btn_close, [this] { close(); });
    bindEvent(_ui.pgvList, zel::ItemAdd, &ForgingMakeLogView::onRecordAdd);
}

void ForgingMakeLogView::addAllGlobalEventHandler() {
    addGlobalEventHandler(&ForgingMakeLogView::onLog);
}

void ForgingMakeLogView::active() {
    _records.clear();
    _ui.pgvList->reset(0);
    _tabs.reset({lang(text::OwnLogTab), SERVER_TAB_NAME},
                [this](Ptr<zel::Widget> tab, int page) { bindEvent(tab, [this, page] { _tabs.choose(page); }); });
}

// A record whose template is unknown is left out.
void ForgingMakeLogView::onLog(const Event::MakeLogReturn& log) {
    // A reply for a page left in the meantime is dropped, so it cannot appear under the other tab.
    if (log.type != _tabs.selectedPage()) return;
    _records.clear();
    for (const DazaoLogRecord& record : log.list) {
        if (loggedItem(record)) {
            _records.push_back(record);
        } else {
            log_error("a make of {}{} is of no known item", record.item_tid, record.item_tid_text);
        }
    }
    _tabs.showLog(countOf(_records));
}

std::string ForgingMakeLogView::lineOf(const DazaoLogRecord& record) const {
    // Found here, because onLog keeps only records whose item is known.
    const auto item = loggedItem(record);
    if (_tabs.selectedPage() == OWN) return DrawLogLines::own(record.time, record.num, *item);
    return DrawLogLines::server(record.time, record.name, *item, record.num);
}

void ForgingMakeLogView::onRecordAdd(const zel::ItemEvent& event) {
    // The records are cleared when a page is chosen, so an index may have no record any more.
    if (event.index >= countOf(_records)) return;
    const layout::DestinyGiftBoxRecord::WtItem cell{event.item};
    cell.pbBg->setVisible(DrawLogLines::isStriped(event.index));
    cell.rlab1->setText(lineOf(_records.at(static_cast<std::size_t>(event.index))));
}
