/*
 * Links the chat window, the server and SocialityModel. Lines from the player pass through
 * doSendMsg(), which checks them before sending; lines from the server are repacked and handed to
 * the model. Local notices take the same model path as the server's system lines. Through the
 * game's hooks, core code can send voice messages and show the recording overlay without knowing
 * this controller.
 */
#include "zelgame/sociality/SocialityController.h"

#include "core/ChatVoiceUtil.h"
#include "core/Config.h"
#include "core/CoreEvents.h"
#include "core/GameHooks.h"
#include "core/GameMode.h"
#include "core/GameScene.h"
#include "core/Timer.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "protocol/ChatProtocol.h"
#include "protocol/FriendProtocol.h"
#include "texts/common.h"
#include "texts/sociality.h"
#include "zelgame/friend/FriendController.h"
#include "zelgame/friend/model/vo/FriendVo.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/guild/GuildEvents.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/sociality/ChatUtil.h"
#include "zelgame/sociality/model/SocialityModel.h"
#include "zelgame/sociality/view/SocialityView.h"
#include "zelgame/sociality/view/SocialityVoiceView.h"
#include "zelgame/tip/TipController.h"

namespace {

// The trailing space belongs to the prefix, so the command starts right after it.
constexpr std::string_view DEVELOPER_PREFIX = "@gm ";
constexpr double WELCOME_DELAY = 0.1;
constexpr int ITEM_PARAM = 11;
constexpr int VOICE = 1;

/// A local line reaches every level.
SystemLine localLine(const std::string& text, int displayMask, std::vector<ChatParam> params) {
    constexpr int HIGHEST_LEVEL = 100'000;
    // The fields not named here keep their defaults. The params are shared and const, so copies of
    // the line can use one list.
    return {.text = text,
            .displayMask = displayMask,
            .minLevel = 1,
            .maxLevel = HIGHEST_LEVEL,
            .params = std::make_shared<const std::vector<ChatParam>>(std::move(params))};
}

}  // namespace

void SocialityController::init() {
    // The base class is set up before the hooks that point back to this controller are installed.
    Controller::init();
    GameHooks& hooks = game().hooks();
    hooks.sendChatVoiceMsg = {*this, [this](const VoiceMessage& message) { sendVoice(message); }};
    hooks.showRecordTip = {*this, [](bool isShown, bool isCancelling) {
                               if (!isShown) return game().ui().close<SocialityVoiceView>();
                               // Asked for at every move of the finger: an open overlay only changes its look, and its
                               // bars go on filling.
                               auto overlay = game().ui().findView<SocialityVoiceView>();
                               // A cancelling call without an open overlay opens nothing; it only
                               // changes the look of one that is there.
                               if (!overlay && !isCancelling) overlay = game().ui().open<SocialityVoiceView>();
                               if (overlay) overlay->setViewType(isCancelling);
                           }};
}

void SocialityController::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::LoadGameSceneComplete>([this] {
        // Runs after each completed scene load. The controller is given as the timer's owner.
        game().timer().delayCallback(WELCOME_DELAY, {this, [this] {
                                                         simulationSendMsg(ChannelType::SYSTEM, lang(text::ChatWelcome),
                                                                           SocialityDefine::SHOW_IN_SYSTEM_CHANNEL);
                                                     }});
        ChatVoiceUtil::get().initVoiceFileDic();
    });
    addGlobalEventHandler<Event::SystemReset>([this] {
        simulationSendMsg(ChannelType::SYSTEM, lang(text::ChatSystemReset), SocialityDefine::SHOW_IN_SYSTEM_CHANNEL);
    });
    // The stored guild lines go when the player leaves the guild, so they do not stay for the next
    // one.
    addGlobalEventHandler<Event::QuitGuild>([] { getModel().clearChannelData(ChannelType::GUILD); });
}

// The bubbles have a clearing call of their own, made after the reset.
void SocialityController::backLogin() {
    getModel().reset();
    getModel().clearBubbles();
}

void SocialityController::openEnter() {
    // A chat window that already exists is shown again instead of opening another.
    if (const auto view = game().ui().findView<SocialityView>()) return view->show();
    game().ui().open<SocialityView>();
}

// True means the line was sent, false that it was refused, and an empty result that it was used up
// as a developer command. Callers must test for the empty result apart from false.
std::optional<bool> SocialityController::doSendMsg(ChannelType channel, int type, const std::string& text,
                                                   int voiceTime, const std::string& voiceId,
                                                   const std::string& targetId) {
    if (text.empty()) {
        TipController::get().showMsgOnNode(lang(text::MessageIsEmpty));
        return false;
    }
    // Comes before the command test, so developer commands are also subject to the channel's wait.
    if (!getModel().checkSendMsgCD(channel)) return false;
    if (game().config().Debug && text.starts_with(DEVELOPER_PREFIX)) {
        // For "@gm closeFpsCurve" the command passed on is "closeFpsCurve"; nothing goes to the
        // server.
        runDeveloperCommand(text.substr(DEVELOPER_PREFIX.size()));
        return std::nullopt;
    }
    // The server numbers its channels differently from the client, so the channel is converted on
    // the way out.
    sendNetMsg(CS_CHAT{.channel = SocialityDefine::clientChannelToServerChannel(channel),
                       .type = type,
                       .content = text,
                       .voice_time = voiceTime,
                       .voice_id = voiceId,
                       .target_id = targetId});
    return true;
}

