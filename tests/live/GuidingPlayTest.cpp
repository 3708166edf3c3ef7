// The tutorial's showcases and the story's requests, against the development server.
#include <algorithm>
#include <map>

#include <gmock/gmock.h>

#include "core/CoreEvents.h"
#include "core/GameConsts.h"
#include "core/net/Net.h"
#include "devserver/topics/story/Story.h"
#include "devserver/topics/world/World.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "platform/net/Frame.h"
#include "platform/ui/WidgetManager.h"
#include "platform/ui/rich/RichLabel.h"
#include "protocol/BattleProtocol.h"
#include "protocol/DrawProtocol.h"
#include "protocol/DupProtocol.h"
#include "protocol/ExtraterritorialWarProtocol.h"
#include "protocol/MapProtocol.h"
#include "protocol/PeakCompetitionProtocol.h"
#include "protocol/PetProtocol.h"
#include "protocol/TaskProtocol.h"
#include "schema/task.h"
#include "support/GuideArrows.h"
#include "support/Heard.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/model/CharacterModel.h"
#include "zelgame/character/view/CharacterView.h"
#include "zelgame/drama/DramaController.h"
#include "zelgame/drama/DramaEvents.h"
#include "zelgame/drama/view/DramaSkipView.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/view/resultView/DupTyroSuccessView.h"
#include "zelgame/firstpay/view/ChargeGiftViews.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/funcOpen/view/FuncOpenView.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/GuideModel.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/guide/view/NewDressView.h"
#include "zelgame/guide/view/NewMountView.h"
#include "zelgame/guide/view/NewPetView.h"
#include "zelgame/moduleNotifi/GetPropNotificationController.h"
#include "zelgame/mount/MountController.h"
#include "zelgame/mount/MountEvents.h"
#include "zelgame/mount/model/vo/mountVo.h"
#include "zelgame/mount/view/ConsumeLvUpView.h"
#include "zelgame/mount/view/MountContent.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/PetModelEvents.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/pet/model/vo/PetSkillVo.h"
#include "zelgame/pet/view/PetSkillView.h"
#include "zelgame/pet/view/PetViewMaster.h"
#include "zelgame/pet/view/manual/PetManualMasterView.h"
#include "zelgame/pet/view/manual/PetManualView.h"
#include "zelgame/pet/view/merge/PetMergeResultViews.h"
#include "zelgame/pet/view/merge/PetMergeView.h"
#include "zelgame/pet/view/nature/PetNatureView.h"
#include "zelgame/petSkillBox/PetSkillBoxController.h"
#include "zelgame/petSkillBox/model/PetSkillBoxModel.h"
#include "zelgame/petSkillBox/model/constData/PetSkillBoxDefine.h"
#include "zelgame/petSkillBox/view/PetSkillBoxView.h"
#include "zelgame/petSkillBox/view/PetSkillGainView.h"
#include "zelgame/playhall/view/ActivityNoticeView.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/consts/StateConsts.h"
#include "zelgame/scene/model/vo/DynamicNPCVo.h"
#include "zelgame/scene/model/vo/PetVo.h"
#include "zelgame/scene/scene_objects/DynamicNPCSo.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/subcontroller/TargetController.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"
#include "zelgame/scene/view/SceneView.h"
#include "zelgame/scene/view/camera/CameraControl.h"
#include "zelgame/task/TaskController.h"
#include "zelgame/task/model/TaskModel.h"
#include "zelgame/task/trace/HudTaskView.h"

namespace {

using namespace std::chrono_literals;

class Guiding : public AgainstServer {
protected:
    explicit Guiding(Link link = Link::Memory) : AgainstServer(link) {}

    static constexpr int STORY_PET = 101;
    static constexpr int COMPANION_TASK = 20005;
    /// A bubble of one line without the guide's head stands this much higher than its line at most; the head would
    /// make it more than twice as high.
    static constexpr float ROOM_OVER_ONE_LINE = 40;

    /// Given by the game master's command, then done as a player does it: walked to, talked through, handed in.
    void handIn(int taskId) {
        constexpr int MOST_TAPS = 120;
        gm(fmt::format("task {}", taskId));
        advanceUntil([taskId] { return TaskController::getModel().getAcceptTask(taskId) != nullptr; });
        TaskController::gotoTaskTarget(taskId);
        for (int tap = 0; tap < MOST_TAPS && !TaskController::getModel().isTaskSubmit(taskId); ++tap) {
            if (isVisible("btn_ok")) click("btn_ok");
            advance(0.5s);
        }
        ASSERT_TRUE(TaskController::getModel().isTaskSubmit(taskId));
    }

    /// On the field of the dew herbs, with auto-fight off, once one stands in sight: the nearest of them.
    /// The wolves' task, given by the game master's command, fought and handed in.
    void handInTheWolves() {
        doTaskTakenByGm(MOUNT_GAIN_TASK);
        standByNpc(ConfigManager::getTask(MOUNT_GAIN_TASK)->end_npc);
        sendNetMsg(CS_TASK_SUBMIT{.task_id = MOUNT_GAIN_TASK});
        advanceUntil([] { return TaskController::getModel().isTaskSubmit(MOUNT_GAIN_TASK); });
    }
    /// The wolves' task, whose hand-in brings the first mount.
    static constexpr int MOUNT_GAIN_TASK = 20007;
    std::string standAmongDewHerbs() {
        gm(fmt::format("map {}", DEW_FIELD));
        advanceUntil([] { return MainPlayData::get().mapId == DEW_FIELD && !game().ui().isOpened("LoadingView"); });
        OnHookController::get().stopOnHook();
        advanceUntil([] { return !TargetController::getGatherTarget(DEW_HERB).empty(); });
        return TargetController::getGatherTarget(DEW_HERB);
    }
    static constexpr int DEW_FIELD = 102;
    static constexpr int DEW_HERB = 3001;

    static int starterDress() {
        return MainPlayData::get().sex == GameConsts::SEX_MAN ? GuideDefine::NewDressIdMan
                                                              : GuideDefine::NewDressIDWoman;
    }

