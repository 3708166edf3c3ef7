// The monsters and gatherable things of the scene table's points: they wander, chase, strike and come back.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "devserver/server/Interval.h"
#include "devserver/topics/world/World.h"

struct MonsterRow;

namespace dev {

class Monsters : public Topic {
public:
    explicit Monsters(Server& server);

    void update(double dt) override;

    /// A monster of the template at its home in the place; on a copy it does not come back once killed. Where
    /// players fight by camps, the monster stands in a camp of its own.
    /// One called up for an owner (a team, a player) carries it.
    Actor& spawnOn(Place place, int templateId, Vec2 home, int camp = 0, std::optional<BelongInfo> owner = {});
    /// Where a monster of the template called up at a thing stands: just beyond it, seen from the one who called it,
    /// so that its body keeps clear of him; at the thing itself when that ground cannot be walked.
    Vec2 standingBeyond(const Actor& thing, const Actor& caller, int templateId);
    /// The full health of a monster of the template; 0 for a template the table lacks.
    static std::int64_t lifeOf(int templateId);
    /// The team or player that called the monster up; none for one of the scene's own.
    static Ptr<const BelongInfo> ownerOf(Actor& monster);

private:
    /// A monster of the template standing at its home, not yet shown.
    Actor monsterOf(Place place, int templateId, Vec2 home, int camp = 0, std::optional<BelongInfo> owner = {});
    void spawnPack(int mapId, int templateId, Vec2 center, int count);
    void spawn(int mapId, int templateId, Vec2 home) { spawnOn(mapId, templateId, home); }
    void thinkOn(Place place);
    void onGone(Actor& monster);
    void onKilled(Session& session, Actor& monster);
    void onTouch(Session& session, const CS_MAP_TOUCH_MONSTER& request);
    /// What killing a monster of the row gives.
    static std::int64_t expOf(const MonsterRow& row);
    void think(Actor& monster, const std::vector<Ptr<Actor>>& players);
    void fight(Actor& monster, Actor& target);
    bool canChase(const Actor& monster, const Actor& player);
    /// Notes which players have moved since the last look, and forgets those who have gone.
    void watchPlayers();
    /// A player, or his pet, has struck a monster.
    void onWounded(Actor& striker, Actor& target, std::int64_t damage);
    /// Whether he has stood where he is and struck nothing for so long that the field's monsters leave him be.
    bool isLeftAlone(const Actor& monster, const Actor& player) const;

    World& _world;
    Interval _thinkingInterval;
    /// Seconds of the server's updates, which a jump of its clock does not move.
    double _elapsed = 0;
    /// Where each player was last seen standing, and since when he has neither moved nor struck, by character.
    struct Still {
        Place place;
        Vec2 position;
        double since;
    };
    std::map<std::string, Still> _still;
};

}  // namespace dev
