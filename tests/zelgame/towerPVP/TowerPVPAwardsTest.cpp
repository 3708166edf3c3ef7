/*
 * Checks the tower's award rules against the game's own tables: awards by floor, by player level
 * and by point stage. The fixture sets up the tables and the tests then ask static functions of
 * TowerPVPModel.
 */
#include <gtest/gtest.h>

#include "common/TempFolder.h"
#include "core/managers/ConfigManager.h"
#include "core/managers/TableStore.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Process.h"
#include "zelgame/towerPVP/model/TowerPVPModel.h"

namespace {

class TowerPVPAwards : public testing::Test {
protected:
    // The order of these members matters: the file system takes the folder's path and the table
    // store takes the file system, and they are destroyed in reverse.
    TempFolder writable;
    FileSystem files{defaultAssetFolder(), writable.path()};
    TableStore tables{files};
};

TEST_F(TowerPVPAwards, FloorsBeyondTheTowerAndTheFirstFloorGiveNothing) {
    for (const int floor : {-1, 0, 1, 10}) EXPECT_TRUE(TowerPVPModel::getOneFloorAwardList(floor).empty()) << floor;
    for (int floor = 2; floor <= 9; ++floor) {
        const auto award = TowerPVPModel::getOneFloorAwardList(floor);
        ASSERT_EQ(award.size(), 2u) << floor;
        EXPECT_EQ(award.at(0).tid, 18010001);
        EXPECT_EQ(award.at(1).tid, 2060001);
    }
}

TEST_F(TowerPVPAwards, PlayerLevelsFindTheFirstBandNotBelowThem) {
    const auto stage = TowerPVPModel::getPointStage(1);
    ASSERT_TRUE(stage);
    const auto& bands = stage->award_level;
    const struct {
        // A band's upper level belongs to it: 70 is still in band 1 and 71 falls into band 2.
        // Level 1001 lies above the last band and gets an empty list.
        int level;
        int band;  // 0: none
    } cases[] = {{1, 1}, {70, 1}, {71, 2}, {90, 2}, {105, 3}, {106, 4}, {1000, 4}, {1001, 0}};
    for (const auto& [level, band] : cases) {
        const auto award = TowerPVPModel::getAwardList(bands, level);
        // Bands are counted from 1 here, so band 1 is element 0.
        EXPECT_EQ(award, band == 0 ? std::vector<RewardRecord>{} : bands.at(band - 1).index) << level;
    }
}

TEST_F(TowerPVPAwards, PointStatesShowAtMostTheStageBelowTheTopFloor) {
    // Negative states show stage 0 and states above 8 show 8. State 8 shows the last stage as
    // still open, and only from 9 on is everything collected.
    const struct {
        int state;
        int shown;
        bool allCollected;
    } cases[] = {{-2, 0, false}, {0, 0, false}, {1, 1, false}, {8, 8, false}, {9, 8, true}, {12, 8, true}};
    for (const auto& [state, shown, allCollected] : cases) {
        EXPECT_EQ(TowerPVPModel::shownPointStage(state), shown) << state;
        EXPECT_EQ(TowerPVPModel::isEveryPointStageCollected(state), allCollected) << state;
    }
    EXPECT_EQ(TowerPVPModel::getPointStage(8)->score, 8000);
    EXPECT_FALSE(TowerPVPModel::getPointStage(0));
    EXPECT_FALSE(TowerPVPModel::getPointStage(9));
}

}  // namespace
