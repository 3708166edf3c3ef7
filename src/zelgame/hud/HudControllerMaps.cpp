// What each kind of map shows of the HUD, and which panel it puts into the trace slot.
#include "core/GameMode.h"
#include "platform/base/Log.h"
#include "zelgame/convoy/model/ConvoyModel.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/subcontroller/DupBaseController.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/hud/HudController.h"
#include "zelgame/hud/HudEvents.h"
#include "zelgame/hud/view/HudView.h"
#include "zelgame/hud/view/topRight/HudTopRightView.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/task/TaskController.h"

namespace {

// The one panel that showTraceView() accepts during an escort.
constexpr auto CONVOY_TRACE = "ConvoyTraceView";
constexpr double TRACE_FADE_SECONDS = 0.1;

bool isEscorting() {
    return !ModelManager::getModel<ConvoyModel>().getIsNormalState();
}

// Either sign is enough: the activity is running, or the guild has a boss id other than 0.
bool hasGuildBoss() {
    return ModelManager::getModel<PlayHallModel>().checkIsActivityIng(PlayHallDefine::ActivityIdList::GuildBoss) ||
           ModelManager::getModel<GuildModel>().getBossTid() != 0;
}

void foldActivityButtons() {
    if (const auto panel = game().ui().getOpenedUI<HudTopRightView>()) panel->hideAllButton();
}

void showSurroundings(bool show) {
    fireGlobalEvent(Event::UpdateTopRightViewRadarMapVisible{show});
    fireGlobalEvent(Event::UpdateTopLeftViewVisible{show});
    fireGlobalEvent(Event::UpdateBottomMiddleChatVisible{show});
}

// The first matching branch decides, so the order of the checks matters where a map fits several.
// The last branch serves ordinary maps and also puts back what special maps took away: notices,
// skill menu, function buttons and surroundings.
void arrangeForMap(HudTopRightView& topRight) {
    using namespace MapTypeUtil;
    if (isInExam()) {
        topRight.hideAllButton();
        topRight.hideNoticeView();
        HudController::get().showFuncMenu();
    } else if (isInDup()) {
        fireGlobalEvent(Event::RefreshTopRightActivityBtnShow{false});
        topRight.hideNoticeView();
    } else if (isInPeakCompetitionMultiCombat() || isInPeakCompetitionSingleCombat()) {
        fireGlobalEvent(Event::UpdateTopRightViewBtnsVisible{false});
        fireGlobalEvent(Event::UpdateBottomRightViewFuncBtnsVisible{false});
        // Single combat also loses the radar map, the top left panel and the chat; multi combat
        // keeps them.
        if (isInPeakCompetitionSingleCombat()) showSurroundings(false);
    } else if (isInAreaWarMap() || isInExtraterritorialWar()) {
        fireGlobalEvent(Event::RefreshTopRightActivityBtnShow{false});
        if (isInExtraterritorialWar()) topRight.showNoticeView();
    } else {
        // The boss family map is treated as an ordinary one, except that its activity buttons are
        // not unfolded.
        if (!isInBossFamily()) topRight.showAllButton();
        topRight.showNoticeView();
        HudController::get().showSkillMenu();
        fireGlobalEvent(Event::UpdateBottomRightViewFuncBtnsVisible{true});
        showSurroundings(true);
    }
}

}  // namespace

// Does nothing until the top right panel exists. The arrangement comes before the trace slot
// because refreshTraceView() may fold buttons that arrangeForMap() has just unfolded; the other
// way round they would end up unfolded.
void HudController::onMapChange() {
    const auto topRight = game().ui().findView<HudTopRightView>();
    if (!topRight) return;
    topRight->refreshMap();
    arrangeForMap(*topRight);
    refreshTraceView();
    if (!MapTypeUtil::isInExam() && game().ui().findView("ExamView")) game().ui().close("ExamView");
}

// An escort replaces whatever the slot holds, and its end brings back the panel that belongs to
// the map.
void HudController::onConvoyStateChange() {
    if (isEscorting()) return showTraceView(CONVOY_TRACE);
    refreshTraceView();
}

