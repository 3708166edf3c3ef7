/*
 * Checks how settings are stored, applied and read back, at the level of the model and without
 * opening a window. Values such as the music volume belong to the whole installation, while
 * others, such as image quality, belong to one account on one server and take effect after a login
 * as that account. The cases therefore change a value, start again or log in as somebody else, and
 * look at what the model and the game's configuration then say. Damaged records are written
 * straight into the preferences before loading.
 */
#include "support/GameTest.h"
#include "zelgame/global/GameData.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/setting/SettingEvents.h"
#include "zelgame/setting/model/SettingModel.h"
#include "zelgame/setting/model/constData/SettingDefine.h"

class StoredSettings : public AtLogin {
protected:
    static SettingModel& settings() { return SettingController::getModel(); }
    // The identity must be in place before the two calls, since the model picks the account's
    // entry by account and server together.
    static void logInAs(const std::string& account, int server) {
        GameData::get().accountId = account;
        GameData::get().serverId = server;
        settings().updateSetting();
        settings().doSetting();
    }
};

TEST_F(StoredSettings, AChangeIsAnnouncedOnceAppliedAndKeptForTheNextRun) {
    EXPECT_TRUE(settings().getValue(SettingDefine::Skill2).isAbsent());
    logInAs("a", 1);
    EXPECT_EQ(game().config().FPS, 45);
    Owner listener;
    std::vector<int> changes;
    EventBus::get().addEventListener<Event::SettingUpdate>(&listener, [&](const Event::SettingUpdate& change) {
        changes.insert(changes.end(), {change.preVal.number(), change.curVal.number()});
    });
    // Setting the same value twice must announce it once: the listener collects one pair, from 2
    // to 1, and the frame rate falls from 45 to 30.
    settings().setValue(SettingDefine::ImageQuality, 1);
    settings().setValue(SettingDefine::ImageQuality, 1);
    EXPECT_THAT(changes, testing::ElementsAre(2, 1));
    EXPECT_EQ(game().config().FPS, 30);
    settings().setValue(SettingDefine::Music, false);
    settings().setIgnoreWorld(true);

    // After a fresh start the values can come only from what was stored. Music is off before any
    // login, while the image quality waits for its owner: account a on server 2 still gets 45
    // frames, on server 1 its own 30.
    boot();
    EXPECT_FALSE(settings().getValue(SettingDefine::Music));
    EXPECT_TRUE(settings().getIgnoreWorld());
    logInAs("a", 2);
    EXPECT_EQ(game().config().FPS, 45);
    logInAs("a", 1);
    EXPECT_EQ(game().config().FPS, 30);
}

TEST_F(StoredSettings, AFourthAccountPushesOutTheOneCreatedFirst) {
    for (const char* account : {"a", "b", "c"}) {
        logInAs(account, 1);
        settings().setValue(SettingDefine::AutoTP, true);
    }
    // Account a is used and changed again here, yet it is the one that d displaces: the order of
    // creation decides, not the last use.
    logInAs("a", 1);
    settings().setValue(SettingDefine::Skill5, true);
    logInAs("d", 1);
    settings().setValue(SettingDefine::AutoTP, true);
    for (const std::string account : {"a", "b", "c", "d"}) {
        logInAs(account, 1);
        EXPECT_EQ(static_cast<bool>(settings().getValue(SettingDefine::AutoTP)), account != "a") << account;
    }
}

TEST_F(StoredSettings, ABadRecordGivesTheDefaultsAndALogLine) {
    using namespace std::string_view_literals;
    struct Case {
        std::string_view record;
        int volume;
        bool isLogged;
    };
    // 45 is the default volume, so it shows that the stored number was refused; a volume must be a
    // number from 0 to 100. The last record needs its sv suffix: a plain literal would end at the
    // zero byte and leave out the junk behind it.
    const Case cases[] = {
        {R"({"accountSettings": {}, "musicVal": 7})", 7, false},
        {R"({"accountSettings": [], "musicVal": true})", 45, true},
        {R"({"accountSettings": [], "musicVal": "7"})", 45, true},
        {R"({"accountSettings": [], "musicVal": 101})", 45, true},
        {R"({"accountSettings": [], "musicVal": -1})", 45, true},
        // A damaged list of accounts costs the accounts alone.
        {R"({"accountSettings": [3], "musicVal": 7})", 7, true},
        {R"({"accountSettings": 3, "musicVal": 7})", 7, true},
        {R"({"musicVal": 7})", 45, true},
        {"[7]", 45, true},
        {"{broken", 45, true},
        {"{\"musicVal\": 7}\0junk"sv, 45, true},
    };
    // Empties the log first, so that the first case is not charged with earlier warnings; each
    // round then takes its own.
    takeWarnings();
    for (const auto& [record, volume, isLogged] : cases) {
        preferences.setString(SettingDefine::ALL_SETTING, std::string(record));
        settings().loadAllSettings();
        EXPECT_EQ(settings().getValue(SettingDefine::MusicVal).number(), volume) << record;
        EXPECT_EQ(!takeWarnings().empty(), isLogged) << record;
    }
}

TEST_F(StoredSettings, AnAccountWhoseEntryIsDamagedLosesOnlyItsOwnSettings) {
    preferences.setString(SettingDefine::ALL_SETTING, R"({"accountSettings": [
        {"accountId": "a", "serverId": 1, "autoTPAlive": true},
        {"accountId": "b", "serverId": "one", "autoTPAlive": true},
        {"accountId": "c", "serverId": 1, "autoTPAlive": true, "imageQuality": 9}], "musicVal": 7})");
    settings().loadAllSettings();
    // Warnings from loading are dropped here, so the single one counted at the end comes from the
    // three logins.
    takeWarnings();
    for (const std::string account : {"a", "b", "c"}) {
        logInAs(account, 1);
        EXPECT_EQ(static_cast<bool>(settings().getValue(SettingDefine::AutoTP)), account != "b") << account;
        EXPECT_EQ(game().config().FPS, 45) << account;
    }
    EXPECT_EQ(settings().getValue(SettingDefine::MusicVal).number(), 7);
    EXPECT_EQ(takeWarnings().size(), 1);
}
