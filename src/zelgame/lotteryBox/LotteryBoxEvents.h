// What the bond box board reports.
#pragma once

namespace Event {

/// A draw came back with the slot it drew.
struct LotteryBoxDrawBack {
    int index = 0;
};
struct LotteryBoxGetWishAwardBack {};
/// A draw had no reply: the server refused it or the session was resumed.
struct LotteryBoxDrawFreed {};

}  // namespace Event
