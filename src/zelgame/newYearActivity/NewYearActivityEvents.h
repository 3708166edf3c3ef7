// What the festival activities reports.
#pragma once

#include <vector>

#include "protocol/ProtocolType.h"
#include "zelgame/common/frames/FrameEvents.h"

namespace Event {

/// The revelry's rows or bar moved, or a claim was granted.
struct FestivalRevelryUpdateItems {};
struct FestivalRevelryUpdateAccAwards {};
struct FestivalRevelryGetAward {
    std::vector<RewardRecord> awards;
};
struct FestivalRevelryGetAccAward {};

/// The discount shop's goods, the server's cart, or a granted purchase arrived.
struct FestivalDiscountShopInfoInit {};
struct FestivalDiscountShopCartInfoInit {};
struct FestivalDiscountAfterBuy {};

/// The card draw: the panel or the awards for draws changed, a card turned, a new deal begins, the pool or the logs
/// arrived.
struct UpdateLotteryProgress {};
struct LotterySuccess {
    int pos = 0;
    int isHearsay = 0;
};
struct ResetLotteryCard {};
struct UpdateLotteryAward {};
struct UpdateLotteryRecord {};

/// An exchange was granted.
struct FestivalExchangeAfterExchange {};

/// The festival mall's whole shop arrived.
struct UpdateNewYearActivityMallView {};
/// Some of its entries changed.
struct UpdateActivityShopInfoItem {};

/// The lucky wheel: its configuration, the player's wheel state, the ranking or the logs arrived, or an award for rolls
/// was claimed.
struct HappyRollPanelUpdate {};
struct HappyRollPlayerInfoUpdate {};
struct HappyRollRanksUpdate {};
struct HappyRollLogUpdate {};
struct HappyRollAwardGet {};
/// A roll's items while the wheel's page is shown, which then turns to them.
struct HappyRollAwardUpdate {
    std::vector<RewardRecord> awardDataList;
};
}  // namespace Event
