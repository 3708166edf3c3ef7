// The commands that open windows and wait for them.
#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "schema/drama.h"
#include "zelgame/drama/DramaAPI.h"
#include "zelgame/funcOpen/FuncOpenController.h"

namespace {

constexpr auto HUD_WINDOW = "HudView";

void waitWhileOpen(DramaCall& call, const std::string& name) {
    call.waitFor(DramaAPI::waitUntil([name] { return !game().ui().isOpened(name); }));
}

void openUI(DramaCall& call) {
    // A name the view list lacks opens nothing, and so waits for nothing.
    if (!game().ui().open(call.cmd.name_1)) return;
    if (call.cmd.param_1) waitWhileOpen(call, call.cmd.name_1);
}

void closeUI(DramaCall& call) {
    game().ui().close(call.cmd.name_1);
}

void waitUI(DramaCall& call) {
    waitWhileOpen(call, call.cmd.name_1);
}

/// The HUD shows for a moment so that the function's presentation can reach its buttons.
void openFunc(DramaCall& call) {
    game().ui().show(HUD_WINDOW);
    FuncOpenController::get().onNewModuleOpen(call.cmd.param_1);
    game().ui().hide(HUD_WINDOW);
}

}  // namespace

void DramaAPI::addWindowCommands(Table& table) {
    table.insert({{"openUI", openUI}, {"closeUI", closeUI}, {"waitUI", waitUI}, {"openFunc", openFunc}});
}
