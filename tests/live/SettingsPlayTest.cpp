// The settings window's requests against the development server: a portrait from the picker is kept with the
// character, the battle page asks for an attack mode from level thirty, the system page's return to the city keeps its
// cooldown, and feedback is taken as often and in the form that the feedback page allows; the server takes nothing else
// of them. And the chat's page, which sorts what a second player says.
#include <algorithm>
#include <string>
#include <vector>

#include "core/Audio.h"
#include "core/Config.h"
#include "core/GameConsts.h"
#include "core/base/EventBus.h"
#include "devserver/topics/session/Players.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "platform/ui/Checkbox.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/TextWidget.h"
#include "platform/ui/scroll/ListView.h"
#include "protocol/ChatProtocol.h"
#include "protocol/MapProtocol.h"
#include "protocol/PlayerProtocol.h"
#include "protocol/SettingProtocol.h"
#include "support/WidgetSearch.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/setting/SettingEvents.h"
#include "zelgame/setting/model/constData/SettingDefine.h"
#include "zelgame/setting/view/SettingView.h"
#include "zelgame/sociality/SocialityController.h"
#include "zelgame/sociality/model/SocialityModel.h"
#include "zelgame/sociality/model/constData/SocialityDefine.h"
#include "zelgame/sociality/view/SocialityView.h"

namespace {

using namespace std::chrono_literals;

// The man's portraits in the picker, from the first.
constexpr int THIRD_PORTRAIT = 1003;
constexpr int PORTRAIT_OF_VIP3 = 1005;
// Positions in the picker count from 0: 2 is portrait 1003 and 4 is portrait 1005.
constexpr int PICKER_THIRD = 2;
constexpr int PICKER_VIP3 = 4;

// Counts copies of the text and not bytes, so that a text of so many Chinese characters can be
// built although each takes three bytes in UTF-8.
std::string repeated(std::string_view text, int times) {
    std::string whole;
    for (int i = 0; i < times; ++i) whole += text;
    return whole;
}

}  // namespace

// Sets what the client shows, read from MainPlayData, beside what the server holds for the
// session, read from dev::baseData. A request that is refused must leave both as they were, so the
// tests look at both sides after letting time pass.
class SettingsPlay : public AgainstServer {
protected:
    SettingsPlay() : AgainstServer(Link::Sockets) {}
    // Static, like chatHolds, so that the waiting lambdas can call it without capturing the
    // fixture; the stored values need the session and so the object.
    static int shownPortrait() { return MainPlayData::get().avatar; }
    int storedPortrait() { return dev::baseData(session()).avatar; }
    int storedMode() { return dev::baseData(session()).pk_mode; }
    static bool chatHolds(ChannelType channel, std::string_view part) {
        return std::ranges::any_of(SocialityController::getModel().getChannelData(channel),
                                   [part](const ChatVo& line) { return line.content.find(part) != std::string::npos; });
    }
    /// The HUD's chat strip.
    bool stripShows(std::string_view part) const {
        const auto& lines = widget<zel::ListView>("message");
        for (int index = 0; index < lines.getItemCount(); ++index) {
            if (WidgetSearch::textOf(*lines.getItem(index)).find(part) != std::string::npos) return true;
        }
        return false;
    }
    // Opens the picker from the portrait and clicks one entry. The picker stays open after a pick,
    // so later picks in the same window click the list directly.
    void pickPortrait(int position) {
        click("pbAvatarBg");
        click(fmt::format("pgvList/{}", position));
    }
};

TEST_F(SettingsPlay, APortraitFromThePickerIsKeptWithTheCharacterAndOnlyThoseHeMayHaveAreTaken) {
    open<SettingView>();
    pickPortrait(PICKER_THIRD);
    // Waits for the client's value and then compares the server's, so the pick has to arrive on
    // both sides.
    advanceUntil([] { return shownPortrait() == THIRD_PORTRAIT; });
    EXPECT_EQ(storedPortrait(), THIRD_PORTRAIT);
    click("pgvList/" + std::to_string(PICKER_VIP3));
    // A refusal changes no value that could be waited for, so a fixed second passes before the
    // check.
    advance(1s);
    EXPECT_TRUE(showsText("VIP3可使用该头像"));

    // What the picker never asks for: a woman's portrait, one above his VIP level, and ones that are not there.
    for (const int portrait : {2001, PORTRAIT_OF_VIP3, 4242, 0}) sendNetMsg(CS_UPDATE_AVATAR{portrait});
    // The four requests go out in a row past the picker's own check; the second gives any of them
    // that was taken the time to change a value.
    advance(1s);
    EXPECT_EQ(storedPortrait(), THIRD_PORTRAIT);
    EXPECT_EQ(shownPortrait(), THIRD_PORTRAIT);

    // The same entry that was refused above is taken once the level is 3, so the level alone
    // decides.
    gm("vip 3");
    click("pgvList/" + std::to_string(PICKER_VIP3));
    advanceUntil([] { return shownPortrait() == PORTRAIT_OF_VIP3; });
    // Logging in again on the same account shows that the portrait comes back with the character
    // and was not just left over in the running client.
    returnToLogin();
    logIn("first");
    EXPECT_EQ(shownPortrait(), PORTRAIT_OF_VIP3);
}

