// What the territory war pays, and only once: a cheer and its win after the war, the guild master's gift of a
// territory whoever is master when it is claimed, and a tank paid as the window counts the price; the middle revive
// only for the camp that holds the totem. Requests of the client's own (a second cheer, one out of time, a payment
// that does not exist) are refused and change nothing.
#include <algorithm>
#include <optional>

#include "core/managers/ConfigManager.h"
#include "devserver/topics/areaWar/TerritoryWar.h"
#include "devserver/topics/areaWar/WarField.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/world/World.h"
#include "live/support/AtTerritoryWar.h"
#include "live/support/RawPlayer.h"
#include "protocol/GuildProtocol.h"
#include "protocol/MapProtocol.h"
#include "protocol/PlayerProtocol.h"
#include "schema/scene.h"
#include "schema/territory_war.h"
#include "texts/areaWar.h"
#include "texts/common.h"
#include "texts/relive.h"
#include "zelgame/areaWar/model/constData/AreaWarConst.h"
#include "zelgame/areaWar/topics/AreaWarInside.h"
#include "zelgame/areaWar/view/AreaWarCheerView.h"
#include "zelgame/areaWar/view/AreaWarExchangeView.h"
#include "zelgame/areaWar/view/AreaWarWelfareView.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/guild/model/constData/GuildDefine.h"
#include "zelgame/relive/ReliveController.h"
#include "zelgame/scene/utils/MapTypeUtil.h"

namespace {

using namespace std::chrono_literals;
using AreaWarConst::AreaState;

// The sample's cheer-win award holds two of this item; the first territory's master gift five of this one.
constexpr int CHEER_WIN_ITEM = 2060001, CHEER_WIN_ITEMS = 2;
constexpr int MASTER_GIFT_ITEM = 2070001, MASTER_GIFT_ITEMS = 5;
constexpr int MASTER_GIFT = 0;
constexpr std::int64_t ATTACK_TANK_GOLD = 20;

class TerritoryWarRefusals : public AtTerritoryWar {
protected:
    void SetUp() override {
        AtTerritoryWar::SetUp();
        gm("level 50");  // the war's windows open from this level
    }

