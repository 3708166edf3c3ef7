/*
 * Asks the native layer for facts about the device and turns its loosely typed answers into
 * numbers and truth values. Network questions depend on the platform: Android and iOS number their
 * states differently, and anything else counts as online but without wifi.
 */
#include "core/sdk/SdkUtil.h"

#include <nlohmann/json.hpp>

#include "core/sdk/SdkInfo.h"
#include "platform/base/Log.h"
#include "platform/base/Process.h"

void SdkUtil::init() {
    _info.setDeviceInfo(getDeviceInfo());
}

ZV::Json SdkUtil::getDeviceInfo() const {
    ZV::Json record = _native.queryRecord("getDeviceInfo");
    log_info("device info: {}", ZV::jsonText(record));
    return record;
}

int SdkUtil::getWifiState() const {
    // An answer that holds no integer becomes 0. That is a state other than "on" in both enums, so
    // a failed query reads as no wifi.
    return ZV::asInt(_native.query("getWifiState", NativeClass::GIVES_INTEGER)).value_or(0);
}

bool SdkUtil::isWifiEnabled() const {
    // The same number differs in meaning: 2 is wifi on iOS but still WIFI_STATE_ENABLING on
    // Android, where 3 is needed.
    if (_native.isAndroid()) return getWifiState() == static_cast<int>(ADNROID_NET_STATE::WIFI_STATE_ENABLED);
    return _native.isIos() && getWifiState() == static_cast<int>(IOS_NET_STATE::TYPE_WIFI);
}

bool SdkUtil::getNetWorkState() const {
    return !_native.isAndroid() || _native.query("isNetworkAvailable", NativeClass::GIVES_TRUTH) == true;
}

SdkUtil::SignalPower SdkUtil::getSignalPower() const {
    const ZV::Json record = _native.queryRecord("getOtherInfo");
    return {ZV::asInt(ZV::member(record, "signal")), ZV::asInt(ZV::member(record, "power"))};
}

double SdkUtil::getUsedMemory() const {
    return static_cast<double>(::getUsedMemory()) / (_native.isAndroid() ? 1e3 : 1e6);
}

void SdkBugly::testCrash() const {
    if (_native.isAndroid()) return _native.call("testCrash");
    log_info("testCrash works on Android only");
}
