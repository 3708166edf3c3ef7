// The ordered list of what the player could improve.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "zelgame/moduleNotifi/ModuleNotifiEvents.h"

/// A line is known by its function and type.
struct ModuleNotifiEntry {
    int funId = 0;
    std::optional<int> type{};
    std::string label{};
    /// The lower comes first.
    int priority = 0;
    void (*callBack)(const ModuleNotifiParams&) = nullptr;
    ModuleNotifiParams params{};
};

class ModuleNotificationModel : public BaseModel {
public:
    /// True when the line is new. It stands last until the next change.
    bool addModuleNotifi(const ModuleNotifiEntry& entry);
    void removeModuleNotifi(int funId, std::optional<int> type);
    /// Fires no event.
    void removeAllModuleNotifi() { _list.clear(); }
    const std::vector<ModuleNotifiEntry>& getNotifiList() const { return _list; }

    /// Whether the player is on a map where prompts would disturb.
    bool checkInNotTipScene() const;

private:
    std::vector<ModuleNotifiEntry>::iterator find(int funId, std::optional<int> type);
    bool claimSkillNotice();
    void sortByPriority();

    std::vector<ModuleNotifiEntry> _list;
    std::int64_t _lastSkillNoticeTime = 0;
};
