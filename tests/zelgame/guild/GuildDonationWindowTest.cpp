/*
 * Drives the donation window as a player would: the tests feed server packets to the game, click
 * widgets by path, and read back labels, visibility and the requests sent. Each test enters a
 * guild through asMaster, which leaves the player and one other member, p2, in the list. The
 * packets that set up a case mostly come before the window opens, and those that follow it check
 * that an open window keeps up. A step after a packet lets the interface catch up before it is
 * read.
 */
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "platform/ui/scroll/PagedGridView.h"
#include "protocol/GuildProtocol.h"
#include "protocol/PlayerProtocol.h"
#include "protocol/PropsProtocol.h"
#include "schema/guild.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildFixture.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/guild/model/donation/GuildDonation.h"
#include "zelgame/guild/view/donate/GuildDonateView.h"

namespace {

using namespace std::chrono_literals;

TEST_F(InTheGuild, TheDonationWindowOpenedAgainStillFollowsTheFund) {
    asMaster();
    // The second round checks that a window opened after a close still hears the packets. The fund
    // differs each time, 1300 and then 1400, so a label left from the first round cannot pass.
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        GuildController::get().openGuildDonateView(false);
        step();
        const std::int64_t fund = 1200 + opening * 100;
        receive(SC_GUILD_INFO{.name = "青云阁", .level = 3, .master_id = SELF, .fund = fund});
        step();
        // Both funds have four digits; the label goes on with a slash and the next level's need,
        // which this test leaves out.
        EXPECT_EQ(textOf("guildMoney").substr(0, 4), std::to_string(fund));
        close<GuildDonateView>();
        advance(0.1s);
    }
}

TEST_F(InTheGuild, TheFundLineReadsTheFundOverTheNextLevelsNeed) {
    asMaster();
    GuildController::get().openGuildDonateView(false);
    step();
    receive(SC_GUILD_INFO{.name = "青云阁", .level = 3, .master_id = SELF, .fund = 0});
    step();
    // The guild is at level 3, so the need shown is the one in the record for level 4.
    const auto next = GuildModel::getGuildMaxMemberInfo(4);
    ASSERT_TRUE(next);
    EXPECT_EQ(textOf("guildMoney"), "0/" + std::to_string(next->donate));
    // Climbs until no further level has a record, so the test finds the top level from the tables
    // and holds when levels are added.
    int top = 4;
    while (GuildModel::getGuildMaxMemberInfo(top + 1)) ++top;
    receive(SC_GUILD_INFO{.name = "青云阁", .level = top, .master_id = SELF, .fund = 82487});
    step();
    EXPECT_EQ(textOf("guildMoney"), "82487/已满级");
}

// A medal is earned by giving: members who gave nothing today show their place as a number, even among the first three.
TEST_F(InTheGuild, TodaysDonationBoardGivesNoMedalToMembersWhoGaveNothing) {
    asMaster();
    // p2 is already a member through asMaster, so this update gives his record a donation, while
    // p3 below is new. That makes three members: the giver in row 0, and the player and p3, who
    // gave nothing today, in rows 1 and 2.
    GuildMemberRecord giver = member("p2", 5);
    giver.daily_contribution = 300;
    receive(SC_GUILD_MEMBER_UPDATE{.member = giver});
    receive(SC_GUILD_MEMBER_UPDATE{.member = member("p3", 5)});
    GuildController::get().openGuildDonateView(false);
    step();
    EXPECT_TRUE(isVisible("rankList/0/rankIcon"));
    for (const int row : {1, 2}) {
        SCOPED_TRACE(row);
        const std::string at = "rankList/" + std::to_string(row) + "/";
        EXPECT_FALSE(isVisible(at + "rankIcon"));
        EXPECT_TRUE(isVisible(at + "rankNum"));
        EXPECT_EQ(textOf(at + "rankNum"), std::to_string(row + 1));
    }
}

