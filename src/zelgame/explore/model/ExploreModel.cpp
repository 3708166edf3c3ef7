/*
 * Keeps the server's expedition data in flat lists that are searched by scene id, and the event
 * boxes in a fixed table of scenes by boxes. Full reports replace a list, while partial ones
 * change single entries. Claimed events empty a scene's target list but leave its entry in place.
 * Box accessors check their ranges first, because the table is indexed directly.
 */
#include "zelgame/explore/model/ExploreModel.h"

#include <algorithm>

#include "platform/base/Numbers.h"

namespace {

bool isScene(int scene) {
    return scene >= 1 && scene <= ExploreDefine::SceneCount;
}

bool isBox(int box) {
    return box >= 1 && box <= ExploreDefine::EventBoxCount;
}

// The empty mark is 1 and 0 means that a box holds an event, so a zeroed row would show three
// events. The fill is what makes it empty.
ExploreModel::BoxRow emptyRow() {
    ExploreModel::BoxRow row{};
    row.fill(ExploreDefine::BoxEmpty);
    return row;
}

}  // namespace

void ExploreModel::initData() {
    _exploreInfo.clear();
    _logList.clear();
    _eventList.clear();
    _subtypeList.clear();
    // The constructor relies on this too, since the table starts out zeroed.
    resetBoxState();
}

void ExploreModel::updateExploreInfo(const std::vector<ExploreSceneRecord>& list) {
    for (const ExploreSceneRecord& record : list) {
        const auto stored = std::ranges::find(_exploreInfo, record.explore_id, &ExploreSceneRecord::explore_id);
        if (stored != _exploreInfo.end()) *stored = record;
    }
}

// The result points into the stored list. A partial update overwrites the record in place, but
// setExploreInfo and initData replace or clear the list, so do not keep the pointer across them.
Ptr<const ExploreSceneRecord> ExploreModel::getSceneInfo(int scene) const {
    const auto stored = std::ranges::find(_exploreInfo, scene, &ExploreSceneRecord::explore_id);
    return stored != _exploreInfo.end() ? Ptr<const ExploreSceneRecord>(&*stored) : nullptr;
}

// The pointer is for immediate use: appending another scene's entry may move the list.
ExploreEventEntry* ExploreModel::eventEntry(int scene) {
    const auto entry = std::ranges::find(_eventList, scene, &ExploreEventEntry::explore_id);
    return entry != _eventList.end() ? &*entry : nullptr;
}

void ExploreModel::updateExploreEventList(const std::vector<ExploreKeyValue>& pairs) {
    for (const ExploreKeyValue& pair : pairs) addExploreEvent(pair.key, pair.value);
}

// Targets are appended without a check for duplicates, so the same target reported twice is listed
// twice.
void ExploreModel::addExploreEvent(int scene, int target) {
    if (ExploreEventEntry* entry = eventEntry(scene)) {
        entry->target_id_list.push_back(target);
    } else {
        _eventList.push_back({.explore_id = scene, .target_id_list = {target}});
    }
}

void ExploreModel::delExploreEvent(int scene, int target) {
    ExploreEventEntry* entry = eventEntry(scene);
    if (!entry) return;
    auto& targets = entry->target_id_list;
    // A target that is not listed changes nothing, and the box row is not touched.
    if (const auto found = std::ranges::find(targets, target); found != targets.end()) targets.erase(found);
}

void ExploreModel::clearExploreEventList(int scene) {
    ExploreEventEntry* entry = eventEntry(scene);
    if (!entry) return;
    entry->target_id_list.clear();
    resetBoxState(scene);
}

// Returns a copy, empty for an unknown scene, so callers may claim events while they walk it.
std::vector<int> ExploreModel::getExploreEventList(int scene) const {
    const auto entry = std::ranges::find(_eventList, scene, &ExploreEventEntry::explore_id);
    return entry != _eventList.end() ? entry->target_id_list : std::vector<int>();
}

void ExploreModel::updateSubtypeList(const std::vector<ExploreKeyValue>& list) {
    for (const ExploreKeyValue& pair : list) {
        const auto known = std::ranges::find(_subtypeList, pair.key, &ExploreKeyValue::key);
        if (known != _subtypeList.end()) {
            known->value = pair.value;
        } else {
            _subtypeList.push_back(pair);
        }
    }
}

std::optional<int> ExploreModel::findSubtype(int scene) const {
    const auto known = std::ranges::find(_subtypeList, scene, &ExploreKeyValue::key);
    return known != _subtypeList.end() ? std::optional<int>(known->value) : std::nullopt;
}

void ExploreModel::setBoxState(int scene, int box, int value) {
    // Both numbers count from 1: scene 2 and box 3 reach the second row's third value.
    if (isScene(scene) && isBox(box)) nth(nth(_eventBoxState, scene), box) = value;
}

// A scene out of range reads as a row of empty boxes, which lets the single-box query below check
// just the box.
ExploreModel::BoxRow ExploreModel::getBoxState(int scene) const {
    return isScene(scene) ? nth(_eventBoxState, scene) : emptyRow();
}

int ExploreModel::getBoxState(int scene, int box) const {
    const BoxRow row = getBoxState(scene);
    return isBox(box) ? nth(row, box) : ExploreDefine::BoxEmpty;
}

void ExploreModel::resetBoxState(int scene) {
    if (isScene(scene)) nth(_eventBoxState, scene) = emptyRow();
}

void ExploreModel::resetBoxState() {
    _eventBoxState.fill(emptyRow());
}
