/*
 * Runs the code generator on small throw-away repositories and checks what it refuses and what it
 * writes. Each `Project` writes its schemas, tables and texts to a temporary folder, and `build`
 * runs all the generator's steps there and returns the fault text, or an empty string. Most tests
 * plant a broken rule in otherwise sound rows and look for the message that names it, often beside
 * a sound project that must pass. The last tests read the baked tables, the generated headers and
 * the printed stubs.
 */
#include <algorithm>
#include <filesystem>
#include <map>
#include <numeric>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "codegen/content/Content.h"
#include "codegen/emit/Emit.h"
#include "codegen/emit/Generate.h"
#include "codegen/schema/Support.h"
#include "common/TempFolder.h"
#include "platform/net/codec/TableFile.h"
#include "sample/SampleProtocol.h"
#include "tools/codegen/Checkout.h"

namespace {

using testing::HasSubstr;
using SourceFiles = std::map<std::string, std::string>;

/// A small repository: the real options and text tables, two tables of its own, and the given files.
class Project {
public:
    // The goods schema is added only if the test brings no file of that name, so a test can
    // replace it. The tables goods, sound and step are therefore declared in the other projects
    // too, even where a test writes schemas of its own, and their names are taken.
    explicit Project(SourceFiles files) {
        for (const char* name : {"protocol/Options.proto", "protocol/ProtocolType.proto"}) copy(name, name);
        copy("content/schema/language.proto", "schema/language.proto");
        copy("content/schema/system_param.proto", "schema/system_param.proto");
        files.try_emplace("schema/goods.proto", R"(import "ProtocolType.proto";
            message Goods {
              option (table) = { name: "goods" };
              int32 id = 1 [(key) = true];
              repeated string sounds = 2 [(refers) = "sound"];
              optional RewardRecord prize = 11;
              repeated IntList grid = 17;
            }
            message Sound { option (table) = { name: "sound" }; string id = 1 [(key) = true]; }
            message Step { option (table) = { name: "step" }; int32 title = 1 [(refers) = "language"]; })");
        for (const auto& [name, text] : files) write(name, text);
    }

    void write(const std::string& name, const std::string& text) const {
        _folder.write(name, name.ends_with(".proto") ? "syntax = \"proto3\"; import \"Options.proto\"; " + text : text);
    }
    std::string path(const std::string& name) const { return _folder.path() + name; }

    /// The faults, with paths from the project's root.
    std::string build() const {
        // The schemas are read first and the tables baked last, so a fault in a schema ends the
        // build before any row is looked at. Only an `InputError` becomes text; another exception
        // escapes and fails the test. One error can carry several faults, which is why the tests
        // search the text instead of comparing all of it.
        try {
            const codegen::SchemaSet schemas({path("protocol"), path("schema")});
            codegen::generateGame(schemas, 2, path("out"));
            codegen::generateConstants(path("."), path("out"));
            codegen::bakeTables(schemas, path("."), path("config"));
            return "";
        } catch (const codegen::InputError& error) {
            std::string faults = error.what();
            // The longer root goes first: were the plain one erased before it, a path such as root
            // + "./tables/goods.json" would keep its "./". The inner loop repeats because one text
            // can name several places, as a duplicate key names both of its rows.
            for (const std::string& root : {path("./"), path("")}) {
                for (std::size_t at; (at = faults.find(root)) != faults.npos;) faults.erase(at, root.size());
            }
            return faults;
        }
    }

private:
    // Writes straight to the folder and not through `write`, whose header would make Options.proto
    // import itself.
    void copy(const std::string& from, const std::string& to) const {
        _folder.write(to, readFile(checkoutFolder() + from).value());
    }

