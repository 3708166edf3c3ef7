// Chat between two players from the HUD: an emote and the player's place go out to the world from the chat window,
// and the other player's place and the item he shows come back as links that the player follows with a tap.
#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "common/TempFolder.h"
#include "core/utils/WebUtil.h"
#include "devserver/topics/pet/PetStore.h"
#include "devserver/topics/world/World.h"
#include "live/support/PlayThrough.h"
#include "live/support/RawPlayer.h"
#include "live/support/SocketPlayer.h"
#include "platform/base/Files.h"
#include "platform/base/Owner.h"
#include "platform/engine/loop/Director.h"
#include "platform/ui/rich/RichLabel.h"
#include "protocol/ChatProtocol.h"
#include "protocol/MapProtocol.h"
#include "protocol/PetProtocol.h"
#include "protocol/TeamProtocol.h"
#include "support/PictureLook.h"
#include "zelgame/friend/model/constData/FriendDefine.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/lookOther/LookOtherController.h"
#include "zelgame/lookOther/model/LookOtherDefine.h"
#include "zelgame/lookOther/view/LookOtherView.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/sociality/SocialityController.h"
#include "zelgame/sociality/model/SocialityModel.h"
#include "zelgame/sociality/model/constData/SocialityDefine.h"
#include "zelgame/sociality/view/SocialityView.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/team/model/TeamModel.h"

namespace {

constexpr int WORLD_CHANNEL = 2;
/// The field where the two players meet.
constexpr int MEETING_MAP = 102;
/// The emote that the player picks, by its number from 1.
constexpr int EMOTE = 7;
/// The emote and the item that the other player's lines carry.
constexpr auto HIS_EMOTE = "/015";
constexpr auto SHOWN_ITEM = "chatitem 2010001";
/// How near the link's point a walk ends.
constexpr float WALK_ENDS_WITHIN = 60;
/// A little more than a channel's pause between two lines.
constexpr auto PAUSE_BETWEEN_LINES = std::chrono::seconds(SocialityDefine::SEND_CD + 1);

template <class Player>
bool fellowHeard(Player& player, const std::string& part, std::optional<int> channel = {}) {
    const auto lines = player.template received<SC_CHAT>();
    return std::ranges::any_of(lines, [&part, channel](const SC_CHAT& line) {
        return line.message.content.find(part) != std::string::npos && (!channel || line.message.channel == *channel);
    });
}

bool worldHolds(const std::string& part) {
    const auto& lines = SocialityController::getModel().getChannelData(ChannelType::WORLD);
    return std::ranges::any_of(lines,
                               [&part](const ChatVo& line) { return line.content.find(part) != std::string::npos; });
}

/// The newest row of the chat window whose words hold the part.
Ptr<zel::RichLabel> shownLine(const BaseView& chat, const std::string& part) {
    Ptr<zel::RichLabel> found;
    const std::function<void(Ptr<zel::Widget>)> visit = [&](Ptr<zel::Widget> widget) {
        if (!widget->isVisible()) return;
        const auto words = widget.as<zel::RichLabel>();
        if (words && words->getText().find(part) != std::string::npos) found = words;
        for (const auto& child : widget->getWidgets()) visit(child);
    };
    visit(chat.getRootWidget());
    return found;
}

/// Pixels of a clear blue where the widget draws, which no text colour of the game's is: a blue heart's.
long bluePixelsOf(zel::Widget& widget) {
    engine::Director& director = game().director();
    const engine::Rect drawn = PictureLook::drawnArea(director, widget);
    const engine::Image screen = director.captureFrame();
    const engine::PixelRect area = PictureLook::pixelsOf(drawn, screen);
    long count = 0;
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            const engine::Pixel& pixel = screen.at(x, y);
            count += pixel.b > pixel.r + 100 && pixel.b > pixel.g + 40;
        }
    }
    return count;
}

}  // namespace

class PlayThroughChat : public PlayThrough {
protected:
    Owner owner;

