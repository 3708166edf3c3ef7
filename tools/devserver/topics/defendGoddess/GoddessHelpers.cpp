// The bots that help a guild defend its goddess: lent from the guild's own first, they stand by her, hit the nearest
// monster and go home when the fight ends.

#include <algorithm>

#include "devserver/topics/defendGoddess/GoddessDefence.h"
#include "devserver/topics/guild/Guilds.h"
#include "devserver/topics/world/Bots.h"
#include "devserver/topics/world/Combat.h"
#include "devserver/topics/world/StrikingPlace.h"
#include "devserver/topics/world/World.h"

namespace dev {
namespace {

// One distance serves both the test for striking and the choice of where to walk, so the two
// cannot disagree about when a helper is close enough.
constexpr float HELPER_REACH = 160;
constexpr float HELPER_SPREAD = 120;
constexpr int MAN_SKILL = 1;
constexpr int WOMAN_SKILL = 8;

}  // namespace

// Two passes over the same bots fill one list up to BotsAFight: the guild's own members first,
// then others. With a limit of 5 and two free bots in the guild, the second pass adds up to three
// more.
void GoddessDefence::bringHelpers(Fight& fight) {
    Bots& bots = _server.topic<Bots>();
    World& world = _server.topic<World>();
    const auto guild = _server.topic<Guilds>().store().find(fight.guildId);
    std::vector<Ptr<Actor>> chosen;
    for (const bool ownOnly : {true, false}) {
        for (const auto& bot : bots.all()) {
            // The second pass meets the first pass's picks again, so a bot already chosen has to
            // be skipped here.
            if (!bot || bots.isLent(*bot) || bot->copy != 0 ||
                std::ranges::find(chosen, Ptr<Actor>(bot.get())) != chosen.end())
                continue;
            // Without a guild the first pass chooses nobody, and the places go to the second pass.
            if (ownOnly && !(guild && guild->member(bot->id))) continue;
            if (static_cast<int>(chosen.size()) < BotsAFight) chosen.push_back(bot.get());
        }
    }
    for (const auto bot : chosen) {
        // Place and position are noted before the relocation changes them; sendHelpersHome has no
        // other record of where the bot stood.
        fight.helpers.push_back({.id = bot->id, .home = bot->place(), .position = bot->position});
        bots.lend(*bot, true);
        world.relocate(*bot, {SanctuaryMap, fight.copy},
                       world.randomPointNear(SanctuaryMap, goddessPoint(), HELPER_SPREAD));
    }
}

void GoddessDefence::driveHelpers(Fight& fight) {
    World& world = _server.topic<World>();
    for (const auto& helper : fight.helpers) {
        const auto bot = world.find(helper.id);
        // A bot that still has a goal is left to it, and is neither healed nor given a new target
        // in this call.
        if (!bot || bot->goal) continue;
        bot->hp = bot->maxHp;
        Ptr<Actor> nearest;
        for (const Invader& invader : fight.invaders) {
            const auto monster = world.find(invader.id);
            if (monster &&
                (!nearest || monster->position.distance(bot->position) < nearest->position.distance(bot->position)))
                nearest = monster;
        }
        // With no monster found the helper stays where it is, though its life has been refilled.
        if (!nearest) continue;
        if (standsToStrike(world, *bot, *nearest, HELPER_REACH)) {
            const int skill = bot->as<MapPlayerRecord>()->sex == 1 ? MAN_SKILL : WOMAN_SKILL;
            _server.topic<Combat>().cast(*bot, skill, nearest->position, {nearest->id});
        } else {
            world.walk(*bot, strikingPlace(world, *bot, *nearest, HELPER_REACH));
        }
    }
}

void GoddessDefence::sendHelpersHome(Fight& fight) {
    World& world = _server.topic<World>();
    Bots& bots = _server.topic<Bots>();
    for (const auto& helper : fight.helpers) {
        const auto bot = world.find(helper.id);
        if (!bot) continue;
        world.relocate(*bot, helper.home, helper.position);
        bots.lend(*bot, false);
    }
    // With the list empty, a repeated call moves nobody and returns no bot twice.
    fight.helpers.clear();
}

}  // namespace dev
