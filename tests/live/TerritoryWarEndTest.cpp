// The end of a territory war for a member who fights beside his guild's master: whatever he was doing when the war
// ended, dead, in a tank, back from a cut connection or still on his way in, he is paid once and reads the result
// once he is out of the war map.
#include <functional>

#include "core/utils/Lang.h"
#include "devserver/topics/areaWar/TerritoryWar.h"
#include "devserver/topics/world/World.h"
#include "live/support/AtTerritoryWar.h"
#include "live/support/RawPlayer.h"
#include "protocol/AreaWarProtocol.h"
#include "protocol/MapProtocol.h"
#include "protocol/TeamProtocol.h"
#include "support/WidgetSearch.h"
#include "texts/common.h"
#include "zelgame/areaWar/model/constData/AreaWarConst.h"
#include "zelgame/areaWar/topics/AreaWarInside.h"
#include "zelgame/areaWar/view/AreaWarEndWindows.h"
#include "zelgame/areaWar/view/AreaWarNewView.h"
#include "zelgame/areaWar/view/AreaWarTipsView.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/loading/view/LoadingView.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/team/model/TeamModel.h"

namespace {

using namespace std::chrono_literals;

constexpr int TANK_RESOURCE = 500;

class TerritoryWarEnd : public AtTerritoryWar {
protected:
    void SetUp() override {
        AtTerritoryWar::SetUp();
        gm("level 50");
        // The master of the guild that holds the first territory, and the player one of its members.
        leader.gm("level 50");
        leader.gm("guildjoin 1 1");
        gm("guildjoin 1 5");
        advanceUntil([] { return GuildController::getModel().getHasGuild(); });
        startTheWar();
        leader.send(CS_ENTER_TERRITORY_WAR{});
        leader.send(CS_MAP_ENTER{});
        advanceUntil([this] { return server.topic<dev::TerritoryWar>().fieldOf(leader.session()) != nullptr; });
        _field = server.topic<dev::TerritoryWar>().fieldOf(leader.session());
    }

    static std::string me() { return MainPlayData::get().getPlayerId(); }
    /// The war of the player's guild, which goes on being known after its end.
    dev::WarField& field() { return *_field; }
    void enterTheWar() {
        AreaWarController::get().enterScene();
        advanceUntil([] { return MapTypeUtil::isInAreaWarMap() && !war().getBuildList().empty(); });
        advance(6s);  // past the lock
    }
    static bool readsTheResult() {
        return game().ui().isOpened<AreaWarResultView>() && !game().ui().isOpened<LoadingView>() &&
               !MapTypeUtil::isInAreaWarMap();
    }
    /// The war ends while the player is as `before` left him; he is paid once and reads what he was paid.
    void expectTheResultAfter(const std::function<void()>& before, const std::function<void()>& end) {
        before();
        const std::int64_t copper = MainPlayData::get().getCopper();
        end();
        advanceUntil(readsTheResult);
        const auto log = field().logs.find(me());
        ASSERT_NE(log, field().logs.end()) << "paid with those inside";
        std::int64_t paid = 0;
        for (const RewardRecord& reward : log->second.award_list)
            paid += reward.tid == BagDefine::VirtualItem::Copper ? reward.num : 0;
        advance(1s);
        EXPECT_EQ(MainPlayData::get().getCopper(), copper + paid) << "once";
        EXPECT_GT(paid, 0);
    }
    void expectTheResultAfter(const std::function<void()>& before) {
        expectTheResultAfter(before, [this] { leader.gm("warflag 2"); });
    }
    /// The player asks to enter, and the server counts him in the war before his client has loaded its map.
    void setOut() {
        AreaWarController::get().enterScene();
        advanceUntil([this] { return field().fighter(me()) != nullptr; });
        const auto figure = server.topic<dev::World>().find(me());
        ASSERT_TRUE(!figure || figure->place() != field().place()) << "not yet arrived";
    }

    /// Whether the player is told, at any moment of that time, that he follows his leader.
    bool isToldHeFollowsWithin(std::chrono::seconds time) {
        for (auto waited = 0s; waited < time; waited += 1s) {
            advance(1s);
            if (showsText(lang(text::BusyFollowingLeader))) return true;
        }
        return false;
    }

