#include "core/sdk/SdkInfo.h"

#include <nlohmann/json.hpp>

#include "core/Config.h"
#include "core/GameMode.h"

namespace {

template <class Text>
void copySdkText(const ZV::Json& record, std::string_view key, Text& field) {
    if (const auto text = ZV::scalarText(ZV::member(record, key))) field = *text;
}

void copySdkFlag(const ZV::Json& record, std::string_view key, bool& field) {
    if (const auto text = ZV::scalarText(ZV::member(record, key))) field = text == "true" || text == "1";
}

}  // namespace

void SdkInfo::init() {
    *this = SdkInfo(_platform);
    _userSdkInfo.channel = game().config().channel;
    _userSdkInfo.subChannel = game().config().subChannel;
}

void SdkInfo::setDeviceInfo(const ZV::Json& record) {
    DeviceInfo& device = _deviceInfo;
    device.versionCode = ZV::asNumber(ZV::member(record, "versionCode")).value_or(device.versionCode);
    copySdkText(record, "versionName", device.versionName);
    copySdkText(record, "versionRelease", device.versionRelease);
    copySdkText(record, "model", device.model);
    copySdkText(record, "deviceId", device.deviceId);
    copySdkFlag(record, "isShowOtherInfo", device.isShowOtherInfo);
    device.part_id = _platform == TargetPlatform::Ios ? 2 : 1;

    ZV::Json whole = record.is_object() ? record : ZV::Json::object();
    whole.update({{"versionCode", ZV::jsonNumber(device.versionCode)},
                  {"versionName", device.versionName},
                  {"isShowOtherInfo", device.isShowOtherInfo},
                  {"part_id", device.part_id}});
    _deviceText = ZV::jsonText(whole);
}

void SdkInfo::setUserSdkInfo(const ZV::Json& record) {
    if (!record.is_object()) return;
    UserSdkInfo& user = _userSdkInfo;
    copySdkFlag(record, "isSdkLogin", user.isSdkLogin);
    copySdkFlag(record, "isPayGoods", user.isPayGoods);
    copySdkFlag(record, "isPayGold", user.isPayGold);
    copySdkFlag(record, "isCustomQuit", user.isCustomQuit);
    copySdkFlag(record, "isDebugMode", user.isDebugMode);
    copySdkText(record, "channel", user.channel);
    copySdkText(record, "subChannel", user.subChannel);
    copySdkText(record, "subChannel2", user.subChannel2);
    user.webRealChannel = user.subChannel;
}
