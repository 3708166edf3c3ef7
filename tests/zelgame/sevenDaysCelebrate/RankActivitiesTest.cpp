// The promotion rank activities: the running type, the valid type, the red dot, and the two windows.
#include <gtest/gtest.h>

#include "CelebrationFixture.h"
#include "core/managers/ConfigManager.h"
#include "layout/OpenServiceAtList.h"
#include "params/openactivity.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "protocol/OpenActivityProtocol.h"
#include "protocol/PetProtocol.h"
#include "schema/rank_activity_cfg.h"
#include "support/LongNames.h"
#include "support/PictureLook.h"
#include "support/RowLook.h"
#include "support/WidgetSearch.h"
#include "zelgame/bag/model/constData/GetWaySources.h"
#include "zelgame/openactivity/OpenActivityController.h"
#include "zelgame/openactivity/model/OpenActivityModel.h"
#include "zelgame/openactivity/model/constData/OpenActivityDefine.h"
#include "zelgame/openactivity/view/OpenActivityPromtRankContentView.h"
#include "zelgame/openactivity/view/OpenActivityPromtRankListView.h"
#include "zelgame/openactivity/view/RankActivityLinks.h"
#include "zelgame/openactivity/view/RankActivityRows.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/pet/view/nature/PetNatureView.h"
#include "zelgame/towerPVP/view/TowerPVPEnterView.h"
#include "zelgame/welfare/view/WelfareView.h"

namespace {

namespace RankType = OpenActivityDefine::RankType;
namespace RankActivityRankAwardState = OpenActivityDefine::RankActivityRankAwardState;

// Gives these tests a server that has listed eight activities and the helper panels they show. The
// type list, the states and the clock come from listTheTypes(), and a test then receives the panel
// of the type it is about. Windows are opened only after that, since they draw from what the model
// holds.
class RankActivities : public CelebrationTest {
protected:
    static OpenActivityModel& model() { return OpenActivityController::getModel(); }
    static const RankActivityRecords& ranks() { return model().rankActivities(); }

