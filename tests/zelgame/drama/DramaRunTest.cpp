#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/Audio.h"
#include "core/CoreEvents.h"
#include "core/GameHooks.h"
#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetManager.h"
#include "protocol/DupProtocol.h"
#include "protocol/TaskProtocol.h"
#include "schema/drama.h"
#include "support/Heard.h"
#include "support/InGame.h"
#include "zelgame/drama/DramaController.h"
#include "zelgame/drama/DramaEvents.h"
#include "zelgame/drama/model/DramaModel.h"
#include "zelgame/drama/model/vo/DramaGroupVo.h"
#include "zelgame/drama/view/DramaSkipView.h"
#include "zelgame/dramaDialog/DramaDialogController.h"
#include "zelgame/dramaDialog/DramaDialogEvents.h"
#include "zelgame/dramaDialog/model/DramaDialogModel.h"
#include "zelgame/dramaDialog/view/DramaBlackView.h"
#include "zelgame/dramaDialog/view/DramaComicView.h"
#include "zelgame/dramaDialog/view/DramaDialogView.h"
#include "zelgame/dramaDialog/view/DramaStoryView.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/hud/HudController.h"
#include "zelgame/login/LoginController.h"
#include "zelgame/minimap/view/MiniMapView.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/SceneModelEvents.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"

namespace {

/// The visible buttons in and below a widget.
std::vector<Ptr<zel::Button>> buttonsOf(zel::Widget& widget) {
    std::vector<Ptr<zel::Button>> buttons;
    if (!widget.isVisible()) return buttons;
    if (const auto button = Ptr(&widget).as<zel::Button>()) buttons.push_back(button);
    for (const auto& child : widget.getWidgets()) {
        const auto below = buttonsOf(*child);
        buttons.insert(buttons.end(), below.begin(), below.end());
    }
    return buttons;
}

/// Rows that the tests play; the sample's groups come first.
DramaCommand cmd(std::string act, std::vector<int> params = {}, std::string name1 = {}, std::string name2 = {}) {
    DramaCommand c{.act = std::move(act), .name_1 = std::move(name1), .name_2 = std::move(name2)};
    int* const fields[] = {&c.param_1, &c.param_2, &c.param_3, &c.param_4,
                           &c.param_5, &c.param_6, &c.param_7, &c.param_8};
    for (std::size_t i = 0; i < params.size() && i < 8; ++i) *fields[i] = params[i];
    return c;
}

constexpr int SAMPLE_GROUPS = 12;
/// Two villagers as the sample's story shows them: their portraits and their names among its texts.
constexpr int ELDER_FACE = 1, ELDER = 45021;
constexpr int BAI_ZHI_FACE = 4, BAI_ZHI = 45024;
constexpr int TALK = SAMPLE_GROUPS + 1;
constexpr int FAILING = SAMPLE_GROUPS + 2;
constexpr int UNKNOWN = SAMPLE_GROUPS + 3;
constexpr int BLACK = SAMPLE_GROUPS + 4;
constexpr int COMIC = SAMPLE_GROUPS + 5;
constexpr int WAITING = SAMPLE_GROUPS + 6;
constexpr int PAGES = SAMPLE_GROUPS + 7;
constexpr int WINDOW = SAMPLE_GROUPS + 8;
constexpr int NO_WINDOW = SAMPLE_GROUPS + 9;
constexpr int EMPTY = SAMPLE_GROUPS + 10;

class Stories : public InGame {
protected:
    Stories() {
        addRows<DramaRow>(
            "drama",
            {{.no_skip = 0,
              .show_ui = 0,
              .cmds = {cmd("dialog", {45004, BAI_ZHI_FACE, BAI_ZHI, 0, 0, 0}),
                       cmd("dialog", {45005, 0, 0, ELDER_FACE, ELDER, 0}), cmd("continueTask")}},
             {.no_skip = 1,
              .show_ui = 0,
              .cmds = {cmd("cameraMove", {10, 10, 1, 0}), cmd("move", {0, 0, 0, 0, 1}, "ghost")}},
             {.no_skip = 1, .show_ui = 1, .cmds = {cmd("jumpAbout"), cmd("bubble", {45004, 500, 1, 0}, "main_player")}},
             {.no_skip = 0, .show_ui = 1, .cmds = {cmd("dialogBlack", {45001, 3, 0})}},
             {.no_skip = 0, .show_ui = 1, .cmds = {cmd("dialogComic", {2, 45001, 0}, "", "comic_02")}},
             {.no_skip = 1, .show_ui = 1, .cmds = {cmd("delay", {3000}), cmd("award", {501})}},
             {.no_skip = 1,
              .show_ui = 0,
              .cmds = {cmd("dialog", {45013, 1, 45021, 8, 45020, 0}), cmd("dialogStory", {45016, 0}, "", "dawn"),
                       cmd("dialogStory", {45017, 0}, "", "cave"), cmd("dialogComic", {1, 45025, 0}, "", "comic_01"),
                       cmd("dialogComic", {3, 45030, 0}, "", "comic_03"),
                       cmd("dialogComic", {4, 45033, 0}, "", "comic_04")}},
             {.no_skip = 1, .show_ui = 1, .cmds = {cmd("openUI", {1}, "MiniMapView"), cmd("award", {501})}},
             {.no_skip = 1, .show_ui = 1, .cmds = {cmd("openUI", {1}, "NoSuchView"), cmd("award", {501})}},
             {.no_skip = 1, .show_ui = 1}});
    }

