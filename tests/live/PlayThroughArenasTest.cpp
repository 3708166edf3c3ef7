// The arenas on the server's clock, from the HUD: the tower's climb, the battle royale of the peak competition and
// the territory war, fought among bots, the last by a guild master beside the member he took in.
#include "devserver/topics/areaWar/TerritoryWar.h"
#include "devserver/topics/areaWar/WarField.h"
#include "live/support/PlayThrough.h"
#include "live/support/RawPlayer.h"
#include "protocol/AreaWarProtocol.h"
#include "protocol/GuildProtocol.h"
#include "protocol/MapProtocol.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/areaWar/model/AreaWarModel.h"
#include "zelgame/areaWar/model/constData/AreaWarConst.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/peakCompetition/PeakCompetitionController.h"
#include "zelgame/peakCompetition/model/PeakCompetitionModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/towerPVP/TowerPVPController.h"
#include "zelgame/towerPVP/model/TowerPVPModel.h"

namespace {

PeakCompetitionModel& peak() {
    return PeakCompetitionController::getModel();
}

/// Where a new character comes into the world.
constexpr int HOME_VILLAGE = 101;

AreaWarModel& war() {
    return AreaWarController::getModel();
}

}  // namespace

TEST_F(PlayThrough, ThePeakCompetitionsBattleRoyaleIsFoughtAmongBotsFromItsNotice) {
    // The competition opens at level 80, at nine in the evening.
    gm("level 80");
    gm("clockto 20 59");
    advance(1s);
    backToHud();
    gm("clocknext");
    awaitThat("the competition's opening", [] { return peak().getActivityStage() == 1; });
    gm("peakbots 16");

    waitFor("ActivityNoticeView");
    click("btnGo");
    waitFor("PeakCompetitionEnterView");
    click("btnEnter");
    awaitThat("the preparation hall",
              [this] { return standsIn(MapTypeUtil::isInPeakCompetitionPrepare) && isInGame(); });
    advance(1s);

    gm("clocknext");
    awaitThat("the battle royale",
              [this] { return standsIn(MapTypeUtil::isInPeakCompetitionMultiCombat) && isInGame(); });
    waitFor("PeakCompetitionMultiCombatTraceView");
    EXPECT_GT(peak().getTotalPlayerCount(), 1) << "the player and the bots in one area";
    strike(5);
    // The bots fight on among themselves and against him, the revives come by themselves, and once only the area's
    // last few stand, or he is out of lives, the player goes back to the hall with his place.
    awaitFight("the royale's end", [] { return game().ui().isOpened("PeakCompetitionMultiCombatResultView"); });
    awaitThat("the way back", [this] { return MapTypeUtil::isInPeakCompetitionPrepare() && isInGame(); });
    EXPECT_GT(peak().getMultiCombatResultData().myRankIdx, 0);
    click("btnQuit");
    backToHud();
}

TEST_F(PlayThrough, TheTowerIsClimbedFromItsNoticeUntilTheHallEndsIt) {
    // The tower opens at level 45, at seven in the evening, and closes at half past eight.
    gm("level 45");
    gm("clockto 18 59");
    advance(1s);
    backToHud();
    gm("clocknext");
    waitFor("ActivityNoticeView");
    click("btnGo");
    waitFor("TowerPVPEnterView");
    click("btnEnroll");
    awaitThat("the first floor",
              [] { return standsIn(MapTypeUtil::isInHuaShan) && TowerPVPController::getModel().getCur_floor() == 1; });
    waitFor("TowerPVPTraceView");
    // Auto-fight, which the tower starts, walks out of the entrance's safe circle and fights for the next floor.
    awaitThat("the second floor", [] {
        return standsIn(MapTypeUtil::isInHuaShan) && TowerPVPController::getModel().getCur_floor() == 2 &&
               !SceneModel::get().getIsChangeMapLoading();
    });
    gm("clockto 20 31");
    waitFor("TowerPVPResultView");
    awaitThat("the way out", [this] { return !MapTypeUtil::isInHuaShan() && isInGame(); });
    backToHud();
}

TEST_F(PlayThrough, FromTheVillageAGuildMasterAndTheMemberHeTookInFightTheirTerritoryWarAgainstARivalAndBots) {
    ASSERT_EQ(MainPlayData::get().mapId, HOME_VILLAGE);
    gm("level 50");
    // The master of the guild that holds the first territory, which an earlier war gave it.
    gm("guildjoin 1 1");
    awaitThat("the guild", [] { return GuildController::getModel().getHasGuild(); });
    // What the level brings (a task's walk and its offer) comes before the guild window, not over it.
    playWhatComes();
    // A second player asks to join, and the master takes him in from the guild window.
    RawPlayer comrade(server, "comrad");
    comrade.gm("level 50");
    comrade.send(CS_APPLY_GUILD{.guild_id = GuildController::getModel().guildId});
    takeIntoGuild(comrade.id());
    RawPlayer rival(server, "rival");
    rival.gm("guildjoin 2 5");
    gm("warstation");
    gm("warstart");
    awaitThat("the war", [] {
        return war().hasArea(1) && war().getArea(1).state == static_cast<int>(AreaWarConst::AreaState::Fight);
    });
    backToHud();
    goToBattlefield(PlayHallDefine::ActivityIdList::AreaWar);
    waitFor("AreaWarNewView");
    click("btnEnter");
    awaitThat("the war's map", [] { return standsIn(MapTypeUtil::isInAreaWarMap) && !war().getBuildList().empty(); });
    waitFor("AreaWarTraceView");
    // The comrade enters from his own client, onto the same war.
    auto& wars = server.topic<dev::TerritoryWar>();
    comrade.send(CS_ENTER_TERRITORY_WAR{});
    comrade.send(CS_MAP_ENTER{});
    awaitThat("the comrade's entry", [&] { return wars.fieldOf(comrade.session()) != nullptr; });
    EXPECT_EQ(wars.fieldOf(comrade.session())->place().copy, wars.fieldOf(session())->place().copy);
    advance(6s);  // past the lock
    strike(5);
    // The war's time raises the coefficient that lets the buildings be hurt, the flag last, after four minutes and a
    // half: the server's clock is moved on past them. The master and his camp's bots then fell the towers
    // and the flag.
    moveTheWarOnToItsFlags();
    fellTheEnemyFlag();
    awaitThat("the result", [this] {
        return !MapTypeUtil::isInAreaWarMap() && game().ui().isOpened("AreaWarResultView") && isInGame();
    });
    const auto comradesEnd = comrade.received<SC_TERRITORY_WAR_DESTROY_FLAG>();
    ASSERT_FALSE(comradesEnd.empty()) << "the comrade saw the flag fall";
    EXPECT_EQ(comradesEnd.back().win_camp, AreaWarConst::One) << "his camp, the holder's, won";
    EXPECT_FALSE(comradesEnd.back().award_list.empty());
    backToHud();
}
