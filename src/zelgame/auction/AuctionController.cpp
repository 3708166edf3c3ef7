/*
 * Sends the auction requests and turns the server's answers into model changes, events and
 * windows. An answer goes into the model before anything is reported, so listeners and windows
 * that read the model find the new data. Requests leave marks behind for their answers: the two
 * show flags decide whether an answer opens a window, the bid latches hold back a second bid on a
 * lot, and the last record request stops repeated pages.
 */
#include "zelgame/auction/AuctionController.h"

#include "core/GameMode.h"
#include "core/net/Net.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "protocol/AuctionProtocol.h"
#include "texts/auction.h"
#include "zelgame/auction/AuctionEvents.h"
#include "zelgame/auction/model/AuctionModel.h"
#include "zelgame/auction/view/AuctionMasterView.h"
#include "zelgame/auction/view/AuctionSideViews.h"
#include "zelgame/guild/GuildEvents.h"
#include "zelgame/tip/TipController.h"

AuctionController::AuctionController() {
    guardRequests(_bidLatches, {CS_AUCTION_BID::ID});
}

void AuctionController::addAllGlobalEventHandler() {
    // A new guild id asks for both kinds again, not just the guild's; each answer replaces that
    // kind's state, end time and lots.
    addGlobalEventHandler<Event::GuildIdChange>([this] {
        requsetAucInfo(AuctionModel::guildType);
        requsetAucInfo(AuctionModel::serverType);
    });
}

void AuctionController::openEnter(int kind) {
    const AuctionModel& model = getModel();
    // A kind without data also counts as ended, so before any auction info has arrived kind 0
    // stays as asked.
    if (kind == AuctionModel::guildType && model.isAuctionEnd(AuctionModel::guildType) &&
        !model.isAuctionEnd(AuctionModel::serverType))
        kind = AuctionModel::serverType;
    // The answers fire RefreshBouns, so the window can open before they arrive and show its
    // dividend later.
    requsetSelfBouns();
    requsetBounsInfo();
    game().ui().open<AuctionMasterView>(std::optional<int>(kind));
}

void AuctionController::openBounsDetail() {
    game().ui().open<AuctionBounsView>();
}

void AuctionController::openAuctionPreview(int stationId) {
    game().ui().open<AuctionPreviewView>(stationId);
}

void AuctionController::openAreaWarRankView() {
    game().ui().open<BounsRankView>();
}

void AuctionController::backLogin() {
    getModel().clear();
    _showPreview = false;
    _showRank = false;
    _lastRecord = {};
}

// Joins kind and index into one latch key. The kind counts in steps of 2^32, more than an int
// index can span, so lots of different kinds never share a key: kind 1 with index 5 gives
// 4294967301.
std::int64_t AuctionController::lotKey(int kind, int index) {
    constexpr std::int64_t KIND_SPAN = 1LL << 32;
    return kind * KIND_SPAN + index;
}

// ---- Requests

void AuctionController::requsetPreview(int stationId, bool show) {
    _showPreview = show;
    sendNetMsg(CS_AUCTION_PREVIEW{.station_id = stationId});
}

void AuctionController::requsetAucInfo(int kind) {
    sendNetMsg(CS_AUCTION_INFO{.kind = kind});
}

void AuctionController::requsetAucBid(int kind, int index, int buyType, std::int64_t price) {
    if (!_bidLatches.take(lotKey(kind, index))) return;
    sendNetMsg(CS_AUCTION_BID{.kind = kind, .index = index, .buy_type = buyType, .price = price});
}

void AuctionController::requsetRecord(int type, std::int64_t startId) {
    // A start of 0 always goes out and overwrites the remembered request. Asking twice for type 0
    // from 41 sends once, but after a request from 0 the same 41 is sent again.
    if (startId != 0 && type == _lastRecord.type && startId == _lastRecord.startId) return;
    _lastRecord = {type, startId};
    sendNetMsg(CS_AUCTION_RECORD{.type = type, .start_id = startId});
}

