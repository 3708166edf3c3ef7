// One item as the client knows it: one that a store holds, or one that is made up to be shown.
#pragma once

#include <map>
#include <optional>

#include "platform/base/Owner.h"
#include "protocol/ItemRecords.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/props/model/vo/ItemTemplate.h"

class PetInfoVo;
class PropsVo;

/// Stores and windows share their records, which change in place.
using Item = Shared<PropsVo>;
using ItemList = std::vector<Item>;

struct PropsFields {
    int itemTid = 0;
    std::int64_t cnt = 0;
    int isBind = 0;
    std::int64_t expTime = 0;
    int step = 0;
    int level = 0;
};

/// The last of an item's attributes that is a share.
struct PercentAttr {
    std::int64_t value = 0;
    std::optional<int> type{};
};

class PropsVo : public ItemTemplate, public Owner {
public:
    using ItemTemplate::ItemTemplate;

    // These throw for a template without a row. PropsController::createPropsVo is the general way.
    static Item fromServer(const ItemRecord& record);
    /// Takes neither the reward's colour nor its level.
    static Item createVoByRewardMsgVo(const RewardRecord& reward);
    /// Takes those too: the record of a reward's cell.
    static Item createByReward(const RewardRecord& reward);
    static Item createByData(const PropsFields& fields, const std::optional<std::vector<RandomAttr>>& randomAttrs = {},
                             std::string maker = {});

    /// Replaces all that the server reports, and times the expiry anew.
    void parseServerData(const ItemRecord& record);
    /// Without its count, slot, maker and what an arrival has set.
    Item clone() const;

    ItemId getId() const { return itemId; }
    std::int64_t getCount() const { return cnt; }
    int getPos() const { return pos; }
    int getLevel() const { return level; }
    bool ifBind() const { return isBind == 1; }
    const std::vector<std::int64_t>& getParams() const { return params; }
    int getTreasureBoxFlag() const { return _treasureBoxFlag; }
    int getTreasureBoxLotteryCnt() const { return _treasureBoxLotteryCnt; }
    const std::string& getPetEquipMaker() const { return _petEquipMaker; }
    void setPetEquipMaker(std::string name) { _petEquipMaker = std::move(name); }

    bool getIsLimitTime() const { return expTime > 0; }
    std::int64_t getLimitTime() const { return expTime; }
    bool getIsExpired() const;
    /// Has Event::BagItemExp fired when the item expires.
    void addExpTimer();
    void removeExpTimer() { _expiry.dropCallbacks(); }

    /// In the server's order.
    const std::vector<RandomAttr>& getAttrList() const { return attrList; }
    /// In the order in which tips show them.
    const std::vector<RandomAttr>& getRandomAttrList() const { return _randomAttr; }
    /// Makes it the record of one piece, whose fight power is then known.
    void setRandomList(std::vector<RandomAttr> attributes);
    /// Templates, kept in the order of their kinds.
    void setGemList(std::vector<int> gems);
    const std::vector<int>& getGemList() const { return stone; }

    std::int64_t getFight() const { return _fight; }
    std::int64_t getEssence() const { return _essence; }
    int getBaseAttr() const { return _baseAttr; }
    std::int64_t getBaseAttrValue() const { return _baseAttrValue; }
    std::int64_t getRefineCopper() const { return _refineCopper; }
    PercentAttr getSpecialAttrPerAdd() const;
    std::int64_t getTotalAttributeByKey(int type) const;

    // Pet equipment on a pet; without a pet, nothing. `worn` is the piece that this one would replace.
    std::int64_t getAddedFightOnPet(Ptr<const PetInfoVo> pet) const;
    /// By attribute: the pet's base values without this piece.
    std::map<int, double> getTakeoffAttList(Ptr<const PetInfoVo> pet) const;
    std::int64_t getWillAddFightOnPet(Ptr<const PetInfoVo> pet, Ptr<const PropsVo> worn) const;
    std::int64_t getFightOffsetInPet(Ptr<const PetInfoVo> pet, Ptr<const PropsVo> worn) const;

    int getRefineLevel() const { return _refineLevel; }
    /// No record carries a refine attribute: there is none, its value is 0, and it has no fight power of its own.
    std::optional<int> getRefineAttr() const { return std::nullopt; }
    std::int64_t getRefineAttrValue() const { return _refineValue; }
    std::int64_t getRefineValue() const { return _refineValue; }
    std::int64_t getRefineFight() const { return 0; }
    std::int64_t getRefineExp() const { return _refineExp; }
    /// What decomposing it yields.
    std::int64_t getDecomposeExp() const;
    static std::int64_t getRefineNeedExpByLevel(int refineLevel);
    std::int64_t RefineNeedExpByMaxLevel() const;

    ItemId itemId = 0;
    std::int64_t cnt = 0;
    int pos = 0;
    int isBind = 0;
    std::int64_t expTime = 0;
    int strength = 0;
    /// The server's colour, which orders items; windows show the template's.
    int step = 0;
    std::int64_t power = 0;
    int level = 0;
    int refineGrade = 0;
    int sex = 0;
    std::vector<int> stone;
    std::vector<RandomAttr> attrList;
    /// Whether it is one particular piece, which tips then show in place of its template.
    bool equipTipsUseVo = false;

    // Of its last arrival.
    bool isNew = false;
    int source = 0;
    std::vector<std::int64_t> params;
    std::int64_t addNum = 0;

private:
    void computeFight();
    std::int64_t petEquipFight(std::int64_t baseFight) const;
    void orderRebornAttrs();
    std::vector<RandomAttr> attrsThatCountOn(int petQuality) const;

    std::vector<RandomAttr> _randomAttr;
    std::string _petEquipMaker;
    std::int64_t _refineExp = 0;
    int _refineLevel = 0;
    std::int64_t _refineValue = 0;
    int _treasureBoxFlag = 0;
    int _treasureBoxLotteryCnt = 0;
    std::int64_t _fight = 0;
    std::int64_t _essence = 0;
    int _baseAttr = 0;
    std::int64_t _baseAttrValue = 0;
    std::int64_t _refineCopper = 0;
    Owner _expiry;
};