    TempFolder _folder;
};

TEST(Generator, NamesThePlaceOfEachFault) {
    const std::string packetA = "message SC_A { option (id) = 101; }";
    // Rows and list positions are counted from 1, so 0.5 in [[1, 0.5]] is grid[1][2]. Ids belong
    // to a file by the hundred: A.proto owns 101, so B.proto may not take 199. 2147483648 is one
    // more than an int32 holds. A table takes its name from the file, whatever subfolder it is in,
    // so keys must be unique across tables/goods.json and tables/pet/goods.json. The step table
    // has no key, and two files for it are refused even when both are empty.
    const std::pair<SourceFiles, std::string> cases[] = {
        {{{"protocol/A.proto", "\nmessage SC_A { Nothing x = 1; }"}}, "protocol/A.proto:2: error: \"Nothing\" is not"},
        {{{"protocol/A.proto", "message CS_A {}"}}, "protocol/A.proto:1: error: CS_A Invalid packetId"},
        {{{"protocol/A.proto", packetA}, {"protocol/B.proto", "message SC_B { option (id) = 101; }"}},
         "protocol/B.proto:1: error: Repeat register packetId 101: SC_B and SC_A (protocol/A.proto:1)"},
        {{{"protocol/A.proto", packetA}, {"protocol/B.proto", "message SC_B { option (id) = 199; }"}},
         "id 199 of SC_B lies in the hundred that A.proto owns"},
        {{{"protocol/A.proto", "message A { sint32 x = 1; }"}}, "protocol/A.proto:1: error: x: use int32"},
        {{{"schema/a.proto", R"(message A { int32 x = 1 [(refers) = "good"]; })"}}, "and good a declared table"},
        {{{"schema/z.proto", R"(message Z { option (table) = { name: "step" }; })"}},
         "schema/z.proto:1: error: table step is already declared at schema/goods.proto"},
        {{{"tables/good.json", "[]"}}, "tables/good.json: error: no schema declares a table good"},
        {{{"tables/goods.json", "[{,"}}, "tables/goods.json: error: [json.exception.parse_error"},
        {{{"tables/goods.json", R"([{"id": 1}, {"id": 2, "prize": {"nm": 1}}])"}},
         "tables/goods.json: row 2: error: unknown field prize.nm"},
        {{{"tables/goods.json", R"([{"id": 2147483648}])"}}, "row 1: error: id: expected int32, not 2147483648"},
        {{{"tables/goods.json", R"([{"id": 1, "grid": [[1, 0.5]]}])"}}, "grid[1][2]: expected int32, not 0.5"},
        {{{"tables/goods.json", "[{}]"}}, "row 1: error: the key id is missing"},
        {{{"tables/sound.json", R"([{"id": 102}])"}}, "id: expected string, not 102"},
        {{{"tables/goods.json", R"([{"id": 0}])"}, {"tables/pet/goods.json", R"([{"id": 0}])"}},
         "tables/pet/goods.json: row 1: error: key 0 of goods is already defined in tables/goods.json: row 1"},
        {{{"tables/goods.json", R"([{"id": 1, "sounds": ["", "7"]}])"}},
         "tables/goods.json: row 1: sounds[2]: error: sound has no row \"7\""},
        {{{"tables/step.json", R"([{"title": 0}, {"title": 9}])"}}, "row 2: title: error: language has no row 9"},
        {{{"tables/step.json", "[]"}, {"tables/pet/step.json", "[]"}}, "step is read by position"},
        {{{"texts/a.json", R"([{"id": 5, "text": ""}])"}, {"texts/b.json", R"([{"id": 5, "text": ""}])"}},
         "texts/b.json: row 1: error: text id 5 is already defined in texts/a.json: row 1"},
        {{{"texts/a.json", R"([{"id": 5, "name": "A", "text": ""}, {"id": 6, "name": "A", "text": ""}])"}},
         "text name \"A\" is already defined"},
        {{{"params/a.json", R"([{"id": 5, "name": "No name", "parameter": 1}])"}}, "params/a.json: row 1: error"},
    };
    // Every case gets a repository of its own, so an id or key planted in one cannot clash with
    // the next.
    for (const auto& [files, fault] : cases) EXPECT_THAT(Project(files).build(), HasSubstr(fault));
}

// These tables are found by a row's or an entry's place, not by a key, so a missing or extra entry
// would shift the ones after it. The schemas of all the cases go into each project, while rows are
// written for the one table under test.
TEST(Generator, RefusesTablesByPositionWhoseReadersWouldMissAnEntry) {
    const std::string schema = R"(
        message Gift { int32 tid = 1; }
        message FirstPay { option (table) = { name: "first_pay_data" }; repeated Gift award_yb = 1; }
        message DayPay { option (table) = { name: "day_pay_data" }; int32 lv_min = 1; int32 lv_max = 2;
                         repeated Gift pay10_award1 = 3; }
        message InvestDay { option (table) = { name: "invest_award_data" }; int32 day = 1; }
        message FlyupPoint { option (table) = { name: "flyup_upgrade_data" }; int32 times = 1; }
        message Gem { option (table) = { name: "gemstone" }; int32 type = 1; int32 level = 2; }
        message Lucky { option (table) = { name: "equip_lucky_attr" }; int32 id = 1 [(key) = true];
                        repeated int64 value = 2; })";
    // Five entries are what a day_pay_data band takes, so the overlap stays the one fault planted
    // in that case.
    const std::string five = R"([{}, {}, {}, {}, {}])";
    // The ends of a level band are inclusive, so 2 to 5 and 5 to 9 overlap at 5. Gem levels are
    // counted per type: the second row, of type 2, does not interrupt type 1, whose next level is
    // 2 and not 3. The tenth fly-up row already belongs to the points of 1 fly-up, so its 0 is
    // refused. A lucky value is a pair that may not fall: [2, 8] fits, while [8] and [9, 8] do
    // not.
    const std::tuple<std::string, std::string, std::string> tables[] = {
        {"first_pay_data", R"([{"award_yb": [{}, {}, {}, {}, {}]}])", "award_yb holds 5 entries"},
        {"day_pay_data", R"([{"lv_min": 2, "lv_max": 3, "pay10_award1": [{}]}])", "pay10_award1 holds 1 entries"},
        {"day_pay_data",
         R"([{"lv_min": 2, "lv_max": 5, "pay10_award1": )" + five +
             R"(}, {"lv_min": 5, "lv_max": 9, "pay10_award1": )" + five + "}]",
         "row 2: error: the band overlaps"},
        {"invest_award_data", R"([{"day": 1}, {"day": 3}])", "row 2: error: day 3 stands at position 2"},
        {"flyup_upgrade_data", R"([{}, {}, {}, {}, {}, {}, {}, {}, {}, {"times": 0}])",
         "row 10: error: times 0 stands among the points of 1 fly-ups"},
        {"gemstone", R"([{"type": 1, "level": 1}, {"type": 2, "level": 1}, {"type": 1, "level": 3}])",
         "row 3: error: level 3 stands where its kind's level 2 belongs"},
        {"equip_lucky_attr", R"([{"id": 5131201, "value": [2, 8]}, {"id": 5131202, "value": [8]}])",
         "row 2: error: value [8] is no lowest and highest value"},
        {"equip_lucky_attr", R"([{"id": 5131201, "value": [9, 8]}])", "value [9,8] is no lowest and highest"},
    };
    for (const auto& [table, rows, fault] : tables) {
        EXPECT_THAT(Project({{"schema/gifts.proto", schema}, {"tables/" + table + ".json", rows}}).build(),
                    HasSubstr(fault));
    }
}

// The schema types these entries as plain lists of numbers, so their length is a rule that the
// types alone cannot hold. Entries of cost_materials and con take two numbers, those of scene take
// three.
TEST(Generator, RefusesGodPetAndHuntingRowsThatTheirReadersWouldMisread) {
    const std::string schema = R"(import "ProtocolType.proto";
        message GodStep { option (table) = { name: "god_pet_step_config" }; int32 id = 1; int32 step = 2;
                          int32 lv = 3; repeated IntList cost_materials = 4; repeated IntList con = 5; }
        message HuntPlace { repeated IntList scene = 1; }
        message HuntBand { option (table) = { name: "hang_up" }; int32 id = 1 [(key) = true];
                       repeated HuntPlace content_list_1 = 2; })";
    // In the last case step 1 of pet 601 goes from level 0 to level 2, so row 2 stands at the
    // place of level 1.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"god_pet_step_config", R"([{"cost_materials": [[2440001, 10], [2440002]]}])",
         "an entry of cost_materials holds 1 numbers, not 2"},
        {"god_pet_step_config", R"([{"con": [[1, 2, 3]]}])", "an entry of con holds 3 numbers, not 2"},
        {"hang_up", R"([{"id": 10, "content_list_1": [{"scene": [[102, 1200]]}]}])",
         "an entry of scene holds 2 numbers, not 3"},
        {"god_pet_step_config",
         R"([{"id": 601, "step": 1, "lv": 0}, {"id": 601, "step": 1, "lv": 2}, {"id": 601, "step": 2, "lv": 5}])",
         "row 2: error: god pet 601 has level 2 at the place of its step 1's level 1"},
    };
    for (const auto& [table, rows, fault] : cases) {
        EXPECT_THAT(Project({{"schema/tuples.proto", schema}, {"tables/" + table + ".json", rows}}).build(),
                    HasSubstr(fault));
    }
    // The counterpart of the cases above: within step 1 the levels rise by one, yet step 2 may
    // begin at level 5. Looking for the word "error" is enough, since the faults expected above
    // carry it before their message.
    EXPECT_THAT(
        Project(
            {{"schema/tuples.proto", schema},
             {"tables/god_pet_step_config.json",
              R"([{"id": 601, "step": 1, "lv": 0, "cost_materials": [[2440001, 10]]}, {"id": 601, "step": 1, "lv": 1},
                      {"id": 601, "step": 2, "lv": 5, "con": [[1, 1]]}])"},
             {"tables/hang_up.json", R"([{"id": 10, "content_list_1": [{"scene": [[102, 1200, 2300]]}]}])"}})
            .build(),
        Not(HasSubstr("error")));
}

