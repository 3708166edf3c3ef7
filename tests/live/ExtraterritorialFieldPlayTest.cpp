#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "devserver/topics/dup/Dungeons.h"
#include "devserver/topics/session/Accounts.h"
#include "devserver/topics/world/Combat.h"
#include "devserver/topics/world/World.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "platform/base/Owner.h"
#include "platform/base/Preferences.h"
#include "protocol/DupProtocol.h"
#include "protocol/ExtraterritorialWarProtocol.h"
#include "protocol/GuildProtocol.h"
#include "protocol/MapProtocol.h"
#include "protocol/SysProtocol.h"
#include "protocol/TaskProtocol.h"
#include "protocol/TowerPVPProtocol.h"
#include "support/Heard.h"
#include "texts/common.h"
#include "texts/extraterritorialWar.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/dup/topics/DupFieldDungeons.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarController.h"
#include "zelgame/extraterritorialWar/model/ExtraterritorialWarModel.h"
#include "zelgame/extraterritorialWar/view/ChooseDupEntranceView.h"
#include "zelgame/extraterritorialWar/view/ExtraterritorialBossEntranceView.h"
#include "zelgame/extraterritorialWar/view/ExtraterritorialDupEntranceView.h"
#include "zelgame/extraterritorialWar/view/ExtraterritorialDupMainView.h"
#include "zelgame/extraterritorialWar/view/ExtraterritorialDupTicketView.h"
#include "zelgame/extraterritorialWar/view/ExtraterritorialTaskTraceView.h"
#include "zelgame/extraterritorialWar/view/ExtraterritorialWarMainView.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/moduleNotifi/ModuleNotifiEvents.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/vo/MainPlayerVo.h"
#include "zelgame/scene/model/vo/PlayerVo.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/task/TaskController.h"
#include "zelgame/task/model/TaskDefine.h"
#include "zelgame/task/model/TaskModel.h"
#include "zelgame/task/model/TaskRecords.h"
#include "zelgame/task/view/TaskDialogs.h"
#include "zelgame/tip/view/rewards/GetItemView.h"

namespace {

using namespace std::chrono_literals;

class ExtraterritorialFieldPlay : public AgainstServer {
protected:
    ExtraterritorialFieldPlay() : AgainstServer(Link::Sockets) {}

    static ExtraterritorialWarModel& field() { return ExtraterritorialWarController::getModel(); }
    /// A player of the field's level, with gold to buy tickets, goes in and sees its trace panel.
    void enterTheFieldWithGold() {
        gm("level 80");
        gm("gold 1000");
        advanceUntil([] { return ExtraterritorialWarController::get().isFunctionOpen(); });
        ExtraterritorialWarController::get().requestEnterWar();
        advanceUntil([] {
            return game().ui().isOpened<ExtraterritorialTaskTraceView>() && !game().ui().isOpened("LoadingView");
        });
    }

