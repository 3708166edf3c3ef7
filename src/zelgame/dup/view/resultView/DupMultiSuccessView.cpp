/*
 * Shows a won or swept multi-player dungeon and settles what happens next. active() stores the
 * dungeon and the result kind first, because the tips and the awards both read them. The
 * count-down then ends in onContinue() or onExit(), the same methods the buttons call, depending
 * on whether runs were left when it started. Leaving gives up the team, while continuing asks for
 * another round and opens the rooms page.
 */
#include "zelgame/dup/view/resultView/DupMultiSuccessView.h"

#include <algorithm>

#include "core/Audio.h"
#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "platform/ui/Events.h"
#include "platform/ui/Label.h"
#include "schema/dup_config.h"
#include "schema/monster.h"
#include "texts/common.h"
#include "texts/dupView.h"
#include "zelgame/bossFamily/BossFamilyController.h"
#include "zelgame/bossFamily/model/constData/BossFamilyConst.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupMultiVo.h"
#include "zelgame/dup/subcontroller/DupBaseController.h"
#include "zelgame/dup/topics/DupRooms.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

namespace {

/// The kind of award group that a companion's assistance paid.
constexpr int ASSIST_AWARD_KIND = 3;
constexpr int RESULT_SECONDS = 10;
constexpr double VICTORY_SOUND_DELAY = 0.5;
constexpr std::string_view VICTORY_SOUND = "ui_fbsl";

Ptr<DupMultiVo> multiRecord() {
    return DupMainController::getModel().getDupVoAs<DupMultiVo>(DupDefine::MultiType);
}

}  // namespace

void DupMultiSuccessView::bindAllEvents() {
    auto& buttons = _ui.panel.continueNode;
    bindEvent(buttons.btnExit, &DupMultiSuccessView::onExit);
    bindEvent(buttons.btnContinue, &DupMultiSuccessView::onContinue);
    bindEvent(buttons.btnContinue, zel::DisabledClicked,
              [] { TipController::get().showMsgOnNode(lang(text::StressNoChallengeToFight)); });
}

void DupMultiSuccessView::active(const DupResultData& data, DupDefine::DupResultType resultType) {
    _dupId = data.dupId;
    _isSweep = resultType == DupDefine::Sweep;
    showTips();
    startCountDown();
    showAwards();
    // whileOpen() ties the delayed sound to this window, so closing it within the first half
    // second leaves the sound unplayed.
    game().timer().delayCallback(VICTORY_SOUND_DELAY,
                                 {whileOpen(), [] { Audio::get().playEffect(std::string(VICTORY_SOUND)); }});
}

void DupMultiSuccessView::deactive() {
    stopCountDown();
}

void DupMultiSuccessView::showTips() {
    const DupModel& model = DupMainController::getModel();
    // The run's trace holds its bosses until the next entry.
    const auto& bosses = model.getDupTraceVo().getMonsterList();
    std::string name;
    // A sweep skips the trace, whose bosses would belong to an earlier fought run, and goes
    // straight to the dungeon's name.
    if (!_isSweep && !bosses.empty()) {
        if (const auto monster = conf(table::monster).find(bosses.front().tid)) name = monster->name;
    }
    // Without a boss on record the line names the dungeon.
    if (name.empty()) {
        if (const auto row = model.getDupCfg(_dupId)) name = row->name;
    }
    _ui.panel.lblTips->setText(lang(text::MultiBossBeaten, name));
}

void DupMultiSuccessView::startCountDown() {
    stopCountDown();
    // Read once per count-down: the button, the visible label and the action at zero all follow
    // this one value, so they cannot disagree. With runs left the player sees the auto-continue
    // text and goes on; with none the button is disabled and the player leaves.
    _hasRunsLeft = DupMainController::getModel().checkMultiDupTime(false);
    auto& buttons = _ui.panel.continueNode;
    setWidgetEnabled(buttons.btnContinue, _hasRunsLeft);
    buttons.lblTime->setVisible(!_hasRunsLeft);
    buttons.autoContinueLab->setVisible(_hasRunsLeft);
    _countdown.start(
        RESULT_SECONDS, [this](std::int64_t left) { showSeconds(left); },
        [this] { _hasRunsLeft ? onContinue() : onExit(); }, {.overrun = 1});
}

void DupMultiSuccessView::showSeconds(std::int64_t secondsLeft) {
    auto& buttons = _ui.panel.continueNode;
    // Only the label that startCountDown() made visible is written.
    if (_hasRunsLeft) return buttons.autoContinueLab->setText(lang(text::ContinueInSeconds, secondsLeft));
    buttons.lblTime->setText(lang(text::SecondsLeftHint, secondsLeft));
}

void DupMultiSuccessView::stopCountDown() {
    _countdown.stop();
}

void DupMultiSuccessView::showAwards() {
    const auto record = multiRecord();
    auto& panel = _ui.panel;
    // Sweep awards come from their own list in the record and have no assist part, so the method
    // ends here.
    if (_isSweep) {
        panel.wtPetAssist->setVisible(false);
        panel.wt3->setVisible(true);
        AwardCells::showNamedRow(panel.wt3.awardlist,
                                 record ? record->getSweepAwardData() : std::vector<RewardRecord>{});
        return;
    }
    // A named empty list gives the reference below something that lives as long as it does when
    // there is no record.
    const std::vector<DupAwardEntry> none;
    const std::vector<DupAwardEntry>& awards = record ? record->getResultAwardData() : none;
    std::vector<RewardRecord> all;
    // The list takes in every entry, so an assist award appears both as the single icon and in the
    // award row.
    for (const DupAwardEntry& award : awards) all.push_back(award.reward);
    // Finds the first entry of the assist kind. Its presence decides which of the two panels
    // shows; further entries of that kind appear only in the row.
    const auto assist = std::ranges::find(awards, ASSIST_AWARD_KIND, &DupAwardEntry::awardType);
    const bool hasAssist = assist != awards.end();
    panel.wtPetAssist->setVisible(hasAssist);
    panel.wt3->setVisible(!hasAssist);
    // Clears the icon of an earlier result, which would otherwise stay under the new one or remain
    // when there is no assist award.
    panel.wtPetAssist.imgIcon->destroyAllChildren();
    if (hasAssist) {
        PropItem::createRewardItem(panel.wtPetAssist.imgIcon, assist->reward);
        // The panel not in use is emptied too, so it keeps no awards from an earlier result.
        AwardCells::showNamedRow(panel.wt3.awardlist, {});
        AwardCells::showNamedRow(panel.wtPetAssist.pgAwardList, all);
        return;
    }
    AwardCells::showNamedRow(panel.wt3.awardlist, all);
}

void DupMultiSuccessView::onExit() {
    DupRooms::get().requestLeaveTeam();
    close();
}

void DupMultiSuccessView::onContinue() {
    DupRooms& rooms = DupRooms::get();
    // The continue flag is set before the request goes out, so it already holds when the request
    // is handled. Unlike onExit(), nothing here leaves the team.
    rooms.setDupMultiContinue(true);
    rooms.rqeuestDupMultiContinue();
    BossFamilyController::get().openEnter(BossFamilyConst::ViewIndex::DupMultiPlayer);
    close();
}
