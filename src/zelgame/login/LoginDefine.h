// The constants and the events of the login screens.
#pragma once

#include "core/GameConsts.h"

namespace LoginDefine {

using GameConsts::SEX_MAN;
using GameConsts::SEX_WOMAN;

// Preference keys.
constexpr auto ACCOUNT_KEY = "account";
constexpr auto LOGINNOTICE_VERSION = "LoginNoticeVersion";

enum LoginState {
    LoginState_NO,
    LoginState_CONNECTING,
    LoginState_FAIL,
    LoginState_ACCOUNT_LOGINING,
    LoginState_ACCOUNT_LOGINFAIL,
    LoginState_PLAYER_LOGINING,
    LoginState_PLAYER_LOGINFAIL,
    LoginState_MAINTENACE,
    LoginState_SERVERLIST,
};

}  // namespace LoginDefine

namespace Event {

/// Asks for the login bulletins.
struct LoginNotice {};

}  // namespace Event
