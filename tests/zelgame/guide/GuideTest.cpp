#include <set>

#include <gmock/gmock.h>

#include "core/GameConsts.h"
#include "core/utils/Lang.h"
#include "platform/engine/loop/Director.h"
#include "platform/ui/Label.h"
#include "platform/ui/WidgetManager.h"
#include "protocol/CharacterProtocol.h"
#include "protocol/PetProtocol.h"
#include "protocol/PropsProtocol.h"
#include "protocol/TaskProtocol.h"
#include "protocol/TrumpProtocol.h"
#include "schema/drama.h"
#include "schema/function_open.h"
#include "support/GuideArrows.h"
#include "support/Heard.h"
#include "support/InGame.h"
#include "support/InWorld.h"
#include "support/PictureLook.h"
#include "support/SampleCompanions.h"
#include "support/WidgetSearch.h"
#include "texts/guide.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/model/constData/CharacterDefine.h"
#include "zelgame/character/view/CharacterView.h"
#include "zelgame/drama/DramaController.h"
#include "zelgame/drama/DramaEvents.h"
#include "zelgame/drama/model/DramaModel.h"
#include "zelgame/funcOpen/FuncOpenEvents.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/funcOpen/model/constData/FuncOpenDefine.h"
#include "zelgame/funcOpen/view/FuncOpenView.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/GuideEvents.h"
#include "zelgame/guide/model/GuideModel.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/guide/model/constData/GuideStepRecord.h"
#include "zelgame/guild/view/GuildView.h"
#include "zelgame/hud/HudDefine.h"
#include "zelgame/hud/HudEvents.h"
#include "zelgame/hud/view/skills/HudBottomRightView.h"
#include "zelgame/hud/view/topRight/HudTopRightView.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/sociality/view/SocialityView.h"
#include "zelgame/task/model/TaskDefine.h"
#include "zelgame/trump/view/TrumpView.h"

namespace Id = GuideDefine::GUIDE_ID;
namespace Dir = GuideDefine::GUIDE_ARROW_DIR;

class Guides : public InGame {
protected:
    GuideController& guide() { return GuideController::get(); }

    /// The masks of guide steps that show, over the screen and in windows.
    static int masksShown(zel::Widget& widget = *zel::WidgetManager::get().getRootWidget()) {
        int count = 0;
        for (const auto child : widget.getWidgets()) {
            if (!child->isVisible()) continue;
            if (child->getName() == "GuideLayer") ++count;
            count += masksShown(*child);
        }
        return count;
    }

    static GuideStep shownStep() { return GuideController::getModel().getDoingGuideStep(); }

    /// A level jump opens several functions at once, each of whose guides starts on its HUD button.
    void openTogether(const std::vector<int>& functions) {
        for (const int function : functions) receive(SC_MODULE_OPEN{.func_id = function});
        advance(1s);
    }
};

/// With a story of one black page that hides the HUD, as the sample's comic story does.
class GuidesAndStories : public Guides {
protected:
    GuidesAndStories() {
        addRows<DramaRow>(
            "drama", {{.no_skip = 0, .show_ui = 0, .cmds = {{.act = "dialogBlack", .param_1 = 45001, .param_2 = 3}}}});
    }

    void playStory() {
        DramaController::getModel().execDramaGroupById(SAMPLE_STORIES + 1);
        step();
        ASSERT_TRUE(DramaController::get().isInDrama());
    }
    void endStory() {
        fireGlobalEvent(Event::SkipDrama{});
        advanceUntil([] { return !DramaController::get().isInDrama(); });
        step();
    }

    static constexpr int SAMPLE_STORIES = 12;
};

