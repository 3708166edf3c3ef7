/*
 * Drives the chat from the server's messages to what the player sees and hears. Received lines are
 * filtered, escaped and stored per channel and in a mixed list, and the tests then read those
 * lists, the events raised or the text shown. Others cover the sending limit, the links in a line,
 * the text form of an item and the voices that play by themselves. Much depends on simulated time,
 * so the order of messages and advances within a test matters.
 */
#include <algorithm>
#include <functional>
#include <utility>

#include "core/ChatVoiceUtil.h"
#include "core/utils/Lang.h"
#include "protocol/ChatProtocol.h"
#include "protocol/FriendProtocol.h"
#include "support/Heard.h"
#include "support/InGame.h"
#include "texts/sociality.h"
#include "zelgame/friend/FriendController.h"
#include "zelgame/friend/model/FriendModel.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/SceneControlEvents.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/setting/model/SettingModel.h"
#include "zelgame/sociality/ChatUtil.h"
#include "zelgame/sociality/SocialityController.h"
#include "zelgame/sociality/SocialityEvents.h"
#include "zelgame/sociality/codec/ChatTokens.h"
#include "zelgame/sociality/model/SocialityModel.h"

using namespace std::chrono_literals;

class ChatStore : public InGame {
protected:
    static SocialityModel& chat() { return SocialityController::getModel(); }
    static std::size_t count(ChannelType channel) { return chat().getChannelData(channel).size(); }

    // Sends a line as another player would on channel 2, which the store keeps as WORLD.
    void world(const std::string& text, const std::string& from = "77") {
        receive(SC_CHAT{.message = {.channel = 2, .from_id = from, .from_name = "游侠", .content = text}});
    }
    // The defaults let a system line through to the player whatever his level in the tests, so a
    // test names only the limit it is about.
    void system(int mask, int minLevel = 1, int maxLevel = 1000, const std::string& guildId = "0") {
        receive(SC_CHAT_SYSTEM{.channel = 1,
                               .content = "公告",
                               .display_mask = mask,
                               .min_level = minLevel,
                               .max_level = maxLevel,
                               .guild_id = guildId});
    }
};

TEST_F(ChatStore, AChannelKeepsTwentyLinesAndTheMixedOneAHundred) {
    const std::size_t before = count(ChannelType::All);
    for (int line = 0; line < 120; ++line) world(std::to_string(line));
    EXPECT_EQ(count(ChannelType::WORLD), 20U);
    // Lines "0" to "119" went in, so with twenty kept the oldest left is "100".
    EXPECT_EQ(chat().getChannelData(ChannelType::WORLD).front().content, "100");
    EXPECT_EQ(count(ChannelType::All), 100U);
    EXPECT_GE(before, 0U);
    receive(
        SC_CHAT{.message = {.channel = 7, .from_id = "77", .to_id = MainPlayData::get().playerId, .content = "悄"}});
    // A private line to the player does not top the full mixed list up again: its net effect is
    // one line less, 100 to 99.
    EXPECT_EQ(count(ChannelType::All), 99U);
}

TEST_F(ChatStore, ASystemLineGoesWhereItsMaskAndLevelsSay) {
    // The system channel may already hold lines, so its count is compared with this start and not
    // with zero.
    const auto system0 = count(ChannelType::SYSTEM);
    // 17 is 16 + 1: bit 1 puts the line into WORLD and bit 16 into SYSTEM.
    system(17);
    EXPECT_EQ(count(ChannelType::WORLD), 1U);
    EXPECT_EQ(count(ChannelType::SYSTEM), system0 + 1);

    // The guild bit with the guild of somebody else.
    system(3, 1, 1000, "guild-9");
    // 3 is 1 + 2. The world bit still counts, while the guild bit 2 is passed over because the
    // guild id is not the player's.
    EXPECT_EQ(count(ChannelType::WORLD), 2U);
    EXPECT_EQ(count(ChannelType::GUILD), 0U);
    SocialityController::get().simulationSendMsg(ChannelType::WORLD, "帮派", 2);
    EXPECT_EQ(count(ChannelType::GUILD), 1U);

    const int level = MainPlayData::get().level;
    system(1, level + 1, level + 10);
    // Both bounds must hold. Here the player meets the upper one but is ten levels short of the
    // lower, so a reversed range reaches nobody.
    system(1, level + 10, level);
    EXPECT_EQ(count(ChannelType::WORLD), 2U);

    Heard<Event::RunningNotice> notices;
    // 224 is 32 + 64 + 128, one notice for each bit. Bit 1 is not set, so WORLD stays at two
    // lines.
    system(224);
    ASSERT_EQ(notices.size(), 3U);
    EXPECT_EQ(notices.at(2).location, 8);
    EXPECT_EQ(count(ChannelType::WORLD), 2U);
}

