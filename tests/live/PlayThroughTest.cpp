// A newcomer's first hour, played through the screen over real sockets.
#include <algorithm>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "common/Screenshots.h"
#include "core/CoreEvents.h"
#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/ui/UI.h"
#include "devserver/topics/world/Combat.h"
#include "devserver/topics/world/World.h"
#include "live/support/PlayThrough.h"
#include "params/actors.h"
#include "platform/engine/loop/Director.h"
#include "platform/ui/Handle.h"
#include "platform/ui/UI.h"
#include "platform/ui/scroll/ListView.h"
#include "schema/function_open.h"
#include "support/Heard.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/model/constData/CharacterDefine.h"
#include "zelgame/character/view/CharacterView.h"
#include "zelgame/drama/DramaEvents.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/FuncOpenEvents.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/funcOpen/view/FuncOpenView.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/GuideModel.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/hud/HudController.h"
#include "zelgame/hud/HudDefine.h"
#include "zelgame/hud/view/HudView.h"
#include "zelgame/mount/MountController.h"
#include "zelgame/mount/model/constData/MountDefine.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/pet/model/vo/PetSkillVo.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"
#include "zelgame/task/TaskController.h"
#include "zelgame/task/model/TaskModel.h"

namespace {

constexpr int FIRST_TASK = 20001;
constexpr int PET_TASK = 20005;
constexpr int LAST_TASK = 20011;

const TaskController& taskController() {
    return TaskController::get();
}

/// What the windows show of an account: the red dots, and the bag's items.
using Shown = std::pair<std::set<std::string>, std::size_t>;
/// Bots ask players to be friends on a clock of their own, which may light the friends button in either program.
constexpr std::string_view BOTS_FRIEND_REQUESTS = "/friends/";

bool has(const std::vector<int>& list, int id) {
    return std::ranges::find(list, id) != list.end();
}

/// The client has every function that the player's level reaches: on a slow link the later openings of a large rise
/// may still wait for him to walk on or stand a while when the story ends.
bool hasEveryReachedFunction() {
    return std::ranges::all_of(ConfigManager::getFunctionOpenCfg(), [](const FunctionOpenRow& row) {
        return row.open_level > MainPlayData::get().level || FuncOpenController::get().isFuncOpen(row.id);
    });
}

bool wearsWeapon() {
    return static_cast<bool>(BagModel::get().getPlayerEquipOnBodyByPos(BagDefine::PlayerEquipType::Weapon));
}

}  // namespace