TEST(Generator, RefusesBoxFormationAndDayTablesWhoseWindowsWouldLoseOrMisplaceARow) {
    const std::string schema = R"(
        message RoundAward { int32 award_id = 1; int32 cycle = 2; }
        message GoddessStage { option (table) = { name: "guild_goddess_config" }; repeated RoundAward award_list_2 = 1; }
        message Chest { option (table) = { name: "guild_box" }; string name = 1; }
        message Formation { option (table) = { name: "formation_data" }; repeated int32 pos = 1; int32 kernel = 2; }
        message MergeDay { option (table) = { name: "merge_qtsd_achieve" }; int32 id = 1 [(key) = true];
                           int32 merge_times = 2; int32 open_days = 3; })";
    // A stage with an award. Rows without one are not counted: this row, an empty one and this row
    // again make two stages, which do not fill a page of 3.
    const std::string box = R"({"award_list_2": [{"award_id": 1, "cycle": 1}]})";
    // The kernel is one of the formation's own cells, not an index into them: 4 is among 0, 2, 4,
    // 6, 8 and 5 is not. Days are counted separately for each merge_times, so the row of merge
    // count 2 does not fill the gap between days 1 and 3 of merge count 1.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"guild_goddess_config", "[" + box + ", {}, " + box + "]", "2 award stages fill no whole pages of 3"},
        {"guild_box", R"([{}, {}, {}, {}])", "4 chest kinds, where readers take 5 for the best"},
        {"formation_data", R"([{"pos": [0, 2, 4, 6], "kernel": 4}])", "pos holds 4 cells, not 5"},
        {"formation_data", R"([{"pos": [0, 2, 4, 6, 8], "kernel": 5}])", "kernel 5 is none of its cells"},
        {"merge_qtsd_achieve",
         R"([{"id": 1, "merge_times": 1, "open_days": 1}, {"id": 2, "merge_times": 2, "open_days": 1},
             {"id": 3, "merge_times": 1, "open_days": 3}])",
         "merge count 1 has day 3 where day 2 belongs"},
    };
    for (const auto& [table, rows, fault] : cases) {
        EXPECT_THAT(Project({{"schema/promises.proto", schema}, {"tables/" + table + ".json", rows}}).build(),
                    HasSubstr(fault));
    }
    // Three stages and one empty row make a whole page. The days of merge count 1 stand as 2 and
    // then 1, which passes: the days must have no gap, but their rows may come in any order.
    EXPECT_THAT(
        Project({{"schema/promises.proto", schema},
                 {"tables/guild_goddess_config.json", "[" + box + ", {}, " + box + ", " + box + "]"},
                 {"tables/guild_box.json", R"([{}, {}, {}, {}, {}])"},
                 {"tables/formation_data.json", R"([{"pos": [0, 2, 4, 6, 8], "kernel": 4}])"},
                 {"tables/merge_qtsd_achieve.json",
                  R"([{"id": 1, "merge_times": 1, "open_days": 2}, {"id": 2, "merge_times": 1, "open_days": 1}])"}})
            .build(),
        Not(HasSubstr("error")));
}

// The links and their labels are matched by position, so both lists must have the same length. The
// lists are split at the ASCII comma and empty parts are dropped.
TEST(Generator, RefusesGetWayLinksWithoutALabelEach) {
    const std::string schema = R"(
        message Item { option (table) = { name: "item_data" }; int32 id = 1 [(key) = true];
                       string connect = 2; string getdes = 3; })";
    // The braces of the JSON are doubled because fmt reads a single one as a placeholder; only the
    // two "{}" are filled in.
    const auto build = [&schema](const std::string& connect, const std::string& getdes) {
        const std::string rows = fmt::format(R"([{{"id": 7, "connect": "{}", "getdes": "{}"}}])", connect, getdes);
        return Project({{"schema/items.proto", schema}, {"tables/item_data.json", rows}}).build();
    };
    // The three labels are joined by the Chinese enumeration comma, which does not split, so they
    // count as one name against three links.
    EXPECT_THAT(build("169,105,147", "幻境首领、美人首领、觉醒副本"),
                HasSubstr("row 1: error: getdes \"幻境首领、美人首领、觉醒副本\" names 1 ways where connect"));
    // The part after the comma in "17," is empty and dropped, which leaves one link for two
    // labels.
    EXPECT_THAT(build("17,", "商城,副本"), HasSubstr("names 2 ways where connect \"17,\" links 1"));
    // Spaces around a link do no harm, two empty lists match, and "17,,x" counts as two links,
    // since the empty part is dropped and a link need not be a number.
    for (const auto& [connect, getdes] :
         {std::pair{"17, 18,64", "商城,副本,活动"}, {"0", "商城"}, {"", ""}, {"17,,x", "商城,活动"}})
        EXPECT_THAT(build(connect, getdes), Not(HasSubstr("error"))) << connect;
}

