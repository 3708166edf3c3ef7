#include <algorithm>
#include <array>
#include <limits>

#include <gmock/gmock.h>

#include "core/GameConsts.h"
#include "core/utils/Lang.h"
#include "devserver/topics/arena/PeakCompetition.h"
#include "devserver/topics/arena/PeakRoyale.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/world/Combat.h"
#include "devserver/topics/world/World.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "protocol/BattleProtocol.h"
#include "protocol/MapProtocol.h"
#include "protocol/PeakCompetitionProtocol.h"
#include "texts/common.h"
#include "texts/peakCompetition.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/minimap/MiniMapController.h"
#include "zelgame/minimap/view/MiniMapView.h"
#include "zelgame/peakCompetition/PeakCompetitionController.h"
#include "zelgame/peakCompetition/model/PeakCompetitionModel.h"
#include "zelgame/peakCompetition/view/enter/PeakCompetitionEnterView.h"
#include "zelgame/peakCompetition/view/knockout/PeakCompetitionKnockoutViews.h"
#include "zelgame/peakCompetition/view/notice/PeakCompetitionNoticeViews.h"
#include "zelgame/peakCompetition/view/notice/PeakCompetitionWarningView.h"
#include "zelgame/peakCompetition/view/rank/PeakCompetitionRankViews.h"
#include "zelgame/peakCompetition/view/royale/PeakCompetitionBuffListView.h"
#include "zelgame/peakCompetition/view/royale/PeakCompetitionMultiCombatTraceView.h"
#include "zelgame/peakCompetition/view/royale/PeakCompetitionRoyalePanels.h"
#include "zelgame/peakCompetition/view/trace/PeakCompetitionPrepareTraceView.h"
#include "zelgame/playhall/view/ActivityNoticeView.h"
#include "zelgame/relive/view/ReliveView.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/components/render_objects/TitleRo.h"
#include "zelgame/scene/control/SceneQueries.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/consts/StateConsts.h"
#include "zelgame/scene/model/vo/MainPlayerVo.h"
#include "zelgame/scene/scene_objects/ActorSo.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/scene/view/SceneView.h"

namespace {

using namespace std::chrono_literals;

// The honour of the sample's award rows: surviving the battle royale, its ranks 2 to 8, the knockout's places 3 and 4.
constexpr std::int64_t SURVIVAL_HONOUR = 300, EIGHTH_HONOUR = 600, FOURTH_PLACE_HONOUR = 800;
// The knockout's: its champion, and places 5 to 8.
constexpr std::int64_t CHAMPION_HONOUR = 1500, KNOCKOUT_EIGHTH_HONOUR = 500;
// The box of the preparation hall, and how many stand after a refresh.
constexpr int HALL_BOX = 930301;
constexpr std::size_t HALL_BOXES = 5;
/// The kinds of the battle royale's buff monsters.
constexpr std::array BUFF_MONSTERS{930311, 930312};
/// The raised ring of the knockout's map: the plaza of the arena's map.
constexpr engine::Vec2 RING_CENTRE{980, 520};
constexpr float RING_RADIUS = 210;

std::int64_t honour() {
    return MainPlayData::get().honor;
}

class PeakCompetitionPlay : public AgainstServer {
protected:
    explicit PeakCompetitionPlay(int bots = 20) : AgainstServer(Link::Sockets, {.bots = bots}) {}

    static PeakCompetitionModel& model() { return PeakCompetitionController::getModel(); }
    template <class V>
    void waitFor() {
        advanceUntil([] { return game().ui().isOpened<V>(); });
    }
    void waitForMap(bool (*isIn)()) {
        advanceUntil([isIn] { return isIn() && !SceneModel::get().getIsChangeMapLoading(); });
        advance(0.5s);
    }
    void startCompetition() {
        gm("level 80");
        gm("clockto 20 59");
        advance(1s);
        gm("clocknext");
        advanceUntil([] { return model().getActivityStage() == 1; });
    }
    void nextStage(int stage) {
        gm("clocknext");
        advanceUntil([stage] { return model().getActivityStage() == stage; });
    }
    /// The competition begins and the player enters its preparation hall.
    void enterPrepareHall() {
        startCompetition();
        PeakCompetitionController::get().requestEnterPrepare();
        waitForMap(MapTypeUtil::isInPeakCompetitionPrepare);
    }
    /// From the hall into the battle royale's area.
    void fightInTheRoyale() {
        nextStage(2);
        waitForMap(MapTypeUtil::isInPeakCompetitionMultiCombat);
    }

