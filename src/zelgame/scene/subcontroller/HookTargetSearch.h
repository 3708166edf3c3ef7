// One search for auto-battle's next target.
#pragma once

#include <vector>

#include "platform/base/Ptr.h"

class ActorSo;
class BaseSo;
struct HookSearch;

class HookTargetSearch {
public:
    HookTargetSearch(const ActorSo& player, const HookSearch& wanted) : _player(player), _wanted(wanted) {}

    Ptr<BaseSo> find() const;

    /// Takes the known ids out of the list.
    static void filterList(const std::vector<int>& known, std::vector<int>& list);
    /// 0 for what is no monster.
    static int templateOf(const BaseSo& object);

private:
    using Objects = std::vector<Ptr<BaseSo>>;

    Objects monsterCandidates() const;
    Ptr<BaseSo> choose(const Objects& candidates, const HookSearch& wanted) const;
    Ptr<BaseSo> searchAreaWarTarget() const;
    Ptr<BaseSo> searchAreaWarMonster(int templateId = 0) const;
    Ptr<BaseSo> searchAreaWarPlayer(bool prefersTanks) const;
    double distanceTo(const BaseSo& object) const;

    const ActorSo& _player;
    const HookSearch& _wanted;
};
