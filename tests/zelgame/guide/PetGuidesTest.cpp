// The companions' guides, from their starts to the closing steps of their windows.
#include <gmock/gmock.h>

#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "platform/engine/loop/Director.h"
#include "protocol/TaskProtocol.h"
#include "schema/item_data.h"
#include "schema/pet_tables.h"
#include "schema/task.h"
#include "support/GuideArrows.h"
#include "support/Heard.h"
#include "support/PictureLook.h"
#include "support/WidgetSearch.h"
#include "texts/common.h"
#include "texts/guide.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/model/constData/CharacterDefine.h"
#include "zelgame/character/view/CharacterView.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/GameData.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/GuideEvents.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/pet/model/WithPets.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/view/PetViewMaster.h"
#include "zelgame/pet/view/fit/PetFitView.h"
#include "zelgame/pet/view/manual/PetManualMasterView.h"
#include "zelgame/pet/view/manual/PetManualView.h"
#include "zelgame/pet/view/nature/PetNatureView.h"
#include "zelgame/pet/view/obtain/PetObtainedSmallView.h"
#include "zelgame/task/model/TaskDefine.h"
#include "zelgame/task/trace/HudTaskView.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/tip/view/TipInstructionView.h"
#include "zelgame/tip/view/rewards/GetItemView.h"
#include "zelgame/trump/view/TrumpView.h"

namespace {

using namespace std::chrono_literals;
namespace Id = GuideDefine::GUIDE_ID;

class PetGuides : public WithPets {
protected:
    static constexpr int FIT_TASK = 20008;
    static constexpr int RAISING_TASK = 20006;
    /// A task whose hand-in raises the second companion, by a guide row of the test's own.
    static constexpr int RAISING_SECOND_TASK = 40001;

    PetGuides() {
        addRows<TaskGuideRow>("guide", {{.id = RAISING_SECOND_TASK, .function_open = {Id::PET_LVUP_GUIDE, 2, 2}}});
    }

    static GuideController& guide() { return GuideController::get(); }

    void expectTheGuideToClaimNoRise() {
        EXPECT_FALSE(showsText(lang(text::GuidePetAttributesUp)));
        EXPECT_FALSE(guide().getGuideState());
        takeWarnings();
    }

    /// The rise that the book brings shows in attack, defence and life: the hole of the step that says so lies over
    /// that block, not over the special attributes beside it.
    // A step's light dimming lies over the whole screen round its hole: over the window's frame beside the page as
    // much as over the page itself.
    void expectTheFrameDimmedAsThePage() {
        const auto arrow = GuideController::get().getCurrentArrow();
        ASSERT_TRUE(arrow && arrow->getMask());
        const auto dimming = arrow->getMask()->getRenderer().getChildByName("guideHole");
        ASSERT_TRUE(dimming);
        step();
        const engine::Image dimmed = game().director().captureFrame();
        dimming->setVisible(false);
        step();
        const engine::Image bare = game().director().captureFrame();
        dimming->setVisible(true);
        step();
        const engine::Rect companionList{20, 150, 160, 300};
        const engine::Rect page{300, 150, 160, 300};
        for (const engine::Rect& area : {companionList, page}) {
            EXPECT_NEAR(PictureLook::brightnessOf(area, dimmed) / PictureLook::brightnessOf(area, bare), 0.85, 0.03)
                << area.x;
        }
    }

    static void expectTheHoleOverTheBaseAttributes() {
        const auto arrow = GuideController::get().getCurrentArrow();
        ASSERT_TRUE(arrow && arrow->getTarget());
        const auto base = WidgetSearch::findVisible("baseAttribute");
        ASSERT_TRUE(base);
        const engine::Rect hole = arrow->getTarget()->getDerivedRect();
        const engine::Rect block = base->getDerivedRect();
        EXPECT_NEAR(hole.x, block.x, 1);
        EXPECT_NEAR(hole.y, block.y, 1);
        EXPECT_NEAR(hole.width, block.width, 1);
        EXPECT_NEAR(hole.height, block.height, 1);
    }

    static PetRecord companion(std::string id, int state = FREE, int slot = 0) {
        return pet(std::move(id), state, 3, 10, slot);
    }

