// The stone shop's three offers, and the purchase that the shop window has sent and not yet shown.
#pragma once

#include <vector>

#include "platform/base/Ptr.h"
#include "protocol/PetProtocol.h"

class StoneShopOffers {
public:
    /// Offers outside 1 to 3 are logged and skipped.
    void update(const std::vector<StoneShopOffer>& offers);

    const std::vector<StoneShopOffer>& getStoneShopDataList() const { return _stoneShopDataList; }
    Ptr<const StoneShopOffer> findOffer(int id) const;
    bool checkStoneShopHasFreeCnt() const;

    /// The offer of a purchase sent from the shop window; 0 for none.
    int _itemIndex = 0;

private:
    std::vector<StoneShopOffer> _stoneShopDataList;
};