    static DramaModel& dramas() { return DramaController::getModel(); }
    static DramaDialogModel& dialogs() { return DramaDialogController::getModel(); }
    void start(int id) { dramas().execDramaGroupById(id); }
};

TEST_F(Stories, AConversationRunsBetweenTheEnteringAndTheLeavingStep) {
    Heard<Event::EnterDrama> entered;
    Heard<Event::ExitDrama> exited;
    start(TALK);
    step();
    EXPECT_EQ(sent<CS_DUP_TYRO_STORY_START>().size(), 1U);
    EXPECT_EQ(entered.size(), 1U);
    EXPECT_TRUE(DramaController::get().isInDrama());
    EXPECT_FALSE(game().ui().isOpened("HudView"));
    ASSERT_TRUE(isOpen<DramaDialogView>());

    // The first click shows the whole line; the second completes it.
    advance(200ms);
    click("wtClickBlock");
    inspect<DramaDialogView>("left");
    click("wtClickBlock");
    click("wtClickBlock");
    inspect<DramaDialogView>("right");
    EXPECT_EQ(dialogs().getCurrentDialog()->getRightHeadPicId(), ELDER_FACE);
    // Nobody clicks: the line completes by itself.
    advance(11s);
    EXPECT_FALSE(isOpen<DramaDialogView>());
    EXPECT_EQ(exited.size(), 1U);
    EXPECT_EQ(sent<CS_DUP_TYRO_STORY_END>().size(), 1U);
    EXPECT_FALSE(DramaController::get().isInDrama());
    EXPECT_TRUE(game().ui().isOpened("HudView"));
}

// At the village's gate the elder sends the player to the herbalist, the wanderer speaks of the wolves, and the answer
// is the player's own, under his name.
TEST_F(Stories, TheVillageGatesTalkEndsOnThePlayersOwnAnswer) {
    constexpr int GATE_TALK = 9;
    start(GATE_TALK);
    advanceUntil([this] { return isOpen<DramaDialogView>(); });
    std::vector<std::pair<std::string, std::string>> lines;
    while (isOpen<DramaDialogView>()) {
        advance(200ms);
        const std::string speaker = isVisible("wtName") ? textOf("wtName/labName") : textOf("wtNameRight/labName");
        lines.emplace_back(speaker, dialogs().getCurrentDialog()->getText());
        constexpr std::size_t ANSWER = 3;
        if (lines.size() == ANSWER) {
            // The first click types the line out whole, as the player reads it.
            click("wtClickBlock");
            inspect<DramaDialogView>("own answer");
            // Told over the HUD, the talk's skip button leaves the small map and the activity buttons beside it whole.
            const engine::Rect skip = widget("imgSkip").getDerivedRect();
            const auto hudButtons = buttonsOf(*game().ui().findView("HudTopRightView")->getRootWidget());
            ASSERT_FALSE(hudButtons.empty());
            for (const auto& button : hudButtons) {
                EXPECT_FALSE(skip.intersects(button->getDerivedRect())) << button->getName() << " lies under it";
            }
            click("wtClickBlock");
            step();
            continue;
        }
        click("wtClickBlock");
        click("wtClickBlock");
        step();
    }
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[0].first, "长老");
    EXPECT_EQ(lines[1].first, "蓝衣");
    EXPECT_EQ(lines[2], std::pair(MainPlayData::get().playerName, std::string("知道了，我这就去看看。")));
}