    static std::int64_t held(int tid) { return BagController::getModel().getCntByItemTId(tid); }
    static std::int64_t heldBy(RawPlayer& player, int tid) {
        std::int64_t count = 0;
        for (const ItemRecord& item : dev::Bag::items(player.character())) count += item.tid == tid ? item.count : 0;
        return count;
    }
    static std::int64_t copperOf(RawPlayer& player) { return dev::baseData(player.character()).copper; }
    /// Takes the player to the tank keeper of his camp.
    void standUnderHisKeeper(RawPlayer& player) {
        auto& world = server.topic<dev::World>();
        const int camp = server.topic<dev::TerritoryWar>().fieldOf(player.session())->fighter(player.id())->camp;
        const auto& npcs = ConfigManager::getScene(dev::WarField::MAP)->npc_list;
        const auto keeper = std::ranges::find(npcs, AreaWarModel::getNpcID(camp), &SceneNpc::id);
        ASSERT_NE(keeper, npcs.end());
        world.actorOf(player.session())->position = world.fromTable(dev::WarField::MAP, keeper->pos_x, keeper->pos_y);
    }
};

TEST_F(TerritoryWarRefusals, ACheerIsTakenOnceWhileTheGuildsStationAndItsWinPaidWhenTheWarIsOver) {
    station();
    dismissNotice();
    RawPlayer raider(server, "raider");
    const std::string holder = war().getArea(1).guild_id, challenger = war().getArea(2).guild_id;
    // The player cheers the holder of the first territory from the window.
    AreaWarController::get().openCheerView();
    advanceUntil([] { return game().ui().isOpened<AreaWarCheerView>(); });
    click("lvPair/pair/side1/btnCheer");
    confirm();
    advanceUntil([] { return AreaWarController::get().isCheered(); });
    EXPECT_EQ(war().getCheerGuild(), holder);
    close<AreaWarCheerView>();

    // A cheer before the war's function opens, for a guild that is in no war, and a second cheer, pay nothing.
    const std::int64_t raiderCopper = copperOf(raider);
    raider.send(CS_TERRITORY_WAR_CHEER_GUILD{challenger});
    advance(0.5s);
    EXPECT_EQ(copperOf(raider), raiderCopper) << "below the war's level";
    raider.gm("level 50");
    raider.send(CS_TERRITORY_WAR_CHEER_GUILD{"999"});
    advance(0.5s);
    EXPECT_EQ(copperOf(raider), raiderCopper) << "no guild of a war";
    raider.send(CS_TERRITORY_WAR_CHEER_GUILD{challenger});
    advance(0.5s);
    const std::int64_t cheered = copperOf(raider);
    EXPECT_GT(cheered, raiderCopper);
    raider.send(CS_TERRITORY_WAR_CHEER_GUILD{holder});
    advance(0.5s);
    EXPECT_EQ(copperOf(raider), cheered) << "one cheer a war";

    // One more cheers the holder, and is away when the war ends.
    std::optional<RawPlayer> away(std::in_place, server, "away");
    away->gm("level 50");
    away->send(CS_TERRITORY_WAR_CHEER_GUILD{holder});
    advance(0.5s);
    away.reset();

    // The holder keeps its territory when the time runs out: the player's cheer wins, the raider's does not.
    const std::int64_t items = held(CHEER_WIN_ITEM);
    startTheWar();
    gm("clockto 20 31");
    advanceUntil([] { return stateIs(1, AreaState::Occupy) && !stateIs(2, AreaState::Station); });
    advanceUntil([&] { return held(CHEER_WIN_ITEM) > items; });
    advance(1s);
    EXPECT_EQ(held(CHEER_WIN_ITEM), items + CHEER_WIN_ITEMS);
    EXPECT_EQ(heldBy(raider, CHEER_WIN_ITEM), 0);
    EXPECT_FALSE(AreaWarController::get().isCheered()) << "a new cycle, a new cheer";
    away.emplace(server, "away", RawPlayer::Returning{});
    advance(0.5s);
    EXPECT_EQ(heldBy(*away, CHEER_WIN_ITEM), CHEER_WIN_ITEMS) << "paid when he comes back";
    away.emplace(server, "away", RawPlayer::Returning{});
    advance(0.5s);
    EXPECT_EQ(heldBy(*away, CHEER_WIN_ITEM), CHEER_WIN_ITEMS) << "and once";

    // After the war no guild is stationed or fighting: a cheer is out of time.
    const std::int64_t after = copperOf(raider);
    raider.send(CS_TERRITORY_WAR_CHEER_GUILD{holder});
    advance(0.5s);
    EXPECT_EQ(copperOf(raider), after);
}

TEST_F(TerritoryWarRefusals, AWarIsEnteredOnlyWhileItIsFoughtByTheLivingOffAnEscortsRoad) {
    RawPlayer fighter(server, "fight");
    fighter.gm("level 50");
    fighter.gm("guildjoin 1 5");  // the guild that holds the first territory
    RawPlayer escort(server, "escort");
    escort.gm("level 50");
    escort.gm("guildjoin 1 5");
    auto& wars = server.topic<dev::TerritoryWar>();
    const auto entersTheWar = [&](RawPlayer& player) {
        player.send(CS_ENTER_TERRITORY_WAR{});
        player.send(CS_MAP_ENTER{});
        advance(0.5s);
        return wars.fieldOf(player.session()) != nullptr;
    };
    const auto tryToEnter = [&] { return entersTheWar(fighter); };
    EXPECT_FALSE(tryToEnter()) << "before the stationing";
    station();
    EXPECT_FALSE(tryToEnter()) << "while the guilds station";
    startTheWar();
    fighter.gm("die");
    advance(0.5s);
    EXPECT_FALSE(tryToEnter()) << "lying dead";
    fighter.send(CS_PLAYER_RELIVE{.relive_type = ReliveType::BIRTH_POINT});
    advance(0.5s);
    EXPECT_TRUE(tryToEnter());

    // An escort stays on its road, from the giver it set out from.
    arrive(escort);
    ASSERT_TRUE(setOutOnEscort(escort));
    EXPECT_FALSE(entersTheWar(escort)) << "escorting";
    EXPECT_EQ(escort.lastRefusal(), text::NotWhileEscorting);
}

TEST_F(TerritoryWarRefusals, TheMastersGiftOfATerritoryIsClaimedOnceWhoeverIsMaster) {
    RawPlayer master(server, "master");
    master.gm("guildjoin 1 1");  // the guild that holds the first territory
    gm("guildjoin 1 5");
    advanceUntil([] { return GuildController::getModel().getHasGuild(); });
    master.send(CS_GET_TERRITORY_GIFT{MASTER_GIFT});
    advance(0.5s);
    EXPECT_EQ(heldBy(master, MASTER_GIFT_ITEM), 0) << "below the war's level";
    master.gm("level 50");
    master.send(CS_GET_TERRITORY_GIFT{MASTER_GIFT});
    advance(0.5s);
    ASSERT_EQ(heldBy(master, MASTER_GIFT_ITEM), MASTER_GIFT_ITEMS);

    // He hands the guild to the player, who finds the gift claimed.
    master.send(CS_MASTER_DEMISE{.player_id = MainPlayData::get().getPlayerId()});
    advanceUntil([] { return GuildController::getModel().getMyGuildJobId() == GuildDefine::GUILD_POSITION_MAST; });
    AreaWarController::get().openWelfareView();
    advanceUntil([] { return game().ui().isOpened<AreaWarWelfareView>(); });
    click("btnMaster");
    // The refusal tells the claims as they stand.
    advanceUntil([] { return AreaWarController::get().isGetMasterWelfare(); });
    EXPECT_EQ(held(MASTER_GIFT_ITEM), 0);
    EXPECT_TRUE(showsText(lang(text::AreaWarGiftTaken)));
    inspect<AreaWarWelfareView>("master-gift-taken");
}

TEST_F(TerritoryWarRefusals, ATankIsPaidInGoldOfEitherKindAndByNoPaymentOfTheClientsOwn) {
    gm("guildjoin 1 5");
    advanceUntil([] { return GuildController::getModel().getHasGuild(); });
    RawPlayer raider(server, "raider");
    raider.gm("level 50");
    raider.gm("guildjoin 2 5");  // the challenger's guild
    station();
    startTheWar();
    dismissNotice();
    AreaWarController::get().enterScene();
    advanceUntil([] { return MapTypeUtil::isInAreaWarMap() && !war().getBuildList().empty(); });
    raider.send(CS_ENTER_TERRITORY_WAR{});
    raider.send(CS_MAP_ENTER{});
    auto& wars = server.topic<dev::TerritoryWar>();
    advanceUntil([&] { return wars.fieldOf(raider.session()) != nullptr; });
    advance(6s);  // past the lock

    // One inside asks to enter again: he is not taken back to his camp's base.
    raider.forget();
    raider.send(CS_ENTER_TERRITORY_WAR{});
    advance(0.5s);
    EXPECT_TRUE(raider.received<SC_MAP_LEAVE>().empty());
    EXPECT_NE(wars.fieldOf(raider.session()), nullptr);

    // A tank is bought beside the keeper of one's camp only, who stands away from the camp's base.
    raider.gm("warres 500");
    raider.gm("gold 1000");
    advance(0.5s);
    const PlayerBaseData before = dev::baseData(raider.character());
    raider.send(CS_TERRITORY_WAR_EXCHANGE_TANK{.pay_type = 2, .tank_type = 1});
    advance(0.5s);
    EXPECT_EQ(wars.fieldOf(raider.session())->fighter(raider.id())->tankType, 0) << "far from the keeper";
    EXPECT_EQ(wars.fieldOf(raider.session())->fighter(raider.id())->resource, 500);
    standUnderHisKeeper(raider);

    // Payment kinds are gold (1) and war resource (2): no other buys a tank.
    for (const int payment : {0, 3, -1})
        raider.send(CS_TERRITORY_WAR_EXCHANGE_TANK{.pay_type = payment, .tank_type = 1});
    advance(0.5s);
    EXPECT_EQ(wars.fieldOf(raider.session())->fighter(raider.id())->tankType, 0);
    EXPECT_EQ(dev::baseData(raider.character()).gold, before.gold);
    // Nor does one who lies dead beside the keeper.
    raider.gm("die");
    advance(0.5s);
    raider.send(CS_TERRITORY_WAR_EXCHANGE_TANK{.pay_type = 2, .tank_type = 1});
    advance(0.5s);
    EXPECT_EQ(wars.fieldOf(raider.session())->fighter(raider.id())->tankType, 0) << "dead";
    EXPECT_EQ(wars.fieldOf(raider.session())->fighter(raider.id())->resource, 500);

    // The player holds bound gold only: the window counts it, and so does the server.
    auto& players = server.topic<dev::Players>();
    players.set(session(), AttributeConsts::UPDATE_GOLD, 0);
    players.set(session(), AttributeConsts::UPDATE_BIND_GOLD, ATTACK_TANK_GOLD);
    advanceUntil([] { return MainPlayData::get().getBindGold() == ATTACK_TANK_GOLD; });
    walkToTheKeeper();
    click("side1/gold");
    click("side1/btnExchange");
    confirm();
    advanceUntil([] { return AreaWarController::get().isTankState(); });
    EXPECT_EQ(MainPlayData::get().getBindGold(), 0);
}

}  // namespace

