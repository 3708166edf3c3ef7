// What the client keeps of the two auctions: each kind's state, end time and lots, the previews of the territories,
// the records of the last request, the territory war ranking and the dividend pool with the player's share.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "platform/base/Ptr.h"
#include "protocol/AuctionProtocol.h"
#include "zelgame/auction/model/vo/auctionVo.h"

using AuctionLots = std::vector<auctionVo>;

class AuctionModel : public BaseModel {
public:
    enum AucState : int { notOpen = 0, waitState = 1, openState = 2, preparing = 3 };
    enum ShowType : int { guildType = 0, serverType = 1 };

    /// As at the start of a run.
    void clear();

    // Kinds.
    /// False for a kind other than the two, which is then ignored.
    bool setAuctionInfo(const SC_AUCTION_INFO& packet);
    bool setAuctionState(const SC_UP_AUCTION_STATE& packet);
    /// Updates the lot in place; false when it is not held.
    bool updateLot(int kind, const AuctionLotRecord& record);
    /// Removes the lot and fires DeleteAucItem with the position it had.
    void deleteLot(int kind, int index);

    bool isAuctionBegin(int kind) const { return stateOf(kind) == openState; }
    bool isAuciontWait(int kind) const { return stateOf(kind) == waitState; }
    bool inAuctionPreparing(int kind) const { return stateOf(kind) == preparing; }
    /// Also for a kind without data.
    bool isAuctionEnd(int kind) const;
    bool areBothEnded() const { return isAuctionEnd(guildType) && isAuctionEnd(serverType); }
    std::int64_t getStateEndTime(int kind) const;
    const AuctionLots& getAucGoodsInfo(int kind) const;
    Ptr<const auctionVo> getGoodsInfoByIndex(int kind, int index) const;

    // Previews.
    void setPreview(int stationId, const std::vector<AuctionLotRecord>& lots);
    /// Empty when none were received for the station.
    Ptr<const AuctionLots> getPreviewListByStationId(int stationId) const;

    // Records.
    void addRecords(int endFlag, const std::vector<AuctionLogRecord>& lines);
    const std::vector<auctionRecordVo>& getRecord() const { return _records; }
    bool isRecordEnd() const { return _recordEnd == 1; }
    /// Where the next page starts: the last line's log id minus 1.
    std::int64_t getLastRecordId() const;
    void clearLog();

    // Ranking and dividend.
    void setRank(std::vector<TerritoryWarRankRecord> ranks) { _rank = std::move(ranks); }
    const std::vector<TerritoryWarRankRecord>& getRank() const { return _rank; }
    void setShare(int rank, int rate) { _share = Share{rank, rate}; }
    void setPool(std::int64_t total, std::int64_t time);
    void setBounsTime(std::int64_t time) { _bounsTime = time; }
    std::int64_t getTotalBounsGold() const { return _pool; }
    /// floor(pool × rate / 10000); 0 until the share has arrived.
    std::int64_t getBounsGold() const;
    std::int64_t getBounsTime() const { return _bounsTime; }
    /// 0 until the share has arrived.
    int getMyRank() const { return _share ? _share->rank : 0; }

private:
    struct Kind {
        int state = notOpen;
        std::int64_t endTime = 0;
        AuctionLots items;
    };
    struct Share {
        int rank = 0;
        int rate = 0;
    };

    static bool isKnownKind(int kind) { return kind == guildType || kind == serverType; }
    int stateOf(int kind) const;
    Ptr<Kind> findKind(int kind);

    std::map<int, Kind> _auctionInfo;
    std::map<int, AuctionLots> _previews;
    std::vector<auctionRecordVo> _records;
    std::set<std::int64_t> _recordIds;
    int _recordEnd = 0;
    std::vector<TerritoryWarRankRecord> _rank;
    std::int64_t _pool = 0;
    std::int64_t _bounsTime = 0;
    std::optional<Share> _share;
};

/// Lots of known templates, by ranking weight rising.
AuctionLots sortedLots(const std::vector<AuctionLotRecord>& records);
