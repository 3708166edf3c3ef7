/*
 * Opens the boss page in a running game and checks which floor and boss it preselects, how it
 * scrolls, follows a boss, clears its red dot and shows the rampage. Server messages are fed in
 * first and the page is opened afterwards, because the selection is made on opening. Widgets are
 * then reached by path and compared with what the page shows and sends. The first floor has seven
 * common bosses and two super ones, the second nine common ones. A positive selection is a place
 * in the common list, a negative one a super boss.
 */
#include <algorithm>
#include <utility>

#include "core/GameMode.h"
#include "core/utils/Lang.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "protocol/BossFamilyProtocol.h"
#include "protocol/PlayHallProtocol.h"
#include "support/InGame.h"
#include "support/PictureLook.h"
#include "support/RowLook.h"
#include "texts/bossFamily.h"
#include "zelgame/bossFamily/BossFamilyController.h"
#include "zelgame/bossFamily/model/BossFamilyModel.h"
#include "zelgame/bossFamily/model/constData/BossFamilyConst.h"
#include "zelgame/bossFamily/view/BossFamilyMainView.h"
#include "zelgame/bossFamily/view/BossFamilyView.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/playhall/view/ActivityNoticeView.h"

namespace {

using namespace std::chrono_literals;

constexpr int FLOOR_ONE_FIRST = 540110;
constexpr int FLOOR_TWO_FIRST = 540120;

class BossFamilyPage : public InGame {
protected:
    // Level 45 is below the 50 that the second floor asks for, so the page opens on the first
    // floor unless a test raises the level.
    BossFamilyPage() { player.level = 45; }

    // Reports all nine bosses of both floors, alive except for the tids in `dead`.
    void sendFloors(std::vector<int> dead = {}) {
        SC_BOSS_FAMILY_BOSS_LIST list;
        for (int tid = FLOOR_ONE_FIRST; tid < FLOOR_ONE_FIRST + 9; ++tid) list.list.push_back(record(tid, dead));
        for (int tid = FLOOR_TWO_FIRST; tid < FLOOR_TWO_FIRST + 9; ++tid) list.list.push_back(record(tid, dead));
        receive(list);
    }

    static BossFamilyBossRecord record(int tid, const std::vector<int>& dead) {
        // A dead boss returns 3725 seconds from now, which is 1 hour, 2 minutes and 5 seconds; the
        // page shows it as 1:02:05.
        const bool isDead = std::ranges::find(dead, tid) != dead.end();
        return {.tid = tid,
                .is_live = isDead ? 0 : 1,
                .refresh_time = isDead ? GameData::get().getServerTime() + 3725 : 0,
                .hp = 1000,
                .max_hp = 1000};
    }

    // The page has to be up within the 200 ms, since the view found is dereferenced at once. The
    // reference serves only until the page is closed.
    BossFamilyView& openPage() {
        BossFamilyController::get().openEnter(BossFamilyConst::ViewIndex::BossFamily);
        advance(200ms);
        return *game().ui().findView<BossFamilyView>();
    }

    /// Whether row `index` of the boss list lies wholly inside the list's frame.
    bool isInSight(int index) const {
        auto& list = widget<zel::PagedGridView>("pgvBossList");
        // The row is taken from the items the list holds at present. Looking it up by path would
        // scroll the list to it and make the answer true by itself. A row that is not among them
        // counts as out of sight.
        const auto rows = list.getVisitItems();
        const auto row = rows.find(index);
        if (row == rows.end()) return false;
        const auto [rowLow, rowHigh] = heightSpan(*row->second);
        const auto [listLow, listHigh] = heightSpan(list);
        // Half a point of tolerance, so that float rounding in the conversion to world space does
        // not turn a flush edge into a cut one.
        constexpr float ROUNDING = 0.5F;
        return rowLow >= listLow - ROUNDING && rowHigh <= listHigh + ROUNDING;
    }

