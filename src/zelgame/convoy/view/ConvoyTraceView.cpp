/*
 * Runs the side panel of an escort under way or of a guard's duty. On opening, the model's state
 * picks the half to fill, and the panel is unfolded with its help button reset. After that, global
 * events refresh single parts, and the frame update redraws the escort's remaining time. A call
 * for help starts two things side by side: a lock that counts the seconds and a ring whose
 * animation frees the button when it ends.
 */
#include "zelgame/convoy/view/ConvoyTraceView.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/bars/ProgressBar.h"
#include "schema/convoy_award_config.h"
#include "schema/convoy_pos_config.h"
#include "schema/scene.h"
#include "texts/common.h"
#include "texts/convoy.h"
#include "zelgame/convoy/ConvoyController.h"
#include "zelgame/convoy/ConvoyEvents.h"
#include "zelgame/convoy/model/ConvoyAwards.h"
#include "zelgame/convoy/model/ConvoyModel.h"
#include "zelgame/convoy/model/ConvoyPlaces.h"
#include "zelgame/convoy/view/ConvoyLooks.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr float SLIDE_OFFSET = 280;
constexpr double SLIDE_SECONDS = 0.3;
constexpr float TURNED = 180;
constexpr double RING_FULL = 100;
constexpr engine::Vec2 HELP_TEXT_OFFSET{50, 70};
constexpr int FIRST_STAGE = 1;

const ConvoyModel& convoy() {
    return ConvoyController::getModel();
}

/// The first two records of an award in two cells, raised by a rate.
void showAwardCells(int awardId, int rate, Ptr<zel::Widget> first, Ptr<zel::Widget> second) {
    const std::array cells{first, second};
    const auto records = ConvoyAwards::firstRecordsOf(awardId, cells.size());
    // Walks the cells and not the records, so that a cell without a record is hidden instead of
    // keeping an earlier item.
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const bool has = index < records.size();
        cells.at(index)->setVisible(has);
        if (has) {
            ConvoyLooks::showItem(cells.at(index), records.at(index).tid,
                                  ConvoyAwards::cellCount(records.at(index).num, rate));
        }
    }
}

// Gives a text such as "Name(12,34)"; for an unknown map only "(12,34)" remains.
std::string placeName(int mapId, int x, int y) {
    const auto scene = ConfigManager::getScene(mapId);
    return (scene ? scene->name : std::string()) + "(" + std::to_string(x) + "," + std::to_string(y) + ")";
}

}  // namespace

void ConvoyTraceView::onCreate() {
    // Built here because it needs the panel from the layout; active(), hide() and show() use it
    // without checking that it exists.
    _slide.emplace(_ui.panel, SLIDE_SECONDS);
}

void ConvoyTraceView::bindAllEvents() {
    auto& body = _ui.panel.wtBody;
    bindEvent(body.btnTips, [this] {
        TipController::get().showHelp(lang(text::EscortRules),
                                      _ui.panel.wtBody.btnTips->getScreenCenter() + HELP_TEXT_OFFSET);
    });
    bindEvent(body.wtConvoy.btnGo, &ConvoyTraceView::onBtnGo);
    bindEvent(body.wtConvoy.wtHelp.btnHelp, &ConvoyTraceView::onBtnHelp);
    bindEvent(body.wtConvoy.btnSkill, &ConvoyTraceView::onBtnSkill);
    // The ring's end undoes what setConveyHelpCd did: the ring disappears and the button takes
    // touches again.
    bindEvent(body.wtConvoy.wtHelp.ringCd, zel::AnimFinished, [this](const zel::WidgetEvent&) {
        _ui.panel.wtBody.wtConvoy.wtHelp.ringCd->setVisible(false);
        _ui.panel.wtBody.wtConvoy.wtHelp.btnHelp->setTouchEnabled(true);
    });
    bindEvent(body.wtProtect.btnProtect, [] { ConvoyController::get().sendConvoyFlyToProtectTarget(); });
    bindEvent(body.wtProtect.btnCancel, [] { ConvoyController::get().sendCancelProtect(); });
    bindEvent(_ui.panel.btnHide, &ConvoyTraceView::onBtnHide);
    bindEvent(_ui.panel.btnOpen, &ConvoyTraceView::onBtnOpen);
}

