/*
 * Checks the arithmetic, the text lines and the sorting behind a pet's reincarnation page. Most
 * tests call ReincarnationRules with counts, rows or prices and compare the result with figures
 * worked out from the sample table. One adds a table row of its own, and the last sends a pet
 * first, because the equipment order depends on that pet's count.
 */
#include "WithPets.h"
#include "schema/pet_tables.h"
#include "texts/pet_reborn.h"
#include "zelgame/pet/model/topics/ReincarnationRules.h"
#include "zelgame/props/PropsController.h"

namespace {

using ReincarnationRules::Money;

class ReincarnationRulesTest : public WithPets {};

TEST_F(ReincarnationRulesTest, ThePowerGainAddsTheAttributesAndTheProgressAndScalesAFightingPetByItsRate) {
    // Count 0 to 1: 200 attack and 100 defence at 5, 3000 hp at 0.25, an aptitude of 100 at 10; five attempts of
    // 20, 10 and 300 each.
    const double attempts = 50.0 / 10.0;
    // One attempt is worth 100 + 50 + 75 = 225, so five make 1125. The attributes below come to
    // 1000 + 500 + 750 + 1000 = 3250, which gives 4375 in all. For the fighting pet, 4375 * 1.5 =
    // 6562.5 rounds away from zero to 6563, so the sum must be scaled before it is rounded.
    const double progress = (20 * 5 + 10 * 5 + 300 * 0.25) * attempts;
    const double attributes = 200 * 5 + 100 * 5 + 3000 * 0.25 + 100 * 10;
    EXPECT_EQ(ReincarnationRules::getPetUpFight(0, 1, false, 0), std::llround(attributes + progress));
    // Row 1's rate is 110, raised by the player's 40: a factor of 1.5.
    EXPECT_EQ(ReincarnationRules::getPetUpFight(0, 1, true, 40), std::llround((attributes + progress) * 1.5));
    // No gain is reported for a target count of 99, rather than a partial sum.
    EXPECT_EQ(ReincarnationRules::getPetUpFight(0, 99, false, 0), 0);
}

TEST_F(ReincarnationRulesTest, ARowWhoseAttemptsAreWorthNothingAddsNoProgressPowerAndNoBar) {
    // Both experience fields are zero, so the quotient that gives the number of attempts would be
    // 0 / 0. The row still carries an attribute, which must not leak into the progress power.
    addRows<ReincarnationRow>(
        "reincarnation_cfg", {{.count = 20, .material_exp = 0, .reincarnation_exp = 0, .add_attr_list = {{201, 100}}}});
    const auto row = ReincarnationRules::rowOf(20);
    ASSERT_TRUE(row);
    EXPECT_EQ(ReincarnationRules::progressPower(*row), 0);
    EXPECT_EQ(ReincarnationRules::barPercent(30, *row), 0);
    // Row 0 needs 50, so a progress of 20 fills 40 percent.
    EXPECT_DOUBLE_EQ(ReincarnationRules::barPercent(20, *ReincarnationRules::rowOf(0)), 40);
}

TEST_F(ReincarnationRulesTest, TheMoneyCheckPairsEachPurseWithTheOtherPriceAndAPriceOfNothingBuysNothing) {
    struct Case {
        std::int64_t owned, needed;
        Money money;
        bool buys;
    };
    // What is missing is needed minus owned, and each purse buys whole pieces. In the second case
    // 100 / 50 = 2 and 30 / 20 rounds down to 1, which covers three but not the four of the third
    // case. In the last, 1000 gold meets a bind price of 0 and buys nothing instead of dividing by
    // it.
    for (const Case c : {
             Case{5, 5, {}, true},
             // 100 gold at the bind price 50 buys two, 30 bind gold at the gold price 20 buys one.
             Case{0, 3, {.gold = 100, .bindGold = 30, .goldPrice = 20, .bindGoldPrice = 50}, true},
             Case{0, 4, {.gold = 100, .bindGold = 30, .goldPrice = 20, .bindGoldPrice = 50}, false},
             Case{1, 3, {.gold = 1000, .bindGold = 0, .goldPrice = 10, .bindGoldPrice = 0}, false},
         }) {
        EXPECT_EQ(ReincarnationRules::canBuyMissing(c.owned, c.needed, c.money), c.buys) << c.needed << " " << c.owned;
    }
}

TEST_F(ReincarnationRulesTest, APrivilegePageListsWhatItsCountGrantsWithTheRiseOverTheCountBelow) {
    const auto fighting = ReincarnationRules::privilegeLines(2, true);
    ASSERT_EQ(fighting.size(), 5U);
    EXPECT_EQ(fighting.at(0).text, text::RebornFightRate);
    EXPECT_EQ(fighting.at(0).value, "1.2");
    // The increase is optional: this line holds none at all, which differs from the increase of 0
    // tried further down.
    EXPECT_FALSE(fighting.at(0).increase);
    EXPECT_EQ(fighting.at(1).text, text::RebornSecondXinfaSlot);
    EXPECT_EQ(fighting.at(1).increase, 1);
    EXPECT_EQ(fighting.back().text, text::RebornCountReached);
    // The second argument tells whether the pet fights; without it the page opens with a
    // percentage instead of the fight rate.
    EXPECT_EQ(ReincarnationRules::privilegeLines(2, false).at(0).value, "2%");
    EXPECT_TRUE(ReincarnationRules::privilegeLines(9, true).empty());
    EXPECT_FLOAT_EQ(ReincarnationRules::privilegeScale(fighting.size()), 0.65F);

    // A count the pet has shows no arrows; an increase of nothing shows none either.
    EXPECT_FALSE(ReincarnationRules::showsArrow(fighting.at(1), 2, 2));
    // The page's count comes before the pet's own: a pet at 1 looking at page 2 sees what it would
    // gain.
    EXPECT_TRUE(ReincarnationRules::showsArrow(fighting.at(1), 2, 1));
    EXPECT_FALSE(ReincarnationRules::showsArrow({.increase = 0}, 2, 1));
}

TEST_F(ReincarnationRulesTest, TheSuccessLinesDependOnWhetherThePetFightsIsFittedOrIsFree) {
    // From count 6 to 7 the xinfa cap stays at 5, so its line is left out.
    const auto fighting = ReincarnationRules::successLines(7, PetConst::PetState::Fight);
    EXPECT_EQ(fighting.at(0).text, text::RebornFightRate);
    EXPECT_DOUBLE_EQ(*fighting.at(0).increase, 0.1);
    EXPECT_EQ(ReincarnationRules::successLines(7, PetConst::PetState::Combine).at(0).text, text::RebornAptitude);
    const auto free = ReincarnationRules::successLines(7, PetConst::PetState::Free);
    // A free pet gets neither the fight rate nor the aptitude line that head the other two lists.
    ASSERT_EQ(free.size(), 3U);
    EXPECT_EQ(free.at(0).text, text::RebornSecondXinfaSlot);
    EXPECT_EQ(free.at(1).text, text::RebornPillLimit);
    EXPECT_FLOAT_EQ(ReincarnationRules::successScale(4), 0.9F);
}

TEST_F(ReincarnationRulesTest, RebornEquipmentThatThePetMayWearComesFirstThenByPower) {
    // The count is set inside a lambda because pet() has no parameter for it.
    receive(SC_PET_LIST{{[] {
        PetRecord record = pet("a", FIGHTING, 4, 30);
        record.reincarnation_count = 1;
        return record;
    }()}});
    std::vector<Shared<PropsVo>> items;
    for (const int tid : {36100303, 36100300, 36100301})
        items.push_back(PropsController::createPropsVo({.itemTid = tid, .cnt = 1}, std::vector<RandomAttr>{}));
    // The piece that must end last goes in first, so an unsorted list would fail. The pet's index
    // counts from 1 here.
    ReincarnationRules::sortRebornEquips(items, *pets().getPetInfoByIndex(1));
    EXPECT_EQ(items.at(0)->getTid(), 36100301);
    EXPECT_EQ(items.at(1)->getTid(), 36100300);
    EXPECT_EQ(items.at(2)->getTid(), 36100303);
}

}  // namespace