    /// The player and a fellow on the wire, both at level 30, on one map, once what the level brings has been played.
    void bringToTheMap(RawPlayer& fellow) {
        gm("level 30");
        fellow.gm("level 30");
        fellow.send(CS_MAP_ENTER{});
        advance(1s);
        // The level's task walks the player to its giver, whose offer comes up when he arrives, whenever that is: what
        // the level brings is played before the chat window opens, rather than coming up over it or the HUD.
        playWhatComes();
    }
    /// From the HUD's chat strip to the world's tab of the chat window.
    void openWorldChat() {
        if (!game().ui().isOpened("SocialityView")) {
            click("conMsg/bg/message");
            waitFor("SocialityView");
            advance(1s);  // it slides in from the left
        }
        click("rb1");
    }
    /// Taps the first link of the chat window's newest row that holds the part.
    void tapLinkOf(const std::string& part) {
        Ptr<zel::RichLabel> line;
        awaitThat(fmt::format("the row of {}", part),
                  [&] { return static_cast<bool>(line = shownLine(*game().ui().getOpenedUI("SocialityView"), part)); });
        const auto link = line->getLinkScreenCenter(0);
        ASSERT_TRUE(link.has_value()) << part << " shows no link";
        tap(*link);
        advance(0.5s);
    }
};

// A voice is uploaded under the name that its chat line names, once: another upload under a name already taken, by
// whoever sends it, is refused and the voice that came first stays.
TEST_F(PlayThroughChat, AVoiceIsStoredOnceAndAnotherUnderItsNameIsRefused) {
    const TempFolder recorded;
    const auto upload = [&](const std::string& bytes) {
        std::optional<bool> answer;
        WebUtil::get().uploadVoice(recorded.write("voice.ogg", bytes), {owner, [&answer](bool ok) { answer = ok; }},
                                   "voice_1.ogg");
        advanceUntil([&answer] { return answer.has_value(); });
        return *answer;
    };
    EXPECT_TRUE(upload("OggS the first"));
    EXPECT_FALSE(upload("OggS another"));
    EXPECT_EQ(readFile(voiceFolder() + "/voice_1.ogg"), "OggS the first");
}

TEST_F(PlayThroughChat, AnEmoteAndThePlayersPlaceGoOutAndTheOtherPlayersPlaceAndItemComeBackAsLinks) {
    RawPlayer fellow(server, "fellow");
    bringToTheMap(fellow);
    openWorldChat();
    type("inputTxt", "你好");
    click("face");
    waitFor("SocialityLookView");
    advance(0.5s);  // the window rises above the panel
    click(fmt::format("gb_faceView/{}", EMOTE - 1));
    EXPECT_EQ(textOf("inputTxt"), fmt::format("你好{}{:03}", SocialityDefine::FaceCharacter, EMOTE));
    click("btnSend");
    awaitThat("the emote at the other end", [&fellow] {
        return fellowHeard(fellow, fmt::format("你好{}{:03}", SocialityDefine::FaceCharacter, EMOTE));
    });
    advance(PAUSE_BETWEEN_LINES);
    click("pos");
    const std::string place = fmt::format("{{pos;{};", MainPlayData::get().mapId);
    awaitThat("the place at the other end", [&] { return fellowHeard(fellow, place); });

    // The other player answers from the field with his place, which the player goes to from the line's link.
    fellow.gm("item 10034 1");  // a pair of fly shoes
    fellow.send(CS_MAP_FLYMAP{.map_id = MEETING_MAP});
    fellow.send(CS_MAP_ENTER{});
    advance(1s);
    const auto him = server.topic<dev::World>().find(fellow.id());
    ASSERT_TRUE(him && him->mapId == MEETING_MAP);
    const engine::Vec2 there{him->position.x, him->position.y};
    fellow.send(CS_CHAT{.channel = WORLD_CHANNEL,
                        .content = fmt::format("来这里{}{{pos;{};{};{}}}", HIS_EMOTE, him->mapId,
                                               static_cast<int>(there.x), static_cast<int>(there.y))});
    awaitThat("his line with its emote", [] { return worldHolds("faces/f015.png"); });
    tapLinkOf("来这里");
    waitForMap(MEETING_MAP);
    awaitThat("the walk to him", [&there] {
        const auto at = SceneController::getMainPlayerPosition();
        return at && (*at - there).length() < WALK_ENDS_WITHIN;
    });
    openWorldChat();

    // He shows an item in the world's channel; its link opens the item's tip.
    fellow.gm(SHOWN_ITEM);
    awaitThat("his item's line", [] { return worldHolds("获得了"); });
    tapLinkOf("获得了");
    waitFor("ItemTipsView");
    backToHud();
}

