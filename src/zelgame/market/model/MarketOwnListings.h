// The player's own listings with the seconds each has left (0 expired), more time left first.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/base/Ptr.h"
#include "protocol/MarketProtocol.h"

class MarketOwnListings {
public:
    /// The records carry their expiry as a server time; they are held with the seconds left.
    void replace(std::vector<MarketGoodRecord> goods, std::int64_t serverTime);
    void clear() { _goods.clear(); }
    /// A new listing goes first, with the seconds left that it came with.
    void addFirst(const MarketGoodRecord& good);
    /// The position it had, from 0; nothing when it was not held.
    std::optional<int> remove(std::int64_t index);
    /// Gives it a whole listing time again and moves it first; the position it had, from 1, or 0.
    int putUpAgain(std::int64_t index);
    /// Seconds pass; gives the listings whose time has just run out.
    std::vector<MarketGoodRecord> tick(std::int64_t seconds = 1);

    const std::vector<MarketGoodRecord>& list() const { return _goods; }
    bool hasExpired() const;
    Ptr<const MarketGoodRecord> find(std::int64_t index) const;

private:
    void sort();

    std::vector<MarketGoodRecord> _goods;
};
