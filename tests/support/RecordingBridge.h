// A phone's native shell for tests: it records the calls, gives scripted answers and can call the game's handlers.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/sdk/SdkBridge.h"

class RecordingBridge final : public SdkBridge {
public:
    explicit RecordingBridge(TargetPlatform platform) : _platform(platform) {}

    std::vector<BridgeCall> calls;
    /// By method. Other methods succeed without a result.
    std::map<std::string, BridgeAnswer> answers;

    TargetPlatform platform() const override { return _platform; }

    BridgeAnswer call(const BridgeCall& call) override {
        calls.push_back(call);
        for (const BridgeHandler& handler : call.handlers) _handlers[handler.key] = handler.function;
        return answers[call.method];
    }

    /// A record in the form in which this platform hands it over.
    ZV::Json native(const ZV::Json& record) const { return isAndroid() ? ZV::Json(record.dump()) : record; }

    /// Calls a registered handler, by its key.
    void raise(const std::string& key, const ZV::Json& argument) const { _handlers.at(key)(argument); }

    /// The records that the calls of a method carried, in order.
    std::vector<ZV::Json> records(const std::string& method) const {
        std::vector<ZV::Json> found;
        for (const BridgeCall& call : calls) {
            if (call.method != method) continue;
            const bool isText = call.arguments.is_array();
            found.push_back(isText ? ZV::parseJson(call.arguments.at(0).get<std::string>()) : call.arguments);
        }
        return found;
    }

private:
    bool isAndroid() const { return _platform == TargetPlatform::Android; }

    TargetPlatform _platform;
    std::map<std::string, Callback<void(const ZV::Json&)>> _handlers;
};
