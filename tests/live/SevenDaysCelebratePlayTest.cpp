// The seven-day celebration against the development server over real sockets: a new server's first day, a claim
// into the bag, a shut destination, the preview of a later day, the fragment exchange on the fourth day, and the
// button gone after the midnight that ends the seventh.
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "protocol/OpenActivityProtocol.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/combSerCelebrate/CombSerCelebrateController.h"
#include "zelgame/combSerCelebrate/model/CombSerCelebrateModel.h"
#include "zelgame/combSerCelebrate/view/CombSerCelebrateView.h"
#include "zelgame/common/AwardClaim.h"
#include "zelgame/fourDaysCelebration/FourDaysCelebrationController.h"
#include "zelgame/fourDaysCelebration/model/FourDaysCelebrationModel.h"
#include "zelgame/fourDaysCelebration/view/FourDaysCelebrationView.h"
#include "zelgame/friend/view/FriendOperationView.h"
#include "zelgame/openactivity/OpenActivityController.h"
#include "zelgame/openactivity/model/OpenActivityModel.h"
#include "zelgame/openactivity/model/constData/OpenActivityDefine.h"
#include "zelgame/openactivity/view/OpenActivityPromtRankContentView.h"
#include "zelgame/openactivity/view/OpenActivityPromtRankListView.h"
#include "zelgame/sevenDaysCelebrate/SevenDaysCelebrateController.h"
#include "zelgame/sevenDaysCelebrate/model/SevenDaysCelebrateModel.h"
#include "zelgame/sevenDaysCelebrate/view/SevenDaycelebrationPreview.h"
#include "zelgame/sevenDaysCelebrate/view/SevenDaysCelebrateLinkWayView.h"
#include "zelgame/sevenDaysCelebrate/view/SevenDaysCelebrateView.h"
#include "zelgame/tip/view/rewards/GetItemView.h"

namespace {

namespace RankActivityRankAwardState = OpenActivityDefine::RankActivityRankAwardState;

// The item that the seven-day celebration's pet is exchanged for; the four-day celebration of the
// cycle has its own, CYCLE_FRAGMENT.
constexpr int FRAGMENT = 2210001;
constexpr int CYCLE_FRAGMENT = 2210002;
// The achievement for logging in on the first day, which a new character has already reached.
constexpr int FIRST_LOGIN = 1001;
/// The third day's row that names three ways: the pet dungeon, the expedition and the guild's dig.
constexpr int SEVERAL_WAYS = 3004;
constexpr int MIDDLE_EXP_BOOK = 2060001;
constexpr int CELEBRATION_BOUND_GOLD = 10002;

// Starts each test at level 25 on the server's first day with the HUD uncovered. The tests move
// the server's day, counters and bots by gm commands, wait until the client's models follow, and
// compare the bag before and after a claim.
class SevenDaysCelebratePlay : public AgainstServer {
protected:
    SevenDaysCelebratePlay() : AgainstServer(Link::Sockets) {}

    void SetUp() override {
        AgainstServer::SetUp();
        // Level 25 lies between the limits that the tests rely on: the pet dungeon opens at 21,
        // the guild's tasks at 26 and the expedition at 36.
        gm("level 25");
        gm("openday 1");
        advance(8s);  // the functions of the new level fly to their buttons
        // Windows that opened by themselves would lie over the HUD's buttons that the tests click.
        game().ui().closeAllTopUIWithoutAllwayAlivie();
        step();
    }

