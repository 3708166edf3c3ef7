#include "core/sdk/SdkBridge.h"

#include "platform/base/Log.h"

BridgeAnswer DesktopBridge::call(const BridgeCall& call) {
    if (call.method == "getInfo") return {.value = {{"isPayGold", true}, {"isPayGoods", true}}};
    if (call.method == "getDeviceInfo" || call.method == "getOtherInfo") return {.value = ZV::Json::object()};
    if (call.method == "getWifiState") {
        log_info("getWifiState failed: the desktop has no such state");
        return {.value = 0};
    }
    if (call.method == "notifyGoldChange" || call.method == "registerXunfeiLuaFunc") return {};

    ZV::Json shown = call.arguments;
    if (shown.is_object()) shown.erase("token");
    log_info("{}.{} {}", call.className, call.method, shown.is_null() ? "" : ZV::jsonText(shown));
    return {};
}
