#include "zelgame/common/ShieldRecovery.h"

#include "platform/base/Numbers.h"

std::int64_t ShieldRecovery::amountOf(std::int64_t shieldMax) const {
    // The rating's share is half of the most at this value.
    constexpr double HALF_RATING = 20000;
    constexpr double MOST_FROM_RATING = 0.25;
    const auto rating = static_cast<double>(reduceRate);
    const double share = ratioOr(MOST_FROM_RATING * rating, rating + HALF_RATING) + percent * 0.01;
    return fix + floorToInt<std::int64_t>(share * static_cast<double>(shieldMax));
}
