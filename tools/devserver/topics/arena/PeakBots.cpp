/*
 * Takes a bot out of its roaming for a fight and puts it back, keeping in the entrant the map and
 * level that giveBack needs to undo what borrow changed.
 */
#include "devserver/topics/arena/PeakBots.h"

#include <utility>

#include "devserver/topics/arena/PeakCompetition.h"
#include "devserver/topics/arena/PeakEntrants.h"
#include "devserver/topics/world/Bots.h"
#include "devserver/topics/world/World.h"

namespace dev::PeakBots {
namespace {

constexpr BotFigures ROAMING{5000, 50, 1000};

bool isArenaMap(int mapId) {
    return PeakCompetition::isCompetitionMap(mapId);
}

void apply(Actor& bot, BotFigures figures) {
    bot.hp = bot.maxHp = figures.hp;
    bot.attack = figures.attack;
    bot.defense = figures.defense;
}

}  // namespace

void borrow(Server& server, PeakEntrant& entrant, BotFigures figures) {
    Actor& bot = *entrant.bot;
    server.topic<Bots>().lend(bot, true);
    // A bot borrowed again while it stands on a competition map keeps the home noted first, else
    // that map and the entry level would pass for its own.
    if (!isArenaMap(bot.mapId)) {
        entrant.homeMap = bot.mapId;
        // It fights at the level with which it entered, which a player may attack; it shows its own again at home.
        if (const auto looks = bot.as<MapPlayerRecord>())
            entrant.homeLevel = std::exchange(looks->level, entrant.level);
    }
    bot.goal.reset();
    apply(bot, figures);
}

void giveBack(Server& server, PeakEntrant& entrant) {
    if (!entrant.bot) return;
    Actor& bot = *entrant.bot;
    server.topic<Bots>().lend(bot, false);
    // The roaming figures are one fixed set, 5000 health among them, so borrow keeps no old
    // figures in the entrant.
    apply(bot, ROAMING);
    if (const auto looks = bot.as<MapPlayerRecord>(); looks && entrant.homeLevel != 0) looks->level = entrant.homeLevel;
    if (isArenaMap(bot.mapId) && entrant.homeMap != 0) server.topic<World>().relocate(bot, entrant.homeMap, bot.home);
}

}  // namespace dev::PeakBots