TEST_F(PlayThrough, TheStoryIsPlayedToItsEndAndTheNextAccountInheritsNothing) {
    const Heard<Event::EnterDrama> started;
    const Heard<Event::ExitDrama> ended;
    std::set<std::string> windows;
    const Owner listening;
    EventBus::get().addEventListener<Event::UIOpen>(
        &listening, [&windows](const Event::UIOpen& event) { windows.insert(std::string(event.view->getName())); });
    playUntil([] { return wearsWeapon(); });
    playUntil([] { return SceneController::getMainPetVo() && MainPlayerStateUtil::getPlayerIsAttack(); });
    EXPECT_GE(taskController().getLastTaskID(), PET_TASK);

    cutConnection();
    advanceUntil([this] { return !isInGame(); });
    advanceUntil([this] { return isInGame(); });
    EXPECT_TRUE(wearsWeapon());
    // The last hand-in starts the wings' guide, which the player follows to its end.
    playUntil([] {
        return taskController().getLastTaskID() == LAST_TASK && taskController().getMainTaskID() == 0 &&
               !GuideController::get().getGuideState();
    });
    playUntil([] {
        return hasEveryReachedFunction() && !GuideController::get().getGuideState() &&
               !game().ui().isOpened<FuncOpenView>();
    });
    // The story dungeon is on the way, and the experience dungeon that the guide of its opening leads into.
    EXPECT_EQ(maps, (std::set{101, 102, 103, 2001, 2003}));
    // The scenes of the tasks' acceptance and of the story dungeon's entry and falls each played to its end.
    const auto groupsOf = [](const auto& heard) {
        std::set<int> groups;
        for (const auto& event : heard) groups.insert(event.dramaId);
        return groups;
    };
    EXPECT_EQ(groupsOf(started), (std::set{3, 4, 5, 8, 9, 10, 11}));
    EXPECT_EQ(groupsOf(ended), groupsOf(started));
    EXPECT_EQ(ended.size(), started.size());
    // Each of their dialogue windows, the new items' showcases and the main task's guide line came, and went.
    for (const char* window :
         {"DramaDialogView", "DramaStoryView", "DramaBlackView", "DramaComicView", "StoryGuideView", "NewDressView",
          "NewMountView", "NewPetView", "NewSkillView", "DramaSkipView"}) {
        EXPECT_TRUE(windows.contains(window)) << window;
        EXPECT_FALSE(game().ui().isOpened(window)) << window;
    }
    // The guides that start along the chain were met, those of the pet and the mount windows up to the step after
    // which their windows wait to be closed, and none is left running.
    namespace Id = GuideDefine::GUIDE_ID;
    for (const int guide :
         {Id::MOUNT_GAIN_GUIDE, Id::ARM_GET_GUIDE, Id::PET_GAIN_GUIDE, Id::GUILD_OPEN_GUIDE, Id::DRESS_OPEN_GUIDE}) {
        EXPECT_TRUE(std::ranges::any_of(guideSteps, [guide](const auto& met) { return met.first == guide; })) << guide;
    }
    // The wolves' hand-in gives what the mount guide's press spends: it raises the mount, and no closing step follows.
    // The mount pills that his own kills may drop raise it further, as many as the fight's draws give him.
    EXPECT_TRUE(std::ranges::any_of(guideSteps, [](const auto& met) { return met.first == Id::MOUNT_GUIDE1; }));
    EXPECT_FALSE(guideSteps.contains({Id::MOUNT_GUIDE1, 4}));
    EXPECT_GE(MountController::get().getConsumeStep(MountDefine::MOUNT_TYPE::TYPE_ZQ), 2);
    EXPECT_TRUE(shownSteps.contains({Id::WING_ADVANCE_GUIDE, 1}));
    EXPECT_TRUE(guideSteps.contains({Id::PET_LVUP_GUIDE, 4}));
    // The bandits' hand-in offers the fit guide, whose free companion the merge guide of that rise may take first:
    // the guide comes only while there is one to fit, and fits her.
    if (guideSteps.contains({Id::PET_COMB_GUIDE, 2})) {
        EXPECT_FALSE(PetModel::get().getPetCombineList().empty());
    }
    EXPECT_FALSE(GuideController::get().getGuideState());
    EXPECT_GE(MainPlayData::get().level, 25);

    // The first account's red dots point at what it can do.
    backToHud();
    EXPECT_FALSE(shownRedDots().empty());
    returnToLogin();
    logIn("second");
    EXPECT_EQ(MainPlayData::get().level, 1);
    EXPECT_EQ(taskController().getMainTaskID(), FIRST_TASK);
    EXPECT_FALSE(wearsWeapon());
    EXPECT_TRUE(PetModel::get().getPetsInOrder().empty());
    EXPECT_FALSE(SceneController::getMainPetVo());
    // The windows and red dots are those of a program that never saw the first account.
    const auto shown = [this] {
        backToHud();
        Shown seen{shownRedDots(), 0};
        tapHud("btnBag");
        waitFor("BagView");
        seen.first.merge(shownRedDots());
        seen.second = BagModel::get().getBagByType(BagModel::BAG).size();
        std::erase_if(seen.first,
                      [](const std::string& path) { return path.find(BOTS_FRIEND_REQUESTS) != std::string::npos; });
        backToHud();
        return seen;
    };
    const Shown afterTheFirst = shown();
    launch();
    logIn("second");
    EXPECT_EQ(afterTheFirst, shown());
}

