// The festival lucky wheel as the server reports it: the sixteen cells, the costs of a single and of a ten-roll with
// the money each may take, the awards for rolls in a day, the rank awards and ranking, the player's free rolls, rolls
// today and claimed awards, the last draw and the two logs; and the one roll that may be in flight.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/mvc/RequestLatch.h"
#include "protocol/OperateActivityProtocol.h"

/// A band of the happy-value ranking and what it gives, the top band first.
struct HappyRollRankAward {
    int sortUp = 0;
    int sortLow = 0;
    std::int64_t needHappyValue = 0;
    std::vector<RewardRecord> awards;
};

/// What the award window shows: the title picture of a many-item draw, and the items.
struct HappyRollAwardArgs {
    std::string titleUrl;
    std::vector<RewardRecord> awardDataList;
};

class FestivalWheel {
public:
    static constexpr int CELL_COUNT = 16;
    static constexpr int ONCE = 1;
    static constexpr int TEN_TIMES = 10;
    /// The money rule that takes gold only; every other rule takes gold or bound gold, never both together.
    static constexpr int GOLD_ONLY = 2;
    /// What a roll button says while a roll waits for its answer or its spin runs.
    static constexpr auto UNDER_WAY = "正在抽奖中";

    struct Cost {
        std::int64_t gold = 0;
        int type = 0;
    };

    /// The wheel's configuration; cells beyond the sixteenth are logged and left out.
    void initPanel(const SC_HAPPY_ROLL_CFG& cfg);
    void initPlayer(const SC_HAPPY_ROLL_INFO& info);
    /// Appends every entry as it came, repeats and all.
    void appendLogs(const std::vector<HappyRollLog>& own, const std::vector<HappyRollLog>& server);
    void setRanks(const std::vector<HappyRollRankEntry>& ranks) { _rollRanks = ranks; }
    void setAwardItems(const std::vector<RewardRecord>& items) { _rollAwardItems = items; }
    /// The award of that need is claimed.
    void claim(int need) { _activeAwardStates[need] = need; }

    /// The single roll's cost for a count of 1, the ten-roll's for any other.
    Cost costOf(int count) const;
    /// A free roll pays for a single roll; otherwise gold, or under a rule other than gold-only bound gold alone,
    /// covers the cost.
    bool isEnoughRoll(int count, std::int64_t gold, std::int64_t bindGold) const;
    /// Under a rule other than gold-only, bound gold pays whenever it covers the cost.
    bool paysWithBindGold(int count, std::int64_t bindGold) const;
    bool isActiveAwardCanGet(int need) const;
    bool isActiveAwardClaimed(int need) const { return _activeAwardStates.contains(need); }
    /// Free rolls left, or an award reached and not claimed.
    bool isRed() const;
    /// The position, from 1, of the last award whose need today's rolls reach; 0 for none.
    int barValue() const;

    /// The template that a spin stops on: the tenth item of a ten-roll, the last of a shorter list, the only one of a
    /// single roll.
    static std::optional<int> targetTid(const std::vector<RewardRecord>& items);
    /// The cells, from 1, that hold the template.
    std::vector<int> cellsOf(int tid) const;
    /// A log's item template; empty when its text does not read as a number.
    static std::optional<int> logTid(const HappyRollLog& log);
    /// Newest first, and of one time the higher id first.
    static void sortLogs(std::vector<HappyRollLog>& logs);

    const std::vector<RewardRecord>& items() const { return _rollItemAwards; }
    const std::vector<HappyRollActiveAward>& activeAwards() const { return _rollActiveAwards; }
    const std::vector<HappyRollRankAward>& rankAwards() const { return _rollPanelRankAwards; }
    const std::vector<RewardRecord>& rankShows() const { return _rollRankShows; }
    const std::vector<HappyRollRankEntry>& ranks() const { return _rollRanks; }
    const std::vector<RewardRecord>& awardItems() const { return _rollAwardItems; }
    int freeTimes() const { return _rollFreeTimes; }
    int dailyRollTimes() const { return _dailyRollTimes; }
    std::int64_t happyValue() const { return _rollHappyValue; }
    std::int64_t addValue(int count) const { return count == ONCE ? _rollOnceAddValue : _rollTenAddValue; }
    int doubleTimes() const { return _rollDoubleTimes; }
    int doubleRate() const { return _rollDoubleRate; }
    std::vector<HappyRollLog>& selfRollLogs() { return _selfRollLogs; }
    std::vector<HappyRollLog>& srvRollLogs() { return _srvRollLogs; }

    /// Held from a roll's request until its answer, the server's error for it, or a resume.
    RequestLatch& rollLatch() { return _rollLatch; }
    /// One claim in flight for each award, by its need.
    RequestLatches& claimLatches() { return _claimLatches; }

    /// At a return to login, what was the player's own goes: his free rolls, rolls today, happy value, claimed awards,
    /// last draw, both logs and a roll or claim in flight, so that the next account starts from none of it. The wheel's
    /// configuration and the ranking are the server's and stay until it sends them again.
    void forgetPlayer();

private:
    std::int64_t _rollOnceGold = 0;
    int _rollOnceType = 0;
    std::int64_t _rollOnceAddValue = 0;
    std::int64_t _rollTenGold = 0;
    int _rollTenType = 0;
    std::int64_t _rollTenAddValue = 0;
    std::vector<RewardRecord> _rollItemAwards;
    std::vector<HappyRollActiveAward> _rollActiveAwards;
    std::vector<HappyRollRankAward> _rollPanelRankAwards;
    std::vector<RewardRecord> _rollRankShows;
    int _rollFreeTimes = 0;
    int _rollDoubleTimes = 0;
    std::int64_t _rollHappyValue = 0;
    int _dailyRollTimes = 0;
    std::map<int, int> _activeAwardStates;
    int _rollDoubleRate = 0;
    std::vector<HappyRollRankEntry> _rollRanks;
    std::vector<RewardRecord> _rollAwardItems;
    std::vector<HappyRollLog> _selfRollLogs;
    std::vector<HappyRollLog> _srvRollLogs;
    RequestLatch _rollLatch;
    RequestLatches _claimLatches;
};