// An emoji that either player types shows as itself, in its own colours, in the input, in the line the other hears and
// in the line that comes back; its bytes go over the wire as typed.
TEST_F(PlayThroughChat, AnEmojiShowsInItsOwnColoursInTheInputAndInTheLinesOfBothPlayers) {
    RawPlayer fellow(server, "fellow");
    bringToTheMap(fellow);
    openWorldChat();
    type("inputTxt", "我的心💙");
    if (PictureLook::READS_PIXELS) {
        EXPECT_GT(bluePixelsOf(widget<zel::Widget>("inputTxt")), 100) << "the input shows the emoji";
    }
    click("btnSend");
    awaitThat("the emoji at the other end", [&fellow] { return fellowHeard(fellow, "我的心💙", WORLD_CHANNEL); });

    advance(PAUSE_BETWEEN_LINES);
    fellow.send(CS_CHAT{.channel = WORLD_CHANNEL, .content = "他的心💙👍"});
    awaitThat("his line", [] { return worldHolds("他的心💙"); });
    advance(0.5s);
    for (const auto* part : {"我的心", "他的心"}) {
        const auto line = shownLine(*game().ui().getOpenedUI("SocialityView"), part);
        ASSERT_TRUE(line) << part;
        if (PictureLook::READS_PIXELS) {
            EXPECT_GT(bluePixelsOf(*line), 100) << part << "'s line shows the emoji";
        }
    }
    inspect<SocialityView>("emoji in the lines");

    // A flag or a skin tone from another player's keyboard, which the emoji font draws only in parts, comes whole.
    advance(PAUSE_BETWEEN_LINES);
    fellow.send(CS_CHAT{.channel = WORLD_CHANNEL, .content = "旗🇨🇳👍🏽"});
    awaitThat("his flag", [] { return worldHolds("旗🇨🇳👍🏽"); });
    advance(0.5s);
    EXPECT_TRUE(shownLine(*game().ui().getOpenedUI("SocialityView"), "旗🇨🇳👍🏽"));
}

// Each shows a pet off from its window: the world hears it with a link that opens the pet in the lookup. A pet of
// somebody else's, or one's own again at once, reaches nobody.
TEST_F(PlayThroughChat, PetsShownOffReachTheOtherAsLinksThatOpenThemInTheLookupAndNoOtherPetIsShown) {
    RawPlayer fellow(server, "fellow");
    bringToTheMap(fellow);
    fellow.gm("pet 103");
    advance(1s);
    const auto& his = dev::PetStore::petsOf(fellow.character());
    ASSERT_FALSE(his.empty());
    const std::string petLink = fmt::format("22&#{};{}", fellow.id(), his.front().id);
    const auto linksHeard = [] {
        const auto& lines = SocialityController::getModel().getChannelData(ChannelType::WORLD);
        return std::ranges::count_if(lines,
                                     [](const ChatVo& line) { return line.content.find("22&#") != std::string::npos; });
    };
    const auto& mine = dev::PetStore::petsOf(*server.characters().find(MainPlayData::get().playerId));
    fellow.send(CS_PET_SHOW{.pet_id = mine.empty() ? "pet-of-nobody" : mine.front().id});
    fellow.send(CS_PET_SHOW{.pet_id = "pet-of-nobody"});
    fellow.send(CS_PET_SHOW{.pet_id = his.front().id});
    fellow.send(CS_PET_SHOW{.pet_id = his.front().id});
    awaitThat("his pet's line", [&petLink] { return worldHolds(petLink); });
    advance(1s);
    EXPECT_EQ(linksHeard(), 1);

    backToHud();
    openWorldChat();
    advance(0.5s);
    inspect<SocialityView>("a pet shown off");
    tapLinkOf("快来看看我的美人");
    waitFor("LookOtherView");
    const auto lookup = game().ui().getOpenedUI<LookOtherView>();
    EXPECT_EQ(lookup->getSelectPageIndex(), LookOtherDefine::LookTab::Pet);
    EXPECT_EQ(LookOtherController::getModel().roleBaseInfo().id, fellow.id());
    backToHud();

    // The player shows his own off from the pet window, and the fellow hears the link to it.
    gm("pet 101");
    advanceUntil([] { return PetModel::get().getPetCount() > 0; });
    // The first companion opens her function, whose show flies the button into the HUD.
    playWhatComes();
    tapHud("btnGirl");
    waitFor("PetNatureView");
    click("btnShowOff");
    const std::string myLink = fmt::format("22&#{};", MainPlayData::get().playerId);
    awaitThat("the player's pet's line at the other end", [&fellow, &myLink] {
        const auto lines = fellow.received<SC_PLAYER_CHAT_SYSTEM>();
        return std::ranges::any_of(lines, [&myLink](const SC_PLAYER_CHAT_SYSTEM& line) {
            return line.content.find(myLink) != std::string::npos;
        });
    });
    backToHud();
}

