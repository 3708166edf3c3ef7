/*
 * Shows the result of several dungeon kinds, won or swept, and does what leaving each of them
 * requires. A result enters through active, which settles its type and starts the countdown, while
 * onShow draws the window from the stored type and the model. The exit button, the receive button
 * and the end of the countdown all run onExit, where the awards are claimed and the follow-up
 * window is chosen. Continuing is the other way out and needs advance runs left. Hiding pauses the
 * count and showing resumes it.
 */
#include "zelgame/dup/view/resultView/DupSuccessView.h"

#include <fmt/format.h>

#include "core/Audio.h"
#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "platform/ui/Button.h"
#include "schema/dup_config.h"
#include "texts/common.h"
#include "texts/dupView.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupBaseVo.h"
#include "zelgame/dup/model/vo/DupPushVo.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarController.h"
#include "zelgame/guide/GuideSteps.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/scene/model/SceneModelEvents.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr double SOUND_DELAY = 0.5;
constexpr std::string_view SUCCESS_SOUND = "ui_fbsl";
constexpr std::string_view ADVANCE_TIPS = "本次百花宫副本累计获得：";

// Wraps the text in rich-text markup, so it is meant for labels that read such markup.
std::string centred(const std::string& text) {
    return fmt::format("<text align = center>{}</text>", text);
}

}  // namespace

void DupSuccessView::onCreate() {
    using namespace GuideDefine::GUIDE_ID;
    followGuide(*this, _ui.panel.conContinue.btnExit, {PUSH_DUP, 2});
}

void DupSuccessView::bindAllEvents() {
    bindEvent(_ui.panel.conContinue.btnExit, &DupSuccessView::onExit);
    bindEvent(_ui.panel.conAward.btnReceive, &DupSuccessView::onExit);
    bindEvent(_ui.panel.conContinue.btnContinue, &DupSuccessView::onContinue);
}

void DupSuccessView::addAllGlobalEventHandler() {
    // Lets the window close when the player leaves the dungeon by some way other than its own
    // buttons.
    addGlobalEventHandler(&DupSuccessView::onMapChange);
}

void DupSuccessView::active(DupDefine::DupResultType resultType, const DupResultData& data) {
    // The same result told again while the window counts (the advance run asks for its report twice) keeps the count.
    const bool isTheSame = _countdown.isRunning() && resultType == _resultType && data.dupId == _dupId;
    // Starting over here would put the count back to its full length. Once the count no longer
    // runs, the same result is accepted again.
    if (isTheSame) return;
    _resultType = resultType;
    _dupId = data.dupId;
    _dupType = data.dupType;
    // A type of 0 means the result did not name one, so it is looked up by dungeon id. Without a
    // config row it stays 0, and the later choices by type take their fallback branches.
    if (_dupType == 0) {
        if (const auto row = DupMainController::getModel().getDupCfg(_dupId)) _dupType = row->type;
    }
    // A stored time above 0 replaces the usual length of the count. onHide sets it back to 0, so
    // it serves one showing unless it is set again.
    const int stored = DupMainController::getModel().getAutoExitCountDownTime();
    _ui.panel.conContinue.lblTime->setText("");
    // Ends in onExit and not in a plain close, so a player who does nothing still goes through the
    // claim and exit requests.
    _countdown.start(
        stored > 0 ? stored : DupDefine::ResultViewTime, [this](std::int64_t left) { showSeconds(left); },
        [this] { onExit(); });
    _ui.panel.rlabTime->setVisible(false);
    // The guard drops the sound if the window closes before the half second is over.
    game().timer().delayCallback(SOUND_DELAY,
                                 {whileOpen(), [] { Audio::get().playEffect(std::string(SUCCESS_SOUND)); }});
}

void DupSuccessView::onShow() {
    View::onShow();
    // Counterpart of the pause in onHide: a window hidden for a while goes on from the seconds it
    // had left.
    _countdown.resume();
    _ui.panel.imgTitle->setPictureName(std::string(DupDefine::DupResultIconUrl(_resultType)));
    showTips();
    showAwards();
    showButtons();
    // Drawn at once, so the label does not wait for the next tick to show the remaining time.
    showSeconds(_countdown.getSecondsLeft());
}

void DupSuccessView::onHide() {
    DupMainController::getModel().setAutoExitCountDownTime(0);
    _countdown.pause();
    View::onHide();
}

