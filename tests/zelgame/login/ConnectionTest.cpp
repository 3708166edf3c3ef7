/*
 * Plays the server's side of a session over a fake transport and checks how the client loses,
 * resumes, gives up or leaves its connection. A test cuts the link or feeds in packets, lets time
 * pass, then looks at the packets sent, the open windows and the global player data. A resume
 * needs the session given on entering the game, so the tests enter first and replace or drop the
 * session where its absence matters. The later tests check what is cleared between two accounts,
 * how server errors are shown, the ping's rhythm and the count of days since the server's opening
 * or merge.
 */
#include <optional>
#include <string>

#include "common/TimeZone.h"
#include "core/Audio.h"
#include "core/CoreEvents.h"
#include "core/GameHooks.h"
#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/engine/audio/AudioManager.h"
#include "platform/ui/rich/RichLabel.h"
#include "protocol/AccountProtocol.h"
#include "protocol/PlayerProtocol.h"
#include "protocol/SysProtocol.h"
#include "protocol/TaskProtocol.h"
#include "schema/audio.h"
#include "support/InGame.h"
#include "texts/login.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/login/LoginController.h"
#include "zelgame/task/TaskController.h"
#include "zelgame/task/model/TaskDefine.h"
#include "zelgame/task/model/TaskModel.h"
#include "zelgame/tip/view/TipDialogView.h"

// The views serve here only as template arguments, so their names are enough.
class DisconnectView;
class LoginView;

