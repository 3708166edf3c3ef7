/*
 * Shows the two windows of story dungeons, the result after a run and the chapter card before it,
 * and checks their layout and how they close. A result window is raised by a report message, while
 * the chapter card is opened by name, either with a record of its own or for the dungeon just
 * granted. Which of the two ways is used decides how the card behaves: one waits out its time and
 * runs an action, the other yields to a touch and lets auto battle go on.
 */
#include <gtest/gtest.h>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "platform/ui/Widget.h"
#include "protocol/DupProtocol.h"
#include "protocol/TaskProtocol.h"
#include "support/InGame.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/view/resultView/DupTyroSuccessView.h"
#include "zelgame/dup/view/tipsView/TyroDupDesView.h"
#include "zelgame/scene/subcontroller/OnHookController.h"

namespace {

using namespace std::chrono_literals;

// The sample's story dungeon 201 shows its result window; 202 does not. Items: 10006 experience (quality 1),
// 10012 copper, 2060001 pet books, 27020023 a mysterious piece of equipment (quality 4).
class DupStoryWindows : public InGame {
protected:
    static constexpr int STORY = 201, QUIET_STORY = 202;

    // The step after the message lets the window open and lay itself out before a test looks at
    // it.
    void report(int dupId, std::vector<DupAwardGroup> groups) {
        receive(SC_DUP_REPORT{.dup_id = dupId, .pass_time = 80, .award_list = std::move(groups)});
        step();
    }
    int cellsIn(std::string_view holder) {
        int shown = 0;
        // Hidden cells are passed over, so the count is of what the player sees and not of all
        // that the holder keeps.
        for (const auto cell : widget(holder).getWidgets()) shown += cell->isVisible() ? 1 : 0;
        return shown;
    }
    /// A touch on the dark backdrop beside the chapter card.
    void tapBesideTheCard() {
        constexpr float BESIDE = 40;
        const engine::Rect card = widget("panel").getDerivedRect();
        // Makes sure the touch lands on the screen. A failed ASSERT leaves only this helper, so
        // the test itself would go on without the tap.
        ASSERT_GT(card.x, BESIDE);
        tap({card.x - BESIDE, card.y + card.height / 2});
    }
};

TEST_F(DupStoryWindows, AFeaturedAwardStandsAboveTheRestAndClosingLeavesTheDungeon) {
    // Type 3 is the featured group. Its first item goes to the place above, and its second joins
    // the two plain ones, which makes three cells below.
    report(STORY, {{.type = 1, .list = {{.tid = 10006, .num = 3000}, {.tid = 10012, .num = 500}}},
                   {.type = 3, .list = {{.tid = 27020023, .num = 1}, {.tid = 2060001, .num = 2}}}});
    ASSERT_TRUE(isOpen<DupTyroSuccessView>());
    inspect<DupTyroSuccessView>("featured");
    EXPECT_TRUE(isVisible("wt3"));
    EXPECT_FALSE(isVisible("wt4"));
    EXPECT_EQ(cellsIn("wt3/pgAwardList"), 3) << "the second featured kind goes with the rest";
    EXPECT_NE(textOf("wt3/rlabFeatured").find("神秘装备"), std::string::npos)
        << "the featured award is named as the rest are";
    click("btnClose");
    EXPECT_EQ(sent<CS_DUP_EXIT>().size(), 1U);
    EXPECT_FALSE(isOpen<DupTyroSuccessView>());
}

TEST_F(DupStoryWindows, WithoutAFeaturedAwardAllStandInOneRowAndAQuietStoryOpensNothing) {
    // Neither type 1 nor type 2 is featured, so wt4 takes both awards and wt3 stays hidden.
    report(STORY,
           {{.type = 2, .list = {{.tid = 10012, .num = 500}}}, {.type = 1, .list = {{.tid = 10006, .num = 3000}}}});
    inspect<DupTyroSuccessView>("plain");
    EXPECT_FALSE(isVisible("wt3"));
    EXPECT_EQ(cellsIn("wt4/awardNode"), 2);
    // Closed by hand, or the window of the first report would still be open and spoil the check on
    // the quiet story.
    game().ui().close("DupTyroSuccessView");
    step();
    report(QUIET_STORY, {{.type = 1, .list = {{.tid = 10006, .num = 3000}}}});
    EXPECT_FALSE(isOpen<DupTyroSuccessView>());
}

// A story dungeon can be entered again after the story's last chapter: its result then offers no story to go on with,
// only the way out.
TEST_F(DupStoryWindows, TheResultOffersToGoOnWithTheStoryOnlyWhileAMainTaskIsLeft) {
    constexpr int LAST_MAIN_TASK = 20011;
    const std::vector<DupAwardGroup> awards{{.type = 1, .list = {{.tid = 10006, .num = 3000}}}};
    // The order matters: the task list that holds the last main task comes first, and the empty
    // one after it must take it away again.
    for (const auto& [held, button] : {std::pair{std::vector<TaskRecord>{{.task_id = LAST_MAIN_TASK}}, "继续剧情"},
                                       std::pair{std::vector<TaskRecord>{}, "离开副本"}}) {
        receive(SC_TASK_INFO{.accept_tasks = held});
        report(STORY, awards);
        ASSERT_TRUE(isOpen<DupTyroSuccessView>());
        EXPECT_EQ(textOf("btnClose"), button);
        if (held.empty()) inspect<DupTyroSuccessView>("after-the-story");
        click("btnClose");
        EXPECT_FALSE(isOpen<DupTyroSuccessView>());
    }
    // Counts both rounds together, one exit for each click.
    EXPECT_EQ(sent<CS_DUP_EXIT>().size(), 2U) << "either way the button takes the player out";
}

TEST_F(DupStoryWindows, AChapterCardWithARecordWaitsItsThreeSecondsAndRunsItsAction) {
    bool hasRun = false;
    // The callback writes to hasRun by reference, so the variable has to outlive the card; it
    // does, as it belongs to the test body.
    game().ui().open(
        "TyroDupDesView", nullptr,
        {std::optional(ChapterCard{.dupid = QUIET_STORY, .award = 270203, .cb = {game(), [&] { hasRun = true; }}})});
    step();
    inspect<TyroDupDesView>("record");
    EXPECT_EQ(textOf("labChapterTitle"), "幽篁古道");
    // Two cells of 96 with a gap of 4 make 196, so the list is just as wide as its content and can
    // be centred.
    EXPECT_EQ(widget<zel::Widget>("pgv1").getWidth(), 2 * 96 + 4) << "two awards of row 270203, centred";
    tapBesideTheCard();
    EXPECT_TRUE(isOpen<TyroDupDesView>()) << "a touch does not close it";
    // Just over the three seconds, so the closing does not hang on the exact frame.
    advance(3.1s);
    EXPECT_FALSE(isOpen<TyroDupDesView>());
    EXPECT_TRUE(hasRun);
}

TEST_F(DupStoryWindows, AChapterCardOfTheEnteredDungeonGivesWayToATouchAndAutoBattleStartsAgain) {
    // Only a story dungeon with a tale shows its card.
    receive(SC_DUP_APPLY{.result = 0, .dup_id = QUIET_STORY});
    // Auto battle has to be running before the card opens, or neither its pause nor its return
    // could be seen.
    OnHookController::get().startOnHook();
    game().ui().open("TyroDupDesView");
    step();
    inspect<TyroDupDesView>("entry");
    EXPECT_EQ(textOf("labChapterTitle"), "幽篁古道");
    EXPECT_FALSE(OnHookController::get().getIsAutoBattle()) << "the card holds the fight";
    EXPECT_EQ(textOf("blabSecond"), "10");
    // A little more than two seconds, so that the second tick has surely come and the count stands
    // at 10 - 2 = 8.
    advance(2.05s);
    EXPECT_EQ(textOf("blabSecond"), "8");
    // Unlike the card with a record, this one closes at the touch with eight seconds still to go.
    tapBesideTheCard();
    EXPECT_FALSE(isOpen<TyroDupDesView>());
    EXPECT_TRUE(OnHookController::get().getIsAutoBattle());
}

}  // namespace