void AuctionController::requsetAurTerritoryWarRank(bool show) {
    _showRank = show;
    sendNetMsg(CS_AUC_TERRITORY_WAR_PLAYER_RANK{});
}

void AuctionController::requsetSelfBouns() {
    sendNetMsg(CS_AUCTION_MY_BONUS_INFO{});
}

void AuctionController::requsetBounsInfo() {
    sendNetMsg(CS_AUCTION_BONUS_INFO{});
}

Ptr<const std::vector<auctionVo>> AuctionController::getPreviewListByStationId(int stationId) const {
    return getModel().getPreviewListByStationId(stationId);
}

// ---- Answers

void AuctionController::onSCAuctionInfo(const SC_AUCTION_INFO& packet) {
    if (!getModel().setAuctionInfo(packet)) return;
    fireGlobalEvent(Event::InitAuctionInfo{packet.kind});
}

void AuctionController::onSCUpAuctionState(const SC_UP_AUCTION_STATE& packet) {
    if (!getModel().setAuctionState(packet)) return;
    fireGlobalEvent(Event::InitAuctionInfo{packet.kind});
}

void AuctionController::onSCUpdateAuctionItem(const SC_UPDATE_AUCTION_ITEM& packet) {
    // The latch is released before the model is asked, because updateLot refuses a lot it does not
    // hold and the early return would leave bids on that lot blocked.
    _bidLatches.release(lotKey(packet.kind, packet.lot.index));
    if (!getModel().updateLot(packet.kind, packet.lot)) return;
    fireGlobalEvent(Event::RefreshAucItem{.aucType = packet.kind, .index = packet.lot.index});
}

void AuctionController::onSCDelAuctionItem(const SC_DEL_AUCTION_ITEM& packet) {
    _bidLatches.release(lotKey(packet.kind, packet.index));
    // No event is fired here: deleteLot fires its own, since it knows the position the lot had.
    getModel().deleteLot(packet.kind, packet.index);
}

void AuctionController::onSCAuctionPreview(const SC_AUCTION_PREVIEW& packet) {
    AuctionModel& model = getModel();
    model.setPreview(packet.station_id, packet.lots);
    // The flag is spent by the first answer, so a later one just replaces the stored preview. The
    // list read next cannot be null, as setPreview has just stored one for this station, even if
    // empty.
    if (!std::exchange(_showPreview, false)) return;
    if (model.getPreviewListByStationId(packet.station_id)->empty())
        return TipController::get().showMsgOnNode(lang(text::AuctionNoPreview));
    openAuctionPreview(packet.station_id);
}

void AuctionController::onSCAuctionRecord(const SC_AUCTION_RECORD& packet) {
    getModel().addRecords(packet.end_flag, packet.lines);
    if (game().ui().isOpened<AuctionRecordView>()) return fireGlobalEvent(Event::AuctionLogRefresh{});
    game().ui().open<AuctionRecordView>(packet.type);
}

void AuctionController::onSCAucTerritoryWarPlayerRank(const SC_AUC_TERRITORY_WAR_PLAYER_RANK& packet) {
    getModel().setRank(packet.ranks);
    if (std::exchange(_showRank, false)) openAreaWarRankView();
}

void AuctionController::onSCAuctionMyBonusInfo(const SC_AUCTION_MY_BONUS_INFO& packet) {
    getModel().setShare(packet.rank, packet.rate);
    fireGlobalEvent(Event::RefreshBouns{});
}

void AuctionController::onSCAuctionBonusInfo(const SC_AUCTION_BONUS_INFO& packet) {
    getModel().setPool(packet.pool, packet.time);
    fireGlobalEvent(Event::RefreshBouns{});
}

void AuctionController::onSCUpAuctionBounsTime(const SC_UP_AUCTION_BOUNS_TIME& packet) {
    getModel().setBounsTime(packet.time);
    fireGlobalEvent(Event::RefreshBouns{});
}
