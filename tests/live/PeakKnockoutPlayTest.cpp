#include <algorithm>

#include <gmock/gmock.h>

#include "core/utils/Time.h"
#include "devserver/topics/schedule/ServerClock.h"
#include "live/support/AtPeakCompetition.h"
#include "zelgame/peakCompetition/view/trace/PeakCompetitionStageTraceView.h"

namespace {

using namespace std::chrono_literals;

// The honour of the sample's award rows: the battle royale's ranks 2 to 8 and surviving it, the knockout's champion,
// places 3 and 4, places 5 to 8.
constexpr std::int64_t SURVIVAL_HONOUR = 300, EIGHTH_HONOUR = 600;
constexpr std::int64_t CHAMPION_HONOUR = 1500, FOURTH_PLACE_HONOUR = 800, KNOCKOUT_EIGHTH_HONOUR = 500;
/// The raised ring of the knockout's map: the plaza of the arena's map.
constexpr engine::Vec2 RING_CENTRE{980, 520};
constexpr float RING_RADIUS = 210;

TEST_F(PeakCompetitionPlay, ASurvivorWinsAQuarterFinalByKnockOutLosesTheSemiFinalAndLeaves) {
    enterPrepareHall();
    fightInTheRoyale();
    // Ten entrants: the area ends once two bots are out, and the player stands among the eight, paid for his rank
    // and for surviving.
    const std::int64_t beforeRoyale = honour();
    waitFor<PeakCompetitionMultiCombatResultView>();
    waitForMap(MapTypeUtil::isInPeakCompetitionPrepare);
    EXPECT_LE(model().getMultiCombatResultData().myRankIdx, 8);
    EXPECT_EQ(model().getMultiCombatResultData().mySurviveTime, 999999);
    advanceUntil([beforeRoyale] { return honour() >= beforeRoyale + SURVIVAL_HONOUR + EIGHTH_HONOUR; });
    game().ui().close<PeakCompetitionMultiCombatResultView>();

    nextStage(3);
    EXPECT_TRUE(model().getEnableJoin()) << "he is in a bracket";
    PeakCompetitionController::get().openPeakCompetitionRankView(2);
    advanceUntil([] { return model().getSingleCombatRankData().size() == 8; });
    // Wounded in the battle royale.
    woundToHalf();
    nextStage(4);
    // The stage notice finds him in the hall and takes him into his ring.
    waitForMap(MapTypeUtil::isInPeakCompetitionSingleCombat);
    waitFor<PeakCompetitionSingleCombatBattleView>();
    EXPECT_EQ(model().getSingleCombatPlayerData().size(), 2U);
    for (const std::string& id : {MainPlayData::get().playerId, opponent()}) {
        const auto fighter = server.topic<dev::World>().find(id);
        ASSERT_TRUE(fighter) << id;
        EXPECT_LE(fighter->position.distance(RING_CENTRE), RING_RADIUS) << id << " starts off the raised ring";
    }
    EXPECT_EQ(model().getSingleCombatPlayerData().at(MainPlayData::get().playerId).fight,
              MainPlayData::get().getFight())
        << "the ring shows the player's own fight power";
    const MeleeFighter& own = model().getSingleCombatPlayerData().at(MainPlayData::get().playerId);
    EXPECT_EQ(own.hp, own.max_hp) << "he enters the ring whole";
    inspect<PeakCompetitionSingleCombatBattleView>("live");
    EXPECT_TRUE(platesStandClearOfThePanels());
    // Blows struck before the start's count has run out harm nobody.
    const std::int64_t whole = opponentHp();
    while (isOpen<PeakCompetitionBeginCountDownView>()) {
        click("attack_btn");
        advance(0.5s);
    }
    EXPECT_EQ(opponentHp(), whole) << "struck during the count";
    // Auto-battle has stopped: the end of the count tells him to strike, and the attack key, with no target chosen,
    // strikes the opponent blow after blow, wherever he stands. He lunges at her while she comes at him: each stops
    // before the other.
    advanceUntil([this] { return showsText(lang(text::PeakKnockoutStrike)); });
    constexpr int BLOWS = 3, PRESSES = 10;
    int blows = 0;
    for (int press = 0; press < PRESSES && blows < BLOWS && !isOpen<PeakCompetitionSingleCombatKoView>(); ++press) {
        const std::int64_t before = opponentHp();
        click("attack_btn");
        advance(0.5s);
        if (opponentHp() >= before) continue;
        EXPECT_TRUE(fightersStandApart()) << "at blow " << blows + 1 << ", one in the other";
        if (++blows == 1) {
            EXPECT_TRUE(platesStandClearOfThePanels());
            EXPECT_TRUE(platesStandApart()) << "the two names, one over the other";
            inspect<PeakCompetitionSingleCombatBattleView>("strike");
        }
    }
    // Two of his blows a critical, she may fall at the second.
    EXPECT_TRUE(blows == BLOWS || (blows == BLOWS - 1 && isOpen<PeakCompetitionSingleCombatKoView>()))
        << blows << " blows in " << PRESSES << " presses of the attack key";
    // What his blows left of the opponent falls, and lies in the ring while the player stays there.
    gm("peakwin");
    waitFor<PeakCompetitionSingleCombatSuccessView>();
    const auto fallen = SceneQueries::getActorSo(opponent());
    ASSERT_TRUE(fallen) << "the opponent vanished from the ring";
    EXPECT_TRUE(fallen->isDiedState());
    EXPECT_EQ(model().getSingleCombatResultData().result, 1);
    EXPECT_EQ(model().getSingleCombatResultData().rankIdx, 4);
    inspect<PeakCompetitionSingleCombatSuccessView>("live");
    click("btnConfirm");
    waitForMap(MapTypeUtil::isInPeakCompetitionPrepare);

    nextStage(5);
    nextStage(6);
    waitForMap(MapTypeUtil::isInPeakCompetitionSingleCombat);
    waitFor<PeakCompetitionSingleCombatBattleView>();
    advance(6s);
    // A quarter-final won pays nothing yet; the semi-final lost pays the fourth place's awards.
    const std::int64_t beforeSemiFinal = honour();
    gm("die");
    waitFor<PeakCompetitionSingleCombatFailView>();
    EXPECT_EQ(model().getSingleCombatResultData().rankIdx, 4);
    advanceUntil([beforeSemiFinal] { return honour() == beforeSemiFinal + FOURTH_PLACE_HONOUR; });
    inspect<PeakCompetitionSingleCombatFailView>("live");
    click("btnConfirm");
    waitForMap(MapTypeUtil::isInPeakCompetitionPrepare);
    EXPECT_FALSE(model().getEnableJoin()) << "out of the bracket";
}

// A fighter is made whole once, as he steps into his ring: asking to enter it again from inside heals nothing, and
// asking for the hall from there neither takes him out nor heals him. One who leaves his ring while the match runs
// gives it up to his opponent.
TEST_F(PeakCompetitionPlay, EnteringTheRingAgainHealsNothingAndLeavingItGivesUpTheMatch) {
    reachTheKnockoutRing();
    const auto self = server.topic<dev::World>().actorOf(session());
    ASSERT_TRUE(self);
    const std::int64_t half = woundToHalf();

    PeakCompetitionController::get().requestEnterCombat();
    PeakCompetitionController::get().requestEnterPrepare();
    advance(1s);
    EXPECT_TRUE(MapTypeUtil::isInPeakCompetitionSingleCombat());
    EXPECT_LE(server.topic<dev::World>().actorOf(session())->hp, half);
    EXPECT_FALSE(isOpen<PeakCompetitionSingleCombatFailView>()) << "the match is not given up";

    PeakCompetitionController::get().requestQuitWar();
    waitFor<PeakCompetitionSingleCombatFailView>();
    EXPECT_EQ(model().getSingleCombatResultData().result, 2);
    EXPECT_EQ(model().getSingleCombatResultData().rankIdx, 8);
}

// A fighter whose connection is cut comes back into his ring as he left it: the cut heals nothing, and the fight that
// had begun is not counted in again.
TEST_F(PeakCompetitionPlay, AFighterWhoComesBackAfterACutIsNotHealed) {
    reachTheKnockoutRing();
    advanceUntil([this] { return !isOpen<PeakCompetitionBeginCountDownView>(); });
    const std::int64_t half = woundToHalf();

    cutConnection();
    advanceUntil([this] { return findSession() != nullptr; });
    waitForMap(MapTypeUtil::isInPeakCompetitionSingleCombat);
    advance(0.5s);
    const auto self = server.topic<dev::World>().actorOf(session());
    ASSERT_TRUE(self);
    EXPECT_LE(self->hp, half);
    EXPECT_FALSE(isOpen<PeakCompetitionBeginCountDownView>());
}

// A fighter who is away when his match is decided (his opponent wins it by the time) hears its result and is given
// the awards of his place when he comes back, in the ring he left; its window then takes him to the hall.
TEST_F(PeakCompetitionPlay, AFighterAwayWhenHisMatchIsDecidedHearsItsResultAndIsPaidWhenBack) {
    reachTheKnockoutRing();
    const std::int64_t before = honour();
    constexpr auto PAST_THE_MATCH = 100s;
    awayAndBack([this, PAST_THE_MATCH] { advance(PAST_THE_MATCH); });
    waitFor<PeakCompetitionSingleCombatFailView>();
    EXPECT_EQ(model().getSingleCombatResultData().rankIdx, 8);
    advanceUntil([before] { return honour() == before + KNOCKOUT_EIGHTH_HONOUR; });
    click("btnConfirm");
    waitForMap(MapTypeUtil::isInPeakCompetitionPrepare);
}

// One who lies dead when his match calls him is not taken into the ring, where he would stand up whole: he revives
// first, and the call comes again. Away from the hall, the hall's trace leaves his HUD's alone.
TEST_F(PeakCompetitionPlay, AFighterLyingDeadIsCalledToHisMatchAgainOnceHeRevives) {
    enterPrepareHall();
    fightInTheRoyale();
    outOfTheRoyale();
    nextStage(3);
    PeakCompetitionController::get().requestQuitWar();
    waitForMap([] { return !MapTypeUtil::isInPeakCompetition(); });
    gm("die");
    advanceUntil([this] { return isOpen<ReliveView>(); });

    nextStage(4);
    waitFor<ActivityNoticeView>();
    EXPECT_FALSE(isOpen<PeakCompetitionStageTraceView>()) << "the hall's trace, away from the hall";
    constexpr auto PAST_THE_CALL = 5s;
    advance(PAST_THE_CALL);
    EXPECT_FALSE(MapTypeUtil::isInPeakCompetition());
    EXPECT_TRUE(MainPlayerStateUtil::getPlayerIsDied());

    click("btn_relivepoint");
    advanceUntil([] { return !MainPlayerStateUtil::getPlayerIsDied(); });
    waitForMap(MapTypeUtil::isInPeakCompetitionSingleCombat);
    waitFor<PeakCompetitionSingleCombatBattleView>();
}

// A fighter who never steps into his ring loses his match when its time runs out, though he stands whole where he is.
TEST_F(PeakCompetitionPlay, OneWhoNeverStepsIntoHisRingLosesHisMatchByTheTime) {
    RawPlayer rival(server, "rival");
    rival.gm("level 80");
    // The rival first, the player second.
    leadTheRoyaleWith(rival, 1);

    const auto away = server.topic<dev::World>().actorOf(rival.session());
    ASSERT_TRUE(away);
    away->hp = away->maxHp;
    nextStage(4);
    waitForMap(MapTypeUtil::isInPeakCompetitionSingleCombat);
    constexpr auto PAST_THE_MATCH = 95s;
    advance(PAST_THE_MATCH);
    waitFor<PeakCompetitionSingleCombatSuccessView>();
    EXPECT_EQ(model().getSingleCombatResultData().rankIdx, 4);
}

// A match that a clock moved into the next stage finds running is decided as a quarter-final still: its winner
// reaches the place of four and stands in the bracket with the quarter-final's win.
TEST_F(PeakCompetitionPlay, AMatchStillRunningWhenItsStageEndsIsDecidedByItsOwnRound) {
    RawPlayer rival(server, "rival");
    rival.gm("level 80");
    leadTheRoyaleWith(rival, 1);
    nextStage(4);
    waitForMap(MapTypeUtil::isInPeakCompetitionSingleCombat);
    waitFor<PeakCompetitionSingleCombatBattleView>();

    // The semi-finals' preparation begins at 21:18.
    gm("clockto 21 18");
    advanceUntil([] { return model().getActivityStage() == 5; });
    waitFor<PeakCompetitionSingleCombatSuccessView>();
    EXPECT_EQ(model().getSingleCombatResultData().rankIdx, 4);
    click("btnConfirm");
    waitForMap(MapTypeUtil::isInPeakCompetitionPrepare);
    PeakCompetitionController::get().openPeakCompetitionRankView(2);
    advanceUntil([] { return model().getSingleCombatRankData().contains(2); });
    EXPECT_EQ(model().getSingleCombatRankData().at(2).round, 4) << "the player, second by score";
    EXPECT_EQ(model().getSingleCombatRankState().at(0), 0) << "the rival is out";
}

// One who is away from his ring when the competition ends comes back home, alive and at peace, not into its ring or
// hall.
TEST_F(PeakCompetitionPlay, OneAwayFromHisRingWhenTheCompetitionEndsComesBackHome) {
    reachTheKnockoutRing();
    constexpr std::int64_t PAST_THE_END = (21 * 60 + 40) * 60;
    awayAndBack(
        [this] { server.topic<dev::ServerClock>().jumpTo(Time::getZeroTime(server.wholeNow()) + PAST_THE_END); });
    waitForMap([] { return !MapTypeUtil::isInPeakCompetition(); });
    EXPECT_FALSE(server.topic<dev::World>().copyOwnerOf(session()));
    const auto self = server.topic<dev::World>().actorOf(session());
    ASSERT_TRUE(self);
    EXPECT_TRUE(self->isAlive());
}

TEST_F(PeakCompetitionPlay, TheRingShowsAnOpponentStillOnHisWayInWholeAndWithHisPet) {
    RawPlayer rival(server, "rival");
    rival.gm("level 80");
    rival.gm("pet 101");
    rival.gm("petout 1");
    leadTheRoyaleWith(rival);

    nextStage(4);
    // The rival has left the hall for the ring and is not there yet when the player steps in.
    rival.send(CS_MELEE_1V1_KNOCKOUT_ENTER{});
    waitForMap(MapTypeUtil::isInPeakCompetitionSingleCombat);
    waitFor<PeakCompetitionSingleCombatBattleView>();
    const MeleeFighter& other = model().getSingleCombatPlayerData().at(rival.id());
    EXPECT_GT(other.max_hp, 0);
    EXPECT_EQ(other.hp, other.max_hp);
    EXPECT_TRUE(isVisible("conPet2")) << "his pet's panel";
}

// A clock moved past the competition's end while a match is fought ends it there: the fighter goes home, alive and
// at peace, rather than standing on in a ring that no match holds any longer.
TEST_F(PeakCompetitionPlay, AClockMovedPastTheEndDuringAMatchSendsTheFighterHomeAliveAndAtPeace) {
    reachTheKnockoutRing();
    // Knocked down just as the clock moves on.
    if (const auto self = server.topic<dev::World>().actorOf(session())) self->hp = 0;

    gm("clockto 21 40");
    waitForMap([] { return !MapTypeUtil::isInPeakCompetition(); });
    EXPECT_FALSE(server.topic<dev::World>().copyOwnerOf(session())) << "on the map he came from";
    const auto self = server.topic<dev::World>().actorOf(session());
    ASSERT_TRUE(self);
    EXPECT_TRUE(self->isAlive());
    EXPECT_EQ(dev::baseData(session()).pk_mode, GameConsts::PK_MODE_PEACE);
}

/// Five entrants: the lower half of the bracket holds one.
class PeakCompetitionAmongFew : public PeakCompetitionPlay {
protected:
    PeakCompetitionAmongFew() : PeakCompetitionPlay(2) {}
};

// One who has nobody to meet in his part of the bracket goes through as its winner would, round after round, and
// meets the player in the final; the standings of the day stay after it.
TEST_F(PeakCompetitionAmongFew, OneWithNobodyToMeetGoesThroughAsTheWinnerOfHisPartOfTheBracket) {
    enterPrepareHall();
    fightInTheRoyale();
    // Too few to fall to its target, the battle royale lasts its time.
    nextStage(3);
    outOfTheRoyale();
    winTheMatchOf(4);
    nextStage(5);
    winTheMatchOf(6);
    nextStage(7);
    PeakCompetitionController::get().openPeakCompetitionRankView(2);
    advanceUntil([] { return model().getSingleCombatRankData().size() == 5; });
    constexpr int ALONE = 5;
    EXPECT_EQ(model().getSingleCombatRankData().at(ALONE).round, 2) << "a finalist";
    // The battle royale's outcome among the bots seats the player first or second of the upper pair.
    const auto& bracket = model().getSingleCombatRankData();
    const auto own = std::ranges::find_if(
        bracket, [](const auto& seat) { return seat.second.player_info.player_id == MainPlayData::get().playerId; });
    ASSERT_NE(own, bracket.end());
    ASSERT_LE(own->first, 2) << "in the upper pair";
    PeakCompetitionBracket::States firstRound{};
    firstRound.at(own->first - 1) = 1;
    firstRound.at(ALONE - 1) = 1;
    EXPECT_EQ(model().getSingleCombatRankState(), firstRound);
    game().ui().close<PeakCompetitionRankView>();

    const std::int64_t before = honour();
    winTheMatchOf(8);
    EXPECT_EQ(model().getSingleCombatResultData().rankIdx, 1);
    advanceUntil([before] { return honour() == before + CHAMPION_HONOUR; });

    // Over, the competition's standings stay to be looked at: the champion and the battle royale's ranks.
    nextStage(0);
    PeakCompetitionController::get().openPeakCompetitionRankView(2);
    advanceUntil([] { return model().getSingleCombatChampionData().has_value(); });
    EXPECT_EQ(model().getSingleCombatChampionData()->player_id, MainPlayData::get().playerId);
    game().ui().close<PeakCompetitionRankView>();
    PeakCompetitionController::get().openPeakCompetitionRankView(1);
    advanceUntil([] { return !model().getMultiCombatRankData().empty(); });
}

}  // namespace
