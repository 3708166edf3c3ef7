// Other players that the server plays: they stroll through the maps and fight the monsters that they meet.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "devserver/topics/world/World.h"

namespace dev {

class Bots : public Topic {
public:
    explicit Bots(Server& server);

    void update(double dt) override;
    /// One more who hunts on that map, about its entrance.
    void addHunter(int mapId);

    const std::vector<Weak<Actor>>& all() const { return _bots; }
    /// A lent bot is driven by the mode that borrowed it: here it is neither healed nor walked.
    void lend(const Actor& bot, bool isLent);
    bool isLent(const Actor& bot) const { return _lent.contains(bot.id); }

private:
    void addBot(int number);
    void addBotOn(int number, int mapId, Vec2 home);
    void think(Actor& bot);
    Ptr<Actor> nearestMonster(const Actor& bot) const;

    World& _world;
    std::vector<Weak<Actor>> _bots;
    std::set<std::string> _lent;
};

}  // namespace dev
