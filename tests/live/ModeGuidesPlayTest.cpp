// The guides that teach the arena and the dungeons, started by their functions' opening against the development server
// and followed through their windows as a player taps their arrows.
#include <algorithm>
#include <map>
#include <utility>

#include <gmock/gmock.h>

#include "core/GameMode.h"
#include "core/GameScene.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "live/support/Playing.h"
#include "schema/dup_config.h"
#include "schema/task.h"
#include "support/GuideArrows.h"
#include "texts/guide.h"
#include "texts/trump.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/bossFamily/view/BossFamilyMainView.h"
#include "zelgame/bossFamily/view/BossFamilyView.h"
#include "zelgame/dup/DupDefine.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupBossFamilyVo.h"
#include "zelgame/dup/model/vo/DupStressVo.h"
#include "zelgame/dup/view/dupView/DupExpView.h"
#include "zelgame/dup/view/dupView/DupPressureView.h"
#include "zelgame/dup/view/dupView/DupPushView.h"
#include "zelgame/dup/view/dupView/DupView.h"
#include "zelgame/dup/view/resultView/DupBossFamilyAwardView.h"
#include "zelgame/dup/view/resultView/DupExpSuccessView.h"
#include "zelgame/dup/view/resultView/DupPressureSuccessView.h"
#include "zelgame/dup/view/resultView/DupStressSuccessView.h"
#include "zelgame/dup/view/resultView/DupSuccessView.h"
#include "zelgame/dup/view/trace/DupBossFamilyTraceView.h"
#include "zelgame/explore/ExploreController.h"
#include "zelgame/explore/view/ExplorePopupView.h"
#include "zelgame/explore/view/ExploreView.h"
#include "zelgame/forging/view/EquipIntensifyView.h"
#include "zelgame/forging/view/ForgingView.h"
#include "zelgame/funcOpen/view/FuncOpenView.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/petDungeon/view/PetDungeonMissionView.h"
#include "zelgame/petDungeon/view/PetDungeonPrewarView.h"
#include "zelgame/petDungeon/view/PetDungeonResultViews.h"
#include "zelgame/petDungeon/view/PetDungeonView.h"
#include "zelgame/petFight/view/PetFightView.h"
#include "zelgame/petPVP/PetPVPController.h"
#include "zelgame/petPVP/model/PetPVPModel.h"
#include "zelgame/petPVP/view/PetPVPMainView.h"
#include "zelgame/petPVP/view/PetPVPResultViews.h"
#include "zelgame/playhall/view/DailyTabView.h"
#include "zelgame/playhall/view/PlayHallView.h"
#include "zelgame/sociality/SocialityController.h"
#include "zelgame/sociality/view/SocialityView.h"
#include "zelgame/task/TaskController.h"
#include "zelgame/tip/view/rewards/GetItemView.h"
#include "zelgame/trump/TrumpController.h"
#include "zelgame/trump/model/TrumpModel.h"
#include "zelgame/trump/view/TrumpView.h"

namespace {

using namespace std::chrono_literals;
namespace Id = GuideDefine::GUIDE_ID;

class ModeGuides : public AgainstServer {
protected:
    static GuideController& guide() { return GuideController::get(); }

    /// Reaches the level below a function's, so that the next level opens it alone and its guide starts.
    void standBelow(int level) {
        gm(fmt::format("level {}", level - 1));
        advance(2s);
        ASSERT_FALSE(guide().getGuideState());
    }