TEST_F(ChatStore, WhatAPlayerWroteIsEscapedAndOnlyItsOwnTokensBecomePicturesAndLinks) {
    // The line mixes markup that must come out escaped, a face that exists, one that does not, a
    // well-formed place and a place whose map is no number. The last two kinds of failure stay in
    // the text as typed.
    world("<font color='#ff0000'>假</font>/007/153{pos;101;120;56}{pos;x;1;2}");
    const std::string shown = chat().getChannelData(ChannelType::WORLD).back().content;
    EXPECT_EQ(shown.find("<font color='#ff0000'>"), std::string::npos);
    EXPECT_NE(shown.find("<img src='faces/f007.png'/>"), std::string::npos);
    EXPECT_NE(shown.find("/153"), std::string::npos);
    // The link's value is the kind, 1 for a place, then "&#" and the rest of the token.
    EXPECT_NE(shown.find("value='1&#101;120;56'"), std::string::npos) << shown;
    EXPECT_NE(shown.find("{pos;x;1;2}"), std::string::npos);
}

// A line break or another control of a player's would make his row as tall as he likes in everybody's list.
TEST_F(ChatStore, ThePlayersLineBreaksAndOtherControlsShowAsSpaces) {
    world("上\n\n\r\n下\t右\x7f/007");
    const std::string shown = chat().getChannelData(ChannelType::WORLD).back().content;
    // The parameter has to be unsigned: the bytes of the Chinese characters are above 0x7f and
    // would be negative in a signed char, thus counted as controls.
    EXPECT_TRUE(std::ranges::none_of(shown, [](unsigned char byte) { return byte < 0x20 || byte == 0x7f; })) << shown;
    // Each control becomes one space and runs are not merged: the four between the first two
    // characters give four spaces, the tab and 0x7f one each.
    EXPECT_EQ(shown, "上    下 右 <img src='faces/f007.png'/>");
}

TEST_F(ChatStore, ALineOnAChannelTheClientLacksIsDropped) {
    for (const int number : {5, 42})
        receive(SC_CHAT{.message = {.channel = number, .from_id = "77", .content = "号角"}});
    EXPECT_EQ(count(ChannelType::WORLD), 0U);
    takeWarnings();
    receive(SC_CHAT{.message = {.channel = 8, .from_id = "77", .content = "交易"}});
    // Channel 8 is not dropped like 5 and 42 but folded into WORLD, and the stored line names
    // WORLD as its old channel too.
    EXPECT_EQ(chat().getChannelData(ChannelType::WORLD).back().oldChannel, ChannelType::WORLD);
}

TEST_F(ChatStore, ABlacklistedSenderIsNeitherStoredNorAnnounced) {
    // The blacklist has to arrive before the line, which is checked against it on receipt.
    receive(SC_FRIEND_LIST{.blacks = {{.black_id = "66"}}});
    Heard<Event::NewChannelMessage> lines;
    world("你好", "66");
    EXPECT_EQ(lines.size(), 0U);
    EXPECT_EQ(count(ChannelType::WORLD), 0U);
}

