#include "zelgame/dup/subcontroller/DupBaseController.h"

#include "core/GameMode.h"
#include "core/mvc/BaseView.h"
#include "core/ui/UI.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/hud/HudController.h"

void DupBaseController::showDupTraceView(int type) {
    const std::string_view name = DupDefine::DupTraceView(type);
    if (name.empty()) return;
    // An open panel takes in the run anew: a next stage entered on the same copy brings its own time and goals.
    if (const auto panel = game().ui().getOpenedUI(name)) panel->onRefreshCallback();
    HudController::get().showTraceView(name);
}

void DupBaseController::removeDupTraceView() {
    getModel().clearEntered();
}

void DupBaseController::showDupBeginCutDownView(DupBeginCutDownData data) {
    Callback<> begin = data.callBack;
    // Without the window the run must still begin.
    if (!openWindow("DupBeginCutDownView", {std::move(data)}) && begin) begin();
}

void DupBaseController::showDupSuccessView(DupDefine::DupResultType resultType, const DupResultData& data) {
    openWindow("DupSuccessView", {resultType, data});
}

void DupBaseController::showDupFailView(const DupFailData& data) {
    openWindow("DupFailView", {data});
}

void DupBaseController::showDupMultiHelpView(DupDefine::DupHelpViewType helpType, int dupId) {
    openWindow("DupMultiHelpView", {helpType, dupId});
}

bool DupBaseController::openWindow(std::string_view name, const ViewArgs& args, Ptr<BaseView> parent) {
    return static_cast<bool>(game().ui().open(name, parent, args));
}

void DupBaseController::closeIfOpen(std::string_view name) {
    if (game().ui().findView(name)) game().ui().close(name);
}