void SocialityController::sendVoice(const VoiceMessage& message) {
    // Voice takes the same path as typed text, so the empty-text and wait checks apply to it too.
    // The result is not passed back to the hook.
    doSendMsg(static_cast<ChannelType>(message.channel), VOICE, message.text, message.seconds, message.voiceId,
              message.targetId);
}

void SocialityController::sendChatSetBubble(int bubbleId) {
    // Sends the request alone; the model's bubble changes when onSCChatSetBubble() receives the
    // answer.
    sendNetMsg(CS_CHAT_SET_BUBBLE{.bubble_id = bubbleId});
}

void SocialityController::simulationSendMsg(ChannelType /*channel*/, const std::string& text, int displayMask,
                                            const std::vector<Item>& itemLinks) {
    std::vector<ChatParam> params;
    // An empty item still adds an empty param, so the later ones keep their places: with a gap in
    // second place, the third item remains the third param.
    for (const Item& item : itemLinks)
        params.push_back(item ? ChatParam{.type = ITEM_PARAM, .value = ChatUtil::getItemParamText(*item)}
                              : ChatParam{});
    // The params are moved into the line, which takes over the list without copying it.
    getModel().receiveOneSystemMsg(localLine(text, displayMask, std::move(params)));
}

std::string SocialityController::getRolePosSendStr() const {
    return ChatUtil::getRolePosSendStr();
}

void SocialityController::addPlayerInfoCache(const RecommendVo& info) {
    getModel().addPlayerInfoCache(info);
}

void SocialityController::deleltOnePlayerChatInfo(const std::string& partnerId) {
    getModel().deletePrivateChat(partnerId);
}

void SocialityController::runDeveloperCommand(const std::string& command) {
    constexpr std::string_view ADD_APPLY = "addApply";
    if (command == "openFpsCurve") return game().scene().openFpsCurve();
    if (command == "closeFpsCurve") return game().scene().closeFpsCurve();
    if (command == "poisonCircle") {
        constexpr double RADIUS = 600;
        // Without a main player the circles are centred on a default Vec2. The inner radius is 600
        // and the outer one 1200.
        const auto center = SceneController::getMainPlayerPosition().value_or(engine::Vec2{});
        return SceneController::getModel().refreshPoisonCircleData({.innerCenter = center,
                                                                    .innerRadius = RADIUS,
                                                                    .outterCenter = center,
                                                                    .outterRadius = 2 * RADIUS,
                                                                    .openInnerAndOutterCircle = true});
    }
    // Tested by prefix because the count follows in the same word; the commands above must match
    // in full.
    if (!command.starts_with(ADD_APPLY)) return log_warn("no developer command \"{}\"", command);
    // "addApply5" gives 5. Text that is no number gives 0, and the loop then adds nothing.
    const int count = std::atoi(command.c_str() + ADD_APPLY.size());
    for (int index = 1; index <= count; ++index) {
        // _testId runs on between commands, so a second batch gets new ids although its names
        // start again at test1.
        const std::string id = std::to_string(_testId++);
        // Calls the handler of the server's packet directly, so the test applications take the
        // same way as real ones.
        FriendController::get().onSCAddFriendApply(
            {.apply = {.friend_id = id, .friend_name = fmt::format("test{}", index), .friend_lv = 1}});
    }
}

void SocialityController::onSCChat(const SC_CHAT& packet) {
    getModel().reciveOneMSG(packet.message);
}

void SocialityController::onSCChatErr(const SC_CHAT_ERR& packet) {
    // The refusal code goes to the log; the model is not changed.
    log_info("a chat line was refused: {}", packet.code);
}

void SocialityController::onSCChatSystem(const SC_CHAT_SYSTEM& packet) {
    // The packet is a const reference, so its params are copied into a list that the line shares
    // and that can outlive the packet.
    getModel().receiveOneSystemMsg({.serverChannel = packet.channel,
                                    .text = packet.content,
                                    .displayMask = packet.display_mask,
                                    .cross = packet.cross,
                                    .minLevel = packet.min_level,
                                    .maxLevel = packet.max_level,
                                    .guildId = packet.guild_id,
                                    .params = std::make_shared<const std::vector<ChatParam>>(packet.params),
                                    .priority = packet.priority});
}

void SocialityController::onSCChatSetBubble(const SC_CHAT_SET_BUBBLE& packet) {
    getModel().setChatBubbleInfo(packet.bubble_id, packet.free_bubble_id);
}

void SocialityController::onSCPlayerChatSystem(const SC_PLAYER_CHAT_SYSTEM& packet) {
    // Differs from onSCChatSystem() in handing over the player's message beside the line. The
    // level range, guild and priority are not set here and keep their defaults.
    getModel().receiveOnePlayerLinkMsg({.serverChannel = packet.channel,
                                        .text = packet.content,
                                        .displayMask = packet.display_mask,
                                        .cross = packet.cross,
                                        .params = std::make_shared<const std::vector<ChatParam>>(packet.params)},
                                       packet.message);
}
