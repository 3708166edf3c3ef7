// The sums and geometry of the manual's pages that need no window: its paging, the award countdown and the gold
// exchange's offer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Ptr.h"
#include "zelgame/common/PetWays.h"

struct IntList;
struct PicGiftRow;
class PetInfoVo;

namespace ManualRules {

inline constexpr int CARDS_PER_PAGE = 3;

/// The entry count raised to whole pages; the cards past the last entry stay hidden.
int cardCount(int entries);
int pageCount(int cards);
/// From 0: the page of an entry's position counted from 1, and the first page without one.
int pageOfPosition(std::optional<int> position);
bool canPageLeft(int page);
bool canPageRight(int page, int cards);

/// What a timed award still waits, without its whole days.
struct AwardWait {
    bool isDue = false;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    /// The bar's value, in seconds.
    std::int64_t barValue = 0;
};
AwardWait awardWait(std::int64_t nextAwardTime, std::int64_t now);

/// The action panel of a card.
enum class CardPanel : int {
    TopLevel = 0,
    Fetch = 1,
    PaidInSkillExp = 2,
    PaidInItems = 3,
    Progress = 4,
    WaysToGet = 5
};
/// Of an entry that is not collected, at its unlock progress.
CardPanel lockedPanel(const PetInfoVo& entry, int progress);

/// The entry of the gold exchange's price list for an exchange count from 1, capped at the list's end.
Ptr<const IntList> exchangeEntry(const PicGiftRow& level, int exchangeCount);
/// The gift's text, with the exchange's price and yield where the entry holds them.
std::string giftText(const PicGiftRow& level, int exchangeCount);

/// What the gold exchange prompt offers at an exchange count.
enum class ExchangeOffer { First, Next, NoneLeft };
ExchangeOffer exchangeOffer(const PicGiftRow& first, int exchangeCount);
/// The gold that the exchange of that count costs; 0 when the list does not say.
std::int64_t exchangePrice(const PicGiftRow& first, int exchangeCount);

/// Where the tutorial's copy of a gift icon stands across the card list, for an entry's position on its tab.
double guideIconX(std::optional<int> position, double cardWidth);

/// Names and link ids of the ways to get a kind, in pairs; a link that is not a number is left out.
using WayToGet = PetWay;
inline std::vector<WayToGet> waysToGet(const std::string& names, const std::string& links) {
    return WayLinks::pair(names, links);
}

}  // namespace ManualRules
