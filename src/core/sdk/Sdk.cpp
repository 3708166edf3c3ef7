#include "core/sdk/Sdk.h"

#include "core/Config.h"
#include "core/GameMode.h"
#include "core/Host.h"
#include "core/sdk/DesktopPay.h"
#include "core/sdk/SdkBridge.h"
#include "platform/base/FileSystem.h"
#include "platform/engine/loop/Director.h"

namespace {

constexpr float NOTCHED_WIDTH = 2436;
constexpr float NOTCHED_HEIGHT = 1125;

}  // namespace

std::string SdkDefine::ChatVoicePath() {
    return game().files().getWritablePath() + "vmspeech";
}

Sdk::Sdk() : Sdk(chooseBridge()) {}

SdkBridge& Sdk::chooseBridge() {
    if (game().host().sdkBridge) return *game().host().sdkBridge;
    if (game().config().DesktopPay) return DesktopPayBridge::get();
    return DesktopBridge::get();
}

Sdk::Sdk(SdkBridge& bridge)
    : isAndroid(bridge.platform() == TargetPlatform::Android),
      isIos(bridge.platform() == TargetPlatform::Ios),
      isWin32(bridge.platform() == TargetPlatform::Desktop),
      Info(bridge.platform()),
      Util(bridge, Info),
      Bugly(bridge),
      Push(bridge),
      User(bridge, Info),
      XunFei(bridge) {}

void Sdk::init() {
    Info.init();
    Util.init();
    User.init();
    XunFei.init();
}

bool Sdk::isIphoneX() const {
    const engine::Size screen = engine::Director::get().getWinSize();
    return !isAndroid && screen.width == NOTCHED_WIDTH && screen.height == NOTCHED_HEIGHT;
}