void ConvoyTraceView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UseConvoySkill>(&ConvoyTraceView::updateBtnSkillState);
    // The award row depends on the player's level, so a level gained during the escort changes the
    // cells.
    addGlobalEventHandler<Event::PlayerLevel>(&ConvoyTraceView::updateAward);
    // A new phase changes the stage name, the target and the award together, hence the whole
    // escort half is filled again.
    addGlobalEventHandler<Event::UpdateConvoyPhase>(&ConvoyTraceView::initConvoyState);
    addGlobalEventHandler<Event::UpdateConvoyTimesLeft>(&ConvoyTraceView::onUpdateTimes);
}

void ConvoyTraceView::active() {
    auto& body = _ui.panel.wtBody;
    body.wtProtect->setVisible(convoy().getIsProtectState());
    body.wtConvoy->setVisible(convoy().getIsConvoyState());
    // The escort state wins if both states should hold: only its half is filled, though each
    // half's visibility follows its own state.
    if (convoy().getIsConvoyState()) {
        initConvoyState();
    } else if (convoy().getIsProtectState()) {
        initProtectState();
    }
    _slide->resetHome();
    show();
    // Restarts the frame count, so the first redraw by onUpdate comes a full REFRESH_FRAMES after
    // opening.
    _index = 0;
    showSideOpen(false);
    // deactive() stops the lock in the middle of a cooldown, so the label, the ring and the
    // blocked button may be left over from the last time. They are put back here.
    body.wtConvoy.wtHelp.btnHelp.labCd->setVisible(false);
    body.wtConvoy.wtHelp.ringCd->setVisible(false);
    body.wtConvoy.wtHelp.btnHelp->setTouchEnabled(true);
}

void ConvoyTraceView::deactive() {
    _helpLock.stop();
    // Ends the frame updates that initConvoyState turned on. A guard's panel does not turn them
    // on, as it shows no time.
    enableUpdate(false);
}

void ConvoyTraceView::initConvoyState() {
    const auto row = ConvoyPlaces::row();
    auto& part = _ui.panel.wtBody.wtConvoy;
    // Phase 1 leads to the first award point; any other value is treated as the second stage.
    const bool isFirst = convoy().getPhase() == FIRST_STAGE;
    part.labStage->setText(lang(isFirst ? text::EscortFirstStage : text::EscortSecondStage));
    // Without a places row the label keeps its former text, while the award, the skill and the
    // time are still refreshed.
    if (row) {
        part.labTarget->setText(isFirst
                                    ? placeName(row->first_award_map_id, row->first_award_x, row->first_award_y)
                                    : placeName(row->second_award_map_id, row->second_award_x, row->second_award_y));
    }
    updateAward();
    updateBtnSkillState();
    // Drawn once right away, since onUpdate writes the time only after REFRESH_FRAMES frames.
    updateTimeLeft();
    enableUpdate(true);
}

void ConvoyTraceView::updateAward() {
    const auto kind = convoy().getPhase() == FIRST_STAGE ? ConvoyAwards::Kind::First : ConvoyAwards::Kind::Second;
    // The player's level picks the row here, and the escort's level together with the kind picks
    // the award in it.
    const int award = ConvoyAwards::awardIdAt(MainPlayData::get().level, convoy().getConvoyLevel(), kind);
    auto& cells = _ui.panel.wtBody.wtConvoy.wtAwards;
    showAwardCells(award, convoy().getExtraPercent(), cells.wt1, cells.wt2);
}

void ConvoyTraceView::onUpdate(double /*dt*/) {
    // The count is raised before the test, so the redraws fall on whole multiples of
    // REFRESH_FRAMES, the first one not on the opening frame.
    if (++_index % REFRESH_FRAMES == 0) updateTimeLeft();
}

void ConvoyTraceView::updateTimeLeft() {
    // The limit is a moment on the server's clock, so it is compared with the server's time and
    // not the device's. Once it has passed the result stays at 0: a limit of 1000 at time 1012
    // gives -12, shown as zero.
    const std::int64_t left =
        std::max<std::int64_t>(convoy().getConvoyTimeLimit() - GameData::get().getServerTime(), 0);
    _ui.panel.wtBody.wtConvoy.labTimeLeft->setText(Time::getMSByTime2(static_cast<double>(left)));
}

void ConvoyTraceView::initProtectState() {
    auto& part = _ui.panel.wtBody.wtProtect;
    part.labName->setText(convoy().getProtectTargetName());
    onUpdateTimes();
    const auto row = ConvoyAwards::rowOf(MainPlayData::get().level);
    // The guard's award comes from the row of his own level but is raised by the guarded escort's
    // percent, not by that of an escort of his own. Without a row the award id passed is 0.
    showAwardCells(row ? row->guardian_award : 0, convoy().getProtectExtraPercent(), part.wtAwards.wt1,
                   part.wtAwards.wt2);
}