TEST(GuideIds, KeepTheirRules) {
    const std::vector<int> ids{
        Id::MOUNT_GAIN_GUIDE, Id::MOUNT_GUIDE1,         Id::WING_ADVANCE_GUIDE, Id::ARM_GET_GUIDE,  Id::PET_GAIN_GUIDE,
        Id::GUILD_OPEN_GUIDE, Id::PET_LVUP_GUIDE,       Id::DRESS_OPEN_GUIDE,   Id::PET_COMB_GUIDE, Id::WING_GAIN,
        Id::PET_LOVE_GUIDIE,  Id::EQUIP_STRENGTH_GUIDE, Id::EXP_DUP_OPEN_GUIDE, Id::PET_PVP_GUIDE,  Id::PET_FIGHT,
        Id::PET_EQUIT_GUIDE,  Id::PRIVATE_BOSS_GUIDE,   Id::TRUMP_SPACE_GUIDE,  Id::PUSH_DUP,       Id::PET_SKILL,
        Id::PET_MERGRE,       Id::PET_SKILL_BOX,        Id::PET_TALENT,         Id::PET_EXPLORE,    Id::GET_FIRST_PET,
        Id::PET_SKILL_EXP,    Id::DUP_PRESSURE,         Id::BOSS_FAMILY,        Id::PET_REBORN,     Id::OVER_GUIDE};
    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), ids.size());
    EXPECT_FALSE(std::set(ids.begin(), ids.end()).contains(0));
    EXPECT_EQ(Id::MOUNT_GUIDE1, FuncId::Role_Mount);
    EXPECT_EQ(Id::WING_ADVANCE_GUIDE, FuncId::Role_Wing);
    EXPECT_EQ(Id::PET_COMB_GUIDE, FuncId::Pet_Fushen);
    EXPECT_EQ(Id::PET_LVUP_GUIDE, FuncId::Pet_Grow);
    // Every guide with steps has its list, whose length the guide's purpose gives.
    const std::vector<std::pair<int, int>> lengths{
        {Id::MOUNT_GUIDE1, 6},   {Id::GUILD_OPEN_GUIDE, 4},  {Id::DRESS_OPEN_GUIDE, 5}, {Id::WING_ADVANCE_GUIDE, 4},
        {Id::PET_LVUP_GUIDE, 6}, {Id::PET_COMB_GUIDE, 2},    {Id::PET_SKILL_BOX, 7},    {Id::BOSS_FAMILY, 8},
        {Id::PET_SKILL_EXP, 5},  {Id::TRUMP_SPACE_GUIDE, 4}, {Id::GET_FIRST_PET, 2},    {Id::PET_PVP_GUIDE, 5}};
    for (const auto& [id, steps] : lengths) EXPECT_EQ(GuideStepConfig::config().at(id).size(), steps) << id;
}

TEST(GuideConfigArg, DecidesByTheListsMode) {
    struct Case {
        std::vector<int> list;
        bool flagA;
        bool flagB;
        bool isYes;
        std::vector<int> rest;
    };
    const std::vector<Case> cases{
        {{3, 1}, false, true, true, {1}},      {{3, 1}, true, true, false, {1}}, {{}, true, false, false, {}},
        {{0, 7, 8}, true, true, true, {7, 8}}, {{2}, false, false, true, {}},    {{2}, true, false, false, {}},
        {{4, 1}, true, false, true, {1}},      {{1, 1}, true, true, false, {1}},
    };
    for (const Case& c : cases) {
        const GuideConfigArg answer = GuideController::getGuideConfigArg(c.list, c.flagA, c.flagB);
        EXPECT_EQ(answer.isYes, c.isYes) << c.list.size();
        EXPECT_EQ(answer.rest, c.rest);
    }
}

TEST_F(Guides, GuideZeroAndAGuideWithoutARecordEndTheGuide) {
    guide().doGuide(nullptr, Id::TRUMP_SPACE_GUIDE, 2);
    guide().doGuide(nullptr, 0);
    EXPECT_FALSE(guide().getGuideState());
    EXPECT_EQ(GuideController::getModel().getCurGuideStep(), (GuideStep{}));

    guide().doGuide(nullptr, Id::TRUMP_SPACE_GUIDE, 2);
    guide().doGuide(nullptr, Id::TRUMP_SPACE_GUIDE, 9);
    EXPECT_FALSE(guide().getGuideState());
    // No guide at all changes nothing.
    guide().doGuide(nullptr, Id::TRUMP_SPACE_GUIDE, 2);
    guide().doGuide(nullptr, std::nullopt);
    EXPECT_TRUE(guide().checkGuideById(Id::TRUMP_SPACE_GUIDE, 2));
}

