// A voice line names a voice that its sender has uploaded: the server relays it only when the web port keeps that
// voice, and the bots' own voice is kept where the web port serves the players' voices.
#include "common/TempFolder.h"
#include "devserver/topics/chat/Chat.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "platform/base/Files.h"
#include "protocol/ChatProtocol.h"

namespace {

using namespace std::chrono_literals;

constexpr int VOICE_GUILD_CHANNEL = 4;
constexpr int VOICE_PRIVATE_CHANNEL = 7;
constexpr int VOICE_LINE = 1;
constexpr int SECONDS_SPOKEN = 3;

/// Where the web port of these tests keeps the voices; made before the server that is told of it.
const TempFolder& webVoices() {
    static const TempFolder folder;
    return folder;
}

class VoiceLines : public AgainstServer {
protected:
    VoiceLines() : AgainstServer(Link::Sockets, {.voiceFolder = webVoices().path() + "voices"}) {}

    static CS_CHAT voiceTo(const RawPlayer& hearer, const std::string& voiceId) {
        return {.channel = VOICE_PRIVATE_CHANNEL,
                .type = VOICE_LINE,
                .content = "语音",
                .voice_time = SECONDS_SPOKEN,
                .voice_id = voiceId,
                .target_id = hearer.id()};
    }
};

TEST_F(VoiceLines, ALineIsRelayedOnlyForAVoiceThatTheWebKeeps) {
    const std::string folder = webVoices().path() + "voices";
    EXPECT_TRUE(readFile(folder + "/bot_greeting.ogg")) << "the bots' voice lines can be played";

    RawPlayer speaker(server, "talker");
    RawPlayer hearer(server, "hearer");
    advance(0.5s);
    speaker.forget();
    hearer.forget();
    speaker.send(voiceTo(hearer, "never_uploaded"));
    advance(0.5s);
    const auto refusals = speaker.received<SC_CHAT_ERR>();
    ASSERT_EQ(refusals.size(), 1U);
    EXPECT_EQ(refusals.front().code, dev::Chat::Refusal::BAD_VOICE);
    EXPECT_TRUE(hearer.received<SC_CHAT>().empty()) << "a line of no voice reaches nobody";

    ASSERT_TRUE(writeFileAtomically(folder + "/uploaded.ogg", "OggS spoken"));
    speaker.send(voiceTo(hearer, "uploaded"));
    advance(0.5s);
    const auto heard = hearer.received<SC_CHAT>();
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back().message.voice_id, "uploaded");
}

// The upload names nobody, so a voice belongs to the first player whose line names it: another's line of it, or of
// the bots' voice, is refused, and its speaker may name it again.
TEST_F(VoiceLines, AVoiceIsSpokenOnlyByThePlayerWhoseLineNamedItFirst) {
    ASSERT_TRUE(writeFileAtomically(webVoices().path() + "voices/mine.ogg", "OggS spoken"));
    RawPlayer speaker(server, "talker");
    RawPlayer other(server, "other");
    RawPlayer hearer(server, "hearer");
    advance(0.5s);
    const auto answerTo = [this, &hearer](RawPlayer& sender, const std::string& voiceId) -> std::optional<int> {
        sender.forget();
        hearer.forget();
        sender.send(voiceTo(hearer, voiceId));
        advance(6s);  // past the channel's cool-down
        const auto refusals = sender.received<SC_CHAT_ERR>();
        if (!refusals.empty()) return refusals.back().code;
        return hearer.received<SC_CHAT>().empty() ? -1 : 0;
    };
    EXPECT_EQ(answerTo(speaker, "mine"), 0);
    EXPECT_EQ(answerTo(other, "mine"), dev::Chat::Refusal::BAD_VOICE);
    EXPECT_EQ(answerTo(speaker, "mine"), 0);
    EXPECT_EQ(answerTo(other, "bot_greeting"), dev::Chat::Refusal::BAD_VOICE);
}

// Below the chat level a voice is recorded for the guild's channel only: a line of it on another is refused.
TEST_F(VoiceLines, BelowTheChatLevelAVoiceLineGoesOnlyToTheGuild) {
    ASSERT_TRUE(writeFileAtomically(webVoices().path() + "voices/low.ogg", "OggS spoken"));
    RawPlayer speaker(server, "talker");
    RawPlayer hearer(server, "hearer");
    speaker.gm("guildjoin 1 5");
    hearer.gm("guildjoin 1 5");
    speaker.gm("level 5");
    advance(0.5s);
    speaker.forget();
    hearer.forget();
    speaker.send(voiceTo(hearer, "low"));
    CS_CHAT toTheGuild = voiceTo(hearer, "low");
    toTheGuild.channel = VOICE_GUILD_CHANNEL;
    toTheGuild.target_id.clear();
    speaker.send(toTheGuild);
    advance(0.5s);
    const auto refusals = speaker.received<SC_CHAT_ERR>();
    ASSERT_EQ(refusals.size(), 1U);
    EXPECT_EQ(refusals.front().code, dev::Chat::Refusal::LEVEL_TOO_LOW);
    const auto heard = hearer.received<SC_CHAT>();
    ASSERT_EQ(heard.size(), 1U) << "the private line reaches nobody";
    EXPECT_EQ(heard.front().message.channel, VOICE_GUILD_CHANNEL);
    EXPECT_EQ(heard.front().message.voice_id, "low");
}

}  // namespace
