/*
 * Plays the feeding of a guild's boss against the development server, by clicks in the client's
 * window and by messages from a second player. The window tests join a guild, open the boss window
 * and then wait on GuildModel for what the server sends back. The saving test opens no window: a
 * RawPlayer feeds, the store is saved, and a second store on the same folder must find the same
 * boss.
 */
#include <fmt/format.h>

#include "devserver/topics/guild/GuildBosses.h"
#include "devserver/topics/guild/GuildStore.h"
#include "devserver/topics/guild/Guilds.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/GuildProtocol.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/guild/view/boss/GuildBossPopups.h"
#include "zelgame/guild/view/boss/GuildBossView.h"

namespace {

using namespace std::chrono_literals;

class GuildBossPlay : public AgainstServer {
protected:
    GuildBossPlay() : AgainstServer(Link::Sockets, {.bots = 2}) {}

    GuildModel& model() { return GuildController::getModel(); }
    /// A member of the sample guild whose boss has eaten `food`, with the boss window open from the guild window.
    void openBossWindowFed(int food) {
        gm("level 30");
        gm("guildjoin 1 5");
        // The food goes into the player's bag, where the first test counts what his feeds have
        // left of it.
        gm(fmt::format("bossfood {}", food));
        advanceUntil([this] { return model().getHasGuild(); });
        GuildController::get().openEnter();
        advance(0.5s);
        // Returns right after the click, so a test must itself wait for the window and for
        // guildBossInfo before reading either.
        click("btn_guildpet");
    }
};

TEST_F(GuildBossPlay, MembersFeedTheBossUntilItRisesAStage) {
    openBossWindowFed(25);
    advanceUntil([] { return game().ui().isOpened<GuildBossView>(); });
    advanceUntil([this] { return model().guildBossInfo.has_value(); });
    const int firstBoss = model().getCurBossId();
    EXPECT_EQ(firstBoss, dev::GuildBosses::FIRST_BOSS);
    // Copied now, because the loop and the food count still need the first stage's figure after
    // the boss has risen.
    const std::int64_t needed = model().guildBossInfo->max_exp;
    ASSERT_GT(needed, 0);

    click("btnFeed");
    advanceUntil([this] { return model().guildBossInfo->cur_exp == dev::GuildBosses::FEED_EXP; });
    advanceUntil([this] { return !model().getFeedRankList().empty(); });
    inspect<GuildBossView>("fed-live");
    // Starts at one feed's worth, as the click above has already given it: a need of five feeds
    // takes that click and four more here.
    for (std::int64_t fed = dev::GuildBosses::FEED_EXP; fed < needed; fed += dev::GuildBosses::FEED_EXP) {
        click("btnFeed");
        advance(0.2s);
    }
    advanceUntil([] { return game().ui().isOpened<GuildBossLvUpView>(); });
    EXPECT_NE(model().getCurBossId(), firstBoss);
    EXPECT_EQ(BagController::getModel().getCntByItemTId(dev::GuildBosses::BOSS_FOOD_TID),
              25 - needed / dev::GuildBosses::FEED_EXP);
    letMessagesPass();
    inspect<GuildBossLvUpView>("live");
}

TEST_F(GuildBossPlay, AGuildmatesFeedingFillsTheOpenWindowAndRanksHimBesideThePlayer) {
    using dev::GuildBosses;
    openBossWindowFed(5);
    advanceUntil([this] { return game().ui().isOpened<GuildBossView>() && model().guildBossInfo.has_value(); });
    const std::int64_t before = model().guildBossInfo->cur_exp;

    RawPlayer mate(server, "mate");
    mate.gm("guildjoin 1 5");
    mate.gm("bossfood 5");
    for (int feed = 0; feed < 2; ++feed) mate.send(CS_GUILD_BOSS_FEED{});
    // The player has clicked nothing yet, so this rise can only reach his open window from the
    // mate's two feeds.
    advanceUntil([&] { return model().guildBossInfo->cur_exp == before + 2 * GuildBosses::FEED_EXP; });
    click("btnFeed");
    advanceUntil([&] { return model().guildBossInfo->cur_exp == before + 3 * GuildBosses::FEED_EXP; });

    // Gives 0 for a name not yet ranked, so the wait below can poll until the player's row
    // arrives.
    const auto fedBy = [this](const std::string& name) -> std::int64_t {
        for (const GuildBossRankRecord& row : model().getFeedRankList()) {
            if (row.player_name == name) return row.value;
        }
        return 0;
    };
    advanceUntil([&] { return fedBy(MainPlayData::get().playerName) == GuildBosses::FEED_EXP; });
    EXPECT_EQ(fedBy(mate.name()), 2 * GuildBosses::FEED_EXP);
    // Two feeds against the player's one put the mate at the head of the list.
    EXPECT_EQ(model().getFeedRankList().front().player_name, mate.name());
}

class GuildBossSaved : public AgainstSavingServer {};

TEST_F(GuildBossSaved, TheBossesStageAndTodaysFeedingAreKeptWithTheGuild) {
    RawPlayer member(server, "fed");
    member.gm("guildjoin 1 5");
    member.gm("bossfood 25");
    member.gm("bossstage 2");
    for (int feed = 0; feed < 3; ++feed) member.send(CS_GUILD_BOSS_FEED{});
    const auto guild = server.topic<dev::Guilds>().store().guildOf(member.id());
    ASSERT_TRUE(guild);
    const int stage = member.received<SC_GUILD_BOSS_PANEL>().back().cur_boss_tid;
    // A stage other than the first shows that the value read back below was saved and is no fresh
    // guild's default.
    EXPECT_NE(stage, dev::GuildBosses::FIRST_BOSS);
    server.topic<dev::Guilds>().store().save();

    // As the server finds it after a restart.
    dev::GuildStore saved(folderPath());
    // Looked up in the new store, so the answer comes from the folder and not from the running
    // server's memory.
    const auto again = saved.find(guild->record.id);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->boss.tid, stage);
    EXPECT_EQ(again->boss.exp, 3 * dev::GuildBosses::FEED_EXP);
    EXPECT_EQ(again->boss.fedToday.at(member.id()), 3 * dev::GuildBosses::FEED_EXP);
}

}  // namespace
