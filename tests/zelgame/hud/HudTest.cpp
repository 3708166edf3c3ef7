/*
 * Drives the HUD in a running game and reads back what the player would see. The tests feed it
 * through server messages, global events, model setters and touches, then let game time pass so
 * that animations and delayed updates can finish. A check with no advance before it demands that
 * the change shows at once. Widgets are found by name, and controllers are asked for state that
 * has no widget of its own. The chat strip tests go further and count the pixels a line draws.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "../team/TeamTesting.h"
#include "core/GameHooks.h"
#include "core/ui/UIUtil.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/loop/Director.h"
#include "platform/ui/rich/Markup.h"
#include "platform/ui/rich/RichLabel.h"
#include "protocol/FriendProtocol.h"
#include "protocol/PetProtocol.h"
#include "protocol/PlayerProtocol.h"
#include "support/PictureLook.h"
#include "zelgame/friend/FriendController.h"
#include "zelgame/friend/model/FriendModel.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/guild/GuildEvents.h"
#include "zelgame/hud/HudController.h"
#include "zelgame/hud/HudInField.h"
#include "zelgame/hud/model/HudRules.h"
#include "zelgame/hud/view/HudView.h"
#include "zelgame/hud/view/chat/HudBottomMiddle.h"
#include "zelgame/hud/view/skills/HudBottomRightView.h"
#include "zelgame/hud/view/topRight/HudTopRightView.h"
#include "zelgame/minimap/view/MiniMapView.h"
#include "zelgame/props/view/ItemTipsView.h"
#include "zelgame/scene/SceneControlEvents.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/vo/ActorVo.h"
#include "zelgame/scene/model/vo/MainPlayerVo.h"
#include "zelgame/skill/SkillEvents.h"
#include "zelgame/sociality/SocialityEvents.h"
#include "zelgame/sociality/codec/ChatLinks.h"
#include "zelgame/sociality/codec/ChatTokens.h"
#include "zelgame/sociality/view/SocialityView.h"
#include "zelgame/tip/view/TipDialogView.h"

TEST_F(HudInField, ShowsAFightAgainstABoss) {
    constexpr int BOSS = 2088;
    seeMonster("boss", MEADOW + engine::Vec2(150, 0), BOSS);
    bringOutPet();
    const std::string self = MainPlayData::get().playerId;
    receive(SC_PLAYER_BUFFDATA{{{.buff_id = 1, .target_id = self, .time = 60000}}});
    say("青衫客", "狼王刷新了，速来！");
    say("小桃", "晚上八点帮派首领，别迟到", ChannelType::GUILD);
    notice(6, "恭喜青衫客击败首领，获得稀世珍宝");
    fireGlobalEvent(Event::ShowGuildInvite{});
    // The action display checked below needs this running before the skill is used.
    click("handup");
    advance(2s);
    click("skill_box1");
    seeSkill(MainPlayData::get().playerId, 5, {hitRecord("boss", 620)});
    advance(0.3s);
    EXPECT_TRUE(isVisible("wtTarget") && isVisible("MainPlayerAction"));
    // A boss's health is drawn in layers, so the percentage that an ordinary target shows stays
    // hidden.
    EXPECT_FALSE(isVisible("hppercent"));
    inspect<HudView>("fight");

    click("shrink");
    click("btnSwitch");
    click("btnXB");
    advance(0.5s);
    // The menu takes the place of the skill buttons, so the attack button must have gone once the
    // switch has finished.
    EXPECT_FALSE(isVisible("attack_btn"));
    inspect<HudView>("menu");
}

TEST_F(HudInField, TheTargetPanelFollowsItsTargetsHealth) {
    seeMonster("wolf", MEADOW + engine::Vec2(150, 0));
    EXPECT_FALSE(isVisible("wtTarget"));
    click("switch_target");
    // Health is set on the actor's data alone and the text is read in the same step, so the panel
    // has to listen to its target instead of waiting for an event or a later frame.
    actor("wolf").getVo()->setHp(333);
    EXPECT_EQ(textOf("hppercent"), "34%");
    // A maximum of zero has to read as 0%, the answer HudRules::percentOf gives for a zero
    // divisor.
    actor("wolf").getVo()->setMaxHp(0);
    EXPECT_EQ(textOf("hppercent"), "0%");
}

TEST_F(HudInField, ABossLayerThatHasJustEmptiedLeavesTheTrailWhereItWas) {
    constexpr int FIVE_LAYER_BOSS = 2088;
    seeMonster("boss", MEADOW + engine::Vec2(150, 0), FIVE_LAYER_BOSS);
    click("switch_target");
    ActorVo& boss = *actor("boss").getVo();
    // Five layers of 500 hold 100 each, so 350 is the fourth layer at 50%. The second of waiting
    // lets the trail settle there, which gives the next steps a known start.
    boss.setMaxHp(500);
    boss.setHp(350);
    advance(1s);
    const auto& trail = widget<zel::ProgressBar>("targethp");
    ASSERT_EQ(trail.getValue(), 50);

    // 300 is exactly three full layers: the bar on top changes to the third at 100 and the fourth
    // disappears. The trail must neither jump to 100 nor start moving, since nothing is missing
    // from the new top layer.
    boss.setHp(300);
    EXPECT_EQ(textOf("hplabel"), "× 3");
    EXPECT_EQ(widget<zel::ProgressBar>("bloodbar3").getValue(), 100);
    EXPECT_FALSE(isVisible("bloodbar4"));
    EXPECT_EQ(trail.getValue(), 50) << "a whole layer on top has nothing to trail";
    EXPECT_FALSE(trail.isAnimating());

    // Now the third layer drops to 50%. The trail first jumps to 100, the top of that layer, and
    // then runs down to 50, so the loss is seen within the layer it belongs to.
    boss.setHp(250);
    EXPECT_EQ(trail.getValue(), 100) << "a part of the layer now on top has gone";
    advance(1s);
    EXPECT_EQ(trail.getValue(), 50);
}

TEST_F(HudInField, TheStickSteersOnlyAfterADragAndWhileItHasADirection) {
    // The first touch does not start the steering yet, and the second leaves the stick without a
    // direction. The player must therefore still stand exactly on the starting point after 0.3 s.
    touch(zel::TouchMoved, {175, 130});
    EXPECT_FALSE(HudController::get().isJoystickStartMove());
    touch(zel::TouchMoved, {190, 130});
    advance(0.3s);
    EXPECT_EQ(SceneController::getMainPlayerPosition(), MEADOW);

    touch(zel::TouchMoved, {400, 130});
    advance(0.3s);
    EXPECT_GT(SceneController::getMainPlayerPosition()->x, MEADOW.x + 30);
    // The finger is at x 400, but the knob stops at 270: it follows the finger only as far as its
    // reach allows.
    EXPECT_EQ(widget("btnJoystick").getDerivedPosition(), engine::Vec2(270, 130));
    // Once the finger leaves, getJoystickPt must hold no point, or the stick would go on giving a
    // direction.
    touch(zel::TouchLeaved, {400, 130});
    EXPECT_FALSE(HudController::get().getJoystickPt());
}

TEST_F(HudInField, ASecondFingerUsesASkillButtonWhileTheFirstSteers) {
    // The touches go in through the engine's input with their own finger numbers, because the case
    // depends on two touches being told apart. Finger 1 is never lifted, so the stick is still
    // held when finger 2 taps.
    engine::Input& input = game().director().input();
    const engine::Vec2 stick = widget("btnJoystick").getScreenCenter();
    input.touchBegan(1, stick);
    input.touchMoved(1, stick + engine::Vec2(100, 0));
    advance(0.3s);
    const engine::Vec2 button = widget("skill_box3").getScreenCenter();
    input.touchBegan(2, button);
    input.touchEnded(2, button);
    advance(0.3s);
    // The message for a locked skill proves that the second tap reached its button. The check
    // after it proves that lifting finger 2 did not release the stick.
    EXPECT_TRUE(showsText("该技能尚未解锁"));
    EXPECT_TRUE(HudController::get().isJoystickStartMove());
}

TEST_F(HudInField, ASkillSlotCountsDownAndTellsWhyItCannotBeUsed) {
    click("skill_box3");
    EXPECT_TRUE(showsText("该技能尚未解锁"));
    // The cooldown is in milliseconds and belongs to the skill in slot 2. After 2.5 s there are
    // 5.5 s left, shown rounded up as 6; after 8.1 s in all the cover must be gone.
    fireGlobalEvent(Event::MainPlayerSkillCd{6, 8000});
    advance(2.5s);
    EXPECT_EQ(textOf("skill_box2/labCDTime"), "6");
    advance(5.6s);
    EXPECT_FALSE(isVisible("skill_box2/skill_cd"));
}

TEST_F(HudInField, ALongPressExplainsASkillWithoutUsingIt) {
    widget("skill_box3").raise(zel::TouchBegan);
    advance(1s);
    widget("skill_box3").raise(zel::TouchEnded);
    // The click that follows the release is raised as well, since it is what would use the skill.
    // After a press of one second the slot has to ignore it; a plain click on this slot brings up
    // the locked message.
    widget("skill_box3").raise(zel::Clicked);
    EXPECT_FALSE(showsText("该技能尚未解锁"));
}

TEST_F(HudInField, ANewButtonTakesItsSlotAndMovesTheLaterOnes) {
    // The list names the functions left closed, so btnChar is missing and btnGirl and btnForge
    // hold the first two slots.
    openAllFunctions({FuncId::Role_Attr});
    click("btnSwitch");
    advance(0.5s);
    EXPECT_FALSE(isVisible("btnChar"));
    const engine::Vec2 first = widget("btnGirl").getPosition();
    const engine::Vec2 second = widget("btnForge").getPosition();
    openAllFunctions();
    // The new button stands in its slot at once, while the ones behind it slide: btnGirl is
    // measured only after half a second, when it has reached the old place of btnForge.
    EXPECT_EQ(widget("btnChar").getPosition(), first);
    advance(0.5s);
    EXPECT_EQ(widget("btnGirl").getPosition(), second);
}

TEST_F(HudInField, TheActivityButtonsFoldAwayAndIgnoreTapsMeanwhile) {
    advance(0.5s);
    click("btnHide");
    // This second tap comes while the buttons are still folding. If it counted, it would unfold
    // them again and btnPlayHall would be visible below.
    click("btnHide");
    advance(0.5s);
    EXPECT_FALSE(isVisible("btnPlayHall"));
    // Folding does not outlast a change of map: the buttons are back on the new one without
    // another tap.
    changeMap(VILLAGE, {1400, 900});
    advance(0.5s);
    EXPECT_TRUE(isVisible("btnPlayHall"));
    EXPECT_EQ(textOf("label_mapname"), "青岚村");
}

TEST_F(HudInField, AWindowThatHidesTheHudFadesItUntilItCloses) {
    // The flag is set before the tap on the radar opens the window, so that this window is one
    // that hides the HUD.
    game().ui().getEntry("MiniMapView").hideHud = true;
    click("img_bg");
    advance(0.6s);
    EXPECT_FALSE(isVisible("attack_btn"));
    close<MiniMapView>();
    advance(0.6s);
    EXPECT_TRUE(isVisible("attack_btn"));
    // Bringing the HUD back must not show parts that were hidden for their own reasons; there is
    // no target, so its panel stays away.
    EXPECT_FALSE(isVisible("wtTarget"));
}

TEST_F(HudInField, ALongWalkIsShownUntilItEnds) {
    SceneController::get().mainPlayerMoveTo(0, MEADOW - engine::Vec2(900, 300));
    advance(0.5s);
    EXPECT_EQ(HudController::get().getCurShowedActionType(), HudDefine::ActionAutoPathfinding);
    EXPECT_TRUE(isVisible("imgRoutedot"));
    // The walk is about 950 long, so the test waits for the action display to clear instead of for
    // a fixed time.
    advanceUntil([] { return !HudController::get().getCurShowedActionType(); });
    EXPECT_FALSE(isVisible("imgRoutedot"));
}

TEST_F(HudInField, TheRadarLetsTeammatesGoWhenTheyLeaveAndWhenTheTeamIsDismissed) {
    using namespace teamTesting;
    // Counts the teammate marks in sight on the radar. A mark that is kept but hidden does not
    // count, so the result holds whether marks are removed or reused.
    const auto marks = [this] {
        int shown = 0;
        for (const auto& mark : widget("img_map").getWidgets())
            shown += mark->getName() == "imgTeam" && mark->isVisible();
        return shown;
    };
    const std::string self = MainPlayData::get().playerId;
    receive(report(
        {member(self, 1, 1), at(member("2", 2, 2), FIELD, 1800, 1400), at(member("3", 2, 3), FIELD, 2000, 1500)}));
    advance(0.5s);
    // The report has three members, but the player gets no teammate mark, which leaves two.
    ASSERT_EQ(marks(), 2);
    receive(SC_TEAM_DELETE{.player_id = "3", .leader_id = self});
    advance(0.5s);
    EXPECT_EQ(marks(), 1);
    // Member 2 leaves with no message of its own; the dismissal alone has to clear the last mark.
    receive(SC_TEAM_DISMISS{});
    advance(0.5s);
    EXPECT_EQ(marks(), 0) << "a dismissed team leaves no marks";
}

TEST_F(HudInField, NoticesGoByPriorityAndAStrongOnePushesTheCommonOneAside) {
    constexpr auto FIRST = "答题活动将于17:00开启，敬请参与";
    constexpr auto LOW = "侠士苏晚晴获得了紫霞长剑";
    constexpr auto HIGH = "服务器将于今晚23:00维护，请提前下线";
    constexpr auto WEAK = "青云阁招募帮众，欢迎加入";
    notice(6, FIRST);
    notice(6, LOW, 1);
    notice(6, HIGH, 5);
    notice(8, "<font color='#ffd75e'>[系统]</font> 帮派首领已经出现，各位侠士速去讨伐！");
    // The strong notice takes the common one off the screen at once, with no time passing in
    // between.
    EXPECT_FALSE(showsText(FIRST));
    advance(2s);
    inspect<HudView>("strong-notice");
    // HIGH arrived after LOW but has priority 5 against 1. Waiting for HIGH first and LOW second
    // checks the order, as each text has to turn up in its turn.
    for (const char* text : {HIGH, LOW}) advanceUntil([&] { return showsText(text); });
    notice(7, WEAK);
    // A weak notice is still there after 1.6 s and gone after 1.8 s.
    advance(1.6s);
    EXPECT_TRUE(showsText(WEAK));
    inspect<HudView>("weak-notice");
    advance(0.2s);
    EXPECT_FALSE(showsText(WEAK));
}

TEST_F(HudInField, NoticesRunAgainAfterAReturnToLogin) {
    notice(6, "first");
    notice(6, "stale");
    // One notice is running and one is queued when the game goes back to login. Neither may
    // survive: a leftover would hold up "fresh", which is expected on the screen in the same step
    // it arrives.
    game().hooks().doBackLogin();
    advance(1s);
    enterGame();
    notice(6, "fresh");
    EXPECT_TRUE(showsText("fresh"));
}

/// The friend lists come during the entry's loading, before the HUD is there to hear of them.
class HudAfterTheFriendLists : public HudInField {
protected:
    void sendFeatureData() override {
        HudInField::sendFeatureData();
        // The application goes out after the base data, still within the loading. The HUD built
        // later must read it from the friend model, as the message will not come again.
        receive(SC_FRIEND_LIST{.applies = {{.friend_id = "14", .friend_name = "新人", .is_online = 1}}});
    }
};

TEST_F(HudAfterTheFriendLists, AnApplicationWaitingAtLoginShowsOnTheHudAtOnce) {
    EXPECT_TRUE(isVisible("btnFriendApply"));
    EXPECT_TRUE(isVisible("friends/friendTag"));
    // Refusing the only application empties the list, and both the button and the tag have to go
    // in the same step.
    FriendController::getModel().reqRespondAddFriend("14", false);
    EXPECT_FALSE(isVisible("btnFriendApply"));
    EXPECT_FALSE(isVisible("friends/friendTag"));
}

TEST_F(HudInField, TheStripKeepsTwentyLinesAndAnInvitersMarkupIsPlainText) {
    for (int line = 1; line <= 21; ++line) say("青衫客", "落霞原第" + std::to_string(line) + "波青苔团，速来");
    EXPECT_EQ(widget<zel::ListView>("message").getItemCount(), 20);
    fireGlobalEvent(Event::ShowGuildInvite{.invite_name = "<img src='x.png'/>", .guild_name = "<font size='60'>剑"});
    click("btnGuildInvite");
    advance(0.5s);
    // The names are looked for in escaped form: the dialog has to escape them before they go into
    // its rich text, or a player's name could bring in pictures or font sizes.
    EXPECT_TRUE(showsText(zel::escapeMarkup("<img src='x.png'/>")));
    EXPECT_TRUE(showsText(zel::escapeMarkup("<font size='60'>剑")));
    close<TipDialogView>();
    fireGlobalEvent(Event::ShowGuildInvite{.invite_name = "林清歌", .guild_name = "青云阁"});
    click("btnGuildInvite");
    advance(0.5s);
    EXPECT_TRUE(showsText("林清歌"));
    inspect<TipDialogView>("guild-invite");
}

// The strip shows its newest lines at its foot, and as many whole lines above them as it holds, folded or unfolded: the
// line above those shows none of its letters, cut across at the strip's top.
TEST_F(HudInField, TheStripShowsNoLineCutAcrossAtItsTop) {
    advance(2s);  // after the entry's welcome line
    for (const char* words : {"新的一天开始了，每日活动与次数已经重置，各位侠士记得领取今日的奖励", "求组队😕",
                              "落霞原的首领刷新了", "速来", "好😀😀", "看看[青岚村(300,200)]"}) {
        say("青衫客", words);
        step();
    }
    auto& list = widget<zel::ListView>("message");
    for (const char* strip : {"folded", "unfolded"}) {
        SCOPED_TRACE(strip);
        list.updateLayout();
        const engine::Rect view = list.getDerivedRect();
        std::vector<std::pair<Ptr<zel::Widget>, engine::Rect>> cutAcross;
        // Collects the parts of each line that cross the strip's top edge. Y grows upwards, so
        // such a part has its foot below the edge and its head above it; one unit of slack on
        // either side keeps lines that merely touch the edge out.
        for (int index = 0; index < list.getItemCount(); ++index) {
            const auto line = list.getItem(index);
            std::vector<zel::WholePart> parts;
            line->addWholeParts(parts, line->getNodeToWorldTransform());
            for (const zel::WholePart& part : parts) {
                if (part.frame.y < view.top() - 1 && part.frame.top() > view.top() + 1)
                    cutAcross.emplace_back(line, part.frame.intersection(view));
            }
        }
        // Without a line in this position the pixel check below would pass without testing
        // anything.
        ASSERT_FALSE(cutAcross.empty()) << "the oldest line in sight stands out of the strip";
        for (const auto& [line, inView] : cutAcross) {
            EXPECT_EQ(PictureLook::pixelsDrawnInPlace(game().director(), *line, inView), 0)
                << "a line is drawn cut across at the strip's top";
        }
        const auto newest = list.getItem(list.getItemCount() - 1);
        // A strip that drew nothing at all would satisfy the check above, so the newest line must
        // leave pixels.
        EXPECT_GT(PictureLook::pixelsDrawnInPlace(game().director(), *newest, view), 0) << "the newest line shows";
        inspect<HudView>(fmt::format("the chat {}, its oldest line whole", strip));
        // Toggles the strip for the next round: the first pass measures it folded, the second
        // unfolded.
        click("shrink");
        advance(0.1s);
    }
}

// A line whose start has left the strip's top leaves with it: its last words alone would read as a line of their own.
TEST_F(HudInField, TheStripShowsNoTailOfALineWhoseStartIsOutOfSight) {
    advance(2s);  // the entry's welcome line, which takes two
    for (const char* words : {"落霞原的首领刷新了", "速来", "好😀😀"}) {
        say("青衫客", words);
        step();
    }
    auto& list = widget<zel::ListView>("message");
    list.updateLayout();
    const engine::Rect view = list.getDerivedRect();
    // The welcome line is the oldest item. The two assertions make sure it really straddles the
    // strip's top, with its start outside and its end inside.
    const auto welcome = list.getItem(0);
    ASSERT_GT(welcome->getDerivedRect().top(), view.top() + 1) << "the welcome line starts above the strip";
    ASSERT_LT(welcome->getDerivedRect().y, view.top() - 1) << "and ends in it";
    EXPECT_EQ(
        PictureLook::pixelsDrawnInPlace(game().director(), *welcome, welcome->getDerivedRect().intersection(view)), 0);
    // The later lines must all be drawn, so hiding the welcome line may not take a neighbour with
    // it.
    for (int index = 1; index < list.getItemCount(); ++index) {
        EXPECT_GT(PictureLook::pixelsDrawnInPlace(game().director(), *list.getItem(index), view), 0) << index;
    }
    inspect<HudView>("the chat folded, no tail of a line above it");
}

TEST_F(HudInField, TheExperienceBarStartsAgainAfterALevelUp) {
    MainPlayData& self = MainPlayData::get();
    // The event carries no figures, so level, experience and maximum are set before it is fired.
    // The bar has 3 s to finish its run into the new level and must end at 25 of 100.
    ++self.level;
    self.exp = 25;
    self.maxExp = 100;
    fireGlobalEvent(Event::MainPlayerExpChange{});
    advance(3s);
    EXPECT_EQ(widget<zel::ProgressBar>("expProgress").getValue(), 25);
}

TEST_F(HudInField, TheFlyUpCheckLeavesTheCharacterDotOfAnotherCheckAlone) {
    const auto character = HudController::get().getCharNode();
    // This much copper makes another check light the dot. The assertion below secures that start,
    // since the test means nothing if the dot was never on.
    MainPlayData::get().copper = 100'000'000;
    fireGlobalEvent(Event::UpdateCopper{});
    advance(0.5s);
    ASSERT_TRUE(UIUtil::isRedDocVisible(character));

    // The experience change runs the fly-up check on the same button. Its own result may not
    // switch off a dot that the copper still justifies.
    fireGlobalEvent(Event::MainPlayerExpChange{});
    advance(0.5s);
    EXPECT_TRUE(UIUtil::isRedDocVisible(character));
}

TEST_F(HudInField, EveryRouteDotThatThePlayerPassesGoes) {
    hero().getVo()->setSpeed(1000);
    SceneController::get().mainPlayerMoveTo(0, MEADOW - engine::Vec2(900, 300));
    advance(0.5s);
    ASSERT_EQ(HudController::get().getCurShowedActionType(), HudDefine::ActionAutoPathfinding);

    // The player passes more than one dot in a step of 0.4 s. The first that remains is the next ahead.
    const auto dots = widget("img_map").getWidgets();
    // Takes the first visible dot in the order of the map's children. A passed dot left standing
    // would be found first and lie farther behind the player the longer the walk lasts, so a
    // distance under one gap shows that they have gone.
    const auto next =
        std::ranges::find_if(dots, [](const auto& dot) { return dot->getName() == "imgRoutedot" && dot->isVisible(); });
    ASSERT_NE(next, dots.end());
    EXPECT_LT((*next)->getPosition().distance(widget("img_pos").getPosition()), HudRules::ROUTE_DOT_GAP);
}

TEST_F(HudInField, AnExperienceGainIsToldOnceAndATellingOfTheAmountHeldShowsNoGain) {
    receive(SC_PLAYER_EXP{.exp = 40, .gain = 40});
    advance(0.1s);
    EXPECT_TRUE(showsText("+40"));
    advance(2s);
    ASSERT_FALSE(showsText("+40"));
    // The same total of 40 arrives by another message that names no gain. The text "+40" must have
    // faded first, or its return could not be told from the old one.
    receive(SC_PLAYER_UPDATE64_ATTR{{{AttributeConsts::UPDATE_EXP, 40}}});
    advance(0.1s);
    EXPECT_FALSE(showsText("+40")) << "the last gain again, on a level reached without experience";
    EXPECT_TRUE(showsText("40/"));
}

// The pet button's dot follows what the pets' checks read: the pool's free draws arrive only after the draw's gain.
TEST_F(HudInField, ThePetDotGoesWithThePoolsLastFreeDraw) {
    openAllFunctions();
    const auto pets = HudController::get().getPetNode();
    receive(SC_PET_SKILL_EXP_POOL_PANEL{.freeTimes = 1});
    fireGlobalEvent(Event::EquipSkillExpUpdate{});
    advance(0.5s);
    ASSERT_TRUE(UIUtil::isRedDocVisible(pets));

    // No event is fired this time, so the panel message alone has to make the dot's check run
    // again.
    receive(SC_PET_SKILL_EXP_POOL_PANEL{.freeTimes = 0});
    advance(0.5s);
    EXPECT_FALSE(UIUtil::isRedDocVisible(pets));
}

// A tap on a chat line opens the chat window; only a tap right on a link of it shows what the link names.
TEST_F(HudInField, ATapOnAChatLineOpensTheChatAndOnlyItsLinkShowsTheItem) {
    const auto link = ChatLinks::itemLink(ChatTokens::itemText({.id = 5, .tid = 2010001, .count = 1}));
    ASSERT_TRUE(link);
    say("青衫客", "看看这个" + *link + "，刚打到的");
    step();
    auto& line = widget<zel::RichLabel>("message/0");
    const engine::Rect frame = line.getDerivedRect();
    // Taps 12 units in from the left edge, where the line still has plain text before the link.
    tap({frame.x + 12, frame.y + frame.height / 2});
    advance(0.6s);
    EXPECT_TRUE(isOpen<SocialityView>()) << "a tap beside the link opens the chat";
    EXPECT_FALSE(isOpen<ItemTipsView>());
    close<SocialityView>();
    advance(0.6s);

    const auto centre = line.getLinkScreenCenter(0);
    ASSERT_TRUE(centre);
    // The link must keep the tap to itself: the item's tips open, and the chat window, closed
    // again above, stays shut.
    tap(*centre);
    advance(0.6s);
    EXPECT_TRUE(isOpen<ItemTipsView>()) << "a tap on the link shows the item";
    EXPECT_FALSE(isOpen<SocialityView>());
}
