/*
 * Plays the server against the team windows, the HUD's team page and the team marks. A case feeds
 * messages in with receive, lets the game run with step or advance, then reads widgets by their
 * path or looks at what the client sent. Reports are built from the teamTesting helpers, so
 * members stand beside the player on map 101 unless a case moves them with at. Where a click asks
 * for a change in the team, the case delivers the server's answer itself before it expects the new
 * state.
 */
#include <array>

#include "TeamTesting.h"
#include "core/utils/Lang.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/loop/Director.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "protocol/FriendProtocol.h"
#include "support/GuildMates.h"
#include "support/InGame.h"
#include "support/InWorld.h"
#include "support/LongNames.h"
#include "support/PictureLook.h"
#include "support/RowLook.h"
#include "texts/team.h"
#include "zelgame/hud/HudController.h"
#include "zelgame/hud/HudDefine.h"
#include "zelgame/task/trace/HudTaskView.h"
#include "zelgame/task/trace/HudTeamPage.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/team/TeamDefine.h"
#include "zelgame/team/model/TeamModel.h"
#include "zelgame/team/view/LevelPicker.h"
#include "zelgame/team/view/TeamApplyUI.h"
#include "zelgame/team/view/TeamFramUI.h"
#include "zelgame/team/view/TeamInviteUI.h"
#include "zelgame/team/view/TeamTargetUI.h"
#include "zelgame/team/view/TeamUI.h"
#include "zelgame/tip/view/TipInstructionView.h"

using namespace teamTesting;
using namespace std::chrono_literals;

class TeamWindows : public InGame {
protected:
    /// The player leads "2", who is offline, and "3", who is online but out of view.
    void leadTeamOfThree() {
        // Two kinds of absence that must not be mixed up: "2" has online 0 yet stands on the
        // player's own map, so the offline mark is due; "3" is online, but at (10, 10) on map 102,
        // so the far-away mark is. Position 1 makes the player the leader, 2 the others plain
        // members.
        receive(report({member(SELF, 1, 1), member("2", 2, 2, 0), at(member("3", 2, 3, 1, 1), 102, 10, 10)}));
    }
    /// Where the slot's figure draws.
    engine::Rect figureOf(const std::string& slot) {
        // The slot is a path prefix and must bring its trailing slash: "playerstate2/" gives
        // "playerstate2/model1/figure".
        return PictureLook::drawnArea(game().director(), widget(slot + "model1/figure"));
    }
    /// Names of six characters, the most a name may have, by the leader's id.
    static std::string longNameOf(std::int64_t id) {
        static constexpr std::array NAMES{"江湖夜雨十年", "欧阳踏雪寻梅", "上官长风破浪", "司马听风望月",
                                          "慕容飞雪流云", "东方剑影孤城", "独孤青锋问道", "南宫月下听箫"};
        // The remainder keeps the index within the eight names: ids 1 to 8 get eight different
        // ones, id 8 wrapping round to index 0, and id 9 repeats the name of id 1.
        return NAMES.at(static_cast<std::size_t>(id) % NAMES.size());
    }
    // Name, avatar and VIP level follow from the id, so the rows of a list differ in a way that
    // can be foretold. Team 2 gets avatar 1001 + 2 = 1003 and VIP 2, team 3 gets 2001 + 3 = 2004
    // and no VIP. The default range of 1 to 200 keeps the level check out of cases that are not
    // about it.
    static TeamHallEntry hallTeam(std::int64_t id, int members, int minLv = 1, int maxLv = 200) {
        return {.id = id,
                .leader_id = std::to_string(id),
                // A name of the longest a character may take, beside a VIP mark.
                .leader_name = longNameOf(id),
                .leader_level = 40,
                .leader_avatar = static_cast<int>((id % 2 == 0 ? 1001 : 2001) + id % 4),
                .leader_vip = static_cast<int>(id % 3),
                .mission = 1,
                .member_num = members,
                .min_lv = minLv,
                .max_lv = maxLv};
    }
};