    /// Leaves him half his life, as the server and his client see it; returns what is left.
    std::int64_t woundToHalf() {
        const std::int64_t half = dev::baseData(session()).max_hp / 2;
        if (const auto self = server.topic<dev::World>().actorOf(session())) self->hp = half;
        server.topic<dev::Players>().set(session(), AttributeConsts::UPDATE_HP, half);
        return half;
    }

    /// Through the battle royale into his ring of the knockout's first round.
    void reachTheKnockoutRing() {
        enterPrepareHall();
        fightInTheRoyale();
        waitFor<PeakCompetitionMultiCombatResultView>();
        waitForMap(MapTypeUtil::isInPeakCompetitionPrepare);
        game().ui().close<PeakCompetitionMultiCombatResultView>();
        nextStage(3);
        nextStage(4);
        waitForMap(MapTypeUtil::isInPeakCompetitionSingleCombat);
        waitFor<PeakCompetitionSingleCombatBattleView>();
    }
    /// Out of the battle royale, back in the hall with its result seen.
    void outOfTheRoyale() {
        waitFor<PeakCompetitionMultiCombatResultView>();
        waitForMap(MapTypeUtil::isInPeakCompetitionPrepare);
        game().ui().close<PeakCompetitionMultiCombatResultView>();
    }
    /// Fells the opponent in his ring at the match stage, and leaves by the won window.
    void winTheMatchOf(int stage) {
        nextStage(stage);
        waitForMap(MapTypeUtil::isInPeakCompetitionSingleCombat);
        waitFor<PeakCompetitionSingleCombatBattleView>();
        gm("peakwin");
        waitFor<PeakCompetitionSingleCombatSuccessView>();
        click("btnConfirm");
        waitForMap(MapTypeUtil::isInPeakCompetitionPrepare);
    }
    /// The boxes that stand in the preparation hall.
    std::vector<Ptr<dev::Actor>> hallBoxes() {
        auto& world = server.topic<dev::World>();
        const int copy = world.copyOf(dev::PeakCompetition::PREPARE_MAP, dev::PeakCompetition::HALL_OWNER);
        std::vector<Ptr<dev::Actor>> boxes;
        for (const auto actor : world.actorsOn({dev::PeakCompetition::PREPARE_MAP, copy})) {
            const auto box = actor->template as<MapMonsterRecord>();
            if (box && box->tid == HALL_BOX && actor->hp > 0) boxes.push_back(actor);
        }
        return boxes;
    }
    /// How many of the items that the box award shows the player holds.
    static std::int64_t heldOfShown() {
        std::int64_t held = 0;
        for (const RewardRecord& item : model().getSingleCombatBoxAwardData())
            held += BagController::getModel().getCntByItemTId(item.tid);
        return held;
    }
    /// The one whom the player fights in his ring.
    static std::string opponent() {
        for (const auto& [id, fighter] : model().getSingleCombatPlayerData())
            if (id != MainPlayData::get().playerId) return id;
        return {};
    }
    static std::int64_t opponentHp() { return model().getSingleCombatPlayerData().at(opponent()).hp; }
    /// No panel of the fight covers a fighter's name plate.
    bool platesStandClearOfThePanels() const {
        for (const std::string& id : {MainPlayData::get().playerId, opponent()}) {
            const auto fighter = SceneQueries::getActorSo(id);
            const auto plate = fighter ? fighter->getRo()->getParts<::Parts::Title>() : nullptr;
            const auto name = plate ? plate->getElements().nameLabel : nullptr;
            if (!name) continue;
            for (const auto panel : {"conPlayer1", "conPlayer2", "conPet1", "conPet2"}) {
                const auto shown = findWidget(panel);
                if (shown && shown->getWorldBoundingBox().intersects(name->getWorldBoundingBox())) return false;
            }
        }
        return true;
    }
};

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
    inspect<PeakCompetitionMultiCombatResultView>("live");
    click("btnQuit");

