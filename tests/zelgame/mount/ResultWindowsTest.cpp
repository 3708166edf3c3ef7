/*
 * Causes step-ups, new looks and dress strengthenings by packet and reads the result windows that
 * open, widget by widget. A rise is the new value less the old, so the old state is received
 * first, and the order of packets is part of each such case. The step and look windows hide the
 * rise in power when there is nothing to compare with, whereas a dress without an earlier level is
 * compared with 0.
 */
#include "Mounting.h"
#include "protocol/ChangeAppearanceProtocol.h"
#include "protocol/PlayerProtocol.h"
#include "zelgame/changeAppearance/ChangeAppearanceController.h"
#include "zelgame/changeAppearance/view/ChangeAppearanceLvUpView.h"
#include "zelgame/changeAppearance/view/ChangeAppearanceMasterView.h"
#include "zelgame/character/view/DressStrenView.h"
#include "zelgame/common/StepUpResult.h"
#include "zelgame/mount/view/ConsumeLvUpView.h"
#include "zelgame/mount/view/MountView.h"

namespace {

class ResultWindows : public Mounting {};

TEST_F(ResultWindows, AStepUpShowsTheNewStepAgainstTheOld) {
    report(MOUNT, 6);
    auto attributes = attributesAt(MOUNT, 6);
    // Attribute 208 counts in hundredths of a percent. It goes from 100 to 350, so the window
    // shows 3.5% and a rise of 2.5%. Entry 0 of the later steps is step 7, the first one after
    // step 6.
    attributes.cur_attr.push_back({208, 100});
    attributes.next_attr_info.at(0).attr.push_back({208, 350});
    receive(attributes);
    // The entry for step 7 has to be in the record before this report, since the window compares
    // the old step with it.
    report(MOUNT, 7);
    ASSERT_TRUE(isOpen<ConsumeLvUpView>());
    inspect<ConsumeLvUpView>();
    const auto seven = *MountController::getMountConfig(MOUNT, 7);
    const auto six = *MountController::getMountConfig(MOUNT, 6);
    EXPECT_EQ(textOf("powerNum"), std::to_string(seven.combatnum));
    EXPECT_EQ(textOf("addPowerNum"), std::to_string(seven.combatnum - six.combatnum));
    // The name is made of the kind and the step, the step padded to two digits: kind 1 at step 7
    // gives 1_07.
    EXPECT_EQ(widget<zel::Picturebox>("imgMountName").getPictureName(), "icons/mounts/mountName_1_07.png");
    EXPECT_EQ(textOf("blabClasssNum"), "七\n阶");
    // The upright plate stands beside the figure's place, never over a tall mount's head.
    EXPECT_FALSE(widget("imgClassBg").getDerivedRect().intersects(widget("showBody").getDerivedRect()));
    EXPECT_TRUE(showsText("3.5%")) << "the fourth attribute in type order is a percentage";
    EXPECT_TRUE(showsText("2.5%"));
    click("close");
    EXPECT_FALSE(isOpen<ConsumeLvUpView>());
}

TEST_F(ResultWindows, AStepUpWithoutItsEntryShowsNoRises) {
    report(WING, 2);
    // Takes away the entries for later steps that the report of step 2 brought, so step 3 is
    // reached with nothing to compare against.
    receive(SC_CONSUME_ATTR{.type = WING, .power = 500});
    report(WING, 3);
    inspect<ConsumeLvUpView>("without its entry");
    EXPECT_FALSE(isVisible("addPowerNum"));
}

TEST_F(ResultWindows, TheMountWindowHostsBothPages) {
    report(MOUNT, 3);
    report(WING, 2);
    MountController::get().openEnter();
    step();
    inspect<MountView>("both pages");
    EXPECT_TRUE(showsText("坐骑进阶"));
}

TEST_F(ResultWindows, AnActivationComparesNothingAndAStrengtheningShowsItsRises) {
    // The values are kind, figure, level and expiry, with an expiry of 0 for a figure that stays.
    // Level 1 has no level before it, hence no rise in power.
    receive(SC_UPDATE_ACT_FIGURE_INFO{{{MOUNT, 10013, 1, 0}}});
    ASSERT_TRUE(isOpen<ChangeAppearanceLvUpView>());
    inspect<ChangeAppearanceLvUpView>("activated");
    EXPECT_FALSE(isVisible("addPowerNum"));
    EXPECT_TRUE(showsText("成长丹使用上限"));
    // The activation's window has not been closed, so the same figure at level 2 must turn it into
    // a comparison with level 1.
    receive(SC_UPDATE_ACT_FIGURE_INFO{{{MOUNT, 10013, 2, 0}}});
    EXPECT_TRUE(isVisible("addPowerNum"));
    receive(SC_UPDATE_ACT_FIGURE_INFO{{{WING, 10012, 1, now() + 600}}});
    inspect<ChangeAppearanceLvUpView>("time-limited");
    EXPECT_FALSE(isVisible("imgClassBg")) << "a time-limited figure has no level plate";
}

TEST_F(ResultWindows, AFigureGrantedBeforeTheAppearanceWindowOpensStaysOverIt) {
    receive(SC_UPDATE_ACT_FIGURE_INFO{{{MOUNT, 10013, 1, 0}}});
    // Opened second, so by order of opening alone this window would cover the result.
    ChangeAppearanceController::get().openEnter(MOUNT, 10013);
    step();
    const auto result = game().ui().findView<ChangeAppearanceLvUpView>();
    const auto window = game().ui().findView<ChangeAppearanceMasterView>();
    // Stops the test if either window is not found, before their orders are read through the
    // pointers.
    ASSERT_TRUE(result && window);
    EXPECT_GT(result->getOrder(), window->getOrder());
    click("close");
    EXPECT_FALSE(isOpen<ChangeAppearanceLvUpView>()) << "the tap reached the result, not the window under it";
    EXPECT_TRUE(isOpen<ChangeAppearanceMasterView>());
}

TEST_F(ResultWindows, ADressListsOnlyWhatRose) {
    const CharacterDefine::DressStep two{.fight = 100, .attList = {{201, 50, 0}, {202, 30, 0}}};
    const CharacterDefine::DressStep three{.fight = 180, .attList = {{201, 80, 0}, {202, 30, 0}, {208, 200, 0}}};
    // Attribute 201 rises by 80 - 50 = 30, 202 stays at 30 and is left out, and 208 is new at 200.
    // That leaves two rises, in the order of the new level's list.
    const auto rises = DressStrenView::risesOf(three, &two);
    ASSERT_EQ(rises.size(), 2U);
    EXPECT_EQ(rises[0].upValue, 30);
    EXPECT_EQ(rises[1].upValue, 200) << "a new attribute rises by all of it";
    EXPECT_TRUE(DressStrenView::risesOf(three, nullptr).size() == 3U) << "a missing level counts as 0";
    receive(SC_DRESS_LIST{.dresses = {{11000, 0, 3}}});
    receive(SC_DRESS_STREN{.dress_id = 11000});
    ASSERT_TRUE(isOpen<DressStrenView>());
    inspect<DressStrenView>("rises");
    EXPECT_EQ(textOf("addPowerNum"), "1000");
    EXPECT_TRUE(showsText("3%"));
    // A whole percentage is written without a fraction, while 250 keeps its half.
    EXPECT_EQ(percentText(200), "2%");
    EXPECT_EQ(percentText(250), "2.5%");
}

}  // namespace
