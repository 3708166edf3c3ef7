/*
 * Passes team texts to the floating message and to the team channel, with announce() doing both.
 */
#include "zelgame/team/topics/TeamTips.h"

#include "core/utils/Lang.h"
#include "platform/ui/rich/Markup.h"
#include "zelgame/sociality/SocialityController.h"
#include "zelgame/tip/TipController.h"

namespace TeamTips {
namespace {
constexpr int TEAM_CHANNEL_ONLY = 8;
}

void tell(const std::string& text) {
    TipController::get().showMsgOnNode(text);
}

// Escaped so that markup characters in a name are shown as text and can't alter the line around
// it.
std::string aboutMember(int textId, const std::string& name) {
    return lang(textId, zel::escapeMarkup(name));
}

void postTeamLine(const std::string& line) {
    SocialityController::get().simulationSendMsg(ChannelType::RANKS, line, TEAM_CHANNEL_ONLY);
}

void announce(const std::string& line) {
    tell(line);
    postTeamLine(line);
}

}  // namespace TeamTips
