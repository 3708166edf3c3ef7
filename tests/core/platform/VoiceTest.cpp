/*
 * Drives the voice chat singleton along its two routes against a fake phone bridge, web server and
 * clock. Going out, a recording is started and stopped, the bridge hands back text and a PCM file,
 * and the converted file is uploaded before the message reaches the send hook. Coming in, a voice
 * is fetched, cached on disk and played, while listeners and callbacks write to one list of notes.
 * Tests advance the clock to let answers and playback move on, so the order of the notes is part
 * of what is checked.
 */
#include <map>

#include "core/ChatVoiceUtil.h"
#include "core/base/EventBus.h"
#include "core/platform/ServicesTest.h"
#include "core/sdk/SdkDefine.h"
#include "platform/base/Files.h"
#include "platform/net/Pcm2Ogg.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct VoiceChat : ServicesTest {
    VoiceChat() {
        startOn(TargetPlatform::Android);
        player = {.playerId = "42", .level = 50};
        game().hooks().sendChatVoiceMsg = {this, [this](const VoiceMessage& message) { sent.push_back(message); }};
        EventBus::get().addEventListener<Event::CHAT_VOICE_START_AUTO_PLAY>(
            this, [this](const Event::CHAT_VOICE_START_AUTO_PLAY& event) { notes.push_back("play " + event.voiceId); });
        EventBus::get().addEventListener<Event::CHAT_VOICE_START_AUTO_END>(
            this, [this](const Event::CHAT_VOICE_START_AUTO_END& event) { notes.push_back("end " + event.voiceId); });
        voice().initVoiceFileDic();
    }

    static ChatVoiceUtil& voice() { return ChatVoiceUtil::get(); }

    // The caller's name in the callback's note tells apart two requests for one voice. The short
    // advance lets the download finish and the playing start, but not end.
    void play(const std::string& id, const std::string& caller) {
        voice().playChatVoice(id, 2, {this, [this, caller] { notes.push_back(caller + " done"); }});
        advance(0.1);
    }

    std::string pcm = writable.write("pcm/12345.pcm", std::string(32000, '\x10'));
    std::vector<VoiceMessage> sent;
};

TEST_F(VoiceChat, ARecordingIsConvertedUploadedAndSentToItsOwnTarget) {
    http.serve("upload.php", "");
    ASSERT_TRUE(voice().startCheckChatVoice(7, "friend"));
    EXPECT_EQ(bridge->calls.back().arguments, ZV::Json::array({"421000"}));
    advance(3.5);
    voice().checkSendMsg();
    EXPECT_EQ(bridge->calls.back().method, "stopSpeechRecognizer");

    bridge->raise("startUploadFileFunc", "hello&&" + pcm + "&12345");
    // Another recording, with no target, starts before the upload is answered. The message must
    // still go to 7 and "friend", so the target has to stay with its own recording.
    voice().startCheckChatVoice();
    advance(0.1);
    EXPECT_EQ(http.requests.at(0).url, "http://voice/upload.php?fileName=12345.ogg");
    EXPECT_EQ(http.requests.at(0).upload.value().path, writable.path() + "pcm/12345.ogg");
    // The length is sent in whole seconds: 3.5 s of recording become 3.
    EXPECT_THAT(sent, ElementsAre(VoiceMessage{7, "hello", 3, "12345", "friend"}));
}

TEST_F(VoiceChat, ARecordingThatIsTooShortDraggedAwayOrTooLongEndsAccordingly) {
    voice().startCheckChatVoice();
    advance(1.9);
    voice().checkSendMsg();
    EXPECT_EQ(bridge->calls.back().method, "cancelSpeechRecognizer");

    voice().startCheckChatVoice();
    advance(5);
    // Dragging away cancels whatever the length, though 5 s would do for sending. The 20 s that
    // follow pass the fifteen-second limit without a note, so a cancel must end that check too.
    voice().setRecordTipUI(ChatVoiceUtil::RECORDUI_CANCEL);
    voice().checkSendMsg();
    advance(20);
    EXPECT_EQ(bridge->calls.back().method, "cancelSpeechRecognizer");
    EXPECT_THAT(takeNotes(), ElementsAre("语音录制失败，时间太短"));

    voice().startCheckChatVoice();
    // No checkSendMsg here: passing 15 s stops the recorder by itself.
    advance(15.1);
    EXPECT_EQ(bridge->calls.back().method, "stopSpeechRecognizer");
    EXPECT_THAT(takeNotes(), ElementsAre("录音最长15秒"));

    player.level = 1;
    EXPECT_FALSE(voice().startCheckChatVoice(1));
    EXPECT_TRUE(voice().startCheckChatVoice(2)) << "the guild channel is open to all";
}

