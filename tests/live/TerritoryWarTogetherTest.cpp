// Two players of one guild, each in a whole client, go to the territory war as a team: the member follows his leader
// and both fight on auto. The war ends by the fall of the enemy's flag, and both come back to the field.
#include <algorithm>

#include <fmt/format.h>

#include "core/CoreEvents.h"
#include "core/base/EventBus.h"
#include "core/net/Net.h"
#include "core/utils/Lang.h"
#include "live/support/TwoClients.h"
#include "protocol/MapProtocol.h"
#include "support/Heard.h"
#include "texts/common.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/areaWar/model/AreaWarModel.h"
#include "zelgame/areaWar/model/constData/AreaWarConst.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/team/TeamDefine.h"
#include "zelgame/team/model/TeamModel.h"

namespace {

/// The field that the team goes to before the war, and comes back to.
constexpr int TEAM_FIELD = 102;
/// How long the follower is watched on the field after the war, left alone beside his leader.
constexpr auto WATCHED = std::chrono::minutes(3);

bool fightIsOn() {
    const AreaWarModel& war = AreaWarController::getModel();
    return war.hasArea(1) && war.getArea(1).state == static_cast<int>(AreaWarConst::AreaState::Fight);
}

bool readsTheResult() {
    return game().ui().isOpened("AreaWarResultView") && !game().ui().isOpened("LoadingView") &&
           !MapTypeUtil::isInAreaWarMap();
}

}  // namespace

class TerritoryWarTogether : public TwoClients {
protected:
    /// Into the guild that holds the first territory, in the post given.
    void joinTheGuild(int post) {
        gm("level 60");
        gm(fmt::format("guildjoin 1 {}", post));
        awaitThat("the guild", [] { return GuildController::getModel().getHasGuild(); });
        playWhatComes();
    }
    /// From the hall's battlefields into the war, with the fight on auto from the HUD.
    void enterAndFightOnAuto() {
        backToHud();
        goToBattlefield(PlayHallDefine::ActivityIdList::AreaWar);
        waitFor("AreaWarNewView");
        putNoticesAside();
        click("btnEnter");
        awaitThat("the war's map", [] {
            return standsIn(MapTypeUtil::isInAreaWarMap) && !AreaWarController::getModel().getBuildList().empty();
        });
        advance(6s);  // past the lock
        if (!OnHookController::get().getIsAutoBattle()) click("handup");
        awaitThat("the fight on auto", [] { return OnHookController::get().getIsAutoBattle(); });
    }
    /// The times that the text came up anew in that time.
    int timesToldWithin(const std::string& text, std::chrono::seconds time) {
        int told = 0;
        bool shown = false;
        for (auto waited = 0s; waited < time; waited += 1s) {
            advance(1s);
            const bool shows = showsText(text);
            told += shows && !shown;
            shown = shows;
        }
        return told;
    }
};

// The follower reads the result once he is back, as his leader does, and is not told over and over that he follows.
TEST_F(TerritoryWarTogether, TheFollowerFightingOnAutoReadsTheResultAndIsNotToldOverAndOverThatHeFollows) {
    play(
        [this] {
            joinTheGuild(1);
            tell("ready", MainPlayData::get().getPlayerId());
            hear("invited");
            awaitThat("the invitation", [] { return game().ui().isOpened("TipDialogView"); });
            joinTheTeamAndFollow();
            tell("following");
            hear("flown");
            waitForMap(TEAM_FIELD);

            gm("warstation");
            gm("warstart");
            awaitThat("the war", fightIsOn);
            tell("war");
            Heard<Event::UIOpen> opened;
            enterAndFightOnAuto();
            tell("fighting");
            hear("felled");
            awaitThat("the war's end", [] { return game().ui().isOpened("AreaWarSuccessView"); });
            awaitThat("the result", readsTheResult);
            EXPECT_TRUE(TeamController::get().getSceneFollowState()) << "back on the field, still following";
            click("btnQuit");
            EXPECT_EQ(timesToldWithin(lang(text::BusyFollowingLeader), WATCHED), 0);
            const auto results = std::ranges::count_if(opened, [](const Event::UIOpen& event) {
                return event.view && event.view->getName() == "AreaWarResultView";
            });
            EXPECT_EQ(results, 1) << "the result once";
            tell("done");
        },
        [this] {
            joinTheGuild(5);
            TeamController::get().reqCreateTeam(1);
            awaitThat("the own team", [] { return TeamController::getModel().isHasTeam(); });
            TeamController::get().reqTeamInvite(hear("ready"));
            tell("invited");
            hear("following");
            gm("item 10034 1");  // a pair of fly shoes
            sendNetMsg(CS_MAP_FLYMAP{.map_id = TEAM_FIELD});
            tell("flown");
            waitForMap(TEAM_FIELD);
            hear("war");
            enterAndFightOnAuto();
            hear("fighting");
            advance(5s);
            gm("warflag 2");
            tell("felled");
            awaitThat("the result", readsTheResult);
            click("btnRank");
            waitFor("AreaWarRankView");
            backToHud();
            hear("done");
        });
}