TEST_F(Stories, AReconnectionWhileADungeonsSceneWaitsForItsMapLeavesTheHudHidden) {
    constexpr int GORGE = 999;
    fireGlobalEvent(Event::EnterDup{GORGE});
    step();
    ASSERT_FALSE(game().ui().isOpened("HudView"));
    ASSERT_FALSE(DramaController::get().isInDrama()) << "the scene waits for the dungeon's map";
    HudController::get().reconnect();
    fireGlobalEvent(Event::LoadGameSceneComplete{});
    step();
    EXPECT_FALSE(game().ui().isOpened("HudView"));
}

// The gorge's scene waits for its dungeon's map; the player ends up on another map, or leaves, before it came.
TEST_F(Stories, ADungeonsSceneWhoseMapNeverComesGivesThePlayerBackHisHudAndTouch) {
    constexpr int GORGE = 999;
    constexpr int GORGE_SCENE = 1;
    for (const bool leaves : {false, true}) {
        SCOPED_TRACE(leaves);
        Heard<Event::ExitDrama> exited;
        fireGlobalEvent(Event::EnterDup{GORGE});
        step();
        ASSERT_FALSE(game().ui().isOpened("HudView"));
        if (leaves) {
            fireGlobalEvent(Event::ExitDup{});
        } else {
            fireGlobalEvent(Event::MapChangeEnd{.oldMapId = 0, .sceneId = 0});
        }
        advance(200ms);
        EXPECT_FALSE(dramas().getGroup(GORGE_SCENE)->isRunning());
        EXPECT_TRUE(game().ui().isOpened("HudView"));
        EXPECT_FALSE(DramaController::get().isInDrama());
        ASSERT_EQ(exited.size(), 1U);
        EXPECT_EQ(exited.front().dramaId, GORGE_SCENE);
    }
    EXPECT_EQ(sent<CS_DUP_TYRO_STORY_END>().size(), 2U);
}

TEST_F(Stories, ASkipEndsTheGroupAsItsLeavingStepWould) {
    Heard<Event::ExitDrama> exited;
    start(BLACK);
    advance(100ms);
    EXPECT_FALSE(isVisible("imgSkip")) << "the button waits half a second";
    advance(600ms);
    // The picture waits for the page's first line to have faded in.
    advance(1s);
    inspect<DramaSkipView>();
    // Over a page of its own the button stands in the screen's corner, not where the small map would be.
    constexpr float CORNER = 40;
    EXPECT_GT(widget("imgSkip").getDerivedRect().right(),
              zel::WidgetManager::get().getRootWidget()->getWidth() - CORNER);
    const engine::Vec2 spot = widget("imgSkip").getScreenCenter();
    click("imgSkip");
    step();
    EXPECT_FALSE(isOpen<DramaBlackView>());
    EXPECT_FALSE(dialogs().getCurrentDialog());
    EXPECT_EQ(exited.size(), 1U);
    EXPECT_EQ(sent<CS_DUP_TYRO_STORY_END>().size(), 1U);
    EXPECT_FALSE(isOpen<DramaSkipView>());

    // A HUD button lies under the skip button: a second tap meant for the skip does not open its window, a later one
    // does.
    const auto openWindows = [] { return game().ui().getOpenedUIs().size(); };
    const auto beforeTaps = openWindows();
    tap(spot);
    EXPECT_EQ(openWindows(), beforeTaps);
    advance(600ms);
    tap(spot);
    EXPECT_GT(openWindows(), beforeTaps);
}