TEST_F(Guides, WithTheGuideSwitchedOffAStepEndsTheGuide) {
    GuideController::getModel().showGuide = false;
    const auto target = guideTargetButton();
    guide().doGuide(target, Id::TRUMP_SPACE_GUIDE, 1);
    EXPECT_FALSE(showsGuideMask());
    EXPECT_FALSE(guide().getGuideState());
    EXPECT_TRUE(target->isVisible());
}

TEST_F(Guides, ACountingArrowActsByItselfWhenItRunsOut) {
    const auto target = guideTargetButton();
    Heard<Event::GuideAutoDo> autoDo;
    guide().createGuideArrowByAuto(target, "去吧", Dir::RIGHT, true, 5, true, false);
    EXPECT_EQ(textOf("guideArrows/content"), "去吧(5)");
    advance(1s);
    EXPECT_EQ(textOf("guideArrows/content"), "去吧(4)");
    advance(4s);
    step();
    EXPECT_EQ(autoDo.size(), 1U);
    EXPECT_FALSE(isVisible("guideArrows"));

    guide().createGuideArrowByAuto(target, "去吧", Dir::RIGHT, true, 5, true, false);
    advance(2s);
    guide().removeGuideArrow();
    advance(5s);
    EXPECT_EQ(autoDo.size(), 1U);
}

TEST_F(Guides, StoppingTheGuideRemovesAMaskMadeWithoutAnArrow) {
    guide().createMaskLayer(true, false);
    ASSERT_TRUE(showsGuideMask());
    guide().stopGuide();
    step();
    EXPECT_FALSE(showsGuideMask());
}

TEST_F(Guides, TheDressGuideLeadsThroughTheDressTabAndTheCharacterWindowClosesIt) {
    // What the dress function's opening gives: the default dress worn, and the starter dress.
    receive(SC_DRESS_LIST{.dresses = {{.dress_id = GameConsts::SEX_MAN_DEFAULT_DRESS, .strength_lv = 1},
                                      {.dress_id = GuideDefine::NewDressIdMan, .strength_lv = 1}}});
    guide().setGuideState(true);
    guide().doGuide(nullptr, Id::DRESS_OPEN_GUIDE, 2);
    advance(1s);
    ASSERT_TRUE(guide().checkGuideById(Id::DRESS_OPEN_GUIDE, 3));
    EXPECT_TRUE(showsText(lang(text::GuideWearDress)));
    inspect<CharacterView>("dress-guide");
    // The costume shows whole beside the bubble, and so does every line and icon of the window.
    zel::Widget& arrows = widget("guideBtn/guideArrows");
    arrows.setVisible(false);
    const engine::Rect figure = PictureLook::drawnArea(game().director(), widget("player"));
    arrows.setVisible(true);
    EXPECT_FALSE(figure.intersects(arrows.getChild("bg")->getDerivedRect()));
    EXPECT_THAT(seenUnderGuideBubble(*view<CharacterView>().getRootWidget()), testing::IsEmpty());
    EXPECT_FALSE(guideBubbleLiesAcross(*widget("wearState").getParentWidget())) << "the costume's panel";
    // The pointer stands over the wear button and, at either end of its to-and-fro, clear of the fight line.
    engine::Rect pointer = widget("guideBtn/guideArrows/bg")
                               .getDerivedRect()
                               .united(widget("guideBtn/guideArrows/bg/arrow").getDerivedRect());
    pointer.y -= GuideDefine::GUIDE_ARROWS_LENGTH2;
    pointer.height += 2 * GuideDefine::GUIDE_ARROWS_LENGTH2;
    EXPECT_FALSE(pointer.intersects(textFrameOf("labFight")));
    click("guideBtn");
    step();
    EXPECT_TRUE(guide().checkGuideById(Id::DRESS_OPEN_GUIDE, 4));
    ASSERT_EQ(sent<CS_DRESS_PUT>().size(), 1U);
    EXPECT_EQ(sent<CS_DRESS_PUT>().front().dress_id, GuideDefine::NewDressIdMan) << "the second of the list is worn";

    advance(29s);
    EXPECT_FALSE(showsText(lang(text::GuideCloseWindow)));
    advance(2s);
    EXPECT_TRUE(showsText(lang(text::GuideCloseWindow)));
    click("guideBtn");
    advance(1s);
    EXPECT_FALSE(isOpen<CharacterView>());
    EXPECT_FALSE(guide().getGuideState());
}

