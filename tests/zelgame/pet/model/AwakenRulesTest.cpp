/*
 * Checks the awakening arithmetic: gains for a level, the text of the next special level, stage
 * progress, line tags, stage names, power and achievement counts. The functions are called on
 * AwakenRules itself with plain arguments, so most cases need no player state. Only the
 * achievement case first receives a pet list, because it counts live pets.
 */
#include "WithPets.h"
#include "protocol/ProtocolType.h"
#include "schema/pet_growth.h"
#include "zelgame/pet/model/topics/AwakenRules.h"

namespace {

using AwakenRules::LineTag;

class AwakenRulesTest : public WithPets {};

TEST_F(AwakenRulesTest, ALevelGainsWhatItsRowAddsOverTheRowBelow) {
    // The first row has none below it and gains its whole values.
    const auto first = AwakenRules::levelGains(1);
    ASSERT_EQ(first.size(), 3U);
    EXPECT_EQ(first.at(0).type, 201);
    EXPECT_EQ(first.at(0).gain, 30);
    EXPECT_EQ(first.at(2).gain, 450);
    // Gains are differences between rows, so level 2 shows 30 and not the total of both rows. A
    // level without a row gives an empty list.
    const auto second = AwakenRules::levelGains(2);
    EXPECT_EQ(second.at(0).gain, 30);
    EXPECT_EQ(second.at(1).gain, 15);
    EXPECT_TRUE(AwakenRules::levelGains(99).empty());
}

TEST_F(AwakenRulesTest, TheEffectTextIsThatOfTheNextLevelWithASpecialEffect) {
    const int stageText = confById(table::pet_awaken_base_cfg, 10)->ui;
    EXPECT_EQ(AwakenRules::nextSpecialText(0), stageText);
    EXPECT_EQ(AwakenRules::nextSpecialText(9), stageText);
    // The search starts above the given level: at 10 the answer is already row 20. Past the last
    // special level there is no text.
    EXPECT_EQ(AwakenRules::nextSpecialText(10), confById(table::pet_awaken_base_cfg, 20)->ui);
    EXPECT_EQ(AwakenRules::nextSpecialText(50), std::nullopt);
}

TEST_F(AwakenRulesTest, APetsProgressIsFullOnceItPassesTheNextStage) {
    struct Case {
        int awakenLv, achieved, bar, label;
    };
    // The label is the level less ten for each achieved stage, and the bar stops at 10: level 25
    // at stage 1 gives label 15 and bar 10.
    for (const Case c :
         {Case{3, 0, 3, 3}, Case{10, 0, 10, 10}, Case{25, 1, 10, 15}, Case{14, 1, 4, 4}, Case{20, 2, 0, 0}}) {
        const auto progress = AwakenRules::cellProgress(c.awakenLv, c.achieved);
        EXPECT_EQ(progress.bar, c.bar) << c.awakenLv << " at stage " << c.achieved;
        EXPECT_EQ(progress.label, c.label) << c.awakenLv << " at stage " << c.achieved;
    }
}

TEST_F(AwakenRulesTest, ANextLineIsNewOrUpAgainstTheCurrentList) {
    const std::vector<AttrEntry> current{{201, 100}, {202, 50}};
    EXPECT_EQ(AwakenRules::compareWithCurrent({205, 10}, current), LineTag::New);
    EXPECT_EQ(AwakenRules::compareWithCurrent({201, 200}, current), LineTag::Up);
    // An equal value earns no tag; only a higher one is Up.
    EXPECT_EQ(AwakenRules::compareWithCurrent({202, 50}, current), LineTag::None);
    EXPECT_EQ(AwakenRules::compareWithCurrent({201, 1}, {}), LineTag::New);
}

TEST_F(AwakenRulesTest, AStagePastTheNamesAndColoursTakesTheLast) {
    EXPECT_EQ(AwakenRules::colouredStageName(0), "<font color=#00de2b>凡尘</font>");
    EXPECT_EQ(AwakenRules::colouredStageName(5), "<font color=#fff600>登仙</font>");
    EXPECT_EQ(AwakenRules::colouredStageName(9), AwakenRules::colouredStageName(5));
}

TEST_F(AwakenRulesTest, AwakenPowerKeepsFractionsAndCountsATypeWithoutAFormulaAsNothing) {
    // Maximum HP has a coefficient of 0.25.
    EXPECT_DOUBLE_EQ(AwakenRules::awakenPower({{201, 10}, {205, 3}}), 50.75);
    EXPECT_DOUBLE_EQ(AwakenRules::awakenPower({{9999, 100}}), 0);
}

TEST_F(AwakenRulesTest, OnlyPetsAtTheStagesLevelCountTowardsAnAchievement) {
    receive(SC_PET_LIST{{pet("a", FIGHTING), pet("b", FITTED, 1, 1, 1)}});
    auto list = pets().getFightAndCombinePet();
    ASSERT_EQ(list.size(), 2U);
    list.at(0)->awakenLv = 20;
    list.at(1)->awakenLv = 12;
    // Levels 20 and 12 both reach stage 1, only 20 reaches stage 2, and neither reaches stage 3.
    EXPECT_EQ(AwakenRules::countReaching(list, 1), 2);
    EXPECT_EQ(AwakenRules::countReaching(list, 2), 1);
    EXPECT_EQ(AwakenRules::countReaching(list, 3), 0);
}

}  // namespace
