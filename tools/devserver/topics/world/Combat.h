// Skills and their wounds, gathering, death and revival.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "devserver/topics/world/StrikeRules.h"
#include "devserver/topics/world/World.h"
#include "protocol/BattleProtocol.h"
#include "protocol/MapProtocol.h"
#include "protocol/PlayerProtocol.h"

struct CS_PLAYER_RELIVE;
struct SkillRow;
struct CS_PLAYER_CHANGE_PKMODE;

namespace dev {

class Combat : public Topic {
public:
    explicit Combat(Server& server);

    void onEntry(Session& session) override;

    /// Shows the skill to all on the map, and wounds the targets.
    void cast(Actor& caster, int skillId, Vec2 aim, const std::vector<std::string>& targetIds,
              std::optional<Vec2> forward = {});

    /// A monster has died or been gathered. It leaves the world when the listeners have run.
    Signal<Actor&> monsterGone;
    /// A player, or its pet, has killed the monster.
    Signal<Session&, Actor&> monsterKilled;
    Signal<Session&, Actor&> gathered;
    /// A hit has taken this much of the target's health.
    Signal<Actor&, Actor&, std::int64_t> wounded;
    /// A mode may shield a target from a caster (a camp's own, a building not yet open to attack).
    std::vector<std::function<bool(const Actor& caster, const Actor& target)>> shields;
    /// A mode may revive its dead elsewhere than at the map's entrance.
    std::vector<std::function<std::optional<Vec2>(const Actor& dead)>> revivePoints;
    /// Where a dead player may revive at the middle point, which only a mode holds, and only for some.
    std::vector<std::function<std::optional<Vec2>(const Actor& dead)>> middleRevivePoints;
    /// A player is about to be told of his death; listeners may fill in the report.
    Signal<Actor&, Actor&, SC_PLAYER_DEAD&> playerDying;
    /// A player or a bot has fallen, to the first one (a player, also when his pet struck the blow).
    Signal<Actor&, Actor&> fell;
    /// A player has come back to life.
    Signal<Session&, Actor&> relived;
    /// The attack mode that a mode's map holds its players to, and the text that refuses any other.
    struct FixedAttackMode {
        int mode = 0;
        int refusal = 0;
    };
    /// A mode may give a player skills of its own where he fights in it (a war cart's cannon).
    std::vector<std::function<bool(const Session& session, int skillId)>> modeSkills;
    /// A mode may fix the attack mode on its maps, by map id; none leaves the choice free.
    std::vector<std::function<std::optional<FixedAttackMode>(int mapId)>> fixedAttackModes;

    /// A wound from no skill, such as the poison's; `source` counts as the killer.
    void hurt(Actor& target, std::int64_t damage, Actor& source);
    /// A fallen player comes back to life where he lies, for nothing, as a mode does when it takes him off its map.
    void standUp(Session& session);
    /// How long one who has died so many times on a boss's map waits before he may revive, in seconds.
    static std::int64_t reviveWaitAfter(int deaths);

private:
    void onSkill(Session& session, const CS_BATTLE_SKILL& request);
    /// Where the striker is shown to lunge to.
    Vec2 lungeOf(const Actor& player, const CS_BATTLE_SKILL& request);
    void onPetSkill(Session& session, const CS_PET_BATTLE_SKILL& request);
    void onXpSkill(Session& session, const CS_XP_BATTLE& request);
    /// A call of the XP pets takes full anger and the skill off its cooldown; its waves come while it lasts.
    void startXpCall(Session& session, const Actor& player);
    void onXpEnd(Session& session, const CS_XP_BATTLE_END&);
    void onRelive(Session& session, const CS_PLAYER_RELIVE& request);
    /// A revive in place costs a revive potion, or gold where the bag holds none; false when neither is there.
    bool payForReviveInPlace(Session& session);
    void revive(Session& session, Actor& player, int reliveType);
    void onChangePkMode(Session& session, const CS_PLAYER_CHANGE_PKMODE& request);
    /// Why the player may not take the attack mode where he stands, as the text that tells him; none when he may.
    std::optional<int> attackModeRefusal(Session& session, int mode) const;

    /// A skill of his own, or one that a mode gives him where he stands.
    bool mayCast(Session& session, const SkillRow& skill) const;
    /// Gathers what may be gathered with that skill, beside the gatherer on his own map and copy.
    void gatherIfWithinReach(Session& session, Actor& player, const std::vector<std::string>& targetIds,
                             const SkillRow& skill);
    void gather(Actor& player, Actor& thing, int skillId);
    /// Pays for the thing, unless he has gone far from where he began or it has gone.
    void finishGathering(Actor& player, Ptr<Actor> thing, Vec2 start);
    /// A walk, a blow or a call of the XP pets breaks off what he gathers: it pays nothing, and his bar closes.
    void breakOffGathering(Session& session);
    void onWalk(Session& session, const CS_MAP_PLAYERMOVE&) { breakOffGathering(session); }
    /// Drops from the targets what stands beyond the skill's reach of the caster.
    void addThings(const std::vector<std::string>& thingIds, std::vector<std::string>& targetIds) const;
    void dropOutOfReach(const Actor& caster, const SkillRow& skill, std::vector<std::string>& targetIds) const;
    bool canWound(Actor& caster, Actor& target);
    /// Whether a player, or what the server moves as one, may be wounded by the caster where both stand.
    bool mayWoundPlayer(Actor& caster, Actor& target);
    HitRecord wound(Actor& caster, Actor& target, int skillId);
    void onDeath(Actor& killer, Actor& dead);
    /// A pet's blow is its master's: what it fells is his kill.
    Actor& creditedWith(Actor& killer);

    /// Each dead player's last report, told again when his revive is refused, so that his revive window comes back.
    std::map<std::string, SC_PLAYER_DEAD> _deaths;
    Vec2 revivePointOf(const Actor& dead);
    std::optional<Vec2> middleRevivePointOf(const Actor& dead);

    /// A call of the XP pets: until when it lasts, in server seconds, and how many of the waves of attacks that his
    /// map gives a call are still to come.
    struct XpCall {
        double until = 0;
        int wavesLeft = 0;
    };
    /// By character.
    std::map<std::string, XpCall> _xpCalls;
    /// A gathering under way: what ends it, and what is gathered.
    struct Gathering : Owner {
        std::string thingId;
    };
    /// By character.
    std::map<std::string, Gathering> _gatherings;

    World& _world;
    StrikeRules _rules;
};

}  // namespace dev
