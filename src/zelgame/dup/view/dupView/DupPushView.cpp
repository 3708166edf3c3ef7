/*
 * Shows the advance dungeon's awards and today's remaining runs, and asks to enter it when a run
 * is left. Titles and awards are set once in onCreate; refresh redraws the count and the button on
 * opening and on each UpdatePushView. The frame class at the end supplies the single tab and the
 * window title.
 */
#include "zelgame/dup/view/dupView/DupPushView.h"

#include "core/managers/ConfigManager.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Lang.h"
#include "schema/award.h"
#include "schema/dup_config.h"
#include "texts/common.h"
#include "texts/dup.h"
#include "texts/dupView.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/common/frames/FrameEvents.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupPushVo.h"
#include "zelgame/guide/GuideSteps.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr int START_EFFECT = 70028;
constexpr std::string_view BACKGROUND = "jpg/petarpgbg.jpg";

Ptr<DupPushVo> advance() {
    return DupMainController::getModel().getDupVoAs<DupPushVo>(DupDefine::PushType);
}

// Gives 0 while the model has no entry of this kind; the award list is then left empty.
int advanceDupId() {
    return advance() ? advance()->getDupId() : 0;
}

}  // namespace

void DupPushView::onCreate() {
    _ui.imgBG->setPictureName(std::string(BACKGROUND));
    _ui.wt3.btnStart.blab1->setText(lang(text::AdvanceStart));
    _ui.lab1->setText(lang(text::AdvanceAwardsTitle));
    _ui.wt3.lab3->setText(lang(text::AdvanceTodayRunsLeft));
    const auto row = DupMainController::getModel().getDupCfg(advanceDupId());
    const auto award = row ? ConfigManager::getAwardInfo(row->extra_pai) : nullptr;
    AwardCells::show(_ui.pgvItemList, award ? award->index : std::vector<RewardRecord>{});
    followGuide(*this, _ui.wt3.btnStart, {GuideDefine::GUIDE_ID::PUSH_DUP, 1});
}

void DupPushView::bindAllEvents() {
    bindEvent(_ui.wt3.btnStart, &DupPushView::onStart);
}

void DupPushView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdatePushView>(&DupPushView::refresh);
}

void DupPushView::active(const ViewArgs& /*frameArgs*/) {
    refresh();
}

int DupPushView::remainingRuns() {
    const auto vo = advance();
    // Missing view data counts as no runs, so until it is there the page shows 0 and onStart
    // refuses.
    return vo && vo->getViewData() ? vo->getViewData()->remain_times : 0;
}

void DupPushView::refresh() {
    const int runs = remainingRuns();
    _ui.wt3.labChangeNum->setText(runs);
    auto& start = _ui.wt3.btnStart;
    // The effect is taken off first in every case, so repeated refreshes do not pile it up and it
    // is gone at 0 runs.
    WidgetEffects::removeEffect(start, START_EFFECT);
    // The button is greyed but not disabled, because onStart has to receive the press to explain
    // that no runs are left.
    start->setGrayEnabled(runs == 0);
    if (runs != 0) WidgetEffects::addEffect(start, START_EFFECT);
    fireGlobalEvent(Event::UpdateFrameSmallRedDot{});
}

void DupPushView::onStart() {
    if (remainingRuns() == 0) return TipController::get().showMsgOnNode(lang(text::AdvanceNoRunsLeft));
    DupMainController::get().requestEnterDup(advanceDupId());
}

TabList DupPushFrameView::getTabList() {
    // The page is named by a string, so the compiler does not notice when it and the class name
    // part ways.
    return {{.id = DupDefine::PushType, .pageName = "DupPushView", .tabName = lang(text::AdvanceDungeonTitle)}};
}

std::string DupPushFrameView::getViewTitle() {
    return lang(text::WordDungeon);
}
