// What the equipment tips list of a piece, or of a template.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "zelgame/props/model/vo/PropsVo.h"

struct EquipTipRow {
    enum Kind {
        Heading,
        Attribute,
        /// An attribute that does not count, or the hint that there is none.
        Greyed,
        Description,
    };

    Kind kind = Attribute;
    std::string left;
    std::string right{};
};

struct EquipTipContent {
    std::vector<EquipTipRow> rows;
    std::string fight;
    /// What decomposing it yields, when it can be.
    std::optional<std::int64_t> essence{};
};

namespace EquipTipRows {

/// The candidate of a comparison words its base attribute a little differently. The fight power is the piece's own.
EquipTipContent ofPiece(const PropsVo& piece, Ptr<const PetInfoVo> pet, bool isCandidate = false);
EquipTipContent ofTemplate(const PropsVo& item);

/// The fight power that strengthening its slot adds to a piece of the player's.
std::int64_t strengthFight(const PropsVo& piece);

}  // namespace EquipTipRows
