/*
 * Plays the territory war through the client's own windows against a dev server that the tests can
 * reach into directly. A test puts the player, and often some raw players, into guilds by console
 * commands, moves the war on to stationing or fighting, enters it and waits until the client shows
 * what the server did. War() holds what the client was told, while the server's TerritoryWar topic
 * holds the field itself, so a check can look at either side. Raw players have no windows, and
 * their entries and departures are packets sent by hand. Commands and clicks take effect over
 * time, which is why nearly each step is followed by a wait.
 */
#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "core/utils/Lang.h"
#include "devserver/topics/areaWar/TerritoryWar.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/world/World.h"
#include "live/support/AtTerritoryWar.h"
#include "live/support/RawPlayer.h"
#include "live/support/WorldNames.h"
#include "platform/ui/Label.h"
#include "protocol/AccountProtocol.h"
#include "protocol/MapProtocol.h"
#include "support/RowLook.h"
#include "texts/areaWar.h"
#include "zelgame/areaWar/model/constData/AreaWarConst.h"
#include "zelgame/areaWar/view/AreaWarCheerView.h"
#include "zelgame/areaWar/view/AreaWarEndWindows.h"
#include "zelgame/areaWar/view/AreaWarExchangeView.h"
#include "zelgame/areaWar/view/AreaWarInfoWindows.h"
#include "zelgame/areaWar/view/AreaWarNewView.h"
#include "zelgame/areaWar/view/AreaWarTraceView.h"
#include "zelgame/areaWar/view/AreaWarWelfareView.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/loading/view/LoadingView.h"
#include "zelgame/props/view/PropUse.h"
#include "zelgame/scene/components/render_objects/TitleRo.h"
#include "zelgame/scene/control/SceneQueries.h"
#include "zelgame/scene/model/vo/PlayerVo.h"
#include "zelgame/scene/scene_objects/FigureUtil.h"
#include "zelgame/scene/scene_objects/PlayerSo.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/sociality/SocialityController.h"
#include "zelgame/sociality/model/SocialityModel.h"