// As the README's two players: a GM command in the first minutes, then the story, which goes on by itself: after
// `level 60` also past the level above which the task panel's prompt no longer sets off by itself, after `all` among
// the cards and guides that a character of every function meets; after `all` and the last task at once, as the README
// offers to those done with the story, past that task's hand-in.
struct GmStart {
    std::string_view name;
    std::vector<std::string> commands;
};

class StoryAfterAGmCommand : public PlayThrough, public testing::WithParamInterface<GmStart> {};

TEST_P(StoryAfterAGmCommand, GoesOnWithoutATapOnTheTask) {
    tapsTheTask = false;
    for (const std::string& command : GetParam().commands) gm(command);
    playUntil([] {
        const TaskController& story = TaskController::get();
        return story.getLastTaskID() == LAST_TASK && story.getMainTaskID() == 0;
    });
}

INSTANTIATE_TEST_SUITE_P(PlayThrough, StoryAfterAGmCommand,
                         testing::Values(GmStart{"ALevel", {"level 60"}}, GmStart{"EveryFunction", {"all"}},
                                         GmStart{"EveryFunctionAndTheLastTask", {"all", "task 20011"}}),
                         [](const testing::TestParamInfo<GmStart>& info) { return std::string(info.param.name); });

// As the README's newcomer, who gives no GM command and never taps the task: the story goes on by itself from the
// elder's first words to its end, its herbs gathered and its monsters fought on arrival.
TEST_F(PlayThrough, TheStoryOfANewCharacterGoesOnWithoutATapOnTheTask) {
    tapsTheTask = false;
    playUntil([] {
        const TaskController& story = TaskController::get();
        return story.getLastTaskID() == LAST_TASK && story.getMainTaskID() == 0;
    });
}

// The bandits' hand-in is worth ten levels (15 to 25), which open six functions that a guide follows among twenty more.
// Each that has a show gets it, its icon flying to its button, after the guide before has ended; the guides come one
// after another in the order of their openings, as the story goes on by itself. The shows and the guides' first steps
// are pictured.
TEST_F(PlayThrough, TheBanditsHandInOpensEachOfItsFunctionsWithItsShowAndGuideInTurn) {
    namespace Id = GuideDefine::GUIDE_ID;
    constexpr int BANDITS_TASK = 20008;
    constexpr int FRAMES_TO_FADE_IN = 11;
    tapsTheTask = false;
    playUntil([] { return taskController().getMainTaskID() == BANDITS_TASK; });
    ASSERT_LT(MainPlayData::get().level, 16);

    // The shows that fly, and whether a guide's arrow stood on the screen as each flew: none, the one before having
    // ended.
    std::vector<int> flown;
    std::vector<bool> arrowsAtFlights;
    const Owner listening;
    EventBus::get().addEventListener<Event::FuncOpenFlyIcon>(&listening, [&](const Event::FuncOpenFlyIcon& event) {
        flown.push_back(event.funcId);
        arrowsAtFlights.push_back(isVisible("guideBtn"));
    });
    // Those without a show (the merge's and the mind skills') come first, then each show and its guide.
    const std::vector<int> guides{Id::PET_MERGRE,    Id::PET_SKILL,          Id::EQUIP_STRENGTH_GUIDE,
                                  Id::PET_PVP_GUIDE, Id::EXP_DUP_OPEN_GUIDE, Id::PET_SKILL_BOX};
    std::vector<int> started;
    // The mind skills' guide raises the talent that it points at: the story has given the skill experience.
    const auto talentLevel = [] { return PetModel::get().getPetInfoByIndex(1)->getSkillByIndex(1)->getLevel(); };
    std::optional<int> talentAtItsGuide;
    std::set<int> pictured;
    int showFrames = 0;
    const auto picture = [&pictured](int id, const std::string& name) {
        const auto path = screenshotPath("World-" + name);
        if (pictured.insert(id).second && path) {
            EXPECT_TRUE(game().director().saveFrame(*path));
        }
    };
    playUntil([&] {
        const GuideStep doing = GuideController::getModel().getDoingGuideStep();
        if (doing.guideId != 0 && (started.empty() || started.back() != doing.guideId))
            started.push_back(doing.guideId);
        if (doing.guideId == Id::PET_SKILL && !talentAtItsGuide) talentAtItsGuide = talentLevel();
        // A guide that begins as a show or the hand-in closes is pictured once the HUD has faded back in round it.
        const auto hud = game().ui().findView<HudView>();
        const bool hudShown = hud && hud->getRootWidget()->isVisible() && hud->getRootWidget()->getAlpha() == 1.0F;
        if (doing.guideIndex == 1 && has(guides, doing.guideId) && isVisible("guideBtn") && hudShown)
            picture(doing.guideId, fmt::format("opening-guide-{}", doing.guideId));
        const auto show = game().ui().findView<FuncOpenView>();
        showFrames = show ? showFrames + 1 : 0;
        if (show && showFrames == FRAMES_TO_FADE_IN && MainPlayData::get().level >= 16)
            picture(-show->getFuncId(), fmt::format("opening-show-{}", show->getFuncId()));
        return has(started, Id::PET_SKILL_BOX) && !GuideController::get().getGuideState();
    });

    namespace F = FuncId;
    EXPECT_THAT(flown, testing::IsSupersetOf(
                           {F::Forge_Strength, F::Rank, F::Dup_Huihe, F::Dup_Exp, F::PlayHall, F::PetSkillBox}));
    EXPECT_THAT(arrowsAtFlights, testing::Each(false)) << testing::PrintToString(flown);
    // Each guide once, in the order of the openings.
    std::vector<int> met;
    std::ranges::copy_if(started, std::back_inserter(met), [&guides](int id) { return has(guides, id); });
    EXPECT_EQ(met, guides);
    for (const int guide : guides) EXPECT_TRUE(shownSteps.contains({guide, 1})) << guide;
    ASSERT_TRUE(talentAtItsGuide);
    EXPECT_EQ(talentLevel(), *talentAtItsGuide + 1);
}

