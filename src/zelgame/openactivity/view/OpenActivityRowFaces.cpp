/*
 * Gives the first-seven-days pages their shared button look, end time and jump to a feature,
 * reading the open day, the level and the config anew at each call.
 */
#include "zelgame/openactivity/view/OpenActivityRowFaces.h"

#include "core/managers/ConfigManager.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "schema/function_open.h"
#include "texts/common.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/openactivity/model/constData/OpenActivityDefine.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/tip/TipController.h"

namespace OpenActivityRowFaces {

using namespace OpenActivityDefine;

AwardRowFace greyWhenClaimed(int state) {
    if (state == AlreadyGot) return {.grey = true, .touchable = false, .label = lang(text::Claimed)};
    return claimFace(state);
}

std::optional<std::int64_t> endTime() {
    // Day 7 still gets an end time, the opening day's midnight plus seven days; from day 8 there
    // is none.
    if (GameData::get().getOpenDays() > TotalActivityDays) return std::nullopt;
    return Time::getZeroTime(GameData::get().getOpenTime()) + std::int64_t{TotalActivityDays} * Time::DAY;
}

void goTo(const DayLink& link) {
    const auto gate = ConfigManager::getFunctionOpenCfg(link.gateRow);
    // A gate row that is not in the config lets the player through: only a row found with a higher
    // open_level stops the jump.
    if (gate && MainPlayData::get().getLevel() < gate->open_level) {
        return TipController::get().showMsgOnNode(lang(text::FunctionNotOpen));
    }
    PropsController::get().openGetWayLink({.id = link.source});
    game().ui().close("OpenActivityView");
}

}  // namespace OpenActivityRowFaces
