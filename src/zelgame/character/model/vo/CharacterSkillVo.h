// One of the six skills of the skills page, at the level that the player has it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Ptr.h"

struct SkillRow;
struct SkillUpRow;

class CharacterSkillVo {
public:
    /// Throws for a skill without a row.
    explicit CharacterSkillVo(int id);

    void setLevel(int level) { _level = level; }

    int getId() const;
    const std::string& getIcon() const;
    const std::string& getName() const;
    /// The genre.
    int getType() const;
    int getMaxLv() const;
    /// 0 until it is learned.
    int getLevel() const { return _level; }
    bool isAtMaxLevel() const { return _level >= getMaxLv(); }
    std::string getDes() const;
    std::string getNextDes() const;

    /// The row whose cost raises it from its level.
    Ptr<const SkillUpRow> getCostRow() const { return findLevelRow(_level); }
    /// The row that says which player level its next level needs.
    Ptr<const SkillUpRow> getNextRow() const { return findLevelRow(_level + 1); }
    /// In copper; 0 without a row.
    std::int64_t getLevelUpCost() const;
    /// Learned, below its highest level, and with a next level that a player of this level may have.
    bool canRiseAt(int playerLevel) const;

private:
    Ptr<const SkillUpRow> findLevelRow(int level) const;

    Ptr<const SkillRow> _row;
    int _level = 0;
};