    /// Types 1 to 8, one a day from the opening at 10:00 on the first; the clock stands at noon of `day`.
    void listTheTypes(int day) {
        // The clock is set before the messages, because the panel requests they set off depend on
        // which types have started by then.
        onOpeningDay(day);
        receive(SC_RANK_ACTIVITY_TYPE_LIST{.types = {1, 2, 3, 4, 5, 6, 7, 8}});
        std::vector<RankActivityStateRecord> states;
        for (int type = 1; type <= 8; ++type) {
            // Each type runs from one midnight to the next, so the days meet without overlap and
            // one type runs at noon. With day 3, types 1 and 2 are over, 3 runs and 4 to 8 are
            // still to come.
            states.push_back({.type = type, .start_time = at(type, 0), .end_time = at(type + 1, 0)});
        }
        receive(SC_RANK_ACTIVITY_STATE{.list = states});
    }
    // Builds a panel with one award row for each entry of `states`, in order; the sort numbers
    // count from 1, so states.at(0) belongs to row 1. The caller receives it, and may change it
    // first.
    static SC_RANK_ACTIVITY_PANEL rankedPanel(int type, int selfRank, std::vector<int> states) {
        SC_RANK_ACTIVITY_PANEL panel{
            .type = type, .self_rank = selfRank, .first_value = 126, .no1_name = "顾长歌", .no1_id = "7"};
        const std::array<std::array<int, 2>, 4> bands{{{1, 1}, {2, 3}, {4, 10}, {11, 20}}};
        for (int sort = 1; sort <= static_cast<int>(states.size()); ++sort) {
            // Rows past the fourth reuse the last band, which keeps the index inside the array:
            // sort 2 gives places 2 to 3, while sorts 4 and 5 both give 11 to 20.
            const auto band = bands.at(std::min(sort, 4) - 1);
            panel.rank_awards.push_back({.sort = sort,
                                         .awards = {{.tid = 10002, .num = 100}},
                                         .rank_up = band.at(0),
                                         .rank_low = band.at(1),
                                         .target_value_min = 40,
                                         .state = states.at(sort - 1)});
        }
        return panel;
    }
};

// Follows the model through a full list, a list that replaces it, an empty state list and the end
// of the event.
TEST_F(RankActivities, TheRunningTypeIsTakenAndOnlyStartedTypesAreAskedFor) {
    listTheTypes(3);
    EXPECT_EQ(model().getNowRankActivitRankType(), 3);
    std::vector<int> asked;
    for (const auto& request : sent<CS_RANK_ACTIVITY_PANEL>()) asked.push_back(request.type);
    // At noon of day 3 the types 1, 2 and 3 have started, ended ones included. Asking for 4 to 8
    // as well would make this comparison of the whole list fail.
    EXPECT_EQ(asked, (std::vector<int>{1, 2, 3}));
    // The old and the new fight ranking stand in for each other: asked for either, the lookup
    // answers with the one the server listed.
    EXPECT_EQ(ranks().getValidRankType(RankType::newFight), RankType::fight);
    // A new type list replaces the one before it instead of adding to it, so type 2, valid a
    // moment ago, now yields nothing.
    receive(SC_RANK_ACTIVITY_TYPE_LIST{.types = {9}});
    EXPECT_EQ(ranks().getValidRankType(RankType::fight), RankType::newFight);
    EXPECT_FALSE(ranks().getValidRankType(2)) << "not listed";
    receive(SC_RANK_ACTIVITY_STATE{.list = {}});
    EXPECT_EQ(model().getNowRankActivitRankType(), 3) << "none running keeps the type";

    // With the event over, the opening call reports false and tells the player why, so a caller
    // needs no message of its own.
    onOpeningDay(9);
    EXPECT_FALSE(model().isOpenActivityPromtRankOpen());
    EXPECT_FALSE(OpenActivityController::get().openPromtRankView());
    EXPECT_TRUE(showsText("活动已结束"));
}

// The dot is reckoned from the award rows in order of their sort numbers, starting at 1 and
// stopping at the first number that is absent.
TEST_F(RankActivities, TheRedDotLooksAtTheRowsUpToTheFirstGap) {
    listTheTypes(2);
    EXPECT_FALSE(model().isHaveAwardCanGet(1)) << "no panel yet";
    // Row 1 is not done and row 2 can be claimed: an unfinished row does not stop the walk, only
    // an absent one does.
    auto panel = rankedPanel(1, 2, {RankActivityRankAwardState::NotDone, RankActivityRankAwardState::CanGet});
    receive(panel);
    EXPECT_TRUE(model().isHaveAwardCanGet(1));
    // What was row 2 becomes the single row of the panel and is renumbered 3. It can still be
    // claimed, but the walk finds no row 1 and ends before reaching it.
    panel.rank_awards.erase(panel.rank_awards.begin());
    panel.rank_awards.front().sort = 3;
    receive(panel);
    EXPECT_FALSE(model().isHaveAwardCanGet(1)) << "row 3 without rows 1 and 2";
    // Going back to the login must empty the tabs, or the next player would start with those of
    // the last one.
    OpenActivityController::get().backLogin();
    EXPECT_TRUE(ranks().getRankActivityTabTypeList().empty());
}

TEST_F(RankActivities, RowTextsUseTheTenThousandsFormAndReplaceOnlyTheMarks) {
    // The description holds one known mark and one unknown: {0} takes the target, 100000 written
    // as 10万, and {x} has to come through untouched.
    const RankActivityTarget target{.reward_type = 1, .target_desc = "达到{0}{x}", .target_value_min = 100000};
    // describe() gets all its facts in this one argument and hands back texts, so these cases need
    // no window and no server messages.
    const auto texts = RankActivityRows::describe(
        {.index = 2, .rankType = 1, .started = true, .own = 123456, .award = {.sort = 2}, .cfg = target});
    EXPECT_EQ(texts.description, "达到10万{x}");
    // The short form cuts and does not round: 123456 becomes 12万. As it is past the 100000 asked
    // for, the text takes the colour of a target reached.
    EXPECT_NE(texts.condition.find("(12万/10万)"), std::string::npos);
    EXPECT_NE(texts.condition.find("#00de2b"), std::string::npos);
    const auto fight = RankActivityRows::describe({.index = 2,
                                                   .rankType = RankType::fight,
                                                   .targetOnly = true,
                                                   .started = true,
                                                   .own = 25000,
                                                   .award = {.target_value_min = 20000, .target_value_max = 29999},
                                                   .cfg = {.rank_desc = "{0}-{1}"}});
    // Both ends of the band are cut to whole ten thousands, so 20000 and 29999 read the same. The
    // player's own 25000 is written out in full in the condition below.
    EXPECT_EQ(fight.band, "2万-2万");
    EXPECT_NE(fight.condition.find("当前战力：25000"), std::string::npos);
}

// The row above the band that holds the player's value tells the distance to itself, from its own facts and those of
// the row below: the list draws the rows in view in any order, and draws a row again as it comes back into view.
TEST_F(RankActivities, TheRowAboveTheOwnBandTellsTheDistanceWhicheverRowIsDrawnFirst) {
    // The player's value is 25000 in each case: this band, 20000 to 29999, holds it, and the next
    // one, 10000 to 19999, does not.
    const RankAwardRow holding{.target_value_min = 20000, .target_value_max = 29999};
    const RankAwardRow notHolding{.target_value_min = 10000, .target_value_max = 19999};
    const RankActivityTarget bandRow{.reward_type = 2};
    const RankActivityTarget targetRow{.reward_type = 1};
    // `below` and `belowCfg` are the facts of the row under the one described. `condition` is a
    // part of the expected text, or empty where no text at all is expected.
    struct Case {
        const char* what;
        int rankType;
        bool started;
        RankAwardRow below;
        RankActivityTarget belowCfg;
        const char* condition;
    };
    // The distance is the row's lower end less the player's value, 30000 - 25000 = 5000, written
    // in full. Where a condition for it is not met, the text falls back to the progress in ten
    // thousands, 25000 of 30000 as 2万/3万.
    for (const Case& c : std::initializer_list<Case>{
             {"fight power", RankType::fight, true, holding, bandRow, "还差5000战力"},
             {"the new fight power", RankType::newFight, true, holding, bandRow, "还差5000战力"},
             {"dungeon stages", RankType::cg, true, holding, bandRow, "还差5000关"},
             {"another type has no words for it", RankType::level, true, holding, bandRow, ""},
             {"before the start", RankType::fight, false, holding, bandRow, "(2万/3万)"},
             {"the value lies elsewhere", RankType::fight, true, notHolding, bandRow, "(2万/3万)"},
             {"a target row below", RankType::fight, true, holding, targetRow, "(2万/3万)"},
         }) {
        // Only the type, the start and the row below change from case to case. The row described
        // stays 30000 to 39999, so a difference in the text can come from nothing else.
        const auto texts = RankActivityRows::describe({.index = 1,
                                                       .rankType = c.rankType,
                                                       .targetOnly = true,
                                                       .started = c.started,
                                                       .own = 25000,
                                                       .award = {.target_value_min = 30000, .target_value_max = 39999},
                                                       .cfg = {.reward_type = 1, .target_value_min = 30000},
                                                       .below = c.below,
                                                       .belowCfg = c.belowCfg});
        // An empty expectation needs a check for equality, since searching for an empty string
        // succeeds in whatever text it is given.
        if (*c.condition == 0) {
            EXPECT_EQ(texts.condition, "") << c.what;
        } else {
            EXPECT_NE(texts.condition.find(c.condition), std::string::npos) << c.what << ": " << texts.condition;
            EXPECT_NE(texts.condition.find("#fc1b1b"), std::string::npos) << c.what << ", short of the row";
        }
    }
}

// The companions' board counts the levels of all of them together, and its target says so.
TEST_F(RankActivities, TheCompanionBoardsTargetNamesTheTotalItCounts) {
    listTheTypes(1);
    // Its target row, last of the list, is the one that can be claimed, which the list opens on.
    std::vector<int> states(4, RankActivityRankAwardState::NotDone);
    // The four rows before it take the four rank bands; this one becomes row 5, at index 4 of the
    // list.
    states.push_back(RankActivityRankAwardState::CanGet);
    receive(rankedPanel(RankType::level, 0, states));
    ASSERT_TRUE(OpenActivityController::get().openPromtRankView(RankType::level));
    advance(100ms);
    EXPECT_TRUE(showsText("美人总等级达到"));
}

// Walks one window through a ranked type that has ended, a type with targets only, and the ranking
// window opened from it. The parts build on each other: the later clicks need the tab and the
// panel chosen before them.
TEST_F(RankActivities, TheWindowDrawsTheRowsMarksAndFirstPlaceAndTheListWindowTheBoard) {
    // At noon of day 2 type 1 has been over for twelve hours, so its rewards can be claimed while
    // its ranking no longer runs.
    listTheTypes(2);
    receive(rankedPanel(1, 2,
                        {RankActivityRankAwardState::NotDone, RankActivityRankAwardState::CanGet,
                         RankActivityRankAwardState::NotDone, RankActivityRankAwardState::NotDone}));
    ASSERT_TRUE(OpenActivityController::get().openPromtRankView(1));
    advance(100ms);
    inspect<OpenActivityPromtRankContentView>("ranked, ended");
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::PagedGridView>("pgvListAward")))
        << "brought to the claimable row, the list shows no row cut";
    // Widget paths count rows from 0, so index 0 is row 1 and index 2 is row 3. Row 2 is the
    // claimable one between them.
    EXPECT_TRUE(isVisible("pgvListAward/0/lingqu_zhuangtai")) << "row 1 not reached, nothing claimed above it";
    EXPECT_FALSE(isVisible("pgvListAward/2/lingqu_zhuangtai")) << "below the claimable row";
    EXPECT_TRUE(showsText("顾长歌")) << "the escaped name";
    EXPECT_EQ(WidgetSearch::countShowing("第一名"), 0)
        << "the first place's face says it, and its holder's name stands beside";
    // The button of the cell at index 1 has to send sort 2, the number the server gave that row,
    // and not the index.
    click("pgvListAward/1/btn_lingqu");
    EXPECT_EQ(lastSent<CS_RANK_ACTIVITY_AWARD>().sort, 2);

    // The fourth tab is type 4, which starts on day 4. Its panel was not asked for when the types
    // were listed on day 2, so the press has to ask.
    click("btnLise/3");
    EXPECT_EQ(lastSent<CS_RANK_ACTIVITY_PANEL>().type, 4);
    // No row of this panel has a rank band, only value bands of 1000 to 1999, 2000 to 2999 and
    // 3000 to 3999. The player's 2500 lies in the second.
    SC_RANK_ACTIVITY_PANEL spending{.type = 4, .first_value = 2500};
    for (int sort = 1; sort <= 3; ++sort) {
        spending.rank_awards.push_back({.sort = sort,
                                        .awards = {{.tid = 10002, .num = 100 * sort}},
                                        .target_value_min = 1000 * sort,
                                        .target_value_max = 1000 * sort + 999,
                                        .state = RankActivityRankAwardState::NotDone});
    }
    receive(spending);
    advance(4s);
    inspect<OpenActivityPromtRankContentView>("target-only");
    EXPECT_TRUE(isVisible("wtRightPanelNoRank/scValues/zhuangtai33/rightTime"));
    EXPECT_FALSE(isVisible("wtRightPanelNoRank/wtOpenState")) << "the wait before the start is told once";
    EXPECT_GE(textFrameOf("pgvListAward/0/rankStateDetail").x, widget("pgvListAward/0").getDerivedRect().x)
        << "a target's title starts inside its row";

    click("btn_xiangqing");
    EXPECT_EQ(lastSent<CS_RANK_ACTIVITY_RANK>().type, 4);
    receive(SC_RANK_ACTIVITY_RANK{.type = 4,
                                  .list = {{.player_name = "林清歌", .first_value = 9800, .vip = 2},
                                           {.player_name = "沈若溪", .first_value = 8600},
                                           {.player_name = "宁远舟", .first_value = 7200},
                                           {.player_name = "苏念瑶", .first_value = 5400}}});
    advance(100ms);
    inspect<OpenActivityPromtRankListView>();
    // The entries are sent without a place, so the 4 on the row at index 3 comes from its position
    // in the list. The player's own row names no place either and says so in words.
    EXPECT_EQ(textOf("pgvRank/3/scRank/labRank"), "4");
    EXPECT_EQ(textOf("wtMyRank/scRank/labRank"), "未上榜");

    // A full ranking: twenty of the longest names, sums of eight digits.
    SC_RANK_ACTIVITY_RANK full{.type = 4};
    // The sums run from 12,245,678 for the first place down to 10,345,678 for the twentieth, eight
    // digits throughout. Every third place has no VIP level, so rows with and without one are
    // drawn in the same list.
    for (int place = 1; place <= 20; ++place) {
        full.list.push_back({.player_name = LongNames::player(static_cast<std::size_t>(place)),
                             .first_value = 12'345'678 - place * 100'000,
                             .vip = place % 3 == 0 ? 0 : 12});
    }
    // The list window is still open, so this second answer has to replace the four rows it shows.
    receive(full);
    advance(100ms);
    inspectThroughList<OpenActivityPromtRankListView>("pgvRank", "many");
}

