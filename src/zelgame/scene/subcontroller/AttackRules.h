// Who may be attacked or chosen, by the kind of map and the main player's attack mode.
#pragma once

class BaseSo;

namespace AttackRules {

enum class Verdict {
    Allowed,
    /// Without a word to the player.
    Refused,
    LevelTooLow,
    SafeArea,
    PeaceMode,
    Ally,
    Teammate,
    GuildMember,
    Friend,
    SameServer,
};

/// Only the open world and the bosses' maps let `ignoreSafeArea` count.
Verdict judgeAttack(const BaseSo& target, bool ignoreSafeArea = false);
inline bool canAttack(const BaseSo& target) {
    return judgeAttack(target) == Verdict::Allowed;
}
/// Shows the reason of a refusal that has one.
void tell(Verdict verdict);

bool checkMonsterIsCanAttack(const BaseSo& target);
/// Whether switching targets stops at it.
bool checkTargetCanChooseCondition(const BaseSo& target);
/// A monster of the player's own side in the area war.
bool isOwnCampMonster(const BaseSo& target);

}  // namespace AttackRules
