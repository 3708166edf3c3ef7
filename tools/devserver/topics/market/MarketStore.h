// The market of the whole server: every listing, and each player's last deals, saved beside the characters.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Ptr.h"
#include "protocol/MarketProtocol.h"

namespace dev {

struct MarketListing {
    /// As the pages show it; its `deadline` is the server time of its expiry.
    MarketGoodRecord record;
    int tid = 0;
    /// For a listing of single pieces, one of them as it left the seller's bag: its refining, strengthening and
    /// level go to the buyer with it, though the pages show only its attributes and maker.
    std::optional<ItemRecord> piece;
    bool isLive(std::int64_t now) const { return record.deadline > now; }
};

class MarketStore {
public:
    static constexpr std::size_t MOST_DEALS = 100;

    /// With an empty folder nothing is saved.
    explicit MarketStore(std::string folder);

    void save() const;

    MarketListing& add(MarketListing listing);
    Ptr<MarketListing> find(std::int64_t index);
    void remove(std::int64_t index);
    const std::vector<MarketListing>& all() const { return _listings; }
    std::vector<Ptr<const MarketListing>> ownedBy(const std::string& playerId) const;

    /// Rises with every change of the listings, so that what was found among them can be kept until then.
    std::int64_t version() const { return _version; }
    /// A listing was changed in place.
    void touch() { ++_version; }

    void addDeal(const std::string& playerId, const MarketDealRecord& deal);
    const std::vector<MarketDealRecord>& dealsOf(const std::string& playerId) { return _deals[playerId]; }

private:
    std::string _folder;
    std::vector<MarketListing> _listings;
    std::map<std::string, std::vector<MarketDealRecord>> _deals;
    std::int64_t _lastIndex = 0;
    std::int64_t _version = 0;
};

}  // namespace dev
