/*
 * Shows the closing text and listens for taps through a listener that is added one frame late, by
 * a timer bound to whileOpen(), and taken off in deactive() with the same object and method, so
 * that a closed banner no longer reacts.
 */
#include "zelgame/petFight/view/PetFightReportEndView.h"

#include "core/CoreEvents.h"
#include "core/GameMode.h"
#include "core/managers/TimerManager.h"
#include "platform/ui/rich/RichLabel.h"
#include "zelgame/petFight/PetFightController.h"

void PetFightReportEndView::active(const std::string& text) {
    _ui.wt1.rlInfo->setText(text);
    // The tap that ended the replay must not close its banner.
    game().timerManager().delayToNextFrame(
        {whileOpen(),
         [this](double) { EventBus::get().addEventListener(this, &PetFightReportEndView::onClickWidget); }});
}

void PetFightReportEndView::deactive() {
    EventBus::get().removeEventListener(this, &PetFightReportEndView::onClickWidget);
}

void PetFightReportEndView::onClickWidget(const Event::ClickWidget&) {
    PetFightController::get().closeFightView();
}
