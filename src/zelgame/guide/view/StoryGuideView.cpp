/*
 * Shows one story line with a speaker's picture for a set number of seconds, hiding the chat
 * meanwhile, then resumes the main task. The active method has updateView fill the window and
 * schedule the close, and reads _closing afterwards to learn whether that worked. deactive brings
 * the chat back and continues the task, also when the line was too short to show.
 */
#include "zelgame/guide/view/StoryGuideView.h"

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/Timer.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/rich/RichLabel.h"
#include "zelgame/common/StoryText.h"
#include "zelgame/hud/HudEvents.h"
#include "zelgame/task/TaskController.h"

namespace {

// Positions in the list, from 1.
constexpr int SHOWN_SECONDS = 2;
constexpr int TEXT_ID = 4;
constexpr int PICTURE = 5;

}  // namespace

void StoryGuideView::active(const std::vector<int>& taskword) {
    _closing = 0;
    updateView(taskword);
    // A line too short to show schedules no close of its own.
    if (!_closing) return close();
    fireGlobalEvent(Event::ChatViewVisible{false});
}

void StoryGuideView::updateView(const std::vector<int>& taskword) {
    // PICTURE is the highest position read, so this one test covers the three reads below. The
    // list {9, 3, 0, 120, 7} shows text 120 with npc/small/07.png for 3 seconds.
    if (static_cast<int>(taskword.size()) < PICTURE) {
        log_error("a story guide line needs {} elements, not {}", PICTURE, taskword.size());
        return;
    }
    _ui.rlabTxt->setText(storyText(nth(taskword, TEXT_ID)));
    _ui.npcNode->setPictureName(fmt::format("npc/small/{:02d}.png", nth(taskword, PICTURE)));
    if (!_closing)
        _closing = game().timer().delayCallback(nth(taskword, SHOWN_SECONDS), {whileOpen(), [this] {
                                                                                   // Zeroed before closing, so deactive does not try to
                                                                                   // stop a timer that has already fired.
                                                                                   _closing = 0;
                                                                                   close();
                                                                               }});
}

void StoryGuideView::deactive() {
    fireGlobalEvent(Event::ChatViewVisible{true});
    if (_closing) game().timer().stopDelayCallback(std::exchange(_closing, 0));
    TaskController::continueTask(TaskController::get().getMainTaskID());
}
