// The requests by which story commands fill the dialogue queue, and what the queue tells its windows.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Event {

/// One line as a story command gives it.
struct DramaDialogLine {
    int lanId = 0;
    int picId = 0;
    int nameId = 0;
    int rightPicId = 0;
    int rightNameId = 0;
    std::string audio;
    int sexLimit = 0;
    std::string bgName;
    int lanCount = 0;
    int bubbleId = 0;
};

struct AddDramaDialog {
    bool reset = false;
    std::optional<int> viewType;
    std::optional<DramaDialogLine> dialog;
    std::vector<DramaDialogLine> dialogList;
};
/// A new conversation: the queue as AddDramaDialog fills it, in the window of its kind.
struct OpenDramaDialogView : AddDramaDialog {};
/// Closes the open dialogue window and empties the queue.
struct CloseDramaDialogView {};

}  // namespace Event

namespace DramaDialogEvent {
/// Fired on the dialogue model.
struct DialogQueueTopChanged {};
struct DialogCompleted {};
}  // namespace DramaDialogEvent
