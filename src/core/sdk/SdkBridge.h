// The one way into the app's native shell. A phone build supplies its own; without one the desktop's answers serve.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/base/PerRun.h"
#include "core/sdk/SdkDefine.h"
#include "platform/base/Callback.h"
#include "platform/net/Json.h"

/// A function that the shell keeps and later calls, on the logic thread: with a text on Android, a table on iOS.
struct BridgeHandler {
    /// Its name in the parameter table on iOS. Android takes the handlers by position.
    std::string key;
    Callback<void(const ZV::Json&)> function;
};

/// A static method on Android, a class method on iOS.
struct BridgeCall {
    std::string className;
    std::string method;
    /// Android only.
    std::string signature;
    /// A list on Android, the parameter table on iOS; null for none.
    ZV::Json arguments;
    std::vector<BridgeHandler> handlers;
};

struct BridgeAnswer {
    bool ok = true;
    /// The result, or the message of a failure.
    ZV::Json value;
};

class SdkBridge {
public:
    virtual ~SdkBridge() = default;

    virtual TargetPlatform platform() const = 0;
    virtual BridgeAnswer call(const BridgeCall& call) = 0;
};

/// Reaches no platform: it logs what was asked and gives fixed answers, in the table form of iOS.
class DesktopBridge final : public SdkBridge, public PerRun<DesktopBridge> {
public:
    TargetPlatform platform() const override { return TargetPlatform::Desktop; }
    BridgeAnswer call(const BridgeCall& call) override;
};
