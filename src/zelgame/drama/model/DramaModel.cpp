#include "zelgame/drama/model/DramaModel.h"

#include <algorithm>

#include "schema/drama.h"

namespace {

bool hasCondition(const DramaTrigger& trigger, int condition) {
    return trigger.condition == condition;
}

bool gathersObject(const DramaTrigger& trigger, int collectId) {
    return trigger.collect == collectId;
}

bool obtainsPet(const DramaTrigger& trigger, int petId) {
    return trigger.petGetId == petId;
}

}  // namespace

DramaModel::DramaModel() {
    const auto& dramas = conf(table::drama);
    for (const DramaRow& drama : dramas) {
        const DramaEntry entry{dramas.positionOf(drama), &drama};
        for (const DramaTrigger& trigger : drama.triggers) {
            DramaEntry found = entry;
            found.trigger = &trigger;
            switch (trigger.condition) {
                case DramaCondition::TaskAccepted: _byTask[trigger.taskId].push_back(found); break;
                case DramaCondition::PlayerCreated: _createRole = found; break;
                case DramaCondition::DramaEnded: _byDramaEnd[trigger.dramaEndId].push_back(found); break;
                default: _byDup[trigger.fb].push_back(found); break;
            }
        }
    }
}

Ptr<const DramaRow> DramaModel::getDrama(int dramaId) const {
    return conf(table::drama).find(dramaId);
}

std::optional<DramaEntry> DramaModel::firstOf(const Entries& entries, bool (*fits)(const DramaTrigger&, int), int id) {
    const auto found = std::ranges::find_if(entries, [=](const DramaEntry& entry) { return fits(*entry.trigger, id); });
    return found == entries.end() ? std::nullopt : std::optional(*found);
}

std::optional<DramaEntry> DramaModel::firstIn(const std::map<int, Entries>& index, int id) {
    const auto found = index.find(id);
    return found == index.end() || found->second.empty() ? std::nullopt : std::optional(found->second.front());
}

std::optional<DramaEntry> DramaModel::getDupBeginDrama(int dupId) const {
    const auto found = _byDup.find(dupId);
    return found == _byDup.end() ? std::nullopt : firstOf(found->second, hasCondition, DramaCondition::DupBegin);
}

std::optional<DramaEntry> DramaModel::getTaskAcceptDrama(int taskId) const {
    return firstIn(_byTask, taskId);
}

std::optional<DramaEntry> DramaModel::getDramaEndDrama(int dramaId) const {
    return firstIn(_byDramaEnd, dramaId);
}

std::optional<DramaEntry> DramaModel::getCreateRoleDrama() const {
    return _createRole;
}

void DramaModel::enterDup(int dupId) {
    _kills.clear();
    _gathers.clear();
    _newPets.clear();
    _killCounts.clear();
    const auto found = _byDup.find(dupId);
    if (found == _byDup.end()) return;
    for (const DramaEntry& entry : found->second) {
        if (entry.trigger->condition == DramaCondition::MonsterKilled) _kills.push_back(entry);
        if (entry.trigger->condition == DramaCondition::ObjectGathered) _gathers.push_back(entry);
        if (entry.trigger->condition == DramaCondition::PetObtained) _newPets.push_back(entry);
    }
}

std::optional<DramaEntry> DramaModel::onMonsterKilled(int monsterId) {
    const int count = ++_killCounts[monsterId];
    // A count of 0 starts it at every kill.
    const auto found = std::ranges::find_if(_kills, [=](const DramaEntry& entry) {
        const DramaTrigger& trigger = *entry.trigger;
        return trigger.monster == monsterId && (trigger.monsterCount == 0 || trigger.monsterCount == count);
    });
    return found == _kills.end() ? std::nullopt : std::optional(*found);
}

std::optional<DramaEntry> DramaModel::onObjectGathered(int collectId) const {
    return firstOf(_gathers, gathersObject, collectId);
}

std::optional<DramaEntry> DramaModel::onPetObtained(int petId) const {
    return firstOf(_newPets, obtainsPet, petId);
}