    static bool isStoryPetShown(int petTid) {
        return std::ranges::any_of(SceneModel::get().getAllPets(), [petTid](const auto& entry) {
            return entry.second->getConfigID() == petTid && entry.second->getMasterId().empty();
        });
    }
};

TEST_F(Guiding, TheDressFunctionBringsTheStarterDressWhoseGuideLeadsThroughTheCharacterWindow) {
    namespace Id = GuideDefine::GUIDE_ID;
    GuideController& guide = GuideController::get();
    const Heard<Event::UIOpen> opened;
    gm("level 6");
    advance(2s);
    EXPECT_FALSE(CharacterController::getModel().getDressLimitTimeByTid(starterDress()));

    // The next level opens the dress function alone, which starts its guide with the showcase.
    gm("level 7");
    advanceUntil([this] { return isOpen<NewDressView>(); });
    EXPECT_TRUE(CharacterController::getModel().getDressLimitTimeByTid(starterDress()));
    click("btnReceive");
    // The first recharge opens at the same level, and its gifts' window stands over the HUD: the step at the character
    // button waits for the player to close it.
    advanceUntil([this] { return !isOpen<NewDressView>(); });
    advance(1s);
    ASSERT_TRUE(isOpen<ChargeGiftView>());
    EXPECT_FALSE(isVisible("guideBtn")) << "no copy of the button rises over the gifts";
    EXPECT_TRUE(guide.getGuideState()) << "the player waits for it";
    click("btn_close");
    advanceUntil([this] { return isVisible("guideBtn"); });
    EXPECT_TRUE(guide.checkGuideById(Id::DRESS_OPEN_GUIDE, 1));
    click("guideBtn");
    advanceUntil([&guide] { return guide.checkGuideById(Id::DRESS_OPEN_GUIDE, 3); });
    EXPECT_TRUE(isOpen<CharacterView>());
    advanceUntil([this] { return isVisible("guideBtn"); });
    click("guideBtn");
    advance(1s);
    EXPECT_TRUE(guide.checkGuideById(Id::DRESS_OPEN_GUIDE, 4));
    EXPECT_EQ(MainPlayData::get().dress, starterDress());

    // Leaving the window while its closing step waits ends the guide there.
    click("btn_close");
    advance(1s);
    EXPECT_FALSE(isOpen<CharacterView>());
    EXPECT_FALSE(guide.getGuideState());
    EXPECT_EQ(std::ranges::count_if(opened, [](const auto& event) { return event.view->getName() == "NewDressView"; }),
              1);
}

// A cut ends the guide where it stood: the showcase takes its dress, and nothing of the guide waits over the resumed
// game to take the player's taps.
TEST_F(Guiding, ACutWhileTheDressShowcaseWaitsTakesTheDressAndLeavesNoGuideBehind) {
    gm("level 6");
    advance(2s);
    gm("level 7");
    advanceUntil([this] { return isOpen<NewDressView>(); });
    ASSERT_TRUE(GuideController::get().getGuideState());
    cutConnection();
    advanceUntil([this] { return !isInGame(); });
    advanceUntil([this] { return isInGame(); });
    advance(2s);
    EXPECT_FALSE(isOpen<NewDressView>());
    EXPECT_FALSE(GuideController::get().getGuideState());
    EXPECT_FALSE(isVisible("guideBtn"));
    EXPECT_FALSE(zel::WidgetManager::get().getRootWidget()->getChild("GuideLayer"));
    EXPECT_TRUE(CharacterController::getModel().getDressLimitTimeByTid(starterDress()));
}

TEST_F(Guiding, TheMountFunctionsGuideGrowsTheMountAndLeavesTheCharacterWindow) {
    namespace Id = GuideDefine::GUIDE_ID;
    constexpr int MOUNT = 1;
    constexpr int MATERIAL = 2010001;
    // Too little for a step leaves the window to its closing step; enough for one ends the guide at the result. What
    // the wolves' hand-in gives a newcomer, who holds none of his own, is enough whatever each try gains.
    struct Case {
        int material;
        bool stepsUp;
    };
    const auto& wolvesAward = ConfigManager::getTask(MOUNT_GAIN_TASK)->award;
    const auto pills = std::ranges::find(wolvesAward, MATERIAL, &RewardRecord::tid);
    ASSERT_NE(pills, wolvesAward.end());
    for (const Case& given : {Case{3, false}, Case{static_cast<int>(pills->num), true}}) {
        SCOPED_TRACE(given.material);
        GuideController& guide = GuideController::get();
        gm("level 12");
        gm("mountstep 1 1");
        gm(fmt::format("item {} {}", MATERIAL, given.material));
        advance(2s);

        // The next level opens mount advancement alone; its guide points at the character button.
        gm("level 13");
        advanceUntil([this] { return isVisible("guideBtn"); });
        click("guideBtn");
        advanceUntil([this] { return isOpen<MountContent>() && isVisible("guideBtn"); });
        EXPECT_TRUE(guide.checkGuideById(Id::MOUNT_GUIDE1, 1));
        click("guideBtn");
        if (given.stepsUp) {
            // The result ends the guide as it shows, closing the character window behind it.
            advanceUntil([this] { return isOpen<ConsumeLvUpView>(); });
            EXPECT_EQ(MountController::get().getConsumeStep(MOUNT), 2);
            EXPECT_FALSE(guide.getGuideState());
            EXPECT_FALSE(isOpen<CharacterView>());
            click("close");
            advance(1s);
        } else {
            advanceUntil([&guide] { return guide.checkGuideById(Id::MOUNT_GUIDE1, 4); });
            EXPECT_EQ(MountController::get().getConsumeStep(MOUNT), 1);
            // Thirty seconds without a tap bring the closing arrow to the close button.
            advance(31s);
            click("guideBtn");
            advance(1s);
            EXPECT_FALSE(isOpen<CharacterView>());
        }
        EXPECT_FALSE(guide.getGuideState());
        returnToLogin();
        logIn(fmt::format("rider{}", given.material));
    }
}

TEST_F(Guiding, TheHandInThatBringsTheFirstMountLeavesAMountAdvancedBeforeItAsItIs) {
    constexpr int MOUNT = 1;
    // The level opens the mount before the task that would bring it is handed in, and its guide advances it.
    gm("level 12");
    gm("item 2010001 80");
    advance(2s);
    gm("level 13");
    advanceUntil([this] { return isVisible("guideBtn"); });
    click("guideBtn");
    advanceUntil([this] { return isOpen<MountContent>() && isVisible("guideBtn"); });
    click("guideBtn");
    advanceUntil([this] { return isOpen<ConsumeLvUpView>(); });
    click("close");
    const int ridden = MainPlayData::get().ride;
    ASSERT_EQ(MountController::get().getConsumeStep(MOUNT), 2);

    handInTheWolves();
    advance(2s);
    EXPECT_FALSE(isOpen<NewMountView>()) << "no first-stage mount is presented as new";
    EXPECT_EQ(MainPlayData::get().ride, ridden);
    EXPECT_EQ(MountController::get().getConsumeStep(MOUNT), 2);
}

// Kills on the way to the wolves may take the player far past the level that their hand-in brings: he rides nothing
// until the hand-in gives him his first mount, whose card comes before the guide to the mount's window. From level 12
// the hand-in's experience rises three levels at once, which open nine functions, too many for their shows: the mount's
// show and guide still come.
TEST_F(Guiding, TheWolvesHandInGivesTheFirstMountToAPlayerWhoRoseOnTheWayAndItsCardComesBeforeItsGuide) {
    namespace Id = GuideDefine::GUIDE_ID;
    gm("level 12");
    advance(2s);
    EXPECT_FALSE(FuncOpenController::get().isFuncOpen(FuncId::Role_Mount));
    EXPECT_FALSE(GuideController::get().getGuideState());
    handInTheWolves();
    advanceUntil([this] { return isOpen<NewMountView>(); });
    EXPECT_FALSE(GuideController::get().checkGuideById(Id::MOUNT_GUIDE1, 1)) << "the card first";
    EXPECT_TRUE(FuncOpenController::get().isFuncOpen(FuncId::Role_Mount));
    EXPECT_GE(MainPlayData::get().level, 15);

    advanceUntil([this] { return isVisible("btnReceive"); });
    click("btnReceive");
    // The next task takes him to its map meanwhile.
    advanceUntil([this] { return isVisible("guideBtn") && !SceneModel::get().getIsChangeMapLoading(); });
    EXPECT_EQ(GuideController::getModel().getDoingGuideStep().guideId, Id::MOUNT_GUIDE1);
    click("guideBtn");
    advanceUntil([this] { return isOpen<MountContent>() && isVisible("guideBtn"); });
    EXPECT_TRUE(GuideController::get().checkGuideById(Id::MOUNT_GUIDE1, 1));
}

// The expedition's guide starts one from its first door, which sets out only with the companions that it names (紫苏
// among them, not the story's first companion): without one no guide leads to a start that would be refused, and the
// player is not held for it.
TEST_F(Guiding, TheExpeditionGuideComesOnlyToAPlayerWithACompanionThatItsFirstDoorTakes) {
    namespace Id = GuideDefine::GUIDE_ID;
    constexpr int FIRST_DOORS_COMPANION = 102;
    struct Case {
        std::vector<int> pets;
        bool guides;
    };
    for (const Case& given : {Case{{STORY_PET}, false}, Case{{STORY_PET, FIRST_DOORS_COMPANION}, true}}) {
        SCOPED_TRACE(given.guides);
        gm("level 35");
        for (const int pet : given.pets) gm(fmt::format("pet {}", pet));
        advance(2s);
        gm("level 36");
        advance(6s);
        EXPECT_EQ(GuideController::getModel().getDoingGuideStep().guideId == Id::PET_EXPLORE, given.guides);
        EXPECT_EQ(GuideController::get().getGuideState(), given.guides);
        returnToLogin();
        logIn(fmt::format("explorer{}", given.pets.size()));
    }
}

TEST_F(Guiding, HandingInTheLastMainTaskGuidesTheWingsGrowthInTheMountTab) {
    namespace Id = GuideDefine::GUIDE_ID;
    constexpr int WING = 2;
    constexpr int LAST_MAIN_TASK = 20011;
    GuideController& guide = GuideController::get();
    gm("level 27");
    advance(2s);
    // The wings come alone with the next level, as they do on the chain.
    gm("level 28");
    advanceUntil([this] { return isVisible("btnReceive"); });
    click("btnReceive");
    advanceUntil([&guide] { return !guide.getGuideState(); });

    gm(fmt::format("task {}", LAST_MAIN_TASK));
    standByNpc(ConfigManager::getTask(LAST_MAIN_TASK)->end_npc);
    TaskController::reqTaskSubmit(LAST_MAIN_TASK);
    advanceUntil([this] { return isVisible("guideBtn"); });
    EXPECT_EQ(GuideController::getModel().getDoingGuideStep().guideId, Id::WING_ADVANCE_GUIDE);
    inspect("HudView", "wing-guide");
    click("guideBtn");
    // The wing tab goes on with the mount guide's steps: the hand-in's feathers fill the first step's blessing
    // whatever each try gains, so the guided press raises the wings without a refusal.
    advanceUntil([this] { return isOpen<MountContent>() && isVisible("guideBtn"); });
    EXPECT_TRUE(guide.checkGuideById(Id::MOUNT_GUIDE1, 1));
    inspect<CharacterView>("wing-guide");
    EXPECT_THAT(seenUnderGuideBubble(*view<CharacterView>().getRootWidget()), testing::IsEmpty());
    const Heard<Event::MountStepRefused> refused;
    click("guideBtn");
    // The result ends the guide as it shows, closing the character window behind it.
    advanceUntil([this] { return isOpen<ConsumeLvUpView>(); });
    EXPECT_EQ(MountController::get().getConsumeStep(WING), 2) << "the guide's press raised no step";
    inspect<ConsumeLvUpView>("wing-guide");
    EXPECT_THAT(refused, testing::IsEmpty());
    EXPECT_FALSE(isOpen<CharacterView>());
    click("close");
    advance(1s);
    EXPECT_FALSE(guide.getGuideState());
}

TEST_F(Guiding, TheFirstCompanionIsOwnedWhileItsShowcaseShowsItAndItsButtonOpensTheWindow) {
    constexpr int PET_TASK = 20005;
    const Heard<Event::UIOpen> opened;
    gm(fmt::format("task {}", PET_TASK));
    advance(1s);
    // The hand-in (after its chapter's card) gives the companion's card and opens the companions, whose guide starts
    // with the showcase. The guide's start closes the quick-use card, so the card is used as it arrives.
    standByNpc(ConfigManager::getTask(PET_TASK)->end_npc);
    sendNetMsg(CS_TASK_SUBMIT{PET_TASK});
    advanceUntil([this] { return isOpen<NewPetView>(); });
    advanceUntil([] { return PetModel::get().getPetCount() == 1; });
    EXPECT_EQ(PetModel::get().getPetInfoByIndex(1)->getType(), GuideDefine::NewPetId);
    click("btnReceive");
    advanceUntil([] { return !GuideController::get().getGuideState(); });

    // What the companions' button does, as the level guide of the next hand-in points at it.
    PetController::get().openEnter();
    advanceUntil([this] { return isOpen<PetViewMaster>(); });
    const auto popups = std::ranges::count_if(
        opened, [](const auto& event) { return event.view->getName() == "PetObtainedSmallView"; });
    EXPECT_EQ(popups, 0) << "the showcase presents the first companion";
    // The quick-use card, back after the guide, offers what else waits, not her card.
    const auto& waiting = GetPropNotificationController::get().getQueue().entries;
    EXPECT_TRUE(std::ranges::none_of(waiting, [](const GetPropNotifiEntry& entry) {
        return entry.data->getType() == BagDefine::ItemType::GirlCard;
    }));
}

TEST_F(Guiding, TheCompanionSkillFunctionGuidesATalentsRiseAndThePetWindowClosesIt) {
    namespace Id = GuideDefine::GUIDE_ID;
    GuideController& guide = GuideController::get();
    gm("pet 101");
    gm("petkit");
    gm("level 21");
    advance(2s);
    const auto talentLevel = [] { return PetModel::get().getPetInfoByIndex(1)->getSkillByIndex(1)->getLevel(); };
    const int before = talentLevel();

    // The next level opens the companions' skills alone; the guide points at the pet button.
    gm("level 22");
    advanceUntil([this] { return isVisible("guideBtn"); });
    click("guideBtn");
    advanceUntil([this] { return isOpen<PetNatureView>() && isVisible("guideBtn"); });
    EXPECT_TRUE(guide.checkGuideById(Id::PET_SKILL, 1));
    // The step that asks for a skill shows the skills to choose from.
    EXPECT_TRUE(isVisible("skillPager/icon"));
    click("guideBtn");
    advanceUntil([&guide, this] { return guide.checkGuideById(Id::PET_SKILL, 2) && isVisible("guideBtn"); });
    inspect<PetViewMaster>("skill-guide");
    // The bubble beside the raise button leaves the words around it to be read: the cost, the auto-buy and what the
    // raise gives.
    const auto arrow = guide.getCurrentArrow();
    ASSERT_TRUE(arrow);
    const engine::Rect bubble = arrow->getPointer()->getChild("bg")->getDerivedRect();
    for (const char* words : {"levelArea/cost", "levelArea/owned", "levelArea/autoBuy", "wtSkillUpGrade/heading"}) {
        const engine::Rect place = widget(words).getDerivedRect();
        EXPECT_TRUE(bubble.intersection(place).isEmpty()) << words;
    }
    // The guide's head finds no room there: without it the bubble is as high as its one line, not as the head.
    ASSERT_FALSE(guideBubbleShowsHead());
    EXPECT_EQ(guideBubbleLines().size(), 1U);
    EXPECT_LT(guideBubbleRoomOverItsText(), ROOM_OVER_ONE_LINE);
    click("guideBtn");
    advanceUntil([&] { return talentLevel() == before + 1; });
    EXPECT_TRUE(guide.checkGuideById(Id::PET_SKILL, 3));

    advance(31s);
    click("guideBtn");
    advance(1s);
    EXPECT_FALSE(isOpen<PetViewMaster>());
    EXPECT_FALSE(guide.getGuideState());
}

TEST_F(Guiding, TheGiftFunctionRaisesTheGuidedCompanionsGiftInTheManual) {
    namespace Id = GuideDefine::GUIDE_ID;
    GuideController& guide = GuideController::get();
    gm(fmt::format("pet {}", GuideDefine::GuidePetLatenId));
    gm("level 14");
    advance(2s);
    // The companion's hand-in pays the skill experience of the gift's first raise.
    handIn(COMPANION_TASK);
    const Heard<Event::PetGiftLvup> raised;

    // The gift function opens at the next level, and its guide opens the manual at once.
    gm("level 15");
    advanceUntil([this] { return isOpen<PetManualView>() && isVisible("guideBtn"); });
    EXPECT_TRUE(guide.checkGuideById(Id::PET_TALENT, 1));
    inspect<PetManualMasterView>("gift-guide");
    // A tap at once raises the gift: the step waits for the page's entries before it shows.
    click("guideBtn");
    advanceUntil([&raised] { return !raised.empty(); });
    EXPECT_EQ(raised.back().tid, GuideDefine::GuidePetLatenId);
    EXPECT_TRUE(guide.checkGuideById(Id::PET_TALENT, 2));

    advance(31s);
    click("guideBtn");
    advance(1s);
    EXPECT_FALSE(isOpen<PetManualMasterView>());
    EXPECT_FALSE(guide.getGuideState());
}

TEST_F(Guiding, TheBranchTasksHandInLeadsFromTheTaskPanelToTheCollectedCompanionsGiftInTheManual) {
    namespace Id = GuideDefine::GUIDE_ID;
    constexpr int BRANCH_TASK = 30001;
    constexpr int BRANCH_MAP = 102;
    GuideController& guide = GuideController::get();
    const auto tapWhereTheArrowPoints = [this, &guide] {
        tap(guide.getCurrentArrow()->getTarget()->getDerivedRect().center());
    };
    gm("level 40");
    gm(fmt::format("pet {}", STORY_PET));
    advance(2s);
    // The gift of a companion just gained pays after a while.
    gm("clock 2");
    advance(2s);
    gm(fmt::format("task {}", BRANCH_TASK));
    advanceUntil([] { return TaskController::getModel().getAcceptTask(BRANCH_TASK) != nullptr; });
    // Its robbers fall to auto-battle where they stand, and the task is handed in.
    gm(fmt::format("map {} 4400 3080", BRANCH_MAP));
    advanceUntil([] { return MainPlayData::get().mapId == BRANCH_MAP; });
    advance(2s);
    OnHookController::get().startHookByCondition();
    advanceUntil([] { return TaskController::getModel().getAcceptTask(BRANCH_TASK)->is_finish != 0; });
    OnHookController::get().stopOnHook();
    // Beside the giver, whom the auto-do was heading for, his window claims it.
    standByNpc(ConfigManager::getTask(BRANCH_TASK)->end_npc);
    advanceUntil([] { return game().ui().isOpened("TaskSubmitBountyView"); });
    click("btn_lingqu");

    // The task panel's row of the companion being collected leads to its gift in the manual.
    advanceUntil([] { return guideArrowPointsAt("petNode"); });
    EXPECT_TRUE(guide.checkGuideById(Id::PET_SKILL_EXP, 1));
    advance(1s);  // the HUD fades back in after the hand-in window
    EXPECT_TRUE(guideArrowPointsAt("petNode"));
    inspect<HudTaskView>("collect-guide-live");
    tapWhereTheArrowPoints();
    advanceUntil([this] { return isOpen<PetManualView>() && guideArrowPointsAt("expGuide"); });
    EXPECT_TRUE(guide.checkGuideById(Id::PET_SKILL_EXP, 2));
    inspect<PetManualMasterView>("collect-guide-live");
    ASSERT_FALSE(guideBubbleShowsHead());
    EXPECT_LT(guideBubbleRoomOverItsText(), ROOM_OVER_ONE_LINE) << "a bubble without the head is as high as its line";
    const Heard<Event::PetGiftAwardGet> awarded;
    tapWhereTheArrowPoints();
    advanceUntil([&awarded] { return !awarded.empty(); });
    EXPECT_EQ(awarded.back().tid, STORY_PET);

    // This gift pays bound gold, which brings no list of gains whose close would take the guide on: the page does,
    // and the manual closes the guide after a quiet half minute.
    advanceUntil([&guide] { return guide.checkGuideById(Id::PET_SKILL_EXP, 4); });
    advance(31s);
    advanceUntil([] { return guideArrowPointsAt("btn_close"); });
    tapWhereTheArrowPoints();
    advance(1s);
    EXPECT_FALSE(isOpen<PetManualMasterView>());
    EXPECT_FALSE(guide.getGuideState());
}

TEST_F(Guiding, TheMergeFunctionMergesTheSpareCompanionAndThePetWindowClosesTheGuide) {
    namespace Id = GuideDefine::GUIDE_ID;
    GuideController& guide = GuideController::get();
    gm("pet 101");
    gm("pet 104");
    gm("level 18");
    advanceUntil([] { return PetModel::get().getPetCount() == 2; });

    // Merging opens alone at the next level, and its guide points at the pet button.
    gm("level 19");
    advanceUntil([this] { return isVisible("guideBtn"); });
    click("guideBtn");
    advanceUntil([this] { return isOpen<PetMergeView>() && isVisible("guideBtn"); });
    EXPECT_TRUE(guide.checkGuideById(Id::PET_MERGRE, 1));
    click("guideBtn");
    advanceUntil([&guide, this] { return guide.checkGuideById(Id::PET_MERGRE, 2) && isVisible("guideBtn"); });
    // The figures have faded in.
    advance(1s);
    inspect<PetViewMaster>("merge-guide");
    click("guideBtn");
    advanceUntil([] { return PetModel::get().getPetCount() == 1; });
    EXPECT_TRUE(guide.checkGuideById(Id::PET_MERGRE, 3));
    // The merge's show and result come first; the window then closes the guide.
    click("effectLayer");
    advanceUntil([this] { return isOpen<PetMergeResultView>(); });
    close<PetMergeResultView>();
    advance(31s);
    click("guideBtn");
    advance(1s);
    EXPECT_FALSE(isOpen<PetViewMaster>());
    EXPECT_FALSE(guide.getGuideState());
}

TEST_F(Guiding, AnOpeningWhoseGuideHasNothingToPointAtLeavesThePlayerFreeAndTheStartNoticesCome) {
    GuideController& guide = GuideController::get();
    gm("level 15");
    advance(2s);
    ASSERT_TRUE(BagModel::get().getPlayerEquipOnBody().empty());
    // Strengthening opens alone with its show, but its guide waits for a piece on the body, which this character has
    // not: the show flies to the forge button and nothing more comes.
    gm("level 16");
    advanceUntil([this] { return isOpen<FuncOpenView>(); });
    EXPECT_TRUE(guide.getGuideState()) << "the show holds the player while it plays";
    advanceUntil([this] { return !isOpen<FuncOpenView>(); });
    advance(2s);
    EXPECT_FALSE(guide.getGuideState());
    EXPECT_FALSE(isVisible("guideBtn"));

    // So the evening's first activity announces itself when it begins.
    gm("level 30");
    gm("clockto 16 59");
    advance(2s);
    gm("clocknext");
    advanceUntil([this] { return isOpen<ActivityNoticeView>(); });
}

TEST_F(Guiding, TheSkillBoxFunctionGuidesEveryFirstOpeningAndPutsAWonSkillOnTheCompanion) {
    namespace Id = GuideDefine::GUIDE_ID;
    GuideController& guide = GuideController::get();
    const auto boxes = []() -> PetSkillBoxModel& { return PetSkillBoxController::getModel(); };
    const auto tapArrow = [this] {
        advanceUntil([this] { return isVisible("guideBtn"); });
        click("guideBtn");
    };
    gm("pet 101");
    gm("level 24");
    advanceUntil([] { return PetModel::get().getPetCount() == 1; });
    advance(2s);

    // The boxes open alone at the next level; the arrow stands on the HUD folder that holds their button.
    gm("level 25");
    tapArrow();
    advanceUntil([this] { return isOpen<PetSkillBoxView>() && isVisible("guideBtn"); });
    EXPECT_TRUE(guide.checkGuideById(Id::PET_SKILL_BOX, 1));
    ASSERT_TRUE(boxes().isGuiding());

    // Each opening that the server still guides is pointed at, and its gain window confirmed through the arrow.
    int openings = 0;
    while (boxes().isGuiding() && openings < PetSkillBoxDefine::GUIDE_OVER_IDX) {
        if (openings == 0) {
            inspect<PetSkillBoxView>("guide");
            // Beside the open button, inside the boxes' card: its two phrases on two lines leave room for it there.
            EXPECT_THAT(guideBubbleLines(), testing::ElementsAre("点击开启", "心法宝箱"));
            const auto card = guide.getCurrentArrow()->getTarget()->getParentWidget()->getParentWidget();
            EXPECT_FALSE(guideBubbleLiesAcross(*card));
        }
        const int index = boxes().getGuideIdx();
        tapArrow();
        advanceUntil([this] { return isOpen<PetSkillGainView>() && isVisible("guideBtn"); });
        EXPECT_TRUE(guide.checkGuideById(Id::PET_SKILL_BOX, 2));
        // The window the guide has the player confirm names the xinfa won.
        EXPECT_FALSE(textOf("wtSkill/labName").empty()) << openings;
        if (openings == 0) {
            advance(2s);  // past the opening's own message
            inspect<PetSkillGainView>("guide");
        }
        tapArrow();
        advanceUntil([this, index, boxes] { return !isOpen<PetSkillGainView>() && boxes().getGuideIdx() > index; });
        EXPECT_TRUE(guide.checkGuideById(Id::PET_SKILL_BOX, 3));
        ++openings;
    }
    EXPECT_EQ(openings, PetSkillBoxDefine::GUIDE_OVER_IDX);

    // Then the use button leads to the companion's skill tab, whose first stored skill is put on.
    advanceUntil([this] { return isVisible("guideBtn"); });
    tapArrow();
    advanceUntil([this] { return isOpen<PetSkillView>() && isVisible("guideBtn"); });
    EXPECT_TRUE(guide.checkGuideById(Id::PET_SKILL_BOX, 4));
    EXPECT_FALSE(isOpen<PetSkillBoxView>());
    tapArrow();
    EXPECT_TRUE(guide.checkGuideById(Id::PET_SKILL_BOX, 5));
    const auto worn = [] { return PetModel::get().getPetInfoByIndex(1)->getLearnSkillList().size(); };
    const std::size_t before = worn();
    tapArrow();
    advanceUntil([&] { return worn() > before; });
    EXPECT_TRUE(guide.checkGuideById(Id::PET_SKILL_BOX, 6));

    advance(31s);
    tapArrow();
    advance(1s);
    EXPECT_FALSE(isOpen<PetViewMaster>());
    EXPECT_FALSE(guide.getGuideState());
}

class StoryOverSockets : public Guiding {
protected:
    StoryOverSockets() : Guiding(Link::Sockets) {}