TEST_F(TeamWindows, TheLeaderSeesHisControlsAndEachMembersMarks) {
    leadTeamOfThree();
    TeamController::get().openTeamUI();
    step();
    EXPECT_TRUE(isVisible("sendFollow"));
    EXPECT_TRUE(isVisible("popupBtn"));
    EXPECT_FALSE(isVisible("followstate"));
    EXPECT_TRUE(isVisible("playerstate2/outLine"));
    EXPECT_TRUE(isVisible("playerstate3/faraway"));
    EXPECT_TRUE(showsText("组队经验加成 15%"));
    inspect<TeamUI>("leader");

    // The button sits in a slot, but the request names a player: the third slot has to resolve to
    // member "3", or the wrong one is put out of the team.
    click("playerstate3/btnTickOut");
    EXPECT_EQ(lastSent<CS_TEAM_DELETE>().player_id, "3");
    EXPECT_EQ(lastSent<CS_TEAM_DELETE>().flag, 1) << "the window's kick is the player menu's";
}

TEST_F(TeamWindows, AnAbsentMemberIsDimmedAndHisMarkStandsClearOfHisFigure) {
    leadTeamOfThree();
    TeamController::get().openTeamUI();
    step();
    for (const auto& [slot, mark] : {std::pair{"playerstate2/", "outLine"}, std::pair{"playerstate3/", "faraway"}}) {
        const std::string path = slot + std::string(mark);
        ASSERT_TRUE(isVisible(path));
        const engine::Rect figure = figureOf(slot);
        // An empty rectangle overlaps nothing, so without this stop the next check would pass with
        // no figure drawn.
        ASSERT_FALSE(figure.isEmpty());
        const engine::Rect overlap = widget(path).getDerivedRect().intersection(figure);
        EXPECT_TRUE(overlap.isEmpty()) << mark << " lay " << overlap.width << " x " << overlap.height
                                       << " px on the figure";
        // Cutting the figure's rectangle by the mask gives it back unchanged just when the mask
        // covers it whole; a mask that falls short on one side returns a smaller rectangle and
        // fails.
        EXPECT_EQ(widget(slot + std::string("mask")).getDerivedRect().intersection(figure), figure)
            << "the dimming leaves the figure bright";
    }
}

TEST_F(TeamWindows, AMemberSeesTheFollowSwitchAndTheRecruitCooldownOutlivesAClose) {
    // Here "2" leads from another map and the player holds position 2, which is what swaps the
    // leader's controls for the member's follow switch.
    receive(report({at(member("2", 1, 1), 102, 10, 10), member(SELF, 2, 2)}));
    TeamController::get().openTeamUI();
    step();
    EXPECT_TRUE(isVisible("autoFollowBtn"));
    EXPECT_FALSE(isVisible("sendFollow"));
    EXPECT_FALSE(isVisible("popupBtn"));
    inspect<TeamUI>("member");
    // Gray is a look here, not a lock: the member's click on teamNoticeBtn still arrives and is
    // answered with the reason. Disabling the buttons instead would leave him without that answer.
    for (const char* leaders : {"exitMissionBtn", "teamNoticeBtn", "enterBtn"})
        EXPECT_TRUE(widget(leaders).isGrayEnabled()) << leaders << " is the leader's";
    click("teamNoticeBtn");
    EXPECT_TRUE(showsText("只有队长才能进行此操作"));

    // The handover comes alone, with no new team report and no reopening, so the open window has
    // to recolour its buttons from this message.
    receive(SC_TEAM_CHANGE_LEADER{.leader_id = SELF});
    for (const char* leaders : {"exitMissionBtn", "teamNoticeBtn", "enterBtn"})
        EXPECT_FALSE(widget(leaders).isGrayEnabled()) << leaders << " is now his own";
    click("teamNoticeBtn");
    EXPECT_EQ(sent<CS_TEAM_RECRUIT>().size(), 1U);
    close<TeamUI>();
    // The wait begun by the recruit click is measured across the close. After 2 s a newly opened
    // window still finds the button disabled, after 6 s it is free again. A wait kept in the
    // window itself would be lost when it closes, and the player could recruit again at once.
    advance(2s);
    TeamController::get().openTeamUI();
    step();
    EXPECT_FALSE(widget("teamNoticeBtn").isEnabled());
    advance(4s);
    EXPECT_TRUE(widget("teamNoticeBtn").isEnabled());
    click("teamNoticeBtn");
    EXPECT_EQ(sent<CS_TEAM_RECRUIT>().size(), 2U) << "a cooldown that ran out in the open window holds no more";
}

