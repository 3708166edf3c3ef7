/*
 * Looks up the awards of the peak competition in the tables of the default asset folder, without a
 * running game. The fixture sets up the files and the table store before each test, and the tests
 * then call static functions, to which no store is handed. Expected counts and ranks are those of
 * the tables, so a change of that data can fail these tests.
 */
#include <gtest/gtest.h>

#include "common/TempFolder.h"
#include "core/managers/ConfigManager.h"
#include "core/managers/TableStore.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Process.h"
#include "zelgame/peakCompetition/model/PeakCompetitionModel.h"

namespace {

// The order of the members matters: files needs the path of writable, and tables needs files.
// Members are built from top to bottom and destroyed in reverse.
class PeakCompetitionAwards : public testing::Test {
protected:
    TempFolder writable;
    FileSystem files{defaultAssetFolder(), writable.path()};
    TableStore tables{files};
};

TEST_F(PeakCompetitionAwards, ScoreRanksFindTheirBandAndRanksOutsideEveryBandNone) {
    const auto& bands = PeakCompetitionModel::getMultiCombatRankAwardData();
    ASSERT_EQ(bands.size(), 4u);
    // The pairs 1/2, 8/9, 16/17 and 50/51 stand on both sides of a band's border. Zero and
    // negative ranks must find nothing.
    const struct {
        int rank;
        int band;  // 0: none
    } cases[] = {{1, 1}, {2, 2}, {8, 2}, {9, 3}, {16, 3}, {17, 4}, {50, 4}, {51, 0}, {0, 0}, {-3, 0}};
    for (const auto& [rank, band] : cases) {
        const auto award = PeakCompetitionModel::getMultiCombatAwardDataByScoreRank(rank);
        if (band == 0) {
            EXPECT_TRUE(award.empty()) << rank;
        } else {
            EXPECT_EQ(award, bands.find(band)->award) << rank;
            EXPECT_FALSE(award.empty()) << rank;
        }
    }
}

TEST_F(PeakCompetitionAwards, KnockoutDefeatsMapTheirPlaceToARow) {
    // Places 2 and 4 have rows of their own, and the other places tried here, even 0 and 16, fall
    // to row 4.
    const struct {
        int place;
        int row;
    } cases[] = {{2, 2}, {4, 3}, {8, 4}, {3, 4}, {0, 4}, {16, 4}};
    for (const auto& [place, row] : cases) EXPECT_EQ(PeakCompetitionModel::singleCombatRowOfPlace(place), row) << place;
    // The argument is a row, not a place: row 3 covers ranks 3 to 4.
    const auto semiFinal = PeakCompetitionModel::getSingleCombatRankAwardData(3);
    ASSERT_TRUE(semiFinal);
    EXPECT_EQ(semiFinal->minrank, 3);
    EXPECT_EQ(semiFinal->maxrank, 4);
    EXPECT_FALSE(PeakCompetitionModel::getSingleCombatRankAwardData(5));
    EXPECT_EQ(PeakCompetitionModel::getSingleCombatRankAwardData().size(), 4u);
}

TEST_F(PeakCompetitionAwards, SurvivalAndBoxAwardsComeFromTheirSingleRow) {
    EXPECT_EQ(ConfigManager::getPeakCompetitionMultiCombatSurviveAward(1)->alive_num, 8);
    EXPECT_EQ(PeakCompetitionModel::getMultiCombatSurviveAwardData().size(), 6u);
    const auto box = PeakCompetitionModel::getSingleCombatBoxAwardData();
    ASSERT_FALSE(box.empty());
    for (const RewardRecord& reward : box) EXPECT_EQ(reward.num, 1) << reward.tid;
}

}  // namespace
