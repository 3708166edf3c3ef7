/*
 * Covers the love track from its model to its window. The fixture sends whole states, updates and
 * claim answers as the server would, and the tests read back the task rows, the stage panels and
 * the events that announce a change. A whole state replaces what was known, while an update
 * touches what it names. In the window a claim waits for its answer: a second tap sends nothing,
 * and the answer moves the overview to the next stage or the claimed row to the end of its page.
 */
#include <chrono>

#include "platform/ui/Picturebox.h"
#include "platform/ui/StateContainer.h"
#include "protocol/PlayerProtocol.h"
#include "support/InGame.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/love/LoveController.h"
#include "zelgame/love/LoveEvents.h"
#include "zelgame/love/model/LoveModel.h"
#include "zelgame/love/model/constData/LoveDefine.h"
#include "zelgame/love/view/LoveContentTabView.h"
#include "zelgame/love/view/LoveGeneralTabView.h"
#include "zelgame/love/view/LoveView.h"

using namespace std::chrono_literals;
using namespace LoveDefine;

namespace {

// The sample stages stand at 50, 120, 200, 300 and 420; the arena's tasks are 101 (3 times), 102 (done or not) and
// 103 (10 times).
class LoveTrack : public InGame {
protected:
    static LoveModel& model() { return LoveController::getModel(); }
    // Sends a whole state. Stages count as claimed by the love value they stand at, such as 50,
    // not by their number.
    void state(int love, std::vector<int> claimed = {}, std::vector<LoveTaskRecord> tasks = {}) {
        receive(SC_PLAYER_QINGYUAN{.love_value = love, .claimed_stages = claimed, .tasks = tasks});
    }
    template <class E>
    int heard() const {
        int count = 0;
        // The comparison adds 1 for each entry recorded under this event's type name, so the
        // events may arrive in any order.
        for (const std::string& name : _heard) count += name == typeid(E).name();
        return count;
    }
    void listen() {
        // Builds a listener for each event that merely writes down its name. It captures `this`,
        // so it must not be called once the fixture is gone.
        const auto note = [this](const char* name) { return [this, name] { _heard.emplace_back(name); }; };
        EventBus::get().addEventListener<Event::LoveUpdateInfo>(&_owner, note(typeid(Event::LoveUpdateInfo).name()));
        EventBus::get().addEventListener<Event::LoveLoveValueChanged>(&_owner,
                                                                      note(typeid(Event::LoveLoveValueChanged).name()));
        EventBus::get().addEventListener<Event::LoveEnterIconRed>(&_owner,
                                                                  note(typeid(Event::LoveEnterIconRed).name()));
    }

