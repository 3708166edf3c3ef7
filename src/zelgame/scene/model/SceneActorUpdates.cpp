/*
 * Applies the server's reports to the actors of the scene. A report names an actor by id or means
 * the main player; the actor is looked up, and a missing one ends the call. Attributes go through
 * updateActorProperty, which first tries what any actor has and then what only a player, pet or
 * monster has. Buffs have two separate entrances, one for the main player and one for everybody
 * else. Hurts are worked into the HP one by one, and the main player's HP is copied to
 * MainPlayData as well.
 */
#include "zelgame/scene/model/SceneActorUpdates.h"

#include <algorithm>

#include "schema/makeup_config.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/vo/MainPlayerVo.h"
#include "zelgame/scene/model/vo/MonsterVo.h"
#include "zelgame/scene/model/vo/PetVo.h"

namespace {

using namespace AttributeConsts;

// The first pass for each attribute. A type that is not listed falls through to default without
// effect, which is normal, as the pass for the actor's kind follows.
void applyToAnyActor(ActorVo& actor, const AttrUpdateEntry& entry) {
    const int number = static_cast<int>(entry.value);
    switch (entry.type) {
        // HP and shields take the value as it came, not the int made from it above, so that large
        // amounts are not cut.
        case UPDATE_HP: return actor.setHp(entry.value);
        case UPDATE_MAX_HP: return actor.setMaxHp(entry.value);
        case UPDATE_SHIELD: return actor.setShield(entry.value);
        case UPDATE_MAX_SHIELD: return actor.setMaxShield(entry.value);
        case UPDATE_ATTRIB_CAMP: return actor.setCamp(number);
        case UPDATE_MOVE_SPEED: return actor.setSpeed(number);
        case UPDATE_MOVE_SPEED_RATE: return actor.setMoveRate(number);
        // The single title replaces the whole list; it is not added to it.
        case UPDATE_TITLE: return actor.setTitleList({number});
        default: return;
    }
}

// The second pass, for players. An entry carries its data in value or in text, depending on its
// type: names and the guild id are read from text, the rest from value.
void applyToPlayer(PlayerVo& player, const AttrUpdateEntry& entry) {
    const int number = static_cast<int>(entry.value);
    switch (entry.type) {
        case UPDATE_RIDE_FIGURE: return player.setRide(number);
        case UPDATE_DRESS: return player.setDressId(number);
        case UPDATE_WING_FIGURE: return player.setWing(number);
        case UPDATE_ARMS_FIGURE: return player.setWeapon(number);
        case UPDATE_LEVEL: return player.setLevel(number);
        // The server's part of the name is taken off before it is stored, so getName gives the
        // bare name.
        case UPDATE_PLAYER_NAME: return player.setName(PlayerVo::withoutServerName(entry.text));
        case UPDATE_VIP: return player.setVip(number);
        case UPDATE_EVIL: return player.setEvil(number);
        case UPDATE_BATTLE_PINK: return player.setPinkTime(entry.value);
        case UPDATE_AVATER: return player.setAvatar(number);
        case UPDATE_FLYUP_TIMES: return player.setFlyupTimes(number);
        case UPDATE_FLYUP_LEVEL: return player.setFlyupLevel(number);
        case UPDATE_BATTLE_STATE: return player.setPkStateTime(number);
        case UPDATE_GUILID_ID: return player.setGuildId(entry.text);
        case UPDATE_GUILD_NAME: return player.setGuildName(entry.text);
        case UPDATE_GUILD_POSITION: return player.setGuildPosition(number);
        case UPDATE_TEAM_LEADER: return player.setIsTeamLeader(number);
        case UPDATE_TEAM_ID: return player.setTeamId(entry.value);
        case UPDATE_CONVOY_PET: return player.setConvoyPetLv(number);
        case UPDATE_CONVOY_ROB_TAG: return player.setConvoyRobTag(number);
        case UPDATE_TANK: return player.setTankType(number);
        // Two attribute types share one field, so whichever comes later in a list wins.
        case FAME_TITLE_ID:
        case PEAK_COMPETITION_FRAME: return player.setFameTitleId(number);
        default: return;
    }
}

// The second pass, for pets. Dress and level use the same types as for players, which is why the
// kind of actor has to be known before the type is read.
void applyToPet(PetVo& pet, const AttrUpdateEntry& entry) {
    const int number = static_cast<int>(entry.value);
    switch (entry.type) {
        case UPDATE_PET_NAME: return pet.setPetName(entry.text);
        case UPDATE_DRESS: return pet.setDressId(number);
        case UPDATE_LEVEL: return pet.setLevel(number);
        case PET_FIGHT: return pet.setPetFight(entry.value);
        case PET_REINCARNATION_COUNT: return pet.setZhuanshenLv(number);
        case PET_AWAKEN_LV: return pet.setAwakenLv(number);
        case PET_GOD_STEP: return pet.setGodStep(number);
        default: return;
    }
}

}  // namespace

// Null for an unknown id and also for the main player. His buffs come in through the methods made
// for him, so a general report that names him must not be applied a second time.
Shared<ActorVo> SceneActorUpdates::getOtherActor(const std::string& id) const {
    const auto actor = getActor(id);
    return actor && !actor->isMainPlayerType() ? actor : nullptr;
}

