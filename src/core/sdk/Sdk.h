// The game's one door to the phone platform.
#pragma once

#include "core/base/PerRun.h"
#include "core/sdk/SdkInfo.h"
#include "core/sdk/SdkUser.h"
#include "core/sdk/SdkUtil.h"
#include "core/sdk/SdkXunfei.h"

class Sdk : public PerRun<Sdk> {
public:
    /// What windows keep clear at the sides of a notched screen.
    static constexpr float iphoneXSafeRegionLeft = 60;
    static constexpr float iphoneXSafeRegionRight = 60;

    Sdk();
    Sdk(const Sdk&) = delete;
    Sdk& operator=(const Sdk&) = delete;

    /// Reads the platform's records and hands it the callbacks.
    void init();

    bool isIphoneX() const;
    /// When true, the two margins swap.
    bool isIphoneXRotated() const { return false; }

    const bool isAndroid;
    const bool isIos;
    /// The desktop build, whatever its operating system.
    const bool isWin32;

    SdkInfo Info;
    SdkUtil Util;
    SdkBugly Bugly;
    SdkPush Push;
    SdkUser User;
    SdkXunfei XunFei;

private:
    explicit Sdk(SdkBridge& bridge);
    static SdkBridge& chooseBridge();
};
