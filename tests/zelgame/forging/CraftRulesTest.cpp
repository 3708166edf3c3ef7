/*
 * Checks the smithy's convert and make rules through the model of ForgingController, without
 * opening a window. Tests set the player's state with hold and purse, then ask the model what can
 * be converted or made, what it would select and how it words a piece. The seen marks are state
 * inside the model, so the order of setting a mark, changing the purse or the bag and asking again
 * is part of what is tested. Expected numbers and texts rest on the loaded tables plus the rows
 * that the fixture and one test add.
 */
#include "Smithing.h"
#include "schema/equip_data.h"
#include "schema/item_data.h"
#include "schema/item_trade.h"
#include "zelgame/forging/ForgingController.h"
#include "zelgame/forging/model/ForgingModel.h"
#include "zelgame/global/PlayerEvents.h"

namespace {

constexpr int OTHER_CHIP = 2180003;
constexpr int REBORN_BLADE = 36010001;
constexpr int DIVINE_PENDANT = 36702003;

class CraftRules : public Smithing {
protected:
    CraftRules() {
        // Gives the tests a conversion whose two prices differ, 50 gold or 80 bound gold, so that
        // a purse can meet one and miss the other. Its source item needs a row in item_data as
        // well, which follows.
        addRows<ItemConvertRow>("item_convert_cfg", {{.item_tid = 2180007,
                                                      .item_num = 1,
                                                      .class_ = 1,
                                                      .name = "美人碎片",
                                                      .order = 6,
                                                      .currency_type = 4,
                                                      .gold = 50,
                                                      .bind_gold = 80,
                                                      .materials = {{.tid = FRAGMENT, .num = 1}}}});
        addRows<ItemDataRow>("item_data", {{.id = 2180007, .name = "青鸾碎片", .type = 2, .subtype = 18}});
    }
    static ForgingModel& model() { return ForgingController::getModel(); }
};

TEST_F(CraftRules, EitherGoldPaysAKindFourConversionAndOnlyItsRisesBringTheRedDotBack) {
    hold(2180007, 1);
    // 49 gold is one below the price of 50, so only the 80 bound gold can pay here. With 79 both
    // prices are missed by one, which also shows that the two purses are not added together: 49 +
    // 79 would cover either price.
    purse(0, 49, 80);
    EXPECT_TRUE(model().isCanConvert(2180007)) << "bound gold alone";
    purse(0, 49, 79);
    EXPECT_FALSE(model().isCanConvert(2180007));

    model().setIsLooked(2180007, true);
    model().updateIsLooked({.preVal = 10, .curVal = 5}, 2);
    model().updateIsLooked({.preVal = 0, .curVal = 500}, 1);
    EXPECT_TRUE(model().isLooked(2180007)) << "a fall, or copper, clears nothing";
    // A rise of a single unit clears the mark. The size of the rise does not matter, nor whether
    // the new amount could pay for the conversion.
    model().updateIsLooked({.preVal = 0, .curVal = 1}, 3);
    EXPECT_FALSE(model().isLooked(2180007));
}

TEST_F(CraftRules, ASeenMarkHidesOnlyTheRedDot) {
    purse(0, 1000);
    hold(OTHER_CHIP, 1);
    EXPECT_TRUE(model().isCanConvertOnTab(1));
    EXPECT_EQ(model().getSelectedIndexSmart(), std::pair(1, OTHER_CHIP));
    // From here on the item is still held and the gold still suffices, so a changed answer can
    // come only from the mark.
    model().setIsLooked(OTHER_CHIP, true);
    EXPECT_FALSE(model().isCanConvertOnTab(1));
    EXPECT_EQ(model().getConvertSubTabList(1, true).size(), 1U) << "still convertible for the filter";
    EXPECT_EQ(model().getSelectedIndexSmart(FRAGMENT), std::pair(1, FRAGMENT)) << "a given source is selected";
    // The count must really go up, from 1 to 2, for the mark to fall; nobody calls setIsLooked
    // with false.
    hold(OTHER_CHIP, 2);
    EXPECT_FALSE(model().isLooked(OTHER_CHIP)) << "a new item of the source brings it back";
}

// The smithy button asks its tabs in order, each only while its function is open; the convert tab is never red.
TEST_F(CraftRules, TheSmithyButtonIsRedOnlyForAnOpenTabThatHasItsRedDot) {
    // Passed to openAllFunctions as the one function to leave closed, which locks the make tab.
    constexpr int MAKE_FUNCTION = 110;
    purse(0, 1000);
    hold(FRAGMENT, 5);
    openAllFunctions({MAKE_FUNCTION});
    EXPECT_TRUE(model().isCanConvert(FRAGMENT));
    EXPECT_FALSE(ForgingController::get().isRedOnForgeBtn()) << "a convertible fragment";
    hold(IRON, 20);
    hold(STARDUST, 4);
    // Asserted first, so that the missing red dot below can be put down to the locked tab and not
    // to missing materials. The later call without exceptions changes nothing but the lock.
    ASSERT_TRUE(model().isCanMakeOnFunc());
    EXPECT_FALSE(ForgingController::get().isRedOnForgeBtn()) << "a piece to make behind a locked tab";
    openAllFunctions();
    EXPECT_TRUE(ForgingController::get().isRedOnForgeBtn());
}

TEST_F(CraftRules, MakingCountsOnlyMaterials) {
    // An empty purse stays empty through the whole test, so no cost in money can take part in the
    // answers.
    purse(0);
    EXPECT_FALSE(model().isCanMake(REBORN_BLADE));
    hold(IRON, 25);
    hold(STARDUST, 4);
    // The result is the number of pieces that the held materials allow, not a plain yes or no; the
    // zero before the materials came reads as false.
    EXPECT_EQ(model().isCanMake(REBORN_BLADE), 2);
    EXPECT_TRUE(model().isCanMakeOnTab(1));
    EXPECT_TRUE(model().isCanMakeOnFunc());
    EXPECT_EQ(model().getSelectedIndexSmartOnMake(), std::pair(1, REBORN_BLADE));
    EXPECT_EQ(model().getMakeItemTidByLvPos(0, 0), 36701003) << "level and slot 0 count as 1: subtype 3";
    // Levels and slots are counted from 1 here, and a pair that has no piece gives a value that
    // tests as false, as the next check shows.
    EXPECT_EQ(model().getMakeItemTidByLvPos(2, 6), 36702001);
    EXPECT_FALSE(model().getMakeItemTidByLvPos(3, 1)) << "no third class";
}

TEST_F(CraftRules, MadePiecesDescribeTheirAttributesInBothStyles) {
    const MakeEquipTexts make = model().getMakeEquipAttrDes(DIVINE_PENDANT, PetEquipTexts::MAKE_STYLE);
    EXPECT_EQ(make.base, "攻击+300");
    ASSERT_EQ(make.random.size(), 3U);
    // The range runs from the lowest to the highest roll, and the blank at the end belongs to the
    // text. The condition comes apart from it, as the second half of the pair.
    EXPECT_EQ(make.random[0].first, "生命+600~1200 ");
    EXPECT_EQ(make.random[0].second, "(神级美人生效)");
    EXPECT_EQ(model().getMakeEquipAttrDes(DIVINE_PENDANT, PetEquipTexts::TIP_STYLE).base, "攻击 300");
    // Fewer than the three lines described above: those list what may be rolled, this tells how
    // many a piece can get. An item that is no such piece, like IRON, gives 0 and no error.
    EXPECT_EQ(model().getMakeEquipCanRandomAttrNum(DIVINE_PENDANT), 2);
    EXPECT_EQ(model().getMakeEquipCanRandomAttrNum(IRON), 0);
    EXPECT_EQ(model().getPetEquipAddBaseAttrStr(DIVINE_PENDANT), "+攻击");
    const auto [lowest, highest] = model().getMakeEquipCanAddFight(DIVINE_PENDANT);
    EXPECT_LT(lowest, highest);
    EXPECT_EQ(model().getMakeEquipCanAddFight(IRON).second, 0);
}

TEST_F(CraftRules, APercentAttributeOfOneValueIsWrittenOnce) {
    // Both ends of the range are equal, so the text has no "~". The value is in ten-thousandths:
    // 2500 is written as 25%.
    addRows<LuckyAttrRow>("equip_lucky_attr", {{.id = 5999999, .type = 208, .value = {2500, 2500}}});
    addRows<ItemDataRow>("item_data",
                         {{.id = 36090001, .name = "试制", .type = 36, .subtype = 1, .destip = {5999999}}});
    EXPECT_EQ(model().getMakeEquipAttrDes(36702001, PetEquipTexts::MAKE_STYLE).random.at(0).first, "伤害加深+25% ");
}

TEST_F(CraftRules, ARateAddsFightOnlyThroughItsTotal) {
    const EquipDataRow noAttack{.base_attr_index = 202, .base_attr_val = 10, .combatnum = 100};
    // The base attribute is 202 and nothing brings any 201, so the rate of 5000 has no total to
    // work on and the 100 of combatnum remains.
    EXPECT_EQ(model().getFightByLuckyAttrs({{405, 5000}}, noAttack), 100);
    const EquipDataRow attack{.base_attr_index = 201, .base_attr_val = 100, .combatnum = 100};
    // Attack is 201, worth 5 a point. The lucky 100 adds 500; the rate, 50% of the whole 100 +
    // 100, adds another 100 points and so 500 more. With combatnum that makes 1100.
    EXPECT_EQ(model().getFightByLuckyAttrs({{405, 5000}, {201, 100}}, attack), 100 + 500 + 500);
}

}  // namespace