// The task's scene of the sample silences the map's music for its pages and gives it back after them.
TEST_F(Stories, ASkipWhileTheSceneHoldsTheMusicGivesItBack) {
    constexpr int SILENCING_STORY = 10;
    Owner listening;
    game().hooks().isMusicOn = {&listening, [] { return true; }};
    start(SILENCING_STORY);
    step();
    ASSERT_TRUE(isOpen<DramaStoryView>());
    advance(700ms);
    click("imgSkip");
    step();
    ASSERT_FALSE(dramas().getGroup(SILENCING_STORY)->isRunning());
    game().audio().playLoginMusic();
    EXPECT_TRUE(game().audio().isMusicPlaying()) << "the music stayed off for the rest of the run";

    // Nor does the next account's game go without it.
    start(SILENCING_STORY);
    step();
    LoginController::get().doBackLogin();
    game().audio().playLoginMusic();
    EXPECT_TRUE(game().audio().isMusicPlaying());
}

// A group that begins and ends beside a conversation is the one started last; the conversation's skip button is not
// for it.
TEST_F(Stories, ASkipEndsTheLatestGroupThatStillRunsAndNotOneThatHasEnded) {
    Heard<Event::ExitDrama> exited;
    start(TALK);
    advance(600ms);
    start(EMPTY);
    ASSERT_EQ(exited.size(), 1U);
    click("imgSkip");
    step();
    ASSERT_EQ(exited.size(), 2U);
    EXPECT_EQ(exited.back().dramaId, TALK);
    EXPECT_FALSE(dramas().getGroup(TALK)->isRunning());
    EXPECT_EQ(sent<CS_DUP_TYRO_STORY_END>().size(), 2U);
}

TEST_F(Stories, AResumedConnectionEndsEveryGroupThatPlayedThroughTheCut) {
    Heard<Event::ExitDrama> exited;
    start(WAITING);
    start(TALK);
    step();
    DramaController::get().reconnect();
    step();
    EXPECT_FALSE(dramas().isAnyGroupRunning());
    EXPECT_EQ(exited.size(), 2U);
    EXPECT_TRUE(game().ui().isOpened("HudView"));
    EXPECT_FALSE(isOpen<DramaDialogView>());
    advance(4s);
    EXPECT_TRUE(sent<CS_DUP_TYRO_STORY_AWARD>().empty()) << "a skip does not ask for the award";
}

TEST_F(Stories, AStoryThatBeginsOverADeadPlayerLeavesHimDown) {
    const auto player = SceneController::getMainPlayerSo();
    ASSERT_TRUE(player);
    player->doDied();
    start(TALK);
    advance(1s);
    EXPECT_TRUE(player->isDiedState());
}

TEST_F(Stories, TravelsAtNoSpeedAndActorsThatAreNotThereDoNotHoldTheGroup) {
    start(FAILING);
    advance(1s);
    EXPECT_FALSE(dramas().getGroup(FAILING)->isRunning());
    EXPECT_EQ(sent<CS_DUP_TYRO_STORY_END>().size(), 1U);
    takeWarnings();
}

TEST_F(Stories, AnUnknownActCostsAFrameAndALine) {
    start(UNKNOWN);
    EXPECT_TRUE(dramas().getGroup(UNKNOWN)->isRunning());
    const auto errors = takeErrors();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_NE(errors.front().find("No drama handler for :jumpAbout"), std::string::npos);
    advance(1s);
    EXPECT_FALSE(dramas().getGroup(UNKNOWN)->isRunning());
}

TEST_F(Stories, TheBlackPageFadesItsLinesInOneAfterTheOther) {
    start(BLACK);
    step();
    ASSERT_TRUE(isOpen<DramaBlackView>());
    advance(1700ms);
    EXPECT_TRUE(isVisible("rlab1"));
    EXPECT_TRUE(isVisible("rlab2"));
    // A click shows every line at once; the next completes the page.
    click("wtClickBlock");
    inspect<DramaBlackView>();
    click("wtClickBlock");
    step();
    EXPECT_FALSE(isOpen<DramaBlackView>());
}

