/*
 * Fills and runs the pop-up windows around the auction from the one AuctionModel they share, while
 * AuctionController sends the requests and opens other windows. Each window draws what the model
 * holds when it becomes active, and the dividend and record windows draw again when their refresh
 * event arrives. The record window is the only one that pages: it asks for more lines on reaching
 * the bottom. The model keeps a single record list for both auction kinds, so a change of tab has
 * to empty it first.
 */
#include "zelgame/auction/view/AuctionSideViews.h"

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/rich/Markup.h"
#include "texts/auction.h"
#include "zelgame/auction/AuctionController.h"
#include "zelgame/auction/AuctionEvents.h"
#include "zelgame/auction/model/AuctionModel.h"
#include "zelgame/auction/view/AuctionLooks.h"
#include "zelgame/common/RankMark.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr int SELECTED = 0;
constexpr int NORMAL = 1;
constexpr const char* AREA_WAR_VIEW = "AreaWarNewView";

AuctionModel& auctionState() {
    return AuctionController::getModel();
}

/// Closes the window once both auctions have ended.
template <class View>
void closeWhenBothEnded(View& view) {
    // One ended auction is not enough: while the other still runs, the window stays open.
    if (auctionState().areBothEnded()) view.close();
}

// The cell gets a props object built from these three values alone, so the lot need not be an item
// the player holds.
void showLotCell(Ptr<zel::Widget> cell, int tid, int num, int bind) {
    PropItem::createItem(cell, PropsController::createPropsVo({.itemTid = tid, .cnt = num, .isBind = bind}));
}

/// The record line's price: the fixed price, unsold (as the tab says), or another deal price.
std::string priceText(const auctionRecordVo& line, int type) {
    // With a fixed price of 500, a deal at 500 gives the fixed-price text, 0 the unsold text and
    // 320 the plain deal text.
    if (line.bargainPrice == line.maxPrice) return lang(text::AuctionFixedDeal, line.bargainPrice);
    if (line.bargainPrice == 0)
        return lang(type == AuctionModel::guildType ? text::AuctionGuildUnsold : text::AuctionServerUnsold);
    return lang(text::AuctionDealPrice, line.bargainPrice);
}

std::string timeText(std::int64_t time) {
    // Only the minute is padded, so five past nine gives hour 9 and minute "05".
    const Time::Date date = Time::toDate(time);
    return lang(text::AuctionRecordTime, date.month, date.day, date.hour, fmt::format("{:02}", date.min));
}

}  // namespace

// ---- The dividend

void AuctionBounsView::bindAllEvents() {
    bindEvent(_ui.btnInfo, [] {
        // While the model holds no ranking, a click only requests it; the ranking window is opened
        // by a click that finds one.
        if (auctionState().getRank().empty()) return AuctionController::get().requsetAurTerritoryWarRank(true);
        AuctionController::get().openAreaWarRankView();
    });
}

void AuctionBounsView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::RefreshBouns>(&AuctionBounsView::refresh);
    addGlobalEventHandler<Event::InitAuctionInfo>([this] { closeWhenBothEnded(*this); });
}

void AuctionBounsView::active() {
    refresh();
}

void AuctionBounsView::refresh() {
    const AuctionModel& model = auctionState();
    _ui.labPool->setText(std::to_string(model.getTotalBounsGold()));
    // A rank of 0 or below means the player is not ranked, and the text takes the number's place.
    _ui.labRank->setText(model.getMyRank() > 0 ? std::to_string(model.getMyRank()) : lang(text::AuctionNoRank));
    _ui.labBouns->setText(std::to_string(model.getBounsGold()));
    _ui.labTime->setText(Time::timestampToDateTime(model.getBounsTime(), true));
}

// ---- The ranking

void BounsRankView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::InitAuctionInfo>([this] { closeWhenBothEnded(*this); });
}

void BounsRankView::active() {
    const auto& ranks = auctionState().getRank();
    const auto& list = _ui.lvRank;
    // Emptied first, because the rows below are appended and would otherwise follow those of an
    // earlier call.
    list->clearItems();
    // The position is counted apart from the record's rank, so the striping alternates whatever
    // the ranks are. Rows 2, 4 and so on get the background.
    for (int position = 1; const TerritoryWarRankRecord& rank : ranks) {
        const auto row = list->addItem<layout::AreaWarAuctionRankTips::WtRow>();
        RankMark::show(row.labRank, rank.rank);
        row.labName->setText(rank.player_name);
        row.labScore->setText(std::to_string(rank.score));
        row.imgBg->setVisible(position % 2 == 0);
        ++position;
    }
}

void BounsRankView::deactive() {
    _ui.lvRank->clearItems();
}

// ---- The records