TEST_F(TeamWindows, ADissolvedTeamClosesItsWindow) {
    leadTeamOfThree();
    // The window must be open before the dismissal arrives, or the last check would hold for one
    // that was not there to close.
    TeamController::get().openTeamUI();
    step();
    receive(SC_TEAM_DISMISS{});
    step();
    EXPECT_FALSE(isOpen<TeamUI>());
}

// More teams than the hall has room for open on whole rows: no sliver of the next one under the last.
TEST_F(TeamWindows, TheHallShowsOnlyWholeRowsOfAFullList) {
    TeamController::get().openTeamHallUI();
    step();
    std::vector<TeamHallEntry> teams;
    for (int team = 1; team <= 8; ++team) teams.push_back(hallTeam(team, 1));
    receive(SC_TEAM_LIST{.page = 1, .total_page = 1, .mission = 0, .list = teams});
    step();
    inspect<TeamFramUI>("full hall");
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::PagedGridView>("lvTeams")));
}

TEST_F(TeamWindows, TheHallListsTeamsKeepsItsApplicationMarksAndRefreshesItself) {
    TeamController::get().openTeamHallUI();
    step();
    EXPECT_EQ(lastSent<CS_TEAM_LIST>().mission, 0);
    // The server's order is 1, 2, 3, while the hall shows 2, 1, 3: the fuller team moves to the
    // top, the two teams of one keep their order. The clicks below address rows of the shown
    // order, not of this message.
    receive(SC_TEAM_LIST{
        .page = 1, .total_page = 1, .mission = 0, .list = {hallTeam(1, 1), hallTeam(2, 2), hallTeam(3, 1, 50, 60)}});
    step();
    inspect<TeamFramUI>("teams");
    click("lvTeams/0/applyBtn");
    EXPECT_EQ(lastSent<CS_TEAM_APPLY>().team_id, 2) << "the team of two comes first";
    // Row 2 is team 3, which asks for levels 50 to 60. The refusal is made by the client: the
    // count of applications stays at the one already sent for team 2.
    click("lvTeams/2/applyBtn");
    EXPECT_TRUE(showsText("你的等级不符合该队伍的要求"));
    EXPECT_EQ(sent<CS_TEAM_APPLY>().size(), 1U);

    // Opening the hall has already asked for a list, so the record is emptied first; the single
    // request found after 5 s is then the refresh's own.
    clearSent();
    advance(5s);
    EXPECT_EQ(sent<CS_TEAM_LIST>().size(), 1U);
    // The refresh replaces the rows with new data that says nothing of the application, so the
    // mark has to be kept apart from the list and put back on team 2.
    receive(SC_TEAM_LIST{.page = 1, .total_page = 1, .mission = 0, .list = {hallTeam(2, 2)}});
    step();
    EXPECT_FALSE(widget("lvTeams/0/applyBtn").isEnabled()) << "still marked through a refresh";

    receive(SC_TEAM_LIST{.page = 1, .total_page = 1, .mission = 0});
    step();
    EXPECT_TRUE(showsText("暂时没有队伍"));
    inspect<TeamFramUI>("empty");
    // Target 0 stands for every target. It is good enough to list teams by but not to be matched
    // by, so the click sends no request.
    click("automatchBtn");
    EXPECT_TRUE(sent<CS_TEAM_MATCHING>().empty()) << "every target is chosen";
}

TEST_F(TeamWindows, APickerKeepsItsFirstEntryWithinTheList) {
    // Target 1 has 21 levels, from 1 and 10 up to 200 in tens, and the picker makes 26 entries of
    // them, five more than there are levels to choose.
    const auto entries = LevelPicker::entriesOf(TeamTargetUI::levelsOf(1));
    EXPECT_EQ(entries.size(), 26U);
    EXPECT_EQ(TeamTargetUI::levelsOf(2).front(), 50);
    // Scrolling past either end is held to the list: 5000 / 50 would be entry 100, but 21 is the
    // last first entry that still leaves five (21 to 25) to show. Between the ends the fraction is
    // dropped, 260 / 50 = 5.2 giving 5.
    EXPECT_EQ(LevelPicker::firstIndexAt(-120, 50, 26), 0);
    EXPECT_EQ(LevelPicker::firstIndexAt(5000, 50, 26), 21);
    EXPECT_EQ(LevelPicker::firstIndexAt(260, 50, 26), 5);
}

