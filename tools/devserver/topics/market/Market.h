// The players' market, one for the whole server: listing from the bag, pages of a query for each player, buying with
// the gold moving once from buyer to seller, take-downs, relists, calls in chat and the deal records.
#pragma once

#include <map>

#include "devserver/server/Interval.h"
#include "devserver/server/Server.h"
#include "devserver/topics/market/MarketPages.h"
#include "devserver/topics/market/MarketStore.h"
#include "protocol/MarketProtocol.h"

namespace dev {

class Market : public Topic {
public:
    explicit Market(Server& server);
    ~Market() override { _store.save(); }

    void onResume(Session& session) override;
    void onLeave(Session& session) override;
    /// What changed is saved every few seconds, as the characters are, so that a listing's items and a sale's
    /// gold are not lost with the process.
    void update(double dt) override;

    /// Generated listings of generated sellers, spread over the sub-categories, qualities, levels and prices.
    void seedListings(int count);
    MarketStore& store() { return _store; }

private:
    void onPanel(Session& session, const CS_SALE_PANEL&);
    void onSearchTag(Session& session, const CS_SALE_SEARCH_TAG& request);
    void onOrder(Session& session, const CS_SALE_ORDER& request);
    void onPage(Session& session, const CS_SALE_PAGE& request);
    void onSearchItem(Session& session, const CS_SALE_SEARCH_ITEM& request);
    void onSearchOneItem(Session& session, const CS_SALE_SEARCH_ONE_ITEM& request);
    void onMyOwn(Session& session, const CS_SALE_MYOWN&);
    void onAddNew(Session& session, const CS_SALE_ADDNEW& request);
    void onBuy(Session& session, const CS_SALE_BUY& request);
    void onCancel(Session& session, const CS_SALE_CANCEL& request);
    void onAddOld(Session& session, const CS_SALE_ADDOLD& request);
    void onChat(Session& session, const CS_SALE_CHAT& request);
    void onRecord(Session& session, const CS_SALE_RECORD&);
    void onMinPrice(Session& session, const CS_SALE_ITEM_MIN_PRICE& request);

    void sendPage(Session& session, int page, int answeredType);
    void sendOwn(Session& session);
    /// Gives the listing's items to the player as they were listed.
    void deliver(Session& session, const MarketListing& listing, int source);
    void recordDeal(const std::string& playerId, int type, const MarketListing& listing);
    Ptr<MarketListing> ownListing(Session& session, std::int64_t index);
    bool isLocked(Session& session);
    void addGmCommands();

    /// What a player's query found, kept while the listings and the second stay the same: pages of a long query
    /// are asked for one after the other.
    struct Found {
        std::int64_t version = -1;
        std::int64_t second = 0;
        std::vector<Ptr<const MarketListing>> listings;
    };
    const std::vector<Ptr<const MarketListing>>& findFor(const Session& session);
    /// The player's query, for a change: what it found is forgotten.
    MarketQuery& changeQuery(const Session& session);

    MarketStore _store;
    std::map<const Session*, MarketQuery> _queries;
    std::map<const Session*, Found> _found;
    std::map<std::string, std::int64_t> _lastCall;
    Interval _saveInterval;
    std::int64_t _savedVersion = 0;
};

}  // namespace dev
