// One search for auto-battle's next target.
#pragma once

#include <vector>

#include "platform/base/Ptr.h"

class ActorSo;
struct HookSearch;

class HookTargetSearch {
public:
    HookTargetSearch(const ActorSo& player, const HookSearch& wanted) : _player(player), _wanted(wanted) {}

    Ptr<ActorSo> find() const;

    /// Takes the known ids out of the list.
    static void filterList(const std::vector<int>& known, std::vector<int>& list);
    /// 0 for what is no monster.
    static int templateOf(const ActorSo& actor);

private:
    using Actors = std::vector<Ptr<ActorSo>>;

    Actors monsterCandidates() const;
    Ptr<ActorSo> choose(const Actors& candidates, const HookSearch& wanted) const;
    Ptr<ActorSo> searchAreaWarTarget() const;
    Ptr<ActorSo> searchAreaWarMonster(int templateId = 0) const;
    Ptr<ActorSo> searchAreaWarPlayer(bool prefersTanks) const;
    double distanceTo(const ActorSo& actor) const;

    const ActorSo& _player;
    const HookSearch& _wanted;
};
