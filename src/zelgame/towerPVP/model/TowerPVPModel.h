// The state of the tower competition.
#pragma once

#include <vector>

#include "core/mvc/BaseModel.h"
#include "protocol/ProtocolType.h"
#include "schema/tower_pvp.h"

class TowerPVPModel : public BaseModel {
public:
    // The award tables.
    /// The award for first reaching a floor; empty for a floor without a row.
    static std::vector<RewardRecord> getOneFloorAwardList(int floor);
    /// The award of the first level band whose level is not below the player's; empty above the last band.
    static std::vector<RewardRecord> getAwardList(const std::vector<LdzzLevelAward>& bands, int playerLevel);
    /// The point stage shown for the state the server reports: at most the top floor minus one, 0 for none.
    static int shownPointStage(int awardState);
    /// Whether every point stage is collected.
    static bool isEveryPointStageCollected(int awardState);
    /// A point stage's row; none for a stage outside the table.
    static Ptr<const LdzzJifenAwardRow> getPointStage(int stage);
};