// As the README's second player, who leaves the quick-use card of his first piece standing: the smithy opens while
// nothing is worn, and its guide comes once he puts the piece on, as he then can, and leads to a rise of a worn slot.
// The guides of the functions that opened after it come meanwhile.
TEST_F(PlayThrough, TheSmithysGuideComesOnceTheFirstPieceIsWornWhereItsCardWasLeftStanding) {
    namespace Id = GuideDefine::GUIDE_ID;
    tapsTheTask = false;
    usesTheQuickUseCard = false;
    bool hasForgeFlown = false;
    const Owner listening;
    EventBus::get().addEventListener<Event::FuncOpenFlyIcon>(&listening, [&](const Event::FuncOpenFlyIcon& event) {
        hasForgeFlown = hasForgeFlown || event.funcId == FuncId::Forge_Strength;
    });
    std::vector<int> started;
    const auto follow = [&started] {
        const int doing = GuideController::getModel().getDoingGuideStep().guideId;
        if (doing != 0 && (started.empty() || started.back() != doing)) started.push_back(doing);
    };
    playUntil([&] {
        follow();
        return hasForgeFlown && has(started, Id::PET_SKILL_BOX) && !GuideController::get().getGuideState();
    });
    ASSERT_TRUE(BagModel::get().getPlayerEquipOnBody().empty());
    EXPECT_FALSE(has(started, Id::EQUIP_STRENGTH_GUIDE)) << "a guide to strengthen what is not worn";

    const auto strengthened = [] {
        int sum = 0;
        for (int slot = 1; slot <= BagDefine::PlayerEquipMaxNum; ++slot)
            sum += BagModel::get().getStrengLevelByPos(slot) + BagModel::get().getBlessingByPos(slot);
        return sum;
    };
    const int before = strengthened();
    // The piece is put on from the character window's list of its slot, as the card's button would have.
    std::optional<std::int64_t> piece;
    for (int slot = 1; slot <= BagDefine::PlayerEquipMaxNum && !piece; ++slot) {
        for (const auto& kept : BagModel::get().getPlayerEquipInDepotByType(slot)) {
            if (kept->getMinlv() <= MainPlayData::get().level) piece = kept->getId();
        }
    }
    ASSERT_TRUE(piece) << "the story gave no piece to wear";
    BagController::get().reqOnEquip(*piece);
    playUntil([&] {
        follow();
        return has(started, Id::EQUIP_STRENGTH_GUIDE) && !GuideController::get().getGuideState();
    });
    EXPECT_FALSE(BagModel::get().getPlayerEquipOnBody().empty());
    EXPECT_TRUE(shownSteps.contains({Id::EQUIP_STRENGTH_GUIDE, 1}));
    EXPECT_GT(strengthened(), before) << "the guide's strengthening raised no worn slot";
}