TEST(Generator, RefusesModelsAndEffectsWhoseDirectionsOrPacksTheirLoadersCannotFind) {
    const std::string schema = R"(
        message Pack { option (table) = { name: "ext_cfg" }; string name = 1; }
        message Action { string name = 1; repeated int32 dir_1 = 2; repeated int32 dir_2 = 3; repeated int32 dir_3 = 4;
                         repeated int32 dir_4 = 5; repeated int32 dir_5 = 6; }
        message Model { option (table) = { name: "frame" }; int32 id = 1 [(key) = true]; string ext = 2;
                        repeated Action frame = 3; }
        message Effect { option (table) = { name: "effect" }; int32 id = 1 [(key) = true]; int32 dirtype = 2;
                         repeated int32 dir_1 = 3; repeated int32 dir_2 = 4; repeated int32 dir_3 = 5;
                         repeated int32 dir_4 = 6; repeated int32 dir_5 = 7; }
        message FirePoint { option (table) = { name: "fire_position" }; int32 id = 1 [(key) = true];
                            repeated int32 dir_1 = 2; repeated int32 dir_2 = 3; repeated int32 dir_3 = 4;
                            repeated int32 dir_4 = 5; repeated int32 dir_5 = 6; repeated int32 dir_6 = 7;
                            repeated int32 dir_7 = 8; repeated int32 dir_8 = 9; })";
    // Despite its name this holds dir_1 to dir_4 only. Each row adds its own dir_5, so a case can
    // leave it out, turn it round or cut it short. Adding dir_5 here would give the rows below
    // that key twice.
    const std::string fiveDirections = R"("dir_1": [1, 5], "dir_2": [1, 5], "dir_3": [6, 10], "dir_4": [6, 10])";
    const std::string eightPoints = R"("dir_1": [0, 170], "dir_2": [80, 140], "dir_3": [115, 100], "dir_4": [80, 80],
        "dir_5": [0, 65], "dir_6": [-80, 80], "dir_7": [-115, 110], "dir_8": [-80, 140])";
    // Each argument is the text between the brackets of one table, so a case can append a further
    // row to a sound one with a comma. A case spoils one argument and passes the sound rows for
    // the other two.
    const auto build = [&](const std::string& model, const std::string& effect, const std::string& firePoint) {
        return Project({{"schema/models.proto", schema},
                        {"tables/ext_cfg.json", R"([{"name": "ext20"}])"},
                        {"tables/frame.json", "[" + model + "]"},
                        {"tables/effect.json", "[" + effect + "]"},
                        {"tables/fire_position.json", "[" + firePoint + "]"}})
            .build();
    };
    const std::string model =
        R"({"id": 1000, "ext": "ext20", "frame": [{"name": "dead", )" + fiveDirections + R"(, "dir_5": [6, 10]}]})";
    const std::string effect = R"({"id": 1001, "dirtype": 1, )" + fiveDirections + R"(, "dir_5": [11, 14]})";
    const std::string firePoint = R"({"id": 7001, )" + eightPoints + "}";
    // Effect 1002 leaves dirtype at 0 and has no ranges, while effect 1001, with dirtype 1, needs
    // all five.
    EXPECT_THAT(build(model, effect + R"(, {"id": 1002})", firePoint), Not(HasSubstr("error")))
        << "an effect of one direction needs no frame ranges";

    // A missing list reads as an empty one, so the fault prints dir_5 as [].
    EXPECT_THAT(build(R"({"id": 1000, "frame": [{"name": "dead", )" + fiveDirections + "}]}", effect, firePoint),
                HasSubstr("tables/frame.json: row 1: error: action dead of model 1000: dir_5 [] is no first and last"));
    // A range is a first and a last frame, so 9 to 8 is refused although it has two numbers.
    EXPECT_THAT(build(R"({"id": 1000, "frame": [{"name": "stand", )" + fiveDirections + R"(, "dir_5": [9, 8]}]})",
                      effect, firePoint),
                HasSubstr("dir_5 [9,8] is no first and last frame"));
    EXPECT_THAT(build(model, R"({"id": 1001, "dirtype": 1, )" + fiveDirections + R"(, "dir_5": [11]})", firePoint),
                HasSubstr("directed effect 1001: dir_5 [11] is no first"));
    // A fire point needs its offset in all eight directions; dir_2 is the first one missing after
    // the single dir_1.
    EXPECT_THAT(build(model, effect, R"({"id": 7001, "dir_1": [0, 170]})"),
                HasSubstr("fire point dir_2 of model 7001 is [], not x and y"));
    // The pack is checked even for a model without any action.
    EXPECT_THAT(build(R"({"id": 1000, "ext": "ext99"})", effect, firePoint),
                HasSubstr("tables/frame.json: row 1: error: its resources are in the pack \"ext99\", which ext_cfg"));
}

TEST(Generator, RefusesTimetableRowsWithoutAWindowAndActivityTimesAndDaysThatDoNotRead) {
    const std::string schema = R"(
        message Activity { option (table) = { name: "activity_all" }; int32 id = 1 [(key) = true];
                           string open_time = 2; repeated int32 week_list = 3; }
        message TimeRow { option (table) = { name: "time_table" }; int32 activity_id = 1 [(refers) = "activity_all"]; })";
    // Activity 109 has a window of eleven minutes, and the spaces round its # are accepted.
    // Activity 104 is open from 00:00 to 24:00, which is valid in activity_all but counts as no
    // window, so the timetable may not name it.
    const std::string activities =
        R"([{"id": 109, "open_time": "17:00 # 17:11", "week_list": [6, 7]}, {"id": 104, "open_time": "00:00#24:00"}])";
    // Clock times need two digits for the hour, so 9:00 is refused. Weekdays run from 1 to 7, so 0
    // does not stand for Sunday. Activity 110 already fails as a reference to a missing row.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {activities, R"([{"activity_id": 104}])", "the timetable knows no window of the day of activity 104"},
        {activities, R"([{"activity_id": 110}])", "activity_all has no row 110"},
        {R"([{"id": 109, "open_time": "17:00-17:11"}])", "[]", "is not two clock times joined by #"},
        {R"([{"id": 109, "open_time": "17:00#"}])", "[]", "is not two clock times joined by #"},
        {R"([{"id": 109, "open_time": "9:00#10:00"}])", "[]", "is not two clock times joined by #"},
        {R"([{"id": 109, "open_time": "17:00#17:11", "week_list": [6, 0]}])", "[]",
         "week_list holds 0, no weekday 1 to 7"},
    };
    for (const auto& [activityRows, timetable, fault] : cases) {
        EXPECT_THAT(Project({{"schema/hall.proto", schema},
                             {"tables/activity_all.json", activityRows},
                             {"tables/time_table.json", timetable}})
                        .build(),
                    HasSubstr(fault));
    }
    // The whole-day activity 104 stays in activity_all here, which is no fault as long as the
    // timetable leaves it out.
    EXPECT_THAT(Project({{"schema/hall.proto", schema},
                         {"tables/activity_all.json", activities},
                         {"tables/time_table.json", R"([{"activity_id": 109}])"}})
                    .build(),
                Not(HasSubstr("error")));
}

