/*
 * Shows the item tip and the reward window in a running game and checks their placement, their
 * texts and how they go away. The tip is one shared object: show refills and moves it, hide makes
 * it invisible and keeps it, and clear forgets it. Several tests therefore hold the result of the
 * first show and read new content through it after later calls. The reward window is refilled in
 * the same way while it is open, using up to four slots or, for longer lists, a row. Between
 * showing and measuring or clicking, tests often let frames pass with step or advance.
 */
#include "common/Screenshots.h"
#include "core/ui/UI.h"
#include "platform/engine/loop/Director.h"
#include "platform/ui/Inspection.h"
#include "platform/ui/TextWidget.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetManager.h"
#include "platform/ui/scroll/ListView.h"
#include "support/InGame.h"
#include "zelgame/global/view/ItemTips.h"
#include "zelgame/global/view/OlderInit.h"
#include "zelgame/global/view/OlderNodes.h"
#include "zelgame/global/view/RewardTips.h"

namespace {

constexpr int WINE = 2420001;
constexpr int MATERIAL = 2010001;
constexpr int SKILL_GROUP = 3001;
// Must stay absent from the tables: one test depends on a show with it leaving the tip untouched.
constexpr int NO_SUCH_ID = 987654;
// The expected corners at the screen edges are computed from this size, so both sides of those
// checks follow a change here.
constexpr engine::Size CELL{84, 84};

}  // namespace

class OlderItemTips : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        older::init();
    }
    void TearDown() override {
        // A test may have shown no tip or cleared it already, so there may be no instance. The
        // clearing comes before the base class takes the game down.
        if (const auto tip = older::ItemTips::instance()) older::ItemTips::clear(*tip);
        InGame::TearDown();
    }

    // The child must exist and its widget must be a text widget, since the chain is followed
    // without a check.
    static std::string textIn(const older::Object& holder, std::string_view name) {
        return holder.getChildAs<older::Control>(name)->getWidget().as<zel::TextWidget>()->getText();
    }
    // The name must exist somewhere under the holder. Where a child may be gone altogether, tests
    // ask findChild directly, as for skillGroupIcon.
    static bool shows(const older::Object& holder, std::string_view name) {
        return holder.findChild(name)->isVisible();
    }
    /// The tip lies outside every window, so it is inspected and pictured by itself.
    void inspectTip(const std::string& state) {
        step();
        // Each fault is added as a non-fatal failure, so one run lists them all and the picture is
        // still taken.
        for (const std::string& fault : zel::inspectWidgets(*older::ItemTips::instance()->asWidget())) {
            ADD_FAILURE() << "ItemTips-" << state << ": " << fault;
        }
        // Without a path no picture is saved and the inspection above is the whole check.
        if (const auto path = screenshotPath("ItemTips-" + state)) {
            EXPECT_TRUE(game().director().saveFrame(*path));
        }
    }
    // Gives the first count prizes, from 0 to 6; at() throws for more. The order matters to
    // callers: the second prize has the count 200, which the tests look for in slot dj2 and use as
    // the count of three figures.
    static std::vector<older::RewardEntry> rewards(int count) {
        static const std::vector<std::pair<int, std::int64_t>> PRIZES{{MATERIAL, 5}, {10001, 200}, {2010002, 2},
                                                                      {WINE, 1},     {2420002, 3}, {2190101, 10}};
        std::vector<older::RewardEntry> list;
        for (int index = 0; index < count; ++index) {
            const auto& [id, num] = PRIZES.at(index);
            list.push_back({.id = id, .num = num, .title = "登录奖励"});
        }
        return list;
    }
};