namespace {

class GameConnection : public InGame, public Owner {
protected:
    // The 0.2 seconds let the client connect again and send its first packet, a resume or a login,
    // which the tests then count or answer.
    void cutAndReconnect() {
        transport.cut();
        advance(0.2s);
    }
    /// A server that keeps the link alive and says nothing else: the client gives up waiting, and the player takes the
    /// way back to the login screen that it offers.
    void leaveAfterTheSilence(std::chrono::seconds duration, std::optional<std::string> picture = {}) {
        // Each round is one second and one ping, so the link itself never falls silent and only
        // the missing answer can end the wait. The ping carries the device's own time.
        for (auto waited = 0s; waited < duration; waited += 1s) {
            advance(1s);
            receive(SC_SYS_PING{.server_time = GameData::getDeviceTime()});
        }
        EXPECT_FALSE(isOpen<DisconnectView>());
        EXPECT_TRUE(showsText(lang(text::LoginUnanswered)));
        // A picture is taken only where the caller names one.
        if (picture) inspect<TipDialogView>(*picture);
        click("btn_sure");
        EXPECT_TRUE(isOpen<LoginView>());
    }
};

TEST_F(GameConnection, ALostConnectionIsResumed) {
    cutAndReconnect();
    EXPECT_EQ(lastSent<CS_ACCOUNT_RELOGIN>(), (CS_ACCOUNT_RELOGIN{"7", player.id, SESSION}));
    inspect<DisconnectView>();
    // Code 101 resumes at once: the player is online again without his data being sent anew.
    receive(SC_ACCOUNT_RELOGIN{.result = 101});
    EXPECT_FALSE(isOpen<DisconnectView>());
    EXPECT_TRUE(GameData::get().isOnLine());
    advance(7s);
    EXPECT_EQ(sent<CS_SYS_PING2>().size(), 1U);

    bool isRelogin = false;
    // Registered after the first resume, so the flag can only come from the second one.
    EventBus::get().addEventListener<Event::EnterGameEnd>(this,
                                                          [&](const auto& event) { isRelogin = event.isRelogin; });
    cutAndReconnect();
    // Code 102 announces the whole data again, so the window stays until that data has ended, and
    // the entry is then marked as a repeated one.
    receive(SC_ACCOUNT_RELOGIN{.result = 102});
    EXPECT_TRUE(isOpen<DisconnectView>());
    sendPlayerData();
    EXPECT_TRUE(isRelogin);
    EXPECT_FALSE(isOpen<DisconnectView>());
    EXPECT_EQ(sent<CS_PLAYER_ENTER_SCENE_SUCC>().size(), 1U);
}

TEST_F(GameConnection, FifteenAttemptsEndInADialogThatLeadsToTheLoginScreen) {
    // Forgets the connection made on entering, so that only the new attempts are counted.
    transport.attempts.clear();
    transport.answer = FakeTransport::Answer::REFUSE;
    transport.cut();
    // Fifteen attempts within 29 seconds are about two seconds apart. The client still shows that
    // it is reconnecting then, and the dialog follows within the next two seconds.
    advance(29s);
    EXPECT_EQ(transport.attempts.size(), 15U);
    EXPECT_EQ(textOf("label_connecting"), lang(text::Reconnecting));
    advance(2s);
    EXPECT_TRUE(showsText(lang(text::NetworkUnavailable)));
    inspect<TipDialogView>("reconnection-given-up");
    click("btn_sure");
    EXPECT_TRUE(isOpen<LoginView>());

    transport.answer = FakeTransport::Answer::ACCEPT;
    enterGame();
    // After giving up, the player enters by a full login; the old session is not resumed.
    EXPECT_TRUE(sent<CS_ACCOUNT_RELOGIN>().empty());
}

TEST_F(GameConnection, AResumeOrAnEntryThatTheServerLeavesUnansweredLeadsBackToTheLoginScreen) {
    cutAndReconnect();
    ASSERT_EQ(sent<CS_ACCOUNT_RELOGIN>().size(), 1U);
    leaveAfterTheSilence(60s, "resume-unanswered");

    // Answered with a code that neither resumes nor sends the data again, and nothing more.
    enterGame();
    cutAndReconnect();
    // This answer is waited on for 20 seconds, against 60 for a resume with no answer at all.
    receive(SC_ACCOUNT_RELOGIN{.result = 103});
    leaveAfterTheSilence(20s);

    // Resumed, but the player's data never ends.
    enterGame();
    cutAndReconnect();
    receive(SC_ACCOUNT_RELOGIN{.result = 102});
    // The base data is only the first part of what code 102 promises, so its arrival must not end
    // the watch over the entry.
    receive(SC_PLAYER_BASEDATA{player});
    leaveAfterTheSilence(60s);

    // Entered afresh, with the same silence after the entry.
    LoginController::get().doConnect();
    // The packets of the login are fed in only once the connection stands.
    advanceUntil([] { return GameData::get().connected; });
    receive(SC_ACCOUNT_LOGIN{.account_id = "7"});
    receive(SC_ACCOUNT_PLAYERLIST{.players = {{player.id, player.name, player.job, player.sex, player.level}}});
    // This closes the login screen though no player data has come, so the silence that follows is
    // met outside it.
    receive(SC_ENTER_GAME{.session = SESSION});
    EXPECT_FALSE(isOpen<LoginView>());
    leaveAfterTheSilence(60s);
    enterGame();
    EXPECT_TRUE(GameData::get().isOnLine());
}

TEST_F(GameConnection, AnEmptySessionIsNotResumed) {
    // An entry without a session takes the place of the one held, so the next loss is answered by
    // a login with the account.
    receive(SC_ENTER_GAME{});
    cutAndReconnect();
    EXPECT_TRUE(sent<CS_ACCOUNT_RELOGIN>().empty());
    EXPECT_EQ(sent<CS_ACCOUNT_LOGIN>().size(), 1U);

    receive(SC_ACCOUNT_LOGIN{.result = 2});
    EXPECT_FALSE(isOpen<DisconnectView>());
    EXPECT_EQ(textOf("labState"), "账号被封号");

    // Logged in afresh from the game, by a server that never answers.
    enterGame();
    receive(SC_ENTER_GAME{});
    cutAndReconnect();
    // The three logins are the one after the first cut, the one of entering the game again, and
    // the one after this cut.
    ASSERT_EQ(sent<CS_ACCOUNT_LOGIN>().size(), 3U);
    leaveAfterTheSilence(20s);
}

TEST_F(GameConnection, AKickIsNotRetried) {
    // The kick comes before the cut, so the loss that follows is expected: the list of attempts
    // still holds only the first connection.
    receive(SC_SYS_KICK{.reason = 1});
    cutAndReconnect();
    EXPECT_EQ(transport.attempts.size(), 1U);
    EXPECT_TRUE(showsText(lang(text::KickedByOtherLogin)));
    inspect<TipDialogView>("kicked");
    click("btn_sure");
    EXPECT_TRUE(isOpen<LoginView>());

    // A resume answered with a kick awaits nothing more.
    enterGame();
    cutAndReconnect();
    // Here the kick is the answer to the resume. It must also stop the wait for that answer, or
    // the dialog about a silent server would appear later.
    receive(SC_SYS_KICK{.reason = 0});
    advance(15s);
    EXPECT_TRUE(showsText(lang(text::KickedByServer)));
    EXPECT_FALSE(showsText(lang(text::LoginUnanswered)));
}

TEST_F(GameConnection, ARenameReconnectsUnseen) {
    // The client drops and resumes the connection by itself after a rename, so the resume is sent
    // while no window tells of a loss.
    receive(SC_PLAYER_RENAME_RESULT{});
    advance(0.2s);
    EXPECT_FALSE(isOpen<DisconnectView>());
    EXPECT_EQ(sent<CS_ACCOUNT_RELOGIN>().size(), 1U);
    EXPECT_GE(MainPlayData::get().getRenameCd(), 9);

    // The hiding holds for the rename's reconnection alone and must not pass to the next account.
    LoginController::get().doBackLogin();
    enterGame();
    cutAndReconnect();
    EXPECT_TRUE(isOpen<DisconnectView>()) << "the next account's losses are seen again";
}

TEST_F(GameConnection, NothingOfAPlayerOutlastsTheReturnToLogin) {
    bool hasDied = false;
    EventBus::get().addEventListener<Event::MainPlayerDead>(this, [&] { hasDied = true; });
    // The guild's name comes ahead of the base data, which must not wipe it.
    receive(SC_PLAYER_UPDATEATTR{{{AttributeConsts::UPDATE_VIP, 5}, {AttributeConsts::UPDATE_GUILD_NAME, 0, "青云"}}});
    receive(SC_PLAYER_BASEDATA{player});
    EXPECT_EQ(MainPlayData::get().guildName, "青云");
    receive(SC_PLAYER_DEAD{});

    LoginController::get().doBackLogin();
    // Gives a death still under way at the return time to come out, which it must not.
    advance(2s);
    EXPECT_FALSE(hasDied);
    EXPECT_FALSE(GameData::get().session);
    enterGame();
    EXPECT_EQ(MainPlayData::get().vip, 0);
    EXPECT_EQ(MainPlayData::get().guildName, "");
}

// The next account's own list of open functions may come after other parts of its data, which ask it already.
TEST_F(GameConnection, TheFunctionsOpenForOneAccountAreNotOpenForTheNext) {
    // The task report is what adds the team loop, provided that teams are open. The same packet is
    // fed in again below, before the next account's list of functions, and must then add nothing.
    receive(SC_TASK_INFO{});
    ASSERT_TRUE(TaskController::getModel().getAcceptTask(TaskDefine::TeamTaskID)) << "the team loop, once teams open";
    LoginController::get().doBackLogin();
    EXPECT_FALSE(FuncOpenController::get().isFuncOpen(FuncId::Team));
    receive(SC_TASK_INFO{});
    EXPECT_FALSE(TaskController::getModel().getAcceptTask(TaskDefine::TeamTaskID));
}

TEST_F(GameConnection, AServerErrorIsShownWhateverPacketItNamesAndItsArgumentsAsTheyStand) {
    // The arguments fill the places of the text in order, giving 3 and then the stones. The packet
    // number -1 must not keep the text from being shown.
    receive(SC_SYS_ERROR{.packet_id = -1, .text_id = text::GainedCurrency, .args = {"3", "块石头"}});
    advance(1s);
    EXPECT_TRUE(showsText("获得3块石头"));
    // Such as the name of another player, which he chose.
    advance(5s);
    receive(SC_SYS_ERROR{.packet_id = -1, .text_id = text::GainedCurrency, .args = {"<br/>", "&lt;"}});
    advance(1s);
    // The plain text is what remains once the label has read its markup, so a tag or an entity in
    // an argument comes back letter for letter only if it was not taken as markup.
    EXPECT_EQ(widget<zel::RichLabel>("normalNotice").getPlainText(), "获得<br/>&lt;");
}

TEST_F(GameConnection, TheSecondPingGoesEveryTwoSeconds) {
    advance(7s);
    clearSent();
    // Two intervals of two seconds fit into 4.2 seconds, with 0.2 to spare for the steps of the
    // clock.
    advance(4.2s);
    EXPECT_EQ(sent<CS_SYS_PING2>().size(), 2U);
}

TEST_F(GameConnection, TheDaysSinceTheOpeningOrTheLastMergeChooseTheVoiceOfTheDay) {
    game().hooks().isAudioOn = {this, [] { return true; }};
    const auto now = GameData::getDeviceTime();
    // The first day counts as 1, so day 5 began four days ago.
    const auto daysAgo = [now](int day) { return now - std::int64_t{day - 1} * Time::DAY; };
    // Without a merge the opening day chooses the voice. With one the merge day takes its place:
    // opening day 5 has a voice of its own, yet merge day 6 plays another and merge day 2 plays
    // none.
    const struct {
        int openDay;
        std::optional<int> mergeDay;
        std::optional<std::string> voice;
    } cases[] = {
        {5, {}, "xshhuodong"}, {9, {}, "jxhuodong"}, {18, {}, "wxhuodong"}, {6, {}, {}}, {5, 6, "wxhuodong"},
        {9, 7, "jxhuodong"},   {5, 2, {}},
    };
    for (const auto& [openDay, mergeDay, voice] : cases) {
        // Clears the sounds of the case before, so that the list holds only what this date sets
        // off.
        engine::AudioManager::get().effects().stopAll(Audio::EffectChannel);
        receive(SC_SYS_DATE{
            .server_time = now, .open_time = daysAgo(openDay), .merge_time = mergeDay ? daysAgo(*mergeDay) : 0});
        std::vector<std::string> played;
        for (const auto& sound : engine::AudioManager::get().effects().getSounds()) {
            played.push_back(sound.path.substr(sound.path.rfind('/') + 1));
        }
        const auto expected =
            voice ? std::vector{ConfigManager::getAudio(*voice)->res.front() + ".ogg"} : std::vector<std::string>();
        EXPECT_EQ(played, expected) << openDay << " " << mergeDay.value_or(0);
    }
}

TEST_F(GameConnection, DaysCountFromLocalMidnightByTheServersClock) {
    const auto midnight = Time::toStamp({2026, 3, 2});
    // The server opened a minute before midnight. Thirty seconds before midnight and at midnight
    // itself it is still day 1; one second later, though only 61 seconds have passed, it is day 2.
    for (const auto& [offset, day] : {std::pair{-30, 1}, {0, 1}, {1, 2}}) {
        receive(SC_SYS_DATE{.server_time = midnight + offset, .open_time = midnight - 60});
        EXPECT_EQ(GameData::get().getOpenDays(), day);
        EXPECT_EQ(GameData::get().getMergeDays(), 0);
    }
}

TEST_F(GameConnection, DaysCountByTheCalendarWhereTheClockIsPutForward) {
    // Set before any date is converted, since the stamps below depend on the local zone.
    const TimeZone zone("Europe/Berlin");
    // The night of 30 March 2025 has 23 hours.
    const auto opening = Time::getTimeByString("20250329100000");
    const auto midnight = Time::getTimeByString("20250331");
    // From the start of 29 March to this midnight only 47 hours pass. Dividing by 24 would still
    // give day 2 one second later, where the calendar has reached the third day.
    for (const auto& [offset, day] : {std::pair{0, 2}, {1, 3}, {3600, 3}}) {
        receive(SC_SYS_DATE{.server_time = midnight + offset, .open_time = opening, .merge_time = opening});
        EXPECT_EQ(GameData::get().getOpenDays(), day) << offset;
        EXPECT_EQ(GameData::get().getMergeDays(), day) << offset;
    }
}

}  // namespace
