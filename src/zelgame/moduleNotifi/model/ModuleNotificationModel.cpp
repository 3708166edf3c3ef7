/*
 * Keeps the list of improvement lines, at most one for each function and type, and fires an event
 * when a line is added, replaced or removed. Adding looks for an existing line first, and only a
 * line that was not there counts as new. Skill notices are also limited in time.
 */
#include "zelgame/moduleNotifi/model/ModuleNotificationModel.h"

#include <algorithm>

#include "core/base/EventBus.h"
#include "core/utils/Common.h"
#include "platform/base/Numbers.h"
#include "zelgame/global/GameData.h"
#include "zelgame/scene/utils/MapTypeUtil.h"

std::vector<ModuleNotifiEntry>::iterator ModuleNotificationModel::find(int funId, std::optional<int> type) {
    return std::ranges::find_if(_list, [&](const ModuleNotifiEntry& line) {
        // Role_Skill has one line whatever the type; for other functions an empty type matches
        // only a line that has none either.
        return line.funId == funId && (funId == FuncId::Role_Skill || line.type == type);
    });
}

bool ModuleNotificationModel::addModuleNotifi(const ModuleNotifiEntry& entry) {
    const auto existing = find(entry.funId, entry.type);
    const bool isListed = existing != _list.end();
    // The order matters: a skill line already listed is refused before claimSkillNotice() can
    // restart the quiet time.
    if (entry.funId == FuncId::Role_Skill && (isListed || !claimSkillNotice())) return false;
    if (isListed) {
        *existing = entry;
        fireGlobalEvent(Event::MODULE_NOTIFI_LIST_CHANGE{});
        return false;
    }
    // Sorts only the older lines. The new one goes to the end, which is the index announced, and
    // is sorted in at the next addition or removal.
    sortByPriority();
    _list.push_back(entry);
    fireGlobalEvent(Event::MODULE_NOTIFI_LIST_CHANGE{.isAdd = true, .data = &entry, .index = countOf(_list) - 1});
    return true;
}

/// A skill can nearly always be raised, so the player is not reminded too often.
bool ModuleNotificationModel::claimSkillNotice() {
    constexpr int QUIET_SECONDS = 600;
    const std::int64_t now = GameData::get().getServerTime();
    // Zero means no notice yet. After one at second 1000, a notice at 1600 is still refused and
    // one at 1601 passes.
    if (_lastSkillNoticeTime != 0 && now - _lastSkillNoticeTime <= QUIET_SECONDS) return false;
    _lastSkillNoticeTime = now;
    return true;
}

void ModuleNotificationModel::removeModuleNotifi(int funId, std::optional<int> type) {
    if (const auto found = find(funId, type); found != _list.end()) {
        // Copied because erasing destroys the line, while the event still points to its data;
        // listeners may use that pointer only during the call.
        const ModuleNotifiEntry removed = *found;
        const int index = static_cast<int>(found - _list.begin());
        _list.erase(found);
        fireGlobalEvent(Event::MODULE_NOTIFI_LIST_CHANGE{.isAdd = false, .data = &removed, .index = index});
    }
    sortByPriority();
}

void ModuleNotificationModel::sortByPriority() {
    Common::bubbleSort(_list, [](const auto& first, const auto& second) { return first.priority < second.priority; });
}

bool ModuleNotificationModel::checkInNotTipScene() const {
    return MapTypeUtil::isInPVP() || MapTypeUtil::isInExam() || MapTypeUtil::isInPeakCompetitionMultiCombat() ||
           MapTypeUtil::isInPeakCompetitionSingleCombat();
}