    std::vector<std::string> _heard;
    // The listeners are registered under this owner, which lives as long as the fixture does.
    Owner _owner;
};

TEST_F(LoveTrack, TheWholeStateReplacesTasksAndAnUpdateTellsWhatChanged) {
    state(0, {}, {{.qingyuan_task_id = 101, .do_count = 2}});
    // This state leaves out 101, which falls back to nothing done, and names 999, for which there
    // is no task: the arena still has its three rows.
    state(40, {}, {{.qingyuan_task_id = 102, .do_count = 1, .award_state = CanGet}, {.qingyuan_task_id = 999}});
    takeWarnings();
    const auto arena = model().getTaskInfoList(GirlMatch);
    ASSERT_EQ(arena.size(), 3U);
    EXPECT_EQ(arena[0].id, 102) << "the claimable row first";
    EXPECT_EQ(arena[0].totalProgress, 1) << "done or not";
    EXPECT_EQ(arena[1].id, 101);
    EXPECT_EQ(arena[1].curProgress, 0) << "missing from the state, so back to nothing";
    EXPECT_TRUE(model().isHaveAwardOnLoveType(GirlMatch));
    EXPECT_FALSE(model().isHaveAwardOnLoveType(General));

    listen();
    // The love value is sent unchanged on purpose, so that just the two tasks are news. One
    // belongs to the arena, the other does not.
    receive(SC_UPDATE_QINGYUAN_INFO{.love_value = 40,
                                    .tasks = {{.qingyuan_task_id = 103, .do_count = 12, .award_state = CanGet},
                                              {.qingyuan_task_id = 201, .do_count = 1}}});
    EXPECT_EQ(heard<Event::LoveUpdateInfo>(), 2);
    EXPECT_EQ(heard<Event::LoveLoveValueChanged>(), 0) << "the value stayed";
    EXPECT_EQ(heard<Event::LoveEnterIconRed>(), 1);
    const auto counted = model().getTaskInfoList(GirlMatch);
    // 102 and 103 can both be claimed and go by id, ahead of the unfinished 101, so 103 stands at
    // index 1.
    EXPECT_EQ(counted[1].id, 103) << "equal states by task id";
    // The count is shown as it came, 12 of 10, and not cut to the goal.
    EXPECT_EQ(counted[1].progressStr, "<font color='#00de2b'>12/10</font>");

    receive(SC_UPDATE_QINGYUAN_INFO{.love_value = 60});
    EXPECT_EQ(heard<Event::LoveLoveValueChanged>(), 1);
    // Once claimed, 102 drops from the first row to the last, behind the rows that are still open.
    receive(SC_PLAYER_QINGYUAN_AWARD{.task_id = 102});
    EXPECT_EQ(model().getTaskInfoList(GirlMatch).back().id, 102) << "claimed rows last";
}

TEST_F(LoveTrack, TheStagesAreBrowsedUpToTheFirstNotReached) {
    // 10 is below the first stage at 50, so that stage is the limit and there is nothing to browse
    // to on either side.
    state(10);
    EXPECT_EQ(model().getMaxShowStageIndex(), 1);
    const auto first = model().getStageAwardPanelData(1);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->leftShow || first->rightShow);
    EXPECT_EQ(first->state, CanNotGet);
    EXPECT_EQ(first->desc, "情缘值达到50可领取");
    EXPECT_EQ(first->img, "icons/love/loveStage1.png");

    // 250 passes the stages at 50, 120 and 200; the one at 300 is the first not reached, so
    // browsing ends at stage 4. With 50 claimed, stage 2 is the lowest still waiting.
    state(250, {50});
    EXPECT_EQ(model().getMaxShowStageIndex(), 4);
    EXPECT_EQ(model().getNextLoveStageIndex().index, 2);
    EXPECT_TRUE(model().getNextLoveStageIndex().isClaimable);
    const auto third = model().getStageAwardPanelData(3);
    EXPECT_TRUE(third->leftRed) << "stage 2 waits below";
    // Stage 4 lies above but is not reached, so nothing waits on that side.
    EXPECT_FALSE(third->rightRed);
    EXPECT_FALSE(model().getEffectIdByStageIndex(5)) << "past the browse limit";

    // With nothing left to claim the next stage stays at the last one instead of running past the
    // end, and it is marked as not claimable.
    state(500, {50, 120, 200, 300, 420});
    EXPECT_EQ(model().getNextLoveStageIndex().index, 5);
    EXPECT_FALSE(model().getNextLoveStageIndex().isClaimable);
    EXPECT_FALSE(model().isHaveStageAward());
}

TEST_F(LoveTrack, TheOverviewClaimsAStageAndMovesOnToTheNext) {
    // The 130 of love come from the tasks done: two of the arena's, one of the dungeon's, the guild war's sign-up
    // and the exploration's chest, the last two still to claim.
    state(130, {},
          {{.qingyuan_task_id = 101, .do_count = 3, .award_state = AlreadyGot},
           {.qingyuan_task_id = 102, .do_count = 1, .award_state = AlreadyGot},
           {.qingyuan_task_id = 202, .do_count = 1, .award_state = AlreadyGot},
           {.qingyuan_task_id = 301, .do_count = 1, .award_state = CanGet},
           {.qingyuan_task_id = 402, .do_count = 1, .award_state = CanGet}});
    open<LoveView>();
    advance(1s);
    inspect<LoveView>("overview");
    const auto& overview = view<LoveGeneralTabView>();
    EXPECT_EQ(overview.shownStage(), 1);
    EXPECT_EQ(widget<zel::StateContainer>("scClaim").getState(), CanGet);
    EXPECT_FALSE(isVisible("btnLeft"));
    click("btnGet");
    click("btnGet");
    EXPECT_EQ(sent<CS_QINGYUAN_STAGE_AWARD>().size(), 1U) << "a second tap before the answer claims nothing";
    // The request names the stage by its love value, 50, and the answer does the same.
    EXPECT_EQ(lastSent<CS_QINGYUAN_STAGE_AWARD>().stage, 50);
    receive(SC_QINGYUAN_STAGE_AWARD{.stage = 50});
    // 130 also reaches the stage at 120, so the overview moves on to stage 2 and finds it
    // claimable at once.
    EXPECT_EQ(overview.shownStage(), 2);
    EXPECT_EQ(widget<zel::StateContainer>("scClaim").getState(), CanGet);

    click("btnLeft");
    EXPECT_TRUE(overview.isSliding());
    // Tapped while the slide is still running, so this one must not count as a further step.
    click("btnLeft");
    advance(0.3s);
    EXPECT_EQ(overview.shownStage(), 1) << "one stage a slide";
    EXPECT_EQ(widget<zel::StateContainer>("scClaim").getState(), AlreadyGot);
}

