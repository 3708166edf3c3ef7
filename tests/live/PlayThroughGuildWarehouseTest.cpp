// The guild's warehouse between two players: a member applies for an item, and the master grants it from the
// warehouse's list of applications; its log names the member.
#include <fmt/format.h>

#include "devserver/topics/guild/GuildWarehouses.h"
#include "devserver/topics/guild/Guilds.h"
#include "live/support/PlayThrough.h"
#include "live/support/RawPlayer.h"
#include "protocol/GuildProtocol.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"

namespace {

/// What the guild's fights put into its warehouse, and how much of it the member asks for.
constexpr int WAREHOUSE_BOOK = 2070001;
constexpr int STOCKED = 3, ASKED = 2;
/// The contribution that a member's donations over the weeks before have earned, which applying asks.
constexpr std::int64_t EARNED_CONTRIBUTION = 5000;

}  // namespace

TEST_F(PlayThrough, AMembersApplicationForAWarehouseItemIsGrantedByTheMasterFromTheApplicationsList) {
    RawPlayer member(server, "member");
    member.gm("guildjoin 1 5");
    gm("level 30");
    gm("guildjoin 1 1");
    awaitThat("the guild", [] { return GuildController::getModel().getHasGuild(); });
    gm(fmt::format("guildware {} {}", WAREHOUSE_BOOK, STOCKED));
    dev::Guild& guild = *server.topic<dev::Guilds>().store().guildOf(MainPlayData::get().getPlayerId());
    guild.member(member.id())->donate_contribution = EARNED_CONTRIBUTION;
    playWhatComes();

    member.send(CS_GUILD_WAREHOUSE{.page = 1});
    advance(0.5s);
    const auto stock = member.received<SC_GUILD_WAREHOUSE>();
    ASSERT_FALSE(stock.empty());
    ASSERT_FALSE(stock.back().list.empty());
    member.send(CS_GUILD_WAREHOUSE_APPLY{.id = stock.back().list.front().id, .num = ASKED, .reason = "升级伙伴"});
    advance(0.5s);
    ASSERT_EQ(member.received<SC_GUILD_WAREHOUSE_APPLY>().back().code, 0);

    // The guild window's warehouse, its applications, the member's granted.
    tapHud("btnGuild");
    waitFor("GuildJoinView");
    click("btn_warehouse");
    waitFor("GuildWareHouse");
    click("manager/btn_myapply");
    waitFor("GuildWareHouseApplyList");
    awaitThat("the application", [this] { return isVisible("pgv_applyList/0"); });
    EXPECT_EQ(textOf("pgv_applyList/0/labReason"), "升级伙伴");
    click("pgv_applyList/0/btn_agree");
    awaitThat("the grant", [&] { return guild.warehouseApplies.empty(); });
    EXPECT_EQ(guild.warehouse.front().award.num, STOCKED - ASKED) << "what was granted left the warehouse";
    game().ui().close("GuildWareHouseApplyList");
    advance(0.5s);
    click("manager/btn_log");
    waitFor("GuildWareHouseLogView");
    awaitThat("the log's line", [&] { return showsText(member.name()); });
    backToHud();
}
