/*
 * Shows an ordinary item's head, description and the ways to get it. TimedItemTip holds the item
 * and runs its countdown, and the methods here read the item from there. Touching a way goes
 * through follow, which opens the link, closes the tip and, except for the guild boss, clears away
 * lottery windows.
 */
#include "zelgame/tip/view/detail/TipItemView.h"

#include "core/utils/Lang.h"
#include "texts/common.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/tip/view/TipOpening.h"
#include "zelgame/tip/view/detail/QualityBand.h"

namespace {

/// They would cover the window that a link opens.
void closeLotteryResults() {
    UI& ui = game().ui();
    if (ui.isOpened("LotteryGetView")) {
        // The bag closes only when the lottery box is open as well, so this is asked before the
        // box itself is closed.
        if (ui.isOpened("LotteryBoxView")) closeIfOpen("BagView");
        closeIfOpen("LotteryBoxView");
        closeIfOpen("LotteryGetView");
    }
    closeIfOpen("ShowLotteryAwardView");
    closeIfOpen("ShowLotteryAccAwardView");
}

}  // namespace

void TipItemView::refreshUIByData(const Item& item) {
    // Comes first because showHead and showGetWays read the stored item.
    setItem(item);
    showHead();
    _ui.panel.labDescription->setText(ItemTipTexts::description(*item));
    showGetWays();
}

void TipItemView::showHead() {
    const auto& head = _ui.panel.head;
    showQualityBand(head, _item->getDefaultcolor());
    head.labName->setText(_item->getName());
    QualityLooks::setNameColorByStep(head.labName, _item->getDefaultcolor());
    head.labKind->setText(_item->getItemkind());
    head.labCount->setText(_item->getCount());
    head.labCondition->setText(_item->getUsecon());
    // State 1 needs both a market type above 0 and an unbound item.
    head.marketMark->setState(_item->getMarketType() > 0 && _item->isBind == 0 ? 1 : 0);
    // The box gets a new item made from just the template id and expiry time, so the count appears
    // in its label alone.
    PropItem::createItem(head.itemBox, PropsVo::createByData({.itemTid = _item->getTid(), .expTime = _item->expTime}),
                         {.notTips = true});
}

void TipItemView::showGetWays() {
    const auto ways = _item->getGetWays();
    // Either the list or the note that there is no way is visible, never both.
    _ui.panel.labNoWay->setVisible(ways.empty());
    _ui.panel.listWays->setVisible(!ways.empty());
    _ui.panel.listWays->clearItems();
    for (const GetWay& way : ways) {
        const auto line = _ui.panel.listWays->addItem<layout::ItemtipsNormal::Panel::Way>();
        line.btnWay->setText(way.caption);
        bindEvent(line.btnWay, [this, way] { follow(way); });
    }
}

void TipItemView::follow(const GetWay& way) {
    const bool isGuildBoss = way.link == BagDefine::Source::GUILD_BOSS;
    // Without a guild the message is all that happens: the tip stays open and no link is followed.
    if (isGuildBoss && !GuildController::getModel().getHasGuild())
        return TipController::get().showMsgOnNode(lang(text::NotInGuild));
    PropsController::get().openGetWayLink({.id = way.link, .itemTid = _item->getTid(), .argument = way.argument});
    close();
    if (!isGuildBoss) closeLotteryResults();
}
