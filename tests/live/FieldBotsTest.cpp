// The server's bots on the field, in a fight beside the player: each strikes its monster from beside it, never from
// inside it, the player or another bot, and those who fight one monster stand round it rather than on one spot.
#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "common/Screenshots.h"
#include "devserver/topics/world/Bots.h"
#include "devserver/topics/world/World.h"
#include "live/support/BlowsApart.h"
#include "live/support/Playing.h"
#include "platform/engine/loop/Director.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"

using namespace std::chrono_literals;

namespace {

constexpr int HUNTING_MAP = 102;
/// Two of three hunt on the field.
constexpr int WORLD_BOTS = 9;
/// Tough enough for several to gather at one, and for the fight to last.
constexpr std::int64_t TOUGH = 1'000'000'000;
/// How far about the player the bots and the toughened monsters stand.
constexpr float ABOUT = 400;

class FieldBots : public AgainstServer {
protected:
    FieldBots() : AgainstServer(Link::Sockets, {.bots = WORLD_BOTS}) {}

    dev::World& world() { return server.topic<dev::World>(); }
    dev::Bots& bots() { return server.topic<dev::Bots>(); }
    bool isFieldBot(const dev::Actor& actor) {
        return actor.mapId == HUNTING_MAP && std::ranges::any_of(bots().all(), [&](const auto& bot) {
                   return bot.get() == &actor && !bots().isLent(actor);
               });
    }
    /// A monster of the field that the player may fight, out of every safe area.
    engine::Vec2 huntingGround() {
        for (const auto actor : world().actorsOn({HUNTING_MAP})) {
            const auto monster = actor->as<MapMonsterRecord>();
            if (monster && monster->is_attacked && !world().isSafe(HUNTING_MAP, actor->position))
                return actor->position;
        }
        throw std::runtime_error("no monster to fight on the field");
    }
    /// The player and the field's bots hunt about the point, among monsters that last.
    void gatherAt(engine::Vec2 ground) {
        world().changeMap(session(), HUNTING_MAP, ground);
        advanceUntil(
            [] { return MainPlayData::get().mapId == HUNTING_MAP && !MainPlayerStateUtil::getPlayerIsChangingMap(); });
        untilThePlayerStandsOnTheMap();
        for (const auto actor : world().actorsOn({HUNTING_MAP})) {
            if (actor->as<MapMonsterRecord>() && actor->position.distance(ground) < ABOUT)
                actor->hp = actor->maxHp = TOUGH;
        }
        for (const auto& bot : bots().all()) {
            if (!bot || bot->mapId != HUNTING_MAP) continue;
            bot->home = ground;
            world().relocate(*bot, {HUNTING_MAP}, world().randomPointNear(HUNTING_MAP, ground, ABOUT / 2));
        }
    }
};

TEST_F(FieldBots, StrikeTheirMonstersFromBesideThemAndApartFromThePlayerAndEachOther) {
    gm("level 45");
    gatherAt(huntingGround());
    BlowsApart watched(server, [this](const dev::Actor& striker) { return isFieldBot(striker); });
    ASSERT_TRUE(OnHookController::get().startHookByCondition());
    advance(60s);
    EXPECT_GE(watched.blows, 60);
    EXPECT_GE(watched.sharedBlows, 20) << "the bots fought one monster together";
    EXPECT_GE(watched.blowsBesidePlayers, 30) << "the bots fought beside the player";
    EXPECT_TRUE(watched.overlaps.empty()) << watched.told();
    EXPECT_GE(2 * watched.blowsFromTheSide, watched.blows)
        << "of " << watched.blows << " blows " << watched.blowsFromTheSide << " from beside the monster";
    if (const auto path = screenshotPath("World-field-bots-live")) {
        EXPECT_TRUE(game().director().saveFrame(*path));
    }
}

}  // namespace
