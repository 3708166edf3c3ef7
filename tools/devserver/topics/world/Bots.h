// Other players that the server plays: they stroll through the maps and fight the monsters that they meet.
#pragma once

#include "devserver/topics/world/World.h"

namespace dev {

class Bots : public Topic {
public:
    explicit Bots(Server& server);

    void update(double dt) override;

private:
    void addBot(int number);
    void think(Actor& bot);
    Ptr<Actor> nearestMonster(const Actor& bot) const;

    World& _world;
    std::vector<Weak<Actor>> _bots;
};

}  // namespace dev