TEST(Generator, RefusesDungeonTablesThatTheirReadersCannotFollow) {
    const std::string schema = R"(
        message Spawn { int32 born_x = 1; }
        message Monster { int32 key = 1; Spawn value = 2; }
        message Mission { int32 map_id = 1; repeated Monster mon_list = 2; }
        message Dungeon { option (table) = { name: "dup_config" }; int32 id = 1 [(key) = true]; int32 type = 2;
                          repeated Mission mission_list = 3; }
        message Scene { option (table) = { name: "scene" }; int32 id = 1 [(key) = true]; int32 type = 2; }
        message Floor { option (table) = { name: "dup_stress2_config" }; int32 id = 1 [(key) = true];
                        int32 index = 2; int32 next_id = 3; }
        message Boss { option (table) = { name: "dup_stress_config" }; int32 id = 1 [(key) = true]; })";
    // Builds the tower's stages 7001, 7002 and so on, each naming the next in next_id.
    // `firstIndex` spoils the index of the first stage and `lastNext` the end of the chain. With
    // the defaults, floors(10) has indices 1 to 10 and ends in 0.
    const auto floors = [](int count, int firstIndex = 1, int lastNext = 0) {
        std::string rows = "[";
        for (int i = 1; i <= count; ++i) {
            const int next = i == count ? lastNext : 7000 + i + 1;
            rows += fmt::format(R"({}{{"id": {}, "index": {}, "next_id": {}}})", i == 1 ? "" : ",", 7000 + i,
                                i == 1 ? firstIndex : i, next);
        }
        return rows + "]";
    };
    // Stages 7001 to 7010 each get a dungeon with a monster on map 2. Two faults are then planted
    // for good: dungeon 1001 of kind 1 has no monster, and 1002 plays on map 1, whose scene type
    // is 1 where a dungeon map has 2.
    std::string towers = "[";
    for (int i = 1; i <= 10; ++i) {
        towers +=
            fmt::format(R"({}{{"id": {}, "type": 6, "mission_list": [{{"map_id": 2, "mon_list": [{{"key": 9}}]}}]}})",
                        i == 1 ? "" : ",", 7000 + i);
    }
    towers += R"(, {"id": 1001, "type": 1, "mission_list": [{"map_id": 2}]}, {"id": 1002, "type": 0,
                   "mission_list": [{"map_id": 1}]}])";
    const std::string scenes = R"([{"id": 1, "type": 1}, {"id": 2, "type": 2}])";
    // The first two cases pass the same rows and look for the two faults planted in the dungeons,
    // which one build reports together. They are present in the other cases as well, so each case
    // searches for its own message. In the last one stage 7010 leads back to 7001, a circle that
    // the walk along next_id has to notice instead of following it forever.
    const std::pair<std::string, std::string> cases[] = {
        {floors(10), "dungeon 1001 of kind 1 has no monster in its first mission"},
        {floors(10), "mission map 1 is no dungeon map"},
        {floors(9), "has 9 stages, no multiple of 5"},
        {floors(10, 3), "stage 7001 has index 3 at place 1"},
        {floors(10, 1, 7001), "the next_id chain of dup_stress2_config does not end in 0"},
    };
    for (const auto& [tower, fault] : cases) {
        const Project project({{"schema/dungeons.proto", schema},
                               {"tables/dup_config.json", towers},
                               {"tables/scene.json", scenes},
                               {"tables/dup_stress2_config.json", tower},
                               {"tables/dup_stress_config.json", R"([{"id": 1002}])"}});
        EXPECT_THAT(project.build(), HasSubstr(fault));
    }
    // Dungeon 1002 is of kind 0, so dup_stress_config may not name it. The scene and stage tables
    // are left out, which shows that this check does not depend on them.
    const Project wrongKind({{"schema/dungeons.proto", schema},
                             {"tables/dup_config.json", towers},
                             {"tables/dup_stress_config.json", R"([{"id": 1002}])"}});
    EXPECT_THAT(wrongKind.build(), HasSubstr("dup_stress_config names dungeon 1002, which is not of kind 1"));
}

TEST(Generator, RefusesArenaAwardTablesThatTheirWindowsCannotWalk) {
    const std::string schema = R"(import "ProtocolType.proto";
        message Item { option (table) = { name: "item_data" }; int32 id = 1 [(key) = true]; }
        message Band { option (table) = { name: "dfjj_rank_award_cfg" }; int32 maxrank = 1; int32 minrank = 2;
                       repeated RewardRecord award = 3; }
        message LevelAward { int32 level = 1; repeated RewardRecord index = 2; }
        message Stage { option (table) = { name: "ldzz_jifen_award" }; int32 score = 1;
                        repeated LevelAward award_level = 2; }
        message Floor { option (table) = { name: "ldzz_ceng_award" }; repeated RewardRecord award_level = 1; })";
    // Makes a table of `count` equal rows. The row counts 4, 8 and 9 are rules of their own, so a
    // case that spoils a row must still end up with the right count.
    const auto repeat = [](int count, const std::string& row) {
        std::string rows = "[";
        for (int i = 0; i < count; ++i) rows += (i == 0 ? "" : ",") + row;
        return rows + "]";
    };
    const std::string band = R"({"minrank": 1, "maxrank": 1, "award": [{"tid": 7}]})";
    const std::string stage = R"({"score": 1, "award_level": [{"level": 70, "index": [{"tid": 7}]}, {"level": 90}]})";
    const std::string floor = R"({"award_level": [{"tid": 7}]})";
    struct Case {
        std::string bands, stages, floors, fault;
    };
    // To append a bad row, a case cuts the brackets off a shorter table: `substr` starts at 1 and
    // takes two characters less than the size. To put one in front, `replace(1, 0, ...)` inserts
    // it after the opening bracket, which makes eight floors nine. Level bands must rise strictly,
    // so 90 after 90 is refused.
    const Case cases[] = {
        {repeat(3, band), repeat(8, stage), repeat(9, floor), "dfjj_rank_award_cfg holds 3 rows, not 4"},
        {repeat(4, band), repeat(8, stage), repeat(8, floor), "ldzz_ceng_award holds 8 rows, not 9"},
        {repeat(3, band) + "", repeat(8, stage), "[]", "ldzz_ceng_award holds 0 rows, not 9"},
        {"[" + repeat(3, band).substr(1, repeat(3, band).size() - 2) +
             R"(, {"minrank": 9, "maxrank": 2})]",
         repeat(8, stage), repeat(9, floor), "row 4: error: band 9 to 2 starts after its end"},
        {repeat(4, band), repeat(7, stage) + "", repeat(9, floor), "ldzz_jifen_award holds 7 rows, not 8"},
        {repeat(4, band),
         "[" + repeat(7, stage).substr(1, repeat(7, stage).size() - 2) +
             R"(, {"award_level": [{"level": 90}, {"level": 90}]}])",
         repeat(9, floor), "row 8: error: level band 90 does not rise above 90"},
        {repeat(4, band), repeat(8, stage), repeat(8, floor).replace(1, 0, R"({"award_level": [{"tid": 8}]},)"),
         "the award names item 8, which item_data lacks"},
    };
    for (const auto& [bands, stages, floors, fault] : cases) {
        const Project project({{"schema/arena.proto", schema},
                               {"tables/item_data.json", R"([{"id": 7}])"},
                               {"tables/dfjj_rank_award_cfg.json", bands},
                               {"tables/ldzz_jifen_award.json", stages},
                               {"tables/ldzz_ceng_award.json", floors}});
        EXPECT_THAT(project.build(), HasSubstr(fault)) << fault;
    }
    // Equal rows pass, so ranks and scores are not compared between rows. The result must be
    // empty, which is stricter than the absence of the word "error".
    const Project sound({{"schema/arena.proto", schema},
                         {"tables/item_data.json", R"([{"id": 7}])"},
                         {"tables/dfjj_rank_award_cfg.json", repeat(4, band)},
                         {"tables/ldzz_jifen_award.json", repeat(8, stage)},
                         {"tables/ldzz_ceng_award.json", repeat(9, floor)}});
    EXPECT_EQ(sound.build(), "");
}

