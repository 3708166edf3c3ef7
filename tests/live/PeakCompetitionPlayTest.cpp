#include <gmock/gmock.h>

#include "core/utils/Time.h"
#include "devserver/topics/schedule/ServerClock.h"
#include "live/support/AtPeakCompetition.h"
#include "support/RowLook.h"

namespace {

using namespace std::chrono_literals;

// How many boxes stand in the hall after a refresh.
constexpr std::size_t HALL_BOXES = 5;
/// The kinds of the battle royale's buff monsters.
constexpr std::array BUFF_MONSTERS{930311, 930312};

TEST_F(PeakCompetitionPlay, TwoPlayersAndBotsGoFromTheNoticeThroughThePreparationAndTheBattleRoyaleToTheirResults) {
    gm("level 80");
    RawPlayer rival(server, "rival");
    rival.gm("level 80");
    gm("clockto 20 59");
    advance(1s);
    gm("clocknext");
    advanceUntil([] { return model().getActivityStage() == 1; });
    EXPECT_TRUE(model().getEnableJoin());
    gm("peakbots 16");

    // From the hall's notice into the entry window and on into the preparation hall.
    waitFor<ActivityNoticeView>();
    click("btnGo");
    waitFor<PeakCompetitionEnterView>();
    inspect<PeakCompetitionEnterView>("live");
    click("btnEnter");
    waitForMap(MapTypeUtil::isInPeakCompetitionPrepare);
    waitFor<PeakCompetitionPrepareTraceView>();
    rival.send(CS_MELEE_1V1_PROMOTION_ENTER{});
    arrive(rival);
    advanceUntil([] { return model().getGainedExpVal() > 0; });
    gm("peakbox");
    advanceUntil([] {
        const auto banner = game().ui().findView<PeakCompetitionWarningView>();
        return banner && banner->getWarningType() == 7;
    });

    // The battle royale: both players and the bots in one area.
    gm("clocknext");
    waitForMap(MapTypeUtil::isInPeakCompetitionMultiCombat);
    arrive(rival);
    waitFor<PeakCompetitionMultiCombatTraceView>();
    EXPECT_TRUE(game().ui().isOpened<PeakCompetitionPoisonCircleView>());
    EXPECT_EQ(model().getCurrentAreaIdx(), 1);
    EXPECT_GE(model().getTotalPlayerCount(), 18) << "the two players and at least sixteen bots";
    EXPECT_EQ(model().getCurrentLifeCount(), dev::PeakRoyale::LIVES);
    EXPECT_EQ(model().getMultiCombatMode(), 1);
    gm("peakshrink");
    advanceUntil([] { return model().getPoisonCircleData().openInnerAndOutterCircle; });

    // A death costs a revive; the panel revives the player by itself.
    gm("die");
    waitFor<PeakCompetitionRebornView>();
    advanceUntil([] { return !game().ui().isOpened<PeakCompetitionRebornView>(); });
    EXPECT_EQ(model().getCurrentLifeCount(), dev::PeakRoyale::LIVES - 1);
    waitFor<PeakCompetitionEliminationView>();
    gm("peakpk 3");
    advanceUntil([] { return model().isInMultiCombatAllPKMode(); });

    // The last revive spent, the player is out: back in the hall with his result and the awards of his rank.
    const std::int64_t honourBefore = honour();
    for (int death = 1; death <= dev::PeakRoyale::LIVES; ++death) {
        advanceUntil([] { return !game().ui().isOpened<PeakCompetitionRebornView>(); });
        advance(0.5s);
        gm("die");
        waitFor<PeakCompetitionRebornView>();
    }
    waitFor<PeakCompetitionMultiCombatResultView>();
    waitForMap(MapTypeUtil::isInPeakCompetitionPrepare);
    advanceUntil([] { return !game().ui().isOpened("LoadingView"); });
    EXPECT_GT(model().getMultiCombatResultData().myRankIdx, 0);
    advanceUntil([honourBefore] { return honour() > honourBefore; });
    EXPECT_EQ(textOf("rlblMyStatus"), lang(text::PeakStatusOut)) << "the hall's trace beside a result of no promotion";
    inspect<PeakCompetitionMultiCombatResultView>("live");
    click("btnQuit");

    PeakCompetitionController::get().openPeakCompetitionRankView(1);
    advanceUntil([] { return !model().getMultiCombatRankData().empty(); });
    inspect<PeakCompetitionRankView>("live");
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::PagedGridView>("pgvRankItemList")));
    EXPECT_FALSE(rival.received<SC_MELEE1V1_PROMOTION_INFO>().empty()) << "the second player fights in the area too";
}