    /// Holds the test's callbacks.
    Owner owner;
};

TEST_F(ExtraterritorialFieldPlay, ThePlayerEntersWithAnActionClaimsABoxMeetsTheFireAndGoesBack) {
    gm("level 80");
    const int home = MainPlayData::get().mapId;
    bool arrived = false;
    ExtraterritorialWarController::get().enterWarAndChallenge({owner, [&arrived] { arrived = true; }});
    advanceUntil([&arrived] { return arrived; });
    EXPECT_TRUE(MapTypeUtil::isInExtraterritorialWar());

    gm("fieldactive 60");
    advanceUntil([] { return field().getRedDotState(); });
    ExtraterritorialWarController::get().requestReceiveActiveAward(1);
    advanceUntil([] { return field().getTaskVo().getReceivedAwardIdxList().contains(1); });
    ExtraterritorialWarController::get().requestReceiveActiveAward(2);
    advanceUntil([] { return field().getTaskVo().getReceivedAwardIdxList().contains(2); });
    EXPECT_FALSE(field().getRedDotState()) << "box 3 needs 90";
    // A box claimed again, or one not yet reached, pays nothing.
    const std::int64_t copper = MainPlayData::get().getCopper();
    ExtraterritorialWarController::get().requestReceiveActiveAward(2);
    advance(0.5s);
    EXPECT_FALSE(field().claimLatch().isHeld()) << "the refusal frees the next claim";
    ExtraterritorialWarController::get().requestReceiveActiveAward(3);
    advance(1s);
    EXPECT_EQ(MainPlayData::get().getCopper(), copper);
    EXPECT_EQ(field().getTaskVo().getReceivedAwardIdxList().size(), 2U);

    gm("fieldfire 900 1200 300");
    advanceUntil([] { return field().checkPoisonCircleWhetherAppear(); });
    gm("fieldfireoff");
    advanceUntil([] { return !field().checkPoisonCircleWhetherAppear(); });

    ExtraterritorialWarController::get().requesetQuitWar();
    advanceUntil([home] { return MainPlayData::get().mapId == home; });
}

// What the player claims or buys in the field is no drop: a box's awards are listed as awards, a ticket is told by a
// notice, and neither lies on the ground nor counts among today's drops on the trace panel.
TEST_F(ExtraterritorialFieldPlay, AClaimedBoxAndABoughtTicketAreNoDrops) {
    enterTheFieldWithGold();
    const std::string dropCount = MainPlayData::get().getPlayerId() + ExtraterritorialWarDefine::DROP_COUNT_KEY;
    const Heard<Event::AddSceneDrops> grounded;
    static constexpr int BOX_WITH_AN_ITEM = 3;
    gm("fieldactive 90");
    advanceUntil([] { return field().getRedDotState(); });
    ExtraterritorialWarController::get().requestReceiveActiveAward(BOX_WITH_AN_ITEM);
    advanceUntil([] { return field().getTaskVo().getReceivedAwardIdxList().contains(BOX_WITH_AN_ITEM); });
    advance(0.5s);
    EXPECT_TRUE(game().ui().isOpened<GetItemView>()) << "the box's awards are listed";
    DupFieldDungeons::get().requestBuyTicket(10001);
    advanceUntil([] { return BagController::getModel().getCntByItemTId(34010001) == 1; });
    advance(0.5s);
    EXPECT_TRUE(grounded.empty());
    EXPECT_EQ(game().preferences().getInt(dropCount), 0);
    EXPECT_FALSE(isVisible("dropDot"));
}

// At midnight the day's activity starts again at 0 with every box unclaimed, and the player is told so at once.
TEST_F(ExtraterritorialFieldPlay, ANewDayStartsTheActivityAgainWithEveryBoxUnclaimed) {
    gm("level 80");
    gm("fieldactive 60");
    advanceUntil([] { return field().getRedDotState(); });
    ExtraterritorialWarController::get().requestReceiveActiveAward(1);
    advanceUntil([] { return field().getTaskVo().getReceivedAwardIdxList().contains(1); });

    gm("newday");
    advanceUntil([] { return field().getTaskVo().getActiveValue() == 0; });
    EXPECT_TRUE(field().getTaskVo().getReceivedAwardIdxList().empty());
}

// A cut between the request and the arrival drops the action that waited, but not the page chosen for the trace panel;
// one inside the field comes back there, with its panel, its score and its fire, and the way out still leads to where
// the player came from.
TEST_F(ExtraterritorialFieldPlay, ACutDropsTheWaitingActionAndOneInsideTheFieldComesBackThere) {
    gm("level 80");
    const int home = MainPlayData::get().mapId;
    const auto cutAndComeBack = [this] {
        cutConnection();
        advanceUntil([this] { return !isInGame(); });
        advanceUntil([this] { return isInGame() && !game().ui().isOpened("LoadingView"); });
        advance(1s);
    };
    bool ran = false;
    ExtraterritorialWarController::get().enterWarAndChallenge({owner, [&ran] { ran = true; }},
                                                              ExtraterritorialWarDefine::showTask);
    cutAndComeBack();
    // Whether the request went out before the cut or not, the player goes in now.
    if (!MapTypeUtil::isInExtraterritorialWar()) ExtraterritorialWarController::get().requestEnterWar();
    advanceUntil([] { return game().ui().isOpened<ExtraterritorialTaskTraceView>(); });
    advance(1s);
    EXPECT_FALSE(ran);
    EXPECT_EQ(view<ExtraterritorialTaskTraceView>().getShowType(), ExtraterritorialWarDefine::showTask);

    gm("fieldactive 60");
    gm("fieldfire 900 1200 300");
    advanceUntil([] { return field().getRedDotState() && field().checkPoisonCircleWhetherAppear(); });
    // All the player's data comes again, as after a long cut.
    server.topic<dev::Accounts>().requireFullResume(*session().character);
    cutAndComeBack();
    EXPECT_TRUE(MapTypeUtil::isInExtraterritorialWar());
    EXPECT_TRUE(game().ui().isOpened<ExtraterritorialTaskTraceView>());
    EXPECT_TRUE(field().checkPoisonCircleWhetherAppear());
    EXPECT_TRUE(SceneModel::get().getPoisonCircleVo()) << "the scene burns again";
    EXPECT_EQ(field().getTaskVo().getActiveValue(), 60);
    ExtraterritorialWarController::get().requestReceiveActiveAward(1);
    advanceUntil([] { return field().getTaskVo().getReceivedAwardIdxList().contains(1); });
    ExtraterritorialWarController::get().requesetQuitWar();
    advanceUntil([home] { return MainPlayData::get().mapId == home; });
}

// A player who wants to be reminded is asked, when the bosses refresh, whether to go; going takes him into the field
// and up to the boss's NPC, whose entrance opens. Their close reminds nobody.
TEST_F(ExtraterritorialFieldPlay, TheRefreshReminderTakesThePlayerToTheBossAndTheCloseRemindsNobody) {
    gm("level 80");
    advanceUntil([] { return ExtraterritorialWarController::get().isFunctionOpen(); });
    game().preferences().setBool(ExtraterritorialWarDefine::BOSS_REFRESH_KEY, true);
    const std::string reminder = lang(text::BossRefreshRemindText);
    gm("fieldboss 0");
    advance(2s);
    EXPECT_FALSE(showsText(reminder)) << "the bosses closed";
    gm("fieldboss 1");
    advanceUntil([&reminder, this] { return showsText(reminder); });
    click("btn_sure");
    advanceUntil([] { return game().ui().isOpened<ExtraterritorialBossEntranceView>(); });
    EXPECT_TRUE(MapTypeUtil::isInExtraterritorialWar());
}

// Whatever map the player went into the field from, its way out takes him to an open map: where a copy's visit began
// (the guild's home, the quiz's hall), never the copy's map without its copy, which holds nobody and has no way out.
TEST_F(ExtraterritorialFieldPlay, TheWayOutOfTheFieldLeadsToAnOpenMapWhereverThePlayerCameFrom) {
    struct Road {
        const char* from;
        std::vector<std::string> opening;
        std::function<void(RawPlayer&)> goThere;
    };
    const std::vector<Road> roads{
        {"the guild's home", {"guildjoin 1 5"}, [](RawPlayer& p) { p.send(CS_GUILD_ENTERMAP{}); }},
        {"the quiz's hall", {"clockto 17 0"}, [](RawPlayer& p) { p.send(CS_ANSWER_INFO{}); }},
        {"the tower", {"clockto 19 0"}, [](RawPlayer& p) { p.send(CS_PVPPT_ENTER{}); }},
    };
    for (std::size_t road = 0; road < roads.size(); ++road) {
        const Road& way = roads.at(road);
        SCOPED_TRACE(way.from);
        RawPlayer player(server, fmt::format("road{}", road));
        arriveOnceOpen(player, way.opening);
        const auto actor = [this, &player] { return server.topic<dev::World>().actorOf(player.session()); };
        const int home = actor()->mapId;
        way.goThere(player);
        arrive(player);
        ASSERT_NE(actor()->copy, 0) << "on the mode's copy";
        player.send(CS_ENTER_REGION{});
        arrive(player);
        ASSERT_EQ(actor()->mapId, ExtraterritorialWarDefine::ExtraterritorialWarSceneId);
        player.send(CS_EXIT_REGION{});
        arrive(player);
        EXPECT_EQ(actor()->mapId, home);
        EXPECT_EQ(actor()->copy, 0);
    }
}

// An escort stays on its road: the field's way in, like a flight's, does not take its player off it.
TEST_F(ExtraterritorialFieldPlay, AnEscortIsNotTakenIntoTheField) {
    RawPlayer walker(server, "escort");
    walker.gm("level 80");
    arrive(walker);
    ASSERT_TRUE(setOutOnEscort(walker));
    const auto leaves = walker.received<SC_MAP_LEAVE>().size();
    walker.send(CS_ENTER_REGION{});
    advance(1s);
    EXPECT_EQ(walker.received<SC_MAP_LEAVE>().size(), leaves);
    EXPECT_EQ(walker.lastRefusal(), text::NotWhileEscorting);
}

// One who lies dead revives first, where he fell: neither the field's way in nor its way out takes his body, nor a
// dungeon's, whose request goes unanswered while the revive window stands.
TEST_F(ExtraterritorialFieldPlay, TheDeadAreTakenNeitherIntoNorOutOfTheFieldNorIntoADungeon) {
    constexpr int STORY_DUNGEON = 201;
    constexpr int NETHER_REALM = 9001;
    RawPlayer walker(server, "walker");
    walker.gm("level 80");
    arrive(walker);
    takeStoryDungeonTask(walker);
    const auto expectStaysDead = [this, &walker](const std::string& where, const auto&... requests) {
        walker.gm("die");
        advance(0.5s);
        const auto leaves = walker.received<SC_MAP_LEAVE>().size();
        (walker.send(requests), ...);
        advance(1s);
        EXPECT_EQ(walker.received<SC_MAP_LEAVE>().size(), leaves) << where;
        EXPECT_TRUE(walker.received<SC_DUP_APPLY>().empty()) << where;
        server.topic<dev::Combat>().standUp(walker.session());
    };
    const auto mapOf = [this, &walker] { return server.topic<dev::World>().actorOf(walker.session())->mapId; };
    const int home = mapOf();

    expectStaysDead("at home", CS_ENTER_REGION{}, CS_DUP_APPLY{.dup_id = STORY_DUNGEON});
    walker.send(CS_ENTER_REGION{});
    arrive(walker);
    ASSERT_EQ(mapOf(), ExtraterritorialWarDefine::ExtraterritorialWarSceneId) << "revived";

    expectStaysDead("in the field", CS_EXIT_REGION{}, CS_DUP_APPLY{.dup_id = NETHER_REALM});
    walker.send(CS_EXIT_REGION{});
    arrive(walker);
    EXPECT_EQ(mapOf(), home);
}

// The day's first visit offers the escort, which its quartermaster gives; the goods go over the bridge to the camp,
// whose commander takes them in and pays the escort's row of the field's task awards.
TEST_F(ExtraterritorialFieldPlay, TheQuartermastersEscortGoesOverTheBridgeToTheCampAndIsPaid) {
    constexpr int ESCORT = TaskDefine::ExtraterritorialWarConvoyTaskId;
    gm("level 80");
    bool arrived = false;
    ExtraterritorialWarController::get().enterWarAndChallenge({owner, [&arrived] { arrived = true; }});
    advanceUntil([&arrived] { return arrived; });
    const auto escort = [] { return TaskController::getModel().getAcceptTask(ESCORT); };
    advanceUntil([&] { return escort() && TaskRecords::isOffered(*escort()); });
    game().ui().closeAllTopUIWithoutAllwayAlivie();
    advance(1s);
    inspect<ExtraterritorialTaskTraceView>("escort offered");
    click("btnTaskTab");
    advance(0.5s);
    EXPECT_TRUE(showsText("域外护送")) << "the hunt page lists the escort";
    inspect<ExtraterritorialTaskTraceView>("escort on the hunt page");

    TaskController::gotoTaskTarget(ESCORT);
    advanceUntil([this] { return isOpen<TaskAcceptView>(); });
    inspect<TaskAcceptView>("field escort");
    click("btn_ok");
    advanceUntil([&] { return escort() && !TaskRecords::isOffered(*escort()); });
    EXPECT_GT(SceneController::getMainPlayerVo()->getConvoyPetLv(), 0) << "the goods go along";
    const std::int64_t honour = MainPlayData::get().honor;
    advanceUntil([this] { return isOpen<TaskSubmitView>(); });
    click("btn_ok");
    advanceUntil([&] { return !escort(); });
    EXPECT_EQ(MainPlayData::get().honor, honour + 100);
    EXPECT_EQ(SceneController::getMainPlayerVo()->getConvoyPetLv(), 0);
}

TEST_F(ExtraterritorialFieldPlay, FromTheEntryIntoTheFieldAndOntoTheBossThatAnotherPlayerFightsToo) {
    constexpr int BOSS_DUNGEON = 10001;
    constexpr int BOSS_TICKET = 34010001;
    constexpr int BOSS_MAP = 9102;
    gm("level 80");
    gm("gold 1000");
    gm("fieldboss 1");
    advanceUntil([] { return ExtraterritorialWarController::get().isFunctionOpen(); });
    ExtraterritorialWarController::get().openEnter();
    step();
    ASSERT_TRUE(isOpen<ExtraterritorialWarMainView>());
    click("btnGoto");
    advanceUntil(
        [] { return game().ui().isOpened<ExtraterritorialTaskTraceView>() && !game().ui().isOpened("LoadingView"); });
    EXPECT_EQ(view<ExtraterritorialTaskTraceView>().getShowType(), ExtraterritorialWarDefine::showDup)
        << "no field task was held before the first visit";
    advanceUntil([] { return TaskController::get().getExtraterritoriaTask().size() >= 3; });
    click("btnTaskTab");
    EXPECT_TRUE(isVisible("lvTask/3")) << "the monster row and the day's three field tasks";

    click("btnDupTab");
    click("lvDup/0");  // the boss row: the walk to the boss's NPC opens its entrance
    advanceUntil([] { return game().ui().isOpened<ExtraterritorialBossEntranceView>(); });
    advance(0.2s);  // the first choice of a new carousel waits for its cells
    EXPECT_EQ(view<ExtraterritorialBossEntranceView>().getCurrentIndex(), 4) << "the hardest the level reaches";
    for (int difficulty = 4; difficulty > 1; --difficulty) click("btnLeft");
    inspect<ExtraterritorialBossEntranceView>("live");
    click("btnAdd");
    click("btn_sure");
    advanceUntil([] { return BagController::getModel().getCntByItemTId(BOSS_TICKET) == 1; });
    click("btnGo");
    advanceUntil([] { return MainPlayData::get().mapId == BOSS_MAP; });

    RawPlayer other(server, "mate");
    other.gm("level 80");
    other.gm("gold 1000");
    other.send(CS_MAP_ENTER{});
    other.send(CS_ENTER_REGION{});
    advance(0.2s);
    other.send(CS_MAP_ENTER{});
    other.send(CS_DUP_APPLY{.dup_id = BOSS_DUNGEON, .pay_flag = 1});
    advance(0.2s);
    other.send(CS_MAP_ENTER{});
    advance(0.2s);
    dev::World& world = server.topic<dev::World>();
    EXPECT_EQ(world.actorOf(other.session())->place(), world.actorOf(session())->place())
        << "both fight the boss on one copy";
}

TEST_F(ExtraterritorialFieldPlay, FromTheDungeonWindowToItsKeeperThenATicketBoughtOnTheWayAndTheFirstGrade) {
    constexpr int NETHER = 9001, NETHER_TICKET = 34010041;
    constexpr int DUNGEON_MAP = 2205;
    gm("level 80");
    gm("gold 1000");
    advanceUntil([] { return ExtraterritorialWarController::get().isFunctionOpen(); });
    ExtraterritorialWarController::get().openEnter();
    step();
    click("conItem2/imgIcon");
    advanceUntil([] { return game().ui().isOpened<ExtraterritorialDupMainView>(); });
    click("pgvDupList/0/btnGo");  // the first grade of the nether's group: into the field, then to its keeper
    advanceUntil([] { return game().ui().isOpened<ExtraterritorialDupEntranceView>(); });
    advance(0.2s);  // the carousel centres on its choice a moment after it opens
    EXPECT_FALSE(game().ui().isOpened<ExtraterritorialWarMainView>());
    EXPECT_TRUE(MapTypeUtil::isInExtraterritorialWar());
    EXPECT_EQ(view<ExtraterritorialDupEntranceView>().getCurrentDupId(), NETHER) << "nothing passed: the first grade";

    // Short of tickets, the fight offers the purchase; the ticket bought, it takes the player in.
    click("fightPage/btnFight");
    click("btn_sure");
    advanceUntil([] { return BagController::getModel().getCntByItemTId(NETHER_TICKET) == 1; });
    EXPECT_TRUE(game().ui().isOpened<ExtraterritorialDupEntranceView>());
    click("fightPage/btnFight");
    advanceUntil([] { return MainPlayData::get().mapId == DUNGEON_MAP; });
    EXPECT_FALSE(game().ui().isOpened<ExtraterritorialDupEntranceView>());
    EXPECT_EQ(BagController::getModel().getCntByItemTId(NETHER_TICKET), 0) << "the entry takes its ticket";
}

TEST_F(ExtraterritorialFieldPlay, TheTracePanelsTicketWindowBuysTheRealmsTicketAndItsRowLeadsToTheChooser) {
    constexpr int REALM = 9021, REALM_TICKET = 34010021, BOSS_TICKET = 34010001;
    enterTheFieldWithGold();
    click("lvDup/3/btnTicket");  // no tickets held: the boss, then the dungeons by level, the realm the third
    advanceUntil([] { return game().ui().isOpened<ExtraterritorialDupTicketView>(); });
    click("lvTickets/0/btnBuy");
    click("btn_sure");
    advanceUntil([] { return BagController::getModel().getCntByItemTId(REALM_TICKET) == 1; });
    advance(0.5s);
    EXPECT_EQ(textOf("lvTickets/0/rlblCount"), lang(text::TicketsHeld, 1)) << "the window follows the purchase";
    click("btn_close");

    // The boss's tickets, whose window follows its purchases too.
    click("lvDup/0/btnTicket");
    advanceUntil([] { return game().ui().isOpened<ExtraterritorialDupTicketView>(); });
    click("lvTickets/0/btnBuy");
    click("btn_sure");
    advanceUntil([] { return BagController::getModel().getCntByItemTId(BOSS_TICKET) == 1; });
    advance(0.5s);
    EXPECT_EQ(textOf("lvTickets/0/rlblCount"), lang(text::TicketsHeld, 1)) << "the boss's window follows its purchase";
    click("btn_close");
    click("lvDup/1");  // held tickets come first
    advanceUntil([] { return game().ui().isOpened<ChooseDupEntranceView>(); });
    advance(0.2s);
    EXPECT_EQ(view<ChooseDupEntranceView>().getCurrentDupId(), REALM) << "nothing passed: the first grade";
    click("lvDup/0/btnFight");
    advanceUntil([this] { return dev::Dungeons::isInside(session()); });
    advanceUntil([] { return BagController::getModel().getCntByItemTId(REALM_TICKET) == 0; });
}

}  // namespace
