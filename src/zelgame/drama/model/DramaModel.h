// The scripted story scenes, found by what starts them.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "platform/base/Ptr.h"

struct DramaRow;
struct DramaTrigger;

/// The events that start a drama.
namespace DramaCondition {
enum : int { DupBegin = 1, MonsterKilled, ObjectGathered, TaskAccepted, PlayerCreated, DramaEnded, PetObtained };
}

/// A drama and the trigger by which it was found.
struct DramaEntry {
    int dramaId = 0;
    Ptr<const DramaRow> drama{};
    Ptr<const DramaTrigger> trigger{};
};

/// The table is indexed once; each lookup gives the first entry that fits, that of the smallest drama id.
class DramaModel : public BaseModel {
public:
    DramaModel();

    /// By its position in the table.
    Ptr<const DramaRow> getDrama(int dramaId) const;
    std::optional<DramaEntry> getDupBeginDrama(int dupId) const;
    std::optional<DramaEntry> getTaskAcceptDrama(int taskId) const;
    /// The drama that follows the end of another.
    std::optional<DramaEntry> getDramaEndDrama(int dramaId) const;
    std::optional<DramaEntry> getCreateRoleDrama() const;

    /// Takes the dungeon's kill, gather and new-pet dramas, and counts kills from 0.
    void enterDup(int dupId);
    /// Counts the kill; gives the drama that it starts.
    std::optional<DramaEntry> onMonsterKilled(int monsterId);
    std::optional<DramaEntry> onObjectGathered(int collectId) const;
    std::optional<DramaEntry> onPetObtained(int petId) const;

private:
    using Entries = std::vector<DramaEntry>;

    static std::optional<DramaEntry> firstOf(const Entries& entries, bool (*fits)(const DramaTrigger&, int), int id);
    static std::optional<DramaEntry> firstIn(const std::map<int, Entries>& index, int id);

    std::map<int, Entries> _byDup;
    std::map<int, Entries> _byTask;
    std::map<int, Entries> _byDramaEnd;
    std::optional<DramaEntry> _createRole;

    // The dungeon that is being played.
    Entries _kills;
    Entries _gathers;
    Entries _newPets;
    std::map<int, int> _killCounts;
};
