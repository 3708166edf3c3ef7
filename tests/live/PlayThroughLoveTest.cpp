// The love track's deeds beyond the arena, each done where the player does it and claimed from the love window: five
// pet dungeon stages cleared and an auto-fight begun, two expeditions brought home, and a sign-up for the guild's pet
// war, whose fights count too.
#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "live/support/PlayThrough.h"
#include "zelgame/explore/ExploreController.h"
#include "zelgame/explore/ExploreDefine.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/love/LoveController.h"
#include "zelgame/love/model/LoveModel.h"
#include "zelgame/love/model/constData/LoveDefine.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/petDungeon/model/PetDungeonModel.h"
#include "zelgame/petGuildWar/PetGuildWarController.h"
#include "zelgame/petGuildWar/model/PetGuildWarModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"

namespace {

/// The expeditions of experience and of copper, and minutes past the four hours of their shortest trips.
constexpr int EXP_DOOR = 1;
constexpr int COPPER_DOOR = 3;
constexpr int TRIP_MINUTES = 245;
/// The stages that open the pet dungeon's auto-fight.
constexpr int STAGES_BEFORE_THE_AUTO_FIGHT = 5;
/// The love tasks: five pet dungeon stages cleared, and an auto-fight begun; two expeditions brought home; a sign-up
/// for the guild's pet war, and five fights in it.
constexpr int LOVE_OF_FIVE_STAGES = 201;
constexpr int LOVE_OF_AN_AUTO_FIGHT = 202;
constexpr int LOVE_OF_TWO_TRIPS = 401;
constexpr int LOVE_OF_A_SIGN_UP = 301;
constexpr int LOVE_OF_FIVE_WAR_FIGHTS = 302;
/// Saturday's guild pet war: its sign-up a few minutes before, its start, and a minute past its end.
constexpr auto WAR_SIGN_UP = "clockto 2027 1 2 19 56";
constexpr auto WAR_START = "clockto 2027 1 2 20 30";
constexpr auto WAR_OVER = "clockto 2027 1 2 21 1";
constexpr auto GUILD_NAME = "灵契盟";
/// A battle every four seconds, each putting one of the sample guilds' fighters out, settles the war within this.
constexpr int MOST_WAR_SECONDS = 480;

LoveModel& love() {
    return LoveController::getModel();
}

LoveTaskRow loveTask(int type, int id) {
    const auto tasks = love().getTaskInfoList(type);
    const auto found = std::ranges::find(tasks, id, &LoveTaskRow::id);
    return found == tasks.end() ? LoveTaskRow{} : *found;
}

PetGuildWarModel& guildPetWar() {
    return PetGuildWarController::getModel();
}

}  // namespace

class PlayThroughLove : public PlayThrough {
protected:
    /// From the HUD's love button to the page of an activity's tasks, chosen on the overview, where the task that
    /// may be claimed comes first and is claimed.
    void claimLoveTask(int type, int id) {
        tapHud("btnGirlHonor");
        waitFor("LoveGeneralTabView");
        advance(0.5s);
        click(fmt::format("lvTypes/{}", type - 1));
        waitFor("LoveContentTabView");
        advance(0.3s);
        const int value = love().getLoveValue();
        click("pgTasks/0/btnGet");
        awaitThat(fmt::format("task {} claimed", id),
                  [type, id] { return loveTask(type, id).state == LoveDefine::AlreadyGot; });
        putGainsAway();
        EXPECT_EQ(love().getLoveValue(), value) << "the love value came with the deed, not the claim";
        backToHud();
    }
    void openExpeditions() {
        tapHud("btnGirlDup");
        waitFor("PetDungeonMissionView");
        tapTab("ExploreView");
    }
};

