// The state of strengthening, composing and making equipment.
#pragma once

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"
#include "zelgame/props/model/vo/PropsVo.h"

struct MakeEquipTexts {
    std::string base;
    /// For each attribute that it can roll: the range, and a note.
    std::vector<std::pair<std::string, std::string>> random;
};

class ForgingModel : public BaseModel {
public:
    static constexpr int TIP_STYLE = 2;

    MakeEquipTexts getMakeEquipAttrDes(int /*tid*/, int /*style*/) const { return notYetBuilt(MakeEquipTexts()); }
    int getMakeEquipCanRandomAttrNum(int /*tid*/) const { return notYetBuilt(0); }
    /// The lowest and the highest fight power that it can roll.
    std::pair<std::int64_t, std::int64_t> getMakeEquipCanAddFight(int /*tid*/) const {
        return notYetBuilt(std::pair(0, 0));
    }
    /// Each of its attributes with the highest value that one of that type can roll.
    std::vector<std::pair<RandomAttr, std::int64_t>> makeRandomAttrsMaxValueSame(const PropsVo& piece) const {
        std::vector<std::pair<RandomAttr, std::int64_t>> attributes;
        for (const RandomAttr& attr : piece.getRandomAttrList()) attributes.emplace_back(attr, attr.value);
        return notYetBuilt(attributes);
    }
};
