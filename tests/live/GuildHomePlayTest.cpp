#include <algorithm>
#include <string>

#include "devserver/topics/guild/GuildHome.h"
#include "devserver/topics/guild/Guilds.h"
#include "devserver/topics/world/World.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/ChatProtocol.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/guild/view/trace/GuildBossTask.h"
#include "zelgame/guild/view/trace/GuildTask.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/props/view/PropUse.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/components/render_objects/TitleRo.h"
#include "zelgame/scene/scene_objects/FigureUtil.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/scene/view/SceneView.h"

namespace {

using namespace std::chrono_literals;

constexpr int GUILD_BOSS_ACTIVITY = 107;

class GuildHomePlay : public AgainstServer {
protected:
    GuildHomePlay() : AgainstServer(Link::Sockets, {.bots = 2}) {}

    GuildModel& model() { return GuildController::getModel(); }
    Ptr<dev::Actor> bossOnTheHome() {
        const auto guild = server.topic<dev::Guilds>().store().guildOf(MainPlayData::get().getPlayerId());
        dev::World& world = server.topic<dev::World>();
        const int copy = world.copyOf(dev::GuildHome::HOME_MAP, guild->record.id);
        for (const auto& actor : world.actorsOn({dev::GuildHome::HOME_MAP, copy})) {
            if (actor->as<MapMonsterRecord>()) return actor;
        }
        return nullptr;
    }
    void enterTheHome() {
        GuildController::get().sendGuildEntermap();
        advanceUntil([] { return MapTypeUtil::isInGuildHome() && !game().ui().isOpened("LoadingView"); });
    }
    /// A master of level 30 in his guild's home summons its boss as the activity begins.
    void summonTheBossAtHome() {
        gm("level 30");
        gm("guildjoin 1 1");
        advanceUntil([this] { return model().getHasGuild(); });
        enterTheHome();
        gm("clockto 19 31");
        advanceUntil([] { return PlayHallController::getModel().checkIsActivityIng(GUILD_BOSS_ACTIVITY); });
        GuildController::get().sendGuildBossSummon(GuildController::NORMAL_SUMMON);
        advanceUntil([this] { return bossOnTheHome() != nullptr; });
    }
    /// Walks towards the boss's ground, where auto-battle finds it, and sets upon it: the fight's own approach brings
    /// him up to it.
    void fightTheBoss() {
        advanceUntil([] {
            return !MainPlayerStateUtil::getPlayerIsChangingMap() && MainPlayerStateUtil::getPlayerIsIdle() &&
                   !game().ui().isOpened("LoadingView");
        });
        SceneController::get().mainPlayerMoveTo(0, {1200, 740});
        advance(3s);
        click("imgBossHead");
    }
};

TEST_F(GuildHomePlay, TheMasterEntersTheHomeSummonsTheBossDuringTheActivityFightsItAndFindsItGoneTheNextDay) {
    gm("level 30");
    gm("guildjoin 1 1");
    advanceUntil([this] { return model().getHasGuild(); });
    GuildController::get().sendGuildEntermap();
    advanceUntil([] { return MapTypeUtil::isInGuildHome(); });
    advanceUntil([] { return game().ui().isOpened<GuildTask>(); });
    untilThePlayerStandsOnTheMap();
    inspect<GuildTask>("home-live");

    gm("clockto 19 31");
    advanceUntil([] { return PlayHallController::getModel().checkIsActivityIng(GUILD_BOSS_ACTIVITY); });
    advanceUntil([] { return game().ui().isOpened<GuildBossTask>(); });
    // In his guild's home the HUD holds the guild boss's start notice back: he stands where it would send him. (The
    // tower, which ran too, is above his level.)
    EXPECT_FALSE(game().ui().isOpened("ActivityNoticeView"));
    GuildController::get().sendGuildBossSummon(GuildController::NORMAL_SUMMON);
    advanceUntil([this] { return model().getBossTid() != 0; });
    ASSERT_TRUE(bossOnTheHome()) << "the boss stands on the guild's own copy";

    fightTheBoss();
    advanceUntil([this] { return !model().getGuildBossHurtList().empty(); });
    // The rider fights the large boss from before it, where its fire and his hits leave both in sight.
    expectToFightFromBeforeHisTarget();
    inspect<GuildBossTask>("fighting-live");
    // Low on health, the boss is shielded by the guild's buff, which soaks up the hits until it is gone.
    bossOnTheHome()->hp = bossOnTheHome()->maxHp / 5;
    advanceUntil([this] { return model().guildTotalBuff > 0 && model().guildLeftBuff < model().guildTotalBuff; });
    EXPECT_TRUE(isVisible("wtShiedl"));
    gm("bossshield 0");
    bossOnTheHome()->hp = 1;
    advanceUntil([this] { return model().guildBossInfo && model().guildBossInfo->summon_state == 2; });
    advanceUntil([this] { return model().getGuildWareHouseCapacity() > 0; });
    // The hall's row counts the day's boss as fought.
    advanceUntil([] { return PlayHallController::getModel().getActivityInfoById(GUILD_BOSS_ACTIVITY).progress == 1; });
    advanceUntil([] { return game().ui().isOpened("GuildBossCutDownView"); });
    advance(2.5s);  // the felled boss has lain down and gone, and his plate with him
    ASSERT_TRUE(game().ui().isOpened("GuildBossCutDownView"));
    inspect("GuildBossCutDownView", "live");

    gm("copper 100000");
    click("btnBonfire");
    click("btnWine");
    click("btn_sure");
    advanceUntil([this] { return model().fireTimes == 1; });
    advanceUntil([this] { return model().totalExpFromFire > 0; });
    inspect<GuildBossTask>("bonfire-live");
    // The gift pack of his first entry waits on the quick-use card, which leaves the plates of the felled boss's
    // chests, and every other plate around him, in sight.
    ASSERT_TRUE(game().ui().isOpened<PropUse>());
    const engine::Rect card = view<PropUse>().getChildByPath("panel")->getDerivedRect();
    int plates = 0;
    for (const auto& [id, object] : SceneController::get().scene()->getAllSo()) {
        const auto plate = FigureUtil::titleOf(*object);
        if (!plate || !plate->isShown()) continue;
        ++plates;
        EXPECT_FALSE(card.intersects(plate->getShownBox())) << "the card covers the plate of " << id;
    }
    EXPECT_GE(plates, 4) << "his own and the three chests'";

    // On the next day the felled boss is yesterday's: the home shows its own trace again without a step off it.
    gm("clockto 10 0");
    advanceUntil([] { return game().ui().isOpened<GuildTask>(); });
    EXPECT_FALSE(game().ui().isOpened<GuildBossTask>());
    EXPECT_TRUE(MapTypeUtil::isInGuildHome());
    EXPECT_EQ(model().getBossTid(), 0);

    click("btnQuit");
    advanceUntil([] { return !MapTypeUtil::isInGuildHome(); });
}

TEST_F(GuildHomePlay, ASuperSummonAfterTheFelledBossBringsTheNextStageAndNamesItsSummoner) {
    summonTheBossAtHome();
    gm("bossshield 0");
    bossOnTheHome()->hp = 1;
    fightTheBoss();
    advanceUntil([this] { return model().guildBossInfo && model().guildBossInfo->summon_state == 2; });

    gm("gold 1000");
    GuildController::get().sendGuildBossSummon(GuildController::SUPER_SUMMON);
    advanceUntil([this] { return model().guildBossInfo->dir_summon_state == 1; });
    const GuildBossPanel& panel = *model().guildBossInfo;
    EXPECT_EQ(panel.summon_player_name, MainPlayData::get().getPlayerName());
    EXPECT_EQ(panel.summon_player_id, MainPlayData::get().getPlayerId()) << "the window's label opens his menu by it";
    EXPECT_EQ(panel.summon_player_lv, 30);
    EXPECT_EQ(panel.summon_player_guild_name, model().getMyGuildName());
    EXPECT_TRUE(bossOnTheHome()) << "the next stage's boss stands on the home";
}

TEST_F(GuildHomePlay, ABossLeftStandingWaitsOnTheHomeWhileItsActivityRunsAndLeavesWithItsEnd) {
    summonTheBossAtHome();

    // Everybody steps off the home a while: the boss is found there again.
    GuildController::get().sendGuildLeavemap();
    advanceUntil([] { return !MapTypeUtil::isInGuildHome(); });
    enterTheHome();
    EXPECT_TRUE(bossOnTheHome()) << "the summoned boss waits on the home while its activity runs";

    // Unfelled at the activity's end, it leaves, and the next evening's boss comes at its summon.
    gm("clockto 20 1");
    advanceUntil([this] { return model().guildBossInfo && model().guildBossInfo->summon_state == 2; });
    EXPECT_FALSE(bossOnTheHome());
    EXPECT_EQ(model().getBossTid(), 0);
    advance(1s);
    EXPECT_FALSE(isVisible("superCall")) << "no super summon is offered once the activity is over";
    gm("clockto 19 31");
    advanceUntil([] { return PlayHallController::getModel().checkIsActivityIng(GUILD_BOSS_ACTIVITY); });
    advanceUntil([this] { return model().guildBossInfo && model().guildBossInfo->summon_state == 0; });
    GuildController::get().sendGuildBossSummon(GuildController::NORMAL_SUMMON);
    advanceUntil([this] { return bossOnTheHome() != nullptr; });
    advanceUntil([this] { return model().guildBossInfo->summon_state == 1; });
}

TEST_F(GuildHomePlay, OneWhoLeavesHisGuildOnItsHomeIsTakenOffIt) {
    gm("level 30");
    gm("guildjoin 1 5");
    advanceUntil([this] { return model().getHasGuild(); });
    enterTheHome();
    GuildController::get().sendQuitGuild();
    advanceUntil([this] { return !model().getHasGuild(); });
    advanceUntil([] { return !MapTypeUtil::isInGuildHome(); });
    EXPECT_FALSE(server.topic<dev::World>().copyOwnerOf(session())) << "no guild's home holds him";
}

TEST_F(GuildHomePlay, AMemberRemindsTheOfficersThatTheBossWaitsOnceAMinute) {
    RawPlayer master(server, "久候帮主");
    master.gm("guildjoin 1 1");
    gm("level 30");
    gm("guildjoin 1 5");
    advanceUntil([this] { return model().getHasGuild(); });
    enterTheHome();
    gm("clockto 19 31");
    advanceUntil([this] { return game().ui().isOpened<GuildBossTask>() && isVisible("btnRemindMaster"); });
    const std::string guildId = model().guildId;
    const auto reminders = [&master, &guildId] {
        const auto lines = master.received<SC_CHAT_SYSTEM>();
        return std::ranges::count(lines, guildId, &SC_CHAT_SYSTEM::guild_id);
    };
    master.forget();
    click("btnRemindMaster");
    click("btnRemindMaster");
    advance(0.5s);
    EXPECT_EQ(reminders(), 1) << "the guild's channel tells the master; a second press within the minute, nothing";
    advance(61s);
    click("btnRemindMaster");
    advance(0.5s);
    EXPECT_EQ(reminders(), 2);
}

// A master far above the boss fells it alone, his blows passing its last health and beating on the guild's shield: the
// damage list gives him no more than the boss's whole health.
TEST_F(GuildHomePlay, AMasterWhoFellsTheBossAloneHasDealtNoMoreThanItsWholeHealth) {
    gm("level 300");
    gm("guildjoin 1 1");
    advanceUntil([this] { return model().getHasGuild(); });
    enterTheHome();
    gm("clockto 19 31");
    advanceUntil([] { return game().ui().isOpened("ActivityNoticeView"); });
    game().ui().close("ActivityNoticeView");
    GuildController::get().sendGuildBossSummon(GuildController::NORMAL_SUMMON);
    advanceUntil([this] { return model().getBossTid() != 0; });
    fightTheBoss();
    advanceUntil([this] { return model().guildBossInfo && model().guildBossInfo->summon_state == 2; });
    advanceUntil([this] { return !model().getGuildBossHurtList().empty() && model().bossCurHp == 0; });

    const auto& hurt = model().getGuildBossHurtList();
    ASSERT_EQ(hurt.size(), 1U);
    EXPECT_EQ(hurt.front().player_id, MainPlayData::get().getPlayerId());
    // His pet's blows took some of it for nobody.
    EXPECT_LE(hurt.front().hurt, model().bossMaxHp);
    EXPECT_GT(hurt.front().hurt, model().bossMaxHp / 2);
    const std::string share = textOf("myHurt");
    EXPECT_LE(std::stod(share), 100.0) << share;
}

}  // namespace