// The first matching kind of map decides, and the task panel is what remains. Escorts need no
// check here, as showTraceView() turns away other panels while one lasts.
void HudController::refreshTraceView() {
    using namespace MapTypeUtil;
    if (isInDup()) {
        const DupModel& dungeons = ModelManager::getModel<DupModel>();
        // An id of 0 means no dungeon has been entered in the model, so the slot is left alone.
        if (dungeons.getEnterDupId() == 0) return;
        const int type = dungeons.getEnterDupType();
        if (const auto kind = dungeons.getDupController(type)) kind->showDupTraceView(type);
        return;
    }
    if (isInGuildHome()) return showTraceView(hasGuildBoss() ? "GuildBossTask" : "GuildTask");
    if (isInHuaShan()) {
        showTraceView("TowerPVPTraceView");
        return foldActivityButtons();
    }
    // Multi combat leaves the slot as it is, while single combat empties it.
    if (isInPeakCompetitionMultiCombat()) return;
    if (isInPeakCompetitionSingleCombat()) return clearTraceView();
    if (isInPeakCompetitionPrepare()) return foldActivityButtons();
    if (isInBossFamily()) return showTraceView("BossFamilyTraceView");
    if (isInExam()) return showTraceView("ExamTaskView");
    if (isInBoss()) {
        showTraceView("WorldBossTraceView");
        return fireGlobalEvent(Event::RefreshTopRightActivityBtnShow{false});
    }
    if (isInAreaWarMap()) return showTraceView("AreaWarTraceView");
    if (isInDefendGoddess()) return showTraceView("DefendGoddessTraceView");
    if (isInExtraterritorialWar()) return ExtraterritorialWarController::get().openExtraterritorialWarTraceView();
    showTask();
}

void HudController::showTask() {
    // Without a task the slot stays empty, and what the last map showed there goes; an escort keeps its own.
    if (TaskController::get().hasTask()) return showTraceView("HudTaskView");
    if (!isEscorting()) clearTraceView();
}

// Puts one panel into the slot and closes the others: with "HudTaskView" there, asking for
// "GuildTask" closes the first and opens the second. The argument reaches a panel only when it is
// opened here; one that exists keeps what it has.
void HudController::showTraceView(std::string_view name, std::optional<int> arg) {
    UI& ui = game().ui();
    const auto hud = ui.findView<HudView>();
    // This check precedes the clearing, so a request refused during an escort leaves the convoy's
    // panel in place.
    if (!hud || (isEscorting() && name != CONVOY_TRACE)) return;
    clearTraceView(name);
    // A dungeon's panel is named by its table row.
    if (!ui.hasView(name)) return log_error("No trace panel is called {}", name);

    // One that is hidden with the whole HUD comes back with it.
    if (const auto panel = ui.findView(name)) {
        // Only a panel that counts as shown but was faded, as by hideLeftPanel(), needs fading in.
        if (panel->isShow() && panel->isFade()) panel->fadeIn(TRACE_FADE_SECONDS);
        return;
    }
    ui.open(name, hud, {arg});
    _traceView.emplace(name);
}

// With the default empty name every panel in the slot is closed. The set is emptied first and the
// loop runs over the old contents, so putting the kept name back does not disturb the loop.
void HudController::clearTraceView(std::string_view keep) {
    for (const std::string& name : std::exchange(_traceView, {})) {
        if (name == keep) {
            _traceView.insert(name);
        } else {
            game().ui().close(name);
        }
    }
}

// The panels are only faded and stay listed in the slot, so showLeftPanel() finds the same ones
// again.
void HudController::hideLeftPanel() {
    for (const std::string& name : _traceView) {
        if (const auto panel = game().ui().getOpenedUI(name)) panel->fadeOut(TRACE_FADE_SECONDS);
    }
}

void HudController::showLeftPanel() {
    for (const std::string& name : _traceView) {
        if (const auto panel = game().ui().getOpenedUI(name)) panel->fadeIn(TRACE_FADE_SECONDS);
    }
}
