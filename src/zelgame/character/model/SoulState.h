// How far the player's soul has been refined, and what its steps give.
#pragma once

#include <cstdint>
#include <vector>

#include "protocol/ProtocolType.h"
#include "zelgame/character/model/constData/CharacterDefine.h"

struct SC_SOUL_DATA;

struct SoulAttrGain {
    static constexpr int PLAYER = 0;
    static constexpr int PETS = 1;

    int aim = PLAYER;
    int attrType = 0;
    std::int64_t base = 0;
};

/// A lookup by a step index throws when `soul_data` has no such row.
class SoulState {
public:
    /// The index after the last step stands for that step, complete.
    void initSoulData(const SC_SOUL_DATA& packet);

    int getCurSoulIndex() const { return _curSoulIndex; }
    int getCurSoulStarNum() const { return _curSoulStarNum; }
    std::int64_t getSoulFightPower() const { return _fightPower; }
    bool getIsMaxSoulIndex() const { return _isMaxSoulIndex; }
    const std::vector<AttrEntry>& getSoulAttributeValue() const { return _attributeList; }
    const std::vector<AttrEntry>& getSoulPetAttributeValue() const { return _petAttributeList; }
    std::int64_t getValueByAttrType(int attribute) const;
    std::int64_t getValueByPetAttrType(int attribute) const;

    /// A SoulRefineType.
    static int getSoulType(int index);
    static int getSoulLevel(int index);
    static int getSoulMaterialNum(int index);
    static int getSoulMaterialTid(int index);
    static int getSoulBreachLimit(int index);
    // These two are ordered by attribute.
    static std::vector<SoulAttrGain> getSoulAttribute(int index, int star);
    static std::vector<SoulAttrGain> getSoulBreachAttribute(int index);
    /// The index after the last step.
    static int getSoulMaxStepIndex();

    /// Also keeps the HUD's notice current.
    bool isSoulShowRedDot() const;

protected:
    void clearSoulData() { *this = {}; }

private:
    int _curSoulIndex = CharacterDefine::SoulMinStepIndex;
    int _curSoulStarNum = 0;
    std::int64_t _fightPower = 0;
    std::vector<AttrEntry> _attributeList;
    std::vector<AttrEntry> _petAttributeList;
    bool _isMaxSoulIndex = false;
};