TEST_F(PeakCompetitionPlay, TheHallsBoxesStandAfterEachRefreshAndOneGatheredGivesAnItemThatTheBoxAwardShows) {
    enterPrepareHall();
    auto& world = server.topic<dev::World>();
    const auto boxesStanding = [&] { return hallBoxes().size(); };
    gm("peakbox");
    advanceUntil([&] { return boxesStanding() == HALL_BOXES; });
    gm("peakbox");
    advance(0.5s);
    EXPECT_EQ(boxesStanding(), HALL_BOXES) << "a refresh puts new boxes in place of those that stood";
    // Apart, so that their names stand clear of each other.
    constexpr float NAMES_APART = 120;
    const auto boxes = hallBoxes();
    for (std::size_t first = 0; first < boxes.size(); ++first) {
        for (std::size_t second = first + 1; second < boxes.size(); ++second)
            EXPECT_GE(boxes[first]->position.distance(boxes[second]->position), NAMES_APART);
    }
    inspect<PeakCompetitionPrepareTraceView>("boxes");

    const std::int64_t before = heldOfShown();
    // The player taps the box nearest to him, walks there and opens it.
    const auto standing =
        world.actorsOn({dev::PeakCompetition::PREPARE_MAP,
                        world.copyOf(dev::PeakCompetition::PREPARE_MAP, dev::PeakCompetition::HALL_OWNER)});
    const auto self = world.actorOf(session());
    Ptr<dev::Actor> nearest;
    for (const auto actor : standing) {
        const auto box = actor->template as<MapMonsterRecord>();
        if (!box || box->tid != HALL_BOX) continue;
        if (!nearest || actor->position.distance(self->position) < nearest->position.distance(self->position))
            nearest = actor;
    }
    ASSERT_TRUE(nearest);
    tap(SceneView::instance()->rootNode->convertToWorldSpace({nearest->position.x, nearest->position.y}));
    advanceUntil([&] { return heldOfShown() > before; });
    EXPECT_EQ(heldOfShown(), before + 1);
    EXPECT_EQ(boxesStanding(), HALL_BOXES - 1);
}

// A box is gathered by one who stands beside it: a request from the village for a box of the hall, which names its id,
// neither opens it nor pays him.
TEST_F(PeakCompetitionPlay, AHallBoxIsNotGatheredFromAnotherMap) {
    enterPrepareHall();
    gm("peakbox");
    advanceUntil([&] { return hallBoxes().size() == HALL_BOXES; });
    RawPlayer rival(server, "rival");
    rival.send(CS_MAP_ENTER{});
    advance(0.2s);
    const auto box = hallBoxes().front();
    rival.send(CS_BATTLE_SKILL{.skill_id = StateConsts::GatherSkillID, .target_ids = {box->id}});
    advance(5s);
    EXPECT_EQ(hallBoxes().size(), HALL_BOXES);
    EXPECT_TRUE(rival.received<SC_BATTLE_SING>().empty());
}

TEST_F(PeakCompetitionPlay, EveryHallBoxGatheredPaysOneItemOfTheShownList) {
    enterPrepareHall();
    // Each gathering draws one of the five items, so that fifty of them draw each, the last one too.
    constexpr int REFRESHES = 10;
    const std::int64_t before = heldOfShown();
    for (int refresh = 0; refresh < REFRESHES; ++refresh) {
        gm("peakbox");
        advanceUntil([&] { return hallBoxes().size() == HALL_BOXES; });
        for (const auto box : hallBoxes()) server.topic<dev::Combat>().gathered.emit(session(), *box);
    }
    advance(1s);
    EXPECT_EQ(heldOfShown(), before + REFRESHES * static_cast<std::int64_t>(HALL_BOXES));
}

// The way in says why it is closed: before the competition, below its level, and in the knockout to one who has no
// place in a bracket.
TEST_F(PeakCompetitionPlay, TheWayInIsRefusedOutsideTheCompetitionBelowItsLevelAndOutsideTheBrackets) {
    RawPlayer other(server, "other");
    const auto refusalOfEntry = [&] {
        other.forget();
        other.send(CS_MELEE_1V1_PROMOTION_ENTER{});
        advance(0.5s);
        return other.lastRefusal();
    };
    EXPECT_EQ(refusalOfEntry(), text::PeakNotOpen);
    startCompetition();
    EXPECT_EQ(refusalOfEntry(), text::LevelTooLow);
    other.gm("level 80");
    nextStage(2);
    nextStage(3);
    EXPECT_EQ(refusalOfEntry(), text::PeakStatusOut);
    EXPECT_FALSE(server.topic<dev::World>().copyOwnerOf(other.session()));
}

