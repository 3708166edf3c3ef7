/*
 * Tells the player of a coming match or a box refresh, and turns his answer to a match notice into
 * a request to enter the fight. The callbacks handed to the windows look at convoy, map and banner
 * when they run, not when the window opens. The preparation map changes the path: there the stage
 * notice gives way to an immediate request, and the box banner shows nowhere else.
 */
#include "zelgame/peakCompetition/topics/PeakNotices.h"

#include <optional>

#include "core/GameMode.h"
#include "core/base/EventBus.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "texts/common.h"
#include "texts/peakCompetition.h"
#include "zelgame/convoy/ConvoyController.h"
#include "zelgame/peakCompetition/PeakCompetitionController.h"
#include "zelgame/peakCompetition/PeakCompetitionEvents.h"
#include "zelgame/peakCompetition/model/constData/PeakCompetitionDefine.h"
#include "zelgame/peakCompetition/view/notice/PeakCompetitionWarningView.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/tip/TipController.h"

namespace PeakNotices {
namespace {

namespace Define = PeakCompetitionDefine;

constexpr int ACTIVITY_ID = PlayHallDefine::ActivityIdList::PeakCompetition;
/// The stage notice goes by itself after these seconds.
constexpr int STAGE_NOTICE_SECONDS = 3;
constexpr auto STAGE_NOTICE_ICON = "icons/playhall/042.png";
/// The box-refresh banner's number of seconds.
constexpr int BOX_REFRESH_COUNT = 2;
constexpr int BOX_REFRESH_WARNING = 7;

/// Whether the player may go into a match now; the refusals say why.
bool mayGoToMatch(bool tellsWhy) {
    if (ConvoyController::get().isInConvoying()) {
        if (tellsWhy) TipController::get().showMsgOnNode(lang(text::CannotWhileEscorting));
        return false;
    }
    // Tested after the convoy, so a player who fails both checks gets only the escort message.
    if (!MapTypeUtil::isInNormalMap()) {
        if (tellsWhy) TipController::get().showMsgOnNode(lang(text::CannotEnterFromThisMap));
        return false;
    }
    return true;
}

/// Where the open banner's panel stands on the screen.
std::optional<engine::Vec2> warningPosition() {
    // Looked up at the moment of the call and empty when no banner is open, so whoever handles the
    // position event must allow for none.
    const auto banner = game().ui().findView<PeakCompetitionWarningView>();
    if (!banner) return {};
    return banner->getChildByPath("conPanel")->getDerivedPosition();
}

}  // namespace

void showPrepareStageNotice(int stage) {
    if (MapTypeUtil::isInPeakCompetition() || !Define::isPrepareStage(stage)) return;
    ActivityNoticeRequest notice{.id = ACTIVITY_ID};
    // The first preparing stage leaves desc at its default; a later one names the match it leads
    // to, so stage 3 reads stageDesc(4), the quarter final.
    if (stage != Define::Stage::MULTI_COMBAT_PREPARE) {
        notice.desc = lang(text::PeakStageNoticeDesc, Define::stageDesc(stage + 1));
    }
    PlayHallController::get().openActivityNoticeView(notice);
}

void showStageNotice(int stage) {
    auto& controller = PeakCompetitionController::get();
    // In the preparation map entry is requested at once, with neither the notice nor the checks of
    // mayGoToMatch.
    if (MapTypeUtil::isInPeakCompetitionPrepare()) return controller.requestEnterCombat();
    // Without an activity id: going only enters the fight, and the competition's own notices leave this one alone.
    PlayHallController::get().openActivityNoticeView({
        .name = lang(text::PeakCompetitionName),
        .icon = STAGE_NOTICE_ICON,
        .desc = lang(text::PeakFightNoticeDesc, Define::stageDesc(stage + 1)),
        .cd = STAGE_NOTICE_SECONDS,
        .confirmCallBack =
            [] {
                if (mayGoToMatch(true)) PeakCompetitionController::get().requestEnterCombat();
            },
        .closeCallBack =
            [] {
                // Closing the notice asks to enter just as confirming does; the difference is that
                // a player who may not go gets no message.
                if (mayGoToMatch(false)) PeakCompetitionController::get().requestEnterCombat();
            },
    });
}

void showBoxRefresh() {
    if (!MapTypeUtil::isInPeakCompetitionPrepare()) return;
    PeakCompetitionController::get().openPeakCompetitionWarningView({
        .warningType = BOX_REFRESH_WARNING,
        .timeCount = BOX_REFRESH_COUNT,
        .callBack = [] { fireGlobalEvent(Event::RecordPeakCompetitionWarningViewPosition{warningPosition()}); },
    });
}

}  // namespace PeakNotices