void DupSuccessView::showTips() {
    using namespace DupDefine;
    auto& tips = _ui.panel.lblTips;
    tips->setVisible(true);
    tips->setText(lang(text::DungeonResultAwardsGained));
    // A sweep hides the experience part whatever its dungeon type; of the won dungeons, these five
    // types do so.
    const bool hidesExp = _resultType == Sweep || _dupType == VipType || _dupType == RegionType ||
                          _dupType == PushType || _dupType == BountyType || _dupType == BossFamilyGuideType;
    _ui.panel.wtExp->setVisible(!hidesExp);
    // A sweep keeps the general line set above, even for types that have a text of their own
    // below.
    if (_resultType == Sweep) return;
    if (_dupType == VipType || _dupType == RegionType) {
        const auto row = DupMainController::getModel().getDupCfg(_dupId);
        // The dungeon's name goes into the line; a missing config row leaves the name empty.
        tips->setText(centred(lang(text::DungeonNamedAwardsGained, row ? row->name : std::string())));
    } else if (_dupType == PushType) {
        tips->setText(centred(std::string(ADVANCE_TIPS)));
    }
}

void DupSuccessView::showAwards() {
    std::vector<RewardRecord> rewards;
    if (const auto vo = DupMainController::getModel().getDupVo(_dupType)) {
        // Swept and fought awards lie in different lists of the same record. Fought ones come as
        // entries with a kind, of which just the reward is kept here.
        if (_resultType == DupDefine::Sweep) {
            rewards = vo->getSweepAwardData();
        } else {
            for (const DupAwardEntry& entry : vo->getResultAwardData()) rewards.push_back(entry.reward);
        }
    }
    // Also called with an empty list when the type has no record.
    AwardCells::showNamedRow(_ui.panel.lvAward, rewards);
}

void DupSuccessView::showButtons() {
    using namespace DupDefine;
    auto& panel = _ui.panel;
    // Both groups are hidden first, since the window may have shown another result before. A
    // result that fits neither branch below keeps both hidden and leaves through the countdown.
    panel.conAward->setVisible(false);
    panel.conContinue->setVisible(false);
    panel.conContinue.btnContinue->setGrayEnabled(false);
    if (_resultType == Sweep || _dupType == VipType || _dupType == RegionType) {
        panel.conAward->setVisible(true);
    } else if (isAdvance()) {
        panel.conContinue->setVisible(true);
        // The button is greyed but not disabled here, so a press still reaches onContinue, which
        // tells the player why it is refused.
        panel.conContinue.btnContinue->setGrayEnabled(!hasRunsLeft());
    }
}

void DupSuccessView::showSeconds(std::int64_t secondsLeft) {
    if (isAdvance()) _ui.panel.conContinue.lblTime->setText(lang(text::SecondsLeftHint, secondsLeft));
}

void DupSuccessView::onExit() {
    using namespace DupDefine;
    DupMainController& dup = DupMainController::get();
    // Tested before the types, because a sweep took place without entering the dungeon: it claims
    // its own awards and sends no exit request.
    if (_resultType == Sweep) {
        dup.requestReceiveSweepAward(_dupType);
        // The entrance may still be open behind the result, as a sweep can be started from there;
        // it is opened only if it is not.
        if (_dupType == RegionType && !game().ui().isOpened("ChooseDupEntranceView")) {
            ExtraterritorialWarController::get().openExtraterritorialDupEntranceView(_dupId);
        }
    } else if (_dupType == VipType) {
        const auto vo = DupMainController::getModel().getDupVo(VipType);
        // Offers the next challenge at once, but only while the record still allows one.
        if (vo && vo->isDupCanChallenge()) dup.openEnter(VipType);
    } else if (_dupType == RegionType) {
        // This branch asks to leave before it asks for the award, then opens the entrance at the
        // dungeon just finished. The last branch claims first and leaves afterwards.
        dup.requestExitDup();
        dup.requestReslutAward();
        ExtraterritorialWarController::get().openExtraterritorialDupEntranceView(_dupId);
    } else {
        dup.requestReslutAward();
        dup.requestExitDup();
    }
    close();
}

void DupSuccessView::onContinue() {
    // Checked again at the press, since greying does not block it and the count may have changed
    // since the buttons were drawn. The window stays open after the message.
    if (!hasRunsLeft()) return TipController::get().showMsgOnNode(lang(text::DungeonNoAdvanceRunsLeft));
    DupMainController& dup = DupMainController::get();
    dup.requestDupNext(_dupId);
    dup.requestPanel(DupDefine::Panel::Push);
    close();
}

void DupSuccessView::onMapChange(const Event::MapChange& change) {
    // Closes without onExit, so no claim or exit request is sent from here: the player is already
    // out. Other map changes leave the window alone.
    if (DupModel::checkExitDup(change.oldMapType, change.mapType)) close();
}

bool DupSuccessView::hasRunsLeft() const {
    // A missing record or view data counts as no runs left, so the button is greyed and continuing
    // is refused until the data is there.
    const auto vo = DupMainController::getModel().getDupVoAs<DupPushVo>(DupDefine::PushType);
    return vo && vo->getViewData() && vo->getViewData()->remain_times > 0;
}