// The middle mark chooses the entry under it, the gap between entries counted: a picker laid out with one lands where
// the player let go of it.
TEST_F(TeamWindows, APickerWithGapsBetweenItsEntriesChoosesTheEntryUnderTheMiddleMark) {
    receive(report({member(SELF, 1, 1)}));
    TeamController::get().openTeamTargetUI();
    advance(0.1s);
    auto& list = widget<zel::PagedGridView>("lvBottomLine");
    constexpr float GAP = 20;
    list.editBox().gap = {0, GAP};
    list.reset();
    // The distance from one entry to the next is height plus gap. Reckoned from the height alone,
    // the offset would fall short by 20 for each entry passed, 400 by the twentieth, and the wrong
    // level would be chosen.
    const float pitch = list.getItemSize().height + GAP;
    const auto levels = TeamTargetUI::levelsOf(TeamDefine::Free);
    engine::Input& input = game().director().input();
    for (const int position : {3, 9, 20}) {
        list.jumpToOffset(0);
        step();
        // The finger comes to rest a little past the entry, and lets go.
        const engine::Vec2 from = list.getScreenCenter();
        // The drag goes 0.3 of a pitch too far on purpose. That is less than half, so the picker
        // must settle back on the entry: for position 3 the finger stops at 3.3 pitches and the
        // list comes to rest at 3.
        const engine::Vec2 to = from + engine::Vec2(0, static_cast<float>(position) * pitch + pitch * 0.3F);
        input.touchBegan(engine::Touch::MOUSE_ID, from);
        for (int move = 1; move <= 10; ++move) {
            step();
            input.touchMoved(engine::Touch::MOUSE_ID, from + (to - from) * move / 10);
        }
        // The finger lies still for half a second before it lifts, so that the release carries no
        // speed and the list does not glide on to another entry.
        advance(0.5s);
        input.touchEnded(engine::Touch::MOUSE_ID, to);
        advance(0.5s);
        EXPECT_EQ(textOf("labBottomLevel"), std::to_string(levels.at(position)) + "级") << position;
        EXPECT_NEAR(list.getScrollOffset(), static_cast<float>(position) * pitch, 1) << "it stands at the entry";
    }
}

TEST_F(TeamWindows, TheTargetWindowStartsAtTheTeamsRangeOrAtATabsWholeRange) {
    receive(report({member(SELF, 1, 1)}));
    // The report gave 10 to 200. This later message narrows the range to 50 to 120, so the labels
    // below show that the window reads the team's present bounds and not those it was reported
    // with.
    receive(SC_TEAM_REVISE_MISSION{.mission = 1, .min_lv = 50, .max_lv = 120});
    TeamController::get().openTeamUI();  // whose 修改目标 opens the target
    step();
    TeamController::get().openTeamTargetUI();
    advance(0.1s);
    EXPECT_EQ(textOf("labBottomLevel"), "50级");
    EXPECT_EQ(textOf("labTopLevel"), "120级");
    inspect<TeamTargetUI>("free");
    // The second tab is target 2, whose levels start at 50. The lower label reads the same as
    // before by coincidence; the upper one, going from 120 to 200, proves that the team's range
    // was dropped for the tab's own.
    click("lvTargets/1");
    advance(0.1s);
    EXPECT_EQ(textOf("labBottomLevel"), "50级");
    EXPECT_EQ(textOf("labTopLevel"), "200级");
    inspect<TeamTargetUI>("ring");
    click("confirmBtn");
    EXPECT_EQ(lastSent<CS_TEAM_REVISE_MISSION>().mission, 2);
    EXPECT_EQ(lastSent<CS_TEAM_REVISE_MISSION>().max_lv, 200);
}