TEST_F(OlderItemTips, TheTipHangsFromThePointAndTurnsAtTheEdgesBesideTheCell) {
    const engine::Size room = zel::WidgetManager::get().getRootWidget()->getSize();
    // This first showing supplies the tip's size. The cases below show the same id, so the size
    // also holds for them.
    const auto tip = older::ItemTips::show({._id = MATERIAL, .size = CELL}, {100, 100});
    const engine::Size size = tip->getContentSize();
    struct Case {
        engine::Vec2 point;
        engine::Vec2 corner;
    };
    // Near the right edge the tip's right side lines up with the cell's: in a room 1000 wide, a
    // tip 300 wide shown at 950 gets x = 950 + 84 - 300 = 734. Near the far edge in y it ends one
    // cell height before the point: in a room 700 high, a tip 200 high shown at 670 gets y = 670 -
    // 84 - 200 = 386. The last case turns both ways at once.
    for (const Case& place : {
             Case{{100, 100}, {100, 100}},
             Case{{room.width - 50, 100}, {room.width - 50 + CELL.width - size.width, 100}},
             Case{{100, room.height - 30}, {100, room.height - 30 - CELL.height - size.height}},
             Case{{room.width - 50, room.height - 30},
                  {room.width - 50 + CELL.width - size.width, room.height - 30 - CELL.height - size.height}},
         }) {
        // The result is dropped on purpose of the check: the pointer from the first showing must
        // see the move.
        older::ItemTips::show({._id = MATERIAL, .size = CELL}, place.point);
        EXPECT_FLOAT_EQ(tip->getCorner().x, place.corner.x) << place.point.x << "," << place.point.y;
        EXPECT_FLOAT_EQ(tip->getCorner().y, place.corner.y) << place.point.x << "," << place.point.y;
    }
}

TEST_F(OlderItemTips, TheFirstTableThatHoldsTheIdFillsTheTip) {
    // This id has both an item name and a wine description, so the content kind tells which table
    // won.
    const auto tip = older::ItemTips::show({._id = WINE, ._numId = 3, .size = CELL}, {200, 200});
    EXPECT_EQ(tip->getContent(), older::TipContent::WINE);
    EXPECT_EQ(textIn(*tip, "mz"), "桂花酿") << "the name is the item's";
    EXPECT_NE(textIn(*tip, "sm").find("金秋桂花"), std::string::npos) << "the description is the wine's";

    older::ItemTips::show({._id = MATERIAL, .size = CELL}, {200, 200});
    EXPECT_EQ(tip->getContent(), older::TipContent::ITEM);
    EXPECT_EQ(textIn(*tip, "mz"), "初级坐骑进阶丹");
    EXPECT_EQ(textIn(*tip, "sm"), "用于坐骑进阶。");
    EXPECT_EQ(textIn(*tip, "lv"), "");

    older::ItemTips::show({._id = SKILL_GROUP, .size = CELL}, {200, 200});
    EXPECT_EQ(tip->getContent(), older::TipContent::SKILL_GROUP);
    EXPECT_EQ(textIn(*tip, "mz"), "疾风剑诀");
    EXPECT_EQ(textIn(*tip, "sm"), "适用职业：暂无") << "the game has no hero to name the career";
    EXPECT_FALSE(shows(*tip, "lv")) << "nor one to measure the group's attack on";
    EXPECT_TRUE(tip->findChild("skillGroupIcon"));

    // Has to follow the skill group directly: the name that remains is the proof that nothing was
    // refilled.
    older::ItemTips::show({._id = NO_SUCH_ID, .size = CELL}, {200, 200});
    EXPECT_EQ(textIn(*tip, "mz"), "疾风剑诀") << "an id of no table leaves what was shown";
    // Going from a group to an item checks that parts added for the group do not linger on the
    // shared tip.
    older::ItemTips::show({._id = MATERIAL, .size = CELL}, {200, 200});
    EXPECT_FALSE(tip->findChild("skillGroupIcon")) << "an item takes the group's icon away";
    EXPECT_FALSE(shows(*tip, "txbk2"));
}

