#include <functional>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/GameHooks.h"
#include "core/ui/UIUtil.h"
#include "platform/engine/loop/Director.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/WidgetManager.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/ListView.h"
#include "protocol/PetProtocol.h"
#include "protocol/PropsProtocol.h"
#include "protocol/TaskProtocol.h"
#include "schema/task.h"
#include "support/GuideArrows.h"
#include "support/Heard.h"
#include "support/InWorld.h"
#include "support/PictureLook.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/GuideEvents.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/guide/view/GuideArrowSurroundings.h"
#include "zelgame/hud/view/HudView.h"
#include "zelgame/pet/view/manual/PetManualMasterView.h"
#include "zelgame/sociality/codec/ChatLinks.h"
#include "zelgame/sociality/model/constData/SocialityDefine.h"
#include "zelgame/task/TaskController.h"
#include "zelgame/task/TaskEvents.h"
#include "zelgame/task/model/TaskDefine.h"
#include "zelgame/task/model/TaskModel.h"
#include "zelgame/task/trace/HudGuideTaskView.h"
#include "zelgame/task/trace/HudTaskView.h"
#include "zelgame/task/view/TaskEffects.h"
#include "zelgame/tip/view/pet/TipPetShowViews.h"

namespace {

class Trace : public InWorld {
protected:
    static constexpr int SLIME = 2001;
    static constexpr int TIGER = 2006;
    static constexpr int LING_ER = 1005;

    /// The target that the development server gives the tasks shown here: the first main task clears the field of its
    /// slimes, the companion's task sends the player to 灵儿, the reborn trials hunt their own prey; the rings of the
    /// other kinds hunt wolves.
    static TaskContentEntry targetOf(int taskId) {
        const auto hunt = [](int prey, int count) {
            return TaskContentEntry{.event = TaskTarget::KillMonster, .id = prey, .map_id = FIELD, .value = count};
        };
        switch (taskId) {
            case 20003: return hunt(SLIME, 3);
            case 20005: return {.event = TaskTarget::NpcDialog, .id = LING_ER, .map_id = VILLAGE};
            case 60001: return hunt(SLIME, 2);
            case 60003: return hunt(TIGER, 2);
            default: return hunt(WOLF, 3);
        }
    }

