/*
 * Checks the rules of inlaid gems in the model: which holes are open, when a gem can be raised or
 * replaced, which events are told and how fights and achievements add up. The tests play the
 * server through inlaid and the player through wear and hold, then read the model or the events
 * caught by Heard. Hole states follow a direct update call, while the red dot waits for its timer,
 * which tick lets pass.
 */
#include "Smithing.h"
#include "support/Heard.h"
#include "zelgame/equipGem/EquipGemController.h"
#include "zelgame/equipGem/EquipGemEvents.h"
#include "zelgame/equipGem/model/EquipGemModel.h"
#include "zelgame/props/model/vo/PropsVo.h"

namespace {

using namespace EquipGemDefine;

// Builds the item id from type and level: gem(1, 3) is 35010003, and gem(1, 1) equals
// ATTACK_GEM_1.
constexpr int gem(int type, int level) {
    return 35000000 + type * 10000 + level;
}

class GemRules : public Smithing {
protected:
    static EquipGemModel& model() { return EquipGemController::getModel(); }
    // The total level is a field of its own in the message and is not summed from the list, so a
    // test can give 500 with no gem inlaid.
    void inlaid(std::vector<GemPositionRecord> list, int total = 0) {
        receive(SC_GEM_STONE_INFO{.list = std::move(list), .total_level = total});
    }
    /// The next tick of the red dots.
    void tick() { advance(1600ms); }
};

TEST_F(GemRules, TheLevelUpTestWeighsLowerGemsByWhatTheyAreWorth) {
    // The slot holds a level 3 gem, worth 9 when level 1 counts 1 and level 2 counts 3. Rising
    // takes 18 more: two gems of level 3, or 9 + 3 * 3, or 18 of level 1. One of level 3 with two
    // of level 2 reaches only 15.
    wear({1});
    inlaid({{.pos = 1, .stone_list = {gem(1, 3)}}});
    const struct {
        std::int64_t level1, level2, level3, level4;
        int state;
    } cases[] = {
        {0, 0, 2, 0, GemHoleState::CanLevUp},    // two of its level
        {0, 2, 1, 0, GemHoleState::HasInlay},    // 9 + 6 of 18
        {0, 3, 1, 0, GemHoleState::CanLevUp},    // 9 + 9
        {18, 0, 0, 0, GemHoleState::CanLevUp},   // all of level 1
        {0, 0, 0, 1, GemHoleState::CanReplace},  // a higher one replaces, and does not count
    };
    for (const auto& row : cases) {
        // Every level is set in every round, zeros too, so that nothing held for an earlier row
        // counts in a later one.
        hold(gem(1, 1), row.level1);
        hold(gem(1, 2), row.level2);
        hold(gem(1, 3), row.level3);
        hold(gem(1, 4), row.level4);
        model().updateGemHoleByPos(1);
        EXPECT_EQ(model().getHoleVo(1, 1)->getHoleState(), row.state) << row.level1 << row.level2 << row.level3;
    }
}

TEST_F(GemRules, HolesOpenByTheWornLevelAndAGemKeepsItsHoleOpen) {
    EXPECT_FALSE(GemHoles::getHoleIsOpen(55, 1));
    EXPECT_TRUE(GemHoles::getHoleIsOpen(1, 7));
    EXPECT_FALSE(GemHoles::getHoleIsOpen(1, 8));
    EXPECT_TRUE(GemHoles::getHoleIsOpen(200, 15));
    inlaid({{.pos = 2, .stone_list = {gem(2, 1)}}});
    EXPECT_EQ(model().getHoleVo(2, 1)->getHoleState(), GemHoleState::Locked) << "nothing worn";
    // A gem sits in the hole of its type, not in that of its place in the list: gem(2, 1) comes
    // first in the list and fills hole 2, while hole 1 stays locked.
    EXPECT_EQ(model().getHoleVo(2, 2)->getHoleState(), GemHoleState::HasInlay);
    // The answer is the slot where the gem would be an improvement, or 0 for none. A gem of the
    // same level as the inlaid one is none, and neither is an id that is no gem.
    EXPECT_EQ(model().getOneGemCanInlayBetter(gem(2, 2)), 2) << "an inlaid gem counts as an open hole";
    EXPECT_EQ(model().getOneGemCanInlayBetter(gem(2, 1)), 0);
    wear({1});
    model().updateEquipGemHole(1);
    EXPECT_EQ(model().getOneGemCanInlayBetter(gem(1, 1)), 1);
    EXPECT_EQ(model().getOneGemCanInlayBetter(12345), 0);
}

TEST_F(GemRules, OnlyLaterDataTellsChangedHolesAndAHigherGemRisesEachTime) {
    wear({1});
    // Both listeners stand before the first data arrives, because that data must already raise one
    // of the two events and not the other.
    Heard<Event::GemHoleChange> holeChanges;
    Heard<Event::GemHoleLevUp> rises;
    inlaid({{.pos = 1, .stone_list = {gem(1, 2), 12345}}}, 2);
    EXPECT_TRUE(holeChanges.empty()) << "not on the first data";
    EXPECT_EQ(rises.size(), 1U);
    // Slot 1 goes from level 2 down to level 1, and slot 9 lies beyond the eight worn slots. Only
    // slot 1 is told as changed.
    inlaid({{.pos = 1, .stone_list = {gem(1, 1)}}, {.pos = 9, .stone_list = {gem(1, 1)}}}, 1);
    takeErrors();
    ASSERT_EQ(holeChanges.size(), 1U);
    EXPECT_EQ(holeChanges[0].gemPos, 1);
    EXPECT_EQ(rises.size(), 1U) << "a lower replacement is no rise";
    // Only the known gem counts in the slot's total; the id 12345 from the first data has left
    // nothing behind.
    EXPECT_EQ(model().getOneEquipTotalLev(1), 1);
}

TEST_F(GemRules, TheRedDotShowsAtTheNextTickAndReturningToLoginForgetsEverything) {
    wear({1});
    inlaid({}, 0);
    // Just after a check of the red dots, so that the next lies a whole period ahead, wherever the boot left it.
    tick();
    Heard<Event::GemRedPtChange> redChanges;
    // Holding the gem is not enough: the flag is still false until the check has run once more,
    // and the change is then told once.
    hold(ATTACK_GEM_1, 1);
    EXPECT_FALSE(model().getSysHasRedPt());
    tick();
    EXPECT_TRUE(model().getSysHasRedPt());
    EXPECT_EQ(redChanges.size(), 1U);
    EXPECT_EQ(model().getChooseEquipPosWhenOpenView(), 1);

    // Fills the slot and the total first, so that the zeros after clear() show that something was
    // forgotten.
    inlaid({{.pos = 1, .stone_list = {gem(1, 9)}}}, 500);
    model().clear();
    EXPECT_FALSE(model().getSysHasRedPt());
    EXPECT_EQ(model().getTotalLev(), 0);
    EXPECT_EQ(model().getCurInlayGemNum(), 0);
    EXPECT_EQ(model().getLowestGemLevel(1), 0);
    EXPECT_EQ(model().getGemTotalLevAchieve(), 0);
}

TEST_F(GemRules, TheTotalTierIsToldOnlyWhenAKnownTierChanges) {
    Heard<Event::GemTotalAchieveChange> changes;
    // The first data sets tier 3 silently, as there was no known tier to change from. The drop to
    // 239 leads to tier 1 and is told once.
    inlaid({}, 500);
    EXPECT_EQ(model().getGemTotalLevAchieve(), 3);
    EXPECT_TRUE(changes.empty());
    inlaid({}, 239);
    EXPECT_EQ(model().getGemTotalLevAchieve(), 1);
    EXPECT_EQ(changes.size(), 1U);
}

TEST_F(GemRules, ALevelEffectRowCountsOnlyAfterEveryEarlierOne) {
    wear({1});
    std::vector<int> gems;
    // Holes 1 to 3 get level 2 and the rest level 3. The first row fails on those three, so the
    // rows after it do not count, whatever the higher holes hold.
    for (int type = 1; type <= MaxGemNumOneEquip; ++type) gems.push_back(gem(type, type <= 3 ? 2 : 3));
    inlaid({{.pos = 1, .stone_list = gems}});
    EXPECT_EQ(model().getOneEquipGemAchieve(1), 0) << "holes 1 to 3 below level 3 stop every later row";
}

TEST_F(GemRules, FightsSumByAttributeAndAchievementsAddUpToTheirTier) {
    wear({1});
    inlaid({{.pos = 1, .stone_list = {gem(1, 1), gem(3, 1)}}}, 120);
    // 230 attack at 5 points each, which is 1150. The gem of type 3 brings 4500 at a quarter of a
    // point, 1125, so the slot comes to 2275.
    EXPECT_EQ(GemFights::getOneGemFight(gem(1, 1)), 230 * 5);
    const auto slot = model().getEquipGemAttrList(1);
    ASSERT_EQ(slot.attributes.size(), 2U);
    EXPECT_EQ(slot.attributes[0].key, 201);
    EXPECT_EQ(slot.fight, 230 * 5 + 4500 / 4);
    // The total level of 120 reaches the first total row, whose 800 of attribute 210 adds 40000 to
    // the slot's fight.
    const auto all = model().getAllEquipGemAttrDic();
    EXPECT_EQ(all.attributes.at(210), 800) << "the first total row";
    EXPECT_EQ(all.fight, slot.fight + 800 * 25 * 2);
}

TEST_F(GemRules, GemListsSortByType) {
    std::vector<int> gems{gem(3, 1), gem(1, 2)};
    // The type decides even against the level: the level 2 gem of type 1 goes before the level 1
    // gem of type 3.
    EXPECT_EQ(EquipGemModel::sortGemList(gems), (std::vector<int>{gem(1, 2), gem(3, 1)}));
}

}  // namespace