    static constexpr int BRANCH_TASK = 30001;
    static constexpr int COLLECTED = 101;
    static constexpr int GIFT = 6101;

    /// The gift of the companion being collected, which can be taken so many seconds from now.
    static PetGiftInfo giftIn(std::int64_t awardIn) {
        return PetGiftInfo{.id = GIFT,
                           .lv = 1,
                           .is_active = 1,
                           .award_time = GameData::get().getServerTime() + awardIn,
                           .total_time = 600,
                           .fetch_times = 1};
    }

    /// A branch task ready to be handed in, whose guide row leads to that gift.
    void standAtTheBranchTaskWithAGiftIn(std::int64_t awardIn) {
        MainPlayData::get().level = 15;
        openAllFunctions();
        receive(SC_TASK_INFO{
            .accept_tasks = {
                {.task_id = BRANCH_TASK, .is_finish = 1, .content = {{.event = TaskTarget::KillMonster}}}}});
        step();
        receive(SC_PET_PIC_LIST{{{.tid = COLLECTED, .gift = {.id = GIFT, .lv = 1, .is_active = 1, .award_time = 0}}}});
        receive(SC_PIC_GIFT_UPDATE{COLLECTED, giftIn(awardIn)});
    }

    void handIn(int taskId) {
        receive(SC_TASK_SUBMIT{.result = 0, .task_id = taskId});
        step();
    }

    /// A bubble over a book beside the pointed one makes the arrow seem to point at that book.
    static void expectBubbleClearOfTheOtherBooks() {
        const auto arrow = guide().getCurrentArrow();
        ASSERT_TRUE(arrow && arrow->getTarget());
        const auto book = arrow->getTarget();
        const engine::Rect bubble = arrow->getPointer()->getChild("bg")->getDerivedRect();
        for (const auto& cell : book->getParentWidget()->getWidgets()) {
            if (cell == book) continue;
            const engine::Rect place = cell->getDerivedRect();
            EXPECT_FALSE(bubble.contains({place.x + place.width / 2, place.y + place.height / 2})) << cell->getName();
        }
    }

