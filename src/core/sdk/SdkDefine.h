// Names that the bridge modules share.
#pragma once

#include <string>

enum class TargetPlatform { Desktop, Android, Ios };

/// What one class of the native shell is called on each phone.
struct NativeClassName {
    const char* android;
    const char* ios;
};

namespace SdkDefine {

inline constexpr NativeClassName UTIL_CLASS{"com/vantorix/UtilSdk", "UtilSdk"};
inline constexpr NativeClassName BUGLY_CLASS{"com/vantorix/buglySdk/BuglySdk", "BuglySdk"};
/// Part of the shell, though the game asks nothing of it.
inline constexpr NativeClassName DATA_CLASS{"com/vantorix/dataSdk/DataSdk", "DataSdk"};
inline constexpr NativeClassName PUSH_CLASS{"com/vantorix/pushSdk/PushSdk", "PushSdk"};
inline constexpr NativeClassName USER_CLASS{"com/vantorix/userSdk/UserSdk", "UserSdk"};
inline constexpr NativeClassName XUNFEI_CLASS{"com/vantorix/xunfeiSdk/XunFeiSdk", "XunfeiSdk"};

/// The folder of recorded and downloaded voices, without a closing "/".
std::string ChatVoicePath();

}  // namespace SdkDefine
