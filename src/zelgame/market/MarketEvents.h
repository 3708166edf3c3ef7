// What the market reports.
#pragma once

#include <optional>

#include "protocol/MarketProtocol.h"

namespace Event {

/// The current query's goods changed: true for a first page, false for a later one, nothing after a buy.
struct MarketUpdateGoodsList {
    std::optional<bool> isFirstPage{};
};
/// The own listings were replaced from the server.
struct MarketUpdateMyGoodList {};
/// A new listing was accepted.
struct MarketOnSale {
    MarketGoodRecord good{};
};
/// A listing was taken down; `index` is the position it had, from 0.
struct MarketDownGood {
    int index = 0;
};
/// A listing was put up again; `index` is the position it had, from 1, and 0 when it was not held.
struct MarketOnSaleAgain {
    int index = 0;
};
/// A listing's time ran out.
struct MarketGoodOverdue {
    MarketGoodRecord good{};
};
/// The HUD's market button asks again whether a listing has expired.
struct MarketEnterIconRed {};
struct MarketDealRecordsUpdate {};
/// The lowest unit price on sale of a template, in hundredths; 0 when none is.
struct MarketMinPrice {
    int itemId = 0;
    std::int64_t minPrice = 0;
};

}  // namespace Event
