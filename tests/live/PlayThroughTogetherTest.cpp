// Two players meet from the HUD: they talk, team up and travel together, share a guild that one founds and both give
// to, and one hands the other an item that waits in the mailbox.
#include <algorithm>

#include <fmt/format.h>

#include "core/utils/Lang.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/guild/GuildWarehouses.h"
#include "devserver/topics/guild/Guilds.h"
#include "live/support/PlayThrough.h"
#include "live/support/RawPlayer.h"
#include "protocol/ChatProtocol.h"
#include "protocol/GuildProtocol.h"
#include "protocol/MapProtocol.h"
#include "protocol/TeamProtocol.h"
#include "texts/common.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/mail/MailController.h"
#include "zelgame/mail/model/MailModel.h"
#include "zelgame/sociality/SocialityController.h"
#include "zelgame/sociality/model/SocialityModel.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/team/model/TeamModel.h"

namespace {

constexpr int TRAVEL_MAP = 102;
constexpr int TOGETHER_PRIVATE_CHANNEL = 7;
constexpr int TOGETHER_GUILD_CHANNEL = 4;
constexpr int ELDER = 3;
/// An item that the guild's warehouse holds for its members.
constexpr int WAREHOUSE_ITEM = 2070001;

bool hasLine(ChannelType channel, const std::string& part) {
    const auto& lines = SocialityController::getModel().getChannelData(channel);
    return std::ranges::any_of(lines, [&](const ChatVo& line) { return line.content.find(part) != std::string::npos; });
}

bool heard(RawPlayer& player, const std::string& content) {
    const auto lines = player.received<SC_CHAT>();
    return std::ranges::any_of(
        lines, [&](const SC_CHAT& line) { return line.message.content.find(content) != std::string::npos; });
}

const std::string& self() {
    return MainPlayData::get().playerId;
}

GuildModel& guild() {
    return GuildController::getModel();
}

}  // namespace

TEST_F(PlayThrough, TwoPlayersTalkTeamUpTravelTogetherAndShareAGuild) {
    gm("level 40");
    gm("gold 1000");
    RawPlayer companion(server, "fellow");
    companion.gm("level 40");
    companion.send(CS_MAP_ENTER{});
    // The story's first walk, to the elder, ends in his offer: it comes before the chat is opened, not over it.
    playWhatComes();

    // A line to the world from the chat window, and a whisper back.
    click("conMsg/bg/message");
    waitFor("SocialityView");
    advance(1s);  // it slides in from the left
    click("rb1");
    type("inputTxt", "有人同行吗");
    click("btnSend");
    awaitThat("the line at the other end", [&] { return heard(companion, "有人同行吗"); });
    companion.send(CS_CHAT{.channel = TOGETHER_PRIVATE_CHANNEL, .content = "我来", .target_id = self()});
    awaitThat("the whisper", [] { return hasLine(ChannelType::PRIVATE, "我来"); });
    backToHud();

    // The companion leads a team, the player takes its invitation, follows, and goes along to the field.
    companion.send(CS_CREATE_TEAM{.mission = 1});
    advance(0.5s);
    companion.send(CS_TEAM_INVITE{.player_id = self()});
    waitFor("TipDialogView");
    joinTheTeamAndFollow();
    companion.gm("item 10034 1");  // a pair of fly shoes
    companion.send(CS_MAP_FLYMAP{.map_id = TRAVEL_MAP});
    companion.send(CS_MAP_ENTER{});
    waitForMap(TRAVEL_MAP);

    // The player founds a guild from the HUD, takes the companion in from the applications, and donates.
    tapHud("btnGuild");
    waitFor("GuildNotJoinView");
    click("btn_createguild");
    type("Editbox_inputbox", "同舟会");
    click("btn_create");
    awaitThat("the guild", [] { return guild().getMyGuildName() == "同舟会"; });
    companion.send(CS_APPLY_GUILD{.guild_id = guild().guildId});
    takeIntoGuild(companion.id());
    companion.send(CS_CHAT{.channel = TOGETHER_GUILD_CHANNEL, .content = "多谢收留"});
    awaitThat("the guild's line", [] { return hasLine(ChannelType::GUILD, "多谢收留"); });
    backToHud();

    tapHud("btnGuild");
    waitFor("GuildView");
    const std::int64_t donated = MainPlayData::get().guildDonate;
    click("btn_donate");
    waitFor("GuildDonateView");
    click("numInput_gold/btn_add100");
    click("btn_donate");
    awaitThat("the donation", [&] { return MainPlayData::get().guildDonate > donated; });
    // The companion gives more: the fund shows his gold too, and the day's ranking puts him first.
    const std::int64_t fund = guild().getMyGuildInfo().fund;
    companion.gm("gold 500");
    companion.send(CS_PLAYER_DONATE{.type = 0, .num = 300});
    awaitThat("the companion's gift", [&] { return guild().getMyGuildInfo().fund == fund + 300 * 10; });
    awaitThat("the ranking", [&] { return textOf("rankList/0/playerName") == companion.name(); });
    EXPECT_EQ(textOf("rankList/0/donateNum"), "300");
    EXPECT_EQ(textOf("rankList/1/donateNum"), "100");
    backToHud();

    // The master makes the companion an elder from his row of the members' list.
    tapHud("btnGuild");
    waitFor("GuildView");
    tapTab("GuildMemberView");
    const auto& members = guild().getMemberList();
    const auto row = std::ranges::find(members, companion.id(), &GuildMemberVo::playerId) - members.begin();
    click(fmt::format("lvGuild/{}", row));
    tapPlayerMenu(lang(text::MenuGuildPosition));
    waitFor("ChangeGuildDutyView");
    click("eldersItem");
    click("btn_appoint");
    awaitThat("the elder", [&] { return guild().getMemberInfoById(companion.id())->guildJob == ELDER; });
    backToHud();

    // Once his gifts have earned it, the warehouse hands him what the guild holds.
    companion.gm("gold 3000");
    companion.send(CS_PLAYER_DONATE{.type = 0, .num = dev::GuildWarehouses::ASSIGN_CONTRIBUTION - 300});
    gm(fmt::format("guildware {} 1", WAREHOUSE_ITEM));
    tapHud("btnGuild");
    waitFor("GuildView");
    click("btn_warehouse");
    waitFor("GuildWareHouse");
    awaitThat("the warehouse's item", [] { return !guild().guildWareHouseList.empty(); });
    click("manager/btn_use");
    const auto eligible = guild().getAvarableGuildMemberList();
    const auto mate = std::ranges::find(eligible, companion.id(), &GuildMemberVo::playerId) - eligible.begin();
    ASSERT_LT(mate, static_cast<std::ptrdiff_t>(eligible.size())) << "his contribution lets him be given an item";
    click(fmt::format("memberList/{}/wtChooseHook", mate));
    click(fmt::format("memberList/{}/btn_add", mate));
    click("btn_sure");
    awaitThat("the companion's item",
              [&] { return server.topic<dev::Bag>().count(companion.session(), WAREHOUSE_ITEM) == 1; });
    backToHud();
}

