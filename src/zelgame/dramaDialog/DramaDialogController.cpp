/*
 * Turns the story commands' events into changes of the dialogue queue and of the window that shows
 * it. The model remembers the kind opened last, and closeView() finds the window's name from it.
 * Windows report a finished line through completeOneDialog(), and the model's own events tell them
 * what to show next.
 */
#include "zelgame/dramaDialog/DramaDialogController.h"

#include <array>
#include <string_view>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "zelgame/dramaDialog/DramaDialogEvents.h"
#include "zelgame/dramaDialog/model/DramaDialogModel.h"
#include "zelgame/dramaDialog/model/consts/DramaDialogConsts.h"

namespace {

/// By kind, from 1.
constexpr std::array<std::string_view, 4> VIEW_NAMES{"DramaDialogView", "DramaBlackView", "DramaStoryView",
                                                     "DramaComicView"};

std::string_view viewNameOf(int kind) {
    // Kind 1 gives the first name and kind 4 the last; 0 or 5 gives an empty name, which callers
    // take as no window.
    return kind >= 1 && kind <= static_cast<int>(VIEW_NAMES.size()) ? VIEW_NAMES[kind - 1] : std::string_view{};
}

}  // namespace

void DramaDialogController::addAllGlobalEventHandler() {
    addGlobalEventHandler(&DramaDialogController::onAddDramaDialog);
    addGlobalEventHandler(&DramaDialogController::onOpenDramaDialogView);
    addGlobalEventHandler(&DramaDialogController::onCloseDramaDialogView);
}

void DramaDialogController::openView(int kind) {
    const std::string_view name = viewNameOf(kind);
    if (name.empty()) return;
    // Stored only for a valid kind, so a wrong request leaves closeView() aimed at the former
    // window.
    getModel().setViewType(kind);
    game().ui().open(name);
}

void DramaDialogController::closeView() {
    const std::string_view name = viewNameOf(getModel().getViewType());
    if (!name.empty()) game().ui().close(name);
}

void DramaDialogController::completeOneDialog() {
    getModel().completeOneDialog();
}

void DramaDialogController::onAddDramaDialog(const Event::AddDramaDialog& event) {
    DramaDialogModel& model = getModel();
    // Clearing fires no event; an open window learns of the change when the first new line enters
    // the empty queue.
    if (event.reset) model.clearAllDialog();
    if (event.dialog) model.addOneDialog(*event.dialog);
    for (const auto& line : event.dialogList) model.addOneDialog(line);
}

void DramaDialogController::onOpenDramaDialogView(const Event::OpenDramaDialogView& event) {
    // The queue is filled before the window opens, so that the window finds its front line when it
    // becomes active.
    onAddDramaDialog(event);
    openView(event.viewType.value_or(DramaDialogConsts::ViewType::Dialog));
}

void DramaDialogController::onCloseDramaDialogView(const Event::CloseDramaDialogView&) {
    closeView();
    getModel().clearAllDialog();
}

void DramaDialogController::backLogin() {
    closeView();
    getModel().clearAllDialog();
}