TEST_F(SettingsPlay, FeedbackIsTakenOnceInItsIntervalAndOnlyOfAKindAndALengthThatThePageSends) {
    std::vector<int> answers;
    const Owner listening;
    // Keeps each answer's result in the order of arrival, so that one comparison at the end covers
    // all six requests.
    EventBus::get().addEventListener<Event::SettingAdviseSubmitReturn>(
        &listening, [&answers](const Event::SettingAdviseSubmitReturn& answer) { answers.push_back(answer.result); });
    open<SettingView>(SettingDefine::TabAdvise);
    type("ebInput", "任务列表的字再大一些就好了");
    click("btnSubmit");
    advanceUntil([this] { return showsText("提交成功"); });

    // Goes out right after the accepted feedback and is well formed, so only the interval can turn
    // it down.
    sendNetMsg(CS_SUBMIT_ADVICE{.kind = 1, .content = "再说一句"});
    advance(std::chrono::seconds(SettingDefine::AdviseSubmitInterval));
    // The interval is over by now, so this and the next two are refused for their form: a kind
    // that the page does not send, an empty text, and a text one character too long.
    sendNetMsg(CS_SUBMIT_ADVICE{.kind = 3, .content = "不知何种"});
    sendNetMsg(CS_SUBMIT_ADVICE{.kind = 1, .content = ""});
    sendNetMsg(CS_SUBMIT_ADVICE{.kind = 1, .content = repeated("字", SettingDefine::AdviseWordNum + 1)});
    // A text of exactly the greatest length is still taken. It follows three refusals at once,
    // which shows that a refused request does not start the interval anew.
    sendNetMsg(CS_SUBMIT_ADVICE{.kind = 2, .content = repeated("字", SettingDefine::AdviseWordNum)});
    // One answer for the button's feedback and five for the requests sent by hand.
    advanceUntil([&answers] { return answers.size() == 6; });
    constexpr int ACCEPTED = 0;
    constexpr int REFUSED = 1;
    constexpr int TOO_SOON = 2;
    EXPECT_EQ(answers, (std::vector{ACCEPTED, TOO_SOON, REFUSED, REFUSED, REFUSED, ACCEPTED}));
}

TEST_F(SettingsPlay, TheBattlePageAsksForAModeFromLevelThirtyAndTheServerTakesOnlyTheModesThereAre) {
    open<SettingView>(SettingDefine::Attack);
    click("wtMode2");
    // Below level thirty the click brings a message and no change, so there is nothing to wait for
    // but time.
    advance(1s);
    EXPECT_TRUE(showsText("30级后才能切换攻击模式"));
    EXPECT_EQ(storedMode(), GameConsts::PK_MODE_PEACE);
    close<SettingView>();

    gm("level 30");
    advance(2s);
    open<SettingView>(SettingDefine::Attack);
    click("wtMode2");
    // From here on the mode differs from the one the character began with, so the bad requests
    // below have something to spoil.
    advanceUntil([] { return MainPlayData::get().pkMode == GameConsts::PK_MODE_FORECE; });
    EXPECT_EQ(storedMode(), GameConsts::PK_MODE_FORECE);
    EXPECT_TRUE(isVisible("wtMode2/wt2"));
    // Modes that no row asks for.
    for (const int mode : {-1, 4, 42}) sendNetMsg(CS_PLAYER_CHANGE_PKMODE{mode});
    // The last two checks need this pause: read at once, the values would be unchanged whether or
    // not the server took a mode.
    advance(1s);
    EXPECT_EQ(storedMode(), GameConsts::PK_MODE_FORECE);
    EXPECT_EQ(MainPlayData::get().pkMode, GameConsts::PK_MODE_FORECE);
}

TEST_F(SettingsPlay, TheReturnToTheCityTakesThePlayerHomeOnceInItsCooldownAndNeverWhileDead) {
    constexpr int FIELD = 102;
    constexpr int CITY = 101;
    // Gives back a predicate that advanceUntil can poll and that a check can call on the spot with
    // a second pair of brackets. The inner lambda copies mapId, since the parameter is gone by the
    // time it runs.
    const auto standsOn = [this](int mapId) {
        return [this, mapId] { return dev::baseData(session()).map_id == mapId; };
    };
    const auto arrived = [] { return !game().ui().isOpened("LoadingView"); };
    gm(fmt::format("map {}", FIELD));
    // First the server's map and then the client's loading window, so that the clicks that follow
    // meet a map that is ready.
    advanceUntil(standsOn(FIELD));
    advanceUntil(arrived);
    open<SettingView>();
    click("btnReturnCity");
    advanceUntil(standsOn(CITY));
    EXPECT_FALSE(isOpen<SettingView>());

    // Requests that the client holds back for the ten seconds.
    gm(fmt::format("map {}", FIELD));
    advanceUntil(standsOn(FIELD));
    advanceUntil(arrived);
    // Sent without the button, so it is the server that has to hold the cooldown begun by the
    // return just made.
    sendNetMsg(CS_MAP_RETURN{});
    advance(2s);
    EXPECT_TRUE(standsOn(FIELD)());
    // With these ten seconds the cooldown has run out, so that the next request can fail only
    // because the player is dead.
    advance(10s);
    gm("die");
    sendNetMsg(CS_MAP_RETURN{});
    advance(2s);
    EXPECT_TRUE(standsOn(FIELD)()) << "the dead go nowhere";
}

