// What the auction page's three buttons offer for a lot: the confirmation with its amounts and the request it sends,
// or the recharge offer when the gold falls short.
#pragma once

#include <cstdint>
#include <vector>

class auctionVo;

namespace AuctionBids {

enum class Button { Bid, Raise, Buy };

/// Buy types of a request.
constexpr int BID = 0;
constexpr int PURCHASE = 1;

struct Offer {
    bool isRecharge = false;
    /// The confirmation's text; its amounts come before the lot's name.
    int textId = 0;
    std::vector<std::int64_t> amounts;
    std::int64_t price = 0;
    int buyType = BID;

    bool operator==(const Offer&) const = default;
};

Offer offerFor(Button button, const auctionVo& lot, std::int64_t gold, bool holdsLot);

/// The bid button's next bid: a step above the current bid, or above the minimum without one; at most the fixed price.
std::int64_t nextBid(const auctionVo& lot);
/// What the holder's raise adds: the step, or what is left to the fixed price.
std::int64_t raiseStep(const auctionVo& lot);

}  // namespace AuctionBids
