// One companion: the player's, another player's, or without an id a kind of companion as the manual lists it.
#pragma once

#include "zelgame/pet/model/vo/PetGear.h"
#include "zelgame/pet/model/vo/PetKind.h"
#include "zelgame/pet/model/vo/PetSkillVo.h"

struct XinfaSlotOpening {
    bool isOpen = false;
    /// The quality that the slot needs, or in the rebirth set the reincarnations.
    std::optional<int> requirement{};

    explicit operator bool() const { return isOpen; }
};

class PetInfoVo : public PetKind, public PetGear, public Owner {
public:
    /// Far above the talents and xinfa that a companion wears; a record that names more is read this far.
    static constexpr int MOST_SKILL_ENTRIES = 200;

    PetInfoVo() = default;
    /// Its skills point back at it.
    PetInfoVo(const PetInfoVo&) = delete;
    PetInfoVo& operator=(const PetInfoVo&) = delete;

    // These four throw for a template or quality without a row, before they change anything.
    static Pet ofType(int type);
    static Pet fromServer(const PetRecord& record);
    /// A kind has the empty id; the empty name stands for its template's.
    void initLocalData(std::string id, int type, std::string name = {});
    void updateNetdata(const PetRecord& record);
    /// Whether a record's template and quality have their rows.
    static bool isKnown(const PetRecord& record);
    static bool isQuality(int star);

    /// `key` is an id of AttributeConsts.
    void updateDataByKey(int key, std::int64_t value);
    void updateDataByKey(int key, const std::string& text);

    const std::string& getId() const { return _id; }
    const std::string& getName() const { return _name; }
    const std::string& getVerticalName() const { return _verticalName; }
    /// The item that is its card.
    int getTid() const { return _itemId; }
    int getQuality() const { return _quality; }
    int getStar() const { return _quality; }
    int getDress() const { return _dress; }
    void setDress(int dress) { _dress = dress; }
    const std::vector<int>& getModelIds() const { return _modelIds; }
    /// 0 for none.
    int getModel() const { return _model; }
    /// Its avatar picture.
    std::optional<int> getHead() const;

    /// A PetConst::PetState.
    int getState() const { return _state; }
    bool isFree() const { return _state == PetConst::PetState::Free; }
    bool isFitted() const { return _state == PetConst::PetState::Combine; }
    /// Fighting, or withdrawn and coming back.
    bool isBattlePet() const { return _state == PetConst::PetState::Fight || _state == PetConst::PetState::Holdon; }
    int getCombinePos() const { return _combinePos; }

    int getLevel() const { return _level; }
    std::int64_t getExp() const { return _exp; }
    /// 0 at the top level.
    std::int64_t getNeedExp() const { return getExpMax(); }
    std::int64_t getExpMax() const;
    bool getCanUpLevel() const;
    /// Throws for a level beyond the table.
    std::int64_t getNeedExpToLevel(int target) const;

    std::int64_t getAttrByKey(int key) const;
    const PetAttrs::Values& getFightAttrList() const { return _attrs; }
    std::int64_t getAttack() const;
    std::int64_t getDefense() const;
    std::int64_t getLife() const;
    std::int64_t getBaseAttack() const { return _baseAttack; }
    std::int64_t getBaseDefense() const { return _baseDefense; }
    std::int64_t getBaseHp() const { return _baseHp; }
    std::int64_t getFight() const { return _fight; }
    std::int64_t getTurnFight() const { return _turnFight; }
    std::int64_t getSkillFight() const { return _skillFight; }
    int getAptitude() const { return _aptitude; }
    int getMaxAppi() const;
    int getAptitudeLevel() const;
    /// With what savvy adds, in hundredths of a percent.
    std::int64_t getIntimacy() const;
    /// The band of its own intimacy, without savvy.
    int getIntimacyLevel() const;
    const std::vector<AttrEntry>& getFateList() const { return _fateList; }
    std::int64_t getFateByKey(int type) const { return PetAttrs::valueIn(_fateList, type); }
    int getReincarnationCount() const { return _reincarnationCount; }
    std::int64_t getReincarnationExp() const { return _reincarnationExp; }
    int getMaxSkillLv() const;
    int getMaxXfLevel() const;
    std::int64_t getShieldRecoveryRate() const;
    double getShieldDefendPercent() const { return _shieldDefendPercent + _shieldReduceScale; }

