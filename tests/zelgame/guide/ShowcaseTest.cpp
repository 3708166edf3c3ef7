/*
 * Plays the cards that present a new dress, mount, pair of wings, companion, skill or title, and
 * the lines the story guide says, inside a running game. A test starts a card through a guide
 * step, a global event or a server message, lets time pass so that the window can open, then taps
 * or waits and checks what stands open. Tests that go through the guide also check its step or its
 * running state, since a card that closes has to move the guide on or end it. Waits are chosen
 * just above or below the time at which something should happen, so their lengths matter.
 */
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/GameConsts.h"
#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "protocol/PlayerProtocol.h"
#include "protocol/PropsProtocol.h"
#include "protocol/SkillProtocol.h"
#include "schema/wing_model.h"
#include "support/Heard.h"
#include "support/InGame.h"
#include "support/TextLook.h"
#include "texts/common.h"
#include "zelgame/character/view/CharacterView.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/funcOpen/view/FuncOpenView.h"
#include "zelgame/global/GameData.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/GuideEvents.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/guide/view/NewDressView.h"
#include "zelgame/guide/view/NewMountView.h"
#include "zelgame/guide/view/NewPetView.h"
#include "zelgame/guide/view/NewSkillView.h"
#include "zelgame/guide/view/NewTitleView.h"
#include "zelgame/guide/view/StoryGuideView.h"
#include "zelgame/hud/HudEvents.h"
#include "zelgame/login/LoginController.h"
#include "zelgame/mount/model/constData/MountDefine.h"
#include "zelgame/scene/MainPlayerEvents.h"
#include "zelgame/skill/SkillEvents.h"
#include "zelgame/task/view/ChapterDescView.h"
#include "zelgame/task/view/TaskDialogs.h"

namespace Id = GuideDefine::GUIDE_ID;

// The controller comes by reference from get(), so every call in a test acts on the same guide
// state.
class Showcases : public InGame {
protected:
    GuideController& guide() { return GuideController::get(); }
};

// GoogleTest constructs the fixture before it calls SetUp or the test body, so the player's sex is
// already set when either runs.
class ShowcasesForAWoman : public Showcases {
protected:
    ShowcasesForAWoman() { player.sex = GameConsts::SEX_WOMAN; }
};

TEST_F(Showcases, TheStarterDressFliesToTheCharacterButtonAndTheGuideGoesOnThere) {
    // The last argument is the step to start at. The test follows the guide from 1, through the
    // arrow of step 2, to 3, which checkGuideById confirms at the end.
    guide().doGuide(nullptr, Id::DRESS_OPEN_GUIDE, 1);
    step();
    ASSERT_TRUE(isOpen<NewDressView>());
    EXPECT_TRUE(isVisible("guideArrows")) << "the arrow at the button, without a mask";
    EXPECT_TRUE(showsText("点击领取")) << "the bubble asks to take the dress, not to hand in a task";
    inspect<NewDressView>("man");
    // Taking the dress does two things within the second that follows: the card closes and the
    // guide moves to its next step.
    click("btnReceive");
    advance(1s);
    EXPECT_FALSE(isOpen<NewDressView>());
    // Step 2 points at the HUD's character button, on the whole screen.
    EXPECT_TRUE(showsText("新时装到手"));
    click("guideBtn");
    advance(1s);
    EXPECT_TRUE(isOpen<CharacterView>());
    EXPECT_TRUE(guide().checkGuideById(Id::DRESS_OPEN_GUIDE, 3));
}