TEST_F(ChatStore, ASecondSendWithinSixSecondsIsRefusedAndAnUndoGivesTheOlderStampBack) {
    auto& controller = SocialityController::get();
    // An empty text is refused without starting the wait, or the next send would fail.
    EXPECT_EQ(controller.doSendMsg(ChannelType::WORLD, 0, ""), false);
    EXPECT_EQ(controller.doSendMsg(ChannelType::WORLD, 0, "一"), true);
    advance(3s);
    EXPECT_EQ(controller.doSendMsg(ChannelType::WORLD, 0, "二"), false);
    // Three of the six seconds have passed, so three are left.
    EXPECT_TRUE(showsText("发言太快了，请3秒后再试"));
    // Each channel has its own stamp, so the wait on WORLD does not hold up SCENE.
    EXPECT_EQ(controller.doSendMsg(ChannelType::SCENE, 0, "场"), true);
    advance(4s);
    // Seven seconds after the first send. The refused try at three seconds did not renew the
    // stamp, or only four would have passed.
    EXPECT_EQ(controller.doSendMsg(ChannelType::WORLD, 0, "三"), true);
    // Puts the stamp back from the third text to the first, seven seconds old, so the next send
    // passes at once.
    chat().undoSendMsgCD(ChannelType::WORLD);
    EXPECT_EQ(controller.doSendMsg(ChannelType::WORLD, 0, "四"), true);
    // The first, the scene's, the third and the fourth text went out; the empty and the hurried
    // one did not.
    EXPECT_EQ(sent<CS_CHAT>().size(), 4U);
    EXPECT_EQ(lastSent<CS_CHAT>().channel, 2);
}

TEST_F(ChatStore, ALinkThatThisRunDidNotMakeFindsNothing) {
    EXPECT_FALSE(ChatUtil::linkClickHandler({.value = "3&#999999"}));
    EXPECT_FALSE(ChatUtil::linkClickHandler({.value = "77&#1"}));
    EXPECT_FALSE(ChatUtil::linkClickHandler({.value = "no link"}));
    // The number after the newest one handed out belongs to no link yet.
    EXPECT_FALSE(chat().links().find(ChatUtil::setLinkData({}) + 1));
}

TEST_F(ChatStore, TheItemTextOfAParameterComesBackAsItWasWritten) {
    // The maker's name holds a '#', which is also half of the "#&" separator, and one value is
    // negative; both must survive the round trip.
    const ChatTokens::ItemText item{
        .id = 5, .tid = 2010001, .count = 3, .attributes = {{1, 201, 70}, {2, 202, -5}}, .maker = "匠#人"};
    const auto parsed = ChatTokens::parseItemText(ChatTokens::itemText(item));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->tid, 2010001);
    ASSERT_EQ(parsed->attributes.size(), 2U);
    EXPECT_EQ(parsed->attributes[1].value, -5);
    EXPECT_EQ(parsed->maker, "匠#人");
    // In turn: nothing at all, too few fields, a first field that is no number, and an attribute
    // of two numbers where three are needed.
    for (const std::string broken :
         {"", "1#&2", "x#&1#&1#&1#&1#&1#&1#&1#&1#&{}#&", "1#&2#&3#&4#&5#&6#&7#&8#&9#&{{1,2}}#&"})
        EXPECT_FALSE(ChatTokens::parseItemText(broken)) << broken;
}

TEST_F(ChatStore, AVoicePlayedByHandHoldsAutoPlayUntilItEndsAndTheOneItCutOffLiftsNothing) {
    SettingController::getModel().setWorldAutoPlay(true);
    const std::string sample = files.read("sound/greeting1.ogg").value();
    // Voices are looked up by id, so each one used here gets a sound file beforehand.
    for (const std::string id : {"a", "b", "c", "d"}) writable.write("vmspeech/" + id + ".ogg", sample);
    const auto voiceLine = [this](const std::string& id) {
        receive(SC_CHAT{.message = {.channel = 2,
                                    .type = 1,
                                    .from_id = "77",
                                    .from_name = "游侠",
                                    .content = "语音",
                                    .voice_time = 2,
                                    .voice_id = id}});
    };
    VoiceAutoPlay& voices = chat().voices();
    voiceLine("a");
    EXPECT_TRUE(voices.isAutoPlayingVoice());
    voices.playByHand("b", 2, {});
    EXPECT_FALSE(voices.isAutoPlayingVoice());
    // Cutting off "a" also ends it, but that end must not lift the pause that "b" has just set.
    EXPECT_TRUE(voices.isAutoPlayPause());
    voiceLine("c");
    // A voice that arrives during the pause is not queued for later either.
    EXPECT_EQ(voices.getQueueSize(), 0U);
    EXPECT_FALSE(voices.isAutoPlayingVoice());
    // Longer than the two seconds of "b", whose end lifts the pause.
    advance(3s);
    EXPECT_FALSE(voices.isAutoPlayPause());
    voiceLine("d");
    EXPECT_TRUE(voices.isAutoPlayingVoice());
}