TEST_F(Stories, AnUnclickedBlackPageCompletesItsLineOnTheTickThatEndsItsTenSeconds) {
    start(BLACK);
    step();
    ASSERT_TRUE(isOpen<DramaBlackView>());
    advance(9950ms);
    EXPECT_TRUE(isOpen<DramaBlackView>());
    advance(100ms);
    EXPECT_FALSE(isOpen<DramaBlackView>()) << "a tick late";
}

TEST_F(Stories, TheComicPagePopsItsBubblesAndCompletesByItself) {
    start(COMIC);
    step();
    ASSERT_TRUE(isOpen<DramaComicView>());
    // Once the page has slid in, the first bubble pops up while the second waits unseen and empty for its turn.
    advance(800ms);
    EXPECT_GT(widget<zel::Widget>("wt2/wtDialog1").getScale(), 0);
    EXPECT_EQ(widget<zel::Widget>("wt2/wtDialog2").getScale(), 0);
    EXPECT_EQ(textOf("wt2/wtDialog2/lab1"), "");
    // Pictured once both bubbles have told their lines over the page's own landscape.
    advanceUntil([this] {
        return textOf("wt2/wtDialog2/lab1") == "有个声音，在梦里唤你的名字。" &&
               !widget<zel::RichLabel>("wt2/wtDialog2/lab1").isTyping();
    });
    EXPECT_THAT(widget<zel::Picturebox>("imgPic1").getPictureName(), testing::HasSubstr("comic_02"));
    inspect<DramaComicView>("layout 2");
    advance(4s);
    EXPECT_FALSE(isOpen<DramaComicView>());
}

TEST_F(Stories, EachKindOfPageShowsItsPicturesAndTheStoryPageHoldsClicksWhileItsBackgroundChanges) {
    start(PAGES);
    step();
    // The first click shows the whole line, the second completes it.
    click("wtClickBlock");
    inspect<DramaDialogView>("both");
    click("wtClickBlock");
    advanceUntil([this] { return isOpen<DramaStoryView>(); });
    // While the cover fades in and out, a click neither shows the whole line nor completes it.
    advance(300ms);
    click("wtClickBlock");
    click("wtClickBlock");
    EXPECT_EQ(dialogs().getCurrentDialog()->getLanId(), 45016);
    advance(1s);
    EXPECT_EQ(widget<zel::Picturebox>("imgPic").getPictureName(), "res_common/ui/story/dawn/bkg.jpg");
    // Each story page is pictured with its line shown whole.
    click("wtClickBlock");
    inspect<DramaStoryView>();
    click("wtClickBlock");
    advance(1200ms);
    EXPECT_EQ(widget<zel::Picturebox>("imgPic").getPictureName(), "res_common/ui/story/cave/bkg.jpg");
    click("wtClickBlock");
    inspect<DramaStoryView>("cave");
    click("wtClickBlock");
    // The comic pages complete by themselves; each layout shows its own panel, pictured once its last bubble has
    // told its line.
    for (const int layout : {1, 3, 4}) {
        advanceUntil(
            [layout] { return dialogs().getCurrentDialog() && dialogs().getCurrentDialog()->getBubbleId() == layout; });
        const std::string lastLine =
            fmt::format("wt{}/wtDialog{}/lab1", layout, nth(DramaComicView::UITextCount, layout));
        advanceUntil([&] {
            return isVisible(lastLine) && !textOf(lastLine).empty() && !widget<zel::RichLabel>(lastLine).isTyping();
        });
        EXPECT_TRUE(isVisible(fmt::format("wt{}", layout)));
        inspect<DramaComicView>(fmt::format("layout {}", layout));
    }
    advanceUntil([] { return !dramas().getGroup(PAGES)->isRunning(); });
}