    /// The herb dies and goes, as it does when another player's gathering of it ends.
    void takeAway(const std::string& herb) {
        dev::World& world = server.topic<dev::World>();
        const auto taken = world.find(herb);
        ASSERT_TRUE(taken) << "the server counted the player's gathering before the other's";
        world.broadcast(taken->place(), SC_MONSTER_UPDATE_HP{taken->id, 0, taken->maxHp});
        world.remove(*taken, false);
    }
    /// The herb that the player goes on to gather.
    std::string nextHerbGathered() {
        std::string next;
        advanceUntil([&next] {
            next = SceneController::getMainPlayerSo()->getTargetID();
            return MainPlayerStateUtil::getPlayerIsGather() && !next.empty();
        });
        return next;
    }
};

TEST_F(StoryOverSockets, AStoryIsMarkedAndPaysItsAwardOnceOnlyWhenItsTriggerHasFired) {
    constexpr int AWARD = 6000;
    constexpr int AWARDED_ITEM = 2070001;
    constexpr int AWARDED_COUNT = 6;
    constexpr int AWARDING_TASK = 20007;
    constexpr int AWARDING_STORY = 11;
    DramaController& drama = DramaController::get();
    const auto isMarked = [this] { return dev::Story::isInStory(*session().character); };
    const auto awarded = [] { return BagModel::get().getCntByItemTId(AWARDED_ITEM); };
    const std::int64_t before = awarded();

    // Asked for before the story's task is held, and after the connection in which the character was made: no story
    // runs, no award is paid and no companion stands.
    returnToLogin();
    logIn("first");
    drama.reqDramaStart();
    drama.storyAward(AWARD);
    const engine::Vec2 at = SceneController::getMainPlayerPosition().value();
    drama.createTempPet(STORY_PET, static_cast<int>(at.x) + 60, static_cast<int>(at.y));
    advance(1s);
    EXPECT_FALSE(isMarked());
    EXPECT_EQ(awarded(), before);
    EXPECT_FALSE(isStoryPetShown(STORY_PET));

    // The task's story plays to its end and asks for its award itself; asked for again, it pays nothing more.
    const Heard<Event::ExitDrama> ended;
    gm(fmt::format("task {}", AWARDING_TASK));
    advanceUntil(isMarked);
    advanceUntil([&ended] { return !ended.empty(); });
    EXPECT_EQ(ended.front().dramaId, AWARDING_STORY);
    advance(1s);
    EXPECT_FALSE(isMarked());
    EXPECT_EQ(awarded(), before + AWARDED_COUNT);
    drama.reqDramaStart();
    advance(1s);
    ASSERT_TRUE(isMarked()) << "the task is still held";
    drama.storyAward(AWARD);
    drama.reqDramaEnd();
    advance(1s);
    EXPECT_EQ(awarded(), before + AWARDED_COUNT);
    EXPECT_FALSE(isMarked());
}

// The shadow's comic pages take no taps; the scene's skip button stands over them, and a skip keeps its award.
TEST_F(Guiding, TheComicPagesOfTheShadowsSceneAreSkippedAndItsAwardIsKept) {
    constexpr int AWARDED_ITEM = 2070001;
    constexpr int AWARDED_COUNT = 6;
    constexpr int SHADOW_TASK = 20007;
    const auto awarded = [] { return BagModel::get().getCntByItemTId(AWARDED_ITEM); };
    const std::int64_t before = awarded();
    const Heard<Event::ExitDrama> ended;
    gm(fmt::format("task {}", SHADOW_TASK));
    advanceUntil([] { return game().ui().isOpened("DramaComicView"); });
    advanceUntil([this] { return isVisible("imgSkip"); });
    // Over the first page's bubbles, once its last has told its line.
    static constexpr std::string_view FIRST_PAGES_LAST_LINE = "wt1/wtDialog3/lab1";
    advanceUntil([this] {
        return isVisible(FIRST_PAGES_LAST_LINE) && !textOf(FIRST_PAGES_LAST_LINE).empty() &&
               !widget<zel::RichLabel>(FIRST_PAGES_LAST_LINE).isTyping();
    });
    ASSERT_TRUE(game().ui().isOpened("DramaComicView"));
    inspect<DramaSkipView>("comic");
    click("imgSkip");
    advanceUntil([&ended] { return !ended.empty(); });
    EXPECT_FALSE(game().ui().isOpened("DramaComicView"));
    EXPECT_FALSE(SceneController::get().getDynamicNpc("shadow"));
    advance(1s);
    EXPECT_EQ(awarded(), before + AWARDED_COUNT);
    EXPECT_FALSE(DramaController::get().isInDrama());
    EXPECT_FALSE(dev::Story::isInStory(*session().character));
}

TEST_F(StoryOverSockets, AReachedStorysCompanionIsShownUntilDroppedOrLeft) {
    constexpr int COMPANION_STORY_TASK = 20007;
    DramaController& drama = DramaController::get();
    gm(fmt::format("task {}", COMPANION_STORY_TASK));
    advanceUntil([] { return DramaController::get().isInDrama(); });
    advanceUntil([] { return !DramaController::get().isInDrama(); });
    const engine::Vec2 at = SceneController::getMainPlayerPosition().value();
    const auto putPet = [&] {
        drama.createTempPet(STORY_PET, static_cast<int>(at.x) + 60, static_cast<int>(at.y));
        advanceUntil([] { return isStoryPetShown(STORY_PET); });
    };
    putPet();
    drama.deleteTempPet();
    advanceUntil([] { return !isStoryPetShown(STORY_PET); });
    putPet();
    gm("map 102");
    advanceUntil([] { return MainPlayData::get().mapId == 102 && !isStoryPetShown(STORY_PET); });
}

// The task's scene hides the HUD; a cut ends it as a skip would.
TEST_F(StoryOverSockets, ACutDuringAStoryEndsItAndTheResumedPlayerHasHisHudAndHisFightLeftOff) {
    constexpr int SHADOW_TASK = 20007;
    constexpr int SHADOW_STORY = 11;
    const Heard<Event::ExitDrama> ended;
    gm(fmt::format("task {}", SHADOW_TASK));
    advanceUntil([] { return SceneController::get().getDynamicNpc("shadow") != nullptr; });
    ASSERT_TRUE(DramaController::get().isInDrama());
    ASSERT_FALSE(game().ui().isOpened("HudView"));

    cutConnection();
    advanceUntil([this] { return !isInGame(); });
    ASSERT_TRUE(ended.empty()) << "the scene still plays while the link is down";
    advanceUntil([this] { return isInGame(); });
    advance(1s);
    ASSERT_EQ(ended.size(), 1U);
    EXPECT_EQ(ended.front().dramaId, SHADOW_STORY);
    EXPECT_FALSE(DramaController::get().isInDrama());
    EXPECT_TRUE(game().ui().isOpened("HudView"));
    EXPECT_FALSE(game().ui().isOpened("DramaComicView"));
    EXPECT_FALSE(game().ui().isOpened("DramaBlackView"));
    EXPECT_FALSE(SceneController::get().getDynamicNpc("shadow"));
    EXPECT_EQ(SceneController::getCameraControl()->getCameraMode(), CameraControl::Mode::Follow);
    EXPECT_FALSE(isStoryPetShown(STORY_PET));
    EXPECT_FALSE(OnHookController::get().getIsAutoBattle());
    EXPECT_FALSE(dev::Story::isInStory(*session().character));

    // Nothing of the scene holds the player: he walks where the map is tapped.
    const engine::Vec2 from = SceneController::getMainPlayerPosition().value();
    advance(200ms);
    tap(SceneView::instance()->rootNode->convertToWorldSpace(from + engine::Vec2{160, 0}));
    advance(2s);
    EXPECT_GT(SceneController::getMainPlayerPosition().value().distance(from), 60);
}

TEST_F(Guiding, AwardsThatNoRowNamesLeaveNoMarkOnTheCharacter) {
    RawPlayer hostile(server, "asker");
    advance(0.5s);
    const std::size_t saved = hostile.character().save().size();
    for (int award = 900001; award < 900101; ++award) hostile.send(CS_DUP_TYRO_STORY_AWARD{.award = award});
    advance(0.5s);
    EXPECT_EQ(hostile.character().save().size(), saved);
}

TEST_F(Guiding, ANewCharactersStoryIsReplayedAndTheStoryAfterItPlays) {
    constexpr int CREATION_STORY = 2;
    constexpr int AFTER_CREATION = 12;
    returnToLogin();
    const Heard<Event::ExitDrama> ended;
    logIn("newcomer");
    advanceUntil([&ended] { return ended.size() >= 2; });
    EXPECT_EQ(ended.front().dramaId, CREATION_STORY);
    EXPECT_EQ(ended.back().dramaId, AFTER_CREATION);
    EXPECT_FALSE(DramaController::get().isInDrama());
    EXPECT_FALSE(dev::Story::isInStory(*session().character));
}

TEST_F(Guiding, TheStoryDungeonsScenesPlayAsItIsEnteredItsMonstersFallACompanionJoinsAndItsHerbIsGathered) {
    constexpr int STORY_DUNGEON = 201;
    constexpr int ON_ENTRY = 4;
    constexpr int ON_THREE_KILLED = 5;
    constexpr int ON_COMPANION = 6;
    constexpr int ON_GATHERED = 7;
    constexpr int ON_BOSS_KILLED = 8;
    constexpr int STORY_HERB = 3001;
    const Heard<Event::EnterDrama> started;
    const auto hasStarted = [&started](int group) {
        return std::ranges::any_of(started, [group](const auto& event) { return event.dramaId == group; });
    };
    gm("level 20");
    advance(2s);
    gm(fmt::format("dup {}", STORY_DUNGEON));
    advanceUntil([&] { return hasStarted(ON_ENTRY); });
    EXPECT_EQ(started.front().dramaId, ON_ENTRY) << "nothing plays before the entry's scene";

    // Auto-battle clears the dungeon; each fall of the goals starts its scene.
    advanceUntil([&] { return hasStarted(ON_THREE_KILLED); });
    advanceUntil([&] { return hasStarted(ON_BOSS_KILLED); });
    EXPECT_FALSE(hasStarted(ON_COMPANION));
    gm(fmt::format("pet {}", STORY_PET));
    advanceUntil([&] { return hasStarted(ON_COMPANION); });
    advanceUntil([] { return !DramaController::get().isInDrama(); });

    // The herb beside the entrance stood through the fight; its scene takes the player out.
    EXPECT_FALSE(hasStarted(ON_GATHERED));
    OnHookController::get().stopOnHook();
    SceneController::get().playerGatherTask(STORY_HERB);
    advanceUntil([&] { return hasStarted(ON_GATHERED); });
    advanceUntil([] { return DupMainController::getModel().getEnterDupId() == 0; });
}

// Two players on the story's errand go for the same herb: the one who gets there second gathers another in its place,
// and is not left standing beside the spot where it grew.
TEST_F(Guiding, AHerbGatheredByAnotherOnTheWayGivesWayToAnotherOfItsKind) {
    const std::string herb = standAmongDewHerbs();
    SceneController::get().playerGatherTask(DEW_HERB);
    advance(0.5s);
    ASSERT_TRUE(SceneController::getMainPlayerSo()->isMoveState()) << "the herb stands beyond reach";

    dev::World& world = server.topic<dev::World>();
    const auto taken = world.find(herb);
    ASSERT_TRUE(taken);
    world.remove(*taken);
    advanceUntil([] { return MainPlayerStateUtil::getPlayerIsGather(); });
    EXPECT_NE(SceneController::getMainPlayerSo()->getTargetID(), herb);
}

// Two players gather the same herb, and the other's bar fills first: the one still at it turns to another of its
// kind, rather than fill his bar and stand beside the spot with nothing gathered.
TEST_F(StoryOverSockets, AHerbThatAnotherGathersFirstGivesWayToAnotherOfItsKind) {
    dev::World& world = server.topic<dev::World>();
    const auto isGathering = [](const std::string& herb) {
        const auto player = SceneController::getMainPlayerSo();
        return player->isGatherState() && player->getTargetID() == herb;
    };
    // A first herb gathered leaves the player among the others.
    const std::string first = standAmongDewHerbs();
    SceneController::get().playerGatherTask(DEW_HERB);
    advanceUntil([&] { return !world.find(first) && !MainPlayerStateUtil::getPlayerIsGather(); });
    std::string herb;
    advanceUntil([&] {
        herb = TargetController::getGatherTarget(DEW_HERB);
        return !herb.empty() && herb != first;
    });
    RawPlayer rival(server, "rival");
    rival.gm(fmt::format("map {}", DEW_FIELD));
    advance(0.5s);
    rival.send(CS_MAP_ENTER{});
    stepBeside(rival, *world.find(herb));
    rival.send(CS_BATTLE_SKILL{.skill_id = StateConsts::GatherSkillID, .target_ids = {herb}});
    SceneController::get().playerGatherTask(DEW_HERB);
    advanceUntil([&] { return isGathering(herb); });
    advanceUntil([&] { return !world.find(herb); });
    advanceUntil([&herb] { return SceneController::getMainPlayerSo()->getTargetID() != herb; });
    const std::string other = nextHerbGathered();
    EXPECT_NE(other, herb);
    advanceUntil([&] { return !world.find(other); });
}

// Another player's bar fills while the request to gather the same herb is on its way: the server tells the gathering
// over, and the player turns to another of its kind rather than wait beside the spot for an answer.
TEST_F(StoryOverSockets, AHerbGatheredByAnotherWhileTheRequestForItTravelsGivesWayToAnotherOfItsKind) {
    const std::string herb = standAmongDewHerbs();
    ASSERT_TRUE(SceneController::getMainPlayerSo()->sendGatherCMD(herb));
    // Before the server reads the request, the herb goes.
    takeAway(herb);
    EXPECT_NE(nextHerbGathered(), herb);
}

// Another player's bar fills just after the player's own, before the server counts his: the server tells his
// gathering over with nothing gathered, and he turns to another of its kind rather than stand beside the spot.
TEST_F(StoryOverSockets, AHerbGatheredByAnotherJustAfterThePlayersBarFilledGivesWayToAnotherOfItsKind) {
    const std::string herb = standAmongDewHerbs();
    SceneController::get().playerGatherTask(DEW_HERB);
    advanceUntil([&herb] {
        const auto player = SceneController::getMainPlayerSo();
        return player->isGatherState() && player->getTargetID() == herb;
    });
    advanceUntil([] { return !MainPlayerStateUtil::getPlayerIsGather(); });
    takeAway(herb);
    EXPECT_NE(nextHerbGathered(), herb);
}

TEST_F(StoryOverSockets, TheGorgesMasterComesOutToMeetThePlayerAsItsDungeonBeginsAndTheFightFollows) {
    constexpr int GORGE = 999;
    constexpr int ON_ENTRY = 1;
    constexpr int GORGE_WOLF = 2003;
    constexpr engine::Vec2 LEDGE{2869, 4556};
    const Heard<Event::EnterDrama> started;
    const Heard<Event::ExitDrama> ended;
    const auto hasHeard = [](const auto& heard, int group) {
        return std::ranges::any_of(heard, [group](const auto& event) { return event.dramaId == group; });
    };
    gm(fmt::format("dup {}", GORGE));
    advanceUntil([&] { return hasHeard(started, ON_ENTRY); });
    EXPECT_EQ(started.front().dramaId, ON_ENTRY);
    EXPECT_FALSE(game().ui().isOpened("LoadingView")) << "the scene waits for the map to show";
    EXPECT_TRUE(dev::Story::isInStory(*session().character));

    // The master stands named on the ledge while the wolves keep out of sight, and the camera travels to him.
    const auto master = SceneController::get().getDynamicNpc("boss_2");
    ASSERT_TRUE(master);
    EXPECT_EQ(master->getVo()->getName(), "断崖妖主");
    advanceUntil([] { return SceneController::getMonsterSoByConfigId(GORGE_WOLF) != nullptr; });
    EXPECT_FALSE(SceneController::getMonsterSoByConfigId(GORGE_WOLF)->isVisible());
    advanceUntil([&] { return SceneController::getCameraControl()->getCameraPos().distance(LEDGE) < 1; });
    advance(2.5s);
    EXPECT_FALSE(OnHookController::get().getIsAutoBattle()) << "the fight waits for the scene";
    inspect<DramaSkipView>("gorge");

    advanceUntil([&] { return hasHeard(ended, ON_ENTRY); });
    EXPECT_FALSE(SceneController::get().getDynamicNpc("boss_2"));
    EXPECT_TRUE(SceneController::getMonsterSoByConfigId(GORGE_WOLF)->isVisible());
    EXPECT_EQ(SceneController::getCameraControl()->getCameraMode(), CameraControl::Mode::Follow);
    EXPECT_TRUE(OnHookController::get().getIsAutoBattle()) << "the fight begins as the scene ends";
    advance(1s);
    EXPECT_FALSE(dev::Story::isInStory(*session().character));
}

// The guild opens on a rise that came in the story dungeon: its guide waits for the way out and stands at the guild
// button as the player comes back, and the dungeon's result comes over it. The step stands aside for the result,
// whose button takes the player on, and points again once it has gone.
TEST_F(StoryOverSockets, AResultThatComesOverAGuideStandingAtTheHudIsAnsweredAndTheGuideThenPointsAgain) {
    gm("level 25");
    advance(2s);
    gm("level 26");
    advanceUntil([this] { return isOpen<FuncOpenView>(); });
    advanceUntil([this] { return !isOpen<FuncOpenView>(); });
    advanceUntil([this] { return isVisible("guideBtn"); });
    const auto guildButton = GuideController::get().getCurrentArrow()->getTarget();
    ASSERT_TRUE(guildButton);

    // The story dungeon's chapter awards, as its report brings them.
    DupMainController::getModel().updateResultAwardData(
        DupDefine::TyroType, {{.type = 1, .list = {{.tid = 10006, .num = 3000}, {.tid = 10012, .num = 3000}}},
                              {.type = 3, .list = {{.tid = 27020023, .num = 1}}}});
    game().ui().open("DupTyroSuccessView", {});
    advance(0.5s);
    ASSERT_TRUE(isOpen<DupTyroSuccessView>());
    EXPECT_FALSE(isVisible("guideBtn")) << "the step's copy of the guild button lies over the result";
    inspect<DupTyroSuccessView>("over-a-guide");
    click("wt2/btnClose");
    advance(0.5s);
    EXPECT_FALSE(isOpen<DupTyroSuccessView>());

    ASSERT_TRUE(isVisible("guideBtn")) << "the guide points at the guild button again";
    EXPECT_EQ(GuideController::get().getCurrentArrow()->getTarget(), guildButton);
    EXPECT_TRUE(GuideController::get().getGuideState());
    click("guideBtn");
    advanceUntil([] { return game().ui().isOpened("GuildNotJoinView"); });
}

/// A jump over many levels opens their functions as one list, of which the client hears no single opening.
class FunctionList : public AgainstServer {
protected:
    FunctionList() {
        serverWrote.connect({_listening, [this](std::string_view bytes) {
                                 _reader.append(bytes);
                                 while (const auto frame = _reader.next()) lastHeard[frame->id] = frame->body;
                             }});
    }