// The end of a voice that is cut off starts the next of the queue at once: a voice played from the private page, or a
// recording, cuts that one off too, and the queue goes on afterwards.
TEST_F(ChatStore, AVoiceThatCutsInOnQueuedVoicesLeavesTheQueueToGoOnAfterIt) {
    SettingController::getModel().setWorldAutoPlay(true);
    const std::string sample = files.read("sound/greeting1.ogg").value();
    for (const std::string id : {"a", "b", "c", "d", "own"}) writable.write("vmspeech/" + id + ".ogg", sample);
    const auto voiceLine = [this](const std::string& id) {
        receive(SC_CHAT{.message = {.channel = 2, .type = 1, .from_id = "77", .voice_time = 2, .voice_id = id}});
    };
    const std::pair<const char*, std::function<void()>> cuts[] = {
        {"a voice from the private page", [] { ChatVoiceUtil::get().playChatVoice("own", 2); }},
        {"a recording", [] { ChatVoiceUtil::get().startCheckChatVoice(); }}};
    VoiceAutoPlay& voices = chat().voices();
    for (const auto& [cut, cutIn] : cuts) {
        SCOPED_TRACE(cut);
        voiceLine("a");
        voiceLine("b");
        voiceLine("c");
        // "a" plays at once and is no longer in the queue, so "b" and "c" make two.
        ASSERT_EQ(voices.getQueueSize(), 2U);
        cutIn();
        // Ends the recording of the second round. It is called in both rounds, though only that
        // one starts a recording.
        ChatVoiceUtil::get().cancelSendMsg();
        advance(3s);
        EXPECT_FALSE(voices.isAutoPlayingVoice()) << "the queue is played out";
        voiceLine("d");
        EXPECT_TRUE(voices.isAutoPlayingVoice());
        // Lets "d" end, so that the next round finds nothing playing and its "a" starts at once
        // again.
        advance(3s);
        EXPECT_FALSE(voices.isAutoPlayingVoice()) << "the next voice plays and ends";
    }
}

// A player may name any place of any map in his line. One that no way leads to from here, as a dungeon's copy, says
// so when it is tapped; one of the field beyond the village's portal sets the player out.
TEST_F(ChatStore, APlaceThatNoWayLeadsToSaysSoWhenItsLinkIsTapped) {
    const std::pair<std::string, bool> places[] = {{"2001;900;450", false}, {"102;1250;700", true}};
    for (const auto& [place, isReached] : places) {
        SCOPED_TRACE(place);
        Heard<Event::MainPlayerStartMove> setsOut;
        // The handler returns true in both cases: the link was understood, even if the place
        // cannot be reached.
        EXPECT_TRUE(ChatUtil::linkClickHandler({.value = "1&#" + place}));
        step();
        EXPECT_EQ(showsText(lang(text::CannotGoThere)), !isReached);
        EXPECT_EQ(setsOut.size(), isReached ? 1U : 0U);
        // The refusal of the first round must be gone from the screen before the second one checks
        // that it is not shown.
        advance(5s);
    }
}

// A voice line says in the HUD's strip that it is one and how long it is; its words show only while they are shown
// in the chat window too.
TEST_F(ChatStore, TheStripMarksAVoiceLineAndShowsItsWordsOnlyWithTranslation) {
    for (const bool translated : {true, false}) {
        SCOPED_TRACE(translated);
        SettingController::getModel().setAutoTranslate(translated);
        receive(SC_CHAT{
            .message = {
                .channel = 2, .type = 1, .from_id = "77", .from_name = "游侠", .content = "集合", .voice_time = 3}});
        // A world line goes into the mixed list too, so its last entry is the line just received.
        const std::string strip = ChatUtil::getMainUIChatItemStr(chat().getChannelData(ChannelType::All).back());
        EXPECT_NE(strip.find("[语音3秒]"), std::string::npos) << strip;
        // The length mark is there in both rounds; the words must appear exactly when translation
        // is on.
        EXPECT_EQ(strip.find("集合") != std::string::npos, translated) << strip;
    }
}
