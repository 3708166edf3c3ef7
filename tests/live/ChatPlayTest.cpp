/*
 * Plays chat between the real client and raw players or bots on the development server, and checks
 * both ends: what the client's chat model and windows hold, and which messages or refusals the raw
 * player received. Most tests share one fixture, which raises the client's player to a level that
 * may speak to the world; the others bring bots, a name made of markup, or the peak competition.
 * Delivery takes simulated time, so a test sends, lets the clock run, and only then looks.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include <fmt/format.h>

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/chat/Chat.h"
#include "devserver/topics/world/World.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "platform/net/Frame.h"
#include "platform/ui/rich/Markup.h"
#include "protocol/AccountProtocol.h"
#include "protocol/ChatProtocol.h"
#include "protocol/FriendProtocol.h"
#include "protocol/MarketProtocol.h"
#include "protocol/PlayerProtocol.h"
#include "protocol/PropsProtocol.h"
#include "protocol/SysProtocol.h"
#include "protocol/TeamProtocol.h"
#include "zelgame/friend/FriendController.h"
#include "zelgame/friend/model/FriendModel.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/newYearActivity/model/constData/NewYearActivityDefine.h"
#include "zelgame/peakCompetition/PeakCompetitionController.h"
#include "zelgame/peakCompetition/model/PeakCompetitionModel.h"
#include "zelgame/peakCompetition/view/notice/PeakCompetitionNoticeViews.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/sociality/SocialityController.h"
#include "zelgame/sociality/model/SocialityModel.h"
#include "zelgame/sociality/view/SocialityLookView.h"
#include "zelgame/sociality/view/SocialityView.h"
#include "zelgame/vip/VipController.h"
#include "zelgame/vip/model/VipModel.h"

using namespace std::chrono_literals;

namespace {

constexpr int FIELD_WITH_MONSTERS = 102;

class ChatPlay : public AgainstServer {
protected:
    // The base must be set up first, since the command goes through its connection. The level is
    // needed because the server refuses a world line from a player of level 1.
    void SetUp() override {
        AgainstServer::SetUp();
        gm("level 30");
        advance(1s);
    }

    static SocialityModel& chat() { return SocialityController::getModel(); }
    // Looks for a part of a line and not the whole, because the stored content is already escaped
    // and has its faces replaced.
    static bool holds(ChannelType channel, const std::string& part) {
        for (const ChatVo& line : chat().getChannelData(channel)) {
            if (line.content.find(part) != std::string::npos) return true;
        }
        return false;
    }
};

TEST_F(ChatPlay, ASecondPlayersLinesReachTheClientFilteredAndEscaped) {
    RawPlayer other(server, "second");
    advance(1s);
    other.send(CS_CHAT{.channel = 2, .content = "<font color='#ff0000'>大家好</font>/007"});
    // The typed /007 has become a face's picture by the time the line is stored. Waiting for it
    // proves that the line has arrived, without which the check for the missing raw tag would pass
    // on an empty channel.
    advanceUntil([] { return holds(ChannelType::WORLD, "faces/f007.png"); });
    EXPECT_TRUE(holds(ChannelType::WORLD, "&lt;font"));
    EXPECT_FALSE(holds(ChannelType::WORLD, "<font color='#ff0000'>"));

    other.send(CS_CHAT{.channel = 7, .content = "悄悄话", .target_id = MainPlayData::get().playerId});
    advanceUntil([] { return holds(ChannelType::PRIVATE, "悄悄话"); });
    EXPECT_FALSE(chat().getPrivateChatList().empty());
}

TEST_F(ChatPlay, ABlacklistedPlayersLinesReachNeitherTheServersRelayNorTheChatUntilHeIsTakenOff) {
    RawPlayer other(server, "noisy");
    advance(1s);
    // Sends one world line and one whisper to the client's player, then gives both time to arrive,
    // so that a line missing afterwards was held back and is not merely late.
    const auto speak = [&](const std::string& world, const std::string& whisper) {
        other.send(CS_CHAT{.channel = 2, .content = world});
        other.send(CS_CHAT{.channel = 7, .content = whisper, .target_id = MainPlayData::get().playerId});
        advance(1s);
    };
    sendNetMsg(CS_ADD_BLACK{.player_id = other.id()});
    // The lines may go out only once the block is in force, or they could overtake it.
    advanceUntil([&] { return FriendController::getModel().isInBlackList(other.id()); });
    speak("吵闹", "私语");
    EXPECT_FALSE(holds(ChannelType::WORLD, "吵闹"));
    EXPECT_FALSE(holds(ChannelType::PRIVATE, "私语"));
    EXPECT_FALSE(other.received<SC_CHAT_ERR>().empty()) << "the whisper to one who blocked him is refused";
    // The sender's own lines come back to him when the server takes them. The world line did, the
    // refused whisper did not, which makes one.
    EXPECT_EQ(other.received<SC_CHAT>().size(), 1U) << "only his own world line comes back to him";

    sendNetMsg(CS_DEL_BLACK{.player_id = other.id()});
    advanceUntil([&] { return !FriendController::getModel().isInBlackList(other.id()); });
    // Lets the wait between world lines pass, or the next one could be refused as too fast and
    // look as if the block still held.
    advance(6s);
    speak("又来了", "再说一句");
    EXPECT_TRUE(holds(ChannelType::WORLD, "又来了"));
    EXPECT_TRUE(holds(ChannelType::PRIVATE, "再说一句"));
}

TEST_F(ChatPlay, ALineCarriesTheVipLevelThatTheRechargeKeeps) {
    RawPlayer other(server, "second");
    other.send(CS_GM_COMMAND{"vip 4"});
    advance(1s);
    other.send(CS_CHAT{.channel = 2, .content = "贵宾"});
    advanceUntil([] { return holds(ChannelType::WORLD, "贵宾"); });
    // The level travels with the line itself, so the receiver reads it from the stored line and
    // need not know the sender.
    EXPECT_EQ(chat().getChannelData(ChannelType::WORLD).back().senderVip, 4);

    other.send(CS_GM_COMMAND{"chatvip 2 0"});
    advance(0.5s);
    ASSERT_FALSE(other.received<SC_VIP_LEVEL>().empty());
    // Only the newest message counts, as the earlier command may have caused one of its own.
    EXPECT_EQ(other.received<SC_VIP_LEVEL>().back().level, 2);
}

// First the lines that should arrive, then a table of lines that the server must refuse, each with
// its own reason, and last the limits of a line that is taken.
TEST_F(ChatPlay, EachChannelReachesWhomItShouldAndTheServerRefusesTheRest) {
    RawPlayer other(server, "second");
    advance(1s);
    SocialityController::get().doSendMsg(ChannelType::WORLD, 0, "世界你好");
    advance(0.5s);
    EXPECT_EQ(other.received<SC_CHAT>().size(), 1U);
    EXPECT_TRUE(holds(ChannelType::WORLD, "世界你好"));

    SocialityController::get().doSendMsg(ChannelType::SCENE, 0, "同场景");
    advance(0.5s);
    EXPECT_TRUE(holds(ChannelType::SCENE, "同场景"));

    SocialityController::get().doSendMsg(ChannelType::PRIVATE, 0, "私聊", 0, {}, other.id());
    advance(0.5s);
    EXPECT_EQ(other.received<SC_CHAT>().back().message.content, "私聊");

    // An actor without a player's record serves as a target that does exist in the world but
    // cannot be whispered to, unlike the unknown id "nobody".
    std::string monsterId;
    for (const auto& actor : server.topic<dev::World>().actorsOn(FIELD_WITH_MONSTERS)) {
        if (!actor->as<MapPlayerRecord>()) monsterId = actor->id;
    }
    ASSERT_FALSE(monsterId.empty());

    // Without a guild or a team, too soon after a line, and what no window writes.
    using Refusal = dev::Chat::Refusal;
    // Each row breaks one rule and is otherwise in order, so that its code tells which check
    // caught it. The lengths lie beyond what is allowed: 41 characters typed, 201 with a voice.
    // The voice times 0 and 16 are refused at both ends of the range, and a voice id that holds a
    // path is refused too. The whisper to other.id() goes to the sender himself.
    const std::pair<CS_CHAT, Refusal> refused[] = {
        {{.channel = 4, .content = "帮派"}, Refusal::NOT_IN_GUILD},
        {{.channel = 3, .content = "队伍"}, Refusal::NOT_IN_TEAM},
        {{.channel = 6, .type = 7, .content = "怪"}, Refusal::BAD_TEXT},
        {{.channel = 6, .content = std::string(41, 'a')}, Refusal::BAD_TEXT},
        {{.channel = 6, .type = 1, .content = std::string(201, 'a'), .voice_id = "v1"}, Refusal::BAD_TEXT},
        {{.channel = 6, .content = "上\n\n\n下"}, Refusal::BAD_TEXT},
        {{.channel = 7, .type = 1, .content = "语音", .voice_id = "../x", .target_id = MainPlayData::get().playerId},
         Refusal::BAD_VOICE},
        {{.channel = 7,
          .type = 1,
          .content = "无声",
          .voice_time = 0,
          .voice_id = "v2",
          .target_id = MainPlayData::get().playerId},
         Refusal::BAD_VOICE},
        {{.channel = 7,
          .type = 1,
          .content = "太长",
          .voice_time = 16,
          .voice_id = "v3",
          .target_id = MainPlayData::get().playerId},
         Refusal::BAD_VOICE},
        {{.channel = 7, .content = "无人", .target_id = "nobody"}, Refusal::NO_TARGET},
        {{.channel = 7, .content = "自言自语", .target_id = other.id()}, Refusal::NO_TARGET},
        {{.channel = 7, .content = "怪物", .target_id = monsterId}, Refusal::NO_TARGET},
        {{.channel = 2, .content = "一"}, Refusal::LEVEL_TOO_LOW},
        {{.channel = 5, .content = "号角"}, Refusal::BAD_CHANNEL},
    };
    // Level 1 is there for the world row alone, which must fail by its level. The other rows still
    // get their own reasons at that level.
    other.gm("level 1");
    for (const auto& [line, refusal] : refused) other.send(line);
    other.gm("level 30");
    // One Chinese character and INPUT_LIMIT - 1 letters make exactly INPUT_LIMIT characters but
    // two bytes more, so a limit counted in bytes would wrongly refuse the line. It goes out right
    // after the refused world line, which shows that a refusal starts no wait.
    const std::string fullInput = "二" + std::string(SocialityView::INPUT_LIMIT - 1, 'a');
    other.send(CS_CHAT{.channel = 2, .content = fullInput});
    // Follows the accepted line at once and so must be refused as too fast.
    other.send(CS_CHAT{.channel = 2, .content = "三"});
    advance(0.5s);
    const auto refusals = other.received<SC_CHAT_ERR>();
    // The 14 rows and the hasty line give 15 refusals. They come in the order of sending, so the
    // index of a refusal is the index of its row, and the count must be right before they are
    // compared.
    ASSERT_EQ(refusals.size(), std::size(refused) + 1);
    for (std::size_t index = 0; index < std::size(refused); ++index)
        EXPECT_EQ(refusals.at(index).code, refused[index].second) << index;
    EXPECT_EQ(refusals.back().code, Refusal::TOO_FAST);
    EXPECT_FALSE(holds(ChannelType::SCENE, "怪")) << "a refused line reaches nobody";
    EXPECT_TRUE(holds(ChannelType::WORLD, fullInput)) << "a line as long as the input takes goes";
}

// The client's cool-down counts whole seconds of its clock: a line sent just before a whole second and another a
// little over five seconds later are six whole seconds apart, and both go out.
TEST_F(ChatPlay, ALineThatTheClientsWholeSecondsLetGoIsTaken) {
    constexpr double JUST_BEFORE_A_SECOND = 0.9;
    RawPlayer other(server, "second");
    advance(1s);
    // The start within the second decides the case. Sent at 100.9, the second line goes at 106.15,
    // and the whole seconds differ by 106 - 100 = 6; sent at 100.5 it would go at 105.75 and
    // differ by 5 only.
    advanceUntil([] {
        const double now = game().clock().unixSeconds();
        return now - std::floor(now) >= JUST_BEFORE_A_SECOND;
    });
    // The call tells whether the client let the line go. Both must be let go, or the count below
    // would say nothing about the server.
    ASSERT_TRUE(SocialityController::get().doSendMsg(ChannelType::WORLD, 0, "第一句"));
    advance(5.25s);
    ASSERT_TRUE(SocialityController::get().doSendMsg(ChannelType::WORLD, 0, "第二句"));
    advance(0.5s);
    const auto heard = other.received<SC_CHAT>();
    // Two lines heard mean that the server's own wait is no longer than the 5.25 seconds between
    // them.
    ASSERT_EQ(heard.size(), 2U) << "a line that the window let go is not lost";
    EXPECT_EQ(heard.back().message.content, "第二句");
}

// Goes through the widgets and not the controller, so that the tabs, the input and the send button
// are tested along with the chat.
TEST_F(ChatPlay, TheWindowShowsWhatArrivesAndAChosenBubbleComesBack) {
    SocialityController::get().openEnter();
    advance(0.5s);
    click("rb1");
    type("inputTxt", "来自窗口");
    click("btnSend");
    advanceUntil([] { return holds(ChannelType::WORLD, "来自窗口"); });
    gm("chatvip 3 0");
    advanceUntil([] { return VipController::getModel().getVipLv() == 3; });
    click("face");
    advanceUntil([] { return game().ui().isOpened<SocialityLookView>(); });
    click("rb3");
    click("bubble06");
    // The choice is read from the model after the server's answer. Only then may the next line be
    // sent, or it could still carry the old bubble.
    advanceUntil([] { return chat().getBubbleId() == 6; });
    // The next line wears it, for everybody.
    advance(std::chrono::seconds(SocialityDefine::SEND_CD + 1));
    // Typed only after the client's own cooldown, which would otherwise hold the line back.
    type("inputTxt", "换了气泡");
    click("btnSend");
    advanceUntil([] { return holds(ChannelType::WORLD, "换了气泡"); });
    EXPECT_EQ(chat().getChannelData(ChannelType::WORLD).back().bubbleId, 6);
    // Both commands run while the chat window is open, and it must stay open through them.
    gm("chatsys 224");
    gm("notice 32");
    EXPECT_TRUE(isOpen<SocialityView>());
}

// The two members hold different posts in guild 1, and the third player joins none. Waiting until
// the member's line is held makes the stranger's empty list meaningful.
TEST_F(ChatPlay, AGuildLineReachesTheSendersGuildOnly) {
    RawPlayer other(server, "second");
    RawPlayer stranger(server, "third");
    gm("guildjoin 1 3");
    other.send(CS_GM_COMMAND{"guildjoin 1 5"});
    advance(1s);
    other.send(CS_CHAT{.channel = 4, .content = "帮派集合"});
    advanceUntil([] { return holds(ChannelType::GUILD, "帮派集合"); });
    EXPECT_TRUE(stranger.received<SC_CHAT>().empty());
}

class BotChat : public AgainstServer {
protected:
    BotChat() : AgainstServer(Link::Memory, {.bots = 3}) {}
};

TEST_F(BotChat, ABotsLineCarriesTheVipTitleAndBubbleOfItsRecord) {
    constexpr int VIP = 5;
    constexpr int FAME_TITLE = 3;
    std::set<std::string> bots;
    for (const int mapId : {101, 102}) {
        for (const auto& actor : server.topic<dev::World>().actorsOn(mapId)) {
            const auto looks = actor->as<MapPlayerRecord>();
            // A bot is an actor with a player's record but no session. This passes over the
            // monsters, which have no such record, and the client's own player, who has a session.
            if (!looks || actor->session) continue;
            // Written straight into the live record, before any bot speaks, so that the line can
            // take these values from nowhere else.
            looks->vip = VIP;
            looks->suffix_title_id = FAME_TITLE;
            bots.insert(actor->id);
        }
    }
    ASSERT_FALSE(bots.empty());
    gm("level 30");
    // A reference to the model's list, so that later searches see the lines that have arrived
    // since.
    const auto& world = SocialityController::getModel().getChannelData(ChannelType::WORLD);
    // Searches anew at each call and keeps no iterator, since the list grows while the test waits.
    const auto fromBot = [&] {
        return std::ranges::find_if(world, [&](const ChatVo& line) { return bots.contains(line.senderId); });
    };
    // The command is repeated at each check until a bot's line has come, so the test does not
    // depend on the first call making one speak.
    advanceUntil([&] {
        gm("botchat");
        return fromBot() != world.end();
    });
    const ChatVo& line = *fromBot();
    EXPECT_EQ(line.senderVip, VIP);
    EXPECT_EQ(line.senderFameId, FAME_TITLE);
    EXPECT_GT(line.bubbleId, 0);
    EXPECT_LT(line.bubbleId, 1000);
}

// A player's own name where the server puts it into a line of markup: it shows as typed.
class NamesInSystemLines : public AgainstServer {
protected:
    static constexpr int CALLED_SWORD = 26010004;

    // Selling asks for the id of the stack in the bag and not for the kind of item. The first
    // stack of that kind is taken; 0 means that there is none.
    static ItemId stackOf(dev::Character& character, int tid) {
        for (const ItemRecord& item : dev::Bag::items(character)) {
            if (item.tid == tid) return item.id;
        }
        return 0;
    }
};

TEST_F(NamesInSystemLines, APlayersNameWithMarkupShowsAsTypedInTheSystemLinesThatNameHim) {
    // A name that is itself a tag: put into a line unescaped, it would be read as a line break and
    // vanish from the text.
    const std::string name = "<br/>";
    RawPlayer player(server, "markup", RawPlayer::Named{name});
    player.gm("level 60");
    // Each case pairs the words that follow the name in the system line with the actions that make
    // the server write it. The words differ, so a line left from an earlier case cannot satisfy a
    // later one.
    const std::pair<std::string, std::function<void()>> cases[] = {
        {"的队伍",
         [&] {
             player.send(CS_CREATE_TEAM{.mission = 1});
             player.send(CS_TEAM_RECRUIT{});
         }},
        {"燃放了",
         [&] {
             player.gm("fireworks 1");
             player.send(CS_USE_BY_TID{.tid = NewYearActivityDefine::fireTid_one, .count = 1});
         }},
        {"出售",
         [&] {
             player.gm(fmt::format("item {} 1", CALLED_SWORD));
             player.send(
                 CS_SALE_ADDNEW{.item_id = stackOf(player.character(), CALLED_SWORD), .count = 1, .total = 500});
             // Leaves only this lambda when it fails, not the test; it guards the back() of the
             // next line. The sale must come first, because its answer holds the index that the
             // call to buyers needs.
             ASSERT_FALSE(player.received<SC_SALE_ADDNEW>().empty());
             player.send(CS_SALE_CHAT{.index = player.received<SC_SALE_ADDNEW>().back().good.index});
         }},
    };
    for (const auto& [after, act] : cases) {
        act();
        advance(0.5s);
        const auto lines = player.received<SC_CHAT_SYSTEM>();
        // Parsing turns the escapes back into the characters a player sees, so the text must begin
        // with, for example, "<br/>" and 的队伍 directly after it. Other system lines may arrive too,
        // hence any and not the last.
        const bool isShownAsTyped = std::ranges::any_of(lines, [&](const SC_CHAT_SYSTEM& line) {
            return zel::parseMarkup(line.content).plainText().starts_with(name + after);
        });
        EXPECT_TRUE(isShownAsTyped) << after;
    }
}

// In the peak competition's battle royale the chat window offers the scene's channel only, whichever tab was chosen.
class ChatInTheRoyale : public AgainstServer {
protected:
    ChatInTheRoyale() : AgainstServer(Link::Sockets, {.bots = 20}) {}

    static PeakCompetitionModel& peak() { return PeakCompetitionController::getModel(); }
    // Takes the check for the map wanted. Being on the map is not enough: the loading must be over
    // too, and the half second lets the windows settle.
    void waitForMap(bool (*isIn)()) {
        advanceUntil([isIn] { return isIn() && !SceneModel::get().getIsChangeMapLoading(); });
        advance(0.5s);
    }
    // Moves the server's clock on and waits until the client has heard of the stage, so the steps
    // after it never run in the old one.
    void nextStage(int stage) {
        gm("clocknext");
        advanceUntil([stage] { return peak().getActivityStage() == stage; });
    }
    // The tabs are named from 1 and the result counts from 0, so rb3 is the entry at index 2.
    std::vector<bool> enabledTabs() {
        std::vector<bool> enabled;
        for (int tab = 1; tab <= SocialityDefine::ChannelTabNum; ++tab)
            enabled.push_back(widget(fmt::format("rb{}", tab)).isEnabled());
        return enabled;
    }
};

TEST_F(ChatInTheRoyale, OnlyTheScenesTabIsOfferedInTheBattleRoyale) {
    gm("level 80");
    // Set shortly before the activity, so that the next move of the clock reaches its first stage.
    gm("clockto 20 59");
    advance(1s);
    nextStage(1);
    PeakCompetitionController::get().requestEnterPrepare();
    waitForMap(MapTypeUtil::isInPeakCompetitionPrepare);
    SocialityController::get().openEnter();
    advance(0.5s);
    // Another tab than the scene's is chosen on purpose before the battle; otherwise the switch
    // checked below could not be seen.
    click("rb1");
    nextStage(2);
    waitForMap(MapTypeUtil::isInPeakCompetitionMultiCombat);
    ASSERT_TRUE(isOpen<SocialityView>());
    EXPECT_EQ(view<SocialityView>().getChannel(), ChannelType::SCENE);
    // Of the six tabs only the third, the scene's, may be pressed.
    EXPECT_EQ(enabledTabs(), (std::vector<bool>{false, false, true, false, false, false}));
    inspect<SocialityView>("battle royale");
    // The count to the battle's start stands beside the chat, not across its edge.
    ASSERT_TRUE(isOpen<PeakCompetitionForeshowView>());
    // The rectangle of the label's parent is taken, so that the whole box around the count must
    // stay clear of the chat and not the digits alone.
    const engine::Rect count =
        view<PeakCompetitionForeshowView>().getChildByPath("labTime")->getParentWidget()->getDerivedRect();
    EXPECT_FALSE(count.intersects(view<SocialityView>().getChildByPath("body")->getDerivedRect()));
}

}  // namespace
