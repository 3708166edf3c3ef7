/*
 * Converts chat text between what is sent, what is stored and what is shown. Incoming lines are
 * decoded according to their source, and placeholders in system lines are filled from typed
 * params. In the other direction, items and the player's position are written as the text that the
 * decoding side turns into links. Clicked links are split here and handed to ChatLinks.
 */
#include "zelgame/sociality/ChatUtil.h"

#include <cmath>

#include "core/WordFilters.h"
#include "core/utils/Lang.h"
#include "fmt/format.h"
#include "platform/base/Log.h"
#include "platform/ui/rich/Markup.h"
#include "protocol/ChatProtocol.h"
#include "texts/sociality.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/setting/model/SettingModel.h"
#include "zelgame/sociality/SocialityController.h"
#include "zelgame/sociality/codec/ChatLinks.h"
#include "zelgame/sociality/codec/ChatTokens.h"
#include "zelgame/sociality/model/SocialityModel.h"
#include "zelgame/sociality/model/vo/ChatVo.h"

namespace ChatUtil {
namespace {

constexpr int ITEM_PARAM = 11;

struct ChannelMark {
    ChannelType channel;
    int name;
    std::string_view color;
};

// A channel that is not listed here gets no tag in the HUD strip.
constexpr ChannelMark CHANNEL_MARKS[] = {{ChannelType::WORLD, text::ChannelWorld, "#ffd36b"},
                                         {ChannelType::GUILD, text::ChannelGuild, "#7fe07f"},
                                         {ChannelType::SCENE, text::ChannelScene, "#7fd3ff"},
                                         {ChannelType::RANKS, text::ChannelTeam, "#d69bff"},
                                         {ChannelType::SYSTEM, text::ChannelSystem, "#ff8a5c"}};

std::string channelTag(ChannelType channel) {
    for (const auto& mark : CHANNEL_MARKS) {
        if (mark.channel == channel) return fmt::format("<font color='{}'>[{}]</font>", mark.color, lang(mark.name));
    }
    return {};
}

}  // namespace

std::string decodeChatContent(std::string_view text, Source source) {
    if (source == Source::Server) return ChatTokens::keepKnownLinks(text, ChatLinks::isKnownKind);
    // The filter runs before the decoding, so it sees the player's words and not the markup that
    // the decoding adds.
    const std::string filtered = WordFilters::get().chatFilterUtil.filter(text).text;
    return ChatTokens::decodePlayerText(filtered, ChatLinks::positionLink);
}

std::string parseParamList(const ChatVo& record) {
    std::vector<std::string> values;
    if (record.params) {
        for (const ChatParam& param : *record.params) {
            // An item text that does not parse is logged and shown as escaped plain text. Each
            // param adds exactly one value, so the values stay in step with the placeholders.
            const auto link = param.type == ITEM_PARAM ? ChatLinks::itemLink(param.value) : std::nullopt;
            if (param.type == ITEM_PARAM && !link) log_warn("a chat line's item \"{}\" does not parse", param.value);
            values.push_back(link ? *link : zel::escapeMarkup(param.value));
        }
    }
    // A record without params still passes through here, with an empty list.
    return ChatTokens::fillPlaceholders(record.content, values);
}

// Writes the item's state into text, so that the line itself carries what a reader needs to see
// the item. parseParamList() turns a param of this kind into a link through ChatLinks::itemLink().
std::string getItemParamText(const PropsVo& item) {
    ChatTokens::ItemText text{.id = item.getId(),
                              .tid = item.getTid(),
                              .count = item.getCount(),
                              .fight = item.getFight(),
                              .strength = item.strength,
                              .step = item.step,
                              .level = item.getLevel(),
                              .bind = item.isBind,
                              .expiry = item.expTime,
                              .maker = item.getPetEquipMaker()};
    for (const RandomAttr& attribute : item.getRandomAttrList())
        text.attributes.push_back({attribute.index, attribute.type, attribute.value});
    return ChatTokens::itemText(text);
}

std::string getRolePosSendStr() {
    const auto position = SceneController::getMainPlayerPosition();
    if (!position) return {};
    // Rounds down, also below zero: 12.8 becomes 12 and -0.5 becomes -1.
    return ChatTokens::positionToken({MainPlayData::get().mapId, static_cast<int>(std::floor(position->x)),
                                      static_cast<int>(std::floor(position->y))});
}

std::int64_t setLinkData(Item item) {
    return SocialityController::getModel().links().setLinkData(std::move(item));
}

bool linkClickHandler(const zel::ElementEvent& link, bool /*isFromMainScreen*/,
                      const std::function<void()>& /*relayout*/) {
    const auto value = ChatTokens::splitLinkValue(link.value);
    // False comes back both when the value does not split into two parts and when ChatLinks does
    // not follow it.
    return value && ChatLinks::follow(value->first, value->second);
}

std::string getMainUIChatItemStr(const ChatVo& message) {
    // The tag comes from oldChannel, so the copy still names the channel the line came from.
    const std::string tag = channelTag(message.oldChannel);
    // A system line, or one without a sender, has no name part and no voice mark.
    if (message.isSystem || message.senderName.empty()) return tag + message.content;
    // A voice line's recognised words show where the chat window shows them, behind the mark of the voice.
    const bool showsWords = !message.isVoice() || SettingController::getModel().getAutoTranslate();
    const std::string voice = message.isVoice() ? lang(text::VoiceLineMark, message.voiceTime) : std::string{};
    // The sender's name is escaped, while the content goes in as it stands and so must already be
    // rich text. A voice line keeps its mark even when its words are left out.
    return fmt::format("{}<font color='#ffe7a8'>{}</font>：{}{}", tag, zel::escapeMarkup(message.senderName), voice,
                       showsWords ? message.content : std::string{});
}

}  // namespace ChatUtil