    bool isGodPet() const { return _quality == PetConst::GOD_QUALITY; }
    int getGodStep() const { return _godStep; }
    int getBindGodPetId() const { return _bindGodPetId; }
    bool isBindGodPet() const { return _bindGodPetId > 0; }
    std::int64_t getGodSuppress() const;
    std::int64_t getGodDefense() const;

    // What it gives the player when it is fitted. Attribute updates leave it as it is until computeAddFight.
    void computeAddFight();
    /// Adds its gains as they are now.
    void addGainsTo(PetAttrs::Totals& totals) const;
    const PetAttrs::Values& getSkillAddAttrForPlayer() const { return _skillGains; }
    std::int64_t getAddFight() const { return _addFight; }
    std::int64_t getAddAttrByKey(int type) const;

    /// Its talents, the highest colour first.
    const PetSkillList& getSkillList() const { return _talents; }
    PetSkill getSkillByIndex(int position) const;
    int getSkillCount() const { return static_cast<int>(_talents.size()); }
    PetSkill getSkillById(int id) const;
    bool isHadSkill(int id) const { return static_cast<bool>(getSkillById(id)); }
    bool isAnySkillCanUp() const;
    /// What it uses in turn-based battles.
    const PetSkillList& getLawSkillList() const { return _roundSkills; }

    /// The xinfa of a set, by slot.
    const std::map<int, PetSkill>& getLearnSkillList(int set = PetConst::NormalXF) const;
    /// An empty god slot gives a fresh god xinfa, unless only what is worn is asked for.
    PetSkill getLearnSkillByIndex(int slot, int set = PetConst::NormalXF, bool isRealOnly = false) const;
    int getLearnSkillCount() const;
    /// The slot in which it wears that kind of xinfa.
    std::optional<int> isWareSkillOfType(int kind, int set = PetConst::NormalXF) const;
    int getOpenedXFSlotCount() const;
    XinfaSlotOpening isXFSlotOpen(int slot, int set = PetConst::NormalXF) const;

    // Slots as on the wire, where 0 means a talent. An unknown slot or skill is logged, changes nothing and gives
    // false.
    bool updateSkill(int wireSlot, int level, int skillId);
    bool wareSkill(int wireSlot, int skillId, int level);
    bool takeOffSkill(int wireSlot);

    std::int64_t shield_max = 0;

private:
    void setQuality(int quality);
    void setFight(std::int64_t fight);
    void rebuildSkills(const std::vector<PetSkillEntry>& entries);
    void addSkill(const PetSkillEntry& entry);
    void computeSkillGains();
    bool updateTalent(int skillId, int level);
    PetSkill makeOwnSkill(int id, int level) const;
    std::map<int, PetSkill>& xinfaOf(int set) { return set == PetConst::RebirthXF ? _rebirthXinfa : _xinfa; }

    std::string _id, _name, _verticalName;
    int _itemId = 0, _dress = 0, _model = 0;
    std::vector<int> _modelIds;
    int _quality = 0, _state = 0, _combinePos = 1;
    int _level = 0, _aptitude = 0, _reincarnationCount = 0, _godStep = 0, _bindGodPetId = 0;
    std::int64_t _exp = 0, _reincarnationExp = 0, _intimacy = 0;
    std::int64_t _fight = 0, _turnFight = 0, _skillFight = 0, _addFight = 0;
    std::int64_t _baseAttack = 0, _baseDefense = 0, _baseHp = 0;
    double _shieldDefendPercent = 0, _shieldReduceScale = 0, _shieldRecoveryPercent = 0;
    std::int64_t _shieldRecoveryFix = 0, _shieldRecoveryReduceRate = 0;
    std::vector<AttrEntry> _fateList;
    PetAttrs::Values _attrs, _skillGains;
    PetAttrs::Totals _addList;
    PetSkillList _talents, _roundSkills;
    std::map<int, PetSkill> _xinfa, _rebirthXinfa;
};
