// What an attack does to its targets, entry by entry: buffs put on, lifesteal and heals at once, and damage after the
// hurt delay, behind a projectile for a ranged skill.
#pragma once

#include <functional>

class AttackActionNode;
struct BattleHurt;

class HurtPhase {
public:
    explicit HurtPhase(AttackActionNode& node) : _node(node) {}

    /// Positions are taken now. `onLanded` follows the last damage; the answer is how many are to land.
    int start(std::function<void()> onLanded);
    /// Seconds from the action's start to its damage.
    double hurtDelay() const;

private:
    void putOnBuffs(const BattleHurt& hurt);
    void suck(const BattleHurt& hurt);
    void treat(const BattleHurt& hurt);
    void damage(const BattleHurt& hurt);
    void landed();

    AttackActionNode& _node;
    int _damages = 0;
    int _landed = 0;
    std::function<void()> _onLanded;
};
