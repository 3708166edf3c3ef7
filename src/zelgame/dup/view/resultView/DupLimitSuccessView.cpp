/*
 * Shows the result of a limit stage and leads on from it. active() fixes the result kind and the
 * stage id that the buttons read later, then hands over to showPassed() or showSwept(). A passed
 * stage offers the next one on the first button bar, with a count-down ending in the same onNext()
 * as the button, or only repeat and exit on the second. A sweep reuses the first bar with nothing
 * but its exit button, which collects the awards.
 */
#include "zelgame/dup/view/resultView/DupLimitSuccessView.h"

#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/StateContainer.h"
#include "schema/dup_limit_config.h"
#include "texts/common.h"
#include "texts/dupView.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupLimitVo.h"
#include "zelgame/dup/topics/DupStagePanels.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/tip/TipController.h"

namespace {

enum AwardPage : int { NoAwards = 0, RunAwards = 1, SweepAwards = 2 };
constexpr int COUNT_DOWN_SECONDS = 10;
/// Every fourth stage is a chest, which is not fought again.
constexpr int LIMIT_CHEST_EVERY = 4;

// Keeps only the reward of each entry, since the award row takes plain reward records.
std::vector<RewardRecord> rewardsOf(const std::vector<DupAwardEntry>& awards) {
    std::vector<RewardRecord> rewards;
    for (const DupAwardEntry& award : awards) rewards.push_back(award.reward);
    return rewards;
}

}  // namespace

void DupLimitSuccessView::bindAllEvents() {
    auto& panel = _ui.panel;
    bindEvent(panel.wtBar1.btnNext, &DupLimitSuccessView::onNext);
    for (const auto& button : {panel.wtBar1.btnRechallange, panel.wtBar2.btnRechallange}) {
        bindEvent(button, &DupLimitSuccessView::onRepeat);
    }
    for (const auto& button : {panel.wtBar1.btnExit, panel.wtBar2.btnExit}) {
        bindEvent(button, &DupLimitSuccessView::onExit);
    }
    bindEvent(panel.btnTips, [this] {
        TipController::get().showHelp(lang(text::LimitResultHelp), _ui.panel.btnTips->getScreenCenter());
    });
}

Ptr<DupLimitVo> DupLimitSuccessView::vo() {
    return DupMainController::getModel().getDupVoAs<DupLimitVo>(DupDefine::LimitType);
}

Ptr<const DupLimitConfigRow> DupLimitSuccessView::stage() const {
    // Null without a limit record. Callers then show stage 0 and treat the stage as having no next
    // one.
    const auto limit = vo();
    return limit ? limit->getStageRow(_dupId) : nullptr;
}

void DupLimitSuccessView::active(DupDefine::DupResultType resultType, const DupResultData& data) {
    _kind = resultType;
    const auto limit = vo();
    // A result that carries no dungeon id falls back to the record's _passDupId, and to 0 when
    // there is no record either.
    _dupId = data.dupId != 0 ? data.dupId : (limit ? limit->_passDupId : 0);
    _lastDupId = limit && !limit->getDupIdList().empty() ? limit->getDupIdList().back() : 0;
    _ui.panel.wtHint.labHint->setText(lang(text::LimitResultHint));
    // A count-down left from an earlier active() would otherwise run on into a sweep, which starts
    // none of its own, and call onNext() there.
    stopTimer();
    if (_kind == DupDefine::Sweep) return showSwept();
    showPassed(data);
}

