#include "zelgame/beStrong/model/BeStrongModel.h"

#include <algorithm>
#include <array>

#include "platform/base/Numbers.h"

namespace {

/// How many of the thresholds the ratio does not exceed. With nothing recommended, the ratio is 100 %.
int ratingOf(const FightComparison& fight, const std::array<double, 4>& thresholds) {
    const double ratio = ratioOr(static_cast<double>(fight.held), static_cast<double>(fight.recommended), 1);
    return static_cast<int>(std::ranges::count_if(thresholds, [ratio](double least) { return ratio <= least; }));
}

/// The part's share of the whole on a scale from 0 to `full`, rounded up.
int shareOf(std::int64_t part, std::int64_t whole, int full) {
    return std::clamp(ceilToInt(ratioOr(static_cast<double>(part) * full, static_cast<double>(whole), full)), 0, full);
}

}  // namespace

FightComparison& FightComparison::operator+=(const FightComparison& other) {
    held += other.held;
    recommended += other.recommended;
    return *this;
}

int FightComparison::getStars() const {
    constexpr int MOST_STARS = 5;
    return held >= recommended ? 1 : shareOf(recommended - held, recommended, MOST_STARS);
}

int FightComparison::getPercent() const {
    return shareOf(held, recommended, 100);
}

int FightComparison::getRowRating() const {
    return ratingOf(*this, {1.2, 1, 0.9, 0.8});
}

int FightComparison::getTotalRating() const {
    return ratingOf(*this, {1.2, 1.1, 1, 0.9});
}

int BeStrongModel::getLevelBand(int level) {
    constexpr std::array BAND_STARTS{60, 70, 80, 90, 100};
    return 1 + static_cast<int>(std::ranges::count_if(BAND_STARTS, [level](int start) { return level >= start; }));
}
