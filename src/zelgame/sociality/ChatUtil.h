// Turns chat lines into the rich text that rows, the HUD strip and logs show, and follows the links inside them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/Events.h"
#include "zelgame/props/model/vo/PropsVo.h"

struct ChatVo;

namespace ChatUtil {

/// What a line is made of: a player's words are filtered and escaped, the server's markup is kept.
enum class Source { Player, Server };

/// The rich text of a line. Of a player's words only emote marks and the position token become pictures and links.
std::string decodeChatContent(std::string_view text, Source source);
/// The record's text with its placeholders filled from its params: item texts as item links, the rest escaped.
std::string parseParamList(const ChatVo& record);

/// The text that a system line's item parameter carries.
std::string getItemParamText(const PropsVo& item);
/// The token of the main player's position; empty without a main player.
std::string getRolePosSendStr();
/// Keeps an item for a link and gives the id that the link carries.
std::int64_t setLinkData(Item item);

/// Follows a clicked link. False when it was no link that this run knows: the HUD then lets the touch through.
/// `relayout` is called when the line that holds the link must be laid out again.
bool linkClickHandler(const zel::ElementEvent& link, bool isFromMainScreen = false,
                      const std::function<void()>& relayout = {});
/// One line of the HUD strip, for a copy in the mixed channel.
std::string getMainUIChatItemStr(const ChatVo& message);

}  // namespace ChatUtil
