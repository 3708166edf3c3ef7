/*
 * Keeps the known offers of the latest stone shop answer, in the answer's order, and searches them
 * by id or for a free purchase left.
 */
#include "zelgame/petSkillBox/model/StoneShopOffers.h"

#include <algorithm>

#include "platform/base/Log.h"

namespace {

constexpr int OFFER_COUNT = 3;

bool isKnownOffer(const StoneShopOffer& offer) {
    const bool known = offer.id >= 1 && offer.id <= OFFER_COUNT;
    if (!known) log_warn("skipped a stone shop offer {}", offer.id);
    return known;
}

}  // namespace

void StoneShopOffers::update(const std::vector<StoneShopOffer>& offers) {
    _stoneShopDataList.clear();
    std::ranges::copy_if(offers, std::back_inserter(_stoneShopDataList), isKnownOffer);
}

// The result points into the stored list, so it holds only until the next update(). It is null for
// an id that the answer did not bring.
Ptr<const StoneShopOffer> StoneShopOffers::findOffer(int id) const {
    const auto found = std::ranges::find(_stoneShopDataList, id, &StoneShopOffer::id);
    return found == _stoneShopDataList.end() ? nullptr : &*found;
}

bool StoneShopOffers::checkStoneShopHasFreeCnt() const {
    return std::ranges::any_of(_stoneShopDataList, [](const StoneShopOffer& offer) { return offer.free_times > 0; });
}