// A ranked activity says that it is open while it runs; once it is over, the window says only that.
TEST_F(RankActivities, ARankedActivitySaysItIsOpenOnlyWhileItRuns) {
    listTheTypes(2);
    receive(rankedPanel(2, 3, {RankActivityRankAwardState::NotDone}));
    ASSERT_TRUE(OpenActivityController::get().openPromtRankView(2));
    advance(100ms);
    EXPECT_TRUE(showsText("已开启"));
    EXPECT_FALSE(showsText("活动已结束"));

    // Five seconds past the end. No message follows, so the open window has to notice from the
    // clock alone that the activity is over.
    setServerTime(at(3, 0, 0, 5));
    advance(1s);
    EXPECT_TRUE(showsText("活动已结束"));
    EXPECT_FALSE(showsText("已开启"));
}

// The list opens on the last claimable row, and whichever rows it draws as it scrolls keep the marks of their places:
// a row not yet reached below a claimable one shows none.
TEST_F(RankActivities, TheListOpensOnTheLastClaimableRowAndRowsDrawnAsItScrollsKeepTheirMarks) {
    using namespace RankActivityRankAwardState;
    listTheTypes(2);
    receive(rankedPanel(1, 1, {CanGet, NotDone, NotDone, NotDone, CanGet}));
    ASSERT_TRUE(OpenActivityController::get().openPromtRankView(1));
    advance(100ms);
    auto& list = widget<zel::PagedGridView>("pgvListAward");
    // Opening on the last claimable row, and not on the first, brings index 4 to the end of the
    // visible range.
    EXPECT_EQ(list.getEndIndex(), 4) << "the target row";
    // Binds the layout to the cell that now stands for this index. It is asked only for rows
    // between the list's begin and end index, since the grid has cells just for the rows in view.
    const auto markShown = [&list](int index) {
        return layout::OpenServiceAtList::ListAward{list.getVisitItem(index)}.lingqu_zhuangtai->isVisible();
    };
    // Checks each row in view, whichever they are, so it holds for any scroll position: indices 0
    // and 4 show a mark and 1 to 3 show none.
    const auto expectMarks = [&list, &markShown](const char* where) {
        for (int index = list.getBeginIndex(); index <= list.getEndIndex(); ++index) {
            EXPECT_EQ(markShown(index), index == 0 || index == 4) << "row " << index + 1 << ", " << where;
        }
    };
    expectMarks("opened");
    // Row 1 has to be out of view before the panel comes again. Marks worked out from the rows
    // drawn so far, and not from the panel, would then come out wrong on rows 2 to 4.
    list.jumpToChildByIndex(4);
    receive(rankedPanel(1, 1, {CanGet, NotDone, NotDone, NotDone, CanGet}));  // drawn again without the first row
    advance(100ms);
    expectMarks("a new panel scrolled down");
}

