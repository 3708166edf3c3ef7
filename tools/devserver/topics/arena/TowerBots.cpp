// The bots that fight beside the players on the tower's floors.
#include <algorithm>

#include "devserver/topics/arena/TowerFight.h"
#include "devserver/topics/world/Bots.h"
#include "devserver/topics/world/Combat.h"
#include "devserver/topics/world/StrikingPlace.h"
#include "devserver/topics/world/World.h"

namespace dev {
namespace {

constexpr int FIGHTING_BOTS = 2;
constexpr float TOWER_BOT_REACH = 130;
constexpr int TOWER_BOT_SKILL = 1;

}  // namespace

void TowerFight::driveBots() {
    World& world = _server.topic<World>();
    Bots& bots = _server.topic<Bots>();
    int fighting = 0;
    for (auto& [id, climber] : _climbers) {
        // The order of the ids picks the bots, so the first two present are the ones driven. A
        // dead one keeps its slot, as it is counted before the check for life.
        if (!climber.bot || fighting >= FIGHTING_BOTS) continue;
        const auto target =
            std::ranges::find_if(_climbers, [&](const auto& entry) { return static_cast<bool>(entry.second.session); });
        // The bots all go after the same climber, the first with a session. If there is none, or
        // he stands in no copy, no other bot would fare better and the loop ends.
        if (target == _climbers.end()) break;
        const auto player = world.actorOf(*target->second.session);
        if (!player || player->copy == 0) break;
        ++fighting;
        Actor& bot = *climber.bot;
        if (!bots.isLent(bot)) {
            bots.lend(bot, true);
            world.relocate(bot, player->place(), world.randomPointNear(player->mapId, player->position, FLOOR_SPREAD));
        }
        // Brings the bot along when the player has changed floor since the last pass.
        if (bot.place() != player->place()) world.relocate(bot, player->place(), player->position);
        if (!bot.isAlive() || !player->isAlive()) continue;
        if (standsToStrike(world, bot, *player, TOWER_BOT_REACH)) {
            _server.topic<Combat>().cast(bot, TOWER_BOT_SKILL, player->position, {player->id});
        } else {
            world.walk(bot, strikingPlace(world, bot, *player, TOWER_BOT_REACH));
        }
    }
}

}  // namespace dev