TEST_F(PlayThrough, WhatAnOfficerHandsOutWhileThePlayerIsAwayWaitsInTheMailbox) {
    constexpr int HANDED_OUT = 2070001;
    gm("level 30");
    // A member of a guild that the account joined before.
    gm("guildjoin 1 5");
    awaitThat("the guild", [] { return GuildController::getModel().getHasGuild(); });
    RawPlayer officer(server, "deputy");
    officer.gm("level 30");
    officer.gm("guildjoin 1 2");
    officer.gm(fmt::format("guildware {} 2", HANDED_OUT));
    advance(0.5s);
    const std::string player = self();
    const std::int64_t held = BagModel::get().getCntByItemTId(HANDED_OUT);
    // The warehouse hands out to those whose donations over the weeks before have earned it.
    server.topic<dev::Guilds>().store().guildOf(player)->member(player)->donate_contribution =
        dev::GuildWarehouses::ASSIGN_CONTRIBUTION;

    returnToLogin();
    officer.send(CS_GUILD_WAREHOUSE{.page = 1});
    advance(0.5s);
    const auto stock = officer.received<SC_GUILD_WAREHOUSE>();
    ASSERT_FALSE(stock.empty());
    ASSERT_FALSE(stock.back().list.empty());
    officer.send(CS_GUILD_WAREHOUSE_ASSIGN{.id = stock.back().list.front().id, .num = 1, .player_id = player});
    advance(0.5s);
    ASSERT_EQ(officer.received<SC_GUILD_WAREHOUSE_ASSIGN>().back().code, 0);

    logIn("first");
    backToHud();
    EXPECT_TRUE(isVisible("friends/mailTag")) << "the HUD tells of the mail";
    click("friends");
    waitFor("FriendView");
    tapTab("MailView");
    const auto& mails = MailController::getModel().getMailList();
    const auto handed = std::ranges::find(mails, std::string("帮派仓库"), &MailVo::mailTitle);
    ASSERT_NE(handed, mails.end());
    click("mail" + handed->mailId);
    click("btnReceive");
    awaitThat("the item from the mail", [&] { return BagModel::get().getCntByItemTId(HANDED_OUT) == held + 1; });
    backToHud();
}
