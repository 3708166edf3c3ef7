/*
 * Plays the explore trips from the player's side: clicks and game master commands go in, and the
 * open views, the bag and the controller's scene states are read back. A scene goes from OnExplore
 * to Award when its trip ends, and to Free once the reward is claimed, so most waits hang on these
 * states. Two tests share the fixture's way from the HUD to a started trip; the third speaks the
 * protocol directly through a second player, with no window in between.
 */
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/ExploreProtocol.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/explore/ExploreController.h"
#include "zelgame/explore/model/ExploreModel.h"
#include "zelgame/explore/view/ExplorePopupView.h"
#include "zelgame/explore/view/ExploreSideViews.h"
#include "zelgame/explore/view/ExploreView.h"
#include "zelgame/petDungeon/view/PetDungeonView.h"
#include "zelgame/playhall/view/ActivityNoticeView.h"
#include "zelgame/tip/view/rewards/GetItemView.h"

namespace {

using namespace std::chrono_literals;
using namespace ExploreDefine;

constexpr int EXP_BOOK = 2060001;
constexpr int COPPER_SCENE = 3;

class ExplorePlay : public AgainstServer {
protected:
    void SetUp() override {
        AgainstServer::SetUp();
        gm("level 40");
        gm("gold 1000");
        for (const char* pet : {"pet 101", "pet 102", "pet 104"}) gm(pet);
        advanceUntil([] { return ExploreController::get().isOpen(); });
    }

    // An empty result equals no ExploreState, so a wait that compares with it goes on instead of
    // passing early.
    static std::optional<int> stateOf(int scene) { return ExploreController::get().getExploreState(scene); }

    // Goes through the pet dungeon window to the explore window and then to the scene's door,
    // "door3/btnGo" for scene 3. Each wait is for the window that holds the next widget to click.
    void openScene(int scene) {
        click("btnGirlDup");
        advanceUntil([&] { return isOpen<PetDungeonView>(); });
        ExploreController::get().openEnter();
        advanceUntil([&] { return isOpen<ExploreView>(); });
        click("door" + std::to_string(scene) + "/btnGo");
        advanceUntil([&] { return isOpen<ExplorePopupView>(); });
    }
    // Leaves the scene's popup open: a test that needs the doors behind it has to close it first.
    void startTrip(int scene) {
        openScene(scene);
        click("btnStart");
        advanceUntil([&] { return stateOf(scene) == ExploreState::OnExplore; });
    }
};

TEST_F(ExplorePlay, ATripFindsAnEventAndIsFinishedAtOnceForGold) {
    startTrip(1);
    EXPECT_TRUE(isVisible("btnSweep"));
    gm("exploreevent");
    advanceUntil([&] { return isVisible("box1/imgClaim"); });
    click("box1/imgClaim");
    advanceUntil([&] { return isOpen<GetItemView>(); });
    EXPECT_FALSE(ExploreController::get().isExploreEventAward(1));
    close<GetItemView>();

    // Counted only after the event's award is taken, so books from the event cannot pass for the
    // trip's reward.
    const std::int64_t books = BagModel::get().getCntByItemTId(EXP_BOOK);
    click("btnSweep");
    advanceUntil([&] { return isOpen<ExploreTipsView>(); });
    EXPECT_TRUE(showsText("是否花费20元宝")) << "just under four hours left";
    click("btnConfirm");
    advanceUntil([] { return stateOf(1) == ExploreState::Award; });
    advanceUntil([&] { return isVisible("btnGetAward"); });
    click("btnGetAward");
    advanceUntil([&] { return isOpen<ExploreResultView>(); });
    advanceUntil([] { return stateOf(1) == ExploreState::Free; });
    EXPECT_GT(BagModel::get().getCntByItemTId(EXP_BOOK), books);

    close<ExploreResultView>();
    close<ExplorePopupView>();
    click("btnLog");
    advanceUntil([&] { return isOpen<ExploreLogView>(); });
    EXPECT_EQ(textOf("lvLog/0/labTime"), "立即完成");
}

TEST_F(ExplorePlay, ATripEndsOnTheGameClockAndItsDoorClaimsIt) {
    startTrip(COPPER_SCENE);
    close<ExplorePopupView>();
    gm("clock 120");
    advanceUntil([] { return ExploreController::get().getExploreSceneInfo(COPPER_SCENE)->cur_copper > 0; });
    EXPECT_EQ(stateOf(COPPER_SCENE), ExploreState::OnExplore) << "half way";
    // With the 120 before, the clock has moved 245 minutes, past the four hours of the trip.
    gm("clock 125");
    advanceUntil([] { return stateOf(COPPER_SCENE) == ExploreState::Award; });
    if (isOpen<ActivityNoticeView>()) close<ActivityNoticeView>();  // the moved clock may start an activity
    click("door3/scDoorState");
    advanceUntil([&] { return isOpen<ExploreResultView>(); });
    advanceUntil([] { return stateOf(COPPER_SCENE) == ExploreState::Free; });
}

// A trip whose time is up is over, whether or not the server has yet told it: finishing it at once costs nothing.
TEST_F(ExplorePlay, ATripOverIsNotFinishedForGold) {
    RawPlayer late(server, "late");
    for (const char* line : {"level 40", "gold 1000", "pet 102"}) late.gm(line);
    late.send(CS_START_EXPLORE{.explore_id = 1});
    // Also makes sure that an update is there before back() is read below.
    ASSERT_FALSE(late.received<SC_UPDATE_EXPLORE_INFO>().empty());
    // One minute past the 240 of the trip.
    late.gm("clock 241");
    late.send(CS_QUICK_DONE_EXPLORE{.explore_id = 1});
    EXPECT_EQ(late.gold(), 1000);
    advance(1.5s);
    const auto scenes = late.received<SC_UPDATE_EXPLORE_INFO>();
    EXPECT_EQ(scenes.back().list.front().explore_state, ExploreState::Award);
}

}  // namespace