namespace {

using namespace std::chrono_literals;
using AreaWarConst::AreaState;

// The sample's first territory and its awards: a score stage's copper, and the item of holding it to the end.
constexpr std::int64_t FIRST_STAGE_SCORE = 100, FIRST_STAGE_COPPER = 3000;
constexpr int HOLDING_ITEM = 2030001, HOLDING_ITEMS = 10;
// Paid on top of the score award when the war ends: a holder at level 50 gets 150000 + 25000 =
// 175000 copper in one go.
constexpr std::int64_t HOLDING_COPPER = 150000;
// The score award of the first territory for levels below 60.
constexpr std::int64_t LOW_LEVEL_SCORE_COPPER = 25000;

/// A sample guild beyond the pairs, which fights on the ownerless land, and the guild after it.
constexpr int WITHOUT_TERRITORY = 15;

// The helpers bring the player to a known starting point. Guild membership comes before the war in
// all of them, because the guild decides which territory and which camp he fights for.
class TerritoryWarPlay : public AtTerritoryWar {
protected:
    /// The player, at 50, a member of the guild that holds no territory.
    void joinTheGuildWithoutTerritory() {
        gm("level 50");
        gm(fmt::format("guildjoin {} 5", WITHOUT_TERRITORY));
        // The guild reaches the client's model later than the command is sent, and the steps that
        // follow rely on the client knowing it.
        advanceUntil([] { return GuildController::getModel().getHasGuild(); });
    }
    // Sends the commands and returns without waiting. The last number is the position in the
    // guild: 5 is a plain member here, where the master's tests pass 1.
    static void join(RawPlayer& player, int guild) {
        player.gm("level 50");
        player.gm(fmt::format("guildjoin {} 5", guild));
    }
    /// The player, at 50, the master of the guild that holds the first territory, in its war and past the lock.
    void fightForTheFirstTerritory() {
        gm("level 50");
        gm("guildjoin 1 1");
        advanceUntil([] { return GuildController::getModel().getHasGuild(); });
        startTheWar();
        dismissNotice();
        AreaWarController::get().enterScene();
        // Standing on the war map is not enough: the building list comes with the war's own data,
        // and later steps read scores, towers and camps from that same model.
        advanceUntil([] { return MapTypeUtil::isInAreaWarMap() && !war().getBuildList().empty(); });
        advance(6s);  // past the lock
    }
    /// The clock jumps to the fight on the ownerless land.
    void startTheOwnerlessWar() {
        // Callers send "warstation" beforehand, so the ownerless land goes from stationing to the
        // fight. The wait looks at the NO_MASTER area, not at a numbered territory.
        gm("warstart");
        advanceUntil([] { return stateIs(dev::TerritoryWar::NO_MASTER, AreaState::Fight); });
        dismissNotice();
    }
};

// One long pass through a war in the order a player meets it: cheer, gift, entry, tank, tower,
// victory, ranking. Later checks rest on earlier steps, such as the single tank exchange that the
// ranking counts at the end.
TEST_F(TerritoryWarPlay, AGuildCheersClaimsAGiftFightsItsWarAndReadsTheResult) {
    gm("level 50");
    gm("guildjoin 1 1");  // the master of the guild that holds the first territory
    advanceUntil([] { return GuildController::getModel().getHasGuild(); });
    RawPlayer rival(server, "rival");
    rival.gm("level 50");
    rival.gm("guildjoin 2 5");  // the guild that challenges it

    station();
    AreaWarController::get().openEnter();
    advanceUntil([] { return game().ui().isOpened<AreaWarNewView>(); });
    dismissNotice();
    inspect<AreaWarNewView>("stationed");

    click("btnCheer");
    advanceUntil([] { return game().ui().isOpened<AreaWarCheerView>(); });
    advance(1s);  // the list rolls back to its first pair when the window opens
    click("lvPair/pair/side2/btnCheer");
    confirm();
    advanceUntil([] { return AreaWarController::get().isCheered(); });
    // The button pressed was that of side2 in the first pair, so the guild cheered for must be the
    // one of the second territory.
    EXPECT_EQ(war().getCheerGuild(), war().getArea(2).guild_id);
    inspect<AreaWarCheerView>("cheered-live");
    close<AreaWarCheerView>();

    gm("wardonate 500");  // the first gift's mark of the day's donation
    click("btnWelfare");
    advanceUntil([] { return game().ui().isOpened<AreaWarWelfareView>(); });
    inspect<AreaWarWelfareView>("stationed");
    click("gift1");
    advanceUntil([] { return AreaWarController::get().isGetWelfare(1); });
    close<AreaWarWelfareView>();

    startTheWar();
    dismissNotice();
    click("btnEnter");
    advanceUntil([] { return MapTypeUtil::isInAreaWarMap() && !war().getBuildList().empty(); });
    // The holder of a territory fights in camp One, which leaves camp Other to the challenger and
    // makes the later counts of Other's players and towers those of the enemy.
    EXPECT_EQ(war().getCamp(), AreaWarConst::One);
    rival.send(CS_ENTER_TERRITORY_WAR{});
    rival.send(CS_MAP_ENTER{});
    advanceUntil([&] { return server.topic<dev::TerritoryWar>().fieldOf(rival.session()) != nullptr; });
    // The bots alone bring a camp to BOTS_A_CAMP, so a count above it shows that the rival has
    // been added to them and that the client has heard of it.
    advanceUntil([] { return war().getPlayerCount(AreaWarConst::Other) > dev::WarField::BOTS_A_CAMP; });
    // Without this wait the loop below could run over an empty list and pass without having looked
    // at a single figure.
    advanceUntil([] { return !SceneQueries::getAllPlayersVoList().empty(); });
    for (const auto& figure : SceneQueries::getAllPlayersVoList())
        EXPECT_GT(figure->getFight(), 0) << figure->getName() << ": the war's guards carry a fight power";
    advanceUntil([] { return game().ui().isOpened<AreaWarTraceView>(); });
    advance(6s);  // past the lock

    gm("warres 500");
    // The red dot stands for a tank that can be had, so it tells that the 500 resources have
    // reached the client before the exchange is tried.
    advanceUntil([] { return AreaWarController::get().isShowTankRedDot(); });
    click("btnExchange");
    advanceUntil([] { return game().ui().isOpened<AreaWarExchangeView>(); });
    inspect<AreaWarExchangeView>("at-npc");
    click("side1/btnExchange");
    // The window closes at the exchange's answer, which may come after the news of the player's tank.
    advanceUntil([] { return !game().ui().isOpened<AreaWarExchangeView>(); });
    EXPECT_TRUE(AreaWarController::get().isTankState());

    gm("wark 90");
    // Taken before setting out, as the wait below compares against it: the count has to fall,
    // whatever number of towers the camp began with.
    const auto towers = war().getTowerCount(AreaWarConst::Other);
    click("btnLeftFlag");
    advanceUntil([&] { return war().getTowerCount(AreaWarConst::Other) < towers; });
    inspect<AreaWarTraceView>("in-war");
    // Nothing in this test switches the fighting on. It starts by itself once the walk begun by
    // btnLeftFlag reaches its goal, and the check after the war relies on its having been on.
    advanceUntil([] { return OnHookController::get().getIsAutoBattle(); });  // at the flag

    gm("warflag 2");
    advanceUntil([] { return game().ui().isOpened<AreaWarSuccessView>(); });
    // The card may not exist at all. The check passes when it is missing, closed or hidden, and
    // fails just when it is open and visible over the victory window.
    const auto card = game().ui().findView<PropUse>();
    EXPECT_FALSE(card && game().ui().isOpened<PropUse>() && card->getRootWidget()->isVisible())
        << "the item-use card stands aside";
    inspect<AreaWarSuccessView>("won");
    advanceUntil([] { return !MapTypeUtil::isInAreaWarMap(); });
    // The result window can be open while the loading screen still covers it, so both are asked
    // before the window is inspected and clicked.
    advanceUntil([] { return game().ui().isOpened<AreaWarResultView>() && !game().ui().isOpened<LoadingView>(); });
    EXPECT_FALSE(OnHookController::get().getIsAutoBattle()) << "the war's fighting stays in the war";
    inspect<AreaWarResultView>("won");
    click("btnRank");
    advanceUntil([] { return !war().getSelfRankList().empty(); });
    // Summed over the whole camp, because a bot may have struck the tower down instead of the
    // player.
    int towersDown = 0;
    for (const auto& [rank, record] : war().getSelfRankList()) {
        towersDown += record.destroy_tower;
        EXPECT_TRUE(isWorldName(record.player_name))
            << "a fighter of the camp, player or guard: " << record.player_name;
        EXPECT_GT(record.score, 0) << "a place, and its medal, is for one who won points: " << record.player_name;
    }
    for (const auto& [rank, record] : war().getEnemyRankList())
        EXPECT_GT(record.score, 0) << "a place is won by points on either side: " << record.player_name;
    EXPECT_GE(towersDown, 1) << "the player's camp, players and bots, brought the tower down";
    // Matches the one exchange made at the window above; a second count would mean that the same
    // tank was booked twice.
    EXPECT_EQ(war().getMyRankInfo()->exchange_car, 1);
    EXPECT_FALSE(war().getEnemyRankList().empty()) << "the rival and the bots of the other camp";
    inspect<AreaWarRankView>("after-war");
    EXPECT_TRUE(stateIs(1, AreaState::Occupy));
    // The win is a defence: the territory returns to the occupied state with the same guild as its
    // holder.
    EXPECT_EQ(war().getArea(1).guild_id, GuildController::getModel().guildId);
}

// In the war's field another client's plate carries his guild's line, as it does everywhere else: a guild mate's,
// who comes in beside the player on the ownerless land.
TEST_F(TerritoryWarPlay, AnotherClientsPlateInTheFieldCarriesHisGuild) {
    joinTheGuildWithoutTerritory();
    RawPlayer mate(server, "mate");
    mate.gm("level 50");
    join(mate, WITHOUT_TERRITORY);
    gm("warstation");
    startTheOwnerlessWar();
    // The mate goes in first, so the player meets a figure that already stands in the field when
    // his own client loads the map.
    mate.send(CS_ENTER_TERRITORY_WAR{});
    mate.send(CS_MAP_ENTER{});
    advance(1s);
    AreaWarController::get().enterScene();
    advanceUntil([] { return MapTypeUtil::isInAreaWarMap() && !war().getBuildList().empty(); });
    // The figure and its plate need not appear in the same moment. Asking for the figure first
    // also keeps titleOf from being called on a null one.
    advanceUntil([&] {
        const auto so = SceneQueries::getActorSo(mate.id());
        return so && FigureUtil::titleOf(*so);
    });
    advance(1s);
    const auto mateSo = SceneQueries::getActorSo(mate.id());
    const auto plate = FigureUtil::titleOf(*mateSo);
    const std::string guild = mateSo.as<PlayerSo>()->getVo()->getGuildName();
    // Searching for an empty name would succeed in whatever text the plate shows, so the name has
    // to be there before the search below means anything.
    EXPECT_FALSE(guild.empty());
    ASSERT_TRUE(plate->getElements().guildLabel) << "his plate has no guild line";
    // Looks for the name within the line, not for an equal text, so the line may carry more than
    // the guild's name.
    EXPECT_NE(plate->getElements().guildLabel->getString().find(guild), std::string::npos);
}

// The HUD's tank buttons stand in for the skills while the player rides; its leave button, after its question, puts
// him back on his feet and the skills back.
TEST_F(TerritoryWarPlay, ATankIsLeftFromTheHudAfterItsQuestion) {
    fightForTheFirstTerritory();
    gm("warres 500");
    advanceUntil([] { return war().getResource() >= 500; });
    // The walk ends with the exchange window open, which is why its button can be clicked straight
    // afterwards.
    walkToTheKeeper();
    click("side1/btnExchange");
    advanceUntil([] { return !game().ui().isOpened<AreaWarExchangeView>(); });
    ASSERT_TRUE(AreaWarController::get().isTankState());
    // The HUD changes over after the tank state does, and btnOff belongs to the buttons that are
    // awaited here through btnFire.
    advanceUntil([this] { return isVisible("btnFire"); });

    click("btnOff");
    confirm();
    advanceUntil([] { return !AreaWarController::get().isTankState(); });
    // The wait above showed the client on foot; this reads the server's own record of the fighter,
    // where a tank type of 0 means that he rides none.
    const auto self = server.topic<dev::TerritoryWar>().fieldOf(session())->fighter(MainPlayData::get().getPlayerId());
    EXPECT_EQ(self->tankType, 0);
    advance(0.5s);
    EXPECT_FALSE(isVisible("btnFire")) << "the skills are back";
}

// Covers two payments that must not be mixed up: the stage award, paid during the war, and the
// holding and score awards, paid at its end.
TEST_F(TerritoryWarPlay, EachScoreStagePaysAsItIsPassedAndAWarThatRunsOutPaysTheHolderAndTheScore) {
    fightForTheFirstTerritory();

    const auto copper = [] { return MainPlayData::get().getCopper(); };
    const std::int64_t before = copper();
    gm(fmt::format("warscore {}", FIRST_STAGE_SCORE));
    advanceUntil([] { return war().getScore() >= FIRST_STAGE_SCORE; });
    // The score and the copper are awaited one after the other, since the new score alone does not
    // show that the award has arrived.
    advanceUntil([&] { return copper() > before; });
    EXPECT_EQ(copper(), before + FIRST_STAGE_COPPER) << "the first stage, once";

    // The time runs out with both flags standing: the holder keeps the territory.
    const std::int64_t items = BagController::getModel().getCntByItemTId(HOLDING_ITEM);
    // Read anew, because the stage's 3000 are already in the purse and must not be counted among
    // the awards of the end.
    const std::int64_t copperAtEnd = copper();
    gm("clockto 20 31");
    advanceUntil([] { return !MapTypeUtil::isInAreaWarMap(); });
    advanceUntil([] { return game().ui().isOpened<AreaWarResultView>() && !game().ui().isOpened<LoadingView>(); });
    // Counted as a difference, so items of this kind that the player held before do not matter:
    // with 0 before there must be 10, with 5 there must be 15.
    EXPECT_EQ(BagController::getModel().getCntByItemTId(HOLDING_ITEM), items + HOLDING_ITEMS);
    EXPECT_EQ(copper(), copperAtEnd + HOLDING_COPPER + LOW_LEVEL_SCORE_COPPER)
        << "the holding award and the score award of the player's level";
    EXPECT_TRUE(showsText(lang(text::AreaWarOccupied)));
    EXPECT_TRUE(stateIs(1, AreaState::Occupy));
}

// The ally alone goes in and out while the player stays outside, so between the two entries the
// field stands without a player.
TEST_F(TerritoryWarPlay, AWarThatEveryoneLeftIsTheSameWarAtTheNextEntry) {
    gm("level 50");
    gm("guildjoin 1 1");
    advanceUntil([] { return GuildController::getModel().getHasGuild(); });
    RawPlayer fighter(server, "ally");
    fighter.gm("level 50");
    fighter.gm("guildjoin 1 5");
    startTheWar();
    auto& wars = server.topic<dev::TerritoryWar>();
    // A real client sends the second packet once it has loaded the map. Here it is sent by hand,
    // and the wait ends when the server knows the fighter's field.
    const auto enter = [&] {
        fighter.send(CS_ENTER_TERRITORY_WAR{});
        fighter.send(CS_MAP_ENTER{});
        advanceUntil([&] { return wars.fieldOf(fighter.session()) != nullptr; });
    };
    enter();
    // Kept as a plain number, because after he leaves fieldOf gives null for him and the place can
    // no longer be read through it.
    const int first = wars.fieldOf(fighter.session())->place().copy;
    fighter.send(CS_LEAVE_TERRITORY_WAR{});
    fighter.send(CS_MAP_ENTER{});
    // Makes sure that he is really out; otherwise the second entry would find him still inside and
    // prove nothing.
    advanceUntil([&] { return wars.fieldOf(fighter.session()) == nullptr; });
    advance(2s);  // the war goes on without anyone inside

    enter();
    EXPECT_EQ(wars.fieldOf(fighter.session())->place().copy, first) << "the copy it was fought on";
    // Holds the answers to both entries, so back() is that of the second. The two asserts come
    // first because back() on an empty list is undefined, and an empty building list would let the
    // loop pass unchecked.
    const auto entries = fighter.received<SC_ENTER_TERRITORY_WAR>();
    ASSERT_FALSE(entries.empty());
    ASSERT_FALSE(entries.back().build_list.empty());
    for (const auto& building : entries.back().build_list) EXPECT_GT(building.hp, 0) << building.id << " still stands";
}

// Guild 15 sends the player and a mate, guild 16 a stranger. The player is in before either of
// them, so their camps are compared with one that is already settled.
TEST_F(TerritoryWarPlay, OnTheOwnerlessLandAGuildsMembersStandInOneCampAndAnotherGuildAcrossFromThem) {
    joinTheGuildWithoutTerritory();
    RawPlayer mate(server, "mate");
    join(mate, WITHOUT_TERRITORY);
    RawPlayer stranger(server, "other");
    join(stranger, WITHOUT_TERRITORY + 1);
    gm("warstation");
    AreaWarController::get().openEnter();
    advanceUntil([] { return game().ui().isOpened<AreaWarNewView>(); });
    startTheOwnerlessWar();
    click("btnEnter");
    advanceUntil([] { return MapTypeUtil::isInAreaWarMap() && !war().getBuildList().empty(); });

    auto& wars = server.topic<dev::TerritoryWar>();
    // Not a mere query: it sends the player into the war and then reads his camp from the server,
    // so it is called once for each of the two.
    const auto campOf = [&](RawPlayer& player) {
        player.send(CS_ENTER_TERRITORY_WAR{});
        player.send(CS_MAP_ENTER{});
        advanceUntil([&] { return wars.fieldOf(player.session()) != nullptr; });
        return wars.fieldOf(player.session())->fighter(player.id())->camp;
    };
    EXPECT_EQ(campOf(mate), war().getCamp()) << "a guild mate is no enemy";
    EXPECT_NE(campOf(stranger), war().getCamp());
}

// With no holder to keep the land when the time is up, the total scores of the camps decide, and
// the test lifts the player's camp above the first one.
TEST_F(TerritoryWarPlay, OnTheOwnerlessLandTheCampOfTheHigherScoreWinsWhenTheTimeRunsOut) {
    joinTheGuildWithoutTerritory();
    RawPlayer stranger(server, "other");
    join(stranger, WITHOUT_TERRITORY + 1);
    gm("warstation");
    startTheOwnerlessWar();
    // The other guild comes first and stands in the first camp, with its bots; the player joins the second.
    auto& wars = server.topic<dev::TerritoryWar>();
    stranger.send(CS_ENTER_TERRITORY_WAR{});
    stranger.send(CS_MAP_ENTER{});
    advanceUntil([&] { return wars.fieldOf(stranger.session()) != nullptr; });
    AreaWarController::get().enterScene();
    advanceUntil([] { return MapTypeUtil::isInAreaWarMap() && !war().getBuildList().empty(); });
    // Everything below depends on this camp: the score given to the player counts for Other, and
    // if he stood in One the wait for Other to lead could not be relied on.
    ASSERT_EQ(war().getCamp(), AreaWarConst::Other);
    advance(6s);  // past the lock

    gm("warscore 1000");
    // Compares the totals of the camps instead of waiting for 1000, as the fighters of the other
    // camp, its bots among them, may score as well.
    advanceUntil([] { return war().getTotalScore(AreaWarConst::Other) > war().getTotalScore(AreaWarConst::One); });
    gm("clockto 20 31");
    advanceUntil([] { return game().ui().isOpened<AreaWarResultView>() && !game().ui().isOpened<LoadingView>(); });
    EXPECT_TRUE(showsText(lang(text::AreaWarNoMasterWon)));
}

// A war across servers: the groups' window names every guild by its home server, and the player's own guild in
// orange, as this server tells the player's home.
TEST_F(TerritoryWarPlay, TheCrossServerGroupsShowThePlayersOwnGuildInOrange) {
    constexpr auto OWN_GUILD = engine::Color::rgb(255, 126, 0);
    gm("level 50");
    gm("guildjoin 1 5");
    advanceUntil([] { return GuildController::getModel().getHasGuild(); });
    // Comes before the stationing, so that the groups are already those of a war across servers
    // when the window asks for them.
    gm("warcross");
    station();
    dismissNotice();
    ASSERT_NE(MainPlayData::get().masterServerId, 0) << "the server tells the player's home";
    AreaWarController::get().openCrossFightView();
    advanceUntil([this] { return isOpen<AreaWarCrossServerFightView>(); });
    advanceUntil([] { return !war().getCrossServerGuilds().empty(); });
    step();
    inspect<AreaWarCrossServerFightView>("live");
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::ScrollView>("lvGroup"))) << "the groups end on a whole card";

    // Built the way the window writes it: a home server 3 and a guild called Oak would read
    // "s3.Oak".
    const std::string own =
        fmt::format("s{}.{}", MainPlayData::get().masterServerId, GuildController::getModel().getMyGuildName());
    std::vector<Ptr<zel::Label>> names;
    // A std::function, since the lambda has to call itself by name to go down through the
    // children. It gathers the labels called "name" at whatever depth they lie in a card.
    const std::function<void(const zel::Widget&)> collect = [&](const zel::Widget& parent) {
        for (const auto& child : parent.getWidgets()) {
            if (const auto label = child.as<zel::Label>(); label && child->getName() == "name") names.push_back(label);
            collect(*child);
        }
    };
    collect(widget<zel::Widget>("lvGroup"));
    ASSERT_FALSE(names.empty());
    // The own guild must appear exactly once: a count of 0 would mean that its name is written
    // differently, 2 that it was put into two places.
    EXPECT_EQ(std::ranges::count_if(names, [&](const auto& name) { return name->getText() == own; }), 1);
    for (const auto& name : names) {
        // Compares two yes-or-no answers, so it works in both directions: the own guild must be
        // orange, and a foreign guild must not be.
        EXPECT_EQ(name->getTextColor() == OWN_GUILD, name->getText() == own) << name->getText();
    }
}