TEST(Generator, RefusesFirstWeekTablesWithoutEveryDayOrWithALevyStageShortOfItsAwards) {
    // Here the rows are keyed, so the checks ask whether each expected key exists, not where its
    // row stands.
    const std::string schema = R"(
        message Day { option (table) = { name: "pay_feedback_cfg" }; int32 day = 1 [(key) = true]; }
        message Target { option (table) = { name: "sevendays_target_cfg" }; int32 id = 1 [(key) = true]; }
        message Award { int32 award = 1; }
        message Stage { option (table) = { name: "up_7day_stage" }; int32 id = 1 [(key) = true];
                        repeated Award index = 2; })";
    const auto days = [](int last) {
        std::string rows = "[";
        for (int day = 1; day <= last; ++day) rows += (day == 1 ? "" : ",") + fmt::format(R"({{"day": {}}})", day);
        return rows + "]";
    };
    // Target 35 is the last one of open day 7, which fits five targets to a day. Stopping at 34
    // therefore leaves the last day one short.
    const auto targets = [](int last) {
        std::string rows = "[";
        for (int id = 1; id <= last; ++id) rows += (id == 1 ? "" : ",") + fmt::format(R"({{"id": {}}})", id);
        return rows + "]";
    };
    // Four awards are what a levy stage needs. Stage 2 passes on its own, without a stage 1 before
    // it.
    const std::string stage2 = R"([{"id": 2, "index": [{"award": 1}, {"award": 2}, {"award": 3}, {"award": 4}]}])";
    struct Case {
        std::string days, targets, stages, fault;
    };
    const Case cases[] = {
        {days(6), targets(35), stage2, "pay_feedback_cfg lacks open day 7"},
        {days(7), targets(34), stage2, "sevendays_target_cfg lacks target 35 of open day 7"},
        {days(7), targets(35), R"([{"id": 2, "index": [{"award": 1}, {"award": 2}, {"award": 3}]}])",
         "levy stage 2 has 3 awards, so positions 3 and 4 are missing"},
    };
    for (const auto& [dayRows, targetRows, stageRows, fault] : cases) {
        const Project project({{"schema/opening.proto", schema},
                               {"tables/pay_feedback_cfg.json", dayRows},
                               {"tables/sevendays_target_cfg.json", targetRows},
                               {"tables/up_7day_stage.json", stageRows}});
        EXPECT_THAT(project.build(), HasSubstr(fault)) << fault;
    }
    const Project sound({{"schema/opening.proto", schema},
                         {"tables/pay_feedback_cfg.json", days(7)},
                         {"tables/sevendays_target_cfg.json", targets(35)},
                         {"tables/up_7day_stage.json", stage2}});
    EXPECT_EQ(sound.build(), "");
}

