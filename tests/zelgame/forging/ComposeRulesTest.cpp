/*
 * Checks the rules by which recipes are offered, priced and marked with a red dot, asking the
 * model directly with no page open. The fixture adds three recipes of its own to the table; the
 * tests then set the purse, the held items and the worn equipment, and read the model's answers.
 * Purse and holdings carry over from step to step within a test, so a check builds on what was set
 * above it.
 */
#include "Smithing.h"
#include "schema/player_combi_data.h"
#include "support/Heard.h"
#include "zelgame/forging/ForgingController.h"
#include "zelgame/forging/model/ForgingModel.h"
#include "zelgame/moduleNotifi/ModuleNotifiEvents.h"

namespace {

// Takes three stones and 1000 copper a composition.
constexpr int GOOD_STONE_RECIPE = 2030002;
constexpr int EITHER_GOLD_RECIPE = 2190004;

class ComposeRules : public Smithing {
protected:
    // The rows give cases that the checks below need: a material count of 0, the same two
    // materials in either order, and a currency with differing gold prices, 30 and 20, which
    // yields no fee.
    ComposeRules() {
        addRows<PlayerCombiRow>("player_combi_data",
                                {{.id = 2070001,
                                  .materials = {{.tid = 2050001, .num = 0}, {.tid = 2260002, .num = 5}},
                                  .class_ = 8,
                                  .name = "其他",
                                  .currency = 1,
                                  .copper = 100},
                                 {.id = 2060001,
                                  .materials = {{.tid = 2260002, .num = 5}, {.tid = 2050001, .num = 2}},
                                  .class_ = 8,
                                  .name = "其他",
                                  .currency = 1},
                                 {.id = 2040002,
                                  .materials = {{.tid = 2050001, .num = 1}},
                                  .class_ = 8,
                                  .name = "其他",
                                  .currency = 4,
                                  .use_gold = 30,
                                  .use_bind_gold = 20}});
    }
    static ForgingModel& model() { return ForgingController::getModel(); }
};

TEST_F(ComposeRules, TheFeeAndThePurseFollowTheCurrencyKind) {
    // fee and purse are the answers expected. With a fee of 20, 20 bound gold is taken before 100
    // gold, 19 passes over to the gold, and 19 of each leaves a purse of 0, not 19.
    const struct {
        int recipe;
        std::int64_t copper, gold, bindGold, fee, purse;
    } cases[] = {
        {GOOD_STONE_RECIPE, 5000, 9, 9, 1000, 5000},  // copper
        {EITHER_GOLD_RECIPE, 0, 100, 20, 20, 20},     // enough bound gold pays even with more gold
        {EITHER_GOLD_RECIPE, 0, 100, 19, 20, 100},    // too little bound gold: the gold
        {EITHER_GOLD_RECIPE, 0, 19, 19, 20, 0},       // too little of both
        {2040002, 0, 0, 0, 0, 0},                     // differing prices: no fee
        {12345, 99, 99, 99, 0, 0},                    // no such recipe
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.recipe);
        purse(row.copper, row.gold, row.bindGold);
        EXPECT_EQ(model().getNeedMoneyNum(row.recipe), row.fee);
        EXPECT_EQ(model().getPlayerMoneyTypeNum(row.recipe), row.purse);
    }
}

TEST_F(ComposeRules, TheMostCompositionsAreLimitedByMaterialsAndFeeButNotByZeroCounts) {
    purse(100'000);
    hold(STONE, 10);
    // Ten stones make three at 3 each, while the copper would do for 100.
    EXPECT_EQ(model().getMaxNumber(GOOD_STONE_RECIPE), 3);
    purse(2500);
    EXPECT_EQ(model().getMaxNumber(GOOD_STONE_RECIPE), 2) << "the fee limits it";
    hold(STONE, 0);
    EXPECT_EQ(model().getMaxNumber(GOOD_STONE_RECIPE), 0);
    EXPECT_FALSE(model().isCanCompose(GOOD_STONE_RECIPE));

    hold(2050001, 0);
    hold(2260002, 1);
    // One held of the 5 asked would give 0 by division, but as the last material it makes one.
    EXPECT_EQ(model().getMaxNumber(2070001), 1) << "an appearance material last makes one, a count of 0 no limit";
    EXPECT_EQ(model().getMaxNumber(2060001), 0) << "with it first, a later short material still counts";
}

TEST_F(ComposeRules, ClassFiveListsTheRecipesOfThePlayersSexOnly) {
    MainPlayData::get().sex = 1;
    EXPECT_EQ(model().getTabBoxDatas(5), std::vector<int>{21010001});
    MainPlayData::get().sex = 2;
    EXPECT_EQ(model().getTabBoxDatas(5), std::vector<int>{21011001});
    const auto mounts = model().getTabBoxDatas(2);
    EXPECT_TRUE(std::ranges::is_sorted(mounts));
    EXPECT_EQ(mounts.size(), 6U);
}

TEST_F(ComposeRules, EquipmentMaterialsAreWorthARedDotOnlyAboveTheirStrengthening) {
    purse(1'000'000);
    hold(STONE, 30);
    EXPECT_FALSE(model().isSatisfyShowRedDot(GOOD_STONE_RECIPE)) << "nothing worn";
    wear({1, 2});
    strengthen(1, 5);
    strengthen(2, 2);
    // A 5 on one worn piece does not make up for the 2 on the other; raising that one to 3 turns
    // the dot on.
    EXPECT_FALSE(model().isSatisfyShowRedDot(GOOD_STONE_RECIPE));
    strengthen(2, 3);
    EXPECT_TRUE(model().isSatisfyShowRedDot(GOOD_STONE_RECIPE));
    EXPECT_EQ(model().getIsTabListShowRed(1), std::pair(true, 1));
    EXPECT_EQ(model().getTabNum(), 1);
    EXPECT_EQ(model().getTabBoxNum(), 1);
}

TEST_F(ComposeRules, WithoutAnythingWorthARedDotTheDefaultIsTheFirstRecipe) {
    purse(0);
    EXPECT_EQ(model().getTabNum(), 1);
    EXPECT_EQ(model().getTabBoxNum(), 1);
    // Without a dot the position still comes back as 1, the first recipe.
    EXPECT_EQ(model().getIsTabListShowRed(9), std::pair(false, 1));
}

TEST_F(ComposeRules, TheComposeTabAlsoTellsTheArtifactNotice) {
    Heard<Event::MODULE_OPRATE_NOTIFICATION> notices;
    purse(0, 1000);
    hold(2270001, 10);
    EXPECT_TRUE(ForgingController::get().isShowRedDot());
    // back() on an empty list is undefined, so the test has to stop here.
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back().type, 2);
    EXPECT_TRUE(notices.back().show);
    EXPECT_EQ(notices.back().params.index, 1);
}

}  // namespace
