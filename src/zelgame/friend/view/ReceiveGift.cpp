/*
 * Fills the notice of a received flower and leads from it to a chat with the giver or to the
 * window for giving flowers. open stores the giver that both buttons hand to FriendController, so
 * it has to run before a tap, and it starts the count-down that closes the notice.
 */
#include "zelgame/friend/view/ReceiveGift.h"

#include "core/utils/Lang.h"
#include "fmt/format.h"
#include "platform/base/Log.h"
#include "platform/ui/rich/Markup.h"
#include "schema/item_data.h"
#include "texts/friend.h"
#include "zelgame/friend/FriendController.h"
#include "zelgame/friend/model/FriendModel.h"
#include "zelgame/friend/model/constData/FriendDefine.h"
#include "zelgame/global/GameData.h"

void ReceiveGift::bindAllEvents() {
    bindEvent(_ui.btnTalk, [this] {
        FriendController::get().openChatView({.friendId = sendId, .friendName = sendName});
        close();
    });
    bindEvent(_ui.btnSend, [this] {
        FriendController::get().openPresentFlowerUI(sendId);
        close();
    });
}

void ReceiveGift::open(const std::string& senderId, const std::string& senderName, int flowerId) {
    sendId = senderId;
    sendName = senderName;
    const auto item = FriendModel::getGiftInfoById(flowerId);
    if (!item) log_warn("flower {} has no item", flowerId);
    // The name is escaped for this markup text alone; sendName keeps the raw one for the chat.
    _ui.content->setText(
        lang(text::FlowerReceived, zel::escapeMarkup(senderName), item ? zel::escapeMarkup(item->name) : ""));
    // Each opening replaces a count-down that still runs.
    _countdown.start(
        GameData::get().getServerTime() + SECONDS_SHOWN,
        [this](std::int64_t left) { _ui.time->setText(lang(text::NoticeClosesInSeconds, left)); }, [this] { close(); },
        {.overrun = 1});
}