// The hand-in that gives the starter dress can come as the next chapter's card unrolls: the dress waits for the card's
// end, where it would stand over the chapter's lines, which showed through its dimming.
TEST_F(ShowcasesForAWoman, TheStarterDressWaitsForTheChapterCardThatStands) {
    constexpr int SECOND_CHAPTER_TASK = 20005;
    game().ui().open<ChapterDescView>(SECOND_CHAPTER_TASK);
    advance(3s);
    guide().doGuide(nullptr, Id::DRESS_OPEN_GUIDE, 1);
    // A full second passes, so a card that merely opened late would be caught here too.
    advance(1s);
    EXPECT_FALSE(isOpen<NewDressView>()) << "the dress card stands over the chapter card";
    inspect<ChapterDescView>("with-the-starter-dress-coming");
    // The chapter card closes by itself. Waiting for that, and not for a fixed time, keeps the
    // test independent of how long the card stands.
    advanceUntil([this] { return !isOpen<ChapterDescView>(); });
    advance(0.5s);
    ASSERT_TRUE(isOpen<NewDressView>());
    // The wait has not used up a guide step: the guide still stands at 1, so the tap below leads
    // on to step 2 as usual.
    EXPECT_TRUE(guide().checkGuideById(Id::DRESS_OPEN_GUIDE, 1));
    inspect<NewDressView>("after-the-chapter-card");
    click("btnReceive");
    advance(1s);
    EXPECT_TRUE(showsText("新时装到手")) << "the guide goes on at the character button";
}

// 狼患's hand-in gives the first mount as the story's next dialog comes up: the mount's card waits for the dialogs of
// the story, taking up and handing in, whose lines and awards it covered, dimmed behind it, until the mount was taken.
TEST_F(Showcases, TheFirstMountWaitsForTheTaskDialogThatStands) {
    constexpr int NEXT_TASK = 20008;
    // Both dialogs are tried in the same game, so the first pass must leave the guide ended before
    // the second starts it again. The last check of the loop ensures that.
    for (const bool isHandIn : {false, true}) {
        SCOPED_TRACE(isHandIn ? "hand-in" : "taking up");
        if (isHandIn) {
            game().ui().open<TaskSubmitView>(NEXT_TASK);
        } else {
            game().ui().open<TaskAcceptView>(NEXT_TASK);
        }
        step();
        guide().doGuide(nullptr, Id::MOUNT_GAIN_GUIDE, 1);
        advance(1s);
        EXPECT_FALSE(isOpen<NewMountView>()) << "the mount's card stands over the task's dialog";
        EXPECT_TRUE(guide().getGuideState()) << "the player walks on under the dialog";
        if (isHandIn) {
            close<TaskSubmitView>();
        } else {
            close<TaskAcceptView>();
        }
        step();
        ASSERT_TRUE(isOpen<NewMountView>());
        click("btnReceive");
        // The test reports the end of the mounting itself, so the card flies off without the wait
        // it keeps for a mount-up that fails to come.
        fireGlobalEvent(Event::MountUpEnd{});
        advance(2s);
        EXPECT_FALSE(guide().getGuideState());
    }
}

TEST_F(ShowcasesForAWoman, TheStarterDressOfAWomanIsHers) {
    guide().doGuide(nullptr, Id::DRESS_OPEN_GUIDE, 1);
    step();
    inspect<NewDressView>("woman");
    click("btnReceive");
    // Read straight after the tap, before time moves on and the window with its pictures closes.
    EXPECT_EQ(widget<zel::Picturebox>("xy").getPictureName(), "icons/guide/dressL.png");
}

TEST_F(Showcases, ADressGrantedLaterOpensTheDressTabWithoutAnArrow) {
    // The dress comes here as a server message and no guide runs. The card therefore shows no
    // arrow, and its button opens the character window directly, with no second tap on a HUD
    // button.
    receive(SC_DRESS_ADD{.dress_id = 11000});
    step();
    ASSERT_TRUE(isOpen<NewDressView>());
    EXPECT_FALSE(isVisible("guideArrows"));
    click("btnReceive");
    advance(1s);
    EXPECT_FALSE(isOpen<NewDressView>());
    EXPECT_TRUE(isOpen<CharacterView>());
}

TEST_F(Showcases, TheFirstMountIsRiddenThenFliesAndItsClosingEndsTheGuide) {
    guide().doGuide(nullptr, Id::MOUNT_GAIN_GUIDE, 1);
    step();
    ASSERT_TRUE(isOpen<NewMountView>());
    EXPECT_TRUE(guide().getGuideState());
    inspect<NewMountView>("mount");
    click("btnReceive");
    fireGlobalEvent(Event::MountUpEnd{});
    advance(2s);
    EXPECT_FALSE(isOpen<NewMountView>());
    EXPECT_FALSE(guide().getGuideState());
}

