// The controller of the two auctions: its entry with the kind, the requests of its windows and the server's answers.
#pragma once

#include <cstdint>

#include "core/mvc/BaseController.h"
#include "core/mvc/RequestLatch.h"

class AuctionModel;
class auctionVo;
struct SC_AUCTION_BONUS_INFO;
struct SC_AUCTION_INFO;
struct SC_AUCTION_MY_BONUS_INFO;
struct SC_AUCTION_PREVIEW;
struct SC_AUCTION_RECORD;
struct SC_AUC_TERRITORY_WAR_PLAYER_RANK;
struct SC_DEL_AUCTION_ITEM;
struct SC_UPDATE_AUCTION_ITEM;
struct SC_UP_AUCTION_BOUNS_TIME;
struct SC_UP_AUCTION_STATE;

class AuctionController : public Controller<AuctionController, AuctionModel> {
public:
    /// Kind 0 gives way to kind 1 while the guild auction has ended and the server's has not.
    void openEnter(int kind);
    void openEnter() override { openEnter(0); }
    void openBounsDetail();
    void openAuctionPreview(int stationId);
    void openAreaWarRankView();
    AuctionController();
    void backLogin() override;

    void requsetPreview(int stationId, bool show);
    void requsetAucInfo(int kind);
    /// Nothing is sent while an earlier bid on the lot waits for the lot's update.
    void requsetAucBid(int kind, int index, int buyType, std::int64_t price);
    /// A request that repeats the previous one from the same place is dropped, unless it starts from the newest line.
    void requsetRecord(int type, std::int64_t startId);
    void requsetAurTerritoryWarRank(bool show);
    void requsetSelfBouns();
    void requsetBounsInfo();
    Ptr<const std::vector<auctionVo>> getPreviewListByStationId(int stationId) const;

    void onSCAuctionInfo(const SC_AUCTION_INFO& packet);
    void onSCUpAuctionState(const SC_UP_AUCTION_STATE& packet);
    void onSCUpdateAuctionItem(const SC_UPDATE_AUCTION_ITEM& packet);
    void onSCDelAuctionItem(const SC_DEL_AUCTION_ITEM& packet);
    void onSCAuctionPreview(const SC_AUCTION_PREVIEW& packet);
    void onSCAuctionRecord(const SC_AUCTION_RECORD& packet);
    void onSCAucTerritoryWarPlayerRank(const SC_AUC_TERRITORY_WAR_PLAYER_RANK& packet);
    void onSCAuctionMyBonusInfo(const SC_AUCTION_MY_BONUS_INFO& packet);
    void onSCAuctionBonusInfo(const SC_AUCTION_BONUS_INFO& packet);
    void onSCUpAuctionBounsTime(const SC_UP_AUCTION_BOUNS_TIME& packet);

private:
    struct RecordRequest {
        int type = 0;
        std::int64_t startId = 0;
    };

    void addAllGlobalEventHandler() override;
    static std::int64_t lotKey(int kind, int index);

    bool _showPreview = false;
    bool _showRank = false;
    RecordRequest _lastRecord;
    RequestLatches _bidLatches;
};