TEST_F(Guides, ClosingTheCharacterWindowWhileItWaitsEndsTheGuide) {
    CharacterController::get().openSubView(CharacterDefine::ViewIndex::Nature);
    advance(1s);
    guide().setGuideState(true);
    guide().setCurGuideStep(Id::MOUNT_GUIDE1, 4);
    fireGlobalEvent(Event::GuideNextStep{});
    advance(10s);
    close<CharacterView>();
    EXPECT_FALSE(guide().getGuideState());
    EXPECT_EQ(GuideController::getModel().getCurGuideStep(), (GuideStep{}));
}

TEST_F(Guides, AWindowWaitingToCloseAGuideLetsANewerGuideBe) {
    CharacterController::get().openSubView(CharacterDefine::ViewIndex::Nature);
    advance(1s);
    guide().setGuideState(true);
    guide().setCurGuideStep(Id::MOUNT_GUIDE1, 4);
    fireGlobalEvent(Event::GuideNextStep{});
    advance(10s);
    // Another guide's first step is taken elsewhere, as an opening function's guide on the HUD is.
    guide().setCurGuideStep(Id::GUILD_OPEN_GUIDE, 1);
    advance(25s);
    EXPECT_FALSE(showsText(lang(text::GuideCloseWindow)));
    close<CharacterView>();
    EXPECT_TRUE(guide().getGuideState());
    EXPECT_EQ(GuideController::getModel().getCurGuideStep(), (GuideStep{Id::GUILD_OPEN_GUIDE, 1}));
}

TEST_F(Guides, AWindowClosedUnderTheStepsArrowEndsItsGuideAndTheNextOneStarts) {
    const auto openCharacter = [this] {
        CharacterController::get().openSubView(CharacterDefine::ViewIndex::Nature);
        advance(1s);
        const auto window = game().ui().findView<CharacterView>();
        guide().doGuide(window->getCloseButton(), Id::MOUNT_GUIDE1, 5, false, {}, window);
        ASSERT_TRUE(isVisible("guideBtn"));
    };
    // Every window closes at once, as at the player's death, while the step waits for its tap.
    openCharacter();
    game().ui().closeAllTopUIWithoutAllwayAlivie();
    step();
    EXPECT_FALSE(guide().getGuideState());
    EXPECT_EQ(masksShown(), 0);

    // A guide that waited for that one's end points at its own button.
    openCharacter();
    guide().startGuide(guideTargetButton(), Id::GUILD_OPEN_GUIDE);
    close<CharacterView>();
    advance(0.5s);
    EXPECT_EQ(shownStep(), (GuideStep{Id::GUILD_OPEN_GUIDE, 1}));
    EXPECT_TRUE(guideArrowPointsAt("guideTarget"));
}

// A step aimed at a window's own button is taken in that window at once; only one at the HUD waits for the windows over
// the HUD to go.
TEST_F(Guides, AGuideStartedAtAFullScreenWindowsButtonPointsAtItAtOnce) {
    CharacterController::get().openSubView(CharacterDefine::ViewIndex::Nature);
    advance(1s);
    guide().startGuide(game().ui().findView<CharacterView>()->getCloseButton(), Id::GUILD_OPEN_GUIDE);
    advance(0.5s);
    EXPECT_EQ(shownStep(), (GuideStep{Id::GUILD_OPEN_GUIDE, 1}));
    EXPECT_TRUE(guideArrowPointsAt("btn_close"));
}