// The same player: with no smithy's guide to stand him, the later shows of the bandits' rise come while he walks the
// story's roads on, each once the one before has played, the first of their guides before the story's end, and the
// guides come in the order of their openings, no arrow standing as a show flies.
TEST_F(PlayThrough, TheBanditsRiseShowsItsFunctionsInTurnOnTheStorysRoadsWhereTheFirstPiecesCardWasLeftStanding) {
    namespace Id = GuideDefine::GUIDE_ID;
    tapsTheTask = false;
    usesTheQuickUseCard = false;
    std::vector<bool> arrowsAtFlights;
    const Owner listening;
    EventBus::get().addEventListener<Event::FuncOpenFlyIcon>(
        &listening, [&](const Event::FuncOpenFlyIcon&) { arrowsAtFlights.push_back(isVisible("guideBtn")); });
    // The guides that began, and those of them that began while the story still ran.
    std::vector<int> started;
    std::vector<int> startedInTheStory;
    const auto follow = [&] {
        const int doing = GuideController::getModel().getDoingGuideStep().guideId;
        if (doing == 0 || (!started.empty() && started.back() == doing)) return;
        started.push_back(doing);
        if (taskController().getMainTaskID() != 0) startedInTheStory.push_back(doing);
    };
    playUntil([&] {
        follow();
        return taskController().getLastTaskID() == LAST_TASK && taskController().getMainTaskID() == 0;
    });
    playUntil([&] {
        follow();
        return hasEveryReachedFunction() && !GuideController::get().getGuideState() &&
               !game().ui().isOpened<FuncOpenView>();
    });
    EXPECT_TRUE(has(startedInTheStory, Id::PET_PVP_GUIDE)) << "the rise's guides came only after the story's end";
    const std::vector<int> guides{Id::PET_PVP_GUIDE, Id::EXP_DUP_OPEN_GUIDE, Id::PET_SKILL_BOX};
    std::vector<int> met;
    std::ranges::copy_if(started, std::back_inserter(met), [&](int id) { return has(guides, id); });
    EXPECT_EQ(met, guides);
    EXPECT_THAT(arrowsAtFlights, testing::Each(false));
}

// As the README's newcomer who leaves the first piece's card standing: the bandits' task hands itself in at their camp
// on its last kill, and the rise's shows and guides then stand him there, and again wherever the story's later walks
// are stopped. The monsters about him let him be a few seconds after he has left off fighting: no blow lands on him
// while a show or a guide holds him standing and he strikes nothing.
TEST_F(PlayThrough, TheMonstersAboutAPlayerWhomTheRiseStandsLetHimBeOnceHeHasLeftOffFighting) {
    constexpr int BANDITS_TASK = 20008;
    // The field's monsters leave one who has neither moved nor struck for six seconds, and strike every two.
    constexpr double LEFT_OFF = 9;
    tapsTheTask = false;
    usesTheQuickUseCard = false;
    playUntil([] { return taskController().getMainTaskID() == BANDITS_TASK; });
    playUntil([] { return taskController().getMainTaskID() != BANDITS_TASK; });

    dev::World& world = server.topic<dev::World>();
    const auto self = [&] { return world.actorOf(session()); };
    ASSERT_TRUE(self());
    ASSERT_EQ(self()->mapId, 102) << "the hand-in is at the camp";
    dev::Place place = self()->place();
    dev::Vec2 standing = self()->position;
    double stillSince = server.now();
    int blows = 0;
    std::vector<std::string> onOneAtRest;
    Owner listening;
    server.topic<dev::Combat>().wounded.connect(
        {listening, [&](dev::Actor& striker, dev::Actor& target, auto) {
             if (striker.session.get() == &session() && target.as<MapMonsterRecord>()) stillSince = server.now();
             if (!striker.as<MapMonsterRecord>() || &target != self().get()) return;
             ++blows;
             const bool isHeld = GuideController::get().getGuideState() || game().ui().isOpened<FuncOpenView>();
             const double still = server.now() - stillSince;
             if (isHeld && still > LEFT_OFF)
                 onOneAtRest.push_back(fmt::format("{} after {:.0f} s on map {}", striker.id, still, target.mapId));
         }});
    playUntil([&] {
        const auto now = self();
        if (now && (now->place() != place || now->position != standing)) {
            place = now->place();
            standing = now->position;
            stillSince = server.now();
        }
        return taskController().getLastTaskID() == LAST_TASK && taskController().getMainTaskID() == 0;
    });
    EXPECT_GT(blows, 0) << "no monster came at him";
    EXPECT_TRUE(onOneAtRest.empty()) << onOneAtRest.size() << " of " << blows << " blows, first "
                                     << onOneAtRest.front();
}

