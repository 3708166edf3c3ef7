/*
 * Feeds server packets to the guild controller and checks what comes back: the requests it sends,
 * the texts it shows, the events it raises and the state left in the guild model. Packets go in
 * through receive, and requests are read back with sent or lastSent. Since the controller and
 * model are shared, some tests go back to login to show that nothing carries over to the next
 * session. Texts appear only after step or advance has moved the game on. The later tests check
 * the rank rules, first in the menu and red dot functions and then through the window that
 * appoints members.
 */
#include "support/Heard.h"
#include "zelgame/friend/model/constData/FriendDefine.h"
#include "zelgame/guild/GuildEvents.h"
#include "zelgame/guild/GuildFixture.h"
#include "zelgame/guild/model/constData/GuildDefine.h"
#include "zelgame/guild/view/ChangeGuildDutyView.h"
#include "zelgame/guild/view/GuildView.h"

namespace {

using namespace GuildDefine;

class GuildControllerTest : public GuildTest {};

TEST_F(GuildControllerTest, TheOwnGuildIsAskedForOnlyWhenThereIsOneAndTheImpeachmentOnlyWhenOpen) {
    // Guild id "0" stands for having no guild, so no guild record is requested for it.
    receive(SC_PLAYER_GUILD{.guild_id = "0"});
    EXPECT_TRUE(sent<CS_GUILD_INFO>().empty());
    receive(SC_PLAYER_GUILD{.guild_id = GUILD_ID, .job = 5});
    EXPECT_EQ(sent<CS_GUILD_INFO>().size(), 1U);
    EXPECT_EQ(model().masterId, "0") << "the membership packet clears the master until the record names one";

    // An impeachment id of "0" means none is open. Only the second record, with id "42", leads to
    // the request for its details.
    receive(SC_GUILD_INFO{.master_id = "m1", .kick_th_id = "0"});
    EXPECT_TRUE(sent<CS_GUILD_IMPEACH_INFO>().empty());
    receive(SC_GUILD_INFO{.master_id = "m1", .kick_th_id = "42"});
    EXPECT_EQ(sent<CS_GUILD_IMPEACH_INFO>().size(), 1U);
}

TEST_F(GuildControllerTest, ResultCodesShowTheirTextsAndOthersNothing) {
    struct Case {
        std::function<void()> answer;
        std::string shown;
    };
    const std::vector<Case> cases{
        {[this] { receive(SC_CREATE_GUILD{.result = 0}); }, "帮派创建成功"},
        {[this] { receive(SC_CREATE_GUILD{.result = 4}); }, "绑元不足"},
        {[this] { receive(SC_APPLY_GUILD{.result = 2}); }, "你已经申请过该帮派"},
        {[this] { receive(SC_RET_GUILD_INVITE{.result = 1}); }, "邀请时间cd中"},
        {[this] { receive(SC_RET_GUILD_INVITE{.result = 4}); }, "对方不在线"},
        {[this] { receive(SC_CHANGE_GUILD_NOTICE{.result = 3}); }, "帮派达到3级才能修改公告"},
        {[this] { receive(SC_AGREE_APPLY_REPLY{.result = 0}); }, "已同意申请"},
    };
    for (const Case& test : cases) {
        test.answer();
        step();
        EXPECT_TRUE(showsText(test.shown)) << test.shown;
        // Time passes so that each text is gone before the next case. The last check looks for a
        // word that several of these texts contain, so a text still on screen would make it fail.
        advance(std::chrono::seconds(5));
    }
    // Codes without a text, including a negative one, must show nothing at all.
    receive(SC_CREATE_GUILD{.result = 10});
    receive(SC_AGREE_APPLY_REPLY{.result = 1});
    receive(SC_APPLY_GUILD{.result = -1});
    step();
    EXPECT_FALSE(showsText("帮派"));
}

TEST_F(GuildControllerTest, ARenameKeepsItsCodeAndAsksAgainWhetherTheNextIsFree) {
    const Heard<Event::GuildReName> renamed;
    // Earlier requests are dropped so that the count below covers only the one caused by the
    // rename answer.
    clearSent();
    receive(SC_RENAME{.result = 5});
    step();
    EXPECT_EQ(model().renameResult, 5);
    EXPECT_EQ(renamed.size(), 1U);
    EXPECT_EQ(sent<CS_CHANGE_NAME_INFO>().size(), 1U);
    EXPECT_TRUE(showsText("新名字与原名相同"));
    receive(SC_CHANGE_NAME_INFO{.is_free = 1});
    EXPECT_TRUE(model().getIsRenameFree());
}

TEST_F(GuildControllerTest, AQuickApplyAsksForTheServersPageOnlyWhenItIsNotHeld) {
    // Page 1 of 3 is now held, so an answer pointing to page 1 needs no request, while one
    // pointing to page 3 does.
    receive(SC_GUILD_LIST{.page = 1, .max_page = 3, .guilds = guilds(1, 20)});
    receive(SC_QUICK_APPLY{.result = 0, .page = 1});
    EXPECT_TRUE(sent<CS_GUILD_LIST>().empty());
    receive(SC_QUICK_APPLY{.result = 0, .page = 3});
    EXPECT_EQ(lastSent<CS_GUILD_LIST>().page, 3);
    // The success text is delayed: one step after the answer it is still absent, and 320 ms later
    // it is there.
    step();
    EXPECT_FALSE(showsText("已向帮派发出申请"));
    advance(std::chrono::milliseconds(320));
    EXPECT_TRUE(showsText("已向帮派发出申请"));
}

TEST_F(GuildControllerTest, AQuickApplyMessageDueAfterLeavingIsNotShownToTheNextAccount) {
    receive(SC_QUICK_APPLY{.result = 0, .page = 1});
    // The return to login falls inside the delay of the success text. The full second that follows
    // is longer than that delay, so a message still pending would have appeared by then.
    game().doBackLogin();
    advance(std::chrono::seconds(1));
    EXPECT_FALSE(showsText("已向帮派发出申请"));
}

TEST_F(GuildControllerTest, KickingAsksWithTheKicksLeftAndSendsOneId) {
    join(1, 3, SELF);
    receive(SC_GUILD_KICK_MAX{.reach_max = 0, .left_num = 3});
    // The call only opens a question that quotes left_num from the packet above. The request goes
    // out once btn_sure is pressed.
    GuildController::get().kickMemeber("55");
    step();
    EXPECT_TRUE(showsText("今日还可踢出3人"));
    click("btn_sure");
    EXPECT_EQ(lastSent<CS_KICK_MEMBER>().player_ids, std::vector<std::string>{"55"});

    GuildController::get().demiseMaster("56");
    step();
    click("btn_sure");
    EXPECT_EQ(lastSent<CS_MASTER_DEMISE>().player_id, "56");
}

TEST_F(GuildControllerTest, AnInvitationIsPassedOnWithItsOwnId) {
    const Heard<Event::ShowGuildInvite> invitations;
    // The packet carries two ids, "inv-9" for the invitation and "12" for the guild. The answer
    // needs both, and swapping them would still compile because both are strings.
    receive(SC_GUILD_INVITE{.invite_name = "阿明", .id = "inv-9", .guild_id = "12", .guild_name = "天剑"});
    ASSERT_EQ(invitations.size(), 1U);
    EXPECT_EQ(invitations[0].id, "inv-9");
    GuildController::get().sendAgreeGuildInvite(invitations[0].guild_id, invitations[0].id);
    EXPECT_EQ(lastSent<CS_AGREE_GUILD_INVITE>().id, "inv-9");
}

TEST(GuildMenu, GuildButtonsFollowTheViewersRankOverTheMembers) {
    using enum PlayerBtnFunction;
    using Buttons = std::vector<PlayerBtnFunction>;
    struct Case {
        int viewer;
        int member;
        Buttons buttons;
    };
    // A lower number is a higher rank. Rank 1 gets all three buttons over those below it, rank 2
    // loses Demise, and rank 3 keeps only GuildPosition. Equals get nothing, as in 2 over 2, and
    // neither do viewers or members with a rank outside the table, such as -1, 0 or 7.
    for (const auto& [viewer, member, buttons] : std::vector<Case>{
             {1, 2, {GuildKickOut, GuildPosition, Demise}},
             {1, 5, {GuildKickOut, GuildPosition, Demise}},
             {2, 3, {GuildKickOut, GuildPosition}},
             {2, 2, {}},
             {3, 4, {GuildPosition}},
             {3, 3, {}},
             {4, 5, {}},
             {-1, 5, {}},
             {1, 7, {}},
             {1, 0, {}},
         }) {
        EXPECT_EQ(guildMenuButtons(viewer, member), buttons) << viewer << " over " << member;
    }
}

TEST_F(GuildControllerTest, TheMembersTabDotWaitsWhileTheImpeachmentButtonWasPressed) {
    join(1, 3, SELF);
    receive(SC_GUILD_APPLY_LIST{.applies = {{.player_id = "9", .apply_time = now()}}});
    EXPECT_TRUE(guildMemberUIRedDot());
    model().MASK_BUTTON_CLICK = 1;
    EXPECT_FALSE(guildMemberUIRedDot());
    // The test never resets the mask itself, so the dot's return after the new login shows that
    // leaving cleared it. Membership and applications are sent again for the new session.
    game().doBackLogin();
    step();
    enterGame();
    join(1, 3, SELF);
    receive(SC_GUILD_APPLY_LIST{.applies = {{.player_id = "9", .apply_time = now()}}});
    EXPECT_TRUE(guildMemberUIRedDot());
}

TEST_F(GuildControllerTest, TheInfoDotNeedsAGuildWhateverTheFlags) {
    receive(SC_PLAYER_GUILD{.guild_id = GUILD_ID, .welfare = 0});
    EXPECT_TRUE(guildInfoUIRedDot());
    // Welfare 0 lights the dot and 1 puts it out.
    receive(SC_GUILD_AWARD{.welfare = 1});
    EXPECT_FALSE(guildInfoUIRedDot());
    model().setFlagValue(GUILD_FLAG_SKILL, 1);
    model().quitGuild();
    // The flag is set again after quitting, so the missing dot is due to the missing guild and not
    // to a flag that quitting cleared.
    model().setFlagValue(GUILD_FLAG_SKILL, 1);
    EXPECT_FALSE(guildInfoUIRedDot());
}

TEST_F(GuildControllerTest, TheWarehouseDotFollowsApplicationsAndTheDailyReminder) {
    join(2);
    EXPECT_FALSE(guildWareHouseRedDot()) << "an empty warehouse reminds of nothing";
    model().setGuildWareHouseCapacity(5);
    EXPECT_TRUE(guildWareHouseRedDot()) << "an officer is reminded daily";
    changeGuildWarehouseCheckTime();
    EXPECT_FALSE(guildWareHouseRedDot());
    // The daily reminder has just been used up, so the dot now comes from the application alone,
    // which also sets the GUILD_WAREHOUSE flag.
    model().initGuildWareHouseApplyList({{.apply_id = 1, .name = "甲"}});
    EXPECT_TRUE(guildWareHouseRedDot());
    EXPECT_EQ(model().getFlagValue(GUILD_WAREHOUSE), 1);
}

TEST_F(GuildControllerTest, WithoutTheOwnRecordNoRankCountsAsAnOfficer) {
    // The packet names rank 1, which would have all three buttons over rank 5, but no member list
    // has arrived with the player's own record. The rank read from the model therefore gives no
    // rights yet.
    receive(SC_PLAYER_GUILD{.guild_id = GUILD_ID, .job = 1});
    model().setGuildWareHouseCapacity(5);
    EXPECT_FALSE(guildWareHouseRedDot());
    EXPECT_TRUE(guildMenuButtons(model().getMyGuildJobId(), 5).empty());
}

class DutyWindow : public GuildTest {
protected:
    // Puts the player in a guild at rank own, with the other members named p0, p1 and so on in the
    // order of their ranks, then opens the duty window for p0. The player's rank goes into both
    // the membership packet and the member list, because the rank rules need the player's own
    // record.
    void withRanks(int own, std::vector<int> others) {
        receive(SC_PLAYER_GUILD{.guild_id = GUILD_ID, .job = own});
        std::vector<GuildMemberRecord> members{member(SELF, own)};
        for (int index = 0; const int rank : others) members.push_back(member("p" + std::to_string(index++), rank));
        receive(SC_GUILD_MMEBER_LIST{.members = members});
        open<GuildView>();
        click("lvTabs/1");  // the members' page, whose member menu opens it
        open<ChangeGuildDutyView>(std::string("p0"));
    }
};

TEST_F(DutyWindow, TheMasterMayGiveAnyRankWithRoomAndAppointsAMemberAtOnce) {
    // p0 has rank 5, two members have rank 2 and three have rank 4. The counters therefore read
    // 2/2, which is full, and 3/4, which still has room for p0.
    withRanks(1, {5, 2, 2, 4, 4, 4});
    inspect<ChangeGuildDutyView>("master");
    EXPECT_EQ(textOf("dutyItem/dutyCapacity"), "2/2");
    EXPECT_EQ(textOf("eliteItem/dutyCapacity"), "3/4");
    click("dutyItem");
    EXPECT_TRUE(showsText("该职位人数已满"));
    click("eliteItem");
    click("btn_appoint");
    EXPECT_EQ(lastSent<CS_MANAGE_JOB>().job, 4);
    EXPECT_EQ(lastSent<CS_MANAGE_JOB>().player_id, "p0");
    EXPECT_FALSE(isOpen<ChangeGuildDutyView>());

    // p1 already holds rank 2, and no rank is clicked here, so the 5 that is sent is the window's
    // initial choice.
    open<ChangeGuildDutyView>(std::string("p1"));
    click("btn_appoint");
    EXPECT_EQ(lastSent<CS_MANAGE_JOB>().job, 5) << "the member rank is chosen when the window opens";
}

TEST_F(DutyWindow, AnElderCannotGiveItsOwnRankAndARefusedPickLeavesNoneChosen) {
    withRanks(3, {5});
    click("eldersItem");
    EXPECT_TRUE(showsText("你无权任命该职位"));
    // This second pick is above the elder's rank too. After the refusals not even the initial
    // choice remains, so appointing sends nothing, asks for a choice and closes the window.
    click("dutyItem/rb1");
    click("btn_appoint");
    advanceUntil([this] { return showsText("请选择要任命的职位"); });
    EXPECT_TRUE(sent<CS_MANAGE_JOB>().empty());
    EXPECT_FALSE(isOpen<ChangeGuildDutyView>());
}

}  // namespace
