// The pets' spell array: its table by state, and the rules on a pet's array state that the windows and red dots
// need. The states themselves live in the pets' records.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "core/mvc/BaseModel.h"
#include "platform/base/Ptr.h"

class PetInfoVo;
struct PetSpellArrayInfo;
struct SpellArrayCfgRow;

/// Whether some pet can be raised, and the first that can.
struct SpellRedRecord {
    bool isShow = false;
    std::string petID{};
};

struct SpellRedDots {
    SpellRedRecord level;
    SpellRedRecord breakThrough;
};

class PetTacticalModel : public BaseModel {
public:
    PetTacticalModel();

    Ptr<const SpellArrayCfgRow> getSpellArrayCfgVo(int id, int step, int level) const;
    /// The row of the pet's own state; none for a state outside the table.
    Ptr<const SpellArrayCfgRow> getPetRow(const PetInfoVo& pet) const;
    Ptr<const SpellArrayCfgRow> getNextRow(const SpellArrayCfgRow& row) const;
    static std::int64_t getSpellarrayCfgVoAttr(Ptr<const SpellArrayCfgRow> row, int type);
    /// Rounded up; a type without a coefficient counts 0.
    static std::int64_t getSpellFightValue(Ptr<const SpellArrayCfgRow> row);
    /// 0 for a pet that is not held.
    static int getSpellTotalLevel(const std::string& petId);
    static int totalLevelOf(const PetInfoVo& pet);
    static bool getSpellMaxLevel(const PetInfoVo& pet);
    /// A `PetTacticalDefine::SpellState`.
    static int getSpellState(int spellId, const PetInfoVo& pet);
    /// The kind of raise that the pet can make now, if any.
    std::optional<int> isSpellCanLevel(const PetInfoVo& pet) const;
    bool getSpellSkillProgress(int tier) const;
    /// Nothing while the function is closed.
    std::optional<SpellRedDots> isShowSpellRed() const;
    /// False for a pet that is not held; fires the success of a level or a break.
    bool updateSpellArrayUpLv(const PetSpellArrayInfo& state, const std::string& petId);

    /// The spell-name text of a row: the first two characters of its name and its step.
    static std::string spellNameText(Ptr<const SpellArrayCfgRow> row);
    /// Whether a state lies inside the array's bounds.
    static bool isValidState(int id, int step, int level);

private:
    std::map<int, std::map<int, std::map<int, Ptr<const SpellArrayCfgRow>>>> _spellArrayCfgList;
};