// Shows the times guarded out of the limit, such as "1/3". It also runs on the event during an
// escort, when it writes to the hidden half without harm.
void ConvoyTraceView::onUpdateTimes() {
    const int limit = ConfigManager::getSystemParam(ConvoyConst::SysID::ProtectLimit);
    _ui.panel.wtBody.wtProtect.labProtectTimes->setText(std::to_string(convoy().getProtectTimes()) + "/" +
                                                        std::to_string(limit));
}

void ConvoyTraceView::updateBtnSkillState() {
    // Grey, yet pressable: a press says that the skill has been used.
    _ui.panel.wtBody.wtConvoy.btnSkill->setGrayEnabled(convoy().getIsUseConvoySkill());
}

void ConvoyTraceView::onBtnSkill() {
    if (convoy().getIsUseConvoySkill()) {
        TipController::get().showMsgOnNode(lang(text::EscortSkillAlreadyUsed));
        return;
    }
    // The press itself does not grey the button; that happens in updateBtnSkillState when the
    // UseConvoySkill event arrives.
    ConvoyController::get().sendUseConvoySkill();
    TipController::get().showMsgOnNode(lang(text::EscortSkillUsedNow));
}

void ConvoyTraceView::onBtnGo() {
    ConvoyController& controller = ConvoyController::get();
    // The message does not stop the trip: the first press goes silently and sets the tag, and a
    // later press with the tag still set shows the message and goes again.
    if (controller.getTipTag()) TipController::get().showMsgOnNode(lang(text::EscortAlreadyGoing));
    controller.goToConvoy();
    controller.setTipTag(true);
}

void ConvoyTraceView::onBtnHelp() {
    // The ring's animation, not this lock, makes the button touchable again. Should the ring end
    // first, a press in between is caught here and told to wait.
    if (_helpLock.isRunning()) {
        TipController::get().showMsgOnNode(lang(text::EscortHelpCooling));
        return;
    }
    // The lock starts before the request goes out, so from then on a further press finds it
    // running.
    _helpLock.start(HELP_SECONDS, [this](std::int64_t left) { refreshCDTime(left); });
    ConvoyController::get().sendConvoyPleaseProtectMe();
    setConveyHelpCd();
}

void ConvoyTraceView::refreshCDTime(std::int64_t secondsLeft) {
    const auto& label = _ui.panel.wtBody.wtConvoy.wtHelp.btnHelp.labCd;
    // The number disappears with the step that reports 0, so no zero stays on the button.
    label->setVisible(secondsLeft > 0);
    label->setText(std::to_string(secondsLeft));
}

void ConvoyTraceView::setConveyHelpCd() {
    auto& help = _ui.panel.wtBody.wtConvoy.wtHelp;
    auto& ring = *help.ringCd;
    ring.setVisible(true);
    // The animation is off while the ring jumps to full and on again before the value is set to 0.
    // Only the fall is animated, and its end is the AnimFinished that frees the button.
    ring.setAnimEnabled(false);
    ring.setMaximumValue(RING_FULL);
    ring.jumpToValue(RING_FULL);
    ring.setAnimEnabled(true);
    // The numerator is 1.0 because with an integer HELP_SECONDS a plain 1 would divide to 0.
    ring.setAnimSecond(1.0 / HELP_SECONDS);
    ring.setValue(0);
    // Undone by the ring's AnimFinished, or by active() if the view was closed before that.
    help.btnHelp->setTouchEnabled(false);
}

// The flag, the turned arrow and the slide change together here and in show(), since both buttons
// decide by the flag. The side button is left to the callers.
void ConvoyTraceView::hide() {
    _isHide = true;
    _ui.panel.btnHide->setRotation(TURNED);
    _slide->slideOut(SLIDE_OFFSET);
}

void ConvoyTraceView::show() {
    _isHide = false;
    _ui.panel.btnHide->setRotation(0);
    _slide->slideBack();
}

// One button folds and unfolds the panel. Folding it also brings up the side button, by which the
// panel can be opened again.
void ConvoyTraceView::onBtnHide() {
    if (_isHide) return show();
    hide();
    showSideOpen(true);
}

// Unfolding from the side button hides that button again; pressed while the panel is out, it folds
// the panel instead.
void ConvoyTraceView::onBtnOpen() {
    if (!_isHide) return hide();
    show();
    showSideOpen(false);
}

void ConvoyTraceView::showSideOpen(bool visible) {
    _ui.panel.btnOpen->setVisible(visible);
    _ui.panel.btnOpen.wt3->setVisible(visible);
}
