// What the auctions report.
#pragma once

namespace Event {

/// A kind's state or lots were replaced.
struct InitAuctionInfo {
    int aucType = 0;
};
/// A lot's bid changed.
struct RefreshAucItem {
    int aucType = 0;
    int index = 0;
};
/// A lot was sold; `index` is the position it had, from 0.
struct DeleteAucItem {
    int aucType = 0;
    int index = 0;
};
/// The pool, its time or the player's share changed.
struct RefreshBouns {};
struct AuctionLogRefresh {};

}  // namespace Event