TEST_F(Guides, GuidesThatStartTogetherRunOneAfterTheOther) {
    // The level at which the arena opens, whose row in the hall the arena's guide goes on to.
    MainPlayData::get().level = ConfigManager::getFunctionOpenCfg(FuncId::PetArena)->open_level;
    // A second companion, at rest, whom the merging guide can merge.
    receive(SC_PET_LIST{
        {{.id = "a", .tid = SampleCompanions::companionFor("a").tid, .star = 1, .state = PetConst::PetState::Fight},
         {.id = "b", .tid = SampleCompanions::companionFor("b").tid, .star = 1, .state = PetConst::PetState::Free}}});
    openTogether({FuncId::Pet_Skill, FuncId::PetArena, FuncId::Pet_Combine});
    EXPECT_EQ(masksShown(), 1);
    EXPECT_EQ(shownStep(), (GuideStep{Id::PET_SKILL, 1}));

    // The first guide's last step ends it; the next one then points at its own button.
    guide().onGuideOneStepEnd();
    advance(0.5s);
    EXPECT_EQ(masksShown(), 1);
    EXPECT_EQ(shownStep(), (GuideStep{Id::PET_FIGHT, 1}));
    const int arenaButton = ConfigManager::getFunctionOpenCfg(FuncId::PetArena)->btn_id;
    EXPECT_TRUE(guideArrowPointsAt(FuncOpenDefine::FuncBtnInfo(arenaButton)->btnName));
    // The state put off by another feature, as at the end of a counting arrow, leaves the guide whose arrow stands.
    guide().setGuideState(false);
    advance(0.5s);
    EXPECT_EQ(shownStep(), (GuideStep{Id::PET_FIGHT, 1}));
    click("guideBtn");
    advance(1s);
    EXPECT_TRUE(guide().checkGuideById(Id::PET_FIGHT, 1));
    EXPECT_EQ(masksShown(), 1) << "the next step's, in the hall";

    // A guide that the player leaves with no arrow up, as by tapping a task, lets the last one start, on the button
    // that the first one had, once the hall no longer stands over it.
    guide().removeGuideArrow();
    guide().setGuideState(false);
    advance(0.5s);
    EXPECT_EQ(masksShown(), 0);
    game().ui().closeAllTopUIWithoutAllwayAlivie();
    advance(0.5s);
    EXPECT_EQ(shownStep(), (GuideStep{Id::PET_MERGRE, 1}));
    EXPECT_EQ(masksShown(), 1);
    click("guideBtn");
    advance(1s);
    EXPECT_TRUE(guide().checkGuideById(Id::PET_MERGRE, 1));
}

TEST_F(Guides, AReturnToLoginForgetsTheGuidesThatWait) {
    openTogether({FuncId::Pet_Skill, FuncId::PetArena});
    ASSERT_EQ(shownStep(), (GuideStep{Id::PET_SKILL, 1}));
    game().doBackLogin();
    advance(1s);
    EXPECT_FALSE(guide().getGuideState());
    EXPECT_EQ(masksShown(), 0);
}

// A second step shown without the first one's arrow taken away leaves both masks up; the end of the game takes both.
TEST_F(Guides, ACutOrAReturnToLoginLeavesNoMaskOfAnEarlierStepBehind) {
    for (const bool isCut : {true, false}) {
        SCOPED_TRACE(isCut);
        const auto first = guideTargetButton("firstTarget");
        const auto second = guideTargetButton("secondTarget");
        second->setDerivedPosition({640, 500});
        guide().doGuide(first, Id::TRUMP_SPACE_GUIDE, 3);
        guide().doGuide(second, Id::TRUMP_SPACE_GUIDE, 3);
        ASSERT_EQ(masksShown(), 2);
        if (isCut) {
            guide().disconnect();
        } else {
            guide().backLogin();
        }
        step();
        EXPECT_EQ(masksShown(), 0);
        EXPECT_TRUE(first->isVisible());
        EXPECT_TRUE(second->isVisible());
        first->destroy();
        second->destroy();
    }
}

