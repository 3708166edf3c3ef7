/*
 * Answers two requests of the settings window. A portrait is checked against the avatar table, the
 * player's sex and his VIP level from Recharge, then stored through Players, which tells the
 * client. Feedback is checked for form first and for its interval second, and what passes goes to
 * the log, with its time and a count kept on the character.
 */
#include "devserver/topics/setting/PlayerSettings.h"

#include "core/managers/ConfigManager.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/shop/Recharge.h"
#include "platform/base/Utf8.h"
#include "schema/avatar.h"
#include "texts/common.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/setting/model/constData/SettingDefine.h"

namespace dev {
namespace {

/// The portraits of the chooser; the others are given by other means.
constexpr int CHOOSABLE = 0;
constexpr int EITHER_SEX = 0;
enum AdviceKind { SUGGESTION = 1, PROBLEM = 2 };
enum AdviceResult { ACCEPTED = 0, REFUSED = 1, TOO_SOON = 2 };

bool suits(const AvatarRow& row, int sex) {
    return row.type == CHOOSABLE && (row.sex == EITHER_SEX || row.sex == sex);
}
constexpr auto LAST_ADVICE = "lastAdvice";
constexpr auto ADVICES = "advices";

}  // namespace

PlayerSettings::PlayerSettings(Server& server) : Topic(server) {
    server.on(this, &PlayerSettings::onUpdateAvatar);
    server.on(this, &PlayerSettings::onSubmitAdvice);
}

// Uses the same test as onUpdateAvatar, so that a portrait listed here is one which the request
// accepts at that VIP level.
std::vector<int> PlayerSettings::portraitsFor(int sex, int vipLevel) {
    std::vector<int> ids;
    for (const AvatarRow& row : ConfigManager::getAvatar()) {
        if (suits(row, sex) && row.vip_level <= vipLevel) ids.push_back(row.id);
    }
    return ids;
}

void PlayerSettings::onUpdateAvatar(Session& session, const CS_UPDATE_AVATAR& request) {
    const auto row = ConfigManager::getAvatar(request.avatar_id);
    const int sex = baseData(session).sex;
    // A portrait that is unknown, not for the chooser or of the other sex is only logged, with no
    // reply; a VIP level too low is told to the player with the level needed.
    if (!row || !suits(*row, sex)) {
        return log_info("{} asked for portrait {}, which is not offered", session.character->id(), request.avatar_id);
    }
    if (_server.topic<Recharge>().vipLevel(*session.character) < row->vip_level) {
        return session.refuse(CS_UPDATE_AVATAR::ID, text::AvatarNeedsVip, {std::to_string(row->vip_level)});
    }
    _server.topic<Players>().set(session, AttributeConsts::UPDATE_AVATER, row->id);
}

void PlayerSettings::onSubmitAdvice(Session& session, const CS_SUBMIT_ADVICE& request) {
    Character& character = *session.character;
    const bool isKind = request.kind == SUGGESTION || request.kind == PROBLEM;
    // The content must not be empty, while the title may be; both share one limit on length.
    const bool isText = !request.content.empty() && Utf8::length(request.content) <= SettingDefine::AdviseWordNum &&
                        Utf8::length(request.title) <= SettingDefine::AdviseWordNum;
    if (!isKind || !isText) return session.send(SC_SUBMIT_ADVICE{REFUSED});
    // A reference into the character's own numbers: assigning to it below stores the time. Refused
    // feedback leaves it alone, so a mistake does not start the interval anew.
    std::int64_t& last = character.number(LAST_ADVICE);
    if (last > 0 && _server.wholeNow() - last < SettingDefine::AdviseSubmitInterval) {
        return session.send(SC_SUBMIT_ADVICE{TOO_SOON});
    }
    last = _server.wholeNow();
    ++character.number(ADVICES);
    log_info("feedback of kind {} from {}: {}", request.kind, character.id(), request.content);
    session.send(SC_SUBMIT_ADVICE{ACCEPTED});
}

}  // namespace dev