TEST_F(TerritoryWarPlay, TheMainWindowLeadsToTheAwardListAndTheStrategyAndBackToItself) {
    gm("level 50");
    // The level alone opens the function, with no guild needed, but the client has to learn of it
    // before the window is asked for.
    advanceUntil([] { return FuncOpenController::get().isFuncOpen(FuncOpenDefine::FuncId::AreaWar); });
    AreaWarController::get().openEnter();
    advanceUntil([] { return game().ui().isOpened<AreaWarNewView>(); });
    click("btnAward");
    advanceUntil([] { return game().ui().isOpened<AreaWarAwardView>(); });
    EXPECT_TRUE(isVisible("lvArea/0")) << "the first territory's awards";
    close<AreaWarAwardView>();
    click("btnStrategy");
    advanceUntil([] { return game().ui().isOpened<AreaWarStrategyView>(); });
    close<AreaWarStrategyView>();
    // The award list and the strategy open above the main window, which therefore has to be there
    // still when both are closed.
    EXPECT_TRUE(game().ui().isOpened<AreaWarNewView>());
}

}  // namespace

// One who was away while his war ended and the next stationing began comes back where he came in from, not onto a
// war map where no war is fought for him.
TEST_F(TerritoryWarPlay, OneAwayWhileHisWarEndedComesBackOutsideTheWarMap) {
    gm("level 50");
    gm("guildjoin 1 1");
    advanceUntil([] { return GuildController::getModel().getHasGuild(); });
    auto& wars = server.topic<dev::TerritoryWar>();
    // Lives outside the block below, because the raw player is gone at its end while his id is
    // needed to select the same character again.
    std::string allyId;
    {
        // The block bounds his stay: he goes with it while still counted in the field, having sent
        // no packet for leaving the war.
        RawPlayer fighter(server, "ally");
        allyId = fighter.id();
        fighter.gm("level 50");
        fighter.gm("guildjoin 1 5");
        startTheWar();
        fighter.send(CS_ENTER_TERRITORY_WAR{});
        fighter.send(CS_MAP_ENTER{});
        advanceUntil([&] { return wars.fieldOf(fighter.session()) != nullptr; });
    }
    // The war ends by the clock, and the next stationing begins.
    gm("clock 180");
    advanceUntil([] { return !stateIs(1, AreaState::Fight); });
    gm("warstation");
    // Waits on the second territory to see that the new round of stationing has begun, so the war
    // he was in is well behind when he returns.
    advanceUntil([] { return stateIs(2, AreaState::Station); });

    // A bare session takes the raw player's place, with callbacks that ignore what the server
    // sends or closes. It is held weakly, as this test does not own it, and a Ptr is taken for
    // each use.
    const Weak<dev::Session> back = server.open({[](const std::string&) {}, [] {}});
    const auto send = [&](const auto& packet) {
        server.receive(*Ptr<dev::Session>(back), ZV::encodeFrame(packet.ID, ZV::encode(packet)));
    };
    // The account is the name the raw player was created with. Login, choice of the character and
    // map entry must follow in this order, as each builds on the one before.
    send(CS_ACCOUNT_LOGIN{.server_id = 1, .account = "ally"});
    send(CS_ACCOUNT_SELECTPLAYER{.player_id = allyId});
    send(CS_MAP_ENTER{});
    advance(1s);
    // Shows that the login really brought a character back; without one there would be no base
    // data to read the map from.
    ASSERT_TRUE(Ptr<dev::Session>(back)->character);
    EXPECT_NE(dev::baseData(*Ptr<dev::Session>(back)).map_id, dev::WarField::MAP);
    server.close(*Ptr<dev::Session>(back));
}

