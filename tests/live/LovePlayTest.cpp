/*
 * Plays the client against the dev server with GM commands, clicks and controller calls, and
 * checks what the client's own models hold afterwards. Answers reach those models while the clock
 * is advanced, so a step that depends on an earlier one waits with advanceUntil for the state that
 * one brings about. The first three tests follow tasks of LoveDefine::GirlMatch through progress,
 * win and claim, one of them across a lost link. The last trades for an item and reads the price
 * off the bag.
 */
#include <algorithm>

#include "devserver/server/Session.h"
#include "live/support/Playing.h"
#include "protocol/PlayerProtocol.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/love/LoveController.h"
#include "zelgame/love/model/LoveModel.h"
#include "zelgame/love/model/constData/LoveDefine.h"
#include "zelgame/love/view/LoveContentTabView.h"
#include "zelgame/love/view/LoveGeneralTabView.h"
#include "zelgame/love/view/LoveView.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/petExchange/PetExchangeController.h"
#include "zelgame/petExchange/view/PetExchangeMasterView.h"
#include "zelgame/petPVP/PetPVPController.h"
#include "zelgame/petPVP/model/PetPVPModel.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;
constexpr int FOUR_BEAUTIES_MATERIAL = 2180001;

class LovePlay : public AgainstServer {
protected:
    static LoveModel& model() { return LoveController::getModel(); }
    static std::int64_t held(int tid) { return BagController::getModel().getCntByItemTId(tid); }
    // Adds the comparison's bool as 0 or 1, so two rows of which one is AlreadyGot give 1. The
    // list is asked for again at each call, which lets advanceUntil poll the result.
    static int claimedArenaTasks() {
        int claimed = 0;
        for (const LoveTaskRow& task : model().getTaskInfoList(LoveDefine::GirlMatch))
            claimed += task.state == LoveDefine::AlreadyGot;
        return claimed;
    }
};

TEST_F(LovePlay, TasksAreDoneClaimedAndTheStageAwardIsClaimedFromTheHud) {
    gm("level 40");
    advanceUntil([] { return LoveController::get().isOpen(); });
    gm("lovetask 1 3");
    gm("lovetask 1 1");
    // The two commands above have to bring the love value to exactly 50 together, the point at
    // which the stage award claimed below is reached.
    advanceUntil([] { return model().getLoveValue() == 50; });
    click("btnSwitch");
    advance(seconds(1));
    click("btnGirlHonor");
    advanceUntil([] { return static_cast<bool>(game().ui().getOpenedUI<LoveGeneralTabView>()); });
    advance(milliseconds(600));

    // The first stage, at 50, is reached: its award is claimed on the overview.
    const std::int64_t before = held(FOUR_BEAUTIES_MATERIAL);
    click("btnGet");
    // The award is 5 pieces: with 100 held before the press, the wait ends at 105. Measuring from
    // a count taken before the click keeps what the bag already held out of the check.
    advanceUntil([before] { return held(FOUR_BEAUTIES_MATERIAL) == before + 5; });
    EXPECT_FALSE(model().isHaveStageAward());

    // The arena's page: both tasks are claimed, then the player goes to the arena.
    click("typeRow");
    advanceUntil([] { return static_cast<bool>(game().ui().getOpenedUI<LoveContentTabView>()); });
    advance(milliseconds(300));
    // Both passes press row 0, so a claimed task must have given up that row to the next one.
    // Waiting for the claimed count to reach 1, and then the short pause, keep the second press
    // from landing on the old row.
    for (int claims = 1; claims <= 2; ++claims) {
        click("pgTasks/0/btnGet");
        advanceUntil([claims] { return claimedArenaTasks() == claims; });
        advance(milliseconds(300));
    }
    EXPECT_FALSE(model().isHaveAwardOnLoveType(LoveDefine::GirlMatch));
    click("btnGoTop");
    advance(seconds(1));
}

