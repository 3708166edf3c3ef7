#include "zelgame/pet/model/topics/StarPulseRules.h"

#include <fmt/format.h>

#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/model/vo/PetStarVo.h"

namespace StarPulseRules {
namespace {

constexpr double FULL_BAR = 100;

int levelOf(const PetStarVo& stars, int starId) {
    const auto entry = stars.getStarInfoById(starId);
    return entry ? entry->value : 0;
}

StarLook costLook(const StarPulseUnlockRow& row, const HeldCount& held, bool mayHideCost) {
    StarLook look;
    look.have = row.unlock_material_tid == 0 ? 0 : held(row.unlock_material_tid);
    look.need = row.unlock_material_num;
    look.showsCost = !mayHideCost || row.unlock_material_num != 0;
    look.state = look.have >= look.need ? StarState::CanUnlock : StarState::MaterialShort;
    return look;
}

}  // namespace

StarLook getStarLook(const PetStarVo& stars, int starId, const HeldCount& held) {
    const int level = levelOf(stars, starId);
    if (level > 0) return {.state = StarState::Unlocked, .level = level};
    const auto row = stars.getStarLockCfg(starId);
    if (!row) return {};
    constexpr int FIRST_STAR = 1;
    if (starId == FIRST_STAR) return costLook(*row, held, true);
    const int before = levelOf(stars, starId - 1);
    if (before >= row->unlock_lv) return costLook(*row, held, false);
    if (before == 0) return {.state = StarState::PredecessorLocked, .bar = FULL_BAR};
    return {.state = StarState::PredecessorLow,
            .have = before,
            .need = row->unlock_lv,
            .showsCost = true,
            .bar = before * FULL_BAR / row->unlock_lv};
}

bool isBelowLimit(const PetStarVo& stars, int starId) {
    const int level = levelOf(stars, starId);
    const auto row = stars.getStarLockCfg(starId);
    return level > 0 && row && level < row->star_limit;
}

std::optional<int> getUpgradeRedDotStar(const PetStarVo& stars) {
    for (const auto& [starId, entry] : stars.getStarInfo()) {
        if (isBelowLimit(stars, starId)) return starId;
    }
    return std::nullopt;
}

std::string attrText(int type, std::int64_t value) {
    const std::string name = AttributeConsts::getAttrDes(type);
    if (AttributeConsts::PercentShowAttr(type) && type != AttributeConsts::PET_APTITUDE) {
        constexpr double PERCENT = 100;
        return fmt::format("{} +{:.0f}%", name, static_cast<double>(value) / PERCENT);
    }
    return fmt::format("{} +{}", name, value);
}

}  // namespace StarPulseRules
