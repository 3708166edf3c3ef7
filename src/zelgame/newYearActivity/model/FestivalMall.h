// The festival mall's state: the shop's entries by key, and whether the player has looked at the mall since the
// festival points last changed.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/base/Ptr.h"
#include "protocol/NewYearActivityProtocol.h"

class FestivalMall {
public:
    static constexpr int PRICE_GOLD = 0;
    static constexpr int PRICE_POINTS = 1;
    static constexpr int NO_DISCOUNT = 10;

    /// The whole shop, in place of the last.
    void init(const std::vector<FestivalShopItem>& list);
    /// Changed entries; the others stay.
    void update(const std::vector<FestivalShopItem>& list);
    const std::map<int, FestivalShopItem>& entries() const { return _activityShopList; }
    Ptr<const FestivalShopItem> entry(int index) const;

    bool isViewed() const { return activityShopViewIsOpen; }
    void setViewed(bool isViewed) { activityShopViewIsOpen = isViewed; }
    /// Points buy an entry that is not bought out, and the mall was not looked at since they changed.
    bool isRed(std::int64_t points) const;

    /// Gold-priced entries by price, then points-priced ones by price, then those bought out.
    static std::vector<FestivalShopItem> sorted(const std::map<int, FestivalShopItem>& entries);
    static bool isSoldOut(const FestivalShopItem& entry) { return entry.buy_times >= entry.limit_times; }

    void reset() { *this = {}; }

private:
    void store(const FestivalShopItem& entry);

    std::map<int, FestivalShopItem> _activityShopList;
    bool activityShopViewIsOpen = false;
};