TEST_F(Guides, AnOpeningsGuideWaitsForTheWindowsOverTheHudAndThenPointsAtItsButton) {
    MainPlayData::get().level = ConfigManager::getFunctionOpenCfg(FuncId::Dup_Stress)->open_level;
    open<SocialityView>();
    open<TrumpView>();
    const Heard<Event::FuncOpenFlyIcon> flights;
    openTogether({FuncId::Dup_Stress});
    advance(3s);
    EXPECT_TRUE(flights.empty()) << "the show came over the windows that the player uses";
    // No mask lies over the windows, so their close buttons take taps.
    EXPECT_EQ(masksShown(), 0);
    EXPECT_EQ(WidgetSearch::findObstacle(*view<TrumpView>().getCloseButton(),
                                         view<TrumpView>().getCloseButton()->getScreenCenter()),
              std::nullopt);
    EXPECT_TRUE(guide().getGuideState()) << "the opening holds the player meanwhile";

    close<TrumpView>();
    advance(0.5s);
    EXPECT_EQ(masksShown(), 0) << "the chat window still stands over the HUD";
    EXPECT_TRUE(flights.empty());
    close<SocialityView>();
    advanceUntil([this] { return isOpen<FuncOpenView>(); });
    advanceUntil([] { return shownStep() == GuideStep{Id::PRIVATE_BOSS_GUIDE, 1}; });
    EXPECT_TRUE(guideArrowPointsAt("btnBoss"));
    auto& copy = widget("guideBtn");
    EXPECT_EQ(WidgetSearch::findObstacle(copy, copy.getScreenCenter()), std::nullopt);
}

TEST_F(Guides, AGuideWhoseTurnComesWhileTheActivityButtonsAreFoldedUnfoldsThem) {
    MainPlayData::get().level = ConfigManager::getFunctionOpenCfg(FuncId::Dup_Stress)->open_level;
    // The first opening's show and guide come first; the second show waits for that guide's end, and its guide
    // follows it.
    const Heard<Event::FuncOpenFlyIcon> flights;
    for (const int function : {FuncId::Trump, FuncId::Dup_Stress}) {
        openTogether({function});
        advance(4s);
    }
    ASSERT_EQ(shownStep(), (GuideStep{Id::TRUMP_SPACE_GUIDE, 1}));
    EXPECT_EQ(flights.size(), 1) << "the second show came over the first guide's step";
    game().ui().getOpenedUI<HudTopRightView>()->hideAllButton();
    advance(1s);

    guide().onGuideOneStepEnd();
    advanceUntil([] { return shownStep() == GuideStep{Id::PRIVATE_BOSS_GUIDE, 1}; });
    auto& copy = widget("guideBtn");
    EXPECT_EQ(WidgetSearch::findObstacle(copy, copy.getScreenCenter()), std::nullopt);
    EXPECT_EQ(copy.getScreenCenter(), guide().getCurrentArrow()->getTarget()->getScreenCenter())
        << "over its button, back in its line";
}