TEST_F(OlderItemTips, HidingKeepsTheOneTipForTheNextShowingAndClearForgetsIt) {
    const auto tip = older::ItemTips::show({._id = MATERIAL, .size = CELL}, {300, 300});
    step();
    click(tip->getChildAs<older::Control>("bg")->getWidget());
    EXPECT_FALSE(tip->isVisible()) << "a touch on the tip hides it";
    EXPECT_TRUE(tip->getNode()->getParent()) << "and it stays in the scene";
    // The tip is hidden at this point, so a call that wrongly went through would make it visible.
    older::ItemTips::show({}, {300, 300});
    EXPECT_FALSE(tip->isVisible()) << "a cell without an id changes nothing";
    // Comparing the raw pointers proves that hiding led to reuse and not to a second tip.
    EXPECT_EQ(older::ItemTips::show({._id = WINE, .size = CELL}, {300, 300}).get(), tip.get());
    EXPECT_TRUE(tip->isVisible());
    older::ItemTips::hide();
    EXPECT_FALSE(tip->isVisible());
    older::ItemTips::clear(*tip);
    EXPECT_FALSE(older::ItemTips::instance());
}

TEST_F(OlderItemTips, AFewRewardsAreCentredInTheSlotsAndManyGoIntoTheRow) {
    EXPECT_FALSE(older::RewardTipsPanel::show({})) << "an empty list opens nothing";
    EXPECT_FALSE(isOpen<RewardTips>());

    const auto window = older::RewardTipsPanel::show(rewards(4));
    ASSERT_TRUE(window);
    std::vector<float> placed;
    // Four rewards fill the slots without a shift, so these corners are the base for the later
    // comparisons.
    for (int slot = 1; slot <= 4; ++slot) placed.push_back(window->getSlotCorner(slot).x);
    EXPECT_FALSE(shows(*window, "gezi"));

    older::RewardTipsPanel::show(rewards(1));
    // One reward leaves three of four slots free, and half of that is 1.5 slot steps: 1.5 * 86 =
    // 129.
    EXPECT_FLOAT_EQ(window->getSlotCorner(1).x, placed.at(0) + 129) << "one reward is moved right by three halves";
    for (int slot = 2; slot <= 4; ++slot) EXPECT_FALSE(shows(*window, "dj" + std::to_string(slot)));
    // The shift must be taken from the original place. If it were added to the current one, the
    // first slot would still be 129 off after the single reward.
    older::RewardTipsPanel::show(rewards(4));
    EXPECT_FLOAT_EQ(window->getSlotCorner(1).x, placed.at(0)) << "four are not moved, however often it is shown";
    EXPECT_EQ(textIn(*window->findChild("dj2"), "sl"), "200");

    // Five is the smallest count that no longer fits the four slots, so all of them hide and the
    // row takes over.
    older::RewardTipsPanel::show(rewards(5));
    for (int slot = 1; slot <= 4; ++slot) EXPECT_FALSE(shows(*window, "dj" + std::to_string(slot)));
    const auto row = window->getChildAs<older::Control>("gezi")->getWidget().as<zel::ListView>();
    EXPECT_TRUE(row->isVisible());
    EXPECT_FALSE(row->isVertical());
    EXPECT_EQ(row->getItemCount(), 5);
    // Appending would give 5 + 6 = 11 items here.
    older::RewardTipsPanel::show(rewards(6));
    EXPECT_EQ(row->getItemCount(), 6) << "a new list replaces the row's items";
    // A count of three figures stands clear of its cell's inner rim, in the row and in the slots alike.
    step();
    // The count must end at least 10 before the frame's right side and start at least 5 past its
    // y. With a right side at 84, the count may reach 74.
    const auto expectInsideTheRim = [](const older::Object& holder, std::string_view cellName) {
        constexpr float RIM = 10;
        const engine::Rect frame = holder.getChildAs<older::Control>(cellName)->getWidget()->getDerivedRect();
        const engine::Rect count = holder.getChildAs<older::Control>("sl")->getWidget()->getDerivedRect();
        EXPECT_LE(count.right(), frame.right() - RIM) << cellName;
        EXPECT_GE(count.y, frame.y + RIM / 2) << cellName;
    };
    // Item 2 of the row and slot dj2 hold the same prize of 200, but their frames have different
    // names.
    expectInsideTheRim(*window->getItemByNum(2), "headBG");
    older::RewardTipsPanel::show(rewards(4));
    step();
    expectInsideTheRim(*window->findChild("dj2"), "herobg");
    older::RewardTipsPanel::show(rewards(6));
    EXPECT_EQ(textIn(*window, "fjfj"), "登录奖励");
}