    static std::pair<float, float> heightSpan(zel::Widget& widget) {
        // minmax puts the lower value first whichever way the widget's axis runs. It returns
        // references to its two temporaries, so the pair of plain floats in the return type
        // matters: it copies them before they die.
        return std::minmax(widget.convertToWorldSpace({0, 0}).y, widget.convertToWorldSpace({0, widget.getHeight()}).y);
    }
};

TEST_F(BossFamilyPage, OpensOnTheReachableFloorWithItsFirstSuperBossAndBothPlaces) {
    // 540111 is the second common boss and 540117 the first super one. The page still opens on -1,
    // so a dead super boss is chosen as well.
    sendFloors({540111, 540117});
    receive(SC_BOSS_FAMILY_PLAYER_INFO{.times = 3});
    BossFamilyView& page = openPage();
    inspect<BossFamilyMainView>("floor one");
    EXPECT_EQ(textOf("dialogTitle"), "首领") << "the frame's own title, not a tab's";
    for (const char* text : {"pgvTabs/0/labFloor", "pgvTabs/0/labLevel", "pgvTabs/1/labFloor"}) {
        EXPECT_GE(contrastOf(text), READABLE_CONTRAST) << text << ": on the chosen gold tab and the plain one";
    }
    EXPECT_EQ(page.getSelectedMapId(), 5312) << "the second floor needs level 50";
    EXPECT_EQ(page.getSelectedBoss(), -1);
    EXPECT_TRUE(isVisible("wtSpecialBoss"));
    EXPECT_TRUE(showsText("1:02:05后刷新")) << "the dead common boss";
    EXPECT_EQ(textOf("lab3"), "归属次数：<font color='#37ff9f'>3</font>");

    // A floor above the player's level can be looked at; what is held back is the button that
    // leads there.
    click("pgvTabs/1");
    advance(100ms);
    EXPECT_EQ(page.getSelectedMapId(), 5313);
    EXPECT_FALSE(isVisible("wtSpecialBoss"));
    EXPECT_TRUE(widget("btnGoToPlay").isGrayEnabled()) << "below the floor's level";
    auto& list = widget<zel::PagedGridView>("pgvBossList");
    EXPECT_EQ(list.getScrollOffset(), 0) << "the floor's first boss is chosen";
    EXPECT_TRUE(RowLook::topRowIsWhole(list)) << "the longer list of a floor without super bosses opens at its top";
    // The chosen row's gold frame glows a few points inward; the portrait stays clear of it, so it does not look cut.
    constexpr float FRAME_GLOW = 4;
    const engine::Rect row = widget("pgvBossList/0").getDerivedRect();
    const engine::Rect head = widget("pgvBossList/0/imgHead").getDerivedRect();
    // The gap is measured at the upper edge here and at the lower edge in the next check.
    EXPECT_GE(row.top() - head.top(), FRAME_GLOW);
    EXPECT_GE(head.y - row.y, FRAME_GLOW);
    inspect<BossFamilyMainView>("floor two");
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::ScrollView>("pgvBossList")))
        << "six whole bosses, the rest below";
}

struct LevelAndSelection {
    int level;
    int selected;
};

class BossFamilyDefaultBoss : public BossFamilyPage, public testing::WithParamInterface<LevelAndSelection> {};

// The second floor's nine bosses stand at levels 50 to 74; the page selects the one nearest the player's level.
TEST_P(BossFamilyDefaultBoss, IsScrolledIntoSightAlsoAtTheListsEnd) {
    const auto [level, selected] = GetParam();
    // The level must be set before the page opens. All the levels used are at least 50, so each
    // case lands on the second floor.
    MainPlayData::get().level = level;
    sendFloors();
    BossFamilyView& page = openPage();
    EXPECT_EQ(page.getSelectedMapId(), 5313);
    EXPECT_EQ(page.getSelectedBoss(), selected);
    auto& list = widget<zel::PagedGridView>("pgvBossList");
    EXPECT_TRUE(isInSight(selected - 1)) << "scrolled to " << list.getScrollOffset();
    EXPECT_TRUE(RowLook::topRowIsWhole(list)) << "brought back by whole rows, to " << list.getScrollOffset();
    inspect<BossFamilyMainView>(fmt::format("scrolled to level {}", level));
    // Reaching a row by its path scrolls the list to it, so this comes last.
    EXPECT_TRUE(isVisible(fmt::format("pgvBossList/{}/img9", selected - 1))) << "the selected row is marked";
}

INSTANTIATE_TEST_SUITE_P(NearAndAboveTheBosses, BossFamilyDefaultBoss,
                         testing::Values(LevelAndSelection{60, 4}, LevelAndSelection{66, 6}, LevelAndSelection{70, 8},
                                         LevelAndSelection{300, 9}));

// The first floor's two super bosses leave its seven common bosses the short list, less than three rows tall; a
// followed common boss is selected and must be brought into it whole, wherever it stands.
TEST_F(BossFamilyPage, AFollowedBossAboveTheSuperBossesIsScrolledIntoTheShortList) {
    // Places count from 1, while tids and rows are offset by one: place 4 is boss 540113 in row 3.
    for (const int place : {1, 3, 4, 5, 7}) {
        SCOPED_TRACE(place);
        sendFloors();
        // Without this follow the page would choose super boss -1 and leave the common list where
        // it is.
        receive(SC_BOSS_FAMILY_PLAYER_INFO{.times = 3, .follow_list = {FLOOR_ONE_FIRST + place - 1}});
        BossFamilyView& page = openPage();
        ASSERT_EQ(page.getSelectedMapId(), 5312);
        ASSERT_TRUE(isVisible("wtSpecialBoss"));
        ASSERT_EQ(page.getSelectedBoss(), place);
        auto& list = widget<zel::PagedGridView>("pgvBossList");
        EXPECT_TRUE(isInSight(place - 1)) << "scrolled to " << list.getScrollOffset();
        EXPECT_TRUE(RowLook::topRowIsWhole(list)) << "brought back by whole rows, to " << list.getScrollOffset();
        if (place == 4) inspect<BossFamilyMainView>("followed boss above the super bosses");
        // Each round needs a newly opened page, because the selection and the scrolling follow
        // from opening it.
        close<BossFamilyMainView>();
    }
}