// A player who stands at a guide's step in a window after the bandits' rise, as over the smithy's window, is shown the
// next function only once he has left the guide and the window: the show would lie over what he is using.
TEST_F(PlayThrough, TheNextShowOfARiseWaitsForTheGuideAndTheWindowThatThePlayerStandsAt) {
    namespace Id = GuideDefine::GUIDE_ID;
    constexpr auto LONGER_THAN_THE_SERVER_WAITS = 90s;
    tapsTheTask = false;
    std::vector<bool> arrowsAtFlights;
    const Owner listening;
    EventBus::get().addEventListener<Event::FuncOpenFlyIcon>(
        &listening, [&](const Event::FuncOpenFlyIcon&) { arrowsAtFlights.push_back(isVisible("guideBtn")); });
    const auto atTheForgeStep = [] {
        return GuideController::getModel().getDoingGuideStep() == GuideStep{Id::EQUIP_STRENGTH_GUIDE, 2};
    };
    playUntil([&] { return atTheForgeStep() && isVisible("guideBtn"); });
    arrowsAtFlights.clear();

    bool showedOverIt = false;
    for (auto waited = 0s; waited < LONGER_THAN_THE_SERVER_WAITS; waited += 1s) {
        advance(1s);
        showedOverIt = showedOverIt || game().ui().isOpened<FuncOpenView>();
    }
    EXPECT_FALSE(showedOverIt) << "a show over the guide's step";
    EXPECT_TRUE(atTheForgeStep());
    EXPECT_TRUE(game().ui().isOpened("ForgingView"));

    // Followed on, the guide ends and the next show comes, its own guide after it.
    playUntil([&] { return !arrowsAtFlights.empty() && !GuideController::get().getGuideState(); });
    EXPECT_THAT(arrowsAtFlights, testing::Each(false));
}

// A guide that stands the player on the story's road leaves no walk shown under way, and its end walks him on.
TEST_F(PlayThrough, AGuideThatStopsTheTaskWalkShowsNoWalkUnderWayAndItsEndWalksOn) {
    const auto isRoadShown = [] {
        return HudController::get().getCurShowedActionType() == HudDefine::ActionAutoPathfinding;
    };
    const auto isWalking = [] { return SceneController::getMainPlayerSo()->getIsAutoFindingState(); };
    playUntil([&] { return isRoadShown() && isWalking() && !GuideController::get().getGuideState(); });

    GuideController& guide = GuideController::get();
    guide.stopRunTask();
    advance(1s);
    EXPECT_FALSE(isWalking());
    EXPECT_FALSE(isRoadShown()) << "the HUD says the player walks while he stands";

    guide.onGuideOneStepEnd();
    advanceUntil([&] { return isWalking() && isRoadShown(); });
}

