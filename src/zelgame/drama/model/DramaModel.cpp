/*
 * Builds one group for each row of the drama table and files its triggers under the task, the
 * ended story, the new player or the dungeon that sets them off. The lookups return pairs of group
 * and trigger, which execDramaGroup can start: it makes the group current, records the order of
 * starts and runs it. Skipping walks back through that order, while stopping goes over all groups.
 * The model also keeps effects and sounds by name, so that one command can end what an earlier one
 * began.
 */
#include "zelgame/drama/model/DramaModel.h"

#include <algorithm>

#include "core/GameConsts.h"
#include "core/managers/ConfigManager.h"
#include "core/utils/WebUtil.h"
#include "schema/drama.h"
#include "zelgame/drama/model/constData/DramaConst.h"
#include "zelgame/drama/model/vo/DramaGroupVo.h"
#include "zelgame/scene/components/render_objects/base/EffectAnimationRo.h"

DramaModel::DramaModel() {
    const auto& rows = conf(table::drama);
    for (const DramaRow& row : rows) {
        // The groups are held by unique_ptr, so the addresses that the indexes store stay valid
        // while the vector grows.
        auto& group = *_groups.emplace_back(std::make_unique<DramaGroupVo>(rows.positionOf(row), row));
        for (const auto trigger : group.getTriggers()) {
            const DramaPair pair{&group, trigger};
            switch (trigger->condition) {
                case DramaConditions::TaskAccept: _byTask[trigger->taskId].push_back(pair); break;
                // There is a single slot, so the last such trigger in the table wins. For tasks
                // and ended stories, firstOf picks the first instead.
                case DramaConditions::CreatePlayer: _createPlayer = pair; break;
                case DramaConditions::DramaEnd: _byDramaEnd[trigger->dramaEndId].push_back(pair); break;
                // Every condition not named above counts as a dungeon's and is filed under fb.
                // dupPairsOf tells them apart later.
                default: _byDup[trigger->fb].push_back(pair); break;
            }
        }
    }
}

DramaModel::~DramaModel() {
    // Runs while the groups still exist, since members are destroyed only after this body.
    if (_current) _current->stop(true);
}

Ptr<DramaGroupVo> DramaModel::getGroup(int id) const {
    const auto found = std::ranges::find(_groups, id, &DramaGroupVo::getID);
    return found == _groups.end() ? nullptr : found->get();
}

void DramaModel::execDramaGroup(Ptr<DramaGroupVo> group, Ptr<const DramaTrigger> trigger,
                                std::function<void()> onComplete) {
    // Set before the test, so that starting no group clears the current one. The callback is not
    // called in that case.
    _current = group;
    if (!group) return;
    // Moves a restarted group to the end instead of listing it twice: after A, B and A again, the
    // list is B, A.
    std::erase(_started, group);
    _started.push_back(group);
    // Must precede the run, because the entering and leaving steps ask the group which condition
    // started it.
    group->setActiveTrigger(trigger);
    if (_isDisabled) {
        group->skipByDisable();
        // Called even though the story is not played, so that whatever waits for its end can go
        // on.
        if (onComplete) onComplete();
        return;
    }
    group->exec(std::move(onComplete));
    if (group->getID() == DramaConst::DRAMA_1_ID) WebUtil::get().uploadLoginStep(GameConsts::LOGIN_STEP_DRAMA_1);
    if (group->getID() == DramaConst::DRAMA_2_ID) WebUtil::get().uploadLoginStep(GameConsts::LOGIN_STEP_DRAMA_2);
}

void DramaModel::execDramaGroupById(int id, Ptr<const DramaTrigger> trigger, std::function<void()> onComplete) {
    // An unknown id becomes an empty group, which clears the current group and drops the callback.
    execDramaGroup(getGroup(id), trigger, std::move(onComplete));
}

void DramaModel::skipCurrentDrama() {
    if (const auto group = latestRunning()) group->skip();
}

void DramaModel::skipAllRunning() {
    // Each skip stops its group, so that the next turn finds an earlier one.
    while (const auto group = latestRunning()) group->skip();
}