TEST_F(Guides, TheTreasureGuideShowsTheWaysOfExperienceThroughAHoleAndThenPointsAtTheLevelUp) {
    receive(SC_TRUMP_INFO{.level = 1, .exp = 0, .fight = 100});
    guide().doGuide(nullptr, Id::TRUMP_SPACE_GUIDE);
    advance(0.5s);
    ASSERT_TRUE(isOpen<TrumpView>());
    EXPECT_EQ(shownStep(), (GuideStep{Id::TRUMP_SPACE_GUIDE, 2}));
    // The list stands in view with the rows that came after the window showed, and the bubble beside it.
    EXPECT_TRUE(isVisible("ways/0/btnGo"));
    auto& bubble = widget("arrowHead");
    EXPECT_EQ(WidgetSearch::findObstacle(bubble, bubble.getScreenCenter()), std::nullopt);
    // Its text whole, not under the currency bar that stands over the window.
    EXPECT_TRUE(guideBubbleTextInSight());
    inspect<TrumpView>("ways-guide");
    // The window is dimmed lightly round the ways, which show as brightly as with no guide.
    const auto brightness = [this](std::string_view path) {
        return PictureLook::brightnessOf(widget(path).getDerivedRect(), game().director().captureFrame());
    };
    const double figure = brightness("treasure");
    const double ways = brightness("ways");
    const auto mask = guide().getCurrentArrow()->getMask();
    mask->setVisible(false);
    EXPECT_NEAR(figure / brightness("treasure"), 0.85, 0.02);
    EXPECT_NEAR(ways / brightness("ways"), 1, 0.02);
    mask->setVisible(true);

    // A look: a tap anywhere passes it.
    tap({640, 40});
    advance(0.5s);
    EXPECT_TRUE(guideArrowPointsAt("btnLvUp"));
}

TEST_F(GuidesAndStories, AnArrowStandsAsideWhileAStoryPlaysAndComesBackAtItsTargetsPlace) {
    const auto target = guideTargetButton();
    guide().doGuide(target, Id::TRUMP_SPACE_GUIDE, 2);
    const auto arrow = guide().getCurrentArrow();
    ASSERT_TRUE(isVisible("guideBtn"));
    playStory();
    EXPECT_FALSE(isVisible("guideBtn"));
    EXPECT_FALSE(showsText(lang(text::GuideTreasureGains)));
    // One made during the story waits too; the target's window moves meanwhile.
    const auto other = guideTargetButton("otherTarget");
    other->setDerivedPosition({300, 500});
    guide().createGuideArrowWithSize(other, "点这里", Dir::LEFT, [] {}, 0, 0, true);
    EXPECT_FALSE(showsText("点这里"));
    target->setDerivedPosition({900, 200});

    endStory();
    EXPECT_TRUE(showsText("点这里"));
    EXPECT_TRUE(showsText(lang(text::GuideTreasureGains)));
    const auto copy = arrow->getPointer()->getParentWidget();
    EXPECT_EQ(copy->getName(), "guideBtn");
    EXPECT_EQ(copy->getDerivedRect().origin(), target->getDerivedRect().origin());
}

TEST_F(GuidesAndStories, TheMenuStaysOpenUnderAnArrowAtOneOfItsButtonsAndOpensForItAfterAStory) {
    openAllFunctions();
    const auto showMenu = [](HudDefine::BottomRightState side) {
        fireGlobalEvent(Event::ChangeBottomRightState{side});
    };
    const auto menu = game().ui().findView<HudBottomRightView>()->getRootWidget()->getChild("btns");
    const auto petButton = menu->getChild("btnGirl");
    showMenu(HudDefine::ShowMenuIcon);
    advance(0.5s);
    guide().doGuide(petButton, Id::PET_LVUP_GUIDE, 1);
    // A showcase that flies to the menu turns back to the skills when it lands.
    showMenu(HudDefine::ShowSkillIcon);
    advance(0.5s);
    EXPECT_TRUE(menu->isVisibleInTree());
    guide().removeGuideArrow();
    showMenu(HudDefine::ShowSkillIcon);
    advance(0.5s);
    EXPECT_FALSE(menu->isVisibleInTree());

    // Begun while a story hid the folded menu, the arrow opens the menu when the story ends.
    playStory();
    guide().doGuide(petButton, Id::PET_LVUP_GUIDE, 1);
    EXPECT_TRUE(guide().pointsInside(*menu));
    endStory();
    advance(0.5s);
    EXPECT_TRUE(menu->isVisibleInTree());
    EXPECT_TRUE(isVisible("guideBtn"));
}

