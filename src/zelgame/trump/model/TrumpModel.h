// The treasure's level and experience, and how far the day's activities have fed it.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "core/mvc/BaseModel.h"

struct SC_TRUMP_INFO;
struct TrumpDataRow;
struct TrumpWayRecord;

class TrumpModel : public BaseModel {
public:
    struct State {
        /// 0 until the server has told.
        int level = 0;
        std::int64_t exp = 0;
        std::int64_t fight = 0;
        /// Gained today.
        int power = 0;
        bool isGotWard = false;
        /// How often each way was done today.
        std::map<int, int> ways{};
        /// The ways that were missed yesterday and can be bought back.
        std::set<int> retrieveWays{};
    };

    void reset() { _state = {}; }
    void initTrumpInfo(const SC_TRUMP_INFO& packet);
    void updatePower(int power, std::int64_t fight);
    void updateExp(int level, std::int64_t exp);
    void updateWays(const std::vector<TrumpWayRecord>& ways);
    /// That way has been bought back.
    void changeRetrieveWays(int way);
    void updateIsGotWard(bool isGot);

    const State& getState() const { return _state; }
    /// Empty for a level without a row.
    Ptr<const TrumpDataRow> getLevelRow() const;
    Ptr<const TrumpDataRow> getNextLevelRow() const;
    bool canLevelUp() const;
    bool canGetDayAward() const;
    bool isRedOnFunc() const { return canLevelUp() || canGetDayAward(); }

private:
    void announce() const;

    State _state;
};