    PeakCompetitionController::get().openPeakCompetitionRankView(1);
    advanceUntil([] { return !model().getMultiCombatRankData().empty(); });
    inspect<PeakCompetitionRankView>("live");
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
    // strikes the opponent blow after blow, wherever he stands.
    advanceUntil([this] { return showsText(lang(text::PeakKnockoutStrike)); });
    constexpr int BLOWS = 3, PRESSES = 10;
    int blows = 0;
    for (int press = 0; press < PRESSES && blows < BLOWS && !isOpen<PeakCompetitionSingleCombatKoView>(); ++press) {
        const std::int64_t before = opponentHp();
        click("attack_btn");
        advance(0.5s);
        if (opponentHp() < before) ++blows;
    }
    EXPECT_EQ(blows, BLOWS) << "in " << PRESSES << " presses of the attack key";
    EXPECT_TRUE(platesStandClearOfThePanels());
    inspect<PeakCompetitionSingleCombatBattleView>("strike");
    // What his blows left of the opponent falls.
    gm("peakwin");
    waitFor<PeakCompetitionSingleCombatSuccessView>();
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
    stopListening();
    constexpr auto PAST_THE_MATCH = 100s;
    advance(PAST_THE_MATCH);
    listenAgain();
    click("btn_sure");
    logIn("first");
    waitFor<PeakCompetitionSingleCombatFailView>();
    EXPECT_EQ(model().getSingleCombatResultData().rankIdx, 8);
    advanceUntil([before] { return honour() == before + KNOCKOUT_EIGHTH_HONOUR; });
    click("btnConfirm");
    waitForMap(MapTypeUtil::isInPeakCompetitionPrepare);
}

// One who lies dead when his match calls him is not taken into the ring, where he would stand up whole: he revives
// first, and the call comes again.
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
    constexpr auto PAST_THE_CALL = 5s;
    advance(PAST_THE_CALL);
    EXPECT_FALSE(MapTypeUtil::isInPeakCompetition());
    EXPECT_TRUE(MainPlayerStateUtil::getPlayerIsDied());

    click("btn_relivepoint");
    advanceUntil([] { return !MainPlayerStateUtil::getPlayerIsDied(); });
    waitForMap(MapTypeUtil::isInPeakCompetitionSingleCombat);
    waitFor<PeakCompetitionSingleCombatBattleView>();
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

/// More than the bots' kills can bring them in a short battle royale.
constexpr int LEADING_SCORE = 1000;

TEST_F(PeakCompetitionPlay, TheRingShowsAnOpponentStillOnHisWayInWholeAndWithHisPet) {
    RawPlayer rival(server, "rival");
    rival.gm("level 80");
    rival.gm("pet 101");
    rival.gm("petout 1");
    enterPrepareHall();
    rival.send(CS_MELEE_1V1_PROMOTION_ENTER{});
    arrive(rival);
    nextStage(2);
    waitForMap(MapTypeUtil::isInPeakCompetitionMultiCombat);
    arrive(rival);
    // The bots' fights among themselves score for them every few seconds, and this royale lasts for some: with the
    // lead in score the two still outlast it first and second, and meet in the first quarter-final.
    auto& entrants = server.topic<dev::PeakCompetition>().entrants();
    for (const std::string& id : {session().character->id(), rival.id()}) entrants.at(id).score = LEADING_SCORE;
    advance(4s);
    nextStage(3);
    waitForMap(MapTypeUtil::isInPeakCompetitionPrepare);
    arrive(rival);
    game().ui().close<PeakCompetitionMultiCombatResultView>();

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

/// Five entrants: the lower half of the bracket holds one.
class PeakCompetitionAmongFew : public PeakCompetitionPlay {
protected:
    PeakCompetitionAmongFew() : PeakCompetitionPlay(2) {}
};

// One who has nobody to meet in his part of the bracket goes through as its winner would, round after round, and
// meets the player in the final.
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
    EXPECT_EQ(model().getSingleCombatRankState(), (PeakCompetitionBracket::States{1, 0, 0, 0, 1, 0, 0, 0}));
    game().ui().close<PeakCompetitionRankView>();

    const std::int64_t before = honour();
    winTheMatchOf(8);
    EXPECT_EQ(model().getSingleCombatResultData().rankIdx, 1);
    advanceUntil([before] { return honour() == before + CHAMPION_HONOUR; });
}

// A fighter who never steps into his ring loses his match when its time runs out, though he stands whole where he is.
TEST_F(PeakCompetitionPlay, OneWhoNeverStepsIntoHisRingLosesHisMatchByTheTime) {
    RawPlayer rival(server, "rival");
    rival.gm("level 80");
    enterPrepareHall();
    rival.send(CS_MELEE_1V1_PROMOTION_ENTER{});
    arrive(rival);
    nextStage(2);
    waitForMap(MapTypeUtil::isInPeakCompetitionMultiCombat);
    arrive(rival);
    // First and second, the rival ahead: they meet in the first quarter-final.
    auto& entrants = server.topic<dev::PeakCompetition>().entrants();
    entrants.at(rival.id()).score = LEADING_SCORE + 1;
    entrants.at(session().character->id()).score = LEADING_SCORE;
    nextStage(3);
    waitForMap(MapTypeUtil::isInPeakCompetitionPrepare);
    arrive(rival);
    game().ui().close<PeakCompetitionMultiCombatResultView>();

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

}  // namespace

namespace {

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
