/*
 * Connects the native speech recogniser with the game. init() first registers the handlers under
 * the keys that the native side calls, then passes on the folder for voice files. A recording
 * starts with startSpeechRecognizer, and its result arrives later through a handler: either an
 * error, shown as a message, or an upload report. The report is split into fields, its PCM file
 * converted to Ogg, and the Ogg file handed to ChatVoiceUtil for upload.
 */
#include "core/sdk/SdkXunfei.h"

#include <filesystem>

#include "core/ChatVoiceUtil.h"
#include "core/GameHooks.h"
#include "core/GameMode.h"
#include "core/sdk/PlatformSession.h"
#include "core/sdk/SdkBridge.h"
#include "core/utils/Common.h"
#include "platform/base/Log.h"
#include "platform/net/Pcm2Ogg.h"

namespace {

// Compared as text, because recogniserText gives the code as a string.
constexpr char NO_RECORD_PERMISSION[] = "20006";
constexpr int VOICE_BANDWIDTH = 4000;
constexpr int VOICE_CHANNELS = 1;

enum UploadReportField { REPORT_TEXT, REPORT_UNUSED, REPORT_PCM_PATH, REPORT_VOICE_ID, REPORT_FIELD_COUNT };

/// Android hands a handler the text itself, iOS a table that holds it.
std::string recogniserText(const ZV::Json& argument) {
    // An object without "status", or a value with no scalar text, gives an empty string, which the
    // callers treat as an ordinary failure.
    return ZV::scalarText(argument.is_object() ? ZV::member(argument, "status") : argument).value_or("");
}

}  // namespace

void SdkXunfei::init() {
    registerLuaFunc();
    setXunFeiPath();
}

void SdkXunfei::registerLuaFunc() {
    const auto logged = [this](const char* key, const char* name) {
        // The inner lambda captures the name by value, since it runs long after this call has
        // returned.
        return BridgeHandler{key, {this, [name] { log_info("speech recogniser: {}", name); }}};
    };
    _native.registerHandlers("registerXunfeiLuaFunc", {logged("result", "onResult"),
                                                       logged("event", "onEvent"),
                                                       {"errorF", {this, &SdkXunfei::onError}},
                                                       logged("endOfSpeech", "onEndOfSpeech"),
                                                       logged("beginOfSpeech", "onBeginOfSpeech"),
                                                       {"startUploadFileFunc", {this, &SdkXunfei::onStartUploadFile}}});
}

void SdkXunfei::setXunFeiPath() const {
    _native.callWithText("setXunFeiPath", "path", SdkDefine::ChatVoicePath());
}

bool SdkXunfei::hasRecordPermission() const {
    // Only Android is asked, and any answer but "yes" means no; other platforms count as permitted
    // here.
    return !_native.isAndroid() || _native.query("hasRecordPermission", NativeClass::GIVES_TEXT) == "yes";
}

void SdkXunfei::startSpeechRecognizer() const {
    // The player's id followed by the server time keeps the names of different recordings apart.
    const std::string fileName =
        game().hooks().getPlatformPlayer().playerId + std::to_string(game().hooks().getServerTime());
    _native.callWithText("startSpeechRecognizer", "fileName", fileName);
}

void SdkXunfei::onError(const ZV::Json& code) const {
    const bool isForbidden = recogniserText(code) == NO_RECORD_PERMISSION;
    game().hooks().showMsgOnNode(isForbidden ? "语音失败，没有录音权限" : "语音失败");
}

void SdkXunfei::onStartUploadFile(const ZV::Json& report) const {
    const std::vector<std::string> fields = Common::split(recogniserText(report), "&");
    // The fields are read by position, so a shorter report must stop here. For example,
    // "hi&x&/v/a.pcm&7" gives the text "hi", the path "/v/a.pcm" and the voice id "7"; the second
    // field is ignored.
    if (fields.size() < REPORT_FIELD_COUNT) return game().hooks().showMsgOnNode("语音失败");

    // The Ogg file lies beside the recording: "/v/a.pcm" becomes "/v/a.ogg".
    const std::string oggPath = std::filesystem::path(fields[REPORT_PCM_PATH]).replace_extension("ogg");
    if (!ZV::pcm2ogg(fields[REPORT_PCM_PATH], oggPath, VOICE_BANDWIDTH, VOICE_CHANNELS)) {
        return game().hooks().showMsgOnNode("语音失败，请检查网络");
    }
    ChatVoiceUtil::get().startUploadChatVoiceFile(oggPath, fields[REPORT_TEXT], fields[REPORT_VOICE_ID]);
}