    void waitForTheClosingStep(const char* picture = nullptr) {
        advance(31s);
        ASSERT_TRUE(showsText(lang(text::GuideCloseWindow)));
        // Under the step's dimming mask only the bright copy of the close button takes a tap: the bubble may lie by it
        // with its arrow over the dimmed currency bar, and leaves the window's tabs and page to be read.
        for (const char* part : {"wtPage", "tabColumn"}) {
            EXPECT_THAT(seenUnderGuideBubble(*WidgetSearch::findVisible(part)), testing::IsEmpty()) << part;
        }
        if (picture) inspect<PetViewMaster>(picture);
        click("guideBtn");
        advance(1s);
    }
};

TEST_F(PetGuides, TheBookThatTheLevelGuideUsesRaisesAFirstHourCompanionALevel) {
    // The first companion joins on the main chain at about level 8, and the level guide comes at about 11 with three
    // of these books; after one its next step says that the attributes rose.
    constexpr int HIGHEST_FIRST_HOUR_LEVEL = 10;
    const auto book = conf(table::item_data).find(nth(PetConst::ExpBook, 2));
    ASSERT_TRUE(book && !book->effect_param.empty());
    for (int level = 1; level <= HIGHEST_FIRST_HOUR_LEVEL; ++level) {
        const auto next = conf(table::pet_level_cfg).find(level + 1);
        ASSERT_TRUE(next);
        EXPECT_GE(book->effect_param.front(), next->exp) << "one book leaves a companion of level " << level;
    }
}

TEST_F(PetGuides, HandingInTheFitTaskFitsTheFreeCompanionAndTheWindowClosesTheGuide) {
    MainPlayData::get().level = 25;
    openAllFunctions();
    // The second companion of the first hour, of her own look, with what she would add to the player.
    PetRecord second = companion("b");
    second.intimacy = 3500;
    second.attr_list = {{AttributeConsts::UPDATE_ATTACK, 320},
                        {AttributeConsts::UPDATE_DEFENSE, 150},
                        {AttributeConsts::PET_FIGHT, 1800}};
    receive(SC_PET_LIST{{companion("a", FIGHTING), second}});
    handIn(FIT_TASK);
    ASSERT_TRUE(isVisible("guideBtn"));
    EXPECT_TRUE(showsText(lang(text::GuideOpenPetFit)));
    click("guideBtn");
    advance(1s);
    ASSERT_TRUE(isOpen<PetFitView>());
    EXPECT_TRUE(guide().checkGuideById(Id::PET_COMB_GUIDE, 1));
    EXPECT_TRUE(showsText(lang(text::GuideTapToFit)));
    inspect<PetViewMaster>("fit-guide");
    // The player taps the fit button itself, anywhere on it: the guide's hole is the whole button.
    const auto button = widget("btnstate").getDerivedRect();
    tap({button.x + button.width * 0.25F, button.y + button.height * 0.5F});
    step();
    ASSERT_FALSE(sent<CS_PET_COMBI>().empty()) << "the tap fell on the guide's mask";
    EXPECT_EQ(lastSent<CS_PET_COMBI>().pet_id, "b");
    EXPECT_TRUE(guide().checkGuideById(Id::PET_COMB_GUIDE, 2));

    waitForTheClosingStep();
    EXPECT_FALSE(isOpen<PetViewMaster>());
    EXPECT_FALSE(guide().getGuideState());
}

// A companion of a kind already held comes in a popup without a keep button; the fit step, which runs at once on a
// target that does not show, must not press the fit button behind the popup: the player fits by the fit tab's arrow.
TEST_F(PetGuides, ANewCompanionsPopupWithoutAKeepButtonLeavesTheFitToThePlayer) {
    MainPlayData::get().level = 25;
    openAllFunctions();
    receive(SC_PET_LIST{{companion("a", FIGHTING), companion("b")}});
    handIn(FIT_TASK);
    click("guideBtn");
    advance(1s);
    ASSERT_TRUE(guide().checkGuideById(Id::PET_COMB_GUIDE, 1));
    PetRecord sameKind = companion("c");
    receive(SC_PET_INFO{1, sameKind});
    receive(SC_PET_CARD_USE{.tid = sameKind.tid, .pet_id = sameKind.id});
    ASSERT_TRUE(isOpen<PetObtainedSmallView>());
    advance(4s);
    ASSERT_TRUE(view<PetObtainedSmallView>().isSettled());
    ASSERT_FALSE(isVisible("btnGet"));
    EXPECT_TRUE(sent<CS_PET_COMBI>().empty()) << "nothing was tapped";
    EXPECT_TRUE(guide().checkGuideById(Id::PET_COMB_GUIDE, 1));

    // The player keeps the companion, and then follows the fit tab's arrow.
    click(textOf("btnAdvise/lab2") == lang(text::KeepPet) ? "btnAdvise" : "btnNoAdvise");
    advance(1s);
    ASSERT_FALSE(isOpen<PetObtainedSmallView>());
    click("guideBtn");
    step();
    ASSERT_EQ(sent<CS_PET_COMBI>().size(), 1U);
    EXPECT_EQ(lastSent<CS_PET_COMBI>().pet_id, "b");
}

TEST_F(PetGuides, TheRaisingGuideUsesABookOnTheCompanionThatItsTaskNames) {
    struct Case {
        int task;
        const char* raised;
    };
    for (const Case& given : {Case{RAISING_TASK, "a"}, Case{RAISING_SECOND_TASK, "b"}}) {
        SCOPED_TRACE(given.task);
        MainPlayData::get().level = 25;
        openAllFunctions();
        receive(SC_PET_LIST{{companion("a", FIGHTING), companion("b")}});
        stockBag(nth(PetConst::ExpBook, 2), 5);
        handIn(given.task);
        click("guideBtn");
        advance(1s);
        ASSERT_TRUE(isOpen<PetNatureView>());
        // The second companion is chosen first, through a hole over its entry in the list.
        if (given.task == RAISING_SECOND_TASK) {
            EXPECT_TRUE(showsText(lang(text::GuideChooseSecondPet)));
            click("guideBtn");
            advance(1s);
        }
        EXPECT_TRUE(showsText(lang(text::GuideTapToRaise)));
        // Every side of the raise button hides a line: the level bar's value, the help, the shield's or the attack's
        // values under it. Off the button's top corner, in the card's room right of the aptitude, the bubble leaves
        // them all to be read, with or without a shield card.
        EXPECT_THAT(seenUnderGuideBubble(*view<PetViewMaster>().getRootWidget()), testing::IsEmpty());
        inspect<PetViewMaster>(given.task == RAISING_TASK ? "raise-guide" : "second-raise-guide");
        click("guideBtn");
        advance(1s);
        EXPECT_TRUE(showsText(lang(text::GuideUseExpBook)));
        expectBubbleClearOfTheOtherBooks();
        if (given.task == RAISING_TASK) inspect<PetNatureView>("book-guide");
        click("guideBtn");
        step();
        EXPECT_EQ(lastSent<CS_PET_USE_BY_TID>().pet_id, given.raised);
        advance(1s);
        EXPECT_TRUE(showsText(lang(text::GuidePetAttributesUp)));
        expectTheHoleOverTheBaseAttributes();
        expectTheFrameDimmedAsThePage();
        // Above the attributes the bubble would lie across the rows of the shield card, which did not rise, between
        // their names and values, or hide the aptitude and the level bar's value where the card is missing: it stands
        // on the side its step asks for, its arrow coming out of the equipment column, and hides no line.
        EXPECT_THAT(seenUnderGuideBubble(*view<PetViewMaster>().getRootWidget()),
                    testing::Each(testing::EndsWith(".png")));
        EXPECT_LT(guideBubbleBox().right(), widget("page/message/lv2").getDerivedRect().x) << "left of the attributes";
        inspect<PetNatureView>(given.task == RAISING_TASK ? "rise-guide" : "second-rise-guide");
        click("guideBtn");
        EXPECT_TRUE(guide().checkGuideById(Id::PET_LVUP_GUIDE, 4));
        // The tap on the risen attributes opens no help of the special ones below them over the window.
        EXPECT_FALSE(isOpen<TipInstructionView>());

        waitForTheClosingStep(given.task == RAISING_TASK ? "closing-guide" : nullptr);
        EXPECT_FALSE(isOpen<PetViewMaster>());
        EXPECT_FALSE(guide().getGuideState());
    }
}

// The companion guide's first step points at 美人 in the HUD's menu, which unfolds round it as the step begins: the
// bubble is placed round the menu once it is open, not over the row of buttons that came in above it, and its arrow
// does not lie on 幻化 straight above 美人, at which it would seem to point.
TEST_F(PetGuides, TheCompanionGuidesBubbleIsPlacedRoundTheOpenMenu) {
    MainPlayData::get().level = 25;
    openAllFunctions();
    receive(SC_PET_LIST{{companion("a", FIGHTING), companion("b")}});
    handIn(RAISING_TASK);
    advance(1s);
    ASSERT_TRUE(guideArrowPointsAt("btnGirl"));
    const auto pointer = guide().getCurrentArrow()->getPointer();
    const engine::Rect bubble = pointer->getChild("bg")->getDerivedRect();
    const engine::Rect arrow = pointer->getChildByPath("bg/arrow")->getDerivedRect();
    const auto sharedShare = [](const engine::Rect& part, const engine::Rect& box) {
        const engine::Rect shared = part.intersection(box);
        return shared.isEmpty() ? 0 : shared.width * shared.height / (box.width * box.height);
    };
    for (const char* above : {"btnSetting", "btnRank", "btnMarket"}) {
        EXPECT_LT(sharedShare(bubble, widget(above).getDerivedRect()), 0.1) << above;
    }
    EXPECT_LT(sharedShare(arrow, widget("btnTransform").getDerivedRect()), 0.1);
    inspect("HudView", "companion-guide");
}

TEST_F(PetGuides, TheFitGuideWaitsForACompanionToFit) {
    MainPlayData::get().level = 25;
    openAllFunctions();
    receive(SC_PET_LIST{{companion("a", FIGHTING), companion("b", FITTED, 1)}});
    handIn(FIT_TASK);
    EXPECT_FALSE(isVisible("guideBtn"));
    EXPECT_FALSE(guide().getGuideState());
}

// Merging opens on the way to 25 whether or not the player took a second companion: with the one that fights alone,
// the merging guide would lead to a grey merge button and end there, so it does not start, and the player walks on.
// (With a second one at rest it does: Guides.GuidesThatStartTogetherRunOneAfterTheOther.)
TEST_F(PetGuides, TheMergingGuideDoesNotStartWithoutACompanionAtRestToMerge) {
    MainPlayData::get().level = 25;
    openAllFunctions({FuncId::Pet_Combine});
    receive(SC_PET_LIST{{companion("a", FIGHTING)}});
    receive(SC_MODULE_OPEN{.func_id = FuncId::Pet_Combine});
    advance(1s);
    EXPECT_FALSE(isVisible("guideBtn"));
    EXPECT_FALSE(guide().getGuideState()) << "the player stands for a guide that does not come";
}

// The bandits' hand-in offers the fit guide while the merge guide of the same rise may still run: a merge that takes
// the free companion leaves nothing to fit, and the fit guide that waited does not lead the player to the fighting one.
TEST_F(PetGuides, AFitGuideThatWaitsItsTurnGoesWithTheFreeCompanionThatAMergeTookMeanwhile) {
    MainPlayData::get().level = 25;
    openAllFunctions();
    const auto holdTheGuide = [] {
        CharacterController::get().openSubView(CharacterDefine::ViewIndex::Nature);
        const auto window = game().ui().findView<CharacterView>();
        guide().doGuide(window->getCloseButton(), Id::MOUNT_GUIDE1, 5, false, {}, window);
    };
    const auto endTheGuideThatHolds = [this] {
        close<CharacterView>();
        advance(1s);
    };
    receive(SC_PET_LIST{{companion("a", FIGHTING), companion("b")}});
    holdTheGuide();
    advance(1s);
    handIn(FIT_TASK);
    ASSERT_FALSE(showsText(lang(text::GuideOpenPetFit)));
    receive(SC_PET_DROP{.pet_id = "b"});
    endTheGuideThatHolds();
    EXPECT_FALSE(showsText(lang(text::GuideOpenPetFit)));
    EXPECT_FALSE(isVisible("guideBtn"));
    EXPECT_FALSE(guide().getGuideState());

    // With the free companion still there, it comes in its turn.
    receive(SC_PET_LIST{{companion("a", FIGHTING), companion("b")}});
    holdTheGuide();
    advance(1s);
    handIn(FIT_TASK);
    endTheGuideThatHolds();
    EXPECT_TRUE(showsText(lang(text::GuideOpenPetFit)));
}

TEST_F(PetGuides, TheFirstCompanionsPopupMarksItsGuideWhileTheSecondMainTaskRunsAndItsKeepButtonEndsIt) {
    // Not while any other main task runs.
    for (const int mainTask : {TaskDefine::BeginMainTaskId + 1, TaskDefine::BeginMainTaskId + 2}) {
        SCOPED_TRACE(mainTask);
        const bool isGuided = mainTask == TaskDefine::BeginMainTaskId + 1;
        receive(SC_TASK_INFO{.accept_tasks = {{.task_id = mainTask, .content = {{.event = TaskTarget::NpcDialog}}}}});
        PetRecord first = companion("first" + std::to_string(mainTask));
        first.tid = GuideDefine::NewPetId;
        receive(SC_PET_INFO{1, first});
        const Heard<Event::GuideStart> steps;
        receive(SC_PET_CARD_USE{.tid = first.tid, .pet_id = first.id, .first = 1});
        ASSERT_TRUE(isOpen<PetObtainedSmallView>());
        EXPECT_EQ(guide().checkGuideById(Id::GET_FIRST_PET, 1), isGuided);
        // The step is clear and has no arrow: the popup itself is what the player looks at.
        EXPECT_FALSE(isVisible("guideBtn"));
        advance(4s);
        click("btnGet");
        EXPECT_FALSE(isOpen<PetObtainedSmallView>());
        EXPECT_FALSE(guide().getGuideState());
        EXPECT_EQ(steps.size(), isGuided ? 2U : 0U);
    }
}

TEST_F(PetGuides, HandingInTheBranchTaskTakesTheCollectedCompanionsGiftOnceItIsDue) {
    standAtTheBranchTaskWithAGiftIn(600);
    // Not while the award is still counting down.
    handIn(BRANCH_TASK);
    EXPECT_FALSE(guide().getGuideState());

    receive(SC_PIC_GIFT_UPDATE{COLLECTED, giftIn(-5)});
    handIn(BRANCH_TASK);
    advance(500ms);
    // The task panel shows the companion being collected, which leads to its gift in the manual.
    ASSERT_TRUE(guide().checkGuideById(Id::PET_SKILL_EXP, 1));
    EXPECT_TRUE(showsText(lang(text::GuideCollectPet)));
    EXPECT_FALSE(guideBubbleHidesThePlayer());
    inspect<HudTaskView>("collect-guide");
    click("guideBtn");
    advance(500ms);
    ASSERT_TRUE(isOpen<PetManualView>());
    click("guideBtn");
    EXPECT_EQ(lastSent<CS_PIC_GIFT_AWARD>().tid, COLLECTED);
    TipController::get().showGetGiftResult({{.tid = 10006, .num = 50}});
    close<GetItemView>();
    EXPECT_TRUE(guide().checkGuideById(Id::PET_SKILL_EXP, 4));

    close<PetManualMasterView>();
    EXPECT_FALSE(guide().getGuideState());
}

TEST_F(PetGuides, TheStepAtTheTaskPanelWaitsForTheWindowOverItToGo) {
    standAtTheBranchTaskWithAGiftIn(-5);
    open<TrumpView>();
    handIn(BRANCH_TASK);
    advance(1s);
    ASSERT_TRUE(guide().checkGuideById(Id::PET_SKILL_EXP, 1));
    EXPECT_TRUE(guide().getGuideState()) << "the player waits for it";
    EXPECT_FALSE(isVisible("guideBtn")) << "no copy of the companion block rises over the window";
    const auto closeButton = view<TrumpView>().getCloseButton();
    EXPECT_EQ(WidgetSearch::findObstacle(*closeButton, closeButton->getScreenCenter()), std::nullopt)
        << "its close takes taps";

    close<TrumpView>();
    advance(0.5s);
    ASSERT_TRUE(isVisible("guideBtn"));
    click("guideBtn");
    advance(500ms);
    EXPECT_TRUE(isOpen<PetManualView>());
}

}  // namespace