TEST_F(SettingsPlay, TheChatsOwnSettingsDropASecondPlayersWorldLinesAndKeepTheWorldOffTheStripUntilTurnedBack) {
    gm("level 30");
    RawPlayer other(server, "second");
    advance(1s);
    SocialityController::get().openEnter();
    advance(0.5s);
    click("btnSetting");
    advanceUntil([] { return game().ui().isOpened("ChatSettingView"); });
    // The two options act in different places: the first keeps other players' world lines out of
    // the channel's data, the second takes the world channel off the HUD's strip.
    click("wtIgnoreWorld");
    click("wtAddWorld");
    close<SettingView>();
    close<SocialityView>();

    other.send(CS_CHAT{.channel = 2, .content = "旁人之言"});
    // The player's own line shows that the channel still works: it must reach the channel's data
    // while the other's line, sent before it, must not.
    SocialityController::get().doSendMsg(ChannelType::WORLD, 0, "自己之言");
    advanceUntil([] { return chatHolds(ChannelType::WORLD, "自己之言"); });
    // The two lines come from different connections, so the other's could still be on its way when
    // the own line is in.
    advance(1s);
    EXPECT_FALSE(chatHolds(ChannelType::WORLD, "旁人之言"));
    EXPECT_FALSE(stripShows("自己之言"));

    open<SettingView>(SettingDefine::TabChat);
    // The same two options, now turned back on the settings window's chat page instead of in the
    // chat's own window.
    click("wtIgnoreWorld");
    click("wtAddWorld");
    close<SettingView>();
    // The second player spoke a short while ago, and another line inside the sending cooldown
    // might not be taken.
    advance(std::chrono::seconds(SocialityDefine::SEND_CD));
    other.send(CS_CHAT{.channel = 2, .content = "旁人又言"});
    advanceUntil([] { return chatHolds(ChannelType::WORLD, "旁人又言"); });
    EXPECT_TRUE(stripShows("旁人又言"));
}

// What the window changed holds at the next start of the program: the device's sound, this account's picture rate,
// masks and revival, the chat's options and the groups that the custom attack mode spares.
TEST_F(SettingsPlay, WhatTheWindowChangedHoldsWhenTheProgramStartsAgain) {
    gm("level 30");
    open<SettingView>(SettingDefine::TabSys);
    // Each click below moves an option away from its starting state, so that the checks after the
    // restart cannot pass on defaults.
    click("wtMusic/scChoose");
    click("wt1");
    click("wtTitle");
    // Opening the window again with another tab changes the page without closing it in between.
    open<SettingView>(SettingDefine::TabHang);
    click("wtTp");
    open<SettingView>(SettingDefine::TabChat);
    click("wtIgnoreWorld");
    open<SettingView>(SettingDefine::Attack);
    click("friends");
    close<SettingView>();

    shutDown();
    boot();
    // The same account has to log in, because the picture rate, the masks and the revival are kept
    // for the account.
    logIn("first");
    // Read before the settings window is opened, so the window cannot be what applied the rate.
    EXPECT_EQ(game().config().FPS, SettingDefine::FPS.front()) << "the picture rate is applied at the login";
    EXPECT_FALSE(game().audio().isMusicPlaying());
    open<SettingView>(SettingDefine::TabSys);
    EXPECT_FALSE(widget<zel::Checkbox>("wtMusic/scChoose").isSelected());
    EXPECT_TRUE(widget<zel::RadioButton>("wt1").isSelected());
    EXPECT_TRUE(widget<zel::Checkbox>("wtTitle").isSelected());
    // The row takes the click, but the state is read from the box inside it; the friends row below
    // works the same way.
    open<SettingView>(SettingDefine::TabHang);
    EXPECT_TRUE(widget<zel::Checkbox>("wtTp/pbBox").isSelected());
    open<SettingView>(SettingDefine::TabChat);
    EXPECT_TRUE(widget<zel::Checkbox>("wtIgnoreWorld").isSelected());
    open<SettingView>(SettingDefine::Attack);
    EXPECT_TRUE(widget<zel::Checkbox>("friends/pbGou").isSelected());
    close<SettingView>();
}
