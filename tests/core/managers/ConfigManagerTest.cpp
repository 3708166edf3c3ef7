/*
 * Writes encoded tables into a temporary folder laid over the sample assets and reads them back as
 * rows, system parameters, filled texts and skill descriptions. The readers take no store as an
 * argument, so the fixture's store has to be alive while they are used. A table is loaded at its
 * first use, so a test must write its file before reading from it. A load that fails is not
 * remembered, and the next reader tries the file again.
 */
#include <gmock/gmock.h>

#include "common/LogCapture.h"
#include "common/TempFolder.h"
#include "core/managers/ConfigManager.h"
#include "core/managers/SystemParam.h"
#include "core/managers/TableStore.h"
#include "core/utils/Lang.h"
#include "core/utils/SkillDes.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Process.h"
#include "platform/net/codec/TableFile.h"
#include "schema/ext_cfg.h"
#include "schema/language.h"
#include "schema/skill_des.h"

namespace {

/// The sample tables, over which a test lays its own as an update would.
struct DataTables : testing::Test {
    // The bytes of the file are returned too, so that a test can damage them or put them back.
    template <class Row>
    std::string give(TableName<Row> table, const std::vector<Row>& rows) {
        std::vector<std::string> encoded;
        for (const Row& row : rows) encoded.push_back(ZV::encode(row));
        const std::string file = ZV::packTableFile(encoded);
        folder.write(fmt::format("package/config/{}.bin", table.name), file);
        return file;
    }

    static auto throwsWith(const std::string& text) {
        return testing::ThrowsMessage<std::exception>(testing::HasSubstr(text));
    }