// The field's buff monsters stand on its map from the start, and its entrants' positions reach the radar; auto-fight,
// which goes for monsters only there, walks to one and kills it, and its killer wears the war buff that the buff list
// shows. Another stands there a while later.
TEST_F(PeakCompetitionPlay, AutoFightKillsABuffMonsterOfTheFieldAndItsWarBuffComesOnTheKiller) {
    constexpr std::size_t STANDS = 4;
    constexpr std::array WAR_BUFFS{61101, 61102};
    const auto buffMonsters = [] { return SceneModel::get().getSceneBuffPositionData().size(); };
    enterPrepareHall();
    fightInTheRoyale();
    // Lives enough that the area outlasts the hunt, whoever falls meanwhile.
    constexpr int MANY_LIVES = 1000;
    for (auto& [id, entrant] : server.topic<dev::PeakCompetition>().entrants()) entrant.livesLeft = MANY_LIVES;
    auto& world = server.topic<dev::World>();
    const auto onTheField = world.actorsOn(world.actorOf(session())->place());
    const auto isBot = [](const auto actor) { return actor->template as<MapPlayerRecord>() && !actor->session; };
    EXPECT_GT(std::ranges::count_if(onTheField, isBot), 1) << "the area's bots fight on his field";
    advanceUntil([&] { return buffMonsters() == STANDS; });
    // The radar and the map learn where every entrant on the field stands, bots and the player.
    advanceUntil([] { return SceneModel::get().getScenePlayerPositionData().size() > 1; });
    EXPECT_THAT(SceneModel::get().getScenePlayerPositionData(),
                testing::Contains(testing::Field(&PlayerPosition::player_id, MainPlayData::get().getPlayerId())));
    // The map, once the battle's start has been counted.
    advanceUntil([this] { return !isOpen<PeakCompetitionForeshowView>(); });
    MiniMapController::get().openEnter();
    advance(0.5s);
    inspect<MiniMapView>("royale buff monsters");
    game().ui().close<MiniMapView>();

    click("handup");
    ASSERT_TRUE(OnHookController::get().getIsAutoBattle());
    advanceUntil([] { return !MainPlayData::get().getWarBuffList().empty(); });
    const int worn = MainPlayData::get().getWarBuffList().front()->buffId;
    EXPECT_THAT(WAR_BUFFS, testing::Contains(worn));
    EXPECT_EQ(buffMonsters(), STANDS - 1) << "the one killed leaves the map";
    OnHookController::get().switchOff();
    PeakCompetitionController::get().openPeakCompetitionBuffView();
    advance(0.5s);
    EXPECT_EQ(widget<zel::PagedGridView>("pgvBuffItemList").getItemCount(), 1);
    inspect<PeakCompetitionBuffListView>("live");
    PeakCompetitionController::get().closePeakCompetitionBuffView();

    constexpr auto RESPAWN = 31s;
    advance(RESPAWN);
    EXPECT_EQ(buffMonsters(), STANDS) << "its stand has a new one";
}

// A buff monster felled by what has no session of its own (a bot of the field) stands again all the same, and no
// player wears its buff.
TEST_F(PeakCompetitionPlay, ABuffMonsterFelledByABotStandsAgain) {
    constexpr std::size_t STANDS = 4;
    const auto buffMonsters = [] { return SceneModel::get().getSceneBuffPositionData().size(); };
    enterPrepareHall();
    fightInTheRoyale();
    constexpr int MANY_LIVES = 1000;
    for (auto& [id, entrant] : server.topic<dev::PeakCompetition>().entrants()) entrant.livesLeft = MANY_LIVES;
    advanceUntil([&] { return buffMonsters() == STANDS; });
    auto& world = server.topic<dev::World>();
    const auto onTheField = world.actorsOn(world.actorOf(session())->place());
    const auto bot = std::ranges::find_if(
        onTheField, [](const auto actor) { return actor->template as<MapPlayerRecord>() && !actor->session; });
    const auto monster = std::ranges::find_if(onTheField, [](const auto actor) {
        const auto record = actor->template as<MapMonsterRecord>();
        return record && std::ranges::count(BUFF_MONSTERS, record->tid) > 0;
    });
    ASSERT_NE(bot, onTheField.end());
    ASSERT_NE(monster, onTheField.end());
    server.topic<dev::Combat>().hurt(**monster, (*monster)->hp, **bot);
    advanceUntil([&] { return buffMonsters() == STANDS - 1; });
    constexpr auto RESPAWN = 31s;
    advance(RESPAWN);
    EXPECT_EQ(buffMonsters(), STANDS) << "its stand has a new one";
    EXPECT_TRUE(MainPlayData::get().getWarBuffList().empty());
}