TEST_F(BossFamilyPage, FollowingAsksFirstAndStoppingDoesNot) {
    sendFloors();
    receive(SC_BOSS_FAMILY_PLAYER_INFO{.times = 3});
    openPage();
    // The page has preselected 540117. This tap only brings up the question; the request goes out
    // with btn_sure.
    click("widgetCheckbox");
    step();
    EXPECT_TRUE(sent<CS_FOLLOW_BOSS>().empty());
    click("btn_sure");
    EXPECT_EQ(lastSent<CS_FOLLOW_BOSS>().tid, 540117);
    EXPECT_EQ(lastSent<CS_FOLLOW_BOSS>().operation, BossFamilyConst::FollowType::Follow);
    receive(SC_FOLLOW_BOSS{.tid = 540117, .operation = BossFamilyConst::FollowType::Follow});
    advance(100ms);
    EXPECT_TRUE(isVisible("widgetCheckbox/check"));

    // The boss is followed now, so one tap sends the cancel without a question. Two requests in
    // all show that neither tap sent a second one.
    click("widgetCheckbox");
    EXPECT_EQ(lastSent<CS_FOLLOW_BOSS>().operation, BossFamilyConst::FollowType::Cancel);
    EXPECT_EQ(sent<CS_FOLLOW_BOSS>().size(), 2U);
}

TEST_F(BossFamilyPage, LookingAtThePageDuringTheRampagePutsItsRedDotOut) {
    auto& model = BossFamilyController::getModel();
    // Attempts remain and the tab counts as untouched. Opening the page, with no tap on it, sets
    // the touched flag, and isDupCanChallenge then reads false although the attempts are still
    // there.
    model.setTimes(2);
    model.setHasTouchTab(false);
    sendFloors();
    openPage();
    EXPECT_TRUE(model.getHasTouchTab());
    EXPECT_FALSE(model.isDupCanChallenge());
}

TEST_F(BossFamilyPage, TheRampageCountsDownToItsEndAndLeadsTheDropsWithItsOwn) {
    constexpr int RAMPAGE = 116;
    constexpr std::int64_t HOUR = 3600;
    const std::int64_t now = GameData::get().getServerTime();
    receive(SC_ACTIVITY_DATA{.list = {{.id = RAMPAGE,
                                       .state = PlayHallDefine::ActivityNoticeState::Start,
                                       .start_time = now - HOUR,
                                       .end_time = now + HOUR}}});
    step();
    // The activity may bring up its own notice, which is closed before the page is opened.
    if (isOpen<ActivityNoticeView>()) close<ActivityNoticeView>();
    sendFloors();
    receive(SC_BOSS_FAMILY_PLAYER_INFO{.times = 3});
    openPage();
    // The page opens on a super boss at this level; the tap moves to the second common one before
    // the texts are read.
    click("pgvBossList/1");
    // Just over a second, so that a countdown in whole seconds has moved at least once.
    advance(1100ms);
    inspect<BossFamilyMainView>("rampage");
    EXPECT_TRUE(showsText(lang(text::DropTipRampage)));
    EXPECT_TRUE(showsText("首领狂暴中，")) << textOf("rlabShowWhenRampage");

    // The rampage's tag sits on its own tab's corner: over neither the tab's name nor the tab above it.
    const int position = BossFamilyConst::ViewIndex::BossFamily - 1;
    const std::string tab = "lvTabs/" + std::to_string(position);
    auto& tag = widget(tab + "/activityTag");
    ASSERT_TRUE(tag.isVisible());
    const engine::Rect drawn = PictureLook::drawnArea(game().director(), tag);
    // An empty area would pass both position checks below without a single pixel drawn, so it is
    // ruled out first.
    ASSERT_FALSE(drawn.isEmpty());
    // World y grows upward: the tag's top must stay below the lower edge of the tab above.
    EXPECT_LT(drawn.top(), widget("lvTabs/" + std::to_string(position - 1)).getDerivedRect().y) << "into the tab above";
    EXPECT_EQ(PictureLook::pixelsDrawnOver(game().director(), tag, textFrameOf(tab)), 0) << "over the tab's name";
}

}  // namespace