TEST(Generator, RefusesTerritoryTablesThatTheWarWindowsCannotRead) {
    const std::string schema = R"(
        message Territory { option (table) = { name: "territory_config" }; int32 id = 1 [(key) = true];
                            int32 type = 2; }
        message Gift { option (table) = { name: "territory_war_gift_config" }; int32 id = 1 [(key) = true]; }
        message Stage { option (table) = { name: "territory_war_score_award_config" }; int32 id = 1 [(key) = true];
                        int32 score = 2; }
        message Tank { option (table) = { name: "territory_war_tank_config" }; int32 id = 1 [(key) = true];
                       int32 type = 2; })";
    // Gives the ownerless territory type 2 and the others type 1. The size is above 1 once a row
    // follows the opening bracket, which is when a comma is due.
    const auto territories = [](std::vector<int> ids, int ownerless) {
        std::string rows = "[";
        for (const int id : ids) {
            rows +=
                fmt::format(R"({}{{"id": {}, "type": {}}})", rows.size() > 1 ? "," : "", id, id == ownerless ? 2 : 1);
        }
        return rows + "]";
    };
    std::vector<int> eleven(11);
    std::iota(eleven.begin(), eleven.end(), 1);
    // Replaces id 5 by 12, so there are still eleven rows. The check takes them in order of their
    // ids, 1, 2, 3, 4, 6 and so on, and so it reports row 6 at place 5 and not row 12. That order
    // also makes 12 the last, which is why the case below passes it as the ownerless one.
    std::vector<int> gap = eleven;
    gap[4] = 12;
    const std::string gifts = R"([{"id": 1}, {"id": 2}, {"id": 3}, {"id": 4}])";
    const std::string stages = R"([{"id": 1, "score": 10}, {"id": 2, "score": 20}])";
    const std::string tanks = R"([{"id": 1001, "type": 1}, {"id": 2003, "type": 2}])";
    struct Case {
        std::string territories, gifts, stages, tanks, fault;
    };
    // A tank's id is its type times 1000 plus a number from 1 up: 1001 and 2003 fit. 2001 with
    // type 1 has the wrong thousand, and 1000 has the right one but no number after it. Scores
    // must rise strictly, so 20 after 20 is refused.
    const Case cases[] = {
        {territories(eleven, 11), gifts, stages, tanks, ""},
        {territories(gap, 12), gifts, stages, tanks, "territory_config row 6 stands at place 5"},
        {territories({1, 2, 3}, 3), gifts, stages, tanks, "has 3 territories, not the 11"},
        {territories(eleven, 5), gifts, stages, tanks, "the ownerless territory must be the last"},
        {territories(eleven, 11), R"([{"id": 1}, {"id": 2}, {"id": 3}])", stages, tanks, "has 3 gifts, not 4"},
        {territories(eleven, 11), gifts, R"([{"id": 1, "score": 20}, {"id": 2, "score": 20}])", tanks,
         "score stage 2 does not rise"},
        {territories(eleven, 11), gifts, R"([{"id": 2, "score": 20}])", tanks, "stands at place 1"},
        {territories(eleven, 11), gifts, stages, R"([{"id": 2001, "type": 1}])", "tank 2001 is not its type 1"},
        {territories(eleven, 11), gifts, stages, R"([{"id": 1000, "type": 1}])", "tank 1000 is not its type 1"},
    };
    for (const Case& test : cases) {
        const Project project({{"schema/territory.proto", schema},
                               {"tables/territory_config.json", test.territories},
                               {"tables/territory_war_gift_config.json", test.gifts},
                               {"tables/territory_war_score_award_config.json", test.stages},
                               {"tables/territory_war_tank_config.json", test.tanks}});
        const std::string faults = project.build();
        // An empty fault marks the sound case. It needs a comparison of its own, because every
        // text contains the empty string and HasSubstr would pass whatever the build reported.
        if (test.fault.empty()) {
            EXPECT_EQ(faults, "");
        } else {
            EXPECT_THAT(faults, HasSubstr(test.fault));
        }
    }
}

TEST(Generator, RefusesFieldBossesAndBoxesThatTheFieldWindowsCannotRead) {
    const std::string schema = R"(
        message Boss { option (table) = { name: "region_boss" }; int32 dup_id = 1; int32 boss_key = 2;
                       int32 difficulty = 3; }
        message Box { option (table) = { name: "region_activity" }; int32 activity = 1; })";
    // Neither table has a key, so a row's place is its order in the file. A boss's difficulty must
    // equal that place, its dup_id must be higher than the one before, and no two bosses may share
    // a boss_key.
    const std::string bosses =
        R"([{"dup_id": 11, "boss_key": 1, "difficulty": 1}, {"dup_id": 12, "boss_key": 2, "difficulty": 2}])";
    const std::string boxes =
        R"([{"activity": 10}, {"activity": 20}, {"activity": 30}, {"activity": 40}, {"activity": 50}])";
    struct Case {
        std::string bosses, boxes, fault;
    };
    // A case that breaks one rule keeps the others: where the dup_ids are swapped, the
    // difficulties still read 1 and 2. The boxes are compared with 0 before the first one, so a
    // first activity of 0 is refused as well as an equal neighbour.
    const Case cases[] = {
        {bosses, boxes, ""},
        {R"([{"dup_id": 11, "boss_key": 1, "difficulty": 2}])", boxes, "boss 11 has difficulty 2 at place 1"},
        {R"([{"dup_id": 12, "boss_key": 1, "difficulty": 1}, {"dup_id": 11, "boss_key": 2, "difficulty": 2}])", boxes,
         "boss 11 does not follow 12"},
        {R"([{"dup_id": 11, "boss_key": 1, "difficulty": 1}, {"dup_id": 12, "boss_key": 1, "difficulty": 2}])", boxes,
         "boss 12 shares the ticket 1"},
        {bosses, R"([{"activity": 10}, {"activity": 20}])", "has 2 boxes, not 5"},
        {bosses, R"([{"activity": 0}, {"activity": 20}, {"activity": 30}, {"activity": 40}, {"activity": 50}])",
         "the box of 0 does not rise above 0"},
        {bosses, R"([{"activity": 10}, {"activity": 30}, {"activity": 30}, {"activity": 40}, {"activity": 50}])",
         "the box of 30 does not rise above 30"},
    };
    for (const Case& test : cases) {
        const Project project({{"schema/field.proto", schema},
                               {"tables/region_boss.json", test.bosses},
                               {"tables/region_activity.json", test.boxes}});
        const std::string faults = project.build();
        if (test.fault.empty()) {
            EXPECT_EQ(faults, "");
        } else {
            EXPECT_THAT(faults, HasSubstr(test.fault));
        }
    }
}

TEST(Generator, RefusesFieldDungeonGroupsWithGapsAndDungeonsWithoutTheirPoint) {
    const std::string schema = R"(
        message Point { option (table) = { name: "region_point" }; int32 id = 1 [(key) = true]; int32 dup_group = 2;
                        int32 dup_difficulty = 3; }
        message Dup { option (table) = { name: "region_dup" }; int32 dup_id = 1; })";
    // Two points of the group share difficulty 2, which is allowed. The difficulties of a group
    // must begin at 1 and may not skip a number: a lone 2 is refused where 1 belongs, and 1
    // followed by 3 where 2 belongs.
    const std::string points = R"([{"id": 1, "dup_group": 1, "dup_difficulty": 1}, {"id": 2, "dup_group": 1,
        "dup_difficulty": 2}, {"id": 3, "dup_group": 1, "dup_difficulty": 2}])";
    struct Case {
        std::string points, dungeons, fault;
    };
    const Case cases[] = {
        {points, R"([{"dup_id": 1}])", ""},
        {R"([{"id": 1, "dup_group": 1, "dup_difficulty": 2}])", "[]", "dungeon group 1 has difficulty 2 where 1"},
        {R"([{"id": 1, "dup_group": 1, "dup_difficulty": 1}, {"id": 2, "dup_group": 1, "dup_difficulty": 3}])", "[]",
         "has difficulty 3 where 2"},
        {points, R"([{"dup_id": 9}])", "field dungeon 9 has no region_point row"},
    };
    for (const Case& test : cases) {
        const Project project({{"schema/field.proto", schema},
                               {"tables/region_point.json", test.points},
                               {"tables/region_dup.json", test.dungeons}});
        const std::string faults = project.build();
        if (test.fault.empty()) {
            EXPECT_EQ(faults, "");
        } else {
            EXPECT_THAT(faults, HasSubstr(test.fault));
        }
    }
}

