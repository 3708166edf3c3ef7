/*
 * Lists the items of the login gift above a single claim button, both drawn from the model's
 * record, where one flag covers the whole gift. Opening the page and the event after a claim both
 * end in refresh(), which redraws everything; pressing the button only sends the request.
 */
#include "zelgame/mergeactivity/view/MergeLoginView.h"

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "core/ui/WidgetEffects.h"
#include "platform/base/Numbers.h"
#include "zelgame/common/ItemNames.h"
#include "zelgame/mergeactivity/MergeActivityController.h"
#include "zelgame/mergeactivity/MergeActivityEvents.h"
#include "zelgame/mergeactivity/model/MergeActivityModel.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"

namespace {

using GiftItem = layout::ServerMergerGift::WtItem;
constexpr int GIFT_CLAIMED_LOOK = 0;
constexpr int GIFT_CLAIM_LOOK = 1;
constexpr int GIFT_CLAIM_EFFECT = 70028;
/// From this many items on, the list scrolls.
constexpr int GIFT_SCROLLING_ITEMS = 6;

}  // namespace

void MergeLoginView::onCreate() {
    _ui.lv->setVisible(true);
}

void MergeLoginView::bindAllEvents() {
    bindEvent(_ui.scBtn.btnGetAward, [] { MergeActivityController::get().csMergeLoginGetAward(); });
    bindEvent(_ui.btnClose, [] { game().ui().close("MergeActivityView"); });
}

void MergeLoginView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::MergeLoginAfterGotAward>(&MergeLoginView::refresh);
}

// Both arguments are ignored, as the page has no tabs or inner places to open.
void MergeLoginView::active(int /*tab*/, const ViewArg& /*sub*/) {
    refresh();
}

void MergeLoginView::refresh() {
    const auto& record = MergeActivityController::getModel().getMergeLoginData();
    _ui.lv->setItemCount(countOf(record.awards));
    for (int at = 0; at < countOf(record.awards); ++at) {
        const GiftItem item{_ui.lv->getItem(at)};
        const RewardRecord& award = record.awards.at(static_cast<std::size_t>(at));
        // refresh() runs again after the claim on the same list items, so the old icon has to go
        // before a new one is created in its place.
        item.wtIcon->removeAllChildren();
        PropItem::createItem(
            item.wtIcon, PropsController::createPropsVo(
                             {.itemTid = award.tid, .cnt = award.num, .isBind = award.bind, .expTime = award.deadline}))
            .setAwardGetState(record.isGotAward);
        item.labName->setText(qualityColoredItemName(award.tid));
    }
    _ui.lv->setScrollEnabled(countOf(record.awards) >= GIFT_SCROLLING_ITEMS);
    _ui.scBtn->setState(record.isGotAward ? GIFT_CLAIMED_LOOK : GIFT_CLAIM_LOOK);
    // Removed first in either case, so repeated refreshes leave at most one effect and a claimed
    // gift has none.
    WidgetEffects::removeEffect(_ui.scBtn.btnGetAward, GIFT_CLAIM_EFFECT);
    if (!record.isGotAward) WidgetEffects::addEffect(_ui.scBtn.btnGetAward, GIFT_CLAIM_EFFECT);
}
