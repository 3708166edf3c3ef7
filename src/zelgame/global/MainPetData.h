// The main player's fighting pet: the server's record of it, its skills' cooldowns and its buffs.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/base/PerRun.h"
#include "protocol/ActorRecords.h"
#include "zelgame/global/ShownBuffs.h"

/// Its `id` is "0" while no pet is fighting.
class MainPetData : public MainPetRecord, public PerRun<MainPetData> {
public:
    MainPetData() { id = "0"; }

    /// The id before the last record arrived.
    std::string pre_id = "0";

    // The owner, as of the last record.
    std::string player_id = "0";
    std::string player_name;
    int camp = 0;
    std::string guild_id = "0";
    std::string guild_name;

    void parseServerData(const MainPetRecord& record);
    void updateDataByKey(const std::vector<AttrUpdateEntry>& list);
    /// Forgets the pet, without any event.
    void reset() { *this = MainPetData(); }

    /// All of them start ready. One without a row in the skill table is left out.
    void updateSkillList(const std::vector<PlayerSkillRecord>& list);
    /// A skill that the pet lacks counts as cooling.
    bool isSkillCd(int skillId) const;
    void setSkillCd(int skillId);
    void clearSkillCd(int skillId);
    /// The ready skill with the highest id.
    std::optional<int> getCurSkillId() const;

    void initBuffList(const std::vector<BuffRecord>& records = {});
    void addBuff(const BuffRecord& record);
    void updateBuff(const BuffRecord& record);
    void removeBuff(int buffId);
    const ShownBuffs::List& getBuffList() const { return _buffs.list(); }
    Shared<BuffVo> getBuffVo(int buffId) const { return _buffs.find(buffId); }

private:
    /// When each cooldown ends: by skill, and by public cooldown group.
    std::map<int, double> _skillList;
    std::map<int, double> _skillPublicCdList;
    ShownBuffs _buffs;
};