    LogCapture log;
    TempFolder folder;
    FileSystem files{defaultAssetFolder(), folder.path()};
    Owner owner;
    // The name itself looks like a placeholder, which shows that inserted text is not filled a
    // second time.
    Callback<std::string()> playerName{owner, [] { return std::string("{0}雪"); }};
    TableStore store{files, &playerName};
};

TEST_F(DataTables, RowsAreFoundByKeyOrPositionAndKeepTheirOrder) {
    // The keys are out of order and one is 0: rows keep the order of the file, and 0 is a key like
    // any other.
    give(table::language, {{900, "far"}, {0, "zero"}});
    EXPECT_EQ(confById(table::language, 0)->language, "zero");
    EXPECT_EQ(conf(table::language).rows().front().id, 900);
    // The last argument turns a missing row into an empty result instead of an exception.
    EXPECT_FALSE(confById(table::language, 1, true));
    EXPECT_THAT([] { confById(table::language, 1); }, throwsWith("error! nofound 1 in config language"));

    const Table<ExtCfgRow>& packs = conf(table::ext_cfg);
    EXPECT_EQ(&packs, &ConfigManager::getConfig<ExtCfgRow>("ext_cfg"));
    EXPECT_EQ(packs.find(2)->name, "ext84");
    EXPECT_EQ(packs.positionOf(*packs.find(84)), 84);
    // Positions in this table run from 1 to 84, so these lie just outside or below.
    for (const int position : {-1, 0, 85}) EXPECT_FALSE(packs.find(position));
    // Two packs are due at level 2: a reader that searches by a field finds the one written first.
    EXPECT_EQ(packs.findFirst(&ExtCfgRow::level, 2)->name, "ext84");
    EXPECT_FALSE(packs.findFirst(&ExtCfgRow::name, "ext85"));
}

TEST_F(DataTables, ANameFromOutsideMustBeADeclaredTableOfThatRowForm) {
    // The names are a path, a declared table with another row form, and nothing at all.
    for (const std::string name : {"../config/ext_cfg", "language", ""}) {
        EXPECT_THAT([&] { ConfigManager::getConfig<ExtCfgRow>(name); }, throwsWith("no data table config/" + name));
    }
}

TEST_F(DataTables, ADamagedFileFailsWithItsNameAndIsTriedAgain) {
    const std::string good = give(table::language, {{1, "one"}, {2, "two"}});
    const std::string repeatedKey = give(table::language, {{1, "one"}, {1, "two"}});
    // Besides a key that occurs twice, this is a whole file around a row that can't be decoded.
    std::vector<std::string> damaged{repeatedKey, ZV::packTableFile({"\x08\x80"})};
    // Each byte gives two damaged files, one cut off before it and one with its lowest bit
    // flipped. All of them must be refused.
    for (std::size_t i = 0; i < good.size(); ++i) {
        damaged.push_back(good.substr(0, i));
        damaged.emplace_back(good)[i] ^= 1;
    }
    for (const std::string& file : damaged) {
        folder.write("package/config/language.bin", file);
        EXPECT_THAT([] { conf(table::language); }, throwsWith("config/language.bin"));
    }
    folder.write("package/config/language.bin", good);
    // The same store has failed on every damaged file before, yet it now reads the good one.
    EXPECT_EQ(lang(2), "two");
}

TEST_F(DataTables, PreloadingLeavesOtherTablesToTheirFirstReader) {
    ConfigManager::preloadConfigs();
    EXPECT_TRUE(store.isLoaded("system_param"));
    EXPECT_FALSE(store.isLoaded("skill_language"));
    // Loading every declared table also proves that each sample file fits its row form.
    for (const TableInfo& info : allTables()) EXPECT_NO_THROW(store.get(info.name, info.rowForm)) << info.name;
}

TEST_F(DataTables, SystemParametersComeInTheirOwnType) {
    const ParamValue reward{.list = {{.number = 10001, .name = "tid"}, {.number = 3, .name = "num"}}};
    give(table::system_param, {{200, {.number = 2.5}}, {201, {.number = 30}}, {57, {.list = {reward}}}});
    using ConfigManager::getSystemParam;
    EXPECT_EQ(getSystemParam(SystemParam<double>{200}), 2.5);
    // Adding 1 moves to parameter 201 and keeps the type, so the stored number comes back as an
    // int.
    EXPECT_EQ(getSystemParam(SystemParam<int>{200} + 1), 30);
    EXPECT_TRUE(getSystemParam(SystemParam<std::vector<RewardRecord>>{57}).at(0) == (RewardRecord{10001, 3}));

    // A missing parameter gives an empty result and a log entry, where a missing row would throw.
    EXPECT_EQ(getSystemParam(7), std::nullopt);
    EXPECT_THAT(log.takeErrors(), testing::ElementsAre("please update system_param, error param7"));
}

TEST_F(DataTables, TextsFillOnlyThePlaceholdersTheyHaveArgumentsFor) {
    give(table::language, {{1, "{0}|{1}|{10}|{100}|{{0}}|{01}|{"}});
    // Without arguments the small placeholders stay as they are, but {100} takes the player's
    // name.
    EXPECT_EQ(lang(1), "{0}|{1}|{10}|{0}雪|{{0}}|{01}|{");
    EXPECT_EQ(lang(1, "{1}", 2.5), "{1}|2.5|{10}|{0}雪|{{1}}|{01}|{");
    // Only the inner part of {{0}} is replaced and the outer braces remain, hence {3}. The whole
    // number 3.0 is written without a fraction.
    EXPECT_EQ(lang(1, 3.0), "3|{1}|{10}|{0}雪|{3}|{01}|{");
    // An empty first argument ends the filling, so "x" does not reach {1} either.
    EXPECT_EQ(lang(1, std::optional<int>(), "x"), lang(1));
    // Twelve values are given, yet {10} stays, and {100} gets no player name here.
    EXPECT_EQ(langTab(1, std::vector<std::string>(12, "a")), "a|a|{10}|{100}|{a}|{01}|{");

    Logger::setVerbose(true);
    EXPECT_EQ(lang(2, 1), "");
    EXPECT_THAT(log.takeErrors(), testing::ElementsAre("error!nofound languageId=2, in language config"));
}

TEST_F(DataTables, SkillDescriptionsTakeTheValuesOfTheirLevel) {
    give(table::skill_language, {{5, "{0}%"}, {6, "{1}s"}});
    // Level 3 uses text 5 for des and des4 and text 6 for des2. The values 12.5 and 4 fill {0} and
    // {1}.
    give(table::skill_des, {{7, {{.level = 3, .des = 5, .des2 = 6, .des4 = 5, .skill_level = {12.5, 4}}}}});
    EXPECT_EQ(Common::getSkillDes(7, 3), "12.5%");
    EXPECT_EQ(Common::getSkillDes(7, 3, 2), "4s");
    // The fourth description has the same text as the first but is returned unfilled.
    EXPECT_EQ(Common::getSkillDes(7, 3, 4), "{0}%");
    // A description, a level and a skill that are not in the table each give an empty text.
    EXPECT_EQ(Common::getSkillDes(7, 3, 1) + Common::getSkillDes(7, 1) + Common::getSkillDes(8, 3), "");
}

}  // namespace