    static SevenDaysCelebrateModel& celebration() { return SevenDaysCelebrateController::getModel(); }
    // Counts in the client's bag, so a gain shows only after the client has heard of it.
    static std::int64_t held(int tid) { return BagController::getModel().getCntByItemTId(tid); }
    // The window of gains may open a moment after a claim or not at all, so it gets half a second
    // and is closed only if it is there.
    void closeGains() {
        advance(0.5s);
        if (isOpen<GetItemView>()) close<GetItemView>();
    }
    void openFromTheHud() {
        click("btnOpenSeverCelebrate");
        advanceUntil([this] { return isOpen<SevenDaysCelebrateView>(); });
        advance(0.2s);
    }
    /// Asks for a promotion rank's row, shown claimable or not, and gives what the bag gained of the item.
    std::int64_t claimRankRow(int type, int sort, int tid) {
        // The request goes through the controller and not through a button, so it reaches the
        // server even for a row that the window would not let him claim. A result of 0 means that
        // nothing was paid. The wait is fixed, since a refusal leaves nothing to wait for.
        const auto before = held(tid);
        OpenActivityController::get().reqRankActivityAward(type, sort);
        advance(1s);
        closeGains();
        return held(tid) - before;
    }
};

TEST_F(SevenDaysCelebratePlay, ANewServersCelebrationIsClaimedExchangedAndGoneAfterTheSeventhDay) {
    ASSERT_TRUE(isVisible("btnOpenSeverCelebrate"));
    EXPECT_EQ(celebration().getCelebrateOpenDay(), 1);
    EXPECT_EQ(celebration().getAchievementState(FIRST_LOGIN), AwardClaimState::CanGet) << "the first login counts";
    openFromTheHud();
    EXPECT_EQ(view<SevenDaysCelebrateView>().getSelectedDay(), 1);

    const auto copper = BagController::getModel().getCntByItemTId(10012);
    const auto fragments = held(FRAGMENT);
    // Another claimable row may stand above the login row, so the top row is claimed up to twice;
    // the check below makes sure that the login row was among them.
    for (int claims = 0; claims < 2 && isVisible("pgRewards/0/btnGet"); ++claims) {
        click("pgRewards/0/btnGet");
        advanceUntil([this] { return isOpen<GetItemView>(); });
        closeGains();
    }
    EXPECT_EQ(celebration().getAchievementState(FIRST_LOGIN), AwardClaimState::AlreadyGot);
    EXPECT_EQ(held(FRAGMENT), fragments + 2) << "the login row gives two fragments";
    EXPECT_GT(BagController::getModel().getCntByItemTId(10012), copper);

    // With the claims made, the top row offers a way to go instead. Its destination is shut at
    // level 25, so a message comes and the window stays.
    click("pgRewards/0/btnGo");
    advance(0.5s);
    EXPECT_TRUE(showsText("活动已结束")) << "the guild's tasks open at level 26";
    EXPECT_TRUE(isOpen<SevenDaysCelebrateView>());

    // The fourth day has not come yet on the first, so its tab opens the preview and not the day's
    // page.
    click("wtDay4");
    advanceUntil([this] { return isOpen<SevenDaycelebrationPreview>(); });
    close<SevenDaycelebrationPreview>();
    game().ui().closeAllTopUIWithoutAllwayAlivie();
    step();

    gm("openday 4");
    // Brings at least the ten fragments that the pet costs, on top of the two from the login row.
    gm("fragments 10");
    advanceUntil([] { return celebration().getCelebrateOpenDay() == 4 && held(FRAGMENT) >= 10; });
    openFromTheHud();
    click("wtDay4");
    advance(0.2s);
    click("wtPet/btnRecharge");
    advanceUntil([] { return celebration().isPetHasGet(1); });
    closeGains();
    EXPECT_TRUE(isVisible("wtPet/imgAlGot"));
    // Two from the login row and ten from the command, less the ten paid for the pet, leave two
    // more than at the start.
    EXPECT_EQ(held(FRAGMENT), fragments + 12 - 10);
    close<SevenDaysCelebrateView>();

    gm("openday 7");
    // In the last minute of the seventh day the button must still be there, so the celebration
    // ends with midnight and not with the day's beginning.
    gm("clockto 23 59");
    advanceUntil([] { return celebration().getCelebrateOpenDay() == 7; });
    EXPECT_TRUE(isVisible("btnOpenSeverCelebrate"));
    gm("newday");
    advanceUntil([] { return !celebration().isSevenDaysCelebrateOpen(); });
    advance(1s);
    EXPECT_FALSE(isVisible("btnOpenSeverCelebrate")) << "the button goes with the seventh day";
}

TEST_F(SevenDaysCelebratePlay, AnAchievementOfSeveralWaysListsThemAndFollowsOnlyAnOpenOne) {
    gm("openday 3");
    advanceUntil([] { return celebration().getCelebrateOpenDay() == 3; });
    openFromTheHud();
    click("wtDay3");
    advance(0.2s);
    const auto rows = celebration().getSortConfigAchieveListByDay(3);
    // The list is sorted for display, so the row's position has to be looked up by its id. A
    // missing row gives the length of the list, which the next line stops at before a path to no
    // row is built.
    const auto at = std::ranges::find(rows, SEVERAL_WAYS, &CelebrationRow::id) - rows.begin();
    ASSERT_LT(at, countOf(rows));
    const std::string go = fmt::format("pgRewards/{}/btnGo", at);
    const engine::Vec2 list = widget<zel::Widget>("pgRewards").getScreenCenter();
    // The row may lie below the visible part of the list. The drags end when its button shows, or
    // after as many as there are rows, so a button that never appears cannot hang the test.
    for (int drags = 0; drags < countOf(rows) && !isVisible(go); ++drags) drag(list, list + engine::Vec2{0, 139});
    click(go);
    advanceUntil([this] { return isOpen<SevenDaysCelebrateLinkWayView>(); });
    // The ways count from 0: the pet dungeon, the expedition, and the guild's dig at 2.
    EXPECT_EQ(textOf("pgv1/2/lab1"), "帮派挖宝");
    // The picture of the window should not hold messages left from before.
    letMessagesPass();
    inspect<SevenDaysCelebrateLinkWayView>("live");

    // At level 25 this way is shut, so the click only brings the message and the list stays open
    // for the next choice.
    click("pgv1/1");  // the expedition opens at level 36
    advance(0.5s);
    EXPECT_TRUE(showsText("活动已结束"));
    EXPECT_TRUE(isOpen<SevenDaysCelebrateLinkWayView>());
    click("pgv1/0");  // the pet dungeon, open from level 21
    advanceUntil([this] { return !isOpen<SevenDaysCelebrateLinkWayView>(); });
    EXPECT_TRUE(isOpen<SevenDaysCelebrateView>()) << "only the list of ways closes";
}

TEST_F(SevenDaysCelebratePlay, AfterAMergeItsCelebrationCountsFromTheMergeDayAndClaimsIntoTheBag) {
    gm("level 30");  // the merge activities' function
    gm("mergeday 2 1");
    advanceUntil([] { return CombSerCelebrateController::getModel().isCombSerCelOpen(); });
    auto& merge = CombSerCelebrateController::getModel();
    // The opening and the rows are waited for separately, since the celebration can count as open
    // before its rows are there.
    advanceUntil([&merge] { return !merge.getServerAchieveListData().empty(); });
    EXPECT_EQ(merge.getCelebrateOpenDay(), 3) << "the second merge day of seven";
    open<CombSerCelebrateView>();
    advance(0.2s);
    EXPECT_EQ(view<CombSerCelebrateView>().getSelectedDay(), 3);
    const auto books = held(MIDDLE_EXP_BOOK);
    // A row of the same day that is not yet reached, so the claim below has to come from another
    // one.
    EXPECT_EQ(merge.getAchievementState(3001), AwardClaimState::CanNotGet) << "one day logged in of three";
    // The claimable row stands on top; the checks after it show that it is 3003, worth five books.
    click("pgRewards/0/btnGet");
    advanceUntil([this] { return isOpen<GetItemView>(); });
    closeGains();
    EXPECT_EQ(held(MIDDLE_EXP_BOOK), books + 5) << "the third day's level row";
    EXPECT_EQ(merge.getAchievementState(3003), AwardClaimState::AlreadyGot);

    // Ends the merge again, and the celebration must close in the client without a new login.
    gm("mergeday 0 0");
    advanceUntil([&merge] { return !merge.isCombSerCelOpen(); });
}

TEST_F(SevenDaysCelebratePlay, TheCyclesFourDayCelebrationIsClaimedWhileItsKindIsOpen) {
    gm("level 30");
    gm("cycle 2");
    auto& four = FourDaysCelebrationController::getModel();
    // A day count above 0 is waited for as well, because the checks below need the day and not
    // just the open activity.
    advanceUntil([&four] { return four.checkActivityOpen() && four.getDayCount() > 0; });
    EXPECT_EQ(four.getActivityRingIdx(), 2);
    EXPECT_EQ(four.getPetExhangeItemTid(), CYCLE_FRAGMENT) << "round 2's pet costs the cycle's fragments";
    // The new level's functions fly to their buttons again, as after the level set in SetUp.
    advance(8s);
    game().ui().closeAllTopUIWithoutAllwayAlivie();
    FourDaysCelebrationController::get().openEnter();
    advanceUntil([this] { return isOpen<FourDaysCelebrationView>(); });
    advance(0.2s);
    EXPECT_EQ(view<FourDaysCelebrationView>().getSelectedDay(), 1);
    const auto fragments = held(CYCLE_FRAGMENT);
    // Both claims click the top row, so the order of the ids matters: 2202 is claimed first, and
    // then 2201 takes its place.
    for (const int row : {2202, 2201}) {
        click("pgvMissionItemList/0/btnReceive");
        advanceUntil([this] { return isOpen<GetItemView>(); });
        closeGains();
        EXPECT_EQ(four.getAchievementState(row), AwardClaimState::AlreadyGot) << "the higher claimable id leads";
    }
    EXPECT_EQ(held(CYCLE_FRAGMENT), fragments + 3) << "the first day's login row";

    gm("cyclenext");  // the cycle moves on, and its claims stay taken
    advance(1s);
    ASSERT_TRUE(four.checkActivityOpen());
    // The claim must survive the step to the next cycle while the activity stays open.
    EXPECT_EQ(four.getAchievementState(2202), AwardClaimState::AlreadyGot);
    const auto& firstDay = four.getActivityConfig(1);
    // The table's sort field carries the achievement's id, so the row and the type that the
    // request needs are found by it.
    const auto row = std::ranges::find(firstDay, 2202, &FourDayAchieveCfg::sort);
    ASSERT_NE(row, firstDay.end());
    // Asks for the taken row once more, past the window, whose button would no longer offer it;
    // the count of fragments must stay as it was.
    FourDaysCelebrationController::get().requestGetAchievementAward(row->type, row->sort);
    advance(1s);
    EXPECT_EQ(held(CYCLE_FRAGMENT), fragments + 3) << "a row claimed before the cycle moved on";
    gm("cycleend");
    advanceUntil([&four] { return !four.checkActivityOpen(); });
}

TEST_F(SevenDaysCelebratePlay, ThePromotionRanksRankThePlayerAmongTheBotsAndPayAReachedTarget) {
    gm("openday 1");
    // Counter 4 holds the pet levels that the first day's ranking measures; 70 is enough to reach
    // that ranking's target.
    gm("counter 4 70");
    gm("rankfill 30");
    auto& ranks = OpenActivityController::getModel();
    advanceUntil([&ranks] { return !ranks.rankActivities().getRankActivityTabTypeList().empty(); });
    ASSERT_TRUE(isVisible("btnPromtRank"));
    click("btnPromtRank");
    advanceUntil([this] { return isOpen<OpenActivityPromtRankContentView>(); });
    advanceUntil([&ranks] {
        // The awards are empty until the server's panel has come, and at() would throw on a
        // missing row, so contains() has to come first.
        const auto& awards = ranks.rankActivities().getRankActivityPanelInfoByType(1).rank_awards;
        return awards.contains(5) && awards.at(5).state == RankActivityRankAwardState::CanGet;
    });
    EXPECT_EQ(view<OpenActivityPromtRankContentView>().getLookType(), 1) << "the first day's type runs";
    const auto& panel = ranks.rankActivities().getRankActivityPanelInfoByType(1);
    EXPECT_GT(panel.self_rank, 0);
    // Four rows for bands of places and, as the fifth, the target that is paid for the value
    // reached.
    EXPECT_EQ(panel.rank_awards.size(), 5U);
    EXPECT_TRUE(ranks.isHaveAwardCanGet(1));

    const auto books = held(MIDDLE_EXP_BOOK);
    advance(0.2s);
    // The list counts from 0, so position 4 is the target row, which the model knows as 5.
    click("pgvListAward/4/btn_lingqu");
    advanceUntil([&ranks] {
        return ranks.rankActivities().getRankActivityPanelInfoByType(1).rank_awards.at(5).state ==
               RankActivityRankAwardState::HasGet;
    });
    EXPECT_EQ(held(MIDDLE_EXP_BOOK), books + 5);

    click("btn_xiangqing");
    advanceUntil([this] { return isOpen<OpenActivityPromtRankListView>(); });
    // The list of ranks is null until the server has answered, so the size may be read only after
    // this wait.
    advanceUntil([&ranks] { return ranks.rankActivities().getRankListByType(1) != nullptr; });
    EXPECT_GT(ranks.rankActivities().getRankListByType(1)->size(), 1U) << "the bots are ranked too";
}

TEST_F(SevenDaysCelebratePlay, APromotionRankPaysNothingBeforeItsStartAndOnlyTheBandItsPlayerHeldAtItsEnd) {
    gm("counter 4 9999");  // the first day's pet levels, above everyone's
    gm("counter 22 99");   // the second day's measure, above its target before that type starts
    gm("rankfill 5");
    auto& controller = OpenActivityController::get();
    const auto& ranks = OpenActivityController::getModel().rankActivities();
    advanceUntil([&ranks] { return !ranks.getRankActivityTabTypeList().empty(); });
    // Names the fixture's claim for the two rankings below: type, row and the item that would be
    // gained.
    const auto claimed = [this](int type, int sort, int tid) { return claimRankRow(type, sort, tid); };

    // The second type's panel is asked for by hand, because its target must be seen as not
    // claimable before its day.
    controller.sendRankActivityPanel(2);
    advanceUntil([&ranks] { return !ranks.getRankActivityPanelInfoByType(2).isEmpty(); });
    EXPECT_NE(ranks.getRankActivityPanelInfoByType(2).rank_awards.at(5).state, RankActivityRankAwardState::CanGet);
    // The counter is already above the target, so nothing but the missing start can hold the award
    // back.
    EXPECT_EQ(claimed(2, 5, MIDDLE_EXP_BOOK), 0) << "the second day's target before the second day";

    gm("openday 2");  // the first day's type has ended, with the player first
    advanceUntil([&ranks] {
        // The first place becomes claimable only when the type has ended, so this wait also tells
        // that the end has been worked out.
        const auto& awards = ranks.getRankActivityPanelInfoByType(1).rank_awards;
        return awards.contains(1) && awards.at(1).state == RankActivityRankAwardState::CanGet;
    });
    EXPECT_EQ(claimed(1, 1, CELEBRATION_BOUND_GOLD), 500);

    // His own value falls to nothing and the bots rise, so a rank worked out afresh would no
    // longer be 1.
    gm("counter 4 0");
    gm("rankbots 100");  // now everyone else is above him
    controller.sendRankActivityPanel(1);
    advance(1s);
    EXPECT_EQ(ranks.getRankActivityPanelInfoByType(1).self_rank, 1) << "where he stood at the end";
    // Rows 2 to 4 belong to places that he did not hold. Row 5 is left out, since it pays for a
    // value and not for a place.
    for (const int sort : {2, 3, 4}) EXPECT_EQ(claimed(1, sort, CELEBRATION_BOUND_GOLD), 0) << "band " << sort;
}

// Two players on one board: the rival above the client leads it, both stand in the list, and the leader's name in the
// first row opens his menu.
TEST_F(SevenDaysCelebratePlay, ARivalLeadsTheFirstDaysBoardAndHisNameOpensHisMenu) {
    const auto& ranks = OpenActivityController::getModel().rankActivities();
    advanceUntil([&ranks] { return !ranks.getRankActivityTabTypeList().empty(); });
    RawPlayer rival(server, "rival");
    // The two values lie far apart and above the bots', so the places are certain: the rival first
    // and the client second.
    rival.gm("counter 4 9999");
    gm("counter 4 5000");  // the first day's pet levels, both above every bot
    click("btnPromtRank");
    advanceUntil([this] { return isOpen<OpenActivityPromtRankContentView>(); });
    // Asked for again, because a panel that came before the rival's value rose would not name him.
    OpenActivityController::get().sendRankActivityPanel(1);
    advanceUntil([&] { return ranks.getRankActivityPanelInfoByType(1).no1_name == rival.name(); });
    EXPECT_EQ(ranks.getRankActivityPanelInfoByType(1).self_rank, 2);
    advance(0.3s);
    widget<zel::PagedGridView>("pgvListAward").jumpToTop();  // it opens on the target row, which he has reached
    advance(0.3s);
    EXPECT_TRUE(showsText(rival.name()));

    click("btn_xiangqing");
    advanceUntil([this] { return isOpen<OpenActivityPromtRankListView>(); });
    advanceUntil([&ranks] { return ranks.getRankListByType(1) != nullptr; });
    const auto& list = *ranks.getRankListByType(1);
    ASSERT_GE(list.size(), 2U);
    // The board is in order of rank, so position 0 is the rival and position 1 the client with his
    // 5000.
    EXPECT_EQ(list.at(0).player_id, rival.id());
    EXPECT_EQ(list.at(1).first_value, 5000);
    close<OpenActivityPromtRankListView>();

    click("pgvListAward/0/labFirstName");
    advanceUntil([this] { return isOpen<FriendOperationView>(); });
    EXPECT_TRUE(showsText(rival.name()));
}

// A client that never asks for the panel of an ended type, and plays on, is paid for where he stood at its end.
TEST_F(SevenDaysCelebratePlay, APlayerWhoNeverAskedForAnEndedTypesPanelIsPaidForHisPlaceAtItsEnd) {
    const auto& ranks = OpenActivityController::getModel().rankActivities();
    advanceUntil([&ranks] { return !ranks.getRankActivityTabTypeList().empty(); });
    RawPlayer rival(server, "rival");
    // A value among the bots and not above them, so that the first place at the end is a bot's.
    rival.gm("counter 4 12");  // among the first day's bots
    gm("rankfill 30");
    advance(1s);
    gm("openday 2");  // the first day's type has ended
    // Lets the day's change take effect before the rival's value grows; otherwise the growth could
    // still count for the first day.
    advance(1s);
    rival.gm("counter 4 99999");  // his pets grow the day after
    // Clears what came in before, so that the panel read below is the answer to this request.
    rival.forget();
    rival.send(CS_RANK_ACTIVITY_PANEL{.type = 1});
    advance(0.5s);
    const auto panels = rival.received<SC_RANK_ACTIVITY_PANEL>();
    // back() on an empty list would be undefined, so the test has to stop here if no panel came.
    ASSERT_FALSE(panels.empty());
    // The value is the 12 of the type's end, not the 99999 of the day after, although he had not
    // asked for a panel before.
    EXPECT_EQ(panels.back().first_value, 12);
    EXPECT_GT(panels.back().self_rank, 1);
    const auto first = std::ranges::find(panels.back().rank_awards, 1, &RankAwardRow::sort);
    ASSERT_NE(first, panels.back().rank_awards.end());
    EXPECT_NE(first->state, RankActivityRankAwardState::CanGet) << "the first place, held by a bot at the end";
}

// The measures come from play: the xinfa held for the collection board, the pet dungeon's top stage for its own.
TEST_F(SevenDaysCelebratePlay, APromotionRanksMeasureIsWhatThePlayersPlayHasReached) {
    constexpr int COLLECTION = 2;
    constexpr int DUNGEON = 5;
    const auto& ranks = OpenActivityController::getModel().rankActivities();
    advanceUntil([&ranks] { return !ranks.getRankActivityTabTypeList().empty(); });
    // Asks for the type's panel and gives the player's own value on it. The wait is fixed, because
    // the value may be the same as before.
    const auto valueOn = [this, &ranks](int type) {
        OpenActivityController::get().sendRankActivityPanel(type);
        advance(1s);
        return ranks.getRankActivityPanelInfoByType(type).first_value;
    };
    const auto held = valueOn(COLLECTION);
    gm("xinfa 5011 1 3");
    // Compared with the value before, since the character may already hold some xinfa.
    EXPECT_EQ(valueOn(COLLECTION), held + 3) << "three copies into the depot";
    gm("petdungeon 12");
    EXPECT_EQ(valueOn(DUNGEON), 12);
}

// The others stop climbing an ended type's board with its end: the next morning's growth moves nobody past him.
TEST_F(SevenDaysCelebratePlay, APromotionRanksPlacesAtItsEndAreThoseOfItsLastEvening) {
    gm("counter 4 12");  // among the bots of the first day, below those of the second
    gm("rankfill 30");
    auto& controller = OpenActivityController::get();
    const auto& ranks = OpenActivityController::getModel().rankActivities();
    advanceUntil([&ranks] { return !ranks.getRankActivityTabTypeList().empty(); });
    // The panel with his own place and the list of all places are two requests; the test keeps
    // both as they stand in the evening.
    controller.sendRankActivityPanel(1);
    controller.sendRankActivityRank(1);
    advanceUntil([&ranks] { return ranks.getRankListByType(1) != nullptr; });
    const int evening = ranks.getRankActivityPanelInfoByType(1).self_rank;
    // A copy and not a reference, because the next answer replaces the model's list and the
    // comparison would then be of the new list with itself.
    const auto board = *ranks.getRankListByType(1);

    gm("openday 2");  // the first day's type has ended
    advanceUntil([&ranks] {
        const auto& awards = ranks.getRankActivityPanelInfoByType(1).rank_awards;
        // Leaving the collecting state marks the end of the type, whether or not he can claim the
        // first row.
        return awards.contains(1) && awards.at(1).state != RankActivityRankAwardState::ISCollecting;
    });
    // Someone must stand above him, so that the front of the board is another player's value and
    // its growth overnight would show.
    ASSERT_GT(evening, 1);
    EXPECT_EQ(ranks.getRankActivityPanelInfoByType(1).self_rank, evening);
    controller.sendRankActivityRank(1);
    advance(1s);
    // The list is asked for afresh after the end, and the sizes are compared before front() is
    // read.
    ASSERT_EQ(ranks.getRankListByType(1)->size(), board.size());
    EXPECT_EQ(ranks.getRankListByType(1)->front().first_value, board.front().first_value) << "the board as it ended";
}

// The activities close with their eighth day: every type has ended by then, so that its places can still be
// claimed, and after the close nothing is paid, not even what was earned.
TEST_F(SevenDaysCelebratePlay, EveryPromotionRanksPlacesAreClaimedOnTheLastDayAndNothingAfterTheClose) {
    constexpr int LAST_TYPE = 8;
    constexpr int TYPE_BEFORE = 7;
    constexpr int TARGET_ROW = 5;
    // With these values the player leads both types, and so also reaches their targets. Type 7's
    // first place and type 8's target are left unclaimed for the check after the close.
    gm("counter 27 36");  // the measures of the two types, above every bot's (about 20 at most on their day)
    gm("counter 28 36");
    gm("rankfill 5");
    const auto& ranks = OpenActivityController::getModel().rankActivities();
    advanceUntil([&ranks] { return !ranks.getRankActivityTabTypeList().empty(); });

    gm("openday 8");
    // On the eighth day the type that runs last must have ended too, or its first place could
    // never be claimed.
    advanceUntil([&ranks] {
        const auto& awards = ranks.getRankActivityPanelInfoByType(LAST_TYPE).rank_awards;
        return awards.contains(1) && awards.at(1).state == RankActivityRankAwardState::CanGet;
    });
    click("btnPromtRank");
    advanceUntil([this] { return isOpen<OpenActivityPromtRankContentView>(); });
    click("btnLise/7");  // the last tab: the types run in the table's order
    advanceUntil([this] { return view<OpenActivityPromtRankContentView>().getLookType() == LAST_TYPE; });
    advance(0.5s);
    inspect<OpenActivityPromtRankContentView>("last day");
    const auto gold = held(CELEBRATION_BOUND_GOLD);
    // Position 0 is the row of the first place, number 1 in the model.
    click("pgvListAward/0/btn_lingqu");
    advanceUntil([&ranks] {
        return ranks.getRankActivityPanelInfoByType(LAST_TYPE).rank_awards.at(1).state ==
               RankActivityRankAwardState::HasGet;
    });
    closeGains();
    EXPECT_EQ(held(CELEBRATION_BOUND_GOLD), gold + 500) << "the last type has ended on the last day";
    // Leaves the HUD clear before the day changes, so that no ranking window stays open over the
    // close.
    game().ui().closeAllTopUIWithoutAllwayAlivie();

    gm("openday 9");
    advanceUntil([] { return !OpenActivityController::getModel().isOpenActivityPromtRankOpen(); });
    // This place was earned and never claimed, so the 0 can only come from the close and not from
    // an earlier claim.
    EXPECT_EQ(claimRankRow(TYPE_BEFORE, 1, CELEBRATION_BOUND_GOLD), 0)
        << "a first place earned, asked for after the close";
    // The target pays for a value and not for a place, and it too must stop with the close.
    EXPECT_EQ(claimRankRow(LAST_TYPE, TARGET_ROW, MIDDLE_EXP_BOOK), 0) << "a target reached, after the close";
}

}  // namespace
