/*
 * Decides whether the player may change the attack mode now, and gives the modes their names.
 */
#include "zelgame/setting/model/AttackModeRules.h"

#include <array>
#include <optional>

#include "core/utils/Lang.h"
#include "texts/common.h"
#include "texts/setting.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/tip/TipController.h"

namespace AttackModeRules {
namespace {

constexpr int LEVEL_TO_CHANGE_MODE = 30;

// The first match decides the message: at level 29 in a preparation map, the player is told of the
// level. Level 30 itself passes.
std::optional<int> findRefusal() {
    if (MainPlayData::get().level < LEVEL_TO_CHANGE_MODE) return text::PkModeNeedsLevel;
    if (MapTypeUtil::isInPeakCompetitionPrepare()) return text::PkModeFixedInPreparation;
    if (MapTypeUtil::isInPeakCompetitionMultiCombat()) return text::PkModeFixedInMelee;
    return std::nullopt;
}

}  // namespace

bool checkCanChangeMode() {
    const auto refusal = findRefusal();
    if (refusal) TipController::get().showMsgOnNode(lang(*refusal));
    return !refusal;
}

std::string getModeName(int mode) {
    // The mode is the index, from 0 to 3, so the order of the names is fixed. Any other mode makes
    // at() throw.
    constexpr std::array NAMES{text::PeaceModeName, text::ForceModeName, text::AllModeName, text::CustomModeName};
    return lang(NAMES.at(mode));
}

}  // namespace AttackModeRules
