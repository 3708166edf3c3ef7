#include "zelgame/forging/view/ForgingMakeLogView.h"

#include <array>
#include <optional>
#include <string_view>

#include "core/managers/ConfigManager.h"
#include "core/ui/UIUtil.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "schema/item_data.h"
#include "zelgame/common/DrawLogLines.h"
#include "zelgame/forging/ForgingController.h"
#include "zelgame/forging/ForgingEvents.h"

namespace {

constexpr std::array<std::string_view, 2> TAB_NAMES{"个人记录", "全服记录"};
constexpr int CHOSEN = 0;
constexpr int UNCHOSEN = 1;

/// The template of a record, which comes as a number or as its decimal text; empty when it is neither.
Ptr<const ItemDataRow> loggedItem(const DazaoLogRecord& record) {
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
    _page = 0;
    _tabs.clear();
    _records.clear();
    _ui.pgvList->reset(0);
    _ui.pgvTabs->setItemCount(countOf(TAB_NAMES));
    for (int index = 0; index < countOf(TAB_NAMES); ++index) {
        zel::ItemEvent event;
        event.index = index;
        event.item = _ui.pgvTabs->getItem(index);
        onTabAdd(event);
    }
}

void ForgingMakeLogView::onTabAdd(const zel::ItemEvent& event) {
    const layout::DestinyGiftBoxRecord::Item1 cell{event.item};
    const int page = event.index + 1;
    cell.conItem.imgNormal.lblName->setText(std::string(nth(TAB_NAMES, page)));
    cell.conItem.imgSelect.lblName->setText(std::string(nth(TAB_NAMES, page)));
    cell.conItem->setState(UNCHOSEN);
    if (static_cast<int>(_tabs.size()) < page) _tabs.resize(static_cast<std::size_t>(page));
    _tabs.at(static_cast<std::size_t>(event.index)) = event.item.get();
    bindEvent(event.item, [this, page] { choosePage(page); });
    if (page == 1) choosePage(1);
}

void ForgingMakeLogView::choosePage(int page) {
    if (page == _page || _tabs.empty()) return;
    if (const auto old = _page > 0 ? _tabs.at(static_cast<std::size_t>(_page - 1)).get() : nullptr) {
        layout::DestinyGiftBoxRecord::Item1{old}.conItem->setState(UNCHOSEN);
        _records.clear();
        _ui.pgvList->reset(0);
    }
    _page = page;
    ForgingController::get().csMakeLog(page);
    if (const auto tab = _tabs.at(static_cast<std::size_t>(page - 1)).get())
        layout::DestinyGiftBoxRecord::Item1{tab}.conItem->setState(CHOSEN);
    _ui.lblTitle->setText(std::string(nth(TAB_NAMES, page)));
}

// A record whose template is unknown is left out.
void ForgingMakeLogView::onLog(const Event::MakeLogReturn& log) {
    if (log.type != _page) return;
    _records.clear();
    for (const DazaoLogRecord& record : log.list) {
        if (loggedItem(record)) {
            _records.push_back(record);
        } else {
            log_error("a make of {}{} is of no known item", record.item_tid, record.item_tid_text);
        }
    }
    _ui.pgvList->reset(countOf(_records));
}

std::string ForgingMakeLogView::lineOf(const DazaoLogRecord& record) const {
    const auto item = loggedItem(record);
    if (_page == OWN) return DrawLogLines::own(record.time, record.num, *item);
    return DrawLogLines::server(record.time, record.name, *item, record.num);
}

void ForgingMakeLogView::onRecordAdd(const zel::ItemEvent& event) {
    if (event.index >= countOf(_records)) return;
    const layout::DestinyGiftBoxRecord::WtItem cell{event.item};
    cell.pbBg->setVisible(DrawLogLines::isStriped(event.index));
    cell.rlab1->setText(lineOf(_records.at(static_cast<std::size_t>(event.index))));
}
