/*
 * Shows one of two halves, chosen by the model's normal state on opening: the way to the start
 * NPC, or the awards of both stages with a countdown to the second point. The countdown is started
 * and paused at once on each opening, and only setChoose lets it run, following the choice saved
 * for the player. The buttons and the end of the countdown send the player on and close the view.
 */
#include "zelgame/convoy/view/ConvoyNavView.h"

#include <array>
#include <cstdint>

#include "core/GameMode.h"
#include "core/utils/Lang.h"
#include "platform/base/Preferences.h"
#include "platform/ui/Checkbox.h"
#include "platform/ui/Label.h"
#include "platform/ui/StatePicture.h"
#include "schema/convoy_award_config.h"
#include "texts/convoy.h"
#include "zelgame/convoy/ConvoyController.h"
#include "zelgame/convoy/model/ConvoyAwards.h"
#include "zelgame/convoy/model/ConvoyModel.h"
#include "zelgame/convoy/view/ConvoyLooks.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/props/view/PropItem.h"

namespace {

constexpr std::string_view AUTO_KEY = "autoConvoy";
enum GoLook { ToStart = 0, OnToPoint = 1 };

// The player's id is part of the key, so characters on one device keep separate choices: id "42"
// gives "42autoConvoy".
std::string autoKey() {
    return MainPlayData::get().getPlayerId() + std::string(AUTO_KEY);
}

}  // namespace

void ConvoyNavView::bindAllEvents() {
    bindEvent(_ui.panel.btnGo, &ConvoyNavView::goOn);
    // Closing goes through goOn as well, so the close button also sends the player on his way.
    bindEvent(_ui.panel.btnClose, &ConvoyNavView::goOn);
    bindEvent(_ui.panel.wtContinue.cbAuto, &ConvoyNavView::onBtnAuto);
}

void ConvoyNavView::active() {
    // Written by hand because the countdown starts with stepAtOnce off and does not report its
    // full value itself.
    showCountDown(COUNT_DOWN);
    _autoContinue.start(
        COUNT_DOWN, [this](std::int64_t left) { showCountDown(left); },
        [this] {
            close();
            ConvoyController::get().goToConvoy();
        },
        {.stepAtOnce = false});
    // Held at the full ten seconds until setChoose resumes it. In the normal state initContinue is
    // not run, so the countdown stays paused and the view does not move on by itself.
    _autoContinue.pause();
    const bool isNormal = ConvoyController::getModel().getIsNormalState();
    _ui.panel.wtBegin->setVisible(isNormal);
    _ui.panel.wtContinue->setVisible(!isNormal);
    _ui.panel.btnGo.imgGo->setState(isNormal ? ToStart : OnToPoint);
    initBegin();
    if (!isNormal) initContinue();
}

void ConvoyNavView::showCountDown(std::int64_t secondsLeft) {
    _ui.panel.wtContinue.labCountDown->setText(lang(text::AutoContinueIn, secondsLeft));
}

void ConvoyNavView::deactive() {
    // Without the stop, a countdown still running could send the player on after the view has
    // closed.
    _autoContinue.stop();
}

void ConvoyNavView::initBegin() {
    const auto times = ConvoyLooks::doubleAwardTimes();
    _ui.panel.wtBegin.labTime1->setText(times.at(0));
    _ui.panel.wtBegin.labTime2->setText(times.at(1));
}

// Both stages are looked up with the player's present level and the escort's level; only the
// column differs, First for what has been received and Second for what is still to come.
void ConvoyNavView::initContinue() {
    const ConvoyModel& model = ConvoyController::getModel();
    const int playerLevel = MainPlayData::get().level;
    const int level = model.getConvoyLevel();
    const auto& part = _ui.panel.wtContinue;
    showStage(ConvoyAwards::awardIdAt(playerLevel, level, ConvoyAwards::Kind::First), true,
              {AwardCell{part.wtStage1.at(0).cell, part.wtStage1.at(0).labName},
               AwardCell{part.wtStage1.at(1).cell, part.wtStage1.at(1).labName}});
    showStage(ConvoyAwards::awardIdAt(playerLevel, level, ConvoyAwards::Kind::Second), false,
              {AwardCell{part.wtStage2.at(0).cell, part.wtStage2.at(0).labName},
               AwardCell{part.wtStage2.at(1).cell, part.wtStage2.at(1).labName}});
    // Comes from the saved choice, off when none was saved, and starts or holds the countdown
    // accordingly.
    setChoose(game().preferences().getBool(autoKey(), false));
}

void ConvoyNavView::showStage(int awardId, bool received, const std::array<AwardCell, 2>& cells) {
    const auto records = ConvoyAwards::firstRecordsOf(awardId, cells.size());
    const int rate = ConvoyController::getModel().getExtraPercent();
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const AwardCell& cell = cells.at(index);
        const bool has = index < records.size();
        // The parent is hidden rather than the cell, so that whatever else it holds goes with it.
        // An award with one record leaves the second place hidden.
        cell.cell->getParent()->setVisible(has);
        if (!has) continue;
        const RewardRecord& record = records.at(index);
        const PropItem item = ConvoyLooks::showItem(cell.cell, record.tid, ConvoyAwards::cellCount(record.num, rate));
        if (received) item.setAwardGetState(true);
        ConvoyLooks::showItemName(cell.name, record.tid, NameColors::ExceptBag);
    }
}

// Keeps the flag, the checkbox and the countdown in step, so a change of the choice should go
// through here. A pause keeps the seconds: switched off at 6 and on again, the countdown goes on
// from 6.
void ConvoyNavView::setChoose(bool choose) {
    _isAutoChoose = choose;
    _ui.panel.wtContinue.cbAuto->setSelected(choose);
    if (choose) {
        _autoContinue.resume();
    } else {
        _autoContinue.pause();
    }
}

void ConvoyNavView::onBtnAuto() {
    // The new choice is derived from the flag, not from the checkbox, whose look setChoose then
    // sets to match.
    const bool choose = !_isAutoChoose;
    game().preferences().setBool(autoKey(), choose);
    setChoose(choose);
}

void ConvoyNavView::goOn() {
    ConvoyController& controller = ConvoyController::get();
    // The state is read at the press, not remembered from the opening, so the way fits the escort
    // as it is then.
    if (ConvoyController::getModel().getIsNormalState()) {
        controller.goToFindBeginNpc();
    } else {
        controller.goToConvoy();
    }
    close();
}