    static TaskRecord ring(int taskId, int cycle, int total) {
        return {.task_id = taskId, .cycle = cycle, .total_cycle = total, .level = 1, .content = {targetOf(taskId)}};
    }
    static std::string titleOf(int taskId) { return TaskController::createTaskTitle(taskId); }
};

TEST_F(Trace, EachKindCountsItsRingsItsOwnWay) {
    receive(SC_TASK_INFO{.accept_tasks = {ring(20003, 3, 10), ring(40001, 3, 10), ring(90001, 3, 10),
                                          ring(70001, 3, 11), ring(80001, 1, 0)}});
    EXPECT_EQ(titleOf(20003), ConfigManager::getTask(20003)->name);
    EXPECT_EQ(titleOf(40001), ConfigManager::getTask(40001)->name + "(2/10)");
    EXPECT_EQ(titleOf(90001), ConfigManager::getTask(90001)->name + "(3/10)");
    EXPECT_EQ(titleOf(70001), ConfigManager::getTask(70001)->name + "(2/10)");
    receive(SC_TASK_INFO{.accept_tasks = {ring(90001, 21, 20)}});
    EXPECT_EQ(titleOf(90001), ConfigManager::getTask(90001)->name + "(21)");

    // The extraterritorial task has no row of its own, and the rows that follow it move up.
    receive(SC_TASK_INFO{.accept_tasks = {ring(20003, 0, 0), ring(80001, 1, 0), ring(40001, 3, 10)}});
    EXPECT_TRUE(isVisible("taskPanel_1") && isVisible("taskPanel_3"));
    EXPECT_FALSE(isVisible("taskPanel_12"));
    receive(SC_TASK_INFO{.accept_tasks = {ring(40001, 4, 10)}});
    EXPECT_FALSE(isVisible("taskPanel_1"));
    EXPECT_TRUE(isVisible("taskPanel_3"));
}

TEST_F(Trace, TheGuidePanelShowsTheChapterAndDoesTheMainTask) {
    const_cast<ChapterRow&>(*ConfigManager::getChapterConfig(20003)).percent = 9800;
    receive(SC_TASK_INFO{.accept_tasks = {ring(20003, 0, 0)}});
    open<HudGuideTaskView>();
    inspect<HudGuideTaskView>("chapter");
    EXPECT_EQ(textOf("percent"), "98%");
    EXPECT_TRUE(showsText("第一章"));
    EXPECT_FALSE(isVisible("task_list"));

    const Heard<Event::SelectTask> selected;
    click("wt1");
    ASSERT_EQ(selected.size(), 1U);
    EXPECT_EQ(selected.front().taskId, 20003);

    // Without a main task it keeps what it showed, and a tap does nothing.
    receive(SC_TASK_INFO{});
    receive(SC_TASK_ACCEPT{.task_id = 40001});
    EXPECT_EQ(textOf("percent"), "98%");
    click("wt1");
    EXPECT_EQ(selected.size(), 1U);
    close<HudGuideTaskView>();
    EXPECT_TRUE(isVisible("task_list"));
}

TEST_F(Trace, ACollectedPetIsClaimedInTheManual) {
    receive(SC_TASK_INFO{.accept_tasks = {ring(40001, 3, 10), ring(70001, 3, 11), ring(60003, 2, 5)}});
    ASSERT_EQ(textOf("proNum"), "100%");
    EXPECT_TRUE(showsText("可领取"));
    inspect<HudView>("trace");

    click("petNode");
    EXPECT_TRUE(isOpen<PetManualMasterView>());
}

// Each companion that the trace offers next shows a face that none of those gained before it wears.
TEST_F(Trace, TheNextCompanionOnTheWayIsNotShownWithTheFaceOfOneGainedBefore) {
    constexpr int TASK_AFTER_THE_FIRST = 20005;
    receive(SC_TASK_INFO{.accept_tasks = {ring(TASK_AFTER_THE_FIRST, 0, 0)}});
    std::vector<PetPicRecord> gained;
    std::vector<std::string> facesBefore;
    for (const int tid : {101, 102, 103, 119}) {
        receive(SC_PET_PIC_LIST{.pics = gained});
        step();
        ASSERT_TRUE(isVisible("petNode")) << tid;
        const std::string face = widget<zel::Picturebox>("petNode/girls_icon").getPictureName();
        for (const std::string& before : facesBefore)
            EXPECT_NE(face, before) << textOf("petNode/petName") << " wears a face seen before";
        facesBefore.push_back(face);
        gained.push_back({.tid = tid});
    }
}

// The condition line begins at the row's edge, round which the light of a companion waiting to be claimed runs: the
// light hugs the border and never passes over the letters, whose first, the level's 1, it used to wipe out.
TEST_F(Trace, TheClaimLightRunsRoundTheCompanionRowClearOfItsCondition) {
    constexpr int FIRST_COMPANION = 101;
    constexpr int TASK_AFTER_HER = 20005;
    constexpr int LOOK_FRAMES = 48;
    receive(SC_PET_PIC_LIST{.pics = {{.tid = FIRST_COMPANION}}});
    receive(SC_TASK_INFO{.accept_tasks = {ring(TASK_AFTER_HER, 0, 0)}});
    auto& condition = widget<zel::RichLabel>("petNode/getCondition");
    ASSERT_EQ(condition.getPlainText(), "10级可得紫苏（可领取）");
    const auto light = UIUtil::findEffect(findWidget("petNode"), TaskEffects::PET_TO_CLAIM);
    ASSERT_TRUE(light);
    inspect<HudView>("companion to claim");

    int mostCovered = 0;
    for (int frame = 0; frame < LOOK_FRAMES; ++frame) {
        step();
        mostCovered = std::max(mostCovered, PictureLook::pixelsDrawnOverStrokes(game().director(), *light, condition));
    }
    EXPECT_EQ(mostCovered, 0) << "letters under the light";
    const engine::Rect lit = PictureLook::drawnArea(game().director(), *light);
    const engine::Rect row = widget("petNode").getDerivedRect();
    std::cout << "ROW " << row.x << " " << row.y << " " << row.width << " " << row.height << " LIT " << lit.x << " "
              << lit.y << " " << lit.width << " " << lit.height << " COVER " << mostCovered << "\n";
    EXPECT_TRUE(lit.x <= row.x && lit.right() >= row.right() && lit.y <= row.y && lit.top() >= row.top())
        << "the light runs round the row";
}

TEST_F(Trace, TheCountingArrowSendsThePlayerToTheBranchTask) {
    receive(SC_TASK_INFO{.accept_tasks = {ring(20003, 0, 0), ring(30001, 0, 0)}});
    fireGlobalEvent(Event::showDoBranchTaskGuide{.flag = true});
    // A flagged guide waits for a look of its timer.
    EXPECT_FALSE(isVisible("guideNode/guideArrows"));
    advance(1s);
    ASSERT_TRUE(isVisible("guideNode/guideArrows"));
    inspect<HudView>("branch-guide");
    EXPECT_TRUE(GuideController::get().getGuideState());
    advance(5s);
    EXPECT_FALSE(isVisible("guideNode/guideArrows"));
    EXPECT_FALSE(GuideController::get().getGuideState());
    EXPECT_EQ(TaskController::getModel().autoDo.curTaskId, 30001);
}

TEST_F(Trace, ACountingArrowTakenAwayBeforeItsEndLetsThePlayerGo) {
    GuideController& guide = GuideController::get();
    receive(SC_TASK_INFO{.accept_tasks = {ring(20003, 0, 0), ring(30001, 0, 0)}});
    fireGlobalEvent(Event::showDoBranchTaskGuide{.flag = true});
    advance(1s);
    ASSERT_TRUE(isVisible("guideNode/guideArrows"));
    ASSERT_TRUE(guide.getGuideState());
    advance(2s);
    // Another window clears the tutorial's current arrow, as the dress card does when its dress is taken.
    guide.removeGuideArrow();
    EXPECT_FALSE(guide.getGuideState());
    advance(5s);
    EXPECT_NE(TaskController::getModel().autoDo.curTaskId, 30001) << "nothing counted to its end";

    // A guide that takes the player over keeps him when the arrow it replaces goes.
    fireGlobalEvent(Event::showDoBranchTaskGuide{.flag = true});
    advance(1s);
    ASSERT_TRUE(isVisible("guideNode/guideArrows"));
    guide.doGuide(nullptr, GuideDefine::GUIDE_ID::TRUMP_SPACE_GUIDE, 2);
    step();
    EXPECT_FALSE(isVisible("guideNode/guideArrows"));
    EXPECT_TRUE(guide.checkGuideById(GuideDefine::GUIDE_ID::TRUMP_SPACE_GUIDE, 2));
}

TEST_F(Trace, ATapOnTheTeamTabTakesTheCountingArrowAway) {
    receive(SC_TASK_INFO{.accept_tasks = {ring(20003, 0, 0), ring(30001, 0, 0)}});
    fireGlobalEvent(Event::showDoBranchTaskGuide{.flag = true});
    advance(1s);
    ASSERT_TRUE(isVisible("guideNode/guideArrows"));
    click("scTeam");
    EXPECT_FALSE(isVisible("guideNode/guideArrows"));
    EXPECT_FALSE(GuideController::get().getGuideState());
    advance(5s);
    EXPECT_NE(TaskController::getModel().autoDo.curTaskId, 30001) << "nothing counted to its end";
}

// While the branch task's guide waits for its look, and while its arrow counts down: a tap on the ground or on a place
// in the chat walks him, a tap on a monster sets him on it. A tap that only picks another player out sets him nowhere,
// and the count goes on.
TEST_F(Trace, APlayerWhoSetsOffHisOwnWayBeforeTheArrowsEndIsNotSentToItsTask) {
    enum class Tap { Ground, ChatPlace, Wolf, PasserBy };
    struct Case {
        const char* name;
        bool isCounting;
        Tap tap;
    };
    receive(SC_TASK_INFO{.accept_tasks = {ring(20003, 0, 0), ring(30001, 0, 0)}});
    const engine::Vec2 start = hero().getPosition();
    const ActorSo& wolf = seeMonster("wolf", hero().getPosition() + engine::Vec2(-200, 0));
    const PlayerSo& passerBy = see(playerRecord("passer-by", hero().getPosition() + engine::Vec2(0, -150)));
    // The last leaves him sent to the task.
    for (const auto& [name, isCounting, tap] :
         {Case{"walks while it waits", false, Tap::Ground}, Case{"walks while it counts", true, Tap::Ground},
          Case{"follows a place in the chat while it counts", true, Tap::ChatPlace},
          Case{"strikes while it counts", true, Tap::Wolf}, Case{"picks out while it counts", true, Tap::PasserBy}}) {
        SCOPED_TRACE(name);
        fireGlobalEvent(Event::showDoBranchTaskGuide{.flag = true});
        if (isCounting) advance(1s);
        ASSERT_EQ(isVisible("guideNode/guideArrows"), isCounting);
        ASSERT_TRUE(GuideController::get().getGuideState()) << "the guide does not stand him";
        const engine::Vec2 figure = tap == Tap::Wolf ? wolf.getPosition() : passerBy.getPosition();
        // Off to one side of where he set out, and back.
        const engine::Vec2 aside = start + engine::Vec2(isCounting ? 0 : 200, 0);
        if (tap == Tap::ChatPlace) {
            ASSERT_TRUE(ChatLinks::follow(static_cast<int>(ClickType::POS),
                                          fmt::format("{};{};{}", MainPlayData::get().mapId, aside.x, aside.y + 200)));
        } else {
            tapMap(tap == Tap::Ground ? aside : figure + engine::Vec2(0, 20));
        }
        const bool goesHisWay = tap != Tap::PasserBy;
        if (goesHisWay) {
            ASSERT_FALSE(hero().isIdleState()) << "the tap did not set him off";
        }
        EXPECT_EQ(GuideController::get().getGuideState(), !goesHisWay);
        advance(7s);
        EXPECT_FALSE(isVisible("guideNode/guideArrows"));
        EXPECT_EQ(TaskController::getModel().autoDo.curTaskId == 30001, !goesHisWay)
            << "sent to the branch task at the count's end";
    }
}

TEST_F(Trace, AStepWhoseWindowRefusesToOpenWaitsUntilThePlayerTapsATask) {
    namespace Id = GuideDefine::GUIDE_ID;
    GuideController& guide = GuideController::get();
    receive(SC_TASK_INFO{.accept_tasks = {ring(20003, 0, 0)}});
    // The pet window's step runs at once on a hidden button, and the window does not open without a pet.
    const auto hidden = zel::WidgetManager::get().getRootWidget()->createChild<zel::Button>("hiddenButton");
    hidden->setVisible(false);
    guide.doGuide(hidden, Id::PET_LVUP_GUIDE);
    step();
    EXPECT_TRUE(showsText("当前无美人"));
    EXPECT_TRUE(guide.checkGuideById(Id::PET_LVUP_GUIDE, 1));
    EXPECT_TRUE(guide.isHeldBack(Id::GUILD_OPEN_GUIDE));

    // The task list is what the player can still tap; it lets him go, and the guides that wait may start.
    click("task_list/0");
    step();
    EXPECT_FALSE(guide.getGuideState());
    EXPECT_FALSE(guide.isHeldBack(Id::GUILD_OPEN_GUIDE));
}

TEST_F(Trace, ATutorialStepTakesThePlaceOfATaskGuide) {
    receive(SC_TASK_INFO{.accept_tasks = {ring(20003, 0, 0), ring(30001, 0, 0)}});
    fireGlobalEvent(Event::showDoBranchTaskGuide{.flag = true});
    fireGlobalEvent(Event::GuideStart{});
    advance(7s);
    EXPECT_FALSE(isVisible("guideNode/guideArrows"));
    EXPECT_FALSE(TaskController::getModel().getBranchGuide());
}

TEST_F(Trace, TheBountyGuidePointsPastTheCompanionBlockAndTheOthersAtTheTop) {
    receive(SC_TASK_INFO{.accept_tasks = {ring(20003, 0, 0), ring(50001, 0, 0)}});
    ASSERT_TRUE(isVisible("petNode"));
    const auto arrowTop = [this] {
        step();
        EXPECT_TRUE(isVisible("guideNode/guideArrows"));
        return widget("guideNode").getDerivedRect().top();
    };
    fireGlobalEvent(Event::showDoBranchTaskGuide{.flag = false});
    EXPECT_GT(arrowTop(), widget("petNode").getDerivedRect().top()) << "the branch guide above it";

    advance(6s);  // the count runs out
    fireGlobalEvent(Event::showDoBountyTaskGuide{.flag = false});
    EXPECT_LE(arrowTop(), widget("petNode").getDerivedRect().y) << "the bounty guide under it";
    EXPECT_FALSE(guideBubbleHidesThePlayer());
    EXPECT_THAT(platesUnderGuideBubble(), testing::IsEmpty()) << "the NPCs round the square keep their names";
    inspect<HudView>("bounty guide");
}

// The last ring's hand-in ends the loop at once; the next list may be long in coming.
TEST_F(Trace, ABountyWhoseLastRingIsHandedInLeavesTheTrace) {
    constexpr int BOUNTY = 50001;
    receive(SC_TASK_INFO{.accept_tasks = {ring(20003, 0, 0), ring(BOUNTY, 10, 10)}});
    ASSERT_TRUE(isVisible("taskPanel_6"));
    receive(SC_TASK_SUBMIT{.result = 0, .task_id = BOUNTY});
    EXPECT_FALSE(TaskController::getModel().getAcceptTask(BOUNTY));
    EXPECT_FALSE(isVisible("taskPanel_6"));
    EXPECT_TRUE(isVisible("taskPanel_1"));
}

TEST_F(Trace, AFullListUnderTheCompanionBlockEndsAboveTheJoystick) {
    receive(SC_TASK_INFO{.accept_tasks = {ring(20003, 3, 10), ring(40001, 3, 10), ring(90001, 3, 10),
                                          ring(70001, 3, 11), ring(80001, 1, 0), ring(30001, 0, 0)}});
    ASSERT_TRUE(isVisible("petNode"));
    inspect<HudTaskView>("full with the companion");
    receive(SC_TASK_INFO{.accept_tasks = {ring(20003, 3, 10), ring(40001, 3, 10), ring(90001, 3, 10)}});
    inspect<HudTaskView>("short with the companion");
}

// Rows of three to six lines take the list's room in steps that never meet its end: it ends after the last row that
// fits whole, and the rows below come up as it scrolls.
TEST_F(Trace, AListLongerThanItsRoomEndsAfterItsLastWholeRowAndScrollsToTheRest) {
    const std::vector<std::vector<TaskRecord>> lists = {
        {ring(20003, 3, 10), ring(40001, 3, 10), ring(90001, 3, 10)},
        {ring(20003, 3, 10), ring(40001, 3, 10), ring(90001, 3, 10), ring(70001, 3, 11), ring(30001, 0, 0)},
    };
    for (const auto& tasks : lists) {
        SCOPED_TRACE(fmt::format("{} tasks", tasks.size()));
        receive(SC_TASK_INFO{.accept_tasks = tasks});
        advance(0.1s);
        auto& list = widget<zel::ListView>("task_list");
        list.jumpToChildByIndex(0);
        advance(0.1s);
        ASSERT_GT(list.getScrollLimit(), 0) << "the rows are more than the room";
        const engine::Rect room = list.getDerivedRect();
        const auto expectNoRowCut = [&] {
            for (const auto& row : list.getItems()) {
                const engine::Rect place = row->getDerivedRect();
                const engine::Rect shown = place.intersection(room);
                EXPECT_TRUE(shown.isEmpty() || shown == place) << row->getName() << " is cut by the list's end";
            }
        };
        expectNoRowCut();
        list.jumpToShowChildByIndex(list.getItemCount() - 1);
        advance(0.1s);
        EXPECT_TRUE(room.intersects(list.getItems().back()->getDerivedRect())) << "the last row comes into view";
    }
}

TEST_F(Trace, TheFlyShoesArrowLooksForABountysNpcsRatherThanItsPoint) {
    constexpr int BOUNTY = 50001;
    constexpr int BOUNTY_ROW = 1;
    constexpr int GUARD = 1006;
    constexpr int BANDITS_DEN = 5501;
    changeMap(FIELD, {1200, 1200});
    receive(
        SC_BAG_DATA{BagDefine::BagType::BAG, 100, {{.id = 7, .tid = TaskDefine::FlyShoseTid, .count = 1, .pos = 1}}});
    // Every target's own point lies beside the player; the NPCs that the bounty row names stand in the village.
    const TaskContentEntry near{.map_id = FIELD, .xpos = 1200, .ypos = 1200, .value = 1, .index = BOUNTY_ROW};
    const auto entry = [&near](int event, int id, int submitNpc) {
        TaskContentEntry made = near;
        made.event = event;
        made.id = id;
        made.submit_npc = submitNpc;
        return made;
    };
    const struct {
        const char* what;
        int isFinish;
        TaskContentEntry target;
        bool isFar;
    } cases[] = {
        {"running, to the boss NPC of its dungeon", 0, entry(TaskTarget::BountyCommon, BANDITS_DEN, 0), true},
        {"running, at its own point", 0, entry(TaskTarget::KillMonster, WOLF, 0), false},
        {"done, with the NPC to talk to", 1, entry(TaskTarget::NpcDialog, GUARD, 0), true},
        {"done, with the NPC that takes it", 1, entry(TaskTarget::KillMonster, WOLF, GUARD), true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        receive(
            SC_TASK_INFO{.accept_tasks = {{.task_id = BOUNTY, .is_finish = each.isFinish, .content = {each.target}}}});
        advance(100ms);
        fireGlobalEvent(Event::SelectTask{BOUNTY});
        EXPECT_EQ(isVisible("flyGuideNode/guideArrows"), each.isFar);
        if (each.isFinish == 0 && each.isFar) inspect<HudView>("fly-shoes");
        advance(5s);
        EXPECT_FALSE(isVisible("flyGuideNode/guideArrows"));
    }
}

TEST_F(Trace, ABootTapFliesWithoutTeachingTheBootAgain) {
    constexpr int BOUNTY = 50001;
    changeMap(FIELD, {1200, 1200});
    receive(
        SC_BAG_DATA{BagDefine::BagType::BAG, 100, {{.id = 7, .tid = TaskDefine::FlyShoseTid, .count = 1, .pos = 1}}});
    // Done, so the player is sent to the NPC that takes it, far off in the village.
    const TaskContentEntry target{.event = TaskTarget::NpcDialog, .id = 1006, .map_id = FIELD, .index = 1};
    receive(SC_TASK_INFO{.accept_tasks = {{.task_id = BOUNTY, .is_finish = 1, .content = {target}}}});
    advance(100ms);

    click("taskPanel_6/btnFly");
    EXPECT_FALSE(isVisible("flyGuideNode/guideArrows"));
    // A tap on the row itself still offers the boots for the long way.
    advance(1s);
    click("taskPanel_6/title");
    EXPECT_TRUE(isVisible("flyGuideNode/guideArrows"));
}

TEST_F(Trace, TheFlyShoesBubbleBesideTheRoundTaskButtonsLeavesThemAndTheRowsInSight) {
    constexpr int REBORN = 60001;
    changeMap(FIELD, {1200, 1200});
    receive(
        SC_BAG_DATA{BagDefine::BagType::BAG, 100, {{.id = 7, .tid = TaskDefine::FlyShoseTid, .count = 1, .pos = 1}}});
    // The reborn and god-pet tasks put their round buttons right of the list, where the bubble of the first row goes.
    TaskRecord reborn = ring(REBORN, 1, 5);
    reborn.content.front().map_id = VILLAGE;
    receive(SC_TASK_INFO{.accept_tasks = {reborn, ring(70001, 2, 11)}});
    advance(100ms);
    fireGlobalEvent(Event::SelectTask{REBORN});
    step();
    ASSERT_TRUE(isVisible("flyGuideNode/guideArrows"));
    ASSERT_TRUE(isVisible("wtReinTask") && isVisible("godPetTask"));
    // The arrow points at the boot alone, the bubble leaves the round buttons and the counts under them whole, and it
    // draws over no line of the tasks' rows that the list shows.
    const engine::Rect arrow = widget("flyGuideNode/guideArrows/bg/arrow").getDerivedRect();
    for (const char* button : {"btnReinTask", "btnGodPetTask"}) {
        EXPECT_FALSE(arrow.intersects(widget(button).getDerivedRect())) << button;
    }
    zel::Widget& bubble = widget("flyGuideNode/guideArrows");
    for (const char* round : {"wtReinTask", "godPetTask"}) {
        EXPECT_EQ(PictureLook::pixelsDrawnOver(game().director(), bubble, widget(round).getDerivedRect()), 0) << round;
    }
    const engine::Rect list = widget("task_list").getDerivedRect();
    const std::function<void(zel::Widget&)> checkTexts = [&](zel::Widget& holder) {
        for (const auto& child : holder.getWidgets()) {
            const auto label = child.as<zel::Label>();
            if (label && label->isVisible() && !label->getText().empty()) {
                const engine::Rect text = GuideArrowSurroundings::textBoxOf(*label).intersection(list);
                if (!text.isEmpty()) {
                    EXPECT_EQ(PictureLook::pixelsDrawnOver(game().director(), bubble, text), 0) << label->getText();
                }
            }
            checkTexts(*child);
        }
    };
    checkTexts(widget("task_list"));
    EXPECT_FALSE(guideBubbleHidesThePlayer());
    inspect<HudView>("fly-shoes beside the round buttons");
}

TEST_F(Trace, TheFlyShoesArrowBringsARowScrolledOutOfTheListBack) {
    constexpr int BOUNTY = 50001;
    changeMap(FIELD, {1200, 1200});
    receive(
        SC_BAG_DATA{BagDefine::BagType::BAG, 100, {{.id = 7, .tid = TaskDefine::FlyShoseTid, .count = 1, .pos = 1}}});
    // Done, so the player is sent to the NPC that takes it, far off in the village; its row comes last.
    const TaskContentEntry target{.event = TaskTarget::NpcDialog, .id = 1006, .map_id = FIELD, .index = 1};
    receive(SC_TASK_INFO{.accept_tasks = {{.task_id = BOUNTY, .is_finish = 1, .content = {target}},
                                          ring(60001, 1, 5),
                                          ring(70001, 2, 11),
                                          ring(40001, 3, 10)}});
    advance(100ms);
    const engine::Rect list = widget("task_list").getDerivedRect();
    ASSERT_LT(widget("taskPanel_6/btnFly").getDerivedRect().top(), list.y) << "the row lies below the list's view";

    fireGlobalEvent(Event::SelectTask{BOUNTY});
    step();
    ASSERT_TRUE(isVisible("flyGuideNode/guideArrows"));
    const engine::Rect boot = widget("taskPanel_6/btnFly").getDerivedRect();
    EXPECT_GE(boot.y, list.y);
    EXPECT_LE(boot.top(), list.top());
    const engine::Rect holder = widget("flyGuideNode").getDerivedRect();
    EXPECT_NEAR(holder.y, boot.y, 1) << "the arrow stands at the boot";
    EXPECT_NEAR(holder.x, boot.x, 1) << "the arrow stands at the boot";
}

/// A server that renews a daily task chain at the entry sends the task list among the player's data, before the
/// HUD is there to trace it.
class TraceOfAnEarlyList : public Trace {
protected:
    void sendFeatureData() override {
        Trace::sendFeatureData();
        receive(SC_TASK_INFO{.accept_tasks = {ring(20003, 0, 0)}});
    }
};

TEST_F(TraceOfAnEarlyList, IsTracedOnceTheHudIsUpAndAgainAfterAReturnToLogin) {
    const auto expectTraced = [this](const char* entry) {
        ASSERT_TRUE(isOpen<HudTaskView>()) << entry;
        EXPECT_TRUE(isVisible("taskPanel_1")) << entry;
    };
    expectTraced("first entry");
    game().hooks().doBackLogin();
    advance(1s);
    enterGame();
    expectTraced("second entry");
}

}  // namespace