TEST_F(Stories, AnOpenedWindowHoldsTheGroupUntilItClosesAndAnUnknownOneHoldsNothing) {
    start(WINDOW);
    advance(1s);
    ASSERT_TRUE(game().ui().isOpened("MiniMapView"));
    EXPECT_TRUE(sent<CS_DUP_TYRO_STORY_AWARD>().empty());
    game().ui().close("MiniMapView");
    advance(200ms);
    EXPECT_EQ(sent<CS_DUP_TYRO_STORY_AWARD>().size(), 1U);

    start(NO_WINDOW);
    step();
    EXPECT_EQ(sent<CS_DUP_TYRO_STORY_AWARD>().size(), 2U);
    EXPECT_EQ(takeErrors().size(), 1U);
}

TEST_F(Stories, GoingBackToLoginStopsARunningGroupSilently) {
    Heard<Event::ExitDrama> exited;
    start(WAITING);
    step();
    ASSERT_TRUE(DramaController::get().isInDrama());
    DramaController::get().backLogin();
    advance(5s);
    EXPECT_TRUE(exited.empty());
    EXPECT_TRUE(sent<CS_DUP_TYRO_STORY_AWARD>().empty());
    EXPECT_TRUE(sent<CS_DUP_TYRO_STORY_END>().empty());
    EXPECT_FALSE(DramaController::get().isInDrama());
}

TEST_F(Stories, ADisabledStoryReplaysAtOnceAndTellsNoOne) {
    DramaController::get().disableDrama(true);
    bool completed = false;
    dramas().execDramaGroupById(WAITING, {}, [&] { completed = true; });
    EXPECT_TRUE(completed);
    advance(4s);
    EXPECT_TRUE(sent<CS_DUP_TYRO_STORY_START>().empty());
    EXPECT_TRUE(sent<CS_DUP_TYRO_STORY_AWARD>().empty());
}

TEST_F(Stories, TheDialogueQueueDropsLinesForTheOtherSex) {
    Heard<Event::AddDramaDialog> added;
    fireGlobalEvent(
        Event::AddDramaDialog{.reset = true, .dialog = Event::DramaDialogLine{.lanId = 45004, .sexLimit = 2}});
    EXPECT_FALSE(dialogs().getCurrentDialog());
    fireGlobalEvent(Event::AddDramaDialog{.dialogList = {{.lanId = 45004, .sexLimit = 1}, {.lanId = 45005}}});
    ASSERT_TRUE(dialogs().getCurrentDialog());
    EXPECT_EQ(dialogs().getCurrentDialog()->getLanId(), 45004);
    dialogs().completeOneDialog();
    dialogs().completeOneDialog();
    EXPECT_FALSE(dialogs().getCurrentDialog());
}

// The window hears of the front line only when it changes, and of the end once the last line is done; a new
// conversation's reset and a close of no window empty the queue silently.
TEST_F(Stories, TheQueueTellsItsWindowWhenItsFrontChangesAndWhenItRunsOut) {
    std::vector<std::string> told;
    const Owner listening;
    dialogs().addEventListener<DramaDialogEvent::DialogQueueTopChanged>(&listening, [&] { told.push_back("front"); });
    dialogs().addEventListener<DramaDialogEvent::DialogCompleted>(&listening, [&] { told.push_back("end"); });
    const auto line = [](int lanId) { return Event::DramaDialogLine{.lanId = lanId}; };

    fireGlobalEvent(Event::AddDramaDialog{.dialogList = {line(45005), line(45006)}});
    EXPECT_EQ(told, (std::vector<std::string>{"front"})) << "the second line joins behind the first unheard";
    dialogs().completeOneDialog();
    dialogs().completeOneDialog();
    dialogs().completeOneDialog();
    EXPECT_EQ(told, (std::vector<std::string>{"front", "front", "front", "end"})) << "an empty queue completes nothing";

    told.clear();
    fireGlobalEvent(Event::AddDramaDialog{.dialog = line(45005)});
    fireGlobalEvent(Event::AddDramaDialog{.reset = true, .dialog = line(45006)});
    EXPECT_EQ(dialogs().getCurrentDialog()->getLanId(), 45006);
    fireGlobalEvent(Event::CloseDramaDialogView{});
    EXPECT_FALSE(dialogs().getCurrentDialog());
    EXPECT_EQ(told, (std::vector<std::string>{"front", "front"}));
}

}  // namespace