void DupLimitSuccessView::showPassed(const DupResultData& data) {
    auto& panel = _ui.panel;
    const auto row = stage();
    const int index = row ? row->index : 0;
    panel.labTitle->setText(lang(text::LimitStagePassed, index));
    panel.labTime->setText(Time::getMSByTime2(data.passTime));
    const auto limit = vo();
    // The way on is offered only for the stage the record names as passed, and not for the last
    // one. With _passDupId 12 and a list ending in 20, a result for 12 goes on, while a repeated 5
    // gets the second bar; so does 20 once it is the passed one.
    const bool goesOn = limit && _dupId == limit->_passDupId && _dupId != _lastDupId;
    panel.wtBar1->setVisible(goesOn);
    panel.wtBar2->setVisible(!goesOn);
    // showSwept() hides these three, so they are shown again in case the same window showed a
    // sweep before.
    panel.wtBar1.btnNext->setVisible(true);
    panel.wtBar1.btnRechallange->setVisible(true);
    panel.wtBar1.labCountDown->setVisible(true);
    if (goesOn) startTimer();
    const std::vector<RewardRecord> rewards =
        limit ? rewardsOf(limit->getResultAwardData()) : std::vector<RewardRecord>{};
    panel.scAward->setState(rewards.empty() ? NoAwards : RunAwards);
    panel.wtHint->setVisible(!rewards.empty());
    AwardCells::showNamedRow(panel.scAward.lvAward, rewards);
}

void DupLimitSuccessView::showSwept() {
    auto& panel = _ui.panel;
    panel.wtBar1->setVisible(true);
    panel.wtBar2->setVisible(false);
    // With these hidden the bar keeps only its exit button, and no count-down runs behind the
    // hidden label.
    panel.wtBar1.btnNext->setVisible(false);
    panel.wtBar1.btnRechallange->setVisible(false);
    panel.wtBar1.labCountDown->setVisible(false);
    const auto row = stage();
    panel.labTitle->setText(lang(text::LimitStagesSwept, row ? row->index : 0));
    panel.labTime->setText("");
    // A sweep pays no first-clear award: its mark is not left over from the last run's window.
    panel.wtHint->setVisible(false);
    const auto limit = vo();
    panel.scAward->setState(SweepAwards);
    AwardCells::showNamedRow(panel.scAward.lvSweep, limit ? limit->getSweepAwardData() : std::vector<RewardRecord>{});
}

void DupLimitSuccessView::startTimer() {
    _countdown.start(
        COUNT_DOWN_SECONDS,
        [this](std::int64_t left) { _ui.panel.wtBar1.labCountDown->setText(lang(text::ContinueInSeconds, left)); },
        [this] { onNext(); }, {.overrun = 1});
}

void DupLimitSuccessView::stopTimer() {
    _countdown.stop();
}

void DupLimitSuccessView::deactive() {
    stopTimer();
}

void DupLimitSuccessView::onNext() {
    const auto row = stage();
    const int next = row ? row->next_id : 0;
    auto& dungeons = DupMainController::get();
    // A next id of 0 means the chain ends here, so a player still inside is taken out. Otherwise
    // the request depends on where the player stands: inside a dungeon the fight continues,
    // outside it is entered anew.
    if (next != 0) {
        if (MapTypeUtil::isInDup())
            dungeons.requsetContinueFight(next);
        else
            dungeons.requestEnterDup(next);
    } else if (MapTypeUtil::isInDup()) {
        dungeons.requestExitDup();
    }
    close();
}

void DupLimitSuccessView::onRepeat() {
    const auto row = stage();
    // Stage 8 is refused because 8 % 4 is 0, while stage 7 goes on to the question. The last stage
    // is exempt even when its index divides by four.
    if (row && row->index % LIMIT_CHEST_EVERY == 0 && _dupId != _lastDupId) {
        return TipController::get().showMsgOnNode(lang(text::ChestStageNotRepeatable));
    }
    TipController::get().showConfirm(lang(text::PromptTitle), lang(text::LimitRepeatAsk),
                                     {whileOpen(), [this] {
                                          // The id is copied before close(), so the request that
                                          // follows does not depend on the state of the closed
                                          // window.
                                          const int dupId = _dupId;
                                          close();
                                          if (MapTypeUtil::isInDup())
                                              DupMainController::get().requsetContinueFight(dupId);
                                          else
                                              DupMainController::get().requestEnterDup(dupId);
                                      }});
}

void DupLimitSuccessView::onExit() {
    // After a sweep this button requests the awards and sends no exit request, even if the player
    // is in a dungeon.
    if (_kind == DupDefine::Sweep) {
        DupStagePanels::get().requestDupLimitSweepAward();
    } else if (MapTypeUtil::isInDup()) {
        DupMainController::get().requestExitDup();
    }
    close();
}
