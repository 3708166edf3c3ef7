// The client's copy of the main player's skills, so that it knows at once which sits where and whether it is ready.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "zelgame/skill/model/SkillVo.h"

struct PlayerSkillRecord;
struct SkillUpRow;

class SkillModel : public BaseModel {
public:
    /// By skill id.
    using Skills = std::map<int, SkillVo>;
    /// Skill ids by bar position.
    using Positions = std::map<int, std::vector<int>>;
    /// By skill id and level.
    using Upgrades = std::map<int, std::map<int, Ptr<const SkillUpRow>>>;

    static constexpr int NORMAL_ATTACK_POS = 1;
    /// Stands for whichever strike of the combo comes next.
    static constexpr int NORMAL_ATTACK_ID = 1;

    void initData() { *this = SkillModel(); }

    // The learned skills. One without a row in the skill table is left out.
    void setSkillList(const std::vector<PlayerSkillRecord>& list);
    void updateSkill(const PlayerSkillRecord& record);
    const Skills& getSkillList() const { return _skillList; }
    /// The one added last comes first.
    const Positions& getSkillPosList() const { return _skillPosList; }
    /// Learned, or held as a war skill.
    bool getHasSkill(int skillId) const;
    bool getHasSkillByPos(int position) const { return _skillPosList.contains(position); }
    /// Empty while the position's skill is not learned.
    Ptr<const SkillVo> getSkillVoByPos(int position) const;
    int getCanUseNormalSkillId() const;
    /// A rush ends in a normal attack.
    int filterSkillId(int skillId) const;

    // The table's skills for the player's job, learned or not.
    const Positions& getLocalSkillPosList() const { return _localSkillPosList; }
    const Upgrades& getLocalSkillUpList() const { return _localSkillUpList; }
    static int getSkillPosById(int skillId);
    /// The lowest id at the position; 0 when there is none.
    int getSkillIdByPos(int position) const;
    /// That skill's whole cooldown, in milliseconds.
    int getSkillCdByPos(int position) const;

    /// A skill that the player lacks counts as cooling.
    bool isSkillCd(int skillId) const;
    void setSkillCd(int skillId);
    /// Its group's cooldown goes on.
    void clearSkillCd(int skillId);

    const Skills& getWarSkillList() const { return _warSkillList; }
    void addWarSkill(int skillId, int level);
    void delWarSkill(int skillId);

    const Skills& getPVPSkillList() const { return _pvpSkillList; }
    Ptr<const SkillVo> getPVPSkill(int skillId) const { return findIn(_pvpSkillList, skillId); }
    bool getHasPVPSkill(int skillId) const { return _pvpSkillList.contains(skillId); }
    void setPVPSkill(int skillId);
    void delPVPSkill(int skillId) { _pvpSkillList.erase(skillId); }

    int getNewSkillId() const { return _newSkillIndex; }
    int getNewSkillPos() const { return _newSkillPos; }
    void initNewSkill() { _newSkillIndex = _newSkillPos = 0; }

private:
    void readTables();
    void placeOnBar(const SkillVo& skill);
    template <class Self>
    static auto findSkill(Self& self, int skillId);

    Skills _skillList;
    Skills _warSkillList;
    Skills _pvpSkillList;
    Positions _skillPosList;
    Positions _localSkillPosList;
    Upgrades _localSkillUpList;
    /// When each common-cooldown group is free again.
    std::map<int, double> _skillPublicCdList;
    int _newSkillPos = 0;
    int _newSkillIndex = 0;
};