// Covers the same guide without MountUpEnd. The card still stands 1 s after the tap and is gone 3
// s after it, so the guide cannot hang on an event that is lost.
TEST_F(Showcases, AMountUpThatNeverComesStillSendsTheMountFlyingAfterAShortWait) {
    guide().doGuide(nullptr, Id::MOUNT_GAIN_GUIDE, 1);
    step();
    click("btnReceive");
    advance(1s);
    EXPECT_TRUE(isOpen<NewMountView>()) << "it waits for the mount-up a moment";
    advance(2s);
    EXPECT_FALSE(isOpen<NewMountView>());
    EXPECT_FALSE(guide().getGuideState());
}

TEST_F(Showcases, WingsFlyAtOnceAndALostConnectionTakesThemForThePlayer) {
    guide().doGuide(nullptr, Id::WING_GAIN, 1);
    step();
    inspect<NewMountView>("wings");
    // The listener is set up before the disconnect, so the event fired there is counted. Exactly
    // one is expected.
    Heard<Event::GuideDisconnect> disconnected;
    // Nobody taps the button here: the disconnect takes the wings in the player's place, and the
    // card is gone a second later.
    guide().disconnect();
    advance(1s);
    EXPECT_FALSE(isOpen<NewMountView>());
    EXPECT_EQ(disconnected.size(), 1U);
}

TEST_F(Showcases, WingsWhoseFigureHasAMiddlePartShowItBetweenTheirHalves) {
    constexpr int WINGS_WITH_A_MIDDLE = 10006;
    // A guard on the config table: were these wings to lose their additional figure, the test
    // would stop here and not at a missing middle part below.
    ASSERT_NE(ConfigManager::getWing(WINGS_WITH_A_MIDDLE)->show_add_id, 0);
    fireGlobalEvent(Event::GetNewConsume{.Type = MountDefine::MOUNT_TYPE::TYPE_XY, .id = WINGS_WITH_A_MIDDLE});
    step();
    ASSERT_TRUE(isOpen<NewMountView>());
    EXPECT_TRUE(isVisible("showBody/wing/middle"));
    EXPECT_TRUE(isVisible("showBody/wing/left"));
    inspect<NewMountView>("wings with a middle");
}

// Unlike the dress and the mount, the companion's card needs no flight time here: one step after
// the tap the unlock presentation is open.
TEST_F(Showcases, TheFirstCompanionLeadsToItsUnlockPresentation) {
    guide().doGuide(nullptr, Id::PET_GAIN_GUIDE, 1);
    step();
    inspect<NewPetView>();
    click("btnReceive");
    step();
    EXPECT_TRUE(isOpen<FuncOpenView>());
}

TEST_F(Showcases, ANewSkillFliesToItsSlotAfterTwoSecondsOrATap) {
    fireGlobalEvent(Event::GetNewSkill{.skillPos = 2, .skillId = 5});
    step();
    ASSERT_TRUE(isOpen<NewSkillView>());
    inspect<NewSkillView>();
    // Just past the two seconds after which the skill flies off by itself. The dimming goes first,
    // while the window lives on for the flight and the landing.
    advance(2100ms);
    EXPECT_FALSE(isVisible("grayBack"));
    // Its landing's light over the slot lets taps through to the slot and to whatever window stands there.
    advanceUntil([this] { return isVisible("tempTargetskill"); });
    EXPECT_NO_THROW(click("skill_box1"));
    advance(3s);
    EXPECT_FALSE(isOpen<NewSkillView>());
}

