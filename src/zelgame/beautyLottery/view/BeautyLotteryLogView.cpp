/*
 * Shows one log page at a time for the box chosen in active. Choosing a tab makes _tabs ask for
 * that page through requestPage, the reply arrives as a global event in onLog, and the list then
 * has onRowAdd fill each row from the stored copy. The selected page decides both which reply is
 * accepted and how a row is worded.
 */
#include "zelgame/beautyLottery/view/BeautyLotteryLogView.h"

#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "schema/item_data.h"
#include "texts/beautyLottery.h"
#include "texts/common.h"
#include "zelgame/beautyLottery/BeautyLotteryController.h"
#include "zelgame/beautyLottery/BeautyLotteryEvents.h"
#include "zelgame/common/DrawLogLines.h"

void BeautyLotteryLogView::bindAllEvents() {
    bindEvent(_ui.btn_close, [this] { close(); });
    bindEvent(_ui.pgvList, zel::ItemAdd, &BeautyLotteryLogView::onRowAdd);
}

void BeautyLotteryLogView::addAllGlobalEventHandler() {
    addGlobalEventHandler(&BeautyLotteryLogView::onLog);
}

void BeautyLotteryLogView::active(int logKind, std::optional<int> firstPage) {
    _logKind = logKind;
    // Any kind other than SUPER_BOX counts as the girl box, the same rule as in requestPage.
    const bool isGirlBox = logKind != BeautyLotteryController::SUPER_BOX;
    std::vector<std::string> names = isGirlBox ? std::vector{lang(text::OwnLogTab), lang(text::ServerLogTab)}
                                               : std::vector{lang(text::SuperOwnLogTab), lang(text::SuperServerLogTab)};
    _tabs.reset(
        std::move(names),
        [this](Ptr<zel::Widget> tab, int page) { bindEvent(tab, [this, page] { _tabs.choose(page); }); },
        firstPage.value_or(DrawLogTabs::OWN_PAGE));
}

void BeautyLotteryLogView::requestPage(int page) const {
    const int logType = DrawLogTabs::logTypeOf(page);
    BeautyLotteryController& controller = BeautyLotteryController::get();
    if (_logKind == BeautyLotteryController::SUPER_BOX) return controller.requestSuperLotteryLogData(logType);
    controller.requestBeautyLotteryLogData(logType);
}

// Both boxes answer with the same event: the reply is matched by its type only.
void BeautyLotteryLogView::onLog(const Event::UpdateBeautyLotteryLog& event) {
    // A late reply for a tab the player has already left is dropped, so server rows can't appear
    // under the player's own tab.
    if (event.logType != DrawLogTabs::logTypeOf(_tabs.selectedPage())) return;
    // The rows must be stored before the list is sized, because onRowAdd reads them.
    _rows = event.logDataList;
    _tabs.showLog(countOf(_rows));
}

void BeautyLotteryLogView::onRowAdd(const zel::ItemEvent& event) {
    if (event.index >= countOf(_rows)) return;
    const DrawLogEntry& row = _rows.at(static_cast<std::size_t>(event.index));
    const layout::DestinyGiftBoxRecord::WtItem cell{event.item};
    cell.pbBg->setVisible(DrawLogLines::isStriped(event.index));
    const auto item = ConfigManager::getItemData(row.tid);
    // A row whose item is not in the configuration keeps its place and stripe but shows no text.
    if (!item) {
        cell.rlab1->setText("");
        return;
    }
    cell.rlab1->setText(_tabs.selectedPage() == DrawLogTabs::OWN_PAGE
                            ? DrawLogLines::own(row.time, row.num, *item)
                            : DrawLogLines::server(row.time, row.player_name, *item, row.num));
}