TEST_F(RankActivities, TheLinksCarryTheRankTypeToTheTowerAndShowTheLeastGrownPetsExpBooks) {
    namespace Source = BagDefine::Source;
    listTheTypes(2);
    receive(rankedPanel(1, 2, {RankActivityRankAwardState::NotDone}));
    ASSERT_TRUE(OpenActivityController::get().openPromtRankView(1));
    advance(100ms);
    // The same window is handed to both links below, so this reference relies on neither of them
    // closing it.
    auto& window = view<OpenActivityPromtRankContentView>();

    // Type 1 ranks level: the tower's entry points at its first award that raises it.
    ASSERT_TRUE(RankActivityLinks::follow(Source::WU_DOU_ZHI_DIAN, 1, window));
    advance(300ms);
    ASSERT_TRUE(isOpen<TowerPVPEnterView>());
    EXPECT_TRUE(game().ui().findView<TowerPVPEnterView>()->getChildByPath("wtAward/arrow"));
    // The tower is closed again so that the second link starts from the rank window alone.
    close<TowerPVPEnterView>();

    // The two pets share their kind and star and differ in level, 30 against 4. The lower one is
    // chosen although it is a combined companion and not the one fighting.
    receive(SC_PET_LIST{
        {{.id = "grown", .tid = 101, .level = 30, .star = 1, .state = PetConst::PetState::Fight},
         {.id = "young", .tid = 101, .level = 4, .star = 1, .state = PetConst::PetState::Combine, .combi_pos = 1}}});
    ASSERT_TRUE(RankActivityLinks::follow(Source::PET_CULTIVATE, 1, window));
    advance(100ms);
    ASSERT_TRUE(isOpen<PetNatureView>());
    EXPECT_EQ(view<PetNatureView>().getPetVo()->getId(), "young");
    EXPECT_TRUE(isVisible("levelupneed")) << "the exp books open over the growth page";
}

