// The cycle's speed ranks against the development server over real sockets: a rival player climbs past the client
// in the fight-power race, the client reads the list and opens the rival's menu, and at the calc time claims its
// bracket and its own target into the bag.
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/OpenServerRankProtocol.h"
#include "protocol/PetBossProtocol.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/friend/view/FriendOperationView.h"
#include "zelgame/loopactivity/LoopActivityController.h"
#include "zelgame/openServerRank/OpenServerRankController.h"
#include "zelgame/openServerRank/model/OpenServerRankModel.h"
#include "zelgame/openServerRank/view/OpenServerRankAwardTipsView.h"
#include "zelgame/openServerRank/view/OpenServerRankView.h"
#include "zelgame/openServerRank/view/SpeedRankDetailsViews.h"
#include "zelgame/petFight/view/PetFightView.h"
#include "zelgame/tip/view/rewards/GetItemView.h"

namespace {

constexpr int FIGHT_RISE = 10;
constexpr int PET_BOSS_RACE = 5;
constexpr int PRIMARY_EXP = 2050001;
constexpr int CLAIMABLE = 3;

class SpeedRankPlay : public AgainstServer {
protected:
    SpeedRankPlay() : AgainstServer(Link::Sockets, {.bots = 4}) {}

    void SetUp() override {
        AgainstServer::SetUp();
        gm("level 30");
        gm("openday 9");  // past the first week, whose buttons would fold the line
        advance(8s);
        game().ui().closeAllTopUIWithoutAllwayAlivie();
        step();
    }
    static OpenServerRankModel& ranks() { return OpenServerRankController::getModel(); }
    /// The rival's fight rises by 90,000 and the client's by 50,000: the rival leads the board.
    void riseBehind(RawPlayer& rival) {
        advance(0.5s);
        rival.gm("counter 2 90000");
        gm("counter 2 50000");
        advance(0.5s);
    }
    void openFromTheHud() {
        advanceUntil([this] { return isVisible("btnTopSpeedRank"); });
        advance(1s);  // the buttons of its line slide to their places
        click("btnTopSpeedRank");
        advanceUntil([this] { return isOpen<OpenServerRankView>(); });
    }
};

TEST_F(SpeedRankPlay, ARivalClimbsPastTheClientWhoReadsTheListOpensHisMenuAndClaimsAtTheCalcTime) {
    gm("cycle 2");
    advanceUntil([] { return ranks().getRankType() == FIGHT_RISE; });
    RawPlayer rival(server, "rival");
    riseBehind(rival);

    openFromTheHud();
    advanceUntil([&] { return ranks().getNo1Name() == rival.name(); });
    EXPECT_EQ(ranks().getSelfRank(), 2);
    EXPECT_EQ(widget<zel::ListView>("lvBrackets").getItemCount(), 3);
    EXPECT_EQ(ranks().getProgress(), ranks().getCurMaxfight() - ranks().getOldMaxfight());
    advance(3s);  // the showcase's companion slides and fades in
    inspect<OpenServerRankView>("fight race");

    click("scOwn/wtFightFace/btnDetails");
    advanceUntil([this] { return isOpen<NewFightPowerRiseRankView>(); });
    advanceUntil([this] { return !view<NewFightPowerRiseRankView>().info().rank_player_list.empty(); });
    advance(0.2s);
    const auto& list = view<NewFightPowerRiseRankView>().info().rank_player_list;
    ASSERT_EQ(list.front().player_id, rival.id());
    EXPECT_EQ(view<NewFightPowerRiseRankView>().info().self_rank, 2);
    click("lvRank/0");
    click("lvRank/0");
    advanceUntil([this] { return isOpen<FriendOperationView>(); });
    EXPECT_TRUE(showsText(rival.name()));
    game().ui().closeAllTopUIWithoutAllwayAlivie();
    step();

    gm("speedcalc");
    openFromTheHud();
    advanceUntil(
        [] { return !ranks().getRankAwardList().empty() && ranks().getRankAwardList().back().state == CLAIMABLE; });
    EXPECT_TRUE(OpenServerRankController::get().isShowRed());
    EXPECT_EQ(ranks().getRankAwardList().at(1).state, CLAIMABLE) << "the second bracket holds places 2 and 3";
    const auto books = BagController::getModel().getCntByItemTId(PRIMARY_EXP);
    advance(0.2s);
    click("wtSelfRow/scClaim/btnGet");
    advanceUntil([] { return ranks().getRankAwardList().back().state == 1; });
    advanceUntil([books] { return BagController::getModel().getCntByItemTId(PRIMARY_EXP) == books + 5; });
    if (isOpen<GetItemView>()) close<GetItemView>();

    click("lvBrackets/0/awardBtn");
    advanceUntil([this] { return isOpen<OpenServerRankAwardTipsView>(); });
    EXPECT_EQ(static_cast<int>(ranks().getRankAwardList().front().daily_award.size()), ranks().getActivityTime());
    inspect<OpenServerRankAwardTipsView>("daily holders");
    gm("cycleend");
}

TEST_F(SpeedRankPlay, FromTheCalcTimeTheBracketsPayThePlaceHeldThenAndNoOther) {
    gm("cycle 2");
    advanceUntil([] { return ranks().getRankType() == FIGHT_RISE; });
    RawPlayer rival(server, "rival");
    riseBehind(rival);
    gm("speedcalc");
    advanceUntil(
        [] { return ranks().getRankAwardList().size() > 1 && ranks().getRankAwardList().at(1).state == CLAIMABLE; });
    const auto goldOf = [this](int sort) {
        const auto before = BagController::getModel().getCntByItemTId(BagDefine::VirtualItem::BindGold);
        OpenServerRankController::get().reqCSSpeedRankAward(FIGHT_RISE, sort);
        advance(1s);
        if (isOpen<GetItemView>()) close<GetItemView>();
        return BagController::getModel().getCntByItemTId(BagDefine::VirtualItem::BindGold) - before;
    };
    EXPECT_EQ(goldOf(2), 500) << "places 2 and 3";

    gm("counter 2 500000");  // after the calc time he would lead
    OpenServerRankController::get().reqCSSpeedRankPanel();
    advance(1s);
    EXPECT_EQ(ranks().getSelfRank(), 2) << "where he stood at the calc time";
    EXPECT_EQ(goldOf(1), 0) << "the first place";
    gm("cycleend");
}

// From the calc time the board stands still: the bots climb no more at the midnight before the race ends.
TEST_F(SpeedRankPlay, TheBoardStandsStillFromTheCalcTimeThroughTheNextMidnight) {
    gm("clockto 3 0");  // the race's calc time falls at 21:00, and it ends at 3:00 the next day
    gm("cycle 2");
    advanceUntil([] { return ranks().getRankType() == FIGHT_RISE; });
    RawPlayer watcher(server, "rival");
    const auto board = [this, &watcher] {
        watcher.forget();
        watcher.send(CS_SPEED_RANK{.rank_type = FIGHT_RISE, .page = 1});
        advance(0.5s);
        const auto replies = watcher.received<SC_SPEED_RANK>();
        std::vector<std::int64_t> values;
        if (!replies.empty())
            for (const auto& entry : replies.back().list) values.push_back(entry.value1);
        return values;
    };
    gm("speedcalc");
    advance(1s);
    const auto atCalc = board();
    ASSERT_GT(atCalc.size(), 1U);
    gm("newday");
    advance(1s);
    ASSERT_EQ(ranks().getRankType(), FIGHT_RISE) << "the race runs past the midnight";
    EXPECT_EQ(board(), atCalc);
    gm("cycleend");
}

// Moving the cycle on stands for the hours it skips: what was claimed before stays claimed.
TEST_F(SpeedRankPlay, AClaimStaysTakenWhenTheCycleIsMovedOn) {
    gm("level 40");
    gm("cycle 3");
    gm("cyclenext");
    advanceUntil([] { return ranks().getRankType() == PET_BOSS_RACE; });
    gm("petbossstage 4");  // past the race's own target
    gm("speedcalc");
    advanceUntil(
        [] { return !ranks().getRankAwardList().empty() && ranks().getRankAwardList().back().state == CLAIMABLE; });
    const int target = ranks().getRankAwardList().back().sort;
    const auto booksFor = [this](int sort) {
        const auto before = BagController::getModel().getCntByItemTId(PRIMARY_EXP);
        OpenServerRankController::get().reqCSSpeedRankAward(PET_BOSS_RACE, sort);
        advance(1s);
        if (isOpen<GetItemView>()) close<GetItemView>();
        return BagController::getModel().getCntByItemTId(PRIMARY_EXP) - before;
    };
    EXPECT_EQ(booksFor(target), 5);

    gm("cyclenext");
    OpenServerRankController::get().reqCSSpeedRankPanel();
    advance(1s);
    ASSERT_EQ(ranks().getRankType(), PET_BOSS_RACE) << "still paying after its calc time";
    EXPECT_EQ(ranks().getRankAwardList().back().state, 1);
    EXPECT_EQ(booksFor(target), 0);
    gm("cycleend");
}

TEST_F(SpeedRankPlay, TheCompanionRaceListsThePetBossRankingAndARowWithinReachIsChallenged) {
    gm("level 40");  // where the pet boss opens
    gm("cycle 3");
    gm("cyclenext");
    advanceUntil([] { return ranks().getRankType() == PET_BOSS_RACE; });
    gm("petbossstage 4");
    advance(0.5s);
    OpenServerRankController::get().openGirlRankDetailsView();
    advanceUntil([this] { return isOpen<GirlRankDetailsView>(); });
    advanceUntil([this] { return view<GirlRankDetailsView>().info().self_rank > 0; });
    advance(0.2s);
    const auto& info = view<GirlRankDetailsView>().info();
    EXPECT_EQ(info.self_value1, 3);
    int offered = -1;
    for (int at = 0; at < static_cast<int>(info.rank_player_list.size()) && offered < 0; ++at) {
        if (isVisible("lvRank/" + std::to_string(at) + "/btnChange")) offered = at;
    }
    ASSERT_GE(offered, 0) << "a generated player at the same stage above the client";
    inspect<GirlRankDetailsView>("challengeable");
    click("lvRank/" + std::to_string(offered) + "/btnChange");
    EXPECT_FALSE(isOpen<GirlRankDetailsView>());
    // The server fights it out with the pet boss formation, which a new character has not yet filled.
    advanceUntil([this] { return showsText("请至少上阵一位") || isOpen<PetFightView>(); });
    gm("cycleend");
}

}  // namespace
