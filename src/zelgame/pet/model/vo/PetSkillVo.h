// One skill of a companion at one level: a talent, a xinfa, a round-battle skill or a gift.
#pragma once

#include <optional>
#include <string>

#include "platform/base/Owner.h"
#include "zelgame/pet/model/vo/PetAttrs.h"
#include "zelgame/pet/model/vo/PetFwd.h"

struct PetSkillEntry;
struct SkillRow;

/// What the worn xinfa add up to, which the god xinfa multiplies.
struct GodXinfaBase {
    /// In the order in which they are shown.
    std::vector<AttrEntry> list;
    PetAttrs::Values sums;
};

struct GodXinfaGains {
    struct Entry {
        int type = 0;
        std::string str;
        double value = 0;
        /// What the next level adds; none at the top.
        std::optional<double> add;
    };
    std::vector<Entry> entries;
    double fight = 0;
    double nextGain = 0;
};

struct GodXinfaCost {
    std::int64_t needNimbus = 0;
    int needItemTid = 0;
    int needItemNum = 0;
};

struct GodXinfaLevelUpState {
    enum State { NeedsReincarnation = 0, AtTop = 1, Payable = 2, NeedsGodStep = 3 };
    enum Lack { Nothing = 0, Nimbus = 1, Material = 2 };

    State state = NeedsReincarnation;
    /// NeedsReincarnation: the count that lets it go on, 0 for none.
    int turn = 0;
    // NeedsGodStep.
    int step = 0;
    int curStep = 0;
    // Payable. The two lines of the cost are markup.
    Lack tag = Nothing;
    bool isEnough = false;
    std::string str1{};
    std::string str2{};
    std::string icon{};
    int needItemTid = 0;
    std::string needItemName{};
};

class PetSkillVo {
public:
    static constexpr int FOR_PLAYER = 1;
    static constexpr int FOR_BATTLE_PETS = 2;

    /// Throws for a skill without a row.
    explicit PetSkillVo(int id, int level = 1);

    void updateNetdata(const PetSkillEntry& entry);
    /// What the tables lack for that level stays as it was.
    void setLevel(int level);
    void setOwner(const PetInfoVo& owner);

    int getId() const;
    const std::string& getName() const;
    const std::string& getDesName() const { return getName(); }
    int getCD() const;
    int getMaxLevel() const;
    const std::string& getRes() const;
    std::string getIconUrl() const { return "icons/skills/" + getRes() + ".png"; }
    std::string getXFIcon() const { return "icons/items/" + getRes() + ".png"; }
    /// Its genre.
    int getType() const;
    /// The kind of xinfa; a set holds one of each.
    int getPetSkillType() const;
    int getColor() const;
    int getPetId() const;
    std::string getPetName() const;
    int getSpecialType() const;
    /// Its row's worth, whatever its level.
    std::int64_t getCombat() const;
    bool isGodXF() const;
    /// Of the same kind, and of a higher colour, or of the same colour and a higher level.
    bool isBetterXinfaThan(const PetSkillVo& other) const;

    int getLevel() const { return _level; }
    bool isMaxLevel() const { return _level >= getMaxLevel(); }
    /// Whether it has reached its owner's cap for talents.
    bool getIsMax() const;

    const std::string& getDes() const { return _des; }
    const std::string& getDes2() const { return _des2; }
    const std::string& getCombineDes() const { return _des2; }
    const std::string& getRoundDes() const { return _des3; }
    const std::string& getDes4() const { return _des4; }
    double getDes4Value() const { return _des4Value; }
    const std::string& getNextDes() const { return _nextDes; }
    const std::string& getMaxLevelDes() const { return _maxLevelDes; }
    std::string getXFNextLvDes() const;
    /// How it is obtained.
    const std::string& getGet() const { return _get; }

    std::int64_t getFight() const { return _fight; }
    std::int64_t getNextFight() const { return _nextFight; }
    std::int64_t getPreFight() const { return _preFight; }
    std::int64_t getNeedNimbus() const { return _needNimbus; }
    std::int64_t getDecomposeExp() const { return _decomposeExp; }
    /// The talent experience for the next level.
    std::int64_t getLevelUpExp() const;
    bool isCanLvUpSkill() const;
    /// For the god xinfa, getGodXFLvupStateForTips tells why not.
    bool isCanLvUpXF(const PetInfoVo& pet) const;

    // The player's gains, in the order in which they are shown.
    const std::vector<AttrEntry>& getAddAttrList() const { return _addAttrList; }
    const std::vector<AttrEntry>& getNextAttrList() const { return _nextAttrList; }
    const std::vector<AttrEntry>& getPreAttrList() const { return _preAttrList; }
    std::vector<AttrEntry> getAttrAddForPlayer() const;
    const std::vector<AttrEntry>& getAddAttrToPetList() const { return _addAttrListToPet; }
    std::int64_t getAttrByKey(int type) const { return PetAttrs::valueIn(_addAttrList, type); }
    std::int64_t getAttrToPetByKey(int type) const { return PetAttrs::valueIn(_addAttrListToPet, type); }
    /// Whom it strengthens: the bits FOR_PLAYER and FOR_BATTLE_PETS.
    int getSkillBuffType() const;
    /// A xinfa's gains to its wearer.
    std::vector<AttrEntry> getXFAddAttrList(std::optional<int> level = {}) const;

    // Of the god xinfa; for another skill the first two are empty.
    GodXinfaBase getGodCanAddAttrs(const PetInfoVo& pet) const;
    GodXinfaGains getGodAddAttrList(const PetInfoVo& pet) const;
    /// In percent.
    double getGodAttrPer(std::optional<int> level = {}) const;
    /// Throws when the companion's row has no price for this level.
    /// Empty where the template prices no such level.
    std::optional<GodXinfaCost> getGodXFLvupNeedCost(const PetInfoVo& pet) const;
    int getNeededTurnCanContinueLvup(const PetInfoVo& pet) const;
    GodXinfaLevelUpState getGodXFLvupStateForTips(const PetInfoVo& pet) const;

    // What windows note on it.
    int getCount() const { return _count; }
    void setCount(int count) { _count = count; }
    bool getIsNewSkill() const { return _isNewSkill; }
    void setIsNewSkill(bool isNew) { _isNewSkill = isNew; }
    int getLocalType() const { return _localType; }
    void setLocalType(int type) { _localType = type; }

    // A copy in the depot that is recommended, and for which slot.
    bool best = false;
    std::optional<int> slotIndex;

private:
    void readDescriptions();
    void readFightValues();
    void readXinfaCosts();
    void readGains();

    Ptr<const SkillRow> _row;
    Weak<const PetInfoVo> _owner;
    int _level = 1;
    std::string _des, _des2, _des3, _des4, _nextDes, _maxLevelDes, _get;
    double _des4Value = 0;
    std::int64_t _fight = 0, _nextFight = 0, _preFight = 0;
    std::int64_t _needNimbus = 0, _decomposeExp = 0;
    std::vector<AttrEntry> _addAttrList, _addAttrListToPet, _nextAttrList, _preAttrList;
    int _count = 1;
    int _localType = 0;
    bool _isNewSkill = false;
};
