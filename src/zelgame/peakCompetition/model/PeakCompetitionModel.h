// The state of the peak competition.
#pragma once

#include <optional>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"
#include "protocol/ProtocolType.h"
#include "schema/peak_competition.h"

class PeakCompetitionModel : public BaseModel {
public:
    bool isInMultiCombatForcePKModel() const { return notYetBuilt(false); }
    bool isInMultiCombatAllPKMode() const { return notYetBuilt(false); }
    bool getPlayerPositionVisible() const { return notYetBuilt(false); }
    void setPlayerPositionVisible(bool /*visible*/) { notYetBuilt(); }
    bool getIsPrepareStage() const { return notYetBuilt(false); }

    // The award tables.
    /// The battle royale's survival award.
    static std::vector<RewardRecord> getMultiCombatSurviveAwardData();
    /// Every score-rank band of the battle royale, in table order.
    static const Table<DfjjRankAwardRow>& getMultiCombatRankAwardData();
    /// The award of the first band that holds the rank; empty when none does.
    static std::vector<RewardRecord> getMultiCombatAwardDataByScoreRank(int rank);
    /// One knockout row by position (1 the champion ... 4 places 5 to 8).
    static Ptr<const DfjjRankAwardRow> getSingleCombatRankAwardData(int position);
    static const Table<DfjjRankAwardRow>& getSingleCombatRankAwardData();
    /// The knockout row of a place the server reports for a defeat: 2, 4 or 8; anything else counts as 8.
    static int singleCombatRowOfPlace(int place);
    /// What the knockout box can give.
    static std::vector<RewardRecord> getSingleCombatBoxAwardData();
};