// The window is closed while the light still shows. The three seconds afterwards would be enough
// for the light to run out, so whatever is visible then has been left behind.
TEST_F(Showcases, ALandingsLightGoesWithTheWindowThatClosesBeforeItEnds) {
    fireGlobalEvent(Event::GetNewSkill{.skillPos = 2, .skillId = 5});
    step();
    advance(2100ms);
    advanceUntil([this] { return isVisible("tempTargetskill"); });
    close<NewSkillView>();
    advance(3s);
    EXPECT_FALSE(isVisible("tempTargetskill")) << "the copy of the locked slot would stay over every window";
}

TEST_F(Showcases, SkillsLearntTogetherAreShownInTurnAndEachFliesToItsOwnSlot) {
    const auto slotIcon = [this](std::string_view slot) {
        return widget<zel::Picturebox>(fmt::format("{}/icon", slot)).getPictureName();
    };
    // The list sets what the player already knows. Skill 1 is not presented; the two updates that
    // follow bring the new skills, which queue up.
    receive(SC_PLAYER_SKILL_LIST{.skills = {{.id = 1, .level = 1}}});
    receive(SC_PLAYER_UPDATE_SKILL{.id = 5, .level = 1});
    receive(SC_PLAYER_UPDATE_SKILL{.id = 6, .level = 1});
    advance(300ms);
    ASSERT_TRUE(isOpen<NewSkillView>());
    EXPECT_TRUE(showsText("破空斩"));
    EXPECT_FALSE(showsText("剑雨")) << "one skill at a time";
    // The name counts only while the window is open, so the wait ends at the second skill's own
    // showing. By then the first must already sit in its slot.
    advanceUntil([this] { return isOpen<NewSkillView>() && showsText("剑雨"); });
    EXPECT_EQ(slotIcon("skill_box1"), "icons/mainhudskill/5.png") << "the first has flown in before the second shows";
    advanceUntil([this] { return !isOpen<NewSkillView>(); });
    EXPECT_EQ(slotIcon("skill_box1"), "icons/mainhudskill/5.png");
    EXPECT_EQ(slotIcon("skill_box2"), "icons/mainhudskill/6.png");
}

TEST_F(Showcases, SkillsWaitingForTheirTurnAreForgottenAtTheReturnToLogin) {
    receive(SC_PLAYER_SKILL_LIST{.skills = {{.id = 1, .level = 1}}});
    // Three skills at once: the first is shown and two wait, so there is a queue for the return to
    // login to clear.
    for (const int skill : {5, 6, 7}) receive(SC_PLAYER_UPDATE_SKILL{.id = skill, .level = 1});
    advance(300ms);
    ASSERT_TRUE(isOpen<NewSkillView>());
    LoginController::get().doBackLogin();
    advance(5s);
    EXPECT_FALSE(isOpen<NewSkillView>()) << "no skill of the account left shows on the login screen";

    // The next account's first skill comes alone.
    GameData::get().loginStatus = GameConsts::LOGIN_STATUS_ONLINE;
    // The list is sent again, as at a fresh login, so that skill 5 counts as new once more.
    receive(SC_PLAYER_SKILL_LIST{.skills = {{.id = 1, .level = 1}}});
    receive(SC_PLAYER_UPDATE_SKILL{.id = 5, .level = 1});
    advance(300ms);
    ASSERT_TRUE(isOpen<NewSkillView>());
    // The names are looked for at each poll until the window closes, and the flag stays true once
    // set. A waiting skill that showed only briefly would still be noticed.
    bool showsAnEarlierOne = false;
    advanceUntil([&] {
        showsAnEarlierOne = showsAnEarlierOne || showsText("剑雨") || showsText("天罡怒");
        return !isOpen<NewSkillView>();
    });
    EXPECT_FALSE(showsAnEarlierOne) << "the skills that waited before went with their account";
}

TEST_F(Showcases, ANewTitleLeadsToTheTitlePage) {
    receive(SC_NEW_TITLE{.title_id = 2});
    step();
    inspect<NewTitleView>();
    // One tap both opens the character window and closes the title's card.
    click("btnGet");
    advance(1s);
    EXPECT_TRUE(isOpen<CharacterView>());
    EXPECT_FALSE(isOpen<NewTitleView>());
}