TEST_F(PlayThroughLove, FivePetDungeonStagesClearedAndAnAutoFightBegunDoTheDungeonsLoveTasks) {
    // Companions come at the player's level, and at level 80 they clear the first chapter.
    gm("level 80");
    for (const char* pet : {"pet 101", "pet 102", "pet 103"}) gm(pet);
    awaitThat("the dungeon's formation and the love track", [] {
        return PetModel::get().getFormationPetCount(PetConst::FormationType::Dungeon) == 3 &&
               LoveController::get().isOpen();
    });
    playWhatComes();

    tapHud("btnGirlDup");
    waitFor("PetDungeonMissionView");
    for (int stage = 1; stage <= STAGES_BEFORE_THE_AUTO_FIGHT; ++stage) {
        EXPECT_EQ(loveTask(LoveDefine::GirlDup, LOVE_OF_FIVE_STAGES).curProgress, stage - 1);
        click("btnBegin");
        waitFor("PetDungeonPrewarView");
        click("btnChallenge");
        awaitThat(fmt::format("stage {}'s fight", stage),
                  [this] { return game().ui().isOpened("PetDungeonGetAwardView") || isVisible("btnSkip"); });
        if (!game().ui().isOpened("PetDungeonGetAwardView")) click("btnSkip");
        waitFor("PetDungeonGetAwardView");
        EXPECT_EQ(PetDungeonModel::get().getTopStage(), stage);
        click("btnReturn");
        awaitThat("the stages again", [] {
            return !game().ui().isOpened("PetFightView") && game().ui().isOpened("PetDungeonMissionView");
        });
        advance(0.5s);
    }
    EXPECT_EQ(loveTask(LoveDefine::GirlDup, LOVE_OF_FIVE_STAGES).state, LoveDefine::CanGet);

    click("btnAuto");
    waitFor("PetDungeonAutoView");
    click("btnStart");
    awaitThat("the auto-fight", [] { return PetDungeonModel::get().isAutoFighting(); });
    EXPECT_EQ(loveTask(LoveDefine::GirlDup, LOVE_OF_AN_AUTO_FIGHT).state, LoveDefine::CanGet);
    backToHud();

    claimLoveTask(LoveDefine::GirlDup, LOVE_OF_FIVE_STAGES);
    claimLoveTask(LoveDefine::GirlDup, LOVE_OF_AN_AUTO_FIGHT);
}

TEST_F(PlayThroughLove, TwoExpeditionsBroughtHomeDoTheLoveTaskOfTwoTrips) {
    for (const char* pet : {"pet 101", "pet 102"}) gm(pet);
    gm("level 40");
    awaitThat("the expeditions and the love track",
              [] { return ExploreController::get().isOpen() && LoveController::get().isOpen(); });
    playWhatComes();
    const int value = love().getLoveValue();

    openExpeditions();
    for (const int door : {EXP_DOOR, COPPER_DOOR}) {
        click(fmt::format("door{}/btnGo", door));
        waitFor("ExplorePopupView");
        click("btnStart");
        awaitThat(fmt::format("trip {}", door), [door] {
            return ExploreController::get().getExploreState(door) == ExploreDefine::ExploreState::OnExplore;
        });
        click("btn_close");
        awaitThat("the doors again", [] { return !game().ui().isOpened("ExplorePopupView"); });
    }
    backToHud();

    gm(fmt::format("clock {}", TRIP_MINUTES));
    awaitThat("the trips' end", [] {
        return ExploreController::get().getExploreState(EXP_DOOR) == ExploreDefine::ExploreState::Award &&
               ExploreController::get().getExploreState(COPPER_DOOR) == ExploreDefine::ExploreState::Award;
    });
    advance(1s);
    backToHud();
    openExpeditions();
    for (const int door : {EXP_DOOR, COPPER_DOOR}) {
        EXPECT_EQ(loveTask(LoveDefine::GirlExplore, LOVE_OF_TWO_TRIPS).state, LoveDefine::CanNotGet)
            << "a trip is done when it is brought home";
        click(fmt::format("door{}/scDoorState", door));
        waitFor("ExploreResultView");
        awaitThat(fmt::format("door {} free again", door), [door] {
            return ExploreController::get().getExploreState(door) == ExploreDefine::ExploreState::Free;
        });
        advance(0.5s);
        if (game().ui().isOpened("ExploreResultView")) tap({640, 20});
        awaitThat("the result away", [] { return !game().ui().isOpened("ExploreResultView"); });
    }
    awaitThat("the love task of two trips",
              [] { return loveTask(LoveDefine::GirlExplore, LOVE_OF_TWO_TRIPS).state == LoveDefine::CanGet; });
    EXPECT_GT(love().getLoveValue(), value);
    backToHud();

    claimLoveTask(LoveDefine::GirlExplore, LOVE_OF_TWO_TRIPS);
}

