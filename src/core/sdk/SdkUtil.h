// The device's facts and small services: network state, memory, clipboard, browser, push tags and crash reports.
#pragma once

#include <optional>
#include <string>

#include "core/sdk/NativeClass.h"

class SdkInfo;

class SdkUtil {
public:
    enum class IOS_NET_STATE { TYPE_NONE, TYPE_3G, TYPE_WIFI };
    enum class ADNROID_NET_STATE { WIFI_STATE_DISABLING, WIFI_STATE_DISABLED, WIFI_STATE_ENABLING, WIFI_STATE_ENABLED };

    /// Both are absent on the desktop.
    struct SignalPower {
        std::optional<int> signal;
        /// The battery, in percent.
        std::optional<int> power;
    };

    SdkUtil(SdkBridge& bridge, SdkInfo& info) : _native(bridge, SdkDefine::UTIL_CLASS), _info(info) {}

    void init();

    ZV::Json getDeviceInfo() const;
    int getWifiState() const;
    bool isWifiEnabled() const;
    bool getNetWorkState() const;
    SignalPower getSignalPower() const;
    /// In megabytes; in kilobytes on Android.
    double getUsedMemory() const;

    void setClipboard(const std::string& text) const { _native.callWithText("setClipboard", "txtStr", text); }
    void openUrl(const std::string& address) const { _native.callWithText("openUrl", "urlStr", address); }

private:
    NativeClass _native;
    SdkInfo& _info;
};

class SdkPush {
public:
    explicit SdkPush(SdkBridge& bridge) : _native(bridge, SdkDefine::PUSH_CLASS) {}

    void setAccount(const std::string& account) const { _native.callWithText("setAccount", "account", account); }
    void setTag(const std::string& tag) const { _native.callWithText("setTag", "tag", tag); }
    void delTag(const std::string& tag) const { _native.callWithText("delTag", "tag", tag); }

private:
    NativeClass _native;
};

class SdkBugly {
public:
    explicit SdkBugly(SdkBridge& bridge) : _native(bridge, SdkDefine::BUGLY_CLASS) {}

    void setUserId(const std::string& userId) const { _native.callWithText("setUserId", "userId", userId); }
    /// Makes the crash reporter of Android raise a crash.
    void testCrash() const;

private:
    NativeClass _native;
};
