// What a made piece of companion equipment can be: its base line, the range of each lucky attribute, how many it
// rolls and the fight value they can add. The equipment tips write the same lines in their own style.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "zelgame/props/model/vo/PropsVo.h"

struct EquipDataRow;

struct MakeEquipTexts {
    std::string base;
    /// For each attribute that it can roll: the range, and a note.
    std::vector<std::pair<std::string, std::string>> random;
};

struct LuckyValue {
    int type = 0;
    std::int64_t value = 0;
};

class PetEquipTexts {
public:
    /// The make page's lines, and the tips'.
    static constexpr int MAKE_STYLE = 1;
    static constexpr int TIP_STYLE = 2;

    /// "+" and the name of its base attribute; empty without its equipment row.
    static std::string getPetEquipAddBaseAttrStr(int tid);
    /// Without its equipment row the base line is empty; an attribute without its row is left out.
    static MakeEquipTexts getMakeEquipAttrDes(int tid, int style);
    static std::int64_t getFightByLuckyAttrs(const std::vector<LuckyValue>& attributes, const EquipDataRow& base);
    /// The lowest and the highest; (0, 0) for what is not reborn companion equipment.
    static std::pair<std::int64_t, std::int64_t> getMakeEquipCanAddFight(int tid);
    static int getMakeEquipCanRandomAttrNum(int tid);
    /// Each of its attributes with the highest value that one of its type can roll; none for a type outside the pool.
    static std::vector<std::pair<RandomAttr, std::optional<std::int64_t>>> makeRandomAttrsMaxValueSame(
        const PropsVo& piece);
};