namespace {

/// The totem of the war that stands on that place.
Ptr<dev::Actor> totemOn(const dev::World& world, dev::Place place) {
    for (const TerritoryBuildRow& row : ConfigManager::getTerritoryWarBuildConfig()) {
        if (row.type != AreaWarConst::Totem) continue;
        for (const auto actor : world.actorsOn(place)) {
            const auto monster = actor->as<MapMonsterRecord>();
            if (monster && monster->tid == row.mon_tid) return actor;
        }
    }
    return nullptr;
}

TEST_F(TerritoryWarRefusals, AMiddleReviveStandsAPlayerBesideTheTotemOnlyOnceHisCampHoldsIt) {
    RawPlayer fighter(server, "middle");
    fighter.gm("level 50");
    fighter.gm("guildjoin 1 1");
    startTheWar();
    fighter.send(CS_ENTER_TERRITORY_WAR{});
    fighter.send(CS_MAP_ENTER{});
    advanceUntil([&] { return server.topic<dev::TerritoryWar>().fieldOf(fighter.session()) != nullptr; });
    arrive(fighter);
    advance(6s);  // past the lock
    fighter.gm("wark 100");
    auto& world = server.topic<dev::World>();
    const auto totem = totemOn(world, server.topic<dev::TerritoryWar>().fieldOf(fighter.session())->place());
    ASSERT_TRUE(totem);
    const auto diesAndRevivesInTheMiddle = [&] {
        fighter.gm("die");
        advance(0.5s);
        fighter.send(CS_PLAYER_RELIVE{.relive_type = ReliveType::MIDDLE_POINT});
        advance(1.5s);
        return world.actorOf(fighter.session());
    };

    auto self = diesAndRevivesInTheMiddle();
    ASSERT_TRUE(self);
    EXPECT_FALSE(self->isAlive()) << "revived in the middle while the totem is not his camp's";
    EXPECT_EQ(fighter.lastRefusal(), text::MiddleReviveNeedsTotem);
    fighter.send(CS_PLAYER_RELIVE{.relive_type = ReliveType::BIRTH_POINT});
    advance(0.5s);

    kill(fighter, *totem);
    self = diesAndRevivesInTheMiddle();
    ASSERT_TRUE(self && self->isAlive());
    EXPECT_LE(self->position.distance(totem->position), dev::WarField::BASE_SPREAD * 1.5F);
}

}  // namespace
