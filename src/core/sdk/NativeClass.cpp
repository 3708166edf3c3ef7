#include "core/sdk/NativeClass.h"

#include "core/sdk/SdkBridge.h"
#include "platform/base/Guard.h"

namespace {

constexpr char TAKES_TEXT[] = "(Ljava/lang/String;)V";

}  // namespace

bool NativeClass::isAndroid() const {
    return _bridge.platform() == TargetPlatform::Android;
}

bool NativeClass::isIos() const {
    return _bridge.platform() == TargetPlatform::Ios;
}

void NativeClass::call(const std::string& method) const {
    query(method, "()V");
}

void NativeClass::callWithText(const std::string& method, const std::string& iosKey, const std::string& text) const {
    invoke(method, TAKES_TEXT, isAndroid() ? ZV::Json::array({text}) : ZV::Json::object({{iosKey, text}}), {});
}

void NativeClass::callWithRecord(const std::string& method, const ZV::Json& record) const {
    invoke(method, TAKES_TEXT, isAndroid() ? ZV::Json::array({ZV::jsonText(record)}) : record, {});
}

void NativeClass::registerHandlers(const std::string& method, std::vector<BridgeHandler> handlers) const {
    const std::string signature = "(" + std::string(handlers.size(), 'I') + ")V";
    invoke(method, signature, nullptr, std::move(handlers));
}

ZV::Json NativeClass::query(const std::string& method, const std::string& signature) const {
    return invoke(method, signature, nullptr, {});
}

ZV::Json NativeClass::queryRecord(const std::string& method) const {
    return toRecord(query(method, GIVES_TEXT));
}

ZV::Json NativeClass::toRecord(const ZV::Json& value) {
    return value.is_string() ? ZV::parseJson(value.get<std::string>()) : value;
}

ZV::Json NativeClass::invoke(const std::string& method, const std::string& signature, ZV::Json arguments,
                             std::vector<BridgeHandler> handlers) const {
    const BridgeCall call{.className = isAndroid() ? _name.android : _name.ios,
                          .method = method,
                          .signature = isAndroid() ? signature : "",
                          .arguments = std::move(arguments),
                          .handlers = std::move(handlers)};
    BridgeAnswer answer = _bridge.call(call);
    if (!answer.ok) fail(call.className + "." + method + ": " + ZV::scalarText(answer.value).value_or("failed"));
    return std::move(answer.value);
}