// With all four buff monsters down, auto-fight, which strikes monsters only there, walks from wherever he stands to
// the nearest stand and waits there, and strikes the next monster the moment it stands.
TEST_F(PeakCompetitionPlay, WithEveryBuffMonsterDownAutoFightWaitsAtTheNearestStandForTheNext) {
    constexpr std::size_t STANDS = 4;
    constexpr float AT_THE_STAND = 100;
    constexpr int SKILL = 1101;
    enterPrepareHall();
    fightInTheRoyale();
    constexpr int MANY_LIVES = 1000;
    for (auto& [id, entrant] : server.topic<dev::PeakCompetition>().entrants()) entrant.livesLeft = MANY_LIVES;
    auto& world = server.topic<dev::World>();
    const auto self = world.actorOf(session());
    ASSERT_TRUE(self);
    const auto buffMonstersOnTheField = [&] {
        std::vector<Ptr<dev::Actor>> found;
        for (const auto actor : world.actorsOn(self->place())) {
            const auto monster = actor->template as<MapMonsterRecord>();
            if (monster && actor->isAlive() && std::ranges::count(BUFF_MONSTERS, monster->tid) > 0)
                found.push_back(actor);
        }
        return found;
    };
    advanceUntil([&] { return buffMonstersOnTheField().size() == STANDS; });
    // His blows, wherever he stands, fell all four, as those of his field and his client see them.
    std::vector<dev::Vec2> stands;
    for (const auto monster : buffMonstersOnTheField()) {
        stands.push_back(monster->position);
        monster->hp = 1;
        while (monster->isAlive()) server.topic<dev::Combat>().cast(*self, SKILL, monster->position, {monster->id});
    }
    advanceUntil([] { return SceneModel::get().getSceneBuffPositionData().empty(); });
    // He steps to the middle of the field, 600 from every stand.
    const dev::Vec2 middle = world.entranceOf(self->mapId);
    SceneController::get().mainPlayerMoveTo(0, middle);
    advanceUntil([&] { return self->position.distance(middle) < AT_THE_STAND; });
    const auto toNearestStand = [&] {
        float nearest = std::numeric_limits<float>::max();
        for (const dev::Vec2 stand : stands) nearest = std::min(nearest, stand.distance(self->position));
        return nearest;
    };

    click("handup");
    advanceUntil([&] { return toNearestStand() < AT_THE_STAND; });
    EXPECT_TRUE(buffMonstersOnTheField().empty()) << "he was there before any stood again";
    advanceUntil([&] {
        const auto standing = buffMonstersOnTheField();
        return std::ranges::any_of(standing, [](const auto monster) { return monster->hp < monster->maxHp; });
    });
}

// The hall revives nobody: one who lies fallen when the battle royale ends comes back into it on his feet. Nor does
// the royale's news follow him there: its free-for-all, declared after its end, leaves him at peace.
TEST_F(PeakCompetitionPlay, OneWhoLiesFallenWhenTheBattleRoyaleEndsComesBackIntoTheHallAliveAndAtPeace) {
    enterPrepareHall();
    fightInTheRoyale();
    gm("die");
    waitFor<PeakCompetitionRebornView>();
    nextStage(3);
    waitForMap(MapTypeUtil::isInPeakCompetitionPrepare);
    const auto self = server.topic<dev::World>().actorOf(session());
    ASSERT_TRUE(self);
    EXPECT_TRUE(self->isAlive());
    EXPECT_FALSE(SceneQueries::getMainPlayerVo()->isDead()) << "he stands on the screen too";
    constexpr auto PAST_THE_FREE_FOR_ALL = 80s;
    advance(PAST_THE_FREE_FOR_ALL);
    EXPECT_EQ(MainPlayData::get().pkMode, GameConsts::PK_MODE_PEACE);
    EXPECT_FALSE(isOpen<PeakCompetitionForeshowView>()) << "the free-for-all's notice";
}