// Two players who share a guild, a team and a map, each on a connection of his own, talk in every channel that the
// window writes in, and in private: each line reaches the other in its channel, and his answer shows in that tab.
TEST_F(PlayThroughChat, TwoPlayersOverSocketsHearEachOtherInEveryChannelTheyShareAndInPrivate) {
    gm("level 30");
    SocketPlayer fellow(server, config.SvrList.at(0).port, "fellow", [this] { step(); });
    fellow.gm("level 30");
    fellow.send(CS_MAP_ENTER{});
    gm("guildjoin 1 3");
    fellow.gm("guildjoin 1 5");
    playWhatComes();
    // The fellow leads a team and asks the player in, who says yes in the question that comes.
    fellow.send(CS_CREATE_TEAM{.mission = 1});
    advance(0.5s);
    fellow.send(CS_TEAM_INVITE{.player_id = MainPlayData::get().playerId});
    waitFor("TipDialogView");
    click("btn_sure");
    awaitThat("the fellow in the team", [] { return TeamController::getModel().getTeamMemberNum() == 2; });
    backToHud();

    struct Channel {
        int tab;
        int number;
    };
    // The tabs of the world, the guild, the scene and the team.
    constexpr Channel SHARED[] = {{1, 2}, {2, 4}, {3, 6}, {4, 3}};
    openWorldChat();
    for (const auto& [tab, number] : SHARED) {
        SCOPED_TRACE(tab);
        click(fmt::format("rb{}", tab));
        const std::string said = fmt::format("第{}频道你好", tab);
        type("inputTxt", said);
        click("btnSend");
        awaitThat("the line at the other end", [&] { return fellowHeard(fellow, said, number); });
        const std::string answer = fmt::format("第{}频道收到", tab);
        fellow.send(CS_CHAT{.channel = number, .content = answer});
        awaitThat("his answer in the tab",
                  [&] { return static_cast<bool>(shownLine(*game().ui().getOpenedUI("SocialityView"), answer)); });
    }
    backToHud();

    fellow.send(CS_CHAT{.channel = 7, .content = "悄悄话", .target_id = MainPlayData::get().playerId});
    awaitThat("his private line", [&fellow] {
        const auto chat = SocialityController::getModel().privateChats().find(fellow.id());
        return chat && !chat->messages.empty();
    });
    // The friends' window from the chat strip: his row among the recent contacts opens the private page.
    click("friends");
    waitFor("FriendView");
    advance(0.5s);
    if (!isVisible("lvRecent/0")) click("titleRecent");
    click("lvRecent/0");
    advance(0.5s);
    awaitThat("his private line on the page", [this] { return showsText("悄悄话"); });
    type("inputText", "回你一句");
    click("send");
    awaitThat("the private answer at the other end", [&fellow] { return fellowHeard(fellow, "回你一句", 7); });
    backToHud();
}