// Every stage shows the picture of what it awards in its glow, the third its skill box keys as the others their
// fragments, not a glow alone.
TEST_F(LoveTrack, EveryStageShowsThePictureOfItsAward) {
    // 450 reaches all five stages and the first four are claimed, so the overview opens on the
    // fifth and the loop can walk down from there.
    state(450, {50, 120, 200, 300});
    open<LoveView>();
    advance(1s);
    const auto& overview = view<LoveGeneralTabView>();
    ASSERT_EQ(overview.shownStage(), 5);
    for (int stage = 5; stage >= 1; --stage) {
        EXPECT_EQ(overview.shownStage(), stage);
        EXPECT_FALSE(widget<zel::Picturebox>("effectNode").getPictureName().empty()) << "stage " << stage;
        if (stage == 3) inspect<LoveView>("third stage");
        // Stage 1 has nothing below it and its left button is hidden, so the last round does not
        // tap. The wait afterwards lets each slide end, as a tap during a slide is ignored.
        if (stage > 1) click("btnLeft");
        advance(0.3s);
    }
}

TEST_F(LoveTrack, ASwipeBrowsesOnceAndAShortDragNotAtAll) {
    // The first stage is claimed and 130 reaches the second, so the window opens on stage 2 with a
    // lower one to go to.
    state(130, {50});
    open<LoveView>();
    advance(1s);
    const auto& overview = view<LoveGeneralTabView>();
    const engine::Vec2 centre = findWidget("wtSwipe")->getScreenCenter();
    // A drag of 20 is too short to browse, one of 120 is long enough. Both go the same way, so the
    // length alone makes the difference.
    drag(centre, centre + engine::Vec2{20, 0});
    advance(0.3s);
    EXPECT_EQ(overview.shownStage(), 2);
    drag(centre, centre + engine::Vec2{120, 0});
    advance(0.3s);
    EXPECT_EQ(overview.shownStage(), 1) << "a drag to the right goes to the lower stage, once";
}

TEST_F(LoveTrack, AnActivityPageClaimsItsTasksAndIsRefreshedOnlyByItsOwnUpdates) {
    state(60, {}, {{.qingyuan_task_id = 101, .do_count = 3, .award_state = CanGet}});
    LoveController::get().openEnter(2);
    advance(0.5s);
    inspect<LoveView>("arena");
    EXPECT_EQ(view<LoveContentTabView>().pageType(), GirlMatch);
    click("pgTasks/0/btnGet");
    click("pgTasks/0/btnGet");
    EXPECT_EQ(sent<CS_PLAYER_QINGYUAN_AWARD>().size(), 1U) << "a second tap before the answer claims nothing";
    EXPECT_EQ(lastSent<CS_PLAYER_QINGYUAN_AWARD>().task_id, 101);
    // The answer re-sorts the page: 101 moves from row 0 to row 2, and an unfinished task with its
    // go button takes the first row.
    receive(SC_PLAYER_QINGYUAN_AWARD{.task_id = 101});
    EXPECT_EQ(textOf("pgTasks/2/btnGet"), "已领取");
    EXPECT_TRUE(isVisible("pgTasks/0/btnGo"));
}

TEST_F(LoveTrack, TheWindowStaysShutWhileTheFunctionIsClosed) {
    // The function named here is the one left closed, so the controller has to turn the opening
    // down by itself.
    openAllFunctions({FuncId::Love});
    LoveController::get().openEnter();
    step();
    EXPECT_FALSE(isOpen<LoveView>());
}

}  // namespace