TEST_F(VoiceChat, EachFailureOnTheWayOutHasItsMessage) {
    bridge->raise("errorF", "20006");
    bridge->raise("errorF", "1");
    // Two pieces are too few. The next text has its four pieces but names a file that does not
    // exist, and the last one converts but finds no answer to its upload.
    bridge->raise("startUploadFileFunc", "a&b");
    bridge->raise("startUploadFileFunc", "a&&missing.pcm&1");
    bridge->raise("startUploadFileFunc", "a&&" + pcm + "&1");
    advance(0.1);
    EXPECT_THAT(notes, ElementsAre("语音失败，没有录音权限", "语音失败", "语音失败", "语音失败，请检查网络",
                                   "语音上传失败，请检查网络"));
    EXPECT_THAT(sent, IsEmpty());
}

TEST_F(VoiceChat, OneVoicePlaysAtATimeAndIsDownloadedOnce) {
    ZV::pcm2ogg(pcm, pcm + ".ogg", 4000, 1);
    http.serve("http://voice/", readFile(pcm + ".ogg").value());
    play("a", "first");
    // Asking for the voice that is playing stops it: there is no second "play a", and the second
    // caller is done at once.
    play("a", "second");
    EXPECT_THAT(takeNotes(), ElementsAre("play a", "first done", "end a", "second done"));

    // The voice that another cuts off ends as one that has played out: the rows that show it playing hear of it.
    play("a", "third");
    play("b", "fourth");
    advance(3);
    EXPECT_THAT(takeNotes(), ElementsAre("play a", "third done", "end a", "play b", "end b", "fourth done"));
    EXPECT_THAT(http.requests, SizeIs(2));
    // Initialising again deletes the cached files, so a test that plants its own must write them
    // after the constructor has run.
    voice().initVoiceFileDic();
    EXPECT_FALSE(fileExists(SdkDefine::ChatVoicePath() + "/a.ogg"));
}

TEST_F(VoiceChat, ACachedVoiceThatCannotBePlayedIsDownloadedAgain) {
    ZV::pcm2ogg(pcm, pcm + ".ogg", 4000, 1);
    const std::string sound = readFile(pcm + ".ogg").value();
    http.serve("http://voice/", sound);
    std::string unmarked = sound;
    unmarked.replace(0, 4, "Ogg?");
    const std::map<std::string, std::string> damaged{
        {"cut", sound.substr(0, 60)}, {"unmarked", unmarked}, {"empty", ""}};
    const auto cached = [](const std::string& id) { return SdkDefine::ChatVoicePath() + "/" + id + ".ogg"; };
    for (const auto& [id, bytes] : damaged) ASSERT_TRUE(writeFileAtomically(cached(id), bytes));
    for (const auto& [id, bytes] : damaged) {
        play(id, "caller");
        EXPECT_TRUE(readFile(cached(id)) == sound) << id << " is not what the voice server holds";
        // The voice before this one is still playing and ends now, so its notes stand beside the
        // new one.
        EXPECT_THAT(takeNotes(), testing::Contains("play " + id));
    }
    EXPECT_THAT(http.requests, SizeIs(3));
}

TEST_F(VoiceChat, AnIdThatIsNoPlainNameFailsLikeAMissingVoice) {
    for (const char* id : {"../package/x", "a?b", "", "missing"}) {
        play(id, "caller");
        EXPECT_THAT(takeNotes(), ElementsAre("语音下载失败，请检查网络", "caller done")) << id;
    }
    // Only "missing" gets as far as the server; the other ids are turned down before a request is
    // made.
    EXPECT_THAT(http.requests, SizeIs(1));
}

}  // namespace