// The star ranking leads to the companions' star page, which this window would stand over: it closes first. The
// merge page, once the way to more stars, leaves it open.
TEST_F(RankActivities, TheStarLinkClosesTheWindowBeforeTheStarPageOpens) {
    namespace Source = BagDefine::Source;
    listTheTypes(7);
    receive(SC_PET_LIST{{{.id = "grown", .tid = 101, .level = 30, .star = 1, .state = PetConst::PetState::Fight}}});
    receive(rankedPanel(RankType::star, 2, {RankActivityRankAwardState::NotDone}));
    ASSERT_TRUE(OpenActivityController::get().openPromtRankView(RankType::star));
    advance(100ms);
    // Reads the links from the game's own configuration table, through the first target of the
    // star ranking, so a changed table shows up here.
    const auto linkIds = [] {
        const auto row = ConfigManager::getConfig<RankActivityCfgRow>(table::rank_activity_cfg).find(RankType::star);
        std::vector<int> ids;
        for (const auto& link : RankActivityLinks::of(row->target.front())) ids.push_back(link.linkId);
        return ids;
    };
    EXPECT_EQ(linkIds(), std::vector<int>{Source::PetStar}) << "the star ranking's way";

    // This way must leave the rank window open.
    ASSERT_TRUE(
        RankActivityLinks::follow(Source::PET_RISE_STAR, RankType::star, view<OpenActivityPromtRankContentView>()));
    advance(100ms);
    EXPECT_TRUE(isOpen<OpenActivityPromtRankContentView>());
    // The page is closed here so that the last check can only be met by the second link opening it
    // again.
    game().ui().close("PetViewMaster");
    advance(100ms);

    ASSERT_TRUE(RankActivityLinks::follow(Source::PetStar, RankType::star, view<OpenActivityPromtRankContentView>()));
    advance(100ms);
    EXPECT_FALSE(isOpen<OpenActivityPromtRankContentView>());
    EXPECT_TRUE(game().ui().isOpened("PetViewMaster"));
}

