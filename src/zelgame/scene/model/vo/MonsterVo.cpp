/*
 * Builds a monster from its map record, and answers questions about it from three places: the
 * copied record, the row of its template, and the main player's data. The monster type picks the
 * kind under which it enters the grid, and the kind tests of the base class follow from that. The
 * row getters read through the row without a check, so they rely on one having been found at
 * construction. Towers reuse this and change only the model and two kind tests.
 */
#include "zelgame/scene/model/vo/MonsterVo.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/GameMode.h"
#include "platform/base/Random.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/model/SceneTables.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/consts/StateConsts.h"
#include "zelgame/scene/utils/MapTypeUtil.h"

namespace {

using enum BattleConsts::MonsterType;

constexpr int NEVER_REPELLED = -1;

// A type that is not listed enters the grid as ObjectType::Monster, the fallback at registration.
constexpr auto GRID_KINDS = constMap<int, ObjectType>({
    {MONSTER_TYPE_COLLECT, ObjectType::Collect},
    {MONSTER_TYPE_CITY_THING, ObjectType::Thing},
    {MONSTER_TYPE_TOUCH, ObjectType::TouchMonster},
    {MONSTER_TYPE_GRAVE, ObjectType::GraveMonster},
});

// A number outside Up to LeftUp is replaced by a random direction, so a record may leave the
// facing open.
Directions givenOrRandomDirection(int number) {
    constexpr int FIRST = static_cast<int>(Directions::Up);
    constexpr int LAST = static_cast<int>(Directions::LeftUp);
    return static_cast<Directions>(number >= FIRST && number <= LAST ? number : game().random().between(FIRST, LAST));
}

}  // namespace

MonsterVo::MonsterVo(const MapMonsterRecord& record)
    : _configId(record.tid),
      _config(ConfigManager::getMonster(record.tid)),
      _type(record.type),
      _dir(givenOrRandomDirection(record.dir)),
      _level(record.level),
      _isCanbeAttacked(record.is_attacked == 1),
      _belongInfo(record.belong_info),
      _collectedPlayerIdList(record.collected_ids),
      _summonerId(record.summoner_id),
      _realTid(record.real_tid),
      _behaviorId(record.behaviorId),
      _humanFigure(record.humanFigure),
      _guildId(record.guildId),
      _guildName(record.guildName),
      _guildConvoy(record.guildConvoy) {
    // Registration comes last because it hands the position and getVolume() to the grid, and the
    // volume is read from the row.
    initActor(record);
    registerToAoi(GRID_KINDS.valueOr(_type, ObjectType::Monster));
}

void MonsterVo::setConfigID(int configId) {
    const auto row = ConfigManager::findMonster(configId);
    if (!row) return;
    // The row is replaced before the event goes out, so a listener that reads the name or model
    // gets the new one. Setting the same id again sends nothing. Type and level keep what the
    // record gave.
    _config = row;
    change<ObjectEvent::ConfigChange>(_configId, configId);
}

bool MonsterVo::isBoss() const {
    return _type == MONSTER_TYPE_BOSS || _type == MONSTER_TYPE_ELITE || _type == MONSTER_TYPE_CITY_BOSS;
}

bool MonsterVo::isDefendGoddessMonster() const {
    return _type == MONSTER_TYPE_GODDESS || _type == MONSTER_TYPE_DESTROY_GODDESS ||
           _type == MONSTER_TYPE_DESTROY_BOSS_GODDESS;
}

// Without a direction a building also cannot be beaten into the air, since getIsBeatFly() asks for
// one.
bool MonsterVo::getHasDir() const {
    return _type != MONSTER_TYPE_AREAWAR_TOWER && _type != MONSTER_TYPE_AREAWAR_FLAG &&
           _type != MONSTER_TYPE_AREAWAR_RELIVE;
}

int MonsterVo::getModelId() const {
    return _config->res_id;
}

std::string MonsterVo::getName() const {
    return _config->name;
}

// The record's level wins over the template's whenever it is there, even if it is 0.
int MonsterVo::getLevel() const {
    return _level.value_or(_config->level);
}

// The row counts in grid cells, the grid wants pixels.
double MonsterVo::getVolume() const {
    return _config->volume * BattleConsts::GRID_LENGTH;
}

double MonsterVo::getDiedBodyHoldTime() const {
    return _config->diedbodyholdtime;
}

bool MonsterVo::getIsTargetHp() const {
    return _config->is_target_hp == 1;
}

std::string MonsterVo::getAvatarIcon() const {
    return fmt::format("icons/avatar/{}.png", _config->headid);
}

// The row holds percent: 150 gives 1.5. The divisor is a double so that the fraction survives.
double MonsterVo::getBodyScale() const {
    return _config->body_scale / 100.0;
}

int MonsterVo::getIsHp() const {
    return _config->is_hp;
}

int MonsterVo::getHpBarCount() const {
    return _config->hp_bar_count;
}

int MonsterVo::getNameY() const {
    return _config->name_y;
}

int MonsterVo::getDialogLangID() const {
    return _config->lang_id;
}

// A collect_id of 0 stands for the common gathering skill.
int MonsterVo::getCollectSkillId() const {
    return _config->collect_id != 0 ? _config->collect_id : StateConsts::GatherSkillID;
}

int MonsterVo::getPriorSkill() const {
    return _config->prior_skill;
}

// Only -1 exempts a monster; 0 still lets it be pushed back.
bool MonsterVo::getIsBeatBack() const {
    return _config->is_notrepel != NEVER_REPELLED;
}

bool MonsterVo::isShowShadow() const {
    return _config->is_shadow == BattleConsts::SHOW_SHADOW;
}

bool MonsterVo::isShowName() const {
    return _config->is_name == BattleConsts::SHOW_NAME;
}

bool MonsterVo::isShowHp() const {
    return _config->is_hp == BattleConsts::SHOW_HP;
}

bool MonsterVo::isFlyMonster() const {
    return _config->is_fly_monster == 1;
}

bool MonsterVo::isShowAppearEffect() const {
    return _config->appear_effects == 1;
}

bool MonsterVo::isCollectedByMainPlayer(const std::vector<std::string>& playerIds) {
    return std::find(playerIds.begin(), playerIds.end(), MainPlayData::get().playerId) != playerIds.end();
}

// The server's flag must be set first. Then a monster without a camp is open to everyone, while
// one with a camp is spared by players of that same camp.
bool MonsterVo::getCanbeAttacked() const {
    return _isCanbeAttacked && (getCamp() == BattleConsts::CAMP_NIL || getCamp() != MainPlayData::get().camp);
}

bool MonsterVo::isMainPlayerSummon() const {
    return _summonerId == MainPlayData::get().playerId;
}

int TowerVo::getModelId() const {
    // The enemy's colours and the own follow the neutral model.
    const int neutral = MonsterVo::getModelId();
    // The three models need consecutive ids. With a neutral model of 500, a tower of the main
    // player's camp is drawn as 502 and one of another camp as 501. The result depends on who is
    // watching, so it differs between clients.
    if (!MapTypeUtil::isInAreaWarMap()) return neutral;
    return neutral + (getCamp() == AreaWarController::get().getMainPlayerCamp() ? 2 : 1);
}
