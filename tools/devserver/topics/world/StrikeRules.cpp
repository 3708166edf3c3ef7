#include "devserver/topics/world/StrikeRules.h"

#include <algorithm>
#include <optional>

#include "core/GameConsts.h"
#include "devserver/topics/guild/Guilds.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/team/Teams.h"
#include "protocol/PlayerProtocol.h"
#include "schema/scene.h"
#include "schema/skill.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/consts/MapConsts.h"
#include "zelgame/scene/model/consts/ObjectConsts.h"
#include "zelgame/scene/model/consts/SkillConsts.h"

namespace dev {
namespace {

/// The client counts a cooldown on a clock of whole seconds, so it may ask again up to a second early, and a request
/// may come a little sooner after the one before than it was sent.
constexpr double COOLDOWN_LEEWAY = 1.5;
/// The widest body, in grid cells, that a skill's area takes in by its edge.
constexpr int WIDEST_BODY = ObjectConsts::MaxObjVolume;
/// Where the server last heard that a player stood may lie two steps' strides behind him.
constexpr double STEPS_BEHIND = 2 * BattleConsts::ROLE_SYN_POSITION_MAX_DISTANCE;
/// The bar's first position, the basic attack, which every character has of his job.
constexpr int BASIC_ATTACK_POS = 1;

double secondsOf(int milliseconds) {
    return milliseconds / 1000.0;
}

/// The basic attack that a twin on foot stands for; none for any other skill.
std::optional<int> mountedTwinOf(int skillId) {
    for (const auto& [mounted, onFoot] : SkillConsts::NormalSkillIdListStand) {
        if (onFoot == skillId) return mounted;
    }
    return std::nullopt;
}

/// The maps where the attack mode decides whether one player may strike another; elsewhere a mode's own rule does.
bool isRuledByAttackMode(int mapType) {
    using namespace MapConsts;
    return mapType == MAP_TYPE_NORMAL || mapType == MAP_TYPE_SAFE || mapType == MAP_TYPE_BOSS ||
           mapType == MAP_TYPE_BOSS_FAMILY || mapType == MAP_TYPE_EXTRATERRITORIAL_WAR;
}

}  // namespace

bool StrikeRules::isHis(Character& character, const SkillRow& skill) {
    if (skill.id == SkillConsts::RushSkillId) return true;
    if (const auto mounted = mountedTwinOf(skill.id)) return isHis(character, *ConfigManager::getSkill(*mounted));
    const auto& learnt = character.kept<SC_PLAYER_SKILL_LIST>().skills;
    const bool isLearnt = std::ranges::find(learnt, skill.id, &PlayerSkillRecord::id) != learnt.end();
    if (skill.pos < BASIC_ATTACK_POS || skill.pos > SkillConsts::XP_SKILL_POS) return isLearnt;
    if (skill.job != 0 && skill.job != baseData(character).job) return false;
    return skill.pos == BASIC_ATTACK_POS || isLearnt;
}

bool StrikeRules::isStillCooling(const std::map<int, double>& readyAt, int key) const {
    const auto ready = readyAt.find(key);
    return ready != readyAt.end() && _server.now() + COOLDOWN_LEEWAY < ready->second;
}

bool StrikeRules::startCooldown(const Actor& caster, const SkillRow& skill) {
    auto& skills = _skillsReady[caster.id];
    auto& groups = _groupsReady[caster.id];
    if (isStillCooling(skills, skill.id) || (skill.gcd != 0 && isStillCooling(groups, skill.gcd))) return false;
    if (skill.cd > 0) skills[skill.id] = _server.now() + secondsOf(skill.cd);
    if (const auto group = skill.gcd != 0 ? conf(table::commoncd).find(skill.gcd) : nullptr)
        groups[skill.gcd] = _server.now() + secondsOf(group->cd);
    return true;
}

// The client strikes a target within the skill's area, and rushes at one further off with the rush skill.
bool StrikeRules::isWithinReach(const Actor& caster, const Actor& target, const SkillRow& skill) const {
    if (skill.range == BattleConsts::SKILL_RANGE_ALL) return true;
    const int rush = skill.id == SkillConsts::RushSkillId ? BattleConsts::ROLE_FAST_MOVE_LENGTH : 0;
    const int cells = std::max(skill.radius, skill.dis) + WIDEST_BODY + rush;
    return caster.position.distance(target.position) <= cells * BattleConsts::GRID_LENGTH + STEPS_BEHIND;
}

bool StrikeRules::mayStrike(Session& session, const Actor& player, Actor& target) {
    const auto looks = target.as<MapPlayerRecord>();
    const auto scene = ConfigManager::getScene(player.mapId);
    if (!looks || !scene || scene->is_safe == 1) return false;
    if (_world.isSafe(player.mapId, player.position) || _world.isSafe(target.mapId, target.position)) return false;
    const PlayerBaseData& data = baseData(session);
    if (data.level < LOWEST_PLAYER_FIGHT_LEVEL || looks->level < LOWEST_PLAYER_FIGHT_LEVEL) return false;
    if (!isRuledByAttackMode(scene->type)) return true;
    if (data.pk_mode == GameConsts::PK_MODE_PEACE) return false;
    return data.pk_mode != GameConsts::PK_MODE_FORECE || !isOwnSide(player.id, target.id);
}

bool StrikeRules::isOwnSide(const std::string& playerId, const std::string& otherId) {
    Teams& teams = _server.topic<Teams>();
    const auto team = teams.teamOf(playerId);
    if (team && team == teams.teamOf(otherId)) return true;
    GuildStore& guilds = _server.topic<Guilds>().store();
    const auto guild = guilds.guildOf(playerId);
    return guild && guild == guilds.guildOf(otherId);
}

}  // namespace dev
