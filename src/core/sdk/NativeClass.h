// One class of the native shell, called by the convention of the platform at hand. A failed call throws.
#pragma once

#include <string>
#include <vector>

#include "core/sdk/SdkDefine.h"
#include "platform/net/Json.h"

class SdkBridge;
struct BridgeHandler;

class NativeClass {
public:
    static constexpr char GIVES_TEXT[] = "()Ljava/lang/String;";
    static constexpr char GIVES_INTEGER[] = "()I";
    static constexpr char GIVES_TRUTH[] = "()Z";

    NativeClass(SdkBridge& bridge, NativeClassName name) : _bridge(bridge), _name(name) {}

    bool isAndroid() const;
    bool isIos() const;

    void call(const std::string& method) const;
    void callWithText(const std::string& method, const std::string& iosKey, const std::string& text) const;
    void callWithRecord(const std::string& method, const ZV::Json& record) const;
    void registerHandlers(const std::string& method, std::vector<BridgeHandler> handlers) const;

    ZV::Json query(const std::string& method, const std::string& signature) const;
    ZV::Json queryRecord(const std::string& method) const;

    /// A record as the shell hands it over: JSON text from Android, a table otherwise.
    static ZV::Json toRecord(const ZV::Json& value);

private:
    ZV::Json invoke(const std::string& method, const std::string& signature, ZV::Json arguments,
                    std::vector<BridgeHandler> handlers) const;

    SdkBridge& _bridge;
    NativeClassName _name;
};