    RawPlayer leader{server, "leader"};
    Ptr<dev::WarField> _field;
};

TEST_F(TerritoryWarEnd, DeadWhenTheFlagFalls) {
    expectTheResultAfter([this] {
        enterTheWar();
        gm("die");
        advance(1s);
    });
}

TEST_F(TerritoryWarEnd, InATankWhenTheFlagFalls) {
    expectTheResultAfter([this] {
        enterTheWar();
        gm(fmt::format("warres {}", TANK_RESOURCE));
        advanceUntil([] { return war().getResource() >= TANK_RESOURCE; });
        walkToTheKeeper();
        AreaWarInside::get().sendTerritoryWarExchangeTank(AreaWarInside::PAY_RESOURCE, AreaWarConst::Atk);
        advanceUntil([] { return AreaWarController::get().isTankState(); });
    });
}

TEST_F(TerritoryWarEnd, BackFromACutConnectionWhenTheFlagFalls) {
    expectTheResultAfter([this] {
        enterTheWar();
        cutConnection();
        advanceUntil([] { return !GameData::get().isOnLine(); });
        advanceUntil([this] { return isInGame() && GameData::get().isOnLine(); });
        advance(3s);
        ASSERT_TRUE(MapTypeUtil::isInAreaWarMap());
    });
}

// The war ends while the player's client still loads the war map.
TEST_F(TerritoryWarEnd, OnTheWayInWhenTheFlagFalls) {
    expectTheResultAfter([this] { setOut(); });
}

TEST_F(TerritoryWarEnd, OnTheWayInWhenTheTimeRunsOut) {
    expectTheResultAfter([this] { setOut(); }, [this] { gm("clockto 20 31"); });
}

// One whose connection was cut when the flag fell did not fight to the end: he comes back outside the finished war.
TEST_F(TerritoryWarEnd, OffLineWhenTheFlagFallsComesBackOutsideTheWar) {
    enterTheWar();
    cutConnection();
    advanceUntil([this] { return !server.playerOf(me()); });
    leader.gm("warflag 2");
    advanceUntil([this] { return isInGame() && GameData::get().isOnLine(); });
    advanceUntil([] { return !MapTypeUtil::isInAreaWarMap() && !game().ui().isOpened<LoadingView>(); });
    EXPECT_FALSE(field().logs.contains(me()));
}

// The connection is cut while the end counts down, and its leaving is lost with it: he still comes out of the war.
TEST_F(TerritoryWarEnd, CutWhileTheEndCountsDownComesOutOfTheWarAndReadsTheResult) {
    enterTheWar();
    leader.gm("warflag 2");
    advanceUntil([] { return game().ui().isOpened<AreaWarSuccessView>(); });
    cutConnection();
    advanceUntil([] { return !GameData::get().isOnLine(); });
    advanceUntil([this] { return isInGame() && GameData::get().isOnLine(); });
    advanceUntil(readsTheResult);
}

// With every field fought out the war is over for all: the hall and the cities stop saying that it runs.
TEST_F(TerritoryWarEnd, AWarWhoseOnlyFieldIsFoughtOutEndsInTheHallAndOnTheCities) {
    enterTheWar();
    leader.gm("warflag 2");
    advanceUntil(readsTheResult);
    game().ui().close<AreaWarResultView>();
    advanceUntil(
        [] { return !PlayHallController::getModel().checkIsActivityIng(PlayHallDefine::ActivityIdList::AreaWar); });
    EXPECT_TRUE(stateIs(1, AreaWarConst::AreaState::Occupy)) << "the master's guild keeps its city";
    dismissNotice();
    AreaWarController::get().openEnter();
    advance(1s);
    ASSERT_TRUE(game().ui().isOpened<AreaWarNewView>());
    inspect<AreaWarNewView>("after the war");
    int cities = 0;
    for (; isVisible(fmt::format("lvWar/{}", cities)); ++cities) {
        const auto countdown = findWidget(fmt::format("lvWar/{}/labTime", cities));
        if (!countdown) continue;
        const std::string text = WidgetSearch::textOf(*countdown);
        EXPECT_EQ(text.find("后结束"), std::string::npos) << cities << ": " << text;
        EXPECT_EQ(text.find("0分00秒"), std::string::npos) << cities << ": the next stationing is a week away";
    }
    EXPECT_GE(cities, 4);
}

TEST_F(TerritoryWarEnd, AFallenOwnFlagShowsTheDefeatWhoseCountDownTakesThePlayerOut) {
    enterTheWar();
    EXPECT_TRUE(game().ui().isOpened<AreaWarTipsView>()) << "the warning overlay stands over the war map";
    leader.gm("warflag 1");  // the flag of the player's own camp
    advanceUntil([] { return game().ui().isOpened<AreaWarDefeatView>(); });
    EXPECT_FALSE(game().ui().isOpened<AreaWarSuccessView>());
    advanceUntil(readsTheResult);
    EXPECT_FALSE(game().ui().isOpened<AreaWarTipsView>());
}

// A member who follows the master fights the war on auto; the war ends, both come out, where the follow takes over
// from the fighting: he reads the result like the others, and standing beside his leader is not nagged that he
// follows him.
TEST_F(TerritoryWarEnd, AFollowerFightingOnAutoReadsTheResultAndIsNotToldOverAndOverThatHeFollows) {
    leader.send(CS_CREATE_TEAM{.mission = 1});
    advance(0.5s);
    leader.send(CS_TEAM_INVITE{.player_id = me()});
    confirm();
    advanceUntil([] { return TeamController::getModel().getTeamMemberNum() == 2; });
    TeamController::get().reqTeamFollowState(1);
    advanceUntil([] { return TeamController::get().isSelfFollowState(); });

    expectTheResultAfter(
        [this] {
            enterTheWar();
            OnHookController::get().startHookByCondition();
            advance(1s);
            ASSERT_TRUE(OnHookController::get().getIsAutoBattle());
        },
        [this] {
            leader.gm("warflag 2");
            advanceUntil([] { return game().ui().isOpened<AreaWarSuccessView>(); });
            leader.send(CS_LEAVE_TERRITORY_WAR{});
            leader.send(CS_MAP_ENTER{});
        });
    EXPECT_TRUE(TeamController::get().getSceneFollowState()) << "back on the field, still following";
    EXPECT_FALSE(OnHookController::get().getIsAutoBattle()) << "the follow took over from the fighting";
    game().ui().close<AreaWarResultView>();
    EXPECT_FALSE(isToldHeFollowsWithin(5min));
}

}  // namespace