Ptr<DramaGroupVo> DramaModel::latestRunning() const {
    // Searched from the back for the latest start. Groups that have ended stay in the list, hence
    // the test for running.
    const auto found = std::ranges::find_if(_started.rbegin(), _started.rend(),
                                            [](const Ptr<DramaGroupVo>& group) { return group->isRunning(); });
    return found == _started.rend() ? nullptr : *found;
}

void DramaModel::stopAllSilently() {
    for (const auto& group : _groups) group->stop(true);
}

bool DramaModel::isAnyGroupRunning() const {
    return std::ranges::any_of(_groups, [](const auto& group) { return group->isRunning(); });
}

bool DramaModel::hasDramaByDupId(int dupId) const {
    // True for a trigger of any dungeon condition, so it does not promise that
    // getBeginDramaByDupId finds one.
    return _byDup.contains(dupId);
}

std::optional<DramaPairs> DramaModel::dupPairsOf(int dupId, int condition) const {
    const auto found = _byDup.find(dupId);
    if (found == _byDup.end()) return std::nullopt;
    DramaPairs pairs;
    std::ranges::copy_if(found->second, std::back_inserter(pairs),
                         [condition](const DramaPair& pair) { return pair.trigger->condition == condition; });
    // A dungeon without a match gives nothing, just like an unknown dungeon, so callers may use
    // front() without testing for an empty list.
    return pairs.empty() ? std::nullopt : std::optional(pairs);
}

std::optional<DramaPair> DramaModel::getBeginDramaByDupId(int dupId) const {
    const auto pairs = dupPairsOf(dupId, DramaConditions::DupBegin);
    // If several groups begin with the same dungeon, the first in the table is taken.
    return pairs ? std::optional(pairs->front()) : std::nullopt;
}

std::optional<DramaPairs> DramaModel::getKillMonsterDramaListByDupId(int dupId) const {
    return dupPairsOf(dupId, DramaConditions::DieMonster);
}

std::optional<DramaPairs> DramaModel::getCollectDramaListByDupId(int dupId) const {
    return dupPairsOf(dupId, DramaConditions::Collect);
}

std::optional<DramaPairs> DramaModel::getNewPetDramaListByDupId(int dupId) const {
    return dupPairsOf(dupId, DramaConditions::GetNewPet);
}

std::optional<DramaPair> DramaModel::firstOf(const std::map<int, DramaPairs>& index, int key) {
    const auto found = index.find(key);
    return found == index.end() || found->second.empty() ? std::nullopt : std::optional(found->second.front());
}

bool DramaModel::hasDramaByTaskId(int taskId) const {
    return _byTask.contains(taskId);
}

std::optional<DramaPair> DramaModel::getDramaByTaskId(int taskId) const {
    return firstOf(_byTask, taskId);
}

bool DramaModel::hasDramaByDramaEndId(int dramaId) const {
    return _byDramaEnd.contains(dramaId);
}

std::optional<DramaPair> DramaModel::getDramaByDramaEndId(int dramaId) const {
    return firstOf(_byDramaEnd, dramaId);
}

void DramaModel::keepEffect(const std::string& name, Ptr<EffectAnimationRo> effect) {
    // A name used again refers to the newer effect from then on. This does not end the earlier
    // one.
    _effects[name] = effect;
}

void DramaModel::stopEffect(const std::string& name) {
    const auto found = _effects.find(name);
    if (found == _effects.end()) return;
    // The reference is weak, so an effect that has already gone is skipped. Its entry is erased
    // either way.
    if (const auto effect = found->second.get()) effect->destroy();
    _effects.erase(found);
}

void DramaModel::destroyEffects() {
    for (auto& [name, effect] : _effects) {
        if (const auto live = effect.get()) live->destroy();
    }
    _effects.clear();
}

std::optional<Audio::Handle> DramaModel::takeSound(const std::string& name) {
    const auto found = _sounds.find(name);
    if (found == _sounds.end()) return std::nullopt;
    // Copied before the erase, which invalidates the iterator.
    const Audio::Handle handle = found->second;
    _sounds.erase(found);
    return handle;
}
