// What a companion wears: its two sets of equipment, its awakening and its spell array.
#pragma once

#include <map>
#include <string>

#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/vo/PetAttrs.h"
#include "zelgame/props/model/vo/PropsVo.h"

struct PetRecord;
struct PetSpellArrayInfo;

class PetGear {
public:
    // An item that is unknown or fits no slot is logged, changes nothing and gives false.
    bool wareEquip(const ItemRecord& record);
    bool takeOffEquip(const ItemRecord& record);
    bool wearAwakenEquip(const ItemRecord& record);

    Item getEquipmentByType(int subtype, int itemType = BagDefine::ItemType::PetEquip) const;
    /// The reborn equipment goes with PetConst::RebirthXF.
    Item getEquipmentByEquipType(int subtype, int set = PetConst::NormalXF) const;
    int getEquipCount(int itemType = BagDefine::ItemType::PetEquip) const;
    /// By subtype.
    const std::map<int, Item>& getEquipments(int itemType = BagDefine::ItemType::PetEquip) const;

    int getAwakenLevel() const { return awakenLv; }
    int getAwakenStar() const { return PetConst::getAwakenStar(awakenLv); }
    std::string getAwakenLvStr() const { return PetConst::getAwakenLvStr(awakenLv); }
    /// The attributes that the list does not name stay.
    void updateAwakenAttrList(const std::vector<AttrEntry>& list);
    std::int64_t getAwakenAttr(int type) const { return PetAttrs::valueOr0(_awakenAttrList, type); }
    const PetAttrs::Values& getAwakenAttr() const { return _awakenAttrList; }

    int getSpellID() const { return _spellId; }
    int getSpellStep() const { return _spellStep; }
    int getSpellLevel() const { return _spellLevel; }
    void setSpellID(int id) { _spellId = id; }
    void setSpellStep(int step) { _spellStep = step; }
    void setSpellLevel(int level) { _spellLevel = level; }
    void updateSpellArrayInfo(const PetSpellArrayInfo& info);

    int awakenLv = 1;
    std::int64_t awakenFight = 0;
    /// By template: what it wears towards the next awakening.
    std::map<int, Item> awakenEquipList;

protected:
    void rebuildGear(const PetRecord& record);

private:
    std::map<int, Item> _equipment;
    std::map<int, Item> _rebornEquipment;
    PetAttrs::Values _awakenAttrList;
    int _spellId = 1;
    int _spellStep = 1;
    int _spellLevel = 0;
};
