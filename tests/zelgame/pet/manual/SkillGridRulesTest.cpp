/*
 * Pins the arithmetic behind a grid of skills with plain numbers and no window. The functions take
 * what they need as arguments, so the cases share no state and can run in any order. Positions
 * count from 1 and y grows upwards, so a lower row has a smaller y. The scroll cases chain the
 * functions: cellOffset turns a position into an offset, and scrollTarget turns that into a place
 * in the whole list.
 */
#include <gtest/gtest.h>

#include "zelgame/pet/model/manual/SkillGridRules.h"

namespace {

using SkillGridRules::GridKind;

TEST(SkillGridRules, GroupsGrowByRowsOfSevenAndTheirCellsStandOnTheGrid) {
    // A Manual row adds 153: seven skills take 169, and the eighth opens a second row, 169 + 153 =
    // 322. The slot adds another 44.
    EXPECT_FLOAT_EQ(SkillGridRules::getItemContentHeight(7, GridKind::Manual), 169);
    EXPECT_FLOAT_EQ(SkillGridRules::getItemContentHeight(8, GridKind::Manual), 322);
    EXPECT_FLOAT_EQ(SkillGridRules::slotHeight(8, GridKind::Manual), 366);
    EXPECT_FLOAT_EQ(SkillGridRules::getItemContentHeight(8, GridKind::Simulator), 14 + 5 + 2 * 164);

    // Position 8 starts the second row: the first column's x, and one row step of 153 under the
    // first row, 308 - 82 - 153 = 73. The 308 is the content's 322 less 7 at both ends.
    const auto eighth = SkillGridRules::cellCentre(8, 308, GridKind::Manual);
    EXPECT_FLOAT_EQ(eighth.x, 68);
    EXPECT_FLOAT_EQ(eighth.y, 308 - 82 - 153);
    const auto third = SkillGridRules::cellCentre(3, 300, GridKind::Simulator);
    EXPECT_FLOAT_EQ(third.x, 63 + 2 * 126);
    EXPECT_FLOAT_EQ(third.y, 300 - 90);
}

TEST(SkillGridRules, EveryGroupGetsItsCellsFourFirstThenThreeAStep) {
    EXPECT_EQ(SkillGridRules::creationStep(0, 1), std::vector<int>{1});
    // The arguments are the cells already made and the group's size. Nine cells come as 1 to 4, 5
    // to 7, then 8 and 9, and an empty vector once none is left.
    EXPECT_EQ(SkillGridRules::creationStep(0, 9), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(SkillGridRules::creationStep(4, 9), (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(SkillGridRules::creationStep(7, 9), (std::vector<int>{8, 9}));
    EXPECT_TRUE(SkillGridRules::creationStep(9, 9).empty());
}

TEST(SkillGridRules, ScrollingToACellShowsItsWholeRowAndTheFirstRowsHeader) {
    // In a group's slot, y up from its bottom: the cell area stands 7 above the bottom, 14 lower than the content.
    constexpr float areaInset = 7;
    constexpr float cellHalf = 74;
    constexpr float view = 400;
    for (int skills = 1; skills <= 35; ++skills) {
        const float content = SkillGridRules::getItemContentHeight(skills, GridKind::Manual);
        for (int position = 1; position <= skills; ++position) {
            // This y is read as the upper edge of the view, which then spans top - 400 to top. A
            // lone skill has its centre at 7 + 155 - 82 = 80 and covers 6 to 154.
            const float top = SkillGridRules::cellOffset(position, skills).y;
            const float centre =
                areaInset + SkillGridRules::cellCentre(position, content - 2 * areaInset, GridKind::Manual).y;
            EXPECT_LE(centre + cellHalf, top) << skills << " skills, at " << position;
            EXPECT_GE(centre - cellHalf, top - view) << skills << " skills, at " << position;
            if (position <= SkillGridRules::CELLS_PER_ROW) {
                EXPECT_LE(content + SkillGridRules::GROUP_HEADER, top) << "the header of " << skills << " skills";
            }
        }
    }
}

TEST(SkillGridRules, TheScrollTargetEndsAtTheBottomOfTheList) {
    const float y = SkillGridRules::cellOffset(8, 8).y;
    EXPECT_FLOAT_EQ(SkillGridRules::scrollTarget(1000, 0, y, 400), 600);
    EXPECT_FLOAT_EQ(SkillGridRules::scrollTarget(1000, 600, y, 400), 1000 - 600 - y);
    // 1000 - 900 - 366 is -266, which is held at 0.
    EXPECT_FLOAT_EQ(SkillGridRules::scrollTarget(1000, 900, 366, 400), 0) << "never above the list's top";
}

TEST(SkillGridRules, ClaimsAndTiers) {
    using SkillGridRules::SkillClaim;
    EXPECT_EQ(SkillGridRules::skillClaim(9, 7, false, 3), SkillClaim::Claimable);
    EXPECT_EQ(SkillGridRules::skillClaim(6, 7, false, 3), SkillClaim::Collecting);
    EXPECT_EQ(SkillGridRules::skillClaim(9, 7, true, 3), SkillClaim::Claimed);
    EXPECT_EQ(SkillGridRules::skillClaim(9, 7, false, 6), SkillClaim::Claimed) << "a god's skill has no reward";
    // Past the top tier every tier is claimable, whatever the server counts.
    EXPECT_TRUE(SkillGridRules::isTierClaimable(50, 0, 15, 49));
    // Below the top tier the server's count decides: 10 of 15 is too few although 20 copies are
    // held.
    EXPECT_FALSE(SkillGridRules::isTierClaimable(20, 10, 15, 49));
    EXPECT_TRUE(SkillGridRules::isTierClaimable(20, 15, 15, 49));
    EXPECT_EQ(SkillGridRules::trialLevel(11, 10), 10);
    EXPECT_EQ(SkillGridRules::trialLevel(0, 10), 1);
    // The lower bound wins over the upper one, so a maximum of 0 still gives level 1.
    EXPECT_EQ(SkillGridRules::trialLevel(3, 0), 1);
}

TEST(SkillGridRules, TheDes4ValueBecomesPicturesInBrackets) {
    EXPECT_EQ(SkillGridRules::insertDes4("提升{0}", 25),
              "提升(<img src=\"img_up02.png\" color=\"#ffffff\"/><img src=\"img_textAttributeNum_2.png\" "
              "color=\"#ffffff\"/><img src=\"img_textAttributeNum_5.png\" color=\"#ffffff\"/><img "
              "src=\"img_textAttributeNum_11.png\" color=\"#ffffff\"/>)");
    // A zero leaves the placeholder in the text instead of writing a figure.
    EXPECT_EQ(SkillGridRules::insertDes4("提升{0}", 0), "提升{0}");
}

TEST(SkillGridRules, TheWayPanelGrowsToFourRowsAndStandsOverItsBase) {
    const auto two = SkillGridRules::wayPanel(2, 200);
    // Rows of 52 with gaps of 6 between them: two rows make 110, the background adds 20, and listY
    // lies half the list's height, 55, below the base.
    EXPECT_FLOAT_EQ(two.listHeight, 52 * 2 + 6);
    EXPECT_FLOAT_EQ(two.backgroundHeight, 130);
    EXPECT_FLOAT_EQ(two.listY, 200 - 52 - 3);
    EXPECT_FLOAT_EQ(SkillGridRules::wayPanel(6, 0).listHeight, 52 * 4 + 6 * 3);
    EXPECT_FLOAT_EQ(SkillGridRules::manualWayBackgroundY(2), 120 + 65);
}

}  // namespace