// One whose connection is cut when the battle royale ends hears his result, and is given its awards, when he is back:
// in the hall, where the field of his ended area sends him.
TEST_F(PeakCompetitionPlay, OneAwayWhenTheBattleRoyaleEndsHearsHisResultInTheHallWhenBack) {
    enterPrepareHall();
    fightInTheRoyale();
    const std::int64_t before = honour();
    awayAndBack([this] {
        auto& clock = server.topic<dev::ServerClock>();
        clock.jumpTo(*clock.nextChange());
    });
    EXPECT_EQ(server.topic<dev::PeakCompetition>().stage(), 3);
    waitForMap(MapTypeUtil::isInPeakCompetitionPrepare);
    waitFor<PeakCompetitionMultiCombatResultView>();
    advanceUntil([before] { return honour() > before; });
}

// What the preparation trace counts as gained the player has: his experience rises with it.
TEST_F(PeakCompetitionPlay, TheHallsExperienceComesOnThePlayer) {
    enterPrepareHall();
    const std::int64_t gained = model().getGainedExpVal();
    const std::int64_t held = MainPlayData::get().exp;
    const int level = MainPlayData::get().level;
    advanceUntil([gained] { return model().getGainedExpVal() > gained; });
    advance(0.5s);
    EXPECT_TRUE(MainPlayData::get().exp > held || MainPlayData::get().level > level);
}

// One away from the battle royale until the whole competition is over hears his result, and is paid, at home.
TEST_F(PeakCompetitionPlay, OneAwayFromTheBattleRoyaleUntilTheEndHearsHisResultAtHome) {
    enterPrepareHall();
    fightInTheRoyale();
    const std::int64_t before = honour();
    constexpr std::int64_t PAST_THE_END = (21 * 60 + 40) * 60;
    awayAndBack(
        [this] { server.topic<dev::ServerClock>().jumpTo(Time::getZeroTime(server.wholeNow()) + PAST_THE_END); });
    waitForMap([] { return !MapTypeUtil::isInPeakCompetition(); });
    waitFor<PeakCompetitionMultiCombatResultView>();
    advanceUntil([before] { return honour() > before; });
}

// The battle royale takes in those who wait in the hall: one who has left it for home stays where he is.
TEST_F(PeakCompetitionPlay, OneWhoHasLeftTheHallIsNotTakenIntoTheBattleRoyale) {
    enterPrepareHall();
    PeakCompetitionController::get().requestQuitWar();
    waitForMap([] { return !MapTypeUtil::isInPeakCompetition(); });
    nextStage(2);
    advance(2s);
    EXPECT_FALSE(MapTypeUtil::isInPeakCompetition());
    EXPECT_FALSE(server.topic<dev::World>().copyOwnerOf(session()));
}

// A player whose connection is cut in the preparation hall comes back into it on a new one, by which the competition
// reaches him from then on: the hall's experience flows to him again and the battle royale takes him in.
TEST_F(PeakCompetitionPlay, OneWhoseConnectionIsCutInTheHallGoesOnInTheCompetition) {
    enterPrepareHall();
    cutConnection();
    advanceUntil([this] { return isInGame(); });
    waitForMap(MapTypeUtil::isInPeakCompetitionPrepare);
    const std::int64_t gained = model().getGainedExpVal();
    constexpr auto TWO_FLOWS_OF_EXPERIENCE = 11s;
    advance(TWO_FLOWS_OF_EXPERIENCE);
    EXPECT_GT(model().getGainedExpVal(), gained) << "the hall's experience";
    fightInTheRoyale();
}

// Only the competition's copies hold its maps; one who stands on one outside any copy (where a stop of the server left
// him) leaves it by its leave, and his next entry starts him in the village.
TEST_F(PeakCompetitionPlay, NobodyIsLeftOnTheHallsMapOutsideItsCopy) {
    gm("level 80");
    auto& world = server.topic<dev::World>();
    const auto toTheOpenHall = [&] {
        world.changeMap(session(), dev::PeakCompetition::PREPARE_MAP,
                        world.entranceOf(dev::PeakCompetition::PREPARE_MAP));
        waitForMap(MapTypeUtil::isInPeakCompetitionPrepare);
    };
    toTheOpenHall();
    PeakCompetitionController::get().requestQuitWar();
    waitForMap([] { return !MapTypeUtil::isInPeakCompetition(); });
    EXPECT_EQ(dev::baseData(session()).map_id, dev::World::HOME_MAP);

    toTheOpenHall();
    returnToLogin();
    logIn("first");
    EXPECT_EQ(dev::baseData(session()).map_id, dev::World::HOME_MAP);
    EXPECT_FALSE(MapTypeUtil::isInPeakCompetition());
}

}  // namespace
