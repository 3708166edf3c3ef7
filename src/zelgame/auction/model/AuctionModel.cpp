/*
 * Keeps the latest auction data, keyed by kind or station, and answers the views' queries from it.
 * Server packets replace a kind as a whole, change its state, or touch one lot found by its index;
 * records instead pile up until they are cleared. Whole lists pass through sortedLots, so a lot's
 * position in the list may differ from its index.
 */
#include "zelgame/auction/model/AuctionModel.h"

#include <algorithm>

#include "core/base/EventBus.h"
#include "platform/base/Numbers.h"
#include "zelgame/auction/AuctionEvents.h"

namespace {

constexpr std::int64_t RATE_BASE = 10000;

// getAucGoodsInfo returns a reference, so a kind without data needs a list that outlives the call.
const AuctionLots NO_LOTS;

}  // namespace

AuctionLots sortedLots(const std::vector<AuctionLotRecord>& records) {
    AuctionLots lots;
    for (const AuctionLotRecord& record : records) {
        if (auto lot = auctionVo::fromRecord(record)) lots.push_back(std::move(*lot));
    }
    // Stable, so lots of equal weight keep the order in which the server sent them.
    std::ranges::stable_sort(lots, {}, &auctionVo::getRankWeight);
    return lots;
}

void AuctionModel::clear() {
    _auctionInfo.clear();
    _previews.clear();
    clearLog();
    _rank.clear();
    _pool = 0;
    _bounsTime = 0;
    _share.reset();
}

// ---- Kinds

int AuctionModel::stateOf(int kind) const {
    const auto found = _auctionInfo.find(kind);
    if (found == _auctionInfo.end()) return notOpen;
    const int state = found->second.state;
    // A state outside 0 to 3 counts as notOpen, so a value such as 7 reads as an ended auction.
    return state >= notOpen && state <= preparing ? state : notOpen;
}

Ptr<AuctionModel::Kind> AuctionModel::findKind(int kind) {
    const auto found = _auctionInfo.find(kind);
    return found == _auctionInfo.end() ? nullptr : &found->second;
}

bool AuctionModel::isAuctionEnd(int kind) const {
    return stateOf(kind) == notOpen;
}

bool AuctionModel::setAuctionInfo(const SC_AUCTION_INFO& packet) {
    if (!isKnownKind(packet.kind)) return false;
    _auctionInfo[packet.kind] = {packet.state, packet.end_time, sortedLots(packet.lots)};
    // Checked for a packet of either kind: the ranking is also dropped when the server auction's
    // info arrives while the guild auction is ended or has no data.
    if (isAuctionEnd(guildType)) _rank.clear();
    return true;
}

bool AuctionModel::setAuctionState(const SC_UP_AUCTION_STATE& packet) {
    const auto kind = findKind(packet.kind);
    if (!kind) return false;
    kind->state = packet.state;
    kind->endTime = packet.end_time;
    return true;
}

bool AuctionModel::updateLot(int kind, const AuctionLotRecord& record) {
    const auto held = findKind(kind);
    if (!held) return false;
    const auto found = std::ranges::find(held->items, record.index, &auctionVo::index);
    if (found == held->items.end()) return false;
    // Converted before anything is overwritten, so a record of an unknown item leaves the held lot
    // as it was. The lot keeps its position even if its ranking weight changed.
    auto lot = auctionVo::fromRecord(record);
    if (!lot) return false;
    *found = std::move(*lot);
    return true;
}

void AuctionModel::deleteLot(int kind, int index) {
    const auto held = findKind(kind);
    if (!held) return;
    const auto found = std::ranges::find(held->items, index, &auctionVo::index);
    if (found == held->items.end()) return;
    // Taken before the erase, which invalidates the iterator. The event follows the erase, so
    // listeners that read the list find the lot gone.
    const int position = static_cast<int>(found - held->items.begin());
    held->items.erase(found);
    fireGlobalEvent(Event::DeleteAucItem{.aucType = kind, .index = position});
}

std::int64_t AuctionModel::getStateEndTime(int kind) const {
    const auto found = _auctionInfo.find(kind);
    return found == _auctionInfo.end() ? 0 : found->second.endTime;
}

const AuctionLots& AuctionModel::getAucGoodsInfo(int kind) const {
    const auto found = _auctionInfo.find(kind);
    return found == _auctionInfo.end() ? NO_LOTS : found->second.items;
}

Ptr<const auctionVo> AuctionModel::getGoodsInfoByIndex(int kind, int index) const {
    const AuctionLots& lots = getAucGoodsInfo(kind);
    const auto found = std::ranges::find(lots, index, &auctionVo::index);
    return found == lots.end() ? nullptr : &*found;
}

// ---- Previews

void AuctionModel::setPreview(int stationId, const std::vector<AuctionLotRecord>& lots) {
    _previews[stationId] = sortedLots(lots);
}

Ptr<const AuctionLots> AuctionModel::getPreviewListByStationId(int stationId) const {
    const auto found = _previews.find(stationId);
    return found == _previews.end() ? nullptr : &found->second;
}

// ---- Records

void AuctionModel::addRecords(int endFlag, const std::vector<AuctionLogRecord>& lines) {
    for (const AuctionLogRecord& record : lines) {
        auto line = auctionRecordVo::fromRecord(record);
        // A line whose log id is already held is skipped, so overlapping pages do not show it
        // twice.
        if (!line || !_recordIds.insert(line->logId).second) continue;
        _records.push_back(*line);
    }
    _recordEnd = endFlag;
}

std::int64_t AuctionModel::getLastRecordId() const {
    return _records.empty() ? 0 : _records.back().logId - 1;
}

void AuctionModel::clearLog() {
    _records.clear();
    _recordIds.clear();
    _recordEnd = 0;
}

// ---- Dividend

void AuctionModel::setPool(std::int64_t total, std::int64_t time) {
    _pool = total;
    _bounsTime = time;
}

std::int64_t AuctionModel::getBounsGold() const {
    if (!_share) return 0;
    // The rate counts in ten-thousandths: a pool of 12345 at rate 250 gives 3086250 / 10000,
    // floored to 308.
    return floorDiv(_pool * static_cast<std::int64_t>(_share->rate), RATE_BASE);
}