TEST_F(PlayThroughLove, ASignUpForTheGuildsPetWarDoesItsLoveTaskAndEachFightInTheWarCounts) {
    gm("level 50");
    // The companions of the war's formation, as draws give them.
    for (const char* pet : {"pet 101", "pet 104"}) gm(pet);
    // The gold of earlier recharges pays for the guild.
    gm("gold 1000");
    awaitThat("the war's formation and the love track", [] {
        return PetModel::get().getFormationPetCount(PetConst::FormationType::GuildWar) == 2 &&
               LoveController::get().isOpen();
    });
    playWhatComes();
    // A guild of his own, so that no guildmate can settle the war without him.
    tapHud("btnGuild");
    waitFor("GuildNotJoinView");
    click("btn_createguild");
    type("Editbox_inputbox", GUILD_NAME);
    click("btn_create");
    awaitThat("the guild", [] { return GuildController::getModel().getMyGuildName() == GUILD_NAME; });
    backToHud();

    gm(WAR_SIGN_UP);
    awaitThat("the sign-up", [] { return guildPetWar().getState() == PetGuildWarConst::State::Sign; });
    advance(1s);
    putNoticesAside();
    // The new days' loops of the guild came with the task list, which offers the first task of the story again.
    backToHud();
    goToBattlefield(PlayHallDefine::ActivityIdList::PetGuildWar);
    waitFor("PetGuildWarSignUpView");
    advance(0.5s);
    click("btnSignUp");
    awaitThat("the signed player", [] { return guildPetWar().getSignState(); });
    EXPECT_EQ(loveTask(LoveDefine::GirlGuildWar, LOVE_OF_A_SIGN_UP).state, LoveDefine::CanGet);
    backToHud();
    claimLoveTask(LoveDefine::GirlGuildWar, LOVE_OF_A_SIGN_UP);

    // The war is watched on its reports to its end.
    gm(WAR_START);
    awaitThat("the war", [] { return guildPetWar().getState() == PetGuildWarConst::State::Ing; });
    advance(1s);
    putNoticesAside();
    goToBattlefield(PlayHallDefine::ActivityIdList::PetGuildWar);
    waitFor("PetGuildWarReportView");
    const std::string& name = MainPlayData::get().getPlayerName();
    const auto ownFights = [&name] {
        const auto reports = guildPetWar().getAllReport();
        return std::ranges::count_if(reports, [&name](const GuildWarReport& report) {
            return report.attack_player_name == name || report.defend_player_name == name;
        });
    };
    // He is his guild's only fighter: the war cannot be settled before he has fought. The report list holds its
    // latest page, which still shows the fight when it comes.
    awaitFight("the player's first fight", [&] { return ownFights() > 0; }, MOST_WAR_SECONDS);
    awaitThat("the fight counted",
              [&] { return loveTask(LoveDefine::GirlGuildWar, LOVE_OF_FIVE_WAR_FIGHTS).curProgress == ownFights(); });
    backToHud();
    // The end of the war draws among its fighters.
    gm(WAR_OVER);
    waitFor("PetGuildWarLuckyView");
    backToHud();
}