// A bound between two of the picker's steps is none of its values, and leaves the picker as it stands.
TEST_F(TeamWindows, ATargetsPickersStartAtTheTeamsBoundsThatAreAmongTheirValues) {
    struct Case {
        int target, minLv, maxLv;
        std::optional<int> lower, upper;
    };
    // Positions are indices into the target's levels. Target 1 runs 1, 10, 20 and so on, so 50 is
    // index 5 and 120 is 12, while target 2 starts at 50, so 60 is index 1 and 200 is 15. Bounds
    // of 55 and 125 match no level and give nullopt, each without spoiling the other bound.
    for (const Case& c : {Case{1, 1, 200, 0, 20}, Case{1, 50, 120, 5, 12}, Case{1, 55, 120, std::nullopt, 12},
                          Case{2, 50, 125, 0, std::nullopt}, Case{2, 60, 200, 1, 15}}) {
        const auto start = TeamTargetUI::initialPositions(c.target, c.target, c.minLv, c.maxLv, 21);
        EXPECT_EQ(start.lower, c.lower) << c.target << ": " << c.minLv;
        EXPECT_EQ(start.upper, c.upper) << c.target << ": " << c.maxLv;
    }
}

TEST_F(TeamWindows, ApplicationsAreAcceptedUntilTheTeamIsFull) {
    // Two of the three places are taken, which leaves room for one acceptance and no more.
    receive(report({member(SELF, 1, 1), member("2", 2, 2)}));
    // Of a busy evening: more applications than the list shows at once.
    std::vector<TeamMemberEntry> applicants;
    constexpr int APPLICANTS = 8;
    for (int at = 8; at < 8 + APPLICANTS; ++at) applicants.push_back(member(std::to_string(at), 2, at));
    receive(SC_TEAM_APPLY{.list = applicants});
    TeamController::get().openTeamUI();  // whose 申请列表 opens the applications
    step();
    TeamController::get().openTeamApplyUI();
    step();
    inspect<TeamApplyUI>();
    click("lvApply/0/acceptBtn");
    EXPECT_EQ(lastSent<CS_TEAM_AGREE_APPLY>().player_id, "8");
    // Accepting merely asks. The server answers in two messages: one adds "8" as the third member,
    // the other strikes him off the applications and leaves the remaining seven alone.
    receive(SC_TEAM_MEMBER_UPDATE{.team_id = 77, .member = member("8", 2, 8)});
    receive(SC_TEAM_APPLY{.del_list = {"8"}});
    step();
    // Row 0 is "9" by now. The team is full, so this click must send nothing, and the count stays
    // at the one request made for "8".
    click("lvApply/0/acceptBtn");
    EXPECT_EQ(sent<CS_TEAM_AGREE_APPLY>().size(), 1U);
    click("refuseAllBtn");
    EXPECT_EQ(lastSent<CS_TEAM_REFUSE_APPLY>().player_ids,
              (std::vector<std::string>{"9", "10", "11", "12", "13", "14", "15"}));
    EXPECT_FALSE(isOpen<TeamApplyUI>());
}

TEST_F(TeamWindows, AnInvitedFriendWaitsFifteenSecondsAndAFriendlessPlayerIsShownTheWay) {
    TeamController::get().openTeamInviteUI();
    step();
    EXPECT_TRUE(isVisible("btnGetFriends"));
    inspect<TeamInviteUI>("no friends");
    close<TeamInviteUI>();

    receive(SC_FRIEND_LIST{
        .friends = {{.friend_id = "7", .friend_name = "陆照雪", .friend_lv = 33, .is_online = 1, .avatar = 2001},
                    {.friend_id = "8", .friend_name = "秦朗月", .is_online = 1, .avatar = 1001, .team_id = 5}}});
    TeamController::get().openTeamInviteUI();
    step();
    inspect<TeamInviteUI>("friends");
    click("lvInvite/0/btn_invite");
    EXPECT_EQ(lastSent<CS_TEAM_INVITE>().player_id, "7");
    // One step after the click the button has turned into a countdown still at its full 15; the 15
    // s that follow must bring back both its caption and its use.
    step();
    EXPECT_EQ(textOf("lvInvite/0/btn_invite"), "15秒");
    inspect<TeamInviteUI>("friend asked");
    advance(15s);
    EXPECT_EQ(textOf("lvInvite/0/btn_invite"), "邀 请");
    EXPECT_TRUE(widget("lvInvite/0/btn_invite").isEnabled());

    click("guildContainer");
    EXPECT_TRUE(isVisible("btnJoinGuild"));
    click("nearbyContainer");
    EXPECT_TRUE(showsText("附近没有可以邀请的玩家"));
    inspect<TeamInviteUI>("nearby");
}