void SceneActorUpdates::addBuff(const BuffRecord& record) {
    if (const auto actor = getOtherActor(record.target_id)) actor->addBuff(record);
}

void SceneActorUpdates::updateBuff(const BuffRecord& record) {
    if (const auto actor = getOtherActor(record.target_id)) actor->updateBuff(record);
}

void SceneActorUpdates::removeBuff(int buffId, const std::string& actorId) {
    if (const auto actor = getOtherActor(actorId)) actor->removeBuff(buffId);
}

void SceneActorUpdates::initMainPlayerBuff(const std::vector<BuffRecord>& records) {
    // The main player may not exist, as SceneModel::reset clears him; the report is then dropped.
    if (_mainPlayer) _mainPlayer->initBuffList(records);
}

void SceneActorUpdates::addMainPlayerBuff(const BuffRecord& record) {
    if (_mainPlayer) _mainPlayer->addBuff(record);
}

void SceneActorUpdates::updateMainPlayerBuff(const BuffRecord& record) {
    if (_mainPlayer) _mainPlayer->updateBuff(record);
}

void SceneActorUpdates::removeMainPlayerBuff(int buffId) {
    if (_mainPlayer) _mainPlayer->removeBuff(buffId);
}

// Runs both passes in turn. A level for a pet, for example, matches nothing in applyToAnyActor and
// then reaches setLevel in applyToPet; for a monster it matches nothing in either.
void SceneActorUpdates::updateActorProperty(ActorVo& actor, const AttrUpdateEntry& entry) {
    applyToAnyActor(actor, entry);
    const Ptr<ActorVo> any = &actor;
    if (const auto player = any.as<PlayerVo>()) {
        applyToPlayer(*player, entry);
        // Handled here and not in applyToPlayer because changeFigure dispatches an event, which
        // needs this object.
        if (entry.type == UPDATE_FIGURE) changeFigure(*player, static_cast<int>(entry.value));
    } else if (const auto pet = any.as<PetVo>()) {
        applyToPet(*pet, entry);
    } else if (const auto monster = any.as<MonsterVo>(); monster && entry.type == UPDATE_COLLECTED_LIST) {
        // The list has to be stored before the question whether it has been collected is asked. If
        // it has, the monster leaves the scene, so nothing should count on it being registered
        // after this call.
        monster->setCollectedPlayerIdList(entry.ids);
        if (monster->getHasCollected()) removeMonster(monster->getId());
    }
}

// The figure id is stored first, since isChangeFigure is asked about the new state. It is stored
// even when the id has no row or no effect; just the event is left out then. The event carries the
// position, so the effect can play where the player stands.
void SceneActorUpdates::changeFigure(PlayerVo& player, int figureId) {
    player.setChangeFigureId(figureId);
    const auto figure = ConfigManager::getMakeupData(figureId);
    if (player.isChangeFigure() && figure && figure->effect_id > 0) {
        dispatchEvent(SceneEvent::ChangeModel{figure->effect_id, player.getPosition()});
    }
}

void SceneActorUpdates::updateActorPropertyList(const std::string& actorId, const std::vector<AttrUpdateEntry>& list) {
    const auto actor = getActor(actorId);
    if (!actor) return;
    for (const AttrUpdateEntry& entry : list) updateActorProperty(*actor, entry);
}

void SceneActorUpdates::updateMainPlayerPropertyList(const std::vector<AttrUpdateEntry>& list) {
    // A local copy, so that a change to _mainPlayer during the loop does not swap the player under
    // it.
    const auto player = _mainPlayer;
    if (!player) return;
    for (const AttrUpdateEntry& entry : list) updateActorProperty(*player, entry);
}

// Works from the HP the client has now, hurt by hurt, and stores each result. The floor of 0 holds
// after each wound, not for the sum: with 100 HP, a wound of 130 and a heal of 20 give 0 and then
// 20, where adding them up first would give -10.
void SceneActorUpdates::updateActorHpBySeeHurt(const std::string& actorId, const std::vector<HurtEntry>& hurts) {
    const auto actor = getActor(actorId);
    if (!actor) return;
    std::int64_t hp = actor->getHp();
    for (const HurtEntry& hurt : hurts) {
        if (BattleConsts::isWound(hurt.type)) hp = std::max<std::int64_t>(hp - hurt.value, 0);
        if (BattleConsts::isHeal(hurt.type)) hp += hurt.value;
        actor->setHp(hp);
        // The main player's HP is held in a second place, which has to follow each step or the two
        // would differ.
        if (actor->isMainPlayerType()) MainPlayData::get().updateDataByKey({{.type = UPDATE_HP, .value = hp}});
    }
}

void SceneActorUpdates::updatePlayerGuildInfo(const std::string& playerId, const std::string& guildId,
                                              const std::string& guildName, int guildPosition) {
    // Looks for players only, so an id of a pet or monster changes nothing.
    const auto player = getPlayer(playerId);
    if (!player) return;
    player->setGuildId(guildId);
    player->setGuildName(guildName);
    player->setGuildPosition(guildPosition);
}
