// The platform's speech recogniser, which also records the voice messages.
#pragma once

#include "core/sdk/NativeClass.h"
#include "platform/base/Owner.h"

class SdkXunfei : public Owner {
public:
    explicit SdkXunfei(SdkBridge& bridge) : _native(bridge, SdkDefine::XUNFEI_CLASS) {}

    void init();

    bool hasRecordPermission() const;
    void startSpeechRecognizer() const;
    /// The recording comes back later, to ChatVoiceUtil::startUploadChatVoiceFile.
    void stopSpeechRecognizer() const { _native.call("stopSpeechRecognizer"); }
    void cancelSpeechRecognizer() const { _native.call("cancelSpeechRecognizer"); }

private:
    void registerLuaFunc();
    void setXunFeiPath() const;
    void onError(const ZV::Json& code) const;
    void onStartUploadFile(const ZV::Json& report) const;

    NativeClass _native;
};
