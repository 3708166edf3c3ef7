/*
 * Fills the header and the list of ways to get an item, for whichever panel passes in its widgets.
 * Each way becomes a button whose caption and greying come from the awakening dungeon's progress,
 * and whose tap is handed to the caller's callback unless the stage is locked.
 */
#include "zelgame/props/view/ItemSections.h"

#include <fmt/core.h>

#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "layout/ItemGetWayButton.h"
#include "platform/ui/Button.h"
#include "texts/common.h"
#include "zelgame/petAwakenDup/PetAwakenDupController.h"
#include "zelgame/petAwakenDup/model/PetAwakenDupModel.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

namespace {

bool isLockedStage(const GetWay& way) {
    // The stage right after the highest one reached is open: with a top state of 4, stage 5 can be
    // entered and 6 is locked. A way without an argument is never locked.
    return way.argument && *way.argument > PetAwakenDupController::getModel().getTopState() + 1;
}

std::string captionOf(const GetWay& way) {
    if (!way.argument || isLockedStage(way)) return way.caption;
    const auto [times, limit] = PetAwakenDupController::getModel().getLvTimes(*way.argument);
    // Shows the tries left, not those used: 2 used out of 5 reads (3/5). A limit of 0 shows the
    // bare caption.
    return limit == 0 ? way.caption : fmt::format("{}({}/{})", way.caption, limit - times, limit);
}

}  // namespace

void ItemSections::showHeader(const layout::ItemHeader& ui, const PropsVo& item) {
    ui.name->setText(item.getName());
    UIUtil::setNameColorByStep(ui.name, item.getDefaultcolor());
    ui.Label_type->setText(item.getItemkind());
    ui.Label_amount_num->setText(item.getCount());
    ui.Label_require->setText(item.getUsecon());
    // The picture gets a fresh record with count and binding at 0, which hides both marks. Tips
    // are off, so tapping it opens no further tip.
    PropItem::createItem(ui.goodsicon, PropsVo::createByData({.itemTid = item.itemTid, .expTime = item.expTime}),
                         {.notTips = true});
}

void ItemSections::showGetWays(const layout::ItemGetWays& ui, const ItemTemplate& item,
                               const Callback<void(const GetWay&)>& follow) {
    const std::vector<GetWay> ways = item.getGetWays();
    ui.title->setText(lang(text::GetWaysTitle));
    ui.noGetWay->setVisible(ways.empty());
    ui.ways->destroyAllChildren();
    for (int position = 1; const GetWay& way : ways) {
        const auto button =
            ui.ways->createLayoutChild(layout::ItemGetWayButton::FILENAME, fmt::format("item{}", position++))
                .as<zel::Button>();
        button->setText(captionOf(way));
        button->setGrayEnabled(isLockedStage(way));
        // `way` and `follow` are captured by value because the list ends with this call. The lock
        // is checked again on each tap, so progress made since drawing counts.
        button->subscribeEvent(zel::Clicked, {*button, [way, follow] {
                                                  if (!isLockedStage(way)) return follow(way);
                                                  TipController::get().showMsgOnNode("该关卡未解锁");
                                              }});
    }
}
