// The two territory auctions of the whole server: a short cycle of states that game masters can move, lots from a
// file of the server's, bids whose gold is held until they are outbid, the records, the territory war ranking and
// the guild auction's dividend pool, paid out once a round.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "devserver/server/Interval.h"
#include "devserver/server/Server.h"
#include "protocol/AuctionProtocol.h"

namespace dev {

class Auctions : public Topic {
public:
    enum State : int { Ended = 0, Waiting = 1, Open = 2, Preparing = 3 };
    static constexpr int GUILD = 0;
    static constexpr int SERVER = 1;

    explicit Auctions(Server& server);
    ~Auctions() override { save(); }

    void onEntry(Session& session) override;
    void onResume(Session& session) override;
    void update(double dt) override;

    /// Moves a kind to a state, which then lasts its usual time; waiting and preparing restock an empty auction.
    void moveTo(int kind, int state);
    /// Gold that bids hold, and the pool: what the players' gold is not, while it is in the auctions.
    std::int64_t heldGold() const;
    std::int64_t pool() const { return _pool; }

private:
    struct Kind {
        int state = Ended;
        /// What players are told. An ended auction's time is over at once; the next round follows later.
        std::int64_t endTime = 0;
        std::int64_t nextChange = 0;
        std::vector<AuctionLotRecord> lots;
        std::vector<AuctionLogRecord> log;
        int lastIndex = 0;
    };
    struct Share {
        int rank = 0;
        int rate = 0;
    };

    void onInfo(Session& session, const CS_AUCTION_INFO& request);
    void onBid(Session& session, const CS_AUCTION_BID& request);
    void onPreview(Session& session, const CS_AUCTION_PREVIEW& request);
    void onRecord(Session& session, const CS_AUCTION_RECORD& request);
    void onRank(Session& session, const CS_AUC_TERRITORY_WAR_PLAYER_RANK&);
    void onMyBonus(Session& session, const CS_AUCTION_MY_BONUS_INFO&);
    void onBonus(Session& session, const CS_AUCTION_BONUS_INFO&);

    SC_AUCTION_INFO infoOf(int kind) const;
    void sendAll(Session& session);
    void broadcastState(int kind);
    /// New lots from the file in place of those held, whose bids are given back.
    void restock(int kind);
    /// The lot is sold for its current price: the item to its holder, the takings to the pool, a record line.
    void sell(int kind, const AuctionLotRecord& lot);
    void logLine(int kind, const AuctionLotRecord& lot, std::int64_t price);
    void settle(int kind);
    void payDividend();
    void giveLot(const std::string& playerId, const AuctionLotRecord& lot);
    void refund(const std::string& playerId, std::int64_t amount);
    /// Every character, by level, the highest first.
    std::vector<Character*> ranked() const;
    std::vector<TerritoryWarRankRecord> ranking() const;
    Share shareOf(const std::string& playerId) const;
    void addGmCommands();
    void load();
    void save() const;

    template <class Packet>
    void broadcast(const Packet& packet) {
        for (const Ptr<Session>& player : _server.players()) player->send(packet);
    }

    std::array<Kind, 2> _kinds;
    std::map<std::string, std::vector<AuctionLotRecord>> _stock;
    std::map<int, std::vector<AuctionLotRecord>> _previews;
    std::int64_t _lastLogId = 0;
    std::int64_t _pool = 0;
    std::int64_t _dividendTime = 0;
    std::int64_t _dividendRound = 1;
    /// The gold that bids hold is saved every few seconds, as the characters who paid it are.
    Interval _saveInterval;
};

}  // namespace dev
