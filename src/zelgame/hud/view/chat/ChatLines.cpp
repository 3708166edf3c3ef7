/*
 * Shows the latest chat messages in a small strip of the HUD that can be expanded. New messages
 * pass the player's channel settings and the map's rule before they become lines, and the oldest
 * line makes room. A tap on the list opens the chat, and the red dot on the shrink button follows
 * the unread state.
 */
#include "zelgame/hud/view/chat/ChatLines.h"

#include "core/ui/UIUtil.h"
#include "zelgame/scene/model/SceneModelEvents.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/setting/model/SettingModel.h"
#include "zelgame/sociality/ChatUtil.h"
#include "zelgame/sociality/SocialityController.h"
#include "zelgame/sociality/SocialityEvents.h"

namespace {

constexpr int MOST_CHAT_LINES = 20;
constexpr float TAP_DISTANCE = 20;
// What the expanded strip and its list lack of twice their height.
constexpr float STRIP_SHORTFALL = 8;
constexpr float LIST_SHORTFALL = 5;

}  // namespace

// The heights are read while the strip is still folded; setExpanded() works from them.
ChatLines::ChatLines(const Strip& ui)
    : HudPart(ui), _ui(ui), _stripHeight(ui->getHeight()), _listHeight(ui.message->getHeight()) {
    const auto onRelease = [](const zel::TouchEvent& touch) {
        // A longer way is a scroll through the list and opens nothing.
        if (touch.location.distance(touch.startLocation) <= TAP_DISTANCE) SocialityController::get().openEnter();
    };
    bindEvent(ui.message, zel::TouchEnded, onRelease);
    bindEvent(ui.message, zel::TouchLeaved, onRelease);
    addGlobalEventHandler<Event::NewChannelMessage>([this](const auto& event) { addMessage(event.data); });
    addGlobalEventHandler<Event::ReadChannelAllMessage>(&ChatLines::refreshRedDot);
    addGlobalEventHandler<Event::MapChange>([this] {
        if (MapTypeUtil::isInPeakCompetitionMultiCombat()) clear();
    });
}

void ChatLines::addMessage(const ChatVo& message) {
    // Only the copy sent to the All channel makes a line; oldChannel tells where the message came
    // from.
    if (message.channel != ChannelType::All) return;
    // Comes before the filters, so a guild message updates the dot even when its channel is not
    // shown here.
    if (message.oldChannel == ChannelType::GUILD) refreshRedDot();
    // A channel without a setting of its own is shown.
    if (!SettingController::getModel().isShowChannelInMainBoard(message.oldChannel).value_or(true)) return;
    if (MapTypeUtil::isInPeakCompetitionMultiCombat() && message.oldChannel != ChannelType::SCENE) return;

    const auto& list = _ui.message;
    // Removed before the new line is added, so there are never more than 20.
    if (list->getItemCount() >= MOST_CHAT_LINES) list->removeItem(0);
    const auto line = list->addItem<Strip::LvItem>();
    line->setText(ChatUtil::getMainUIChatItemStr(message));
    bindEvent(line, zel::ElementClicked, [](const zel::ElementEvent& link) {
        // A click on something the link handler does not take opens the chat, as a tap does.
        if (!ChatUtil::linkClickHandler(link, true)) SocialityController::get().openEnter();
    });
    list->jumpToBottom();
}

void ChatLines::refreshRedDot() {
    UIUtil::setRedDocVisible(_ui.shrink, SocialityDefine::checkRedPot());
}

void ChatLines::setExpanded(bool isExpanded) {
    // Worked out from the stored height, so repeated calls do not add up: 100 becomes 192, and
    // folding gives 100 again.
    _ui->setHeight(isExpanded ? 2 * _stripHeight - STRIP_SHORTFALL : _stripHeight);
    _ui.message->setHeight(isExpanded ? 2 * _listHeight - LIST_SHORTFALL : _listHeight);
    _ui.shrink.imgShrink->setFlippedY(isExpanded);
    // The change of height would otherwise leave the newest line out of view.
    _ui.message->jumpToBottom();
}
