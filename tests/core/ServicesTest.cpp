/*
 * Runs three services against real files in temporary folders: a configuration built up from JSON
 * overlays, an SQLite wrapper and a recorder that charges heap growth to scopes. The overlay calls
 * return an empty optional on success and the text of the problem otherwise. The database mixes a
 * false result, a status number and exceptions, and the recorder reports through the log. After a
 * failure, each Config case also checks that the earlier values are still there.
 */
#include <gmock/gmock.h>

#include "common/LogCapture.h"
#include "common/TempFolder.h"
#include "core/Config.h"
#include "core/Sqlite.h"
#include "core/debug/Memdetect.h"
#include "platform/base/Files.h"

TEST(Config, AFileIsLaidOverTheBuildsValuesAndTheDefaults) {
    Config config = Config::shipped();
    EXPECT_EQ(config.overlay(R"({"Debug": true, "timeScale": 2, "ShowLogoList": null,
                                 "SvrList": [{"sid": 7, "ip": "10.0.0.1"}]})"),
              std::nullopt);
    EXPECT_TRUE(config.Debug);
    EXPECT_EQ(config.timeScale, 2);
    EXPECT_FALSE(config.ShowLogoList);
    ASSERT_EQ(config.SvrList.size(), 1U);
    EXPECT_EQ(config.SvrList[0].ip, "10.0.0.1");
    // The JSON names neither this key nor FPS, so both values must come through the overlay
    // untouched.
    EXPECT_EQ(config.pfname, "tarnwick");
    EXPECT_EQ(config.FPS, 60);
}

TEST(Config, AFaultIsNamedAndChangesNothing) {
    using namespace std::string_view_literals;
    // The cases that set Debug to false beside a fault show that a partly good file is not half
    // applied. The last case needs its sv suffix: built from a plain literal, the view would end
    // at the NUL and hold valid JSON.
    const std::pair<std::string_view, const char*> CASES[] = {
        {R"({"Debug": false, "Typo": 1})", "unknown key \"Typo\""},
        {R"({"Debug": false, "FPS": "60"})", "\"FPS\" must be a whole number"},
        {R"({"FPS": 0})", "\"FPS\" must be above 0"},
        {R"({"SId": 99999999999})", "\"SId\""},
        {R"({"designSize": {"height": 0}})", "\"designSize\""},
        {R"({"SvrList": [{}, {"port": true}]})", "\"SvrList[1].port\""},
        {"[]", "must be an object"},
        {"{", "parse error"},
        {R"({"Debug": false} x)", "parse error"},
        {"{\"Debug\": false}\0x"sv, "NUL byte"},
    };
    for (const auto& [json, problem] : CASES) {
        Config config;
        // Success becomes an empty text here, which holds none of the expected problems, so a
        // fault that is let through fails the test.
        EXPECT_THAT(config.overlay(json).value_or(""), testing::HasSubstr(problem));
        EXPECT_TRUE(config.Debug);
    }
}

TEST(Config, ThePrivateFileCountsOnlyWithItsSwitchAndAFaultInItNamesIt) {
    const TempFolder folder;
    Config config;
    EXPECT_EQ(config.overlayPrivate(folder.path()), std::nullopt) << "start-up goes on without one";
    const std::string file = folder.write(Config::PRIVATE_FILE, R"({"DefaultUserName": "tester"})");
    // The file exists by now, but IsPrivate is still off, so it is passed over without an error.
    EXPECT_EQ(config.overlayPrivate(folder.path()), std::nullopt);
    EXPECT_FALSE(config.DefaultUserName);
    config.IsPrivate = true;
    EXPECT_EQ(config.overlayPrivate(folder.path()), std::nullopt);
    EXPECT_EQ(config.DefaultUserName, "tester");
    folder.write(Config::PRIVATE_FILE, R"({"DefaultUserName": 5})");
    EXPECT_THAT(config.overlayPrivate(folder.path()).value_or(""), testing::StartsWith(file + ": "));
    EXPECT_EQ(config.DefaultUserName, "tester");
}

TEST(Sqlite, RunsStatementsAndGivesRowsByColumnName) {
    const TempFolder folder;
    Sqlite database;
    EXPECT_FALSE(database.open(folder.path() + "missing/a.db"));
    EXPECT_THROW(database.excute("select 1"), std::runtime_error);

    ASSERT_TRUE(database.open(folder.path() + "a.db"));
    // Two statements go in one call and the bound values serve the insert. The quote in "it's"
    // needs no escaping because it is bound.
    EXPECT_EQ(database.excuteNonQuery("create table t(name, size); insert into t values(?, ?);", {"it's", 3}), 0);
    EXPECT_NE(database.excuteNonQuery("insert into nowhere values(1)"), 0);
    const Sqlite::Row row{{"name", "it's"}, {"size", 3}};
    EXPECT_TRUE(database.excute("select * from t") == std::vector{row});
    // No matching row gives a false result, while a failing statement throws.
    EXPECT_FALSE(database.excute("select * from t where size = ?", {4}));
    EXPECT_THROW(database.excute("select * from nowhere"), std::runtime_error);
}

TEST(Memdetect, SumsGrowthByScopeAndWritesItOnce) {
    const TempFolder folder;
    LogCapture log;
    double heap = 100;
    Memdetect recorder([&] { return heap; });
    recorder.StartRecordAlloc();
    // Growth counts from the highest reading so far: "small" gets 101 - 100 = 1, "big" gets 105 -
    // 101 = 4 and then 107 - 105 = 2. The drop to 90 neither lowers that mark nor earns "shrunk" a
    // line.
    for (const auto& [scope, now] : {std::pair{"small", 101}, {"big", 105}, {"shrunk", 90}, {"big", 107}}) {
        heap = now;
        recorder.attributeGrowth("a.cpp", scope);
    }

    // A path below a plain file can't be opened. The failed dump must keep the record, since
    // first.csv is written from it afterwards.
    recorder.StopRecordAllocAndDumpStat(folder.write("file", "") + "/below.csv");
    EXPECT_THAT(log.takeErrors(), testing::Contains(testing::StartsWith("can't open file:")));
    recorder.StopRecordAllocAndDumpStat(folder.path() + "first.csv");
    recorder.StopRecordAllocAndDumpStat(folder.path() + "second.csv");
    EXPECT_EQ(
        readFile(folder.path() + "first.csv"),
        "fileLine, count, mem K, avg K\na.cpp__big, 2, 6.000000, 3.000000\na.cpp__small, 1, 1.000000, 1.000000\n");
    EXPECT_FALSE(fileExists(folder.path() + "second.csv"));
}