TEST_F(TeamWindows, AFullListOfFriendsToInviteScrollsOnWholeRows) {
    // Twenty friends online, of the longest names and the highest levels, VIPs among them, one already in a team.
    SC_FRIEND_LIST friends;
    // The remainders mix the rows: at 7 is of sex 2 with avatar 2001 + 3 = 2004 and no VIP, at 18
    // is of sex 1 with avatar 1001 + 1 = 1002 and VIP 12. Levels fall from 200 to 181, so widths
    // vary from row to row.
    for (int at = 0; at < 20; ++at) {
        friends.friends.push_back({.friend_id = std::to_string(700 + at),
                                   .friend_name = LongNames::player(static_cast<std::size_t>(at)),
                                   .friend_lv = 200 - at,
                                   .friend_sex = 1 + at % 2,
                                   .is_online = 1,
                                   // The heads of their sex that a player may choose, one of four.
                                   .avatar = (at % 2 == 0 ? 1001 : 2001) + (at / 2) % 4,
                                   .vip = at % 3 == 0 ? 12 : 0,
                                   .fight = 23'456'789 - at * 300'000,
                                   .team_id = at == 2 ? 5 : 0});
    }
    receive(friends);
    TeamController::get().openTeamInviteUI();
    step();
    inspectThroughList<TeamInviteUI>("lvInvite", "many friends");
    // The bar runs in the list's own margin, apart from the rows' rims rather than against them.
    constexpr float APART = 6;
    auto& list = widget<zel::ScrollView>("lvInvite");
    ASSERT_TRUE(list.showsScrollBar());
    // The bar's frame is given within the list, while the rows are measured on the screen, so the
    // list's own x is added before the two are compared.
    const float bar = list.getDerivedRect().x + list.getScrollBarFrame().x;
    for (const auto& row : std::vector(list.getInnerContainer()->getWidgets())) {
        if (row->isVisible()) {
            EXPECT_GE(bar - row->getDerivedRect().right(), APART) << row->getPath();
        }
    }
    // As many guild mates: their list opens at its top, wherever the friends' list was left.
    GuildMates::addOnline(20, 500, 40);
    click("guildContainer");
    EXPECT_EQ(widget<zel::PagedGridView>("lvInvite").getBeginIndex(), 0);
    click("feiendContainer");
    EXPECT_EQ(widget<zel::PagedGridView>("lvInvite").getBeginIndex(), 0);
}

// The invitation's three sources are the game's tabs standing on the list's panel, the chosen one gold, as in the other
// windows, not buttons floating over it.
TEST_F(TeamWindows, TheInvitationsSourcesAreTabsStandingOnItsList) {
    TeamController::get().openTeamInviteUI();
    step();
    // The guild tab is chosen, not the friends' tab that the window opens on, so the brightness
    // check follows the choice and does not merely find the first tab gold.
    click("guildContainer");
    step();
    // The list fills the panel it lies on.
    const float pageTop = widget("lvInvite").getParentWidget()->getDerivedRect().top();
    const engine::Image screen = game().director().captureFrame();
    // Brightness is taken from one captured frame for all three tabs, so the chosen tab and the
    // others are compared at the same moment.
    const auto faceBrightness = [&](const char* tab) {
        return PictureLook::brightnessOf(widget(tab).getDerivedRect(), screen);
    };
    for (const char* tab : {"feiendContainer", "guildContainer", "nearbyContainer"}) {
        // A rectangle's y is its lower edge, so a tab stands on the panel when its y meets the
        // panel's top, give or take 2.
        EXPECT_NEAR(widget(tab).getDerivedRect().y, pageTop, 2) << tab << " stands on the list's panel";
    }
    for (const char* other : {"feiendContainer", "nearbyContainer"}) {
        EXPECT_GT(faceBrightness("guildContainer"), faceBrightness(other)) << "the chosen tab is the gold one";
    }
}