TEST_F(Showcases, AStoryLineOpenedAgainKeepsItsFirstCloseAndAnEarlyCloseLeavesNoTimerBehind) {
    const auto line = [](int textId) { return std::vector{1, 3, 0, textId, 4}; };
    game().ui().open<StoryGuideView>(line(45004));
    advance(2s);
    // Opening the line again changes its text but not its end: 2 s and 1.1 s make 3.1 s since the
    // first opening, and the window is gone although the second text stood for only 1.1 s.
    game().ui().open<StoryGuideView>(line(45005));
    EXPECT_TRUE(showsText("铁师傅"));
    advance(1100ms);
    EXPECT_FALSE(isOpen<StoryGuideView>()) << "the first display time ends it";

    game().ui().open<StoryGuideView>(line(45004));
    advance(1s);
    // Here the line is closed after 1 s and opened anew. A leftover timer would fire 2 s after the
    // new opening; at 2.5 s the line must still stand, and at 3.5 s its own time has ended it.
    game().ui().close("StoryGuideView");
    game().ui().open<StoryGuideView>(line(45004));
    advance(2500ms);
    EXPECT_TRUE(isOpen<StoryGuideView>()) << "the earlier opening's close went with it";
    advance(1s);
    EXPECT_FALSE(isOpen<StoryGuideView>());
}

TEST_F(Showcases, AStoryLineStandsClearOfTheCardOfAFunctionThatOpensWithIt) {
    // The task of level 3 has its guide say a line as the pets' training opens with its card.
    game().ui().open<StoryGuideView>(std::vector{0, 4, 0, 8390, 4, 0, 1});
    // Both windows are opened before any time passes, so they stand on the screen together when
    // the texts are compared.
    FuncOpenController::get().onNewModuleOpen(FuncId::Pet_Grow);
    advance(0.6s);
    ASSERT_TRUE(isOpen<FuncOpenView>());
    const auto line = widget("rlabTxt").getParent().as<zel::Widget>()->getDerivedRect();
    std::vector<std::string> covered;
    // Held in a std::function because the walk calls itself for the children of each widget.
    const std::function<void(const zel::Widget&)> look = [&](const zel::Widget& widget) {
        for (const auto& child : widget.getWidgets()) {
            const auto label = child.as<zel::Label>();
            // The cast gives null for widgets that are not labels. The frame of the drawn text is
            // compared, since a label's box may be larger than its words.
            if (label && label->isVisibleInTree() && line.intersects(TextLook::drawnTextFrame(*label)))
                covered.push_back(label->getText());
            look(*child);
        }
    };
    look(*game().ui().findView<FuncOpenView>()->getRootWidget());
    // The overlapping texts are collected, not just counted, so a failure prints the words that
    // lie over the line.
    EXPECT_THAT(covered, testing::IsEmpty()) << "the card's words lie over the line";
    inspect<StoryGuideView>("with-a-new-function");
}

TEST_F(Showcases, AStoryLineHidesTheChatForItsTimeAndThenSendsThePlayerOn) {
    Heard<Event::ChatViewVisible> chat;
    game().ui().open<StoryGuideView>(std::vector{1, 3, 0, 45004, 4, 0, 1});
    step();
    inspect<StoryGuideView>();
    // Asserted, because back() on an empty list would be undefined. The latest event tells whether
    // the chat is hidden or shown again.
    ASSERT_EQ(chat.size(), 1U);
    EXPECT_FALSE(chat.back().show);
    advance(3100ms);
    EXPECT_FALSE(isOpen<StoryGuideView>());
    EXPECT_TRUE(chat.back().show);

    // A line too short to name its text and picture is logged and shows nothing.
    game().ui().open<StoryGuideView>(std::vector{1, 3, 0});
    step();
    EXPECT_FALSE(isOpen<StoryGuideView>());
    // The refused line must not leave the chat hidden: the last event heard is still the one that
    // showed it again.
    EXPECT_TRUE(chat.back().show);
    EXPECT_EQ(takeErrors().size(), 1U);
}
