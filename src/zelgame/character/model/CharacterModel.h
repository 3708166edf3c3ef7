// What the player has beyond the main record: skills, titles, dresses, the soul and the fly-up.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "protocol/PropsProtocol.h"
#include "zelgame/character/model/SoulState.h"
#include "zelgame/character/model/vo/CharacterSkillVo.h"

class FlyupVo;
struct OwnedTitleRecord;
struct PlayerSkillRecord;

/// One level for every skill that the copper reaches to.
struct SkillUpPlan {
    std::int64_t cost = 0;
    std::set<int> skillIds{};
};

struct DressCost {
    int count = 0;
    std::optional<int> itemTid{};
};

class CharacterModel : public BaseModel, public SoulState {
public:
    CharacterModel();
    ~CharacterModel();

    /// Forgets the player.
    void reset();

    void initSkilllist(const std::vector<PlayerSkillRecord>& records);
    /// A skill that is in no slot changes nothing.
    void updateSkill(int skillId, int level);
    /// Empty before the first skill list.
    Ptr<const CharacterSkillVo> getSkillByIndex(int slot) const;
    std::optional<int> getIndexBySkillId(int skillId) const;
    /// The lowest skills come first, and one that is too dear is skipped.
    SkillUpPlan getUpAllLevelCost() const;

    /// A title without a row is logged and left out.
    void updateTitleInfo(const std::vector<OwnedTitleRecord>& titles);
    void deleteTitle(int titleId) { _title.erase(titleId); }
    /// When an owned title expires, 0 for never; nothing for one that is not owned.
    std::optional<std::int64_t> getTitleLimitTimeByTid(int titleId) const;
    int getTitleCountByType(int suit) const;
    /// The owned ones first, the last of the suit foremost.
    std::vector<int> getShownTitles(int suit) const;

    /// A dress without a row is logged and left out.
    void updateDress(const std::vector<DressRecord>& dresses);
    /// Empty for a dress that is not owned.
    Ptr<const DressRecord> getDressLimitTimeByTid(int dressId) const;
    /// 1 for a dress that is not owned.
    int getDressStep(int dressId) const;
    /// What its next step costs; no item when there is none.
    DressCost getDressNeedItemNum(int dressId) const;
    /// Those of the player's sex, the owned ones first.
    std::vector<int> getShownDresses() const;
    /// Whether the bag holds what activates it, or what its next step costs.
    bool canImproveDress(int dressId) const;
    bool isShowDressRed() const;

    FlyupVo& getFlyupVo() const { return *_flyupVo; }

private:
    std::vector<CharacterSkillVo> _skillList;
    std::map<int, std::int64_t> _title;
    std::map<int, DressRecord> _dress;
    std::unique_ptr<FlyupVo> _flyupVo;
};