TEST_F(TeamWindows, AnInvitedFriendWhoJoinsLeavesTheListThoughHisFriendRowStillSaysNoTeam) {
    receive(SC_FRIEND_LIST{
        .friends = {{.friend_id = "7", .friend_name = "陆照雪", .friend_lv = 33, .is_online = 1, .avatar = 1001}}});
    TeamController::get().openTeamInviteUI();
    step();
    click("lvInvite/0/btn_invite");
    // The friend list is not sent again, so his row still carries no team; the team report alone
    // must take him out. That report calls "7" by another name, 叶孤城, so 陆照雪 on the screen could
    // come from nothing but the friend's row.
    receive(report({member(SELF, 1, 1), member("7", 2, 2)}));
    // The list is not rebuilt at once but after a delay. The constant is a plain number of seconds
    // and is wrapped in a duration to be waited for.
    advance(std::chrono::duration<double>(TeamInviteUI::REBUILD_AFTER_TEAM_CHANGE));
    step();
    EXPECT_FALSE(showsText("陆照雪"));
    EXPECT_TRUE(isVisible("feiendText"));
}

class TeamTrace : public InWorld {
protected:
    /// A floating message has faded in and risen to its place.
    static constexpr std::chrono::milliseconds TIP_LINE_RISEN{600};
};

TEST_F(TeamTrace, ShowsItsThreeLooks) {
    open<HudTaskView>().changePanel(HudTaskView::TEAM_PAGE);
    step();
    EXPECT_TRUE(isVisible("createTeam"));
    EXPECT_FALSE(isVisible("scTeam/img2/teamNum")) << "without a team the caption stands alone";
    inspect<HudTaskView>("team-none");

    receive(SC_TEAM_MATCHING{.mission = 2});
    advance(TIP_LINE_RISEN);
    EXPECT_TRUE(isVisible("Widget_matching"));
    EXPECT_TRUE(showsText(lang(text::TeamMatchingStarted)));
    inspect<HudTaskView>("team-matching");

    TeamMemberEntry fresh = member("3", 2, 3);
    // A member with 500 health of a maximum of 0: the page has to fill her row without relying on
    // a maximum to divide by.
    fresh.hp_max = 0;
    receive(report({member(SELF, 1, 1), member("2", 2, 2, 0), fresh}));
    step();
    EXPECT_TRUE(isVisible("Widget_inteam"));
    EXPECT_FALSE(showsText(lang(text::TeamMatchingStarted))) << "a full team is matched no more";
    EXPECT_EQ(textOf("scTeam/img2/teamNum"), "(3/3)");
    EXPECT_TRUE(isVisible("scTeam/img2/teamNum"));
    EXPECT_GE(contrastOf("scTeam/img2/teamNum"), READABLE_CONTRAST) << "outlined on the chosen tab's gold";
    EXPECT_TRUE(isVisible("team2/outLine"));
    inspect<HudTaskView>("team-members");
    click("callTeammate");
    EXPECT_EQ(lastSent<CS_TEAM_CONCENTRATE>().kind, 1);
    click("teamNumNode");
    ASSERT_TRUE(isOpen<TipInstructionView>());
    EXPECT_TRUE(showsText("满员（3人）队伍经验加成"));
    EXPECT_FALSE(showsText("\\n")) << "the full team's bonus stands on a line of its own, not after a written break";
    inspect<TipInstructionView>("team-bonus");
}

