/*
 * Turns plain counts, times and table rows into what a card page shows, without keeping state.
 * Card counts are first rounded to whole pages, and the paging checks build on that rounded
 * number. The exchange functions share a list in which count 1 is the first entry, but they treat
 * counts past its end differently: the text stays on the last entry, while the price falls to 0.
 */
#include "zelgame/pet/model/manual/ManualRules.h"

#include <algorithm>

#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "core/utils/Utility.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "schema/pet_tables.h"
#include "zelgame/pet/model/PetGiftCfg.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"

namespace ManualRules {
namespace {

constexpr int FULL_PROGRESS = 100;
constexpr int MAIN_STORY_TAB = 1;
/// In an entry of the exchange's list: {count, price, yield}.
constexpr std::size_t PRICE = 1;
constexpr std::size_t YIELD = 2;

// A missing entry and one too short for the index both give an empty result, so callers need no
// check of their own.
std::optional<std::int64_t> valueAt(Ptr<const IntList> entry, std::size_t index) {
    if (!entry || index >= entry->values.size()) return std::nullopt;
    return entry->values[index];
}

bool isHandedOutByStory(int tid) {
    const auto& rows = ConfigManager::getPetGiveCfg();
    return std::ranges::any_of(rows, [tid](const PetGiveRow& row) { return row.tid == tid && row.is_pic_give == 0; });
}

}  // namespace

int cardCount(int entries) {
    // Adding one less than the page size before the integer division rounds up: 7 entries give 9 /
    // 3 * 3 = 9 cards, and 0 or fewer give 0.
    return (std::max(entries, 0) + CARDS_PER_PAGE - 1) / CARDS_PER_PAGE * CARDS_PER_PAGE;
}

int pageCount(int cards) {
    // Expects a count from cardCount; a raw 7 would drop the last, partly filled page.
    return cards / CARDS_PER_PAGE;
}

int pageOfPosition(std::optional<int> position) {
    if (!position || *position < 1) return 0;
    // Positions 1 to 3 give page 0, and 4 gives 6 / 3 - 1 = 1.
    return (*position + CARDS_PER_PAGE - 1) / CARDS_PER_PAGE - 1;
}

bool canPageLeft(int page) {
    return page > 0;
}

bool canPageRight(int page, int cards) {
    return page < pageCount(cards) - 1;
}

AwardWait awardWait(std::int64_t nextAwardTime, std::int64_t now) {
    const std::int64_t remaining = nextAwardTime - now;
    if (remaining <= 0) return {.isDue = true};
    // Whole days are cut off before the split: 90061 seconds left become 3661, shown as 1 hour, 1
    // minute and 1 second. A wait of exactly one day therefore shows zeros without being due.
    const std::int64_t withinDay = remaining % Time::DAY;
    AwardWait wait{.hours = static_cast<int>(withinDay / Time::HOUR),
                   .minutes = static_cast<int>(withinDay % Time::HOUR / Time::MINUTE),
                   .seconds = static_cast<int>(withinDay % Time::MINUTE)};
    wait.barValue = withinDay;
    return wait;
}

CardPanel lockedPanel(const PetInfoVo& entry, int progress) {
    const bool isMainStory = entry.getManualTabType() == MAIN_STORY_TAB;
    if (progress >= FULL_PROGRESS) {
        return isMainStory && isHandedOutByStory(entry.getType()) ? CardPanel::Progress : CardPanel::Fetch;
    }
    const auto gift = entry.getGiftSkillId();
    const auto level = gift ? ConfigManager::getPetGiftCfg(*gift, entry.getGiftLevel()) : nullptr;
    // Below full progress, a main story entry shows its ways to get only if its gift level has
    // love_gift 1; a missing gift or level counts as not having it.
    if (isMainStory && (!level || level->love_gift != 1)) return CardPanel::Progress;
    return CardPanel::WaysToGet;
}

Ptr<const IntList> exchangeEntry(const PicGiftRow& level, int exchangeCount) {
    // An empty list must leave here, since the clamp below needs an upper bound of at least 1.
    if (level.effect_value.empty()) return nullptr;
    const int last = countOf(level.effect_value);
    return &level.effect_value.at(std::clamp(exchangeCount, 1, last) - 1);
}

std::string giftText(const PicGiftRow& level, int exchangeCount) {
    if (level.effect_type != PetConst::GiftEffectType::DailyGoldExchange) return level.des;
    const auto entry = exchangeEntry(level, exchangeCount);
    return strArgSub(level.des, valueAt(entry, PRICE), valueAt(entry, YIELD));
}

ExchangeOffer exchangeOffer(const PicGiftRow& first, int exchangeCount) {
    // A count of 1 or less is the first offer even if the list is empty. With five entries, 2 to 5
    // give Next and 6 gives NoneLeft.
    if (exchangeCount <= 1) return ExchangeOffer::First;
    return exchangeCount > countOf(first.effect_value) ? ExchangeOffer::NoneLeft : ExchangeOffer::Next;
}

std::int64_t exchangePrice(const PicGiftRow& first, int exchangeCount) {
    if (exchangeCount < 1 || exchangeCount > countOf(first.effect_value)) return 0;
    return valueAt(&first.effect_value.at(exchangeCount - 1), PRICE).value_or(0);
}

double guideIconX(std::optional<int> position, double cardWidth) {
    if (!position) return 0;
    // The middle of the card's column on its page: position 5 at a width of 200 gives (4 % 3 +
    // 0.5) * 200 = 300.
    return ((*position - 1) % CARDS_PER_PAGE + 0.5) * cardWidth;
}

}  // namespace ManualRules
