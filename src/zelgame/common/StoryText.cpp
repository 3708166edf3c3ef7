/*
 * Puts the escaped player name into a story text, then passes the result through
 * fillPlaceholders() with no values.
 */
#include "zelgame/common/StoryText.h"

#include <string_view>

#include "core/utils/Lang.h"
#include "platform/ui/rich/Markup.h"
#include "zelgame/global/MainPlayData.h"

namespace {

constexpr std::string_view PLAYER_NAME = "{100}";

}  // namespace

std::string storyText(int textId) {
    std::string text(rawText(textId));
    const std::string name = zel::escapeMarkup(MainPlayData::get().playerName);
    // The search goes on behind the inserted name, so the name itself is not searched again.
    for (auto at = text.find(PLAYER_NAME); at != std::string::npos; at = text.find(PLAYER_NAME, at + name.size()))
        text.replace(at, PLAYER_NAME.size(), name);
    return fillPlaceholders(text, std::vector<std::string>{});
}