namespace {

// Counts the riding bots of one camp from the server's actors on the field. A bot is a figure with
// a player record but no session, so a real player in a tank is left out, and actors without such
// a record are skipped before their camp is read.
int botsInTanks(dev::Server& server, const dev::WarField& field, int camp) {
    int riding = 0;
    for (const auto& actor : server.topic<dev::World>().actorsOn(field.place())) {
        const auto record = actor->as<MapPlayerRecord>();
        if (record && !actor->session && record->camp == camp && record->tank_type != 0) ++riding;
    }
    return riding;
}

}  // namespace

// The console seats a bot of a camp in a tank, and says so when the camp has no bot to seat.
TEST_F(TerritoryWarPlay, TheConsoleSeatsABotOfACampInATankOrSaysThatItHasNone) {
    fightForTheFirstTerritory();
    const auto field = server.topic<dev::TerritoryWar>().fieldOf(session());
    ASSERT_TRUE(field);
    gm("wartank 2");
    // Read from the server's world straight after the command, so no wait for the client is
    // needed.
    EXPECT_EQ(botsInTanks(server, *field, AreaWarConst::Other), 1);
    // Empties the channel so that answers to earlier commands cannot be taken for the answer to
    // the next one, above all in the check that the words of success are absent.
    SocialityController::getModel().getChannelData(ChannelType::SYSTEM).clear();
    gm("wartank 7");  // a camp that nobody fights in
    EXPECT_TRUE(saidInSystemChannel("这一阵营没有未坐战车的机器人"));
    // The refusal has to replace the usual confirmation, not stand beside it.
    EXPECT_FALSE(saidInSystemChannel("指令已执行"));
}
