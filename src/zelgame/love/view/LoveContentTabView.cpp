/*
 * Lists the tasks of one activity with their claim and go buttons. active() chooses the type, then
 * the refresh methods copy the header, the tasks and the love value out of the model. The grid
 * receives only a count; onTaskAdd() fills a line by its index from _tasks. Model events run the
 * same refreshes, so an answered claim shows up as a rebuilt, newly sorted list.
 */
#include "zelgame/love/view/LoveContentTabView.h"

#include "core/utils/Lang.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "texts/common.h"
#include "texts/love.h"
#include "zelgame/global/CommonUI.h"
#include "zelgame/love/LoveController.h"
#include "zelgame/love/LoveEvents.h"
#include "zelgame/love/model/constData/LoveDefine.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"

using namespace LoveDefine;
using TaskLine = layout::PetLuckDup::TaskRow;

namespace {

LoveModel& pageModel() {
    return LoveController::getModel();
}

}  // namespace

void LoveContentTabView::bindAllEvents() {
    bindEvent(_ui.btnGoTop, [this] { TurnToFuncView(_type); });
    bindEvent(_ui.pgTasks, zel::ItemAdd, &LoveContentTabView::onTaskAdd);
}

void LoveContentTabView::addAllGlobalEventHandler() {
    using namespace Event;
    addGlobalEventHandler<LoveLoveValueChanged>(&LoveContentTabView::refreshLoveValue);
    // This event names no task or type, so the list is rebuilt whichever activity is shown.
    addGlobalEventHandler<LoveAfterGetTaskAward>(&LoveContentTabView::refreshTasks);
    addGlobalEventHandler<LoveUpdateInfo>([this](const LoveUpdateInfo& update) {
        if (update.type == _type) refreshTasks();
    });
    addGlobalEventHandler<LoveInfoInit>([this] {
        refreshTop();
        refreshTasks();
        refreshLoveValue();
    });
}

void LoveContentTabView::active(int type) {
    // A type without a look, such as 0 or 5, becomes GirlMatch, so the header and the go button
    // have a valid target.
    _type = lookOf(type) ? type : GirlMatch;
    refreshTop();
    refreshTasks();
    refreshLoveValue();
    _ui.pgTasks->jumpToTop();
}

void LoveContentTabView::refreshTop() {
    const LoveTopInfo top = pageModel().getTopInfoOnTab(_type);
    _ui.imgTitle->setPictureName(top.titleIcon);
    _ui.imgIcon->setPictureName(top.icon);
    _ui.rtDesc->setText(top.desc);
}

void LoveContentTabView::refreshTasks() {
    // _tasks must be replaced before the grid is reset, since onTaskAdd() looks its rows up there.
    _tasks = pageModel().getTaskInfoList(_type);
    _ui.pgTasks->reset(static_cast<int>(_tasks.size()));
}

void LoveContentTabView::refreshLoveValue() {
    _ui.labLove->setText(lang(text::LoveValueNow, pageModel().getLoveValue()));
}

void LoveContentTabView::onTaskAdd(const zel::ItemEvent& event) {
    if (event.index < 0 || event.index >= static_cast<int>(_tasks.size())) return;
    const LoveTaskRow& task = _tasks.at(static_cast<std::size_t>(event.index));
    const TaskLine line{event.item};
    line.labTitle->setText(task.desc);
    line.rtProgress->setText(task.progressStr);
    line.labWorth->setText(task.getValStr);
    const bool isClaimed = task.state == AlreadyGot;
    for (int slot = 1; slot <= TaskItemAwardNum; ++slot) {
        const auto& cell = nth(line.award, slot);
        const auto award = findNth(task.awards, slot);
        // Set both ways, as a line may be filled again. A task with one award fills slot 1 and
        // hides slot 2; awards beyond the second have no cell.
        cell->setVisible(static_cast<bool>(award));
        if (!award) continue;
        PropItem::createItem(
            cell.item,
            PropsController::createPropsVo(
                {.itemTid = award->itemTid, .cnt = award->cnt, .isBind = award->isBind, .expTime = award->expTime}));
        cell.imgTick->setVisible(isClaimed);
        CommonUI::setItemAwardColor(cell.item, isClaimed);
    }
    // Handlers from an earlier fill go first; otherwise a tap could also claim the task that the
    // line showed before.
    unbindEvent(line.btnGet);
    unbindEvent(line.btnGo);
    bindEvent(line.btnGet, [id = task.id] { LoveController::get().csPlayerQingyuanAward(id); });
    bindEvent(line.btnGo, [this] { TurnToFuncView(_type); });
    // CanNotGet shows the go button, CanGet a claim button that takes touches, and AlreadyGot the
    // same button greyed, untouchable and labelled as claimed.
    line.btnGo->setVisible(task.state == CanNotGet);
    line.btnGet->setVisible(task.state != CanNotGet);
    line.btnGet->setTouchEnabled(task.state == CanGet);
    line.btnGet->setGrayEnabled(isClaimed);
    line.btnGet->setText(lang(isClaimed ? text::Claimed : text::Claim));
}
