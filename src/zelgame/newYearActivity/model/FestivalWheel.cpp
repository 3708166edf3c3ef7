/*
 * Holds the lucky wheel's configuration and the player's standing on it, and works out from both
 * what a roll costs, which awards can be claimed and where a spin may stop. The configuration and
 * the player's info arrive apart and each replaces its own part, while the logs are added to.
 * Nothing here sends a request; the latches are only kept for those who do.
 */
#include "zelgame/newYearActivity/model/FestivalWheel.h"

#include <algorithm>
#include <limits>

#include "platform/base/Log.h"
#include "platform/base/Numbers.h"

void FestivalWheel::initPanel(const SC_HAPPY_ROLL_CFG& cfg) {
    _rollOnceGold = cfg.one_price;
    _rollOnceType = cfg.one_money_type;
    _rollOnceAddValue = cfg.one_happy;
    _rollTenGold = cfg.ten_price;
    _rollTenType = cfg.ten_money_type;
    _rollTenAddValue = cfg.ten_happy;
    _rollItemAwards = cfg.items;
    if (countOf(_rollItemAwards) > CELL_COUNT) {
        log_warn("the lucky wheel has {} items for its {} cells", cfg.items.size(), CELL_COUNT);
        // The spin's marker goes round sixteen cells, so an item beyond them could not be reached.
        _rollItemAwards.resize(CELL_COUNT);
    }
    _rollActiveAwards = cfg.active_awards;
    _rollPanelRankAwards.clear();
    for (const HappyRollRankTier& tier : cfg.rank_awards) {
        _rollPanelRankAwards.push_back({.sortUp = tier.sort_up,
                                        .sortLow = tier.sort_low,
                                        .needHappyValue = tier.need_happy,
                                        .awards = tier.awards});
    }
    _rollRankShows = cfg.rank_show_items;
}

void FestivalWheel::initPlayer(const SC_HAPPY_ROLL_INFO& info) {
    _rollFreeTimes = info.free_times;
    _rollDoubleTimes = info.double_times;
    _rollHappyValue = info.happy_value;
    _dailyRollTimes = info.today_times;
    _rollDoubleRate = info.double_rate;
    // The report is the whole truth on claims: one marked since the last report stays only if this
    // one names it.
    _activeAwardStates.clear();
    for (const int need : info.got_active_awards) claim(need);
}

void FestivalWheel::forgetPlayer() {
    // An empty info clears the counters, the double rolls and rate, and the claims by the same
    // path as a real report.
    initPlayer({});
    _rollAwardItems.clear();
    _selfRollLogs.clear();
    _srvRollLogs.clear();
    _rollLatch.release();
    _claimLatches.releaseAll();
}

void FestivalWheel::appendLogs(const std::vector<HappyRollLog>& own, const std::vector<HappyRollLog>& server) {
    _selfRollLogs.insert(_selfRollLogs.end(), own.begin(), own.end());
    _srvRollLogs.insert(_srvRollLogs.end(), server.begin(), server.end());
}

FestivalWheel::Cost FestivalWheel::costOf(int count) const {
    // A negative price becomes 0, which any balance covers.
    if (count == ONCE) return {.gold = std::max<std::int64_t>(_rollOnceGold, 0), .type = _rollOnceType};
    return {.gold = std::max<std::int64_t>(_rollTenGold, 0), .type = _rollTenType};
}

bool FestivalWheel::paysWithBindGold(int count, std::int64_t bindGold) const {
    const Cost cost = costOf(count);
    return cost.type != GOLD_ONLY && bindGold >= cost.gold;
}

bool FestivalWheel::isEnoughRoll(int count, std::int64_t gold, std::int64_t bindGold) const {
    if (count == ONCE && _rollFreeTimes > 0) return true;
    // The two balances are weighed apart: a cost of 100 is not met by 60 gold and 60 bound gold,
    // but is met by 100 bound gold unless the rule is gold-only.
    return gold >= costOf(count).gold || paysWithBindGold(count, bindGold);
}

bool FestivalWheel::isActiveAwardCanGet(int need) const {
    // With a need of 10, the award opens at the tenth roll of the day and closes once it is
    // claimed.
    return !isActiveAwardClaimed(need) && _dailyRollTimes >= need;
}

bool FestivalWheel::isRed() const {
    if (_rollFreeTimes > 0) return true;
    return std::ranges::any_of(_rollActiveAwards, [this](const HappyRollActiveAward& award) {
        return isActiveAwardCanGet(award.need_active);
    });
}

int FestivalWheel::barValue() const {
    int value = 0;
    for (int position = 1; position <= countOf(_rollActiveAwards); ++position) {
        // With needs of 10, 30 and 50 and 35 rolls today the value is 2. It counts positions, not
        // rolls.
        if (nth(_rollActiveAwards, position).need_active <= _dailyRollTimes) value = position;
    }
    return value;
}

std::optional<int> FestivalWheel::targetTid(const std::vector<RewardRecord>& items) {
    if (items.empty()) return std::nullopt;
    // A list of twelve still stops on its tenth item, while a list of seven falls through to its
    // seventh.
    if (const auto tenth = findNth(items, TEN_TIMES)) return tenth->tid;
    return items.back().tid;
}

std::vector<int> FestivalWheel::cellsOf(int tid) const {
    std::vector<int> cells;
    for (int cell = 1; cell <= countOf(_rollItemAwards); ++cell) {
        // One template may lie in several cells, and the spin may stop at whichever it meets
        // first.
        if (nth(_rollItemAwards, cell).tid == tid) cells.push_back(cell);
    }
    return cells;
}

std::optional<int> FestivalWheel::logTid(const HappyRollLog& log) {
    const auto tid = parseInteger(log.tid);
    // The range is checked before the cast, which would otherwise change a number too large for an
    // int.
    if (!tid || *tid < 0 || *tid > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(*tid);
}

void FestivalWheel::sortLogs(std::vector<HappyRollLog>& logs) {
    std::ranges::stable_sort(logs, [](const HappyRollLog& a, const HappyRollLog& b) {
        if (a.time != b.time) return a.time > b.time;
        return a.log_id > b.log_id;
    });
}