TEST(Generator, BakesTheRowsOfAllFilesInOrder) {
    // The second file lies in a subfolder and is listed first on purpose, so that the order of the
    // baked rows comes from the generator. "prize" is once {} and once null, to tell a present but
    // empty record from an absent one.
    const Project project({
        {"tables/bag/goods.json", R"([{"id": 1, "sounds": ["102"], "prize": {}}])"},
        {"tables/goods.json", R"([{"id": 9, "prize": null, "grid": [[0, -1], []]}, {"id": 0}])"},
        {"tables/sound.json", R"([{"id": "102"}])"},
    });
    // The declared step table has no file here, and that is no fault.
    ASSERT_EQ(project.build(), "");

    // The goods' fields have the numbers of the sample packet's.
    const std::string file = readFile(project.path("config/goods.bin")).value();
    const auto encodedRows = ZV::unpackTableFile(file).value();
    std::vector<SC_SAMPLE_ALL> rows;
    for (const std::string_view row : encodedRows) ASSERT_TRUE(ZV::decode(row, rows.emplace_back()));
    // The rows of tables/goods.json come before those of tables/bag/goods.json, though plain path
    // order would turn them round. The row with id 0 bakes to a packet of defaults and still keeps
    // its place, since dropping it would shift the rows behind it. `{}` gives a present
    // `RewardRecord`, null gives none.
    const std::vector<SC_SAMPLE_ALL> expected{
        {.small = 9, .grid = {{{0, -1}}, {}}}, {}, {.small = 1, .prize = RewardRecord{}}};
    EXPECT_TRUE(rows == expected);
}

TEST(Generator, TypesEachParameterByItsValue) {
    // One value decides for its whole list: 0.5 turns [1, 0.5, 2] into doubles, and the empty list
    // in C takes its type from its neighbour. A number beside a text has no common type, so E
    // falls back to `ParamValue`.
    const Project project(SourceFiles{{"params/a.json", R"([
        {"id": 1, "name": "A", "parameter": 30},
        {"id": 2, "name": "B", "parameter": [1, 0.5, 2]},
        {"id": 3, "name": "C", "parameter": [[], [1, 2]]},
        {"id": 4, "name": "D", "parameter": [{"tid": 10001, "num": 2}]},
        {"id": 5, "name": "E", "parameter": [1, "a"]}])"}});
    ASSERT_EQ(project.build(), "");
    const std::string header = readFile(project.path("out/params/a.h")).value();
    // The number in braces is the parameter's id, not its value: A holds 30 and is declared as
    // A{1}.
    for (const char* constant : {"<int> A{1}", "<std::vector<double>> B{2}", "<std::vector<std::vector<int>>> C{3}",
                                 "<std::vector<RewardRecord>> D{4}", "<std::vector<ParamValue>> E{5}"}) {
        EXPECT_THAT(header, HasSubstr(constant));
    }
}

// A header with a new time makes everything that includes it compile again, so an unchanged one
// has to keep its old time.
TEST(Generator, RewritesOnlyTheHeadersThatChange) {
    const Project project({{"protocol/A.proto", "message SC_A { option (id) = 101; }"},
                           {"texts/a.json", R"([{"id": 5, "name": "A", "text": "old"}])"}});
    ASSERT_EQ(project.build(), "");
    // Listed before the second build, so the headers that the new B files bring are not expected
    // to be old.
    const auto headers = codegen::findFiles(project.path("out"), ".h");
    // A rewritten header would be stamped about two hours after `longAgo`. The check below allows
    // one hour, which leaves room for file systems that store times coarsely.
    const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(2);
    for (const std::string& header : headers) std::filesystem::last_write_time(header, longAgo);

    // Id 201 lies outside the hundred that A.proto owns, so the second build passes. The text with
    // id 5 changes its words but neither its id nor its name, and its header must not change for
    // that.
    project.write("protocol/B.proto", "message SC_B { option (id) = 201; }");
    project.write("texts/a.json", R"([{"id": 5, "name": "A", "text": "new"}])");
    project.write("texts/b.json", R"([{"id": 6, "name": "B", "text": ""}])");
    ASSERT_EQ(project.build(), "");
    for (const std::string& header : headers) {
        EXPECT_TRUE(std::filesystem::last_write_time(header) < longAgo + std::chrono::hours(1)) << header;
    }
}

TEST(Generator, PrintsRequestStubsBeforeHandlerStubs) {
    const codegen::SchemaSet schemas = readSampleSchemas();
    // These are pointers into `schemas`, which has to outlive them.
    const auto samples = sampleFiles(schemas);
    const auto sample = std::ranges::find_if(
        samples, [](const codegen::SchemaFile* file) { return file->path.ends_with("/SampleProtocol.proto"); });
    const std::string stubs = codegen::emitStubs(**sample);
    // The match starts at the first character, which proves that nothing precedes the request. A
    // sender drops the CS_ of its packet, so CS_SAMPLE_JOIN_2V2 becomes sendSampleJoin2v2, while a
    // handler keeps the SC.
    EXPECT_THAT(stubs, testing::StartsWith("// room：房间, from 1\n"
                                           "// greeting：Shown to the others.\n"
                                           "void sendSampleJoin2v2(int room, const std::string& greeting) {\n"
                                           "    sendNetMsg(CS_SAMPLE_JOIN_2V2{.room = room, .greeting = greeting});\n"
                                           "}\n\n"));
    EXPECT_THAT(stubs, HasSubstr("void onSCSampleUpdate64Attr(const SC_SAMPLE_UPDATE_64_ATTR&) {\n\n}\n"));
    // Relies on the rival schema being the last of the sample files, so a sample that sorts behind
    // it would change what is tested here.
    EXPECT_THAT(codegen::emitStubs(*samples.back()),
                HasSubstr("void onSCSampleAll(const rival::SC_SAMPLE_ALL& packet) {"))
        << "a packaged packet is spelled with its namespace";
}

}  // namespace
