// What keeps a player's blow from landing: a skill that is not his, a skill still cooling, a target beyond its reach,
// another player where the game lets nobody strike him or, in force mode, one of his own team or guild.
#pragma once

#include <map>
#include <string>

#include "devserver/topics/world/World.h"

struct SkillRow;

namespace dev {

class StrikeRules {
public:
    /// Neither side of a fight between players may be below this level, nor choose his attack mode.
    static constexpr int LOWEST_PLAYER_FIGHT_LEVEL = 30;

    StrikeRules(Server& server, World& world) : _server(server), _world(world) {}

    /// A skill of the bar is the player's only when it is of his job and, past the basic attack, learnt; so is the
    /// basic attack's twin on foot. The rush is everyone's; any other skill (a monster's, a pet's, a free attack's)
    /// only when he has learnt it. What a mode gives where it is fought, and the gathering, are the callers' to allow.
    static bool isHis(Character& character, const SkillRow& skill);
    /// Starts the skill's cooldown and its group's for the caster; false, and nothing starts, while either runs.
    bool startCooldown(const Actor& caster, const SkillRow& skill);
    /// Whether the target stands within the skill's reach of where the caster last told the server he stood.
    bool isWithinReach(const Actor& caster, const Actor& target, const SkillRow& skill) const;
    /// Whether a player may strike another player, or a bot, here and now, as the game's attack rules let him.
    bool mayStrike(Session& session, const Actor& player, Actor& target);

private:
    /// Whether the two stand in one team or one guild, whom force mode spares.
    bool isOwnSide(const std::string& playerId, const std::string& otherId);
    bool isStillCooling(const std::map<int, double>& readyAt, int key) const;

    Server& _server;
    World& _world;
    /// When each caster's skills, and his skills' common groups, come off their cooldowns, in server seconds.
    std::map<std::string, std::map<int, double>> _skillsReady;
    std::map<std::string, std::map<int, double>> _groupsReady;
};

}  // namespace dev
