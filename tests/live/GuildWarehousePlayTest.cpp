/*
 * Plays the guild warehouse through the real client screens against a server reached over sockets,
 * with a second player on a connection of his own as the other party. A GM command stocks the
 * warehouse, the screen is opened, and an item then leaves either by an officer's hand-out or by a
 * member's application that an officer grants. Each test waits for the server's record or the
 * client's model to change before it checks the result. The guild and the stock must exist before
 * the screen is opened, since the opening waits for a list with something in it.
 */
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/guild/GuildWarehouses.h"
#include "devserver/topics/guild/Guilds.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/GuildProtocol.h"
#include "protocol/MailProtocol.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/guild/view/warehouse/GuildWareHouse.h"
#include "zelgame/guild/view/warehouse/WarehouseApplyViews.h"
#include "zelgame/guild/view/warehouse/WarehouseLogView.h"

namespace {

using namespace std::chrono_literals;

constexpr int BOOK = 2070001;

// The helpers look at both ends: model() is what the client has been told, guild() is the server's
// own record, which the tests read and also change directly.
class GuildWarehousePlay : public AgainstServer {
protected:
    GuildWarehousePlay() : AgainstServer(Link::Sockets, {.bots = 2}) {}

    GuildModel& model() { return GuildController::getModel(); }
    // The result of guildOf is dereferenced unchecked, so the player must already be in a guild
    // when this is called.
    dev::Guild& guild() { return *server.topic<dev::Guilds>().store().guildOf(MainPlayData::get().getPlayerId()); }
    // Writes into the server's record, and the id must belong to a member of the player's guild.
    // Both callers join the guild again afterwards, before anything on the client relies on the
    // new value.
    void setContribution(const std::string& playerId, std::int64_t contribution) {
        guild().member(playerId)->donate_contribution = contribution;
    }
    /// The player joins guild 1 as its officer beside a mate whose contribution lets him be given an item.
    void becomeOfficerBeside(const std::string& mateId) {
        // The mate must have joined guild 1 before this runs. The wait for the guild comes before
        // the contribution is set, because guild() finds the record through the player's own
        // membership.
        gm("level 30");
        gm("guildjoin 1 1");
        advanceUntil([this] { return model().getHasGuild(); });
        setContribution(mateId, 5000);
        gm("guildjoin 1 1");
    }
    // Needs a stocked warehouse: the last wait is for a list that is not empty. It is a separate
    // wait because the view can be open before its items have arrived.
    void openWarehouse() {
        GuildController::get().openEnter();
        advance(0.5s);
        click("btn_warehouse");
        advanceUntil([] { return game().ui().isOpened<GuildWareHouse>(); });
        advanceUntil([this] { return !model().guildWareHouseList.empty(); });
    }
};

TEST_F(GuildWarehousePlay, AnOfficerHandsAnItemToAMateAndTheLogNamesIt) {
    RawPlayer mate(server, "仓库帮众");
    mate.gm("guildjoin 1 5");
    advance(0.3s);
    becomeOfficerBeside(mate.id());
    gm("guildware 2070001 3");
    openWarehouse();
    inspect<GuildWareHouse>("officer-live");

    click("manager/btn_use");
    // The mate's index in this list serves as his row number in the view. If he is missing, find
    // returns the end and the index equals the size, which the assertion catches before a wrong
    // row is clicked.
    const auto eligible = model().getAvarableGuildMemberList();
    const auto mateRow = std::ranges::find(eligible, mate.id(), &GuildMemberVo::playerId) - eligible.begin();
    ASSERT_LT(mateRow, static_cast<std::ptrdiff_t>(eligible.size())) << "the mate has enough contribution";
    const std::string row = "memberList/" + std::to_string(mateRow) + "/";
    click(row + "wtChooseHook");
    // The count starts at 1, so the first two steps bring it to 2 and 3. The third finds all 3
    // books taken and leaves it at 3.
    click(row + "btn_add");
    click(row + "btn_add");
    click(row + "btn_add");
    EXPECT_EQ(textOf(row + "label_count"), "3") << "the steps stop at the count held";
    click("btn_sure");
    // All 3 books were handed out, so the server's warehouse ends up empty rather than merely
    // smaller.
    advanceUntil([this] { return guild().warehouse.empty(); });
    // The officer who looks gets page 1 again.
    advanceUntil([this] { return model().guildWareHouseList.empty(); });

    click("manager/btn_log");
    advanceUntil([] { return game().ui().isOpened<GuildWareHouseLogView>(); });
    advanceUntil([&] { return showsText(mate.name()); });
    // The third step's 分配数量已达上限 has passed: it would stand over the log's lines.
    letMessagesPass();
    inspect<GuildWareHouseLogView>("live");
    click("myLog");
    advance(0.5s);
    inspect<GuildWareHouseLogView>("own-live");
}

// A piece handed on is the one the warehouse held, not a new one made with attributes of its own.
TEST_F(GuildWarehousePlay, AHandedOutPieceKeepsItsAttributes) {
    constexpr int SWORD = 26010004;
    // Beyond what a new sword could roll.
    const std::vector<RandomAttr> held{{.index = 5133201, .type = 201, .value = 999}};
    RawPlayer mate(server, "仓库帮众");
    mate.gm("guildjoin 1 5");
    advance(0.3s);
    becomeOfficerBeside(mate.id());
    gm("guildware 26010004 1");
    // The GM command takes effect on the server only after a while, and front() on an empty
    // warehouse would be undefined.
    advanceUntil([this] { return !guild().warehouse.empty(); });
    EXPECT_FALSE(guild().warehouse.front().award.attr_list.empty()) << "the piece is made as it comes";
    // The rolled attributes are replaced in the server's record before the screen is opened.
    // Finding exactly these in the mate's bag later shows that the same piece was passed on.
    guild().warehouse.front().award.attr_list = held;
    openWarehouse();

    click("manager/btn_use");
    const auto eligible = model().getAvarableGuildMemberList();
    const auto mateRow = std::ranges::find(eligible, mate.id(), &GuildMemberVo::playerId) - eligible.begin();
    ASSERT_LT(mateRow, static_cast<std::ptrdiff_t>(eligible.size()));
    // No step is needed here: the count starts at 1 and the warehouse holds a single sword.
    click("memberList/" + std::to_string(mateRow) + "/wtChooseHook");
    click("btn_sure");
    advanceUntil([this] { return guild().warehouse.empty(); });
    // This is the server's bag of the mate, read only once the warehouse is empty, when the
    // hand-out has been carried out.
    const auto& bag = dev::Bag::items(mate.character());
    const auto sword = std::ranges::find(bag, SWORD, &ItemRecord::tid);
    ASSERT_NE(sword, bag.end()) << "the mate is on line: it goes to his bag";
    EXPECT_EQ(sword->attr_list, held);
}

// Same hand-out as to a mate on line, but the piece has to survive a detour through a mail before
// it reaches the bag.
TEST_F(GuildWarehousePlay, APieceHandedToAnAbsentMateKeepsItsAttributesThroughTheMailbox) {
    constexpr int SWORD = 26010004;
    const std::vector<RandomAttr> held{{.index = 5133201, .type = 201, .value = 999}};
    std::string mateId;
    {
        // The inner scope ends this player's connection before anything is handed out, while his
        // membership stays on the server. Only his id is kept, copied into a string that outlives
        // him.
        RawPlayer mate(server, "离线帮众");
        mate.gm("guildjoin 1 5");
        mateId = mate.id();
        advance(0.3s);
    }
    becomeOfficerBeside(mateId);
    gm("guildware 26010004 1");
    advanceUntil([this] { return !guild().warehouse.empty(); });
    guild().warehouse.front().award.attr_list = held;
    openWarehouse();
    click("manager/btn_use");
    const auto eligible = model().getAvarableGuildMemberList();
    const auto mateRow = std::ranges::find(eligible, mateId, &GuildMemberVo::playerId) - eligible.begin();
    ASSERT_LT(mateRow, static_cast<std::ptrdiff_t>(eligible.size()));
    click("memberList/" + std::to_string(mateRow) + "/wtChooseHook");
    click("btn_sure");
    advanceUntil([this] { return guild().warehouse.empty(); });

    // The same name with Returning brings back the character who left, so the mail sent to him in
    // the meantime is his to collect.
    RawPlayer mate(server, "离线帮众", RawPlayer::Returning{});
    mate.send(CS_RECEIVE_MAIL{.mail_id = "0"});
    const auto& bag = dev::Bag::items(mate.character());
    const auto sword = std::ranges::find(bag, SWORD, &ItemRecord::tid);
    ASSERT_NE(sword, bag.end()) << "the mail's piece reaches the bag";
    EXPECT_EQ(sword->attr_list, held);
}

// Here the roles are turned round: the client is the plain member, and the officer is the raw
// connection that answers him.
TEST_F(GuildWarehousePlay, AMemberAppliesAndSeesTheOfficersGrantInTheOwnList) {
    RawPlayer officer(server, "仓库副帮主");
    officer.gm("guildjoin 1 2");
    advance(0.3s);
    gm("level 30");
    gm("guildjoin 1 5");
    advanceUntil([this] { return model().getHasGuild(); });
    // The member's own contribution is raised this time, and only after the wait, once he is in
    // the guild and has a record to change.
    setContribution(MainPlayData::get().getPlayerId(), 2000);
    gm("guildjoin 1 5");
    gm("guildware 2070001 4");
    openWarehouse();
    advanceUntil([this] { return isVisible("member/btn_use"); });
    inspect<GuildWareHouse>("member-live");
    // Taken before applying, so that the grant is checked as a difference and books already in the
    // bag do not matter.
    const std::int64_t booksBefore = BagController::getModel().getCntByItemTId(BOOK);

    click("member/btn_use");
    // One step from the starting count of 1 asks for 2 books, the number expected in the
    // application and later in the bag.
    click("btn_add");
    type("txt_reason", "升级伙伴");
    click("btn_sure");
    // One application has been used up, which shows that the client has heard back from the
    // server.
    advanceUntil([this] { return model().wareHouseApplyTimes == dev::GuildWarehouses::DAILY_APPLIES - 1; });
    // The officer may receive several lists, some of them empty. The latest one counts, once it
    // has an entry.
    advanceUntil([&officer] {
        const auto lists = officer.received<SC_GUILD_WAREHOUSE_APPLY_LIST>();
        return !lists.empty() && !lists.back().list.empty();
    });
    // Copied out, as its apply_id is still needed for the grant below.
    const auto pending = officer.received<SC_GUILD_WAREHOUSE_APPLY_LIST>().back().list.front();
    EXPECT_EQ(pending.reason, "升级伙伴");
    EXPECT_EQ(pending.item_list.award.num, 2);

    officer.send(CS_GUILD_WAREHOUSE_APPLY_AGREE{.apply_id = pending.apply_id});
    advanceUntil([&] { return BagController::getModel().getCntByItemTId(BOOK) == booksBefore + 2; });
    // State 1 marks the application as granted, and the own list shows it further down with the
    // agree image.
    advanceUntil([this] {
        return !model().guildWareHouseMyApplyList.empty() && model().guildWareHouseMyApplyList.front().state == 1;
    });
    // The member's warehouse, open all along, counts what is left.
    advanceUntil([this] {
        return !model().guildWareHouseList.empty() && model().guildWareHouseList.front().record.award.num == 2;
    });
    click("member/btn_myapply");
    advanceUntil([] { return game().ui().isOpened<GuildMyWareHouseApply>(); });
    EXPECT_TRUE(isVisible("pgv_applys/0/imgAgree"));
    letMessagesPass();
    inspect<GuildMyWareHouseApply>("granted");
    // 4 books were stocked and 2 granted, so 2 remain, on the server as well as in the client's
    // list.
    EXPECT_EQ(guild().warehouse.front().award.num, 2) << "what was granted left the warehouse";
}

}  // namespace
