/*
 * Drives the gem page of the character window and the tips that open from it. Each test dresses
 * the player and feeds in the inlaid gems, opens the page and then chooses slots and holes by
 * click or through the view. What it checks are the visible panels, the texts and the requests
 * sent. The red dots are found by a timer, so a test that needs one lets two seconds pass before
 * it opens the page.
 */
#include "Smithing.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "platform/ui/scroll/ListView.h"
#include "protocol/PropsProtocol.h"
#include "texts/common.h"
#include "texts/forging.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/model/constData/CharacterDefine.h"
#include "zelgame/character/view/CharacterView.h"
#include "zelgame/equipGem/EquipGemController.h"
#include "zelgame/equipGem/model/EquipGemModel.h"
#include "zelgame/equipGem/view/EquipGemAchieveTips.h"
#include "zelgame/equipGem/view/EquipGemAttrTotalTips.h"
#include "zelgame/equipGem/view/EquipGemLevupTips.h"
#include "zelgame/equipGem/view/EquipGemLvlEffectTips.h"
#include "zelgame/equipGem/view/EquipGemTips.h"
#include "zelgame/equipGem/view/EquipGemView.h"
#include "zelgame/tip/TipController.h"

namespace {

// Type and level make up the id, and the type is also the number of the hole: gemOf(4, 2) is
// 35040002 and belongs in hole 4.
constexpr int gemOf(int type, int level) {
    return 35000000 + type * 10000 + level;
}

class GemWindow : public Smithing {
protected:
    void inlaid(std::vector<GemPositionRecord> list, int total = 0) {
        receive(SC_GEM_STONE_INFO{.list = std::move(list), .total_level = total});
    }
    void openGems() {
        // The page is a sub view of the character window, which is why the tests inspect
        // CharacterView when they look at it.
        CharacterController::get().openSubView(CharacterDefine::ViewIndex::Gem);
        advance(2s);
    }
    // The result of the search is dereferenced at once, so call this only while the page is open,
    // after openGems.
    static EquipGemView& window() { return *game().ui().findView<EquipGemView>(); }
};

TEST_F(GemWindow, OpeningChoosesTheFirstRedSlotAndItsReplaceableHole) {
    wear({3});
    inlaid({{.pos = 3, .stone_list = {gemOf(4, 1)}}}, 1);
    hold(gemOf(4, 2), 1);
    // Lets the red dot check run with the new gem in the bag. The page chooses its slot and hole
    // on opening, so the dot has to be there before.
    advance(2s);
    openGems();
    ASSERT_TRUE(isOpen<EquipGemView>());
    EXPECT_EQ(window().chosenPosition(), 3);
    EXPECT_EQ(window().chosenHole(), 4);
    EXPECT_TRUE(isVisible("pgv1")) << "the bag's gems for the hole";
    EXPECT_FALSE(widget("wt4/info").getDerivedRect().intersects(widget("wt4/Icon").getDerivedRect()))
        << "the hole's caption stands over the gem";
    inspect<CharacterView>("gems");
    // Clicked without choosing a gem first: the better gem for the hole is already the one to be
    // put on.
    click("ware");
    EXPECT_EQ(lastSent<CS_GEM_STONE_PUT_ON>().tid, gemOf(4, 2));
}

TEST_F(GemWindow, TheRightPanelFollowsTheSlotAndTheHole) {
    wear({1, 2});
    inlaid({{.pos = 2, .stone_list = {gemOf(1, 2), gemOf(2, 1)}}}, 3);
    openGems();
    // No slot is red, so the first is chosen, although only slot 2 has gems.
    EXPECT_EQ(window().chosenPosition(), 1);
    EXPECT_TRUE(isVisible("pgvWaytoGet")) << "nothing inlaid and nothing red: where to get an attack gem";
    EXPECT_FALSE(isVisible("wtNoGem2/btn_back"));
    inspect<CharacterView>("ways-to-get");
    window().choosePosition(2);
    EXPECT_TRUE(isVisible("attrList"));
    // 460 and 160 points of the two gems at 5 each: 2300 + 800 = 3100.
    EXPECT_EQ(textOf("attribute/fight"), std::to_string(460 * 5 + 160 * 5));
    inspect<CharacterView>("gem attributes");
    window().choosePosition(4);
    EXPECT_TRUE(showsText(lang(text::GemNothingWorn)));
    inspect<CharacterView>("nothing-worn");
    // Back to a slot with a worn piece, since slot 4 would be refused for having none. The call
    // returns false, and the message names level 120, where hole 8 opens.
    window().choosePosition(1);
    EXPECT_FALSE(window().chooseHole(8)) << "hole 8 does not open at level 1";
    EXPECT_TRUE(showsText(lang(text::GemHoleOpensAt, 120)));
}

TEST_F(GemWindow, TheOneKeyLevelUpWaitsTwoSecondsBetweenClicks) {
    wear({1});
    inlaid({{.pos = 1, .stone_list = {gemOf(1, 1)}}}, 1);
    // Two gems of level 1 beside the inlaid one are enough for a rise to level 2.
    hold(gemOf(1, 1), 2);
    advance(2s);
    openGems();
    window().choosePosition(1, true);
    clearSent();
    // No time passes between the clicks, so the second falls into the waiting time: it shows the
    // message and sends nothing. The request carries 0 as stone_tid, as no single gem is named.
    click("btnUpGrade");
    click("btnUpGrade");
    EXPECT_EQ(sent<CS_GEM_STONE_LV_UP>().size(), 1U);
    EXPECT_EQ(lastSent<CS_GEM_STONE_LV_UP>().stone_tid, 0);
    EXPECT_TRUE(showsText(lang(text::GemTooQuick)));
}

TEST_F(GemWindow, TheLevelUpTipFollowsItsHoleAndClosesWhenItEmpties) {
    wear({1});
    inlaid({{.pos = 1, .stone_list = {gemOf(1, 9)}}}, 9);
    openGems();
    click("wt1");
    advance(1s);
    ASSERT_TRUE(isOpen<EquipGemLevupTips>());
    EXPECT_TRUE(showsText(lang(text::WordNone))) << "nothing beyond level 9";
    inspect<EquipGemLevupTips>();
    // New data without the gem, while the tip is open, is what has to close it; the test does not
    // close it by hand.
    inlaid({{.pos = 1, .stone_list = {}}}, 0);
    advance(1s);
    EXPECT_FALSE(isOpen<EquipGemLevupTips>());
}

TEST_F(GemWindow, TheInformationWindowsShowTiersAndSums) {
    wear({1});
    // Holes 1 to 3 at level 3 are just what the first level effect asks for.
    inlaid({{.pos = 1, .stone_list = {gemOf(1, 3), gemOf(2, 3), gemOf(3, 3)}}}, 9);
    openGems();
    click("btnAttributeTotal");
    advance(1s);
    // Attack doubles with each level of this gem: 230, 460 and then 920.
    EXPECT_EQ(textOf("atk"), "920");
    EXPECT_EQ(textOf("adddamage"), "1%") << "the first level effect, in percent";
    inspect<EquipGemAttrTotalTips>();
    // Each tip is closed before the next button is clicked, so that it neither covers the button
    // nor answers the next look-up.
    close<EquipGemAttrTotalTips>();
    click("wtLevelEnhance");
    advance(1s);
    inspect<EquipGemLvlEffectTips>();
    close<EquipGemLvlEffectTips>();
    click("btnCollection");
    advance(1s);
    // Counts the three inlaid gems and not their total level, which is 9.
    EXPECT_EQ(textOf("labAmount"), "3/120");
    inspect<EquipGemAchieveTips>();
}

TEST_F(GemWindow, TheGemListBesideAnEquipmentTipGrowsWithItsGems) {
    wear({1});
    // Five gems, one in each of holes 1 to 5, give the list five rows and the background the
    // height checked below.
    inlaid({{.pos = 1, .stone_list = {gemOf(1, 1), gemOf(2, 1), gemOf(3, 1), gemOf(4, 1), gemOf(5, 1)}}}, 5);
    openGems();  // the character's gem page, whose worn piece opens the tip
    TipController::get().showPlayerEquipTips(BagModel::get().getPlayerEquipOnBodyByPos(1));
    advance(1s);
    ASSERT_TRUE(isOpen<EquipGemTips>());
    EXPECT_EQ(widget<zel::Widget>("tipsbg2").getHeight(), 310);
    auto& list = widget<zel::ListView>("gemList");
    const auto shown = list.getDerivedRect();
    const auto last = list.getItems().back()->getDerivedRect();
    EXPECT_GE(last.y, shown.y) << "every gem's row shows without scrolling";
    inspect<EquipGemTips>();
}

}  // namespace