    void tapArrow() {
        advanceUntil([this] { return isVisible("guideBtn") && !game().ui().isOpened("LoadingView"); });
        click("guideBtn");
    }
};

TEST_F(ModeGuides, TheArenasGuideGoesFromTheHallsDailyRowToAFightAndEndsWhenTheArenaCloses) {
    constexpr int ARENA_LEVEL = 32;
    standBelow(ARENA_LEVEL);
    for (const char* pet : {"pet 101", "pet 102", "pet 103"}) gm(pet);
    advanceUntil([] { return PetModel::get().getFormationPetCount(PetConst::FormationType::PVP) == 3; });

    gm(fmt::format("level {}", ARENA_LEVEL));
    tapArrow();
    advanceUntil([this] { return isOpen<DailyTabView>() && isVisible("guideBtn"); });
    EXPECT_TRUE(guide().checkGuideById(Id::PET_FIGHT, 1));
    letKeptWordRiseAway();
    // The card of the arena's details beside the list keeps its title whole: the bubble stands clear of it. In the
    // row, between its name over its count and its go button, it leaves both of them to be read.
    EXPECT_THAT(seenUnderGuideBubble(widget("pbRightPanel")), testing::IsEmpty()) << textOf("labActName");
    EXPECT_THAT(seenUnderGuideBubble(widget("pgvList")), testing::IsEmpty());
    inspect<PlayHallView>("arena-guide");
    tapArrow();
    advanceUntil([this] { return isOpen<PetPVPMainView>(); });
    EXPECT_FALSE(isOpen<DailyTabView>()) << "the hall closes behind the arena";

    // The second opponent's card carries the fight step, once it has slid in with its opponent, and keeps it.
    advanceUntil([this] { return isVisible("guideBtn"); });
    const auto arrow = guide().getCurrentArrow();
    ASSERT_TRUE(arrow);
    const auto& targets = PetPVPController::getModel().getTargets();
    ASSERT_GE(targets.size(), 2U) << "the arrow came before the opponents";
    EXPECT_EQ(textOf("card2/labName"), targets.at(1).name);
    ASSERT_TRUE(guideArrowPointsAt("btnFight"));
    EXPECT_EQ(arrow->getTarget()->getParentWidget()->getName(), "card2");
    advance(1s);
    EXPECT_EQ(guide().getCurrentArrow(), arrow) << "the cards slid in again under the arrow";
    inspect<PetPVPMainView>("fight-guide");
    tapArrow();
    EXPECT_TRUE(guide().checkGuideById(Id::PET_FIGHT, 3));
    advanceUntil([this] { return isOpen<PetFightView>(); });
    advanceUntil([this] { return isOpen<PetPVPSuccessView>() || isOpen<PetPVPDefeatView>(); });
    click("btnOk");
    advanceUntil([] { return PetPVPController::getModel().getFightTimes() == 4; });
    EXPECT_TRUE(guide().getGuideState()) << "the guide waits for the arena to close";

    click("btn_close");
    advance(1s);
    EXPECT_FALSE(isOpen<PetPVPMainView>());
    EXPECT_FALSE(guide().getGuideState());
}

TEST_F(ModeGuides, TheAdvanceGuideFightsAStageLeavesFromItsResultAndClosesTheLobby) {
    constexpr int ADVANCE_LEVEL = 34;
    standBelow(ADVANCE_LEVEL);
    gm(fmt::format("level {}", ADVANCE_LEVEL));
    tapArrow();
    advanceUntil([this] { return isOpen<DupPushView>() && isVisible("guideBtn"); });
    EXPECT_TRUE(guide().checkGuideById(Id::PUSH_DUP, 1));
    inspect<DupPushView>("guide");
    EXPECT_THAT(seenUnderGuideBubble(*view<DupPushView>().getRootWidget()), testing::IsEmpty());
    EXPECT_FALSE(guideBubbleLiesAcross(*widget("pgvItemList").getParentWidget())) << "the awards' box";
    tapArrow();
    advanceUntil([] { return DupMainController::getModel().getEnterDupId() != 0; });
    EXPECT_TRUE(guide().checkGuideById(Id::PUSH_DUP, 2));

    // The stage is fought by auto-battle; its result carries the leaving step.
    advanceUntil([this] { return isOpen<DupSuccessView>() && isVisible("guideBtn"); });
    inspect<DupSuccessView>("advance-guide");
    std::map<std::pair<int, int>, int> cells;  // by award kind and item
    for (const DupAwardEntry& entry : DupMainController::getModel().getDupVo(DupDefine::PushType)->getResultAwardData())
        EXPECT_EQ(++cells[std::pair(entry.awardType, entry.reward.tid)], 1)
            << "what the floors paid is summed, one cell an item: " << entry.reward.tid;
    // Beside the leave button, off the result's frame and its awards.
    auto& result = *view<DupSuccessView>().getRootWidget();
    EXPECT_THAT(seenUnderGuideBubble(result), testing::IsEmpty());
    EXPECT_FALSE(guideBubbleLiesAcross(*result.getChild("panel")));
    tapArrow();
    advanceUntil([] { return DupMainController::getModel().getEnterDupId() == 0; });
    EXPECT_TRUE(guide().checkGuideById(Id::PUSH_DUP, 3));
    advanceUntil([this] { return isOpen<DupView>(); });
    tapArrow();
    advance(1s);
    EXPECT_FALSE(isOpen<DupView>());
    EXPECT_FALSE(guide().getGuideState());
}

TEST_F(ModeGuides, TheTowerGuideFightsTheFirstFloorAndEndsBackOnTheOpenMap) {
    constexpr int TOWER_LEVEL = 44;
    standBelow(TOWER_LEVEL);
    gm(fmt::format("level {}", TOWER_LEVEL));
    tapArrow();
    advanceUntil([this] { return isOpen<DupPressureView>() && isVisible("guideBtn"); });
    EXPECT_TRUE(guide().checkGuideById(Id::DUP_PRESSURE, 1));
    inspect<DupPressureView>("guide");
    // A short line is not broken inside its words, and it stands beside the button inside the floor's panel.
    EXPECT_THAT(guideBubbleLines(), testing::ElementsAre(lang(text::GuideTowerFight)));
    EXPECT_THAT(holdersTheGuideBubbleLiesAcross(), testing::IsEmpty());
    tapArrow();
    advanceUntil([] { return DupMainController::getModel().getEnterDupId() != 0; });
    EXPECT_FALSE(isOpen<DupView>());

    // The floor's success records the step after the fight; the way back to the open map ends the guide.
    advanceUntil([this] { return isOpen<DupPressureSuccessView>(); });
    EXPECT_TRUE(guide().checkGuideById(Id::DUP_PRESSURE, 3));
    click("btnLeave2");
    advanceUntil([] { return DupMainController::getModel().getEnterDupId() == 0; });
    advanceUntil([] { return !guide().getGuideState(); });
}

TEST_F(ModeGuides, AnOpeningsShowAndGuideWaitForTheChatToCloseAndThenPointAtItsButton) {
    constexpr int BOSS_LEVEL = 33;
    constexpr auto LONGER_THAN_A_SHOW = 6s;
    standBelow(BOSS_LEVEL);
    SocialityController::get().openEnter();
    advance(0.5s);
    gm(fmt::format("level {}", BOSS_LEVEL));
    bool showedOverTheChat = false;
    for (auto waited = 0s; waited < LONGER_THAN_A_SHOW; waited += 1s) {
        advance(1s);
        showedOverTheChat = showedOverTheChat || isOpen<FuncOpenView>();
    }
    EXPECT_FALSE(showedOverTheChat);
    EXPECT_FALSE(isVisible("guideBtn")) << "no mask lies over the chat";
    click("btnShrink");
    advanceUntil([this] { return !isOpen<SocialityView>(); });
    advanceUntil([this] { return isOpen<FuncOpenView>(); });
    tapArrow();
    advanceUntil([this] { return game().ui().isOpened("StressDupView") && isVisible("guideBtn"); });
    EXPECT_TRUE(guide().checkGuideById(Id::PRIVATE_BOSS_GUIDE, 1));
}

TEST_F(ModeGuides, TheTreasureGuideShowsTheWaysThroughAHoleAndGoesOnToTheLevelUp) {
    constexpr int TREASURE_LEVEL = 31;
    standBelow(TREASURE_LEVEL);
    gm(fmt::format("level {}", TREASURE_LEVEL));
    tapArrow();
    advanceUntil([this] { return isOpen<TrumpView>() && isVisible("guideBtn"); });
    EXPECT_TRUE(guide().checkGuideById(Id::TRUMP_SPACE_GUIDE, 1));
    EXPECT_TRUE(isVisible("ways/0/btnGo")) << "the list shows with its rows";
    EXPECT_TRUE(guideBubbleTextInSight()) << "the currency bar over the window hides none of the bubble's text";
    EXPECT_THAT(seenUnderGuideBubble(*view<TrumpView>().getRootWidget()), testing::Not(testing::Contains("法宝")))
        << "the window's title stays whole";
    inspect<TrumpView>("ways-guide-live");
    // A look, which any tap passes.
    tap({640, 40});
    advanceUntil([] { return guideArrowPointsAt("btnLvUp"); });
    // The press it leads to raises the new treasure, rather than answer that its experience is short.
    tapArrow();
    advanceUntil([] { return TrumpController::getModel().getState().level == 2; });
    EXPECT_FALSE(showsText(lang(text::TrumpExpShort)));
}

TEST_F(ModeGuides, TheSmithyGuideStrengthensTheWornWeaponOnceAndTheSmithyClosesItAfterAQuietHalfMinute) {
    constexpr int SMITHY_LEVEL = 16;
    constexpr int SWORD = 26010002;
    constexpr int STONE = 2030001;
    constexpr int STONES = 9;
    constexpr auto QUIET = 31s;
    standBelow(SMITHY_LEVEL);
    gm(fmt::format("item {} 1", SWORD));
    gm(fmt::format("item {} {}", STONE, STONES));
    gm("copper 1000000");
    advance(1s);
    BagController::get().reqOnEquip(BagModel::get().getItemByTid(SWORD)->getId());
    advance(1s);

    gm(fmt::format("level {}", SMITHY_LEVEL));
    tapArrow();
    advanceUntil([this] { return isOpen<EquipIntensifyView>() && guideArrowPointsAt("streng"); });
    EXPECT_TRUE(guide().checkGuideById(Id::EQUIP_STRENGTH_GUIDE, 1));
    inspect<ForgingView>("strengthen-guide");
    tapArrow();
    advanceUntil([] { return BagModel::get().getCntByItemTId(STONE) < STONES; });
    EXPECT_TRUE(guide().checkGuideById(Id::EQUIP_STRENGTH_GUIDE, 2));

    // Half a minute without a tap, and the closing step points at the smithy's close button.
    advance(QUIET);
    advanceUntil([] { return guideArrowPointsAt("btn_close"); });
    tapArrow();
    advance(1s);
    EXPECT_FALSE(isOpen<ForgingView>());
    EXPECT_FALSE(guide().getGuideState());
}

TEST_F(ModeGuides, TheBossChallengeGuideFightsTheFirstBossAndEndsOnTheResultsCloseButton) {
    constexpr int BOSS_LEVEL = 33;
    constexpr int MOST_FIGHT_SECONDS = 300;
    standBelow(BOSS_LEVEL);
    gm(fmt::format("level {}", BOSS_LEVEL));
    tapArrow();
    // The boss window's first tab is the boss challenges' page, listed under its own name.
    advanceUntil([this] { return game().ui().isOpened("StressDupView") && isVisible("guideBtn"); });
    EXPECT_TRUE(isOpen<BossFamilyMainView>());
    EXPECT_TRUE(guide().checkGuideById(Id::PRIVATE_BOSS_GUIDE, 1));
    inspect<BossFamilyMainView>("challenge-guide");
    // The hint over the start button and the count of challenges beside it stay in sight; below the button there is
    // no room inside the window's frame, off its corner there is.
    EXPECT_THAT(seenUnderGuideBubble(*view<BossFamilyMainView>().getRootWidget()), testing::IsEmpty());
    EXPECT_THAT(holdersTheGuideBubbleLiesAcross(), testing::IsEmpty());
    tapArrow();
    advanceUntil([] { return DupMainController::getModel().getEnterDupId() == DupDefine::StressDupBeginId; });
    EXPECT_TRUE(guide().checkGuideById(Id::PRIVATE_BOSS_GUIDE, 2));

    // The boss falls to auto-battle; the player leaves by the trace panel, which held the way out until then.
    const auto stress = [] { return DupMainController::getModel().getDupVoAs<DupStressVo>(DupDefine::StressType); };
    for (int second = 0; second < MOST_FIGHT_SECONDS && !stress()->getIsPass(); ++second) advance(1s);
    ASSERT_TRUE(stress()->getIsPass());
    advance(3s);
    click("btnQuit");
    advanceUntil([this] {
        return isOpen<DupStressSuccessView>() && isVisible("guideBtn") && !game().ui().isOpened("LoadingView");
    });
    inspect<DupStressSuccessView>("guide");
    // On two lines it breaks after its comma.
    EXPECT_THAT(guideBubbleLines(), testing::AnyOf(testing::ElementsAre(lang(text::GuideCloseWindow)),
                                                   testing::ElementsAre("做得好，", "点这里关闭界面")));
    // Its side is chosen for the window as it shows once the loading screen has gone.
    EXPECT_THAT(seenUnderGuideBubble(*view<DupStressSuccessView>().getRootWidget()), testing::IsEmpty());
    tapArrow();
    advance(1s);
    EXPECT_FALSE(isOpen<DupStressSuccessView>());
    EXPECT_FALSE(guide().getGuideState());
}

TEST_F(ModeGuides, TheExpGuideEntersItsOwnDungeonAndEndsOnTheResultsCloseButton) {
    constexpr int EXP_LEVEL = 23;
    constexpr int MOST_FIGHT_SECONDS = 300;
    standBelow(EXP_LEVEL);
    gm(fmt::format("level {}", EXP_LEVEL));
    tapArrow();
    advanceUntil([this] { return isOpen<DupExpView>() && isVisible("guideBtn"); });
    EXPECT_TRUE(guide().checkGuideById(Id::EXP_DUP_OPEN_GUIDE, 1));
    // Above the challenge button lies the line of the time left; beside it the bubble, lowered, leaves every line of
    // the page whole, its arrow at its corner.
    const auto page = view<DupExpView>().getRootWidget();
    EXPECT_THAT(seenUnderGuideArrow(*page), testing::IsEmpty());
    EXPECT_THAT(seenUnderGuideBubble(*page), testing::IsEmpty());
    // The guide's own dungeon, which the list leaves out, goes by the name of the card over the button it taps.
    EXPECT_TRUE(showsText(DupMainController::getModel().getDupCfg(DupDefine::ExpDupBeginID)->name));
    inspect<DupExpView>("guide");
    tapArrow();
    advanceUntil([] { return DupMainController::getModel().getEnterDupId() == DupDefine::ExpDupBeginID; });
    EXPECT_TRUE(guide().checkGuideById(Id::EXP_DUP_OPEN_GUIDE, 2));

    // The waves take longer than one wait allows; the pass takes the player out to the result.
    for (int second = 0; second < MOST_FIGHT_SECONDS && !isOpen<DupExpSuccessView>(); ++second) advance(1s);
    ASSERT_TRUE(isOpen<DupExpSuccessView>());
    // The run's experience opens functions, whose greeting stands in front for a while.
    advanceUntil([this] { return !isOpen<FuncOpenView>(); });
    advance(3s);  // the icons' flight
    inspect<DupExpSuccessView>("guide");
    tapArrow();
    advance(1s);
    EXPECT_FALSE(isOpen<DupExpSuccessView>());
    EXPECT_FALSE(guide().getGuideState());
}

TEST_F(ModeGuides, ThePetDungeonGuideFightsTheFirstStageAndItsWindowClosesTheGuide) {
    constexpr int PET_DUNGEON_LEVEL = 21;
    standBelow(PET_DUNGEON_LEVEL);
    for (const char* pet : {"pet 101", "pet 102", "pet 103"}) gm(pet);
    advanceUntil([] { return PetModel::get().getFormationPetCount(PetConst::FormationType::Dungeon) == 3; });

    gm(fmt::format("level {}", PET_DUNGEON_LEVEL));
    tapArrow();
    advanceUntil([this] { return isOpen<PetDungeonMissionView>() && isVisible("guideBtn"); });
    EXPECT_TRUE(guide().checkGuideById(Id::PET_PVP_GUIDE, 1));
    inspect<PetDungeonMissionView>("guide");
    tapArrow();
    advanceUntil([this] { return isOpen<PetDungeonPrewarView>() && isVisible("guideBtn"); });
    inspect<PetDungeonPrewarView>("guide");
    tapArrow();
    EXPECT_TRUE(guide().checkGuideById(Id::PET_PVP_GUIDE, 4))
        << "the dungeon window goes on at once after the fight's step";

    // The replay is skipped; the stage's award is taken and the guide waits for the window to be left.
    advance(1s);
    advanceUntil(
        [this] { return isOpen<PetDungeonGetAwardView>() || (isOpen<PetFightView>() && isVisible("btnSkip")); });
    if (!isOpen<PetDungeonGetAwardView>()) click("btnSkip");
    advanceUntil([this] { return isOpen<PetDungeonGetAwardView>(); });
    click("btnReturn");
    advanceUntil([this] { return !isOpen<PetFightView>(); });
    EXPECT_TRUE(guide().checkGuideById(Id::PET_PVP_GUIDE, 4));
    advance(31s);
    tapArrow();
    advance(1s);
    EXPECT_FALSE(isOpen<PetDungeonView>());
    EXPECT_FALSE(guide().getGuideState());
}

TEST_F(ModeGuides, TheExplorationGuideStartsTheFirstTripAndEndsOnThePopupsClose) {
    constexpr int EXPLORE_LEVEL = 36;
    constexpr int FIRST_SCENE = 1;
    standBelow(EXPLORE_LEVEL);
    for (const char* pet : {"pet 101", "pet 102", "pet 104"}) gm(pet);
    advanceUntil([] { return PetModel::get().getPetCount() == 3; });
    // The companions' 美人已收入你的队伍 passes before the guide's windows are pictured.
    letMessagesPass();

    gm(fmt::format("level {}", EXPLORE_LEVEL));
    tapArrow();
    advanceUntil([this] { return isOpen<ExploreView>() && isVisible("guideBtn"); });
    EXPECT_TRUE(guide().checkGuideById(Id::PET_EXPLORE, 1));
    letKeptWordRiseAway();
    inspect<PetDungeonView>("explore-guide");
    tapArrow();
    advanceUntil([this] { return isOpen<ExplorePopupView>() && isVisible("guideBtn"); });
    EXPECT_TRUE(guide().checkGuideById(Id::PET_EXPLORE, 2));
    inspect<ExplorePopupView>("guide");
    tapArrow();
    advanceUntil(
        [] { return ExploreController::get().getExploreState(FIRST_SCENE) == ExploreDefine::ExploreState::OnExplore; });
    EXPECT_TRUE(guide().checkGuideById(Id::PET_EXPLORE, 3));

    tapArrow();
    advance(1s);
    EXPECT_FALSE(isOpen<ExplorePopupView>());
    EXPECT_FALSE(isOpen<PetDungeonView>());
    EXPECT_FALSE(guide().getGuideState());
}

TEST_F(ModeGuides, TheBossCaveTaleLeadsThroughTheGuideDungeonsBossAndDropsToTheWayOut) {
    constexpr int CAVE_LEVEL = 34;
    constexpr int CAVE_TALE = 30004;
    constexpr int MOST_FIGHT_SECONDS = 300;
    // A jump of many levels opens its functions without their guides.
    gm(fmt::format("level {}", CAVE_LEVEL));
    advance(2s);
    ASSERT_FALSE(guide().getGuideState());
    gm(fmt::format("task {}", CAVE_TALE));
    standByNpc(ConfigManager::getTask(CAVE_TALE)->end_npc);
    TaskController::reqTaskSubmit(CAVE_TALE);
    // Its guide waits behind the window of what it paid.
    advanceUntil([this] { return isOpen<GetItemView>(); });
    advance(1s);
    EXPECT_FALSE(isVisible("guideBtn"));
    close<GetItemView>();
    tapArrow();
    advanceUntil([this] { return isOpen<BossFamilyView>() && isVisible("guideBtn"); });
    EXPECT_TRUE(guide().checkGuideById(Id::BOSS_FAMILY, 1));
    letMessagesPass();
    inspect<BossFamilyMainView>("family-guide");
    // The drops, the stamina line with its buttons and the rule under it stay in sight.
    EXPECT_THAT(seenUnderGuideBubble(*view<BossFamilyMainView>().getRootWidget()), testing::IsEmpty());
    tapArrow();
    advanceUntil([] { return DupMainController::getModel().getEnterDupId() == GuideDefine::BossFamilyDupId; });
    EXPECT_FALSE(isOpen<BossFamilyMainView>());

    // The trace panel points at the guide boss's card, whose tap walks there and fights.
    advanceUntil([this] {
        return isOpen<DupBossFamilyTraceView>() && isVisible("guideBtn") && !game().ui().isOpened("LoadingView");
    });
    EXPECT_TRUE(guide().checkGuideById(Id::BOSS_FAMILY, 2));
    inspect<DupBossFamilyTraceView>("boss-guide");
    tapArrow();
    EXPECT_TRUE(guide().checkGuideById(Id::BOSS_FAMILY, 4));
    const auto cave = [] {
        return DupMainController::getModel().getDupVoAs<DupBossFamilyVo>(DupDefine::BossFamilyGuideType);
    };
    for (int second = 0; second < MOST_FIGHT_SECONDS && !cave()->getIsPass(); ++second) advance(1s);
    ASSERT_TRUE(cave()->getIsPass());

    // The boss's drops come with the next list, and the panel points at them over the dungeon's result.
    advanceUntil([this] { return isVisible("guideBtn"); });
    EXPECT_TRUE(guide().checkGuideById(Id::BOSS_FAMILY, 4));
    // The boss's experience flies from the middle of the screen to the bar for a second, over every window: the
    // picture shows the result's names once it has landed.
    advanceUntil([] {
        return std::ranges::none_of(game().scene().uiEffectLayer->getWidgets(),
                                    [](const auto& point) { return point->getName() == "expPoint"; });
    });
    EXPECT_TRUE(isVisible("guideBtn"));
    inspect<DupBossFamilyTraceView>("drops-guide");
    tapArrow();
    advanceUntil([this] { return isOpen<DupBossFamilyAwardView>(); });
    EXPECT_FALSE(isVisible("wtNothing")) << "the boss dropped something for the player";
    // The result, which shows the same drops, steps aside rather than stand under it cut by its edge.
    EXPECT_FALSE(isOpen<DupSuccessView>());
    inspect<DupBossFamilyAwardView>("guide");
    click("btnClose");
    advance(1s);
    EXPECT_TRUE(isOpen<DupSuccessView>()) << "the result comes back";
    EXPECT_TRUE(guide().checkGuideById(Id::BOSS_FAMILY, 7)) << "the panel has taken the guide to the way out";
    EXPECT_TRUE(guide().getGuideState());

    // The result's count-down takes the player out, and leaving ends the guide.
    advanceUntil([] { return DupMainController::getModel().getEnterDupId() == 0; });
    advanceUntil([] { return !guide().getGuideState(); });
    EXPECT_FALSE(isOpen<DupBossFamilyTraceView>());
}

}  // namespace
