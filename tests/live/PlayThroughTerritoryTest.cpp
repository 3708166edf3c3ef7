// The territory war beyond its fight: while the guilds station, the player cheers for a challenger; in the war his
// camp's resources buy a war cart at the camp's keeper; after it the war's ranks list both camps.
#include <fmt/format.h>

#include "live/support/PlayThrough.h"
#include "live/support/RawPlayer.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/areaWar/model/AreaWarModel.h"
#include "zelgame/areaWar/model/constData/AreaWarConst.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/scene/utils/MapTypeUtil.h"

namespace {

AreaWarModel& territories() {
    return AreaWarController::getModel();
}

bool territoryIs(int territory, AreaWarConst::AreaState state) {
    return territories().hasArea(territory) && territories().getArea(territory).state == static_cast<int>(state);
}

/// The territory the rival guild challenges, and the resources that the camp's fights bring before the cart.
constexpr int CHALLENGED = 2;
constexpr int WAR_RESOURCES = 500;

}  // namespace

TEST_F(PlayThrough, AGuildCheersForAChallengerBuysAWarCartInItsWarAndReadsTheRanksAfter) {
    gm("level 50");
    // The master of the guild that holds the first territory, and a rival guild's player who challenges the second.
    gm("guildjoin 1 1");
    awaitThat("the guild", [] { return GuildController::getModel().getHasGuild(); });
    RawPlayer rival(server, "rival");
    rival.gm("guildjoin 2 5");
    gm("warstation");
    awaitThat("the stationing", [] { return territoryIs(CHALLENGED, AreaWarConst::AreaState::Station); });
    advance(1s);
    backToHud();

    // While the guilds station, the war window's cheer page takes one side of a pair.
    goToBattlefield(PlayHallDefine::ActivityIdList::AreaWar);
    waitFor("AreaWarNewView");
    putNoticesAside();
    click("btnCheer");
    waitFor("AreaWarCheerView");
    click("lvPair/pair/side2/btnCheer");
    waitFor("TipDialogView");
    click("btn_sure");
    awaitThat("the cheer", [] { return AreaWarController::get().isCheered(); });
    EXPECT_EQ(territories().getCheerGuild(), territories().getArea(CHALLENGED).guild_id);
    backToHud();

    gm("warstart");
    awaitThat("the war", [] { return territoryIs(1, AreaWarConst::AreaState::Fight); });
    backToHud();
    goToBattlefield(PlayHallDefine::ActivityIdList::AreaWar);
    waitFor("AreaWarNewView");
    putNoticesAside();
    click("btnEnter");
    awaitThat("the war's map",
              [] { return standsIn(MapTypeUtil::isInAreaWarMap) && !territories().getBuildList().empty(); });
    waitFor("AreaWarTraceView");
    advance(6s);  // past the lock
    gm(fmt::format("warres {}", WAR_RESOURCES));
    awaitThat("the cart's red dot", [] { return AreaWarController::get().isShowTankRedDot(); });
    click("btnExchange");
    waitFor("AreaWarExchangeView");
    click("side1/btnExchange");
    // The window closes at the exchange's answer, which may come after the news of the cart.
    awaitThat("the war cart",
              [] { return AreaWarController::get().isTankState() && !game().ui().isOpened("AreaWarExchangeView"); });
    // The cart fires in place of the skills.
    for (int shot = 0; shot < 3; ++shot) {
        click("btnFire");
        advance(1s);
    }
    // The war's time raises the coefficient that lets the buildings be hurt, the flag last, after four minutes and a
    // half: the server's clock is moved on past them. The cart and the camp's bots then fell the towers
    // and the flag.
    moveTheWarOnToItsFlags();
    fellTheEnemyFlag();
    awaitThat("the result", [this] {
        return !MapTypeUtil::isInAreaWarMap() && game().ui().isOpened("AreaWarResultView") && isInGame();
    });
    click("btnRank");
    waitFor("AreaWarRankView");
    awaitThat("the ranks", [] { return !territories().getSelfRankList().empty(); });
    // A place is won by points, on either side: a camp that won none lists no one.
    for (const auto* ranks : {&territories().getSelfRankList(), &territories().getEnemyRankList()}) {
        for (const auto& [rank, record] : *ranks) EXPECT_GT(record.score, 0) << record.player_name;
    }
    EXPECT_EQ(territories().getMyRankInfo()->exchange_car, 1) << "the cart counted";
    backToHud();
}
