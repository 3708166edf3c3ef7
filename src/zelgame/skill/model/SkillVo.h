// One skill: its row, its level and its cooldown.
#pragma once

#include <cstdint>

#include "platform/base/Ptr.h"

struct SkillRow;

/// Cooldowns run on the calendar clock, which is read in whole seconds.
class SkillVo {
public:
    explicit SkillVo(int skillId);

    int getId() const { return _id; }
    /// Its name, icon, range and all else that does not change. Empty for an unknown skill.
    Ptr<const SkillRow> getConfig() const { return _configData; }
    /// On the skill bar; 0 for none.
    int getPos() const;
    /// Its common-cooldown group; 0 for none.
    int getGcd() const;

    int getLevel() const { return _level; }
    void setLevel(int level) { _level = level; }
    std::int64_t getExp() const { return _exp; }
    void setExp(std::int64_t exp) { _exp = exp; }

    /// When the cooldown ends; 0 when it was never started.
    double getCd() const { return _cd; }
    bool getIsCd() const { return getCdLeft() > 0; }
    /// In seconds.
    double getCdLeft() const;
    void setCd(int milliseconds);
    /// The whole cooldown, in seconds.
    double getConfigCd() const;
    /// How much of it is left, from 0 to 100.
    double getCdPercent() const;

private:
    int _id;
    int _level = 0;
    std::int64_t _exp = 0;
    double _cd = 0;
    Ptr<const SkillRow> _configData;
};
