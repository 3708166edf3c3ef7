/*
 * Fills the result window of a fight from the model and runs two timed notices. The result window
 * reads its data once on opening, shows experience apart from the other rewards, and asks the
 * controller to exit when it closes. Each notice hands its seconds to a counted countdown, which
 * updates the labels through a callback and closes the window at the end; closing stops the
 * countdown in turn.
 */
#include "zelgame/defendGoddess/view/DefendGoddessResultViews.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "schema/item_data.h"
#include "texts/defendGoddess.h"
#include "zelgame/common/DrawLogLines.h"
#include "zelgame/defendGoddess/DefendGoddessController.h"
#include "zelgame/defendGoddess/DefendGoddessDefine.h"
#include "zelgame/defendGoddess/model/DefendGoddessModel.h"
#include "zelgame/props/model/constData/PropsDefine.h"
#include "zelgame/props/view/PropItem.h"

namespace {

constexpr int MILLISECONDS = 1000;

}  // namespace

// The result.

void DefendGoddessSuccessView::onCreate() {
    // showStage moves this widget, so its laid-out position is kept before the first move and
    // restored when a record is shown.
    _stageHome = _ui.wtResult.stage->getPosition();
    _ui.lblTips->setVisible(false);
}

void DefendGoddessSuccessView::bindAllEvents() {
    bindEvent(_ui.btnContinue, [this] { close(); });
    bindEvent(_ui.benGo, [this] {
        DefendGoddessController::get().openEnter();
        close();
    });
}

void DefendGoddessSuccessView::active() {
    const DefendGoddessModel& model = DefendGoddessController::getModel();
    const int stage = model.getResultStage();
    _ui.wtPetAssist->setVisible(stage != 0);
    _ui.rlabTime->setText(lang(text::GoddessFightTime, Time::getHMSByTime2(model.getResultFightTime())));
    showStage(stage, model.getResuleNewRecord());
    showRewards(model.getResultAward());
    _ui.autoContinueLab->setVisible(false);
    _ui.wtHaveAward->setVisible(DefendGoddessController::get().checkRedDoc());
}

void DefendGoddessSuccessView::showStage(int stage, bool isRecord) {
    const auto& result = _ui.wtResult;
    result.stage.blabNumber->setText(std::to_string(stage));
    result.newRecord->setVisible(isRecord);
    if (isRecord) {
        result.stage->setPosition(_stageHome);
    } else {
        // Without the record mark beside it the stage number is centred in the panel; only X
        // changes.
        result.stage->setPositionX(result->getWidth() / 2);
    }
}

void DefendGoddessSuccessView::showRewards(std::vector<RewardRecord> rewards) {
    // The first experience record leaves the list for its own panel: for 1200 experience the icon
    // is made with a count of 1 and the label says 1200. The vector is a copy, so erasing here
    // does not touch the model's award.
    const auto experience = std::ranges::find(rewards, PropsDefine::IDItemExp, &RewardRecord::tid);
    if (experience != rewards.end()) {
        PropItem::createRewardItem(_ui.wtPetAssist.wtExp, {.tid = experience->tid, .num = 1});
        _ui.wtPetAssist.blabValue->setText(std::to_string(experience->num));
        rewards.erase(experience);
    }
    // The item name below dereferences this lookup, so rewards without item data must go before
    // the cells are counted.
    std::erase_if(rewards, [](const RewardRecord& reward) { return !ConfigManager::getItemData(reward.tid); });
    const auto& list = _ui.pgAwardList;
    const float itemWidth = list->getItemTemplate()->getBox().width.value_or(0);
    // Half of the free width: a list 500 wide with four cells of 90 gets 70 on the left, while six
    // cells give -20 and so no padding.
    const float margin = (list->getWidth() - itemWidth * static_cast<float>(rewards.size())) / 2;
    list->editBox().padding = margin > LeastMargin ? zel::Insets{.left = margin} : zel::Insets{};
    list->setItemCount(countOf(rewards));
    for (int at = 0; at < countOf(rewards); ++at) {
        const RewardRecord& reward = rewards.at(static_cast<std::size_t>(at));
        const layout::GuardGodnessSuccess::ConAward cell{list->getItem(at)};
        PropItem::createRewardItem(cell.imgTool, reward);
        cell.lab1->setText(DrawLogLines::itemName(*ConfigManager::getItemData(reward.tid)));
    }
}

void DefendGoddessSuccessView::deactive() {
    DefendGoddessController::get().requestExit();
}

// The notice of a wave or an explosion.

void DefendGodessWarnningView::active(int number, int milliseconds, int noticeType) {
    _number = number;
    _noticeType = noticeType;
    // Whole seconds, rounded down: 5999 gives 5, and a negative time gives 0.
    const int seconds = std::max(0, milliseconds / MILLISECONDS);
    showPart(seconds);
    _countdown.start(seconds, [this](std::int64_t left) { showSeconds(left); }, [this] { close(); });
}

void DefendGodessWarnningView::deactive() {
    _countdown.stop();
}

void DefendGodessWarnningView::showPart(int seconds) {
    using namespace DefendGoddessDefine;
    const bool isWave = _noticeType == NoticeType::fight;
    // Wave 1 announced 8 seconds ahead starts on wt2; announced 5 seconds ahead or less, it goes
    // straight to wt1.
    const bool isFirstWave = isWave && _number == 1 && seconds > FirstWaveTurn;
    _ui.wt1->setVisible(isWave && !isFirstWave);
    _ui.wt2->setVisible(isFirstWave);
    _ui.wt3->setVisible(_noticeType == NoticeType::bomb);
    _ui.wt1.blabWave->setText(std::to_string(_number));
    _ui.wt3.blabWave->setText(std::to_string(_number));
}

void DefendGodessWarnningView::showSeconds(std::int64_t seconds) {
    // The visibility of wt2 is what tells that the first-wave notice is still up, so showPart has
    // to run before the ticks. Comparing with <= makes the switch even if the count skips the
    // exact second.
    if (_ui.wt2->isVisible() && seconds <= FirstWaveTurn) {
        _ui.wt2->setVisible(false);
        _ui.wt1->setVisible(true);
    }
    _ui.wt1.blabTime->setText(std::to_string(seconds));
    _ui.wt3.blabTime->setText(std::to_string(seconds));
}

// The count-down.

void GoddessEndTipView::active(Callback<> onEnd, int seconds) {
    _onEnd = std::move(onEnd);
    _countdown.start(
        seconds, [this](std::int64_t left) { _ui.wt1.blabNum->setText(std::to_string(left)); },
        [this] {
            // The callback is empty by default, hence the test; it runs before the window closes.
            if (_onEnd) _onEnd();
            close();
        },
        {.overrun = 1});
}

void GoddessEndTipView::deactive() {
    _countdown.stop();
}
