#include "support/GameTest.h"
#include "zelgame/global/GameData.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/setting/SettingEvents.h"
#include "zelgame/setting/model/SettingModel.h"
#include "zelgame/setting/model/constData/SettingDefine.h"

class StoredSettings : public AtLogin {
protected:
    static SettingModel& settings() { return SettingController::getModel(); }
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
    settings().setValue(SettingDefine::ImageQuality, 1);
    settings().setValue(SettingDefine::ImageQuality, 1);
    EXPECT_THAT(changes, testing::ElementsAre(2, 1));
    EXPECT_EQ(game().config().FPS, 30);
    settings().setValue(SettingDefine::Music, false);
    settings().setIgnoreWorld(true);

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
    const std::pair<std::string_view, int> cases[] = {
        {R"({"accountSettings": {}, "musicVal": 7})", 7},
        {R"({"accountSettings": [], "musicVal": true})", 45},
        {R"({"accountSettings": [], "musicVal": "7"})", 45},
        {R"({"accountSettings": [3], "musicVal": 7})", 45},
        {R"({"accountSettings": 3, "musicVal": 7})", 45},
        {R"({"musicVal": 7})", 45},
        {"[7]", 45},
        {"{broken", 45},
        {"{\"musicVal\": 7}\0junk"sv, 45},
    };
    takeWarnings();
    for (const auto& [record, volume] : cases) {
        preferences.setString(SettingDefine::ALL_SETTING, std::string(record));
        settings().loadAllSettings();
        EXPECT_EQ(settings().getValue(SettingDefine::MusicVal).number(), volume) << record;
        EXPECT_EQ(takeWarnings().empty(), volume == 7) << record;
    }
}