// A guide that the player leaves by closing its window before its last step goes on with the story's walk.
TEST_F(PlayThrough, AGuideLeftByClosingItsWindowWalksTheStoryOn) {
    namespace Id = GuideDefine::GUIDE_ID;
    const auto isWalking = [] { return SceneController::getMainPlayerSo()->getIsAutoFindingState(); };
    playUntil([&] { return isWalking() && !GuideController::get().getGuideState(); });

    CharacterController::get().openSubView(CharacterDefine::ViewIndex::Nature);
    advanceUntil([this] { return isOpen<CharacterView>(); });
    GuideController& guide = GuideController::get();
    guide.doGuide(findWidget("btn_close"), Id::MOUNT_GUIDE1, 2);
    advance(1s);
    ASSERT_TRUE(guide.getGuideState());
    ASSERT_FALSE(isWalking());

    CharacterController::get().closeChaacterView();
    advanceUntil([this] { return !isOpen<CharacterView>(); });
    EXPECT_FALSE(guide.getGuideState());
    advanceUntil([&] { return isWalking(); });
}

// As the README's second player, who leaves the quick-use card of the first gift standing: the story goes on by
// itself all the same.
TEST_F(PlayThrough, AfterALevelGivenAtTheStartTheStoryGoesOnPastAQuickUseCardLeftStanding) {
    tapsTheTask = false;
    usesTheQuickUseCard = false;
    gm("level 60");
    playUntil([] {
        const TaskController& story = TaskController::get();
        return story.getLastTaskID() == LAST_TASK && story.getMainTaskID() == 0;
    });
}

// The companion guide that the wolves' task opens with holds the screen under its mask and the story's walk, even
// through a long pause in which the idle player fights what is near; its button's tap leads on to the wolves.
TEST_F(PlayThrough, TheCompanionGuideHoldsTheWolvesTaskUntilItsButtonIsTapped) {
    namespace Id = GuideDefine::GUIDE_ID;
    constexpr int WOLVES_TASK = 20007;
    const auto isRaised = [this] {
        const GuideStep doing = GuideController::getModel().getDoingGuideStep();
        return doing.guideId == Id::PET_LVUP_GUIDE && doing.guideIndex == 1 && isVisible("guideBtn");
    };
    playUntil(isRaised);
    ASSERT_EQ(taskController().getMainTaskID(), WOLVES_TASK);
    const auto mask = findWidget("guideBtn")->getParentWidget().as<zel::UI>();
    EXPECT_EQ(mask->getName(), "GuideLayer");
    EXPECT_TRUE(mask->isMaskEnabled()) << "the held screen is dimmed round the button";

    TaskController::gotoTaskTarget(WOLVES_TASK);
    advance(1s);
    EXPECT_FALSE(SceneController::getMainPlayerSo()->getIsAutoFindingState()) << "the story's walk is held";
    // Later the idle fight walks to what is near, which is no walk of the story's. It begins once the player has been
    // left alone so long, and how soon it fells the wolves that the task counts, which ends it, varies.
    const int idleSeconds = ConfigManager::getSystemParam(param::IdleAutoBattleTime);
    const auto fights = [] { return OnHookController::get().getIsAutoBattle(); };
    for (int second = 0; second < 2 * idleSeconds && !fights(); ++second) advance(1s);
    EXPECT_TRUE(fights()) << "the idle player fights what is near";
    advance(10s);
    EXPECT_TRUE(isRaised());

    click("guideBtn");
    playUntil([] { return TaskController::get().getLastTaskID() == WOLVES_TASK; });
}

