// The commands that hold a conversation in one of the four dialogue windows.
#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "schema/drama.h"
#include "zelgame/drama/DramaAPI.h"
#include "zelgame/dramaDialog/DramaDialogController.h"
#include "zelgame/dramaDialog/DramaDialogEvents.h"
#include "zelgame/dramaDialog/model/DramaDialogModel.h"
#include "zelgame/dramaDialog/model/consts/DramaDialogConsts.h"

namespace {

namespace Kind = DramaDialogConsts::ViewType;
using Line = Event::DramaDialogLine;

// No current dialogue means that no line is left to show, which is how the waits below recognise
// the end of a conversation.
bool isQueueEmpty() {
    return !DramaDialogController::getModel().getCurrentDialog();
}

/// A conversation whose every line the player's sex left out has nothing to close its window.
Coroutine closeWhenEmpty(Coroutine waiting) {
    // The coroutine takes the wait by value, so its own frame keeps it alive until it is done. The
    // window is closed only after that.
    co_await std::move(waiting);
    DramaDialogController::get().closeView();
}

// Used for the Black kind alone, which waits through Async::waitCondition instead of the
// tenth-of-a-second test of DramaAPI::waitUntil.
Coroutine closeWhenEmptyEachFrame() {
    co_await Async::waitCondition(isQueueEmpty);
    DramaDialogController::get().closeView();
}

/// Consecutive commands of one act are one conversation: the first opens it, the last waits for its end.
void converse(DramaCall& call, int kind, const Line& line) {
    // Three dialog rows in succession run as open, add, add and wait. A row that stands alone both
    // opens the window and waits.
    if (!call.previousIs(call.cmd.act)) {
        game().ui().closeAllTopUIWithoutAllwayAlivie();
        Event::OpenDramaDialogView open;
        open.reset = true;
        open.viewType = kind;
        open.dialog = line;
        fireGlobalEvent(open);
    } else {
        fireGlobalEvent(Event::AddDramaDialog{.dialog = line});
    }
    // Returning here without a wait lets the following rows queue their lines at once. A wait on
    // each row would split the conversation into pieces.
    if (call.nextIs(call.cmd.act)) return;
    if (kind == Kind::Black) return call.waitFor(closeWhenEmptyEachFrame());
    call.waitFor(closeWhenEmpty(DramaAPI::waitUntil(isQueueEmpty)));
}

// Columns that an act lacks keep the defaults of Line. The designators must stay in the order in
// which Line declares its fields, as C++ requires.
void dialog(DramaCall& call) {
    const DramaCommand& c = call.cmd;
    converse(call, Kind::Dialog,
             {.lanId = c.param_1,
              .picId = c.param_2,
              .nameId = c.param_3,
              .rightPicId = c.param_4,
              .rightNameId = c.param_5,
              .audio = c.name_1,
              .sexLimit = c.param_6});
}

void dialogStory(DramaCall& call) {
    const DramaCommand& c = call.cmd;
    converse(call, Kind::Story, {.lanId = c.param_1, .audio = c.name_1, .sexLimit = c.param_2, .bgName = c.name_2});
}

// The count of texts takes param_2, so the sex limit moves to param_3, whereas dialogStory has it
// in param_2.
void dialogBlack(DramaCall& call) {
    const DramaCommand& c = call.cmd;
    converse(call, Kind::Black, {.lanId = c.param_1, .audio = c.name_1, .sexLimit = c.param_3, .lanCount = c.param_2});
}

// param_1 is the bubble here, so the text id is in param_2, unlike in the other three dialogue
// commands.
void dialogComic(DramaCall& call) {
    const DramaCommand& c = call.cmd;
    converse(call, Kind::Comic,
             {.lanId = c.param_2, .audio = c.name_1, .sexLimit = c.param_3, .bgName = c.name_2, .bubbleId = c.param_1});
}

}  // namespace

void DramaAPI::addDialogCommands(Table& table) {
    table.insert(
        {{"dialog", dialog}, {"dialogStory", dialogStory}, {"dialogBlack", dialogBlack}, {"dialogComic", dialogComic}});
}