TEST_F(LovePlay, AnArenaFightCountsForTheArenasCountedTasksAndItsWinDoesTheTaskOfAWin) {
    constexpr int THREE_FIGHTS = 101, ONE_WIN = 102, TEN_FIGHTS = 103;
    gm("level 80");
    for (const char* pet : {"pet 101", "pet 102", "pet 103"}) gm(pet);
    // The commands take effect on the client later, so the arena is opened once the model shows
    // the three companions in the PVP formation.
    advanceUntil([] {
        return LoveController::get().isOpen() &&
               PetModel::get().getFormationPetCount(PetConst::FormationType::PVP) == 3;
    });
    // Returns a copy of the row, because the list it was found in ends with the call. The result
    // of find is dereferenced directly, so the id must be one that the GirlMatch list holds.
    const auto task = [](int id) {
        const auto tasks = model().getTaskInfoList(LoveDefine::GirlMatch);
        return *std::ranges::find(tasks, id, &LoveTaskRow::id);
    };
    ASSERT_EQ(task(THREE_FIGHTS).curProgress, 0);
    PetPVPController::get().openEnter();
    advanceUntil([] { return PetPVPController::getModel().getTargets().size() == 3; });
    advance(seconds(1));
    // Read after the arena is open and before the fight, so the comparison below measures what the
    // fight added.
    const int love = model().getLoveValue();
    click("card3/btnFight");  // the weakest of the three, whom companions of level 80 beat
    // One fight moves both counters from 0 to 1; the task stays at CanNotGet, since 1 is short of
    // its goal.
    advanceUntil([&task] { return task(THREE_FIGHTS).curProgress == 1; });
    EXPECT_EQ(task(TEN_FIGHTS).curProgress, 1) << "every counted task of the arena counts the fight";
    EXPECT_EQ(task(THREE_FIGHTS).state, LoveDefine::CanNotGet);
    // The task of the win has a wait of its own, as its state need not change in the same update
    // as the counters.
    advanceUntil([&task] { return task(ONE_WIN).state == LoveDefine::CanGet; });
    EXPECT_GT(model().getLoveValue(), love) << "the done task adds its love value";
    EXPECT_EQ(model().getTaskInfoList(LoveDefine::GirlDup).front().curProgress, 0) << "the dungeon's tasks wait";
}

TEST_F(LovePlay, AClaimWhoseAnswerWasLostWithTheLinkIsToldAtTheResume) {
    constexpr int THREE_ARENA_FIGHTS = 101;
    // An id that is not in the list gives -1 in place of a dereferenced end(), so this can be
    // polled while the list is still being filled.
    const auto stateOf = [](int taskId) {
        const auto tasks = model().getTaskInfoList(LoveDefine::GirlMatch);
        const auto task = std::ranges::find(tasks, taskId, &LoveTaskRow::id);
        return task == tasks.end() ? -1 : task->state;
    };
    gm("level 40");
    advanceUntil([] { return LoveController::get().isOpen(); });
    gm("lovetask 1 3");
    advanceUntil([&] { return stateOf(THREE_ARENA_FIGHTS) == LoveDefine::CanGet; });
    // Taken before the link goes silent: the claim and the close below both have to act on this
    // session, the one being lost.
    dev::Session& gone = session();
    silenceConnection();
    // The claim is put into the server as an encoded frame, as if it had arrived on the old link.
    // The client has been silenced by then, so it does not learn of the answer there.
    server.receive(gone, ZV::encodeFrame(CS_PLAYER_QINGYUAN_AWARD::ID,
                                         ZV::encode(CS_PLAYER_QINGYUAN_AWARD{.task_id = THREE_ARENA_FIGHTS})));
    server.close(gone);  // noticed at once: the client comes back within the short gap, to a plain resume
    // The order of the two waits matters: a wait for isInGame alone would end at once, on the
    // state from before the client noticed the loss.
    advanceUntil([this] { return !isInGame(); });
    advanceUntil([this] { return isInGame(); });
    advance(seconds(2));
    EXPECT_EQ(stateOf(THREE_ARENA_FIGHTS), LoveDefine::AlreadyGot) << "the claim was made before the cut";
}

// Each press waits for the answer of the one before; the answer comes, and the next press trades again.
TEST_F(LovePlay, PetCardsAreExchangedForTheirClassMaterialOneAnswerAfterAnother) {
    gm("level 40");  // the draws, to which the exchange belongs
    gm("exchangekit");
    // Two trades at 20 each need 40 of the material: from 100, 80 are left after the first and 60
    // after the second.
    advanceUntil([] { return held(FOUR_BEAUTIES_MATERIAL) >= 100; });
    PetExchangeController::get().openView();
    advanceUntil([] { return static_cast<bool>(game().ui().getOpenedUI<PetExchangeMasterView>()); });
    advance(milliseconds(300));
    const std::int64_t before = held(FOUR_BEAUTIES_MATERIAL);
    click("lvItems/0/btnExchange");
    // An exact count, so none of this item may be held at the start; a trade made twice by one
    // press would pass over 1.
    advanceUntil([] { return held(11000213) == 1; });
    EXPECT_EQ(held(FOUR_BEAUTIES_MATERIAL), before - 20);
    click("lvItems/0/btnExchange");
    advanceUntil([] { return held(11000213) == 2; });
    EXPECT_EQ(held(FOUR_BEAUTIES_MATERIAL), before - 40);
}

}  // namespace
