/*
 * Keeps the fighting pet's record in step with the server and works out which skill it may use
 * next. Cooldowns are stored as end times on the steady clock, one map by skill and one by public
 * group, and a skill is ready when neither end lies ahead. Changes to the record and the buffs are
 * followed by a global event; changes to the cooldowns are silent.
 */
#include "zelgame/global/MainPetData.h"

#include "core/GameMode.h"
#include "core/base/EventBus.h"
#include "platform/base/Clock.h"
#include "schema/skill.h"
#include "zelgame/global/AttrValue.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"

namespace {

// At 200 seconds a cooldown of 1500 milliseconds ends at 201.5. With no argument the end is now,
// which `isCooling` already counts as over.
double cooldownEnd(double milliseconds = 0) {
    return game().clock().steadySeconds() + milliseconds / 1000;
}

bool isCooling(const std::map<int, double>& ends, int id) {
    const auto end = findIn(ends, id);
    return end && *end > game().clock().steadySeconds();
}

void applyToPet(MainPetRecord& pet, const AttrUpdateEntry& entry) {
    using namespace AttributeConsts;
    const auto number = attrValueAs<int>(entry.value);
    switch (entry.type) {
        case PET_FIGHT: pet.fight = entry.value; break;
        case PET_MODEL: pet.dress = number; break;
        case PET_LEVEL: pet.level = number; break;
        case PET_REINCARNATION_COUNT: pet.reincarnation = number; break;
        case PET_AWAKEN_LV: pet.awaken_lv = number; break;
        case PET_GOD_STEP: pet.god_step = number; break;
        case UPDATE_SHIELD: pet.shield = entry.value; break;
        case UPDATE_MAX_SHIELD: pet.shield_max = entry.value; break;
        default: break;
    }
}

}  // namespace

void MainPetData::parseServerData(const MainPetRecord& record) {
    // Saved before the record is overwritten, so listeners can tell a change of pet from a refresh
    // of the same one.
    pre_id = id;
    static_cast<MainPetRecord&>(*this) = record;
    // An empty id would break the rule that "0" means no pet.
    if (id.empty()) id = "0";
    const MainPlayData& owner = MainPlayData::get();
    player_id = owner.playerId;
    player_name = owner.playerName;
    camp = owner.camp;
    guild_id = owner.guildId;
    guild_name = owner.guildName;
    updateSkillList(record.skills);
    _skillPublicCdList.clear();
    fireGlobalEvent(Event::MainPetData{*this});
}

void MainPetData::updateDataByKey(const std::vector<AttrUpdateEntry>& list) {
    for (const AttrUpdateEntry& entry : list) applyToPet(*this, entry);
    fireGlobalEvent(Event::MainPetDataUpdate{*this, list});
}

void MainPetData::updateSkillList(const std::vector<PlayerSkillRecord>& list) {
    skills = list;
    _skillList.clear();
    for (const PlayerSkillRecord& skill : skills) {
        // Because ids without a table row never get in, the other methods may use the row of a
        // listed skill without checking it.
        if (conf(table::skill).find(skill.id)) _skillList[skill.id] = cooldownEnd();
    }
}

bool MainPetData::isSkillCd(int skillId) const {
    if (!_skillList.contains(skillId)) return true;
    // A skill with group 0 is held by its own cooldown alone, as `setSkillCd` stores no end for
    // that group.
    return isCooling(_skillList, skillId) || isCooling(_skillPublicCdList, conf(table::skill).find(skillId)->gcd);
}

void MainPetData::setSkillCd(int skillId) {
    if (!_skillList.contains(skillId)) return;
    const auto skill = conf(table::skill).find(skillId);
    _skillList[skillId] = cooldownEnd(skill->cd);
    if (skill->gcd == 0) return;
    // The public cooldown holds back all the pet's skills of that group, even those whose own
    // cooldown is over.
    if (const auto group = conf(table::commoncd).find(skill->gcd))
        _skillPublicCdList[skill->gcd] = cooldownEnd(group->cd);
}

void MainPetData::clearSkillCd(int skillId) {
    if (!_skillList.contains(skillId)) return;
    _skillList[skillId] = cooldownEnd();
    // This also frees the other skills of the group from the public cooldown; their own cooldowns
    // stay.
    _skillPublicCdList.erase(conf(table::skill).find(skillId)->gcd);
}

std::optional<int> MainPetData::getCurSkillId() const {
    // The map is sorted by id, so walking it backwards meets the highest ready id first.
    for (auto skill = _skillList.rbegin(); skill != _skillList.rend(); ++skill) {
        if (!isSkillCd(skill->first)) return skill->first;
    }
    return {};
}

void MainPetData::initBuffList(const std::vector<BuffRecord>& records) {
    _buffs.replaceAll(records);
    fireGlobalEvent(Event::MainPetBuffInit{});
}

void MainPetData::addBuff(const BuffRecord& record) {
    // No event goes out when the list hands back no buff for the record.
    if (const auto buff = _buffs.add(record)) fireGlobalEvent(Event::MainPetBuffAdd{buff});
}

void MainPetData::updateBuff(const BuffRecord& record) {
    fireGlobalEvent(Event::MainPetBuffUpdate{_buffs.update(record)});
}

void MainPetData::removeBuff(int buffId) {
    _buffs.remove(buffId);
    fireGlobalEvent(Event::MainPetBuffRemove{buffId});
}