TEST_F(RankActivities, TheExchangeButtonHidesNoWindowBehindItWhileThePetsPageIsNotOffered) {
    listTheTypes(2);
    // Opened first, so the rank window stands over it. The press on the exchange button must leave
    // both of them open.
    open<WelfareView>();
    ASSERT_TRUE(OpenActivityController::get().openPromtRankView(1));
    step();
    click("btn_duiihuan");
    step();
    EXPECT_TRUE(game().ui().getOpenedUI("WelfareView")) << "the welfare window stays in sight";
    EXPECT_TRUE(game().ui().getOpenedUI("OpenActivityPromtRankContentView"));
}

}  // namespace

// Shows one figure at a time and counts the pixels it draws on a narrow strip along each side of
// the panel. A figure that reaches a strip would be cut by the panel, so both counts must be zero.
TEST_F(RankActivities, EachFeaturedPetsFigureStandsWhollyInsideItsPanel) {
    listTheTypes(2);
    receive(rankedPanel(1, 2, {RankActivityRankAwardState::NotDone}));
    ASSERT_TRUE(OpenActivityController::get().openPromtRankView(1));
    advance(100ms);
    const auto& root = *view<OpenActivityPromtRankContentView>().getRootWidget();
    const engine::Rect area = root.getChild("wtModel")->getWorldBoundingBox();
    // A figure wider than the panel is cut where the panel clips it: it draws up to the panel's very edges.
    constexpr float EDGE = 3;
    const engine::Rect leftEdge{area.x, area.y, EDGE, area.height};
    const engine::Rect rightEdge{area.right() - EDGE, area.y, EDGE, area.height};
    // Binding the temporary to a const reference keeps the layout wrapper alive to the end of the
    // test.
    const auto& holders = layout::OpenServiceAtList{view<OpenActivityPromtRankContentView>().getRootWidget()};
    const auto pets = ConfigManager::getSystemParam(param::PromtRankPets);
    // The loop below takes pets.at(0) to pets.at(3), so any other number of configured pets has to
    // stop the test here.
    ASSERT_EQ(countOf(pets), 4);
    for (int slot = 1; slot <= 4; ++slot) {
        // All holders are hidden first, or a neighbour left visible would add its pixels to this
        // pet's count.
        for (const auto& holder : holders.wtModel.wtPetModel) holder->setVisible(false);
        auto& holder = *holders.wtModel.wtPetModel.at(slot - 1);
        holder.setVisible(true);
        // The figure has to be drawn as the only visible one before its pixels are counted.
        advance(100ms);
        EXPECT_EQ(PictureLook::pixelsDrawnOver(game().director(), holder, leftEdge), 0) << "pet " << pets.at(slot - 1);
        EXPECT_EQ(PictureLook::pixelsDrawnOver(game().director(), holder, rightEdge), 0) << "pet " << pets.at(slot - 1);
    }
}