// A board longer than its frame scrolls with its bar beside the rows, and the column heads stand over their columns.
TEST_F(InTheGuild, TheDonationBoardsBarRunsBesideItsRows) {
    constexpr std::array GIVERS{"凌霄子", "萧临渊", "林听雨", "沈若溪", "江景行", "宁远舟",
                                "顾长歌", "苏慕白", "温如玉", "秦朗月", "叶孤城"};
    constexpr float SCROLL_BAR_REACH = 6;
    asMaster();
    for (int place = 0; const char* name : GIVERS) {
        GuildMemberRecord giver = member("p" + std::to_string(++place), 5);
        giver.player_name = name;
        // place has already been raised for this giver, so it runs from 1 to 11: the first gives
        // 100 today and the last 0, and the subtraction never falls below zero.
        giver.daily_contribution = static_cast<std::int64_t>(GIVERS.size() - place) * 10;
        receive(SC_GUILD_MEMBER_UPDATE{.member = giver});
    }
    GuildController::get().openGuildDonateView(false);
    step();
    inspect<GuildDonateView>("board");
    auto& board = widget<zel::PagedGridView>("rankList");
    // Without enough rows to scroll there would be no bar to keep clear of, and the check below
    // would prove nothing.
    ASSERT_GT(board.getScrollLimit(), 0);
    const float barEdge = board.getDerivedRect().right() - SCROLL_BAR_REACH;
    for (const auto& [index, row] : board.getVisitItems()) {
        EXPECT_LE(row->getDerivedRect().right(), barEdge) << "the bar ran over row " << index;
    }
    // The heads are the row above the board: rank, name and donation.
    const auto heads = board.getParentWidget()->getParentWidget()->getWidgets().front()->getWidgets();
    // The third head is compared by its centre with the donation in the first row, with one unit
    // of tolerance.
    EXPECT_NEAR(heads.at(2)->getDerivedRect().center().x, widget("rankList/0/donateNum").getDerivedRect().center().x, 1)
        << "the donations stand under their head";
    // The history opens at its first, wherever today's board was left.
    board.jumpToChildByIndex(static_cast<int>(GIVERS.size()) - 1);
    step();
    // The board must really have left its start, or the 0 expected after the change of tab would
    // hold anyway.
    ASSERT_GT(board.getBeginIndex(), 0);
    click("tabAlltime");
    EXPECT_EQ(board.getBeginIndex(), 0);
}

// A player with nothing to give is told what he lacks, not asked for an amount he could not enter.
TEST_F(InTheGuild, ADonationWithoutGoldSaysSoAndTokensGivenUpToTheAllowanceLeaveTheBox) {
    asMaster();
    // The gold is emptied before the window opens, so nothing can be entered and the press must
    // name the shortage.
    MainPlayData::get().gold = 0;
    GuildController::get().openGuildDonateView(false);
    step();
    click("btn_donate");
    EXPECT_TRUE(showsText("元宝不足"));
    EXPECT_FALSE(showsText("请先输入捐献数量"));
    EXPECT_TRUE(sent<CS_PLAYER_DONATE>().empty());
    dropFloatingMessages();

    // 30 tokens in the bag against an allowance of 10: the button enters as many as both permit,
    // which is 10.
    receive(SC_BAG_DATA{BagModel::BAG, 100, {{1, GuildDonation::GUILD_TOKEN_TID, 30, 1}}});
    receive(SC_TODAY_TOKEN{.num = 10});
    click("guildToken/btn_add100");
    EXPECT_EQ(textOf("guildToken/guildTokenNum"), "10");
    click("btn_donate");
    ASSERT_EQ(lastSent<CS_PLAYER_DONATE>().num, 10);
    receive(SC_PLAYER_DONATE{.code = 0, .type = 1, .num = 10, .add_contribution = 30, .add_fund = 300});
    // 20 tokens remain after the donation, enough to cover the 10 entered. It is the allowance of
    // 0 in the next packet that must empty the box.
    receive(SC_BAG_UPDATE{BagModel::BAG, {{1, GuildDonation::GUILD_TOKEN_TID, 20, 1}}});
    receive(SC_TODAY_TOKEN{.num = 0});
    step();
    EXPECT_EQ(textOf("guildToken/guildTokenNum"), "0") << "none may be given today";
}

// The amounts stay entered after a donation, for the next: a second tap before the answer would give them again.
TEST_F(InTheGuild, ADonationIsSentOnceUntilItsAnswer) {
    asMaster();
    // 1000 gold covers both donations of 100, so a missing second request can't be put down to a
    // lack of gold.
    MainPlayData::get().gold = 1000;
    GuildController::get().openGuildDonateView(false);
    step();
    click("numInput_gold/btn_add100");
    click("btn_donate");
    click("btn_donate");
    ASSERT_EQ(sent<CS_PLAYER_DONATE>().size(), 1U);
    EXPECT_EQ(lastSent<CS_PLAYER_DONATE>().num, 100);
    // This answer ends the wait. The next press needs no new entry, because the 100 is still in
    // the box.
    receive(SC_PLAYER_DONATE{.code = 0, .type = 0, .num = 100, .add_contribution = 100, .add_fund = 1000});
    click("btn_donate");
    EXPECT_EQ(sent<CS_PLAYER_DONATE>().size(), 2U) << "the answer frees the next";
}

}  // namespace