struct UnraisedCompanion {
    const char* what;
    int masterLevel;
    int companionLevel;
    int booksHeld = 3;
};

class PetGuidesForAnUnraisedCompanion : public PetGuides, public testing::WithParamInterface<UnraisedCompanion> {};

// Where the bag holds none of the guide's book, or one book brings the companion no level (at its master's level, at
// its top level, or short of the next), the guide has no rise to show: it ends in the companion window that it opened,
// before it points at the button of the rise, whose panel would offer only books that fail or show no rise, and
// nothing is sent.
TEST_P(PetGuidesForAnUnraisedCompanion, TheRaisingGuideEndsBeforePointingAtTheRise) {
    MainPlayData::get().level = GetParam().masterLevel;
    openAllFunctions();
    PetRecord raised = companion("a", FIGHTING);
    raised.level = GetParam().companionLevel;
    receive(SC_PET_LIST{{raised}});
    if (GetParam().booksHeld > 0) stockBag(nth(PetConst::ExpBook, 2), GetParam().booksHeld);
    handIn(RAISING_TASK);
    click("guideBtn");
    advance(1s);
    ASSERT_TRUE(isOpen<PetNatureView>());
    EXPECT_FALSE(showsText(lang(text::GuideTapToRaise)));
    EXPECT_FALSE(guideArrowPointsAt("addexp"));
    EXPECT_FALSE(showsText(lang(text::GuideUseExpBook)));
    EXPECT_TRUE(sent<CS_PET_USE_BY_TID>().empty());
    expectTheGuideToClaimNoRise();
}

INSTANTIATE_TEST_SUITE_P(PetGuides, PetGuidesForAnUnraisedCompanion,
                         testing::Values(UnraisedCompanion{"WithoutTheBook", 25, 10, 0},
                                         UnraisedCompanion{"AtItsMastersLevel", 60, 60},
                                         UnraisedCompanion{"ShortOfItsNextLevel", 61, 60},
                                         UnraisedCompanion{"AtItsTopLevel", 301, 300}),
                         [](const auto& info) { return std::string(info.param.what); });
