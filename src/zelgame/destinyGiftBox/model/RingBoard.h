// The board of a ring draw as the server last sent it: a prize for each position 1 to 13, the super award's list, the
// prices of one and ten draws, and the end time. A price of 0 is a free draw.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "protocol/PropsProtocol.h"

class RingBoard {
public:
    /// Entries of a position above 13 carry the super award; a later one replaces an earlier one. Entries of no
    /// position are left out.
    void store(const std::vector<DestinyBoxPanelEntry>& entries, std::int64_t onePrice, std::int64_t tenPrice,
               std::int64_t endTime);
    /// Stores the price of a draw type after its draw; true when it changed.
    bool storePrice(int drawType, std::int64_t price);

    const std::map<int, RewardRecord>& getItems() const { return _items; }
    const RewardRecord* itemAt(int position) const;
    const std::vector<RewardRecord>& getSuperItems() const { return _superItems; }
    std::int64_t getOnePrice() const { return _onePrice; }
    std::int64_t getTenPrice() const { return _tenPrice; }
    std::int64_t priceOf(int drawType) const;
    std::int64_t getEndTime() const { return _endTime; }
    bool hasItems() const { return !_items.empty(); }
    bool hasFreeDraw() const { return _onePrice == 0 || _tenPrice == 0; }
    /// At most the player's gold; a free draw always passes.
    bool canPay(int drawType) const;

private:
    std::map<int, RewardRecord> _items;
    std::vector<RewardRecord> _superItems;
    std::int64_t _onePrice = 0;
    std::int64_t _tenPrice = 0;
    std::int64_t _endTime = 0;
};