TEST_F(OlderItemTips, TheConfirmButtonComesInAfterAMomentAndCloses) {
    const auto window = older::RewardTipsPanel::show(rewards(3));
    step();
    EXPECT_FALSE(shows(*window, "confirm"));
    // The button is still hidden here and visible 0.1 s later, which pins its entry between the
    // two checks.
    advance(0.3s);
    EXPECT_FALSE(shows(*window, "confirm"));
    advance(0.1s);
    const auto confirm = window->findChild("confirm");
    EXPECT_TRUE(confirm->isVisible());
    // The scale is still in motion, so it gets only an upper bound; the exact value is checked
    // once it has settled.
    EXPECT_LT(confirm->getNode()->getScaleX(), 1.1F);
    advance(0.5s);
    EXPECT_FLOAT_EQ(confirm->getNode()->getScaleX(), 1);
    click(window->getChildAs<older::Control>("confirm")->getWidget());
    EXPECT_FALSE(isOpen<RewardTips>());
}

TEST_F(OlderItemTips, ATouchOnARewardOpensItsItemTipInTheSlotsAndInTheRow) {
    // Two rewards use the slots and six use the row, so both kinds of holder are clicked.
    for (const int count : {2, 6}) {
        const auto window = older::RewardTipsPanel::show(rewards(count));
        advance(1s);
        // Row items are counted from 1, so number 6 is the last of six.
        const auto holder = count == 2 ? window->getChildAs<older::Control>("dj1") : window->getItemByNum(6);
        click(holder->getChildAs<older::Control>(count == 2 ? "herobg" : "headBG")->getWidget());
        EXPECT_TRUE(game().ui().isOpened("TipItemView")) << count;
        // Both windows are closed so that the second pass cannot pass on a tip left open by the
        // first.
        game().ui().close("TipItemView");
        close<RewardTips>();
    }
}

TEST_F(OlderItemTips, TheTenDrawResultHasNoWindowToOpen) {
    // With no window type to ask for, the number of open windows before and after is compared.
    const auto before = game().ui().getOpenedUIs().size();
    older::RewardTipsPanel::showTen(rewards(6));
    step();
    EXPECT_EQ(game().ui().getOpenedUIs().size(), before);
}

TEST_F(OlderItemTips, PicturesOfAnItemAWineASkillGroupAndOfThreeAndSixRewards) {
    struct Shown {
        std::string state;
        older::TipCell cell;
    };
    for (const Shown& shown : {Shown{"item", {._id = MATERIAL, ._numId = 12, .size = CELL}},
                               Shown{"wine", {._id = 2420002, ._numId = 2, .size = CELL}},
                               Shown{"skill-group", {._id = SKILL_GROUP, .size = CELL}}}) {
        older::ItemTips::show(shown.cell, {480, 260});
        inspectTip(shown.state);
    }
    // The tip stays visible until hidden, and the pictures that follow are of the reward window
    // alone.
    older::ItemTips::hide();
    for (const int count : {3, 6}) {
        older::RewardTipsPanel::show(rewards(count));
        // One second is enough for the confirm button to appear and reach its final scale.
        advance(1s);
        inspect<RewardTips>(count == 3 ? "three" : "six");
        close<RewardTips>();
    }
}