    /// The body of the latest packet of each id that the server has sent.
    std::map<int, std::string> lastHeard;

private:
    ZV::FrameReader _reader;
    Owner _listening;
};

// The boards that the client asks for when it hears of their function's opening (the draws' counts, the peak
// competition's entry, the field war, the skill experience pool, the VIP dungeon) come with the jump, as a new login
// would bring them.
TEST_F(FunctionList, AJumpOverManyFunctionsBringsTheBoardsThatTheirOpeningsAskFor) {
    advance(2s);
    lastHeard.clear();
    gm("level 90");
    advance(3s);
    const auto afterJump = lastHeard;
    returnToLogin();
    lastHeard.clear();
    logIn("first");
    advance(3s);
    for (const int id : {SC_SUPER_BEAUTY_BOX_TIMES::ID, SC_MELEE1V1_VIEW::ID, SC_REGION_PANEL::ID,
                         SC_PET_SKILL_EXP_POOL_PANEL::ID, SC_DUP_VIP_PANEL::ID}) {
        EXPECT_TRUE(afterJump.contains(id)) << "packet " << id << " did not come with the jump";
    }
    // The pool's board tells times from now, which the login comes later than.
    for (const int id : {SC_SUPER_BEAUTY_BOX_TIMES::ID, SC_MELEE1V1_VIEW::ID, SC_DUP_VIP_PANEL::ID}) {
        const auto atLogin = lastHeard.find(id);
        ASSERT_NE(atLogin, lastHeard.end()) << "packet " << id;
        EXPECT_EQ(afterJump.at(id), atLogin->second) << "packet " << id;
    }
}

}  // namespace
