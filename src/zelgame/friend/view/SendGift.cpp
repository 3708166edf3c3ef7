/*
 * Lists the flower kinds with the count the player holds of each and sends a chosen kind and count
 * to one friend. onCreate builds the cells and chooses the first, onGiftItemClick keeps the choice
 * and resets the stepper for it, open sets the receiver, and the send button joins the three into
 * one request.
 */
#include "zelgame/friend/view/SendGift.h"

#include "core/managers/ConfigManager.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/ui/scroll/ListView.h"
#include "schema/award.h"
#include "texts/friend.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/friend/FriendController.h"
#include "zelgame/friend/model/FriendModel.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"

SendGift::SendGift(const ViewContext& context)
    : UnFullScreenViewMaster(context), _count(_ui.chooseNumberPanel, CountStepper::Options{.numberPad = false}) {}

void SendGift::bindAllEvents() {
    bindEvent(_ui.sendGift, [this] {
        // Read before the window closes, as deactive stops the stepper.
        const auto count = static_cast<int>(_count.getCount());
        close();
        FriendController::get().reqSendGift(targetId, selecetId, count);
    });
}

void SendGift::onCreate() {
    int flowerId = 0;
    for (const auto& flower : conf(table::flowers).rows()) {
        // The id is the row's place in the table, from 1: the third row gets 3, whatever its
        // props_id.
        ++flowerId;
        const std::int64_t held = BagModel::get().getCntByItemTId(flower.props_id);
        const auto cell = _ui.lvGift->addItem<layout::SendGift::GiftItem>();
        PropItem::createItem(cell.cell, PropsController::createPropsVo({.itemTid = flower.props_id, .cnt = held}),
                             {.notTips = true});
        bindEvent(cell,
                  [this, flowerId, held, widget = Ptr<zel::Widget>(cell)] { onGiftItemClick(flowerId, held, widget); });
        if (flowerId == 1) onGiftItemClick(flowerId, held, cell);
    }
}

void SendGift::onGiftItemClick(int flowerId, std::int64_t held, Ptr<zel::Widget> cell) {
    selecetId = flowerId;
    _count.reset(held);
    // The old mark goes before the new one comes: a second tap on the chosen cell would otherwise
    // hide its own mark.
    if (const Ptr<zel::Widget> chosen = selecetItem) layout::SendGift::GiftItem{chosen}.img1->setVisible(false);
    layout::SendGift::GiftItem{cell}.img1->setVisible(true);
    selecetItem = cell;
}

void SendGift::open(const std::string& receiverId) {
    targetId = receiverId;
    const auto friendVo = FriendController::getModel().getFriendVoByPlayerId(receiverId);
    if (!friendVo) return;
    _ui.name->setText(friendVo->friendName);
    _ui.intimacy->setText(lang(text::Intimacy, friendVo->intimate));
    _ui.level->setText(friendVo->friendLv);
    UIUtil::setAvatar(_ui.avatar, friendVo->avatar);
}
