/*
 * Works out what a press of bid, raise or buy costs and which confirmation it shows. offerFor
 * picks the rule by button; each rule compares the gold with what the player has to pay and falls
 * back to the recharge offer when it is short. Nothing is sent or stored here.
 */
#include "zelgame/auction/model/AuctionBids.h"

#include <algorithm>

#include "zelgame/auction/model/vo/auctionVo.h"

namespace AuctionBids {
namespace {

constexpr int RAISE_TEXT = 51014;
constexpr int BID_AT_FIXED_TEXT = 51015;
constexpr int BID_TEXT = 51016;
constexpr int TOP_UP_TEXT = 51017;
constexpr int BUY_TEXT = 51018;

Offer recharge() {
    return {.isRecharge = true};
}

std::int64_t uncappedNextBid(const auctionVo& lot) {
    return (lot.curPrice > 0 ? lot.curPrice : lot.minPrice) + lot.incrPrice;
}

// A next bid that reaches the fixed price is offered at that price. With current 480, step 30 and
// fixed 500 the next bid would be 510, so the offer is 500.
Offer bid(const auctionVo& lot, std::int64_t gold) {
    const std::int64_t next = uncappedNextBid(lot);
    const std::int64_t fixed = lot.maxPrice;
    if (next >= fixed) {
        if (fixed > gold) return recharge();
        return {.textId = BID_AT_FIXED_TEXT, .amounts = {fixed}, .price = fixed};
    }
    if (gold < next) return recharge();
    return {.textId = BID_TEXT, .amounts = {next}, .price = next};
}

Offer raise(const auctionVo& lot, std::int64_t gold, bool holdsLot) {
    const std::int64_t current = lot.curPrice;
    const std::int64_t fixed = lot.maxPrice;
    // The holder pays just the step, anyone else the whole new bid: from 100 with step 10 that is
    // 10 or 110.
    std::int64_t amount = current + lot.incrPrice;
    if (amount < fixed) {
        if (holdsLot) amount = lot.incrPrice;
        if (gold < amount) return recharge();
        return {.textId = RAISE_TEXT, .amounts = {amount}, .price = amount};
    }
    // At the cap the holder needs only the rest: 20 when 480 of 500 is already bid. The offer's
    // price stays the full 500.
    const std::int64_t toPay = holdsLot ? fixed - current : fixed;
    if (gold < toPay) return recharge();
    return {.textId = TOP_UP_TEXT, .amounts = {current, toPay}, .price = fixed};
}

Offer buy(const auctionVo& lot, std::int64_t gold, bool holdsLot) {
    const std::int64_t fixed = lot.maxPrice;
    if (fixed > gold) return recharge();
    if (holdsLot)
        return {.textId = TOP_UP_TEXT,
                .amounts = {lot.curPrice, fixed - lot.curPrice},
                .price = fixed,
                .buyType = PURCHASE};
    return {.textId = BUY_TEXT, .amounts = {fixed}, .price = fixed, .buyType = PURCHASE};
}

}  // namespace

Offer offerFor(Button button, const auctionVo& lot, std::int64_t gold, bool holdsLot) {
    switch (button) {
        case Button::Bid: return bid(lot, gold);
        case Button::Raise: return raise(lot, gold, holdsLot);
        case Button::Buy: return buy(lot, gold, holdsLot);
    }
    return recharge();
}

std::int64_t nextBid(const auctionVo& lot) {
    return std::min(uncappedNextBid(lot), lot.maxPrice);
}

std::int64_t raiseStep(const auctionVo& lot) {
    return std::min(lot.incrPrice, lot.maxPrice - lot.curPrice);
}

}  // namespace AuctionBids
