// The controller of the story's dialogue windows: it fills the queue on the story commands' requests and opens and
// closes the window of the conversation's kind.
#pragma once

#include "core/mvc/BaseController.h"

class DramaDialogModel;

namespace Event {
struct AddDramaDialog;
struct OpenDramaDialogView;
struct CloseDramaDialogView;
}  // namespace Event

class DramaDialogController : public Controller<DramaDialogController, DramaDialogModel> {
public:
    void backLogin() override;

    /// A value that is no kind opens nothing.
    void openView(int kind);
    void closeView();
    void completeOneDialog();

private:
    void addAllGlobalEventHandler() override;
    void onAddDramaDialog(const Event::AddDramaDialog& event);
    void onOpenDramaDialogView(const Event::OpenDramaDialogView& event);
    void onCloseDramaDialogView(const Event::CloseDramaDialogView& event);
};
