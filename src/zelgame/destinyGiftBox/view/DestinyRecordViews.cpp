/*
 * Shows draw records as striped rows under two tabs, one for the player's own draws and one for
 * the whole server's. The shared part holds the rows, fills a cell when the list adds it and
 * translates the selected tab into a log type. The two windows at the end supply what differs:
 * which request they send and which event brings the log back. A log event leads to show, which
 * stores the rows before the list is told their number.
 */
#include "zelgame/destinyGiftBox/view/DestinyRecordViews.h"

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "schema/item_data.h"
#include "zelgame/common/DrawLogLines.h"
#include "zelgame/destinyGiftBox/DestinyGiftBoxController.h"
#include "zelgame/destinyGiftBox/DestinyGiftBoxEvents.h"
#include "zelgame/destinyGiftBox/model/DestinyGiftBoxModel.h"
#include "zelgame/destinyGiftBox/model/constData/DestinyGiftBoxDefine.h"

using namespace DestinyGiftBoxDefine;

void RingRecordView::bindAllEvents() {
    bindEvent(_ui.btn_close, [this] { close(); });
    bindEvent(_ui.pgvList, zel::ItemAdd, &RingRecordView::onRowAdd);
}

int RingRecordView::logTypeOf(int page) {
    // A page is a tab's place while a log type is the server's number, and the two run opposite
    // ways: the own log comes first but has type 1.
    return page == DrawLogTabs::OWN_PAGE ? SELF_LOG_TYPE : ALL_SERVER_LOG_TYPE;
}

int RingRecordView::selectedLogType() const {
    return logTypeOf(_tabs.selectedPage());
}

void RingRecordView::active() {
    _rows.clear();
    _ui.pgvList->reset(0);
    std::vector<std::string> names;
    // The tabs take their order from this list, so its first entry must remain the own log for
    // logTypeOf to hold.
    for (const auto& [name, type] : DestinyGiftBoxModel::getLogTypeList()) names.push_back(name);
    _tabs.reset(std::move(names),
                [this](Ptr<zel::Widget> tab, int page) { bindEvent(tab, [this, page] { _tabs.choose(page); }); });
}

void RingRecordView::deactive() {
    _rows.clear();
    _ui.pgvList->reset(0);
}

void RingRecordView::show(const std::vector<DestinyBoxLogEntry>& logs) {
    // The rows are copied first, since onRowAdd looks them up by index as the list fills.
    _rows = logs;
    _tabs.showLog(countOf(_rows));
}

void RingRecordView::onRowAdd(const zel::ItemEvent& event) {
    if (event.index >= countOf(_rows)) return;
    const DestinyBoxLogEntry& row = _rows.at(static_cast<std::size_t>(event.index));
    const layout::DestinyGiftBoxRecord::WtItem cell{event.item};
    cell.pbBg->setVisible(DrawLogLines::isStriped(event.index));
    const auto item = ConfigManager::getItemData(row.item_tid);
    if (!item) {
        Logger::logOnce(LL_WARN, fmt::format("a draw record names the item {}, which has no row", row.item_tid));
        // A cell may have shown another row before, so its text is cleared when the item is
        // unknown.
        cell.rlab1->setText("");
        return;
    }
    // The wording follows the tab selected while the row is being added, not a type stored with
    // the row.
    cell.rlab1->setText(selectedLogType() == SELF_LOG_TYPE
                            ? DrawLogLines::own(row.time, row.item_count, *item)
                            : DrawLogLines::server(row.time, row.player_name, *item, row.item_count));
}

void DestinyGiftBoxRecordView::addAllGlobalEventHandler() {
    addGlobalEventHandler(&DestinyGiftBoxRecordView::onLog);
}

void DestinyGiftBoxRecordView::request(int logType) const {
    DestinyGiftBoxController::get().reqDestinyBoxDrawLog(logType);
}

void DestinyGiftBoxRecordView::onLog(const Event::UpdateDestinyBoxLog& event) {
    // The event carries just the type here; the entries come from the model, which has no log for
    // types other than the two.
    const auto logs = DestinyGiftBoxController::getModel().destiny().getLogInfoByType(event.type);
    if (!logs) return log_warn("a destiny record of the type {} is no log", event.type);
    show(*logs);
}

void NineDayTreasureRecordView::addAllGlobalEventHandler() {
    addGlobalEventHandler(&NineDayTreasureRecordView::onLog);
}

void NineDayTreasureRecordView::request(int logType) const {
    DestinyGiftBoxController::get().reqNineDayTreasureLog(logType);
}

void NineDayTreasureRecordView::onLog(const Event::UpNineDayTreasureLog& event) {
    // The nine-day log is taken straight from the event, as the model keeps no copy of it.
    show(event.log_list);
}