TEST_F(Guides, AGuideThatEndsUnderItsStepsArrowTakesTheArrowAlongAndLetsTheMenuFold) {
    openAllFunctions();
    fireGlobalEvent(Event::ChangeBottomRightState{HudDefine::ShowMenuIcon});
    advance(0.5s);
    const auto menu = game().ui().findView<HudBottomRightView>()->getRootWidget()->getChild("btns");
    // The dress guide's step at the character button waits for the window over the HUD, as it does for the showcase
    // that flies there, and shows once the window goes.
    open<SocialityView>();
    guide().doGuide(menu->getChild("btnChar"), Id::DRESS_OPEN_GUIDE, 2);
    close<SocialityView>();
    advance(0.5s);
    ASSERT_TRUE(guideArrowPointsAt("btnChar"));
    // Another showcase's closing ends the guide before the player took the step.
    fireGlobalEvent(Event::GuideOneStepEnd{});
    step();
    EXPECT_FALSE(guide().pointsInside(*menu));
    EXPECT_FALSE(guideArrowPointsAt("btnChar"));
    fireGlobalEvent(Event::ChangeBottomRightState{HudDefine::ShowSkillIcon});
    advance(0.5s);
    EXPECT_FALSE(menu->isVisibleInTree()) << "an arrow of a guide that is over held the menu open";
}

namespace {

/// The player goes from the village into a dungeon and out again.
class GuidesOnTheWay : public InWorld {};

}  // namespace

TEST_F(GuidesOnTheWay, AGuideThatOpensInADungeonLeavesThePlayerFreeThereAndPointsAtItsButtonOutside) {
    constexpr int DUNGEON = 2001;
    constexpr engine::Vec2 DUNGEON_ENTRY{260, 512};
    const GuideController& guide = GuideController::get();
    MainPlayData::get().level = ConfigManager::getFunctionOpenCfg(FuncId::Dup_Pressure)->open_level;
    changeMap(DUNGEON, DUNGEON_ENTRY);

    // The tower opens at a level won in the dungeon: no mask takes the taps that fight and lead out, and the fight
    // goes on.
    OnHookController::get().startOnHook(0);
    ASSERT_TRUE(OnHookController::get().getIsAutoBattle());
    receive(SC_MODULE_OPEN{.func_id = FuncId::Dup_Pressure});
    advance(1s);
    EXPECT_FALSE(guide.getGuideState());
    EXPECT_FALSE(isVisible("guideBtn"));
    EXPECT_TRUE(OnHookController::get().getIsAutoBattle());

    changeMap(FIELD, MEADOW);
    advance(1s);
    EXPECT_EQ(GuideController::getModel().getDoingGuideStep(), (GuideStep{Id::DUP_PRESSURE, 1}));
    const int towerButton = ConfigManager::getFunctionOpenCfg(FuncId::Dup_Pressure)->btn_id;
    EXPECT_TRUE(guideArrowPointsAt(FuncOpenDefine::FuncBtnInfo(towerButton)->btnName));
}

// The guild window ends the guild's guide when it opens at the guide's second step. The guide stood the player; he
// walks the story on once he leaves the window.
TEST_F(GuidesOnTheWay, TheGuildWindowThatEndsTheGuildGuideWalksTheStoryOnWhenItCloses) {
    constexpr int MAIN_TASK = 20006;
    changeMap(FIELD, MEADOW);
    const TaskContentEntry hunt{
        .event = TaskTarget::KillMonster, .id = 2002, .map_id = FIELD, .xpos = 3400, .ypos = 2000, .value = 3};
    receive(SC_TASK_INFO{.accept_tasks = {{.task_id = MAIN_TASK, .content = {hunt}}}});
    advance(1s);
    ASSERT_TRUE(hero().isIdleState());
    GuideController& guide = GuideController::get();
    guide.setGuideState(true);
    guide.setCurGuideStep(Id::GUILD_OPEN_GUIDE, 2);
    open<GuildView>();
    EXPECT_FALSE(guide.getGuideState());
    advance(1s);
    EXPECT_TRUE(hero().isIdleState()) << "the player looks round the window";
    close<GuildView>();
    advance(0.5s);
    EXPECT_TRUE(hero().isMoveState());
}