void AuctionRecordView::bindAllEvents() {
    bindEvent(_ui.scTab0, [this] { chooseTab(AuctionModel::guildType); });
    bindEvent(_ui.scTab1, [this] { chooseTab(AuctionModel::serverType); });
    bindEvent(_ui.pgvRecord, zel::ItemAdd, &AuctionRecordView::onLineAdd);
    // Reaching the bottom asks for the records that follow the last one held, until the model says
    // there are no more.
    bindEvent(_ui.pgvRecord, zel::ScrollToBottom, [this](const zel::WidgetEvent&) {
        if (auctionState().isRecordEnd()) return;
        AuctionController::get().requsetRecord(_type, auctionState().getLastRecordId());
    });
}

void AuctionRecordView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::AuctionLogRefresh>(&AuctionRecordView::refreshList);
    addGlobalEventHandler<Event::InitAuctionInfo>([this] { closeWhenBothEnded(*this); });
}

// Nothing is requested here: the list shows what the model already holds, so the type passed in
// has to match the kind of those records.
void AuctionRecordView::active(int type) {
    _type = type;
    refreshTabs();
    refreshList();
}

void AuctionRecordView::deactive() {
    _ui.pgvRecord->reset(0);
}

void AuctionRecordView::chooseTab(int type) {
    // A click on the current tab keeps the loaded lines and sends nothing.
    if (type == _type) return;
    _type = type;
    refreshTabs();
    // The log is emptied before the redraw, or the old kind's lines would show under the new tab
    // until the answer came. The request then starts from id 0, the beginning.
    auctionState().clearLog();
    refreshList();
    AuctionController::get().requsetRecord(type, 0);
}

void AuctionRecordView::refreshTabs() {
    _ui.scTab0->setState(_type == AuctionModel::guildType ? SELECTED : NORMAL);
    _ui.scTab1->setState(_type == AuctionModel::serverType ? SELECTED : NORMAL);
}

void AuctionRecordView::refreshList() {
    const auto& lines = auctionState().getRecord();
    _ui.wtNo->setVisible(lines.empty());
    _ui.pgvRecord->setVisible(!lines.empty());
    // The page view is given only the number of lines; onLineAdd fills each row when the view adds
    // it.
    _ui.pgvRecord->reset(static_cast<int>(lines.size()));
}

void AuctionRecordView::onLineAdd(const zel::ItemEvent& event) {
    const auto& lines = auctionState().getRecord();
    // The row is added by the view, while the lines belong to the model and can be cleared in
    // between, so an index past the end is left unfilled.
    if (event.index >= static_cast<int>(lines.size())) return;
    const auctionRecordVo& line = lines[static_cast<std::size_t>(event.index)];
    const layout::AreaWarAuctionRecord::WtLine row{event.item};
    showLotCell(row.wtTool, line.tid, line.num, line.bind);
    row.labName->setText(AuctionLooks::lotName(line.tid, line.num));
    row.labPrice->setText(priceText(line, _type));
    row.labTime->setText(timeText(line.bargainTime));
    // The index starts at 0 here, so an odd one is the second, fourth and so on, the same rows
    // that the ranking stripes.
    row.imgBg->setVisible(event.index % 2 == 1);
}

// ---- The preview

void AuctionPreviewView::bindAllEvents() {
    bindEvent(_ui.btnGo, &AuctionPreviewView::onGoClicked);
}

void AuctionPreviewView::active(int stationId) {
    const auto& list = _ui.lvPreview;
    list->clearItems();
    const auto lots = auctionState().getPreviewListByStationId(stationId);
    // A territory without a preview list leaves the window empty, but the button below is still
    // set.
    if (lots) {
        for (int position = 1; const auctionVo& lot : *lots) {
            const auto row = list->addItem<layout::AreaWarAuctionItemPreview::WtRow>();
            showLotCell(row.wtTool, lot.tid, lot.num, lot.isBind);
            row.labName->setText(AuctionLooks::lotName(lot.tid, lot.num));
            row.labMin->setText(std::to_string(lot.minPrice));
            row.labMax->setText(std::to_string(lot.maxPrice));
            row.imgBg->setVisible(position % 2 == 0);
            ++position;
        }
    }
    // The gray look is set once, on opening. The click handler checks the auction again, since it
    // can end while the window is open.
    _ui.btnGo->setGrayEnabled(auctionState().isAuctionEnd(AuctionModel::guildType));
}

void AuctionPreviewView::deactive() {
    _ui.lvPreview->clearItems();
}

void AuctionPreviewView::onGoClicked() {
    if (auctionState().isAuctionEnd(AuctionModel::guildType))
        return TipController::get().showMsgOnNode(lang(text::AuctionGuildEnded));
    // The territory war window is closed by its name before the auction opens on the guild page;
    // this window closes last.
    game().ui().close(AREA_WAR_VIEW);
    AuctionController::get().openEnter(AuctionModel::guildType);
    close();
}