// The hand-in that brings level 6 gives the starter dress and a skill at once. The skill's show lands while the dress's
// guide stands at the character button, and the guide goes on to wearing the dress that its card showed; the next
// chapter's card waits for it rather than opening under the dress's card.
TEST_F(PlayThrough, TheStarterDressGuideLeadsToWearingItPastTheSkillLearntWithItsLevel) {
    namespace Id = GuideDefine::GUIDE_ID;
    constexpr int WEAR_STEP = 4;
    bool isChapterUnderTheDress = false;
    bool offersOneNotOwned = false;
    playUntil([&] {
        isChapterUnderTheDress =
            isChapterUnderTheDress || (game().ui().isOpened("NewDressView") && game().ui().isOpened("ChapterDescView"));
        // The dress that the wear step's arrow offers is one that the player owns.
        if (game().ui().isOpened("DressView") && isVisible("guideBtn")) {
            for (const auto& item : findWidget("lvDress").as<zel::ListView>()->getItems()) {
                if (zel::needMember(item.get(), "choose")->isVisible())
                    offersOneNotOwned = offersOneNotOwned || zel::needMember(item.get(), "lock")->isVisible();
            }
        }
        return guideSteps.contains({Id::DRESS_OPEN_GUIDE, WEAR_STEP}) || taskController().getLastTaskID() >= PET_TASK;
    });
    EXPECT_TRUE(guideSteps.contains({Id::DRESS_OPEN_GUIDE, WEAR_STEP})) << "the dress guide ended before its wear step";
    EXPECT_FALSE(isChapterUnderTheDress);
    EXPECT_FALSE(offersOneNotOwned) << "the wear step points at a dress that is not owned";
    EXPECT_FALSE(isVisible("guideWear")) << "the dress worn still offers its wear button";
    // The hand-in opened the dress below the level at which it opens by itself: the HUD announces it no more.
    EXPECT_NE(TaskController::getModel().getModuleNoticeId(), FuncId::Role_Dress);
}

// A player who leaves the xinfa box guide's gain window to confirm itself on its count-down is led on, as one who taps
// the arrow on its confirm button: to the next opening, and at last to the use button.
TEST_F(PlayThrough, TheSkillBoxGuideGoesOnWhereItsGainWindowConfirmsItselfOnItsCountDown) {
    namespace Id = GuideDefine::GUIDE_ID;
    constexpr auto LONGER_THAN_ITS_COUNT_DOWN = 31s;
    tapsTheTask = false;
    const auto doing = [] { return GuideController::getModel().getDoingGuideStep(); };
    const auto gainUnderTheArrow = [&, this] {
        return game().ui().isOpened("PetSkillGainView") && doing() == GuideStep{Id::PET_SKILL_BOX, 3} &&
               isVisible("guideBtn");
    };
    playUntil(gainUnderTheArrow);
    advance(LONGER_THAN_ITS_COUNT_DOWN);
    ASSERT_FALSE(game().ui().isOpened("PetSkillGainView"));
    ASSERT_EQ(GuideController::getModel().getCurGuideStep().guideId, Id::PET_SKILL_BOX)
        << "the guide ended with the window's own confirmation";
    awaitThat("the guide's next arrow", [this] { return isVisible("guideBtn"); });
    playUntil([&] { return doing() == GuideStep{Id::PET_SKILL_BOX, 4}; });
}

// The wolves' hand-in dialog comes once: the story's walk taken up again while it stands (by a show or a guide that
// ended meanwhile) arrives at the guard a second time, and brings no second dialog of the task once it is handed in.
TEST_F(PlayThrough, TheHandInDialogComesOnceWhereTheStorysWalkArrivesAgainWhileItStands) {
    constexpr int WOLVES_TASK = 20007;
    tapsTheTask = false;
    const auto handsInTheWolves = [] {
        return game().ui().isOpened("TaskSubmitView") && TaskController::get().getMainTaskID() == WOLVES_TASK;
    };
    playUntil(handsInTheWolves);
    TaskController::continueDoTask();
    advance(1s);
    int dialogsAfter = 0;
    const Owner listening;
    EventBus::get().addEventListener<Event::UIShow>(&listening, [&dialogsAfter](const Event::UIShow& event) {
        if (event.view->getName() == "TaskSubmitView") ++dialogsAfter;
    });
    click("btn_ok");
    advanceUntil([] { return TaskController::get().getLastTaskID() == WOLVES_TASK; });
    advance(3s);
    EXPECT_EQ(dialogsAfter, 0) << "the dialog of the task handed in came again";
    EXPECT_FALSE(game().ui().isOpened("TaskSubmitView"));
}