// The trace's team page, closed while its player is in a dungeon, is filled anew when it comes back: a member who
// left meanwhile is not shown following still, nor counted on the tab.
TEST_F(TeamTrace, BackFromADungeonItShowsTheTeamAsItIsNow) {
    // The asserts below pin down the starting picture, two of three with "2" in her row, so that
    // what is read after the reopening is a real change.
    receive(report({member(SELF, 1, 1), member("2", 2, 2, 1, TeamDefine::follow)}));
    open<HudTaskView>().changePanel(HudTaskView::TEAM_PAGE);
    step();
    ASSERT_EQ(textOf("scTeam/img2/teamNum"), "(2/3)");
    ASSERT_EQ(textOf("team2/name"), memberName("2"));
    ASSERT_FALSE(isVisible("team2/addTeamMember"));

    close<HudTaskView>();
    // Nobody is on screen to hear this message: it comes between the close and the reopening. The
    // page must therefore take the team from the model when it opens, not count on having seen
    // each change.
    receive(SC_TEAM_DELETE{.player_id = "2", .leader_id = SELF});
    open<HudTaskView>().changePanel(HudTaskView::TEAM_PAGE);
    step();
    EXPECT_EQ(textOf("scTeam/img2/teamNum"), "(1/3)");
    EXPECT_TRUE(isVisible("team2/addTeamMember")) << "the place he left is offered again";
    EXPECT_FALSE(isVisible("team2/name"));
    advance(TIP_LINE_RISEN);
    inspect<HudTaskView>("team-after-a-dungeon");
}

/// The player leads "2", who follows him in view, and "3", who is offline.
class TeamMarks : public InWorld {
protected:
    // The sighting at x 1320 puts her figure 80 to the left of the player's 1400; the team entry
    // by itself would have her on his very spot.
    void leadAFollowerAndAnAbsentee() {
        // The follower keeps a step behind her leader, not inside his figure.
        see(playerRecord("2", {1320, 900}));
        receive(report({member(SELF, 1, 1), member("2", 2, 2, 1, TeamDefine::follow), member("3", 3, 3, 0)}));
        step();
    }
};

TEST_F(TeamMarks, AFollowersHudMarkRestsOnAMapWhereTheFollowDoesNot) {
    constexpr int GUILD_HOME = 8001;
    // The roles are turned round from the fixture's usual team: "2" leads and the player is the
    // one who follows.
    receive(report({member("2", 1, 1), member(SELF, 2, 2, 1, TeamDefine::follow)}));
    receive(SC_TEAM_FOLLOW_STATE{.player_id = SELF, .state = TeamDefine::follow});
    step();
    const auto shown = [] { return HudController::get().getCurShowedActionType(); };
    ASSERT_EQ(shown(), HudDefine::ActionFollowCaptain);
    changeMap(GUILD_HOME, {600, 600});
    EXPECT_NE(shown(), HudDefine::ActionFollowCaptain) << "跟随队长中 in the guild home, where nobody is followed";
    // No new follow message is given on the way back, so the state has to survive the guild home.
    // The mark is hidden there, not cleared; clearing it would end a follow that the server still
    // counts as going on.
    changeMap(VILLAGE, {1400, 900});
    EXPECT_EQ(shown(), HudDefine::ActionFollowCaptain) << "back on a field the follow goes on";
}

TEST_F(TeamMarks, AFollowersMarkInTheTeamWindowStandsClearOfHisFigure) {
    leadAFollowerAndAnAbsentee();
    TeamController::get().openTeamUI();
    step();
    ASSERT_TRUE(isVisible("playerstate2/followState"));
    const engine::Rect figure = PictureLook::drawnArea(game().director(), widget("playerstate2/model1/figure"));
    ASSERT_FALSE(figure.isEmpty());
    EXPECT_FALSE(widget("playerstate2/followState").getDerivedRect().intersects(figure))
        << "the mark lay on the follower's legs";
    inspect<TeamUI>("follower");
}

TEST_F(TeamMarks, AMembersMarkOnTheHudLeavesHisHealthBarInSight) {
    // The page is opened before the team exists, so its rows are filled by the report as it
    // arrives, the other way round from a page opened on a team already there.
    open<HudTaskView>().changePanel(HudTaskView::TEAM_PAGE);
    leadAFollowerAndAnAbsentee();
    for (const auto& [row, mark] : {std::pair{"team2", "fllowing"}, std::pair{"team3", "outLine"}}) {
        const std::string path = std::string(row) + "/" + mark;
        ASSERT_TRUE(isVisible(path));
        EXPECT_FALSE(widget(path).getDerivedRect().intersects(widget(std::string(row) + "/hp").getDerivedRect()))
            << mark << " covered the end of the bar";
    }
    inspect<HudTaskView>("team-follower");
}
