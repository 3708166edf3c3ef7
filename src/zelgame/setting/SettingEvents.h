// The events of the player's settings and of the safety lock.
#pragma once

#include <string>

#include "zelgame/setting/model/SettingValue.h"
#include "zelgame/sociality/model/constData/SocialityDefine.h"

struct SettingChangeInfo {
    /// The setting's key.
    std::string id{};
    SettingValue preVal{};
    SettingValue curVal{};
};

struct VoiceAutoPlayChange {
    ChannelType channel{};
    bool value = false;
};

namespace Event {

struct SettingUpdate : SettingChangeInfo {};

struct ChattingVoiceSetttingChange : VoiceAutoPlayChange {};

struct SettingAdviseSubmitReturn {
    /// 0 when the feedback was accepted.
    int result = 0;
};

/// The server has reported the safety lock's state.
struct UpdataLockInfo {};
/// One kind of operation has become guarded or free.
struct UpdateLockFuncList {};
/// The safety password was changed.
struct UpdateSafePwd {};
/// The safety password was cleared.
struct ClearLockPwd {};

}  // namespace Event
