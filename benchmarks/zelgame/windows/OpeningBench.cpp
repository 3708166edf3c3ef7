// How long the player waits: for a window to open, and for the program to reach the login screen.
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <thread>

#include "Bench.h"
#include "common/TempFolder.h"
#include "core/Host.h"
#include "core/ui/UI.h"
#include "core/ui/ViewArgs.h"
#include "platform/base/Guard.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/texture/ResourceThreadPool.h"
#include "protocol/AuctionProtocol.h"
#include "protocol/LoopActivityProtocol.h"
#include "protocol/MountProtocol.h"
#include "protocol/PetDreamlandProtocol.h"
#include "protocol/PetPVPProtocol.h"
#include "protocol/PetProtocol.h"
#include "protocol/PropsProtocol.h"
#include "protocol/TaskProtocol.h"
#include "protocol/WorldBossProtocol.h"
#include "support/InWorld.h"
#include "zelgame/auction/model/AuctionModel.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/defendGoddess/DefendGoddessDefine.h"
#include "zelgame/dup/subcontroller/DupExtraterritorialBossController.h"
#include "zelgame/global/GameData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/guild/model/topics/GuildWarehouse.h"
#include "zelgame/mount/model/vo/mountVo.h"
#include "zelgame/newYearActivity/model/FestivalExchangeRows.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/petDreamland/model/PetDreamlandModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/props/model/vo/PropsVo.h"
#include "zelgame/task/model/TaskDefine.h"
#include "zelgame/tip/model/constData/TipDefine.h"

namespace {

// Measures two waits: opening every window the client knows, and starting the program up to its
// login screen. For the windows, a new FreshClient is built for each name, callerArguments()
// supplies what the window's caller would hand over or what the server would have said before, and
// millisecondsToOpen() times the opening up to the first frame's batches. Windows that fail are
// printed and left out of the quantile. For the start, BootingProgram runs the program as a child
// process and reads its output until the login line appears.
constexpr double FRAME_MS = 1000.0 / 60;

/// A client that has just entered the world and loads in the background as the program does. Nothing of a window
/// is cached, its pictures neither.
class FreshClient : public InWorld {
public:
    /// What the caller of a window holds when it opens it, built untimed before the opening.
    using Arguments = std::function<ViewArgs(FreshClient&)>;

    FreshClient() {
        // Set before the set-up, so that the client comes up with the program's number of loader
        // threads.
        loaderThreads = Host::PROGRAM_LOADER_THREADS;
        InWorld::SetUp();
    }

    using InWorld::receive;

    /// Up to the batches of the first frame that shows it. Nothing for one that does not open, whose first error
    /// goes into `problem`.
    std::optional<double> millisecondsToOpen(const std::string& name, const Arguments& arguments,
                                             std::string& problem) {
        UI& ui = game().ui();
        const std::string& opened = openerOf(name);
        // Entering the world may already have shown or cached the window, and reopening it would
        // then be measured instead of a first opening. The opener is checked as well, since it is
        // what gets opened.
        if (ui.findView(name) || ui.isCached(name) || ui.findView(opened) || ui.isCached(opened)) ui.clearAllUI();
        ViewArgs args;
        // Run before the clock starts, packets included. If the builder throws, args keeps its
        // empty value.
        guarded([&] { args = arguments ? arguments(*this) : ViewArgs(); });
        // One step and one frame settle what the arguments' packets changed, so that this work
        // does not fall into the measured opening.
        step();
        game().director().buildFrame();
        waitForTheLoader();
        bool isOpened = false;
        // Covers the opening, one step and the building of the batches; nothing is rasterised
        // here.
        const double time = bench::millisecondsOf([&] {
            guarded([&] { ui.open(opened, nullptr, args); });
            // Asked before the step, because a window can close itself during it. Compared with
            // isShown afterwards, this tells a window that did not open from one that opened and
            // went away.
            isOpened = static_cast<bool>(ui.findView(name));
            step();
            game().director().buildFrame();
        });
        // Nothing takes the errors earlier in this method, so those of the arguments' builder
        // count too. They stand before the two messages added below, and front() therefore prefers
        // a logged error to the bare fact that the window is missing.
        auto errors = takeErrors();
        const bool isShown = static_cast<bool>(ui.findView(name));
        // A window that is not there right after the call but appears within the step passes as
        // opened.
        if (!isOpened && !isShown) errors.push_back("it does not open");
        if (isOpened && !isShown) errors.push_back("it closes before it is drawn");
        if (errors.empty()) return time;
        problem = errors.front();
        return std::nullopt;
    }

    std::vector<std::string> windowNames() const { return game().ui().getViewNames(); }

    /// Tells the client of a companion that has a talent, a xinfa and the god xinfa, and gives it.
    Pet samplePet() {
        // The record goes in as a packet and the companion is read back from the model, so a
        // window that is given only its id, as PetEquipmentRefineView is, finds the same one.
        PetRecord record{.id = "sample", .tid = GOD_PET, .name = "青鸾", .level = 60, .star = 6};
        record.state = PetConst::PetState::Free;
        record.dress = 4120;
        record.equip_list = {{.id = 900, .tid = PET_WEAPON, .count = 1}};
        // The fields are the skill, its kind, its position and its level. The god xinfa sits at
        // GodXFPos, where the arguments of TipGodXFView look for it.
        record.skills = {{TALENT, PetConst::PetSkillType::TalentSkill, 0, 2},
                         {XINFA, PetConst::PetSkillType::LearnSkill, 1, 5},
                         {PetConst::GodXFId, PetConst::PetSkillType::LearnSkill, PetConst::GodXFPos, 1}};
        receive(SC_PET_LIST{{record}});
        return PetModel::get().getPetInfo(record.id);
    }

    /// Tells the client of a task of each kind in progress.
    void sampleTasks() {
        SC_TASK_INFO tasks;
        for (const int taskId :
             {MAIN_TASK, DAILY_TASK, GUILD_TASK, TEAM_TASK, BOUNTY_TASK, REBIRTH_TASK, GOD_PET_TASK}) {
            // The tasks share one target, a dialogue in the village. The main task has no rings;
            // the others stand at the first of ten.
            tasks.accept_tasks.push_back(
                {.task_id = taskId,
                 .is_finish = 1,
                 .cycle = 1,
                 .total_cycle = taskId == MAIN_TASK ? 0 : RINGS,
                 .level = 1,
                 .content = {{.event = TaskTarget::NpcDialog, .id = 1006, .map_id = VILLAGE, .index = 1}}});
        }
        receive(tasks);
    }

    // Public, because the table of arguments below names the same talent, xinfa and tasks that the
    // samples send; a window asked for another id would find nothing of them.
    static constexpr int TALENT = 3103;
    static constexpr int XINFA = 5012;
    static constexpr int MAIN_TASK = 20001;
    static constexpr int DAILY_TASK = 40001;
    static constexpr int GUILD_TASK = 41001;
    static constexpr int TEAM_TASK = 90001;
    static constexpr int BOUNTY_TASK = 50001;
    static constexpr int REBIRTH_TASK = 60001;
    static constexpr int GOD_PET_TASK = 70001;

private:
    static constexpr int GOD_PET = 106;
    static constexpr int PET_WEAPON = 10010004;
    static constexpr int RINGS = 10;

    /// Windows that only another window opens, a page inside itself or a bar beside it: they are timed with it.
    static const std::string& openerOf(const std::string& name) {
        // Asked for HudTeamPage, the caller opens HudTaskView but still looks for HudTeamPage, so
        // the time is that of the parent with its page.
        static const std::map<std::string, std::string, std::less<>> PARENTS{{"HudTeamPage", "HudTaskView"},
                                                                             {"TopCurrencyView", "VipView"}};
        const auto found = PARENTS.find(name);
        // Returns a reference, to the argument itself when the window has no parent, so the result
        // must not outlive the name passed in.
        return found == PARENTS.end() ? name : found->second;
    }

    /// What the world still loads in the background would take the workers from the window.
    void waitForTheLoader() {
        constexpr auto PATIENCE = std::chrono::seconds(10);
        const auto start = std::chrono::steady_clock::now();
        // The game is stepped between the checks, and the short sleep leaves the processor to the
        // workers. The limit is in real time, so a loader that never becomes idle ends the
        // benchmark with a message instead of hanging it.
        while (!game().director().loader().isIdle()) {
            ensure(std::chrono::steady_clock::now() - start < PATIENCE, "the loader does not settle");
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void TestBody() override {}
};

constexpr int STONE = 2030001;
constexpr int LEVEL_BOX = 1040001;
constexpr int SWORD = 26010005;
constexpr int CHOICE_GIFT = 19020001;
constexpr int AWAKENING_FEATHER = 12010001;
constexpr int AWAKENING_DIADEM = 12010004;
constexpr int GREEN_CARD = 11010101;
constexpr int PURPLE_CARD = 11010103;
constexpr int BOSS = 540110;
constexpr int BOSS_RARE_DROP = 2340001;
constexpr int MOUNT_STEP_ITEM = 1050001;
constexpr int MANUAL_PET = 104;
constexpr int MOUNT_FUNCTION = 2;
constexpr int CYCLE_LOOP = 1;
constexpr int WORLD_BOSS = 570110;
constexpr std::int64_t WORLD_BOSS_LIFE = 1000;

/// The cells of a ring draw's board, the last one its grand prize.
std::vector<DestinyBoxPanelEntry> sampleBoard() {
    constexpr int CELLS = 13;
    std::vector<DestinyBoxPanelEntry> entries;
    // Sends 13 down to 1, each cell with as many stones as its number, and then 14 with 99:
    // fourteen entries, with the highest number at the end.
    for (int show = CELLS; show >= 1; --show)
        entries.push_back({.show = show, .extra_award = {{.tid = STONE, .num = show}}});
    entries.push_back({.show = CELLS + 1, .extra_award = {{.tid = STONE, .num = 99}}});
    return entries;
}

// Builds the item from its tid alone, without a packet, so it lies in no bag. Windows that look an
// item up by its id need SC_BAG_UPDATE instead, as BossFamilyRareGetView does.
Item sampleItem(int tid) {
    return PropsVo::createByData({.itemTid = tid, .cnt = 1});
}

// The values are fixed when the table is built and copied for each call. This suits constants;
// whatever depends on the client or on the server's time needs a function of its own.
FreshClient::Arguments rowArguments(ViewArgs args) {
    return [args = std::move(args)](FreshClient&) { return args; };
}

/// The windows whose caller hands them a row of the sample tables, an object built from one, or that show what the
/// server told first; each with what its caller gives it.
const std::map<std::string, FreshClient::Arguments, std::less<>>& callerArguments() {
    using Client = FreshClient;
    // Opens a cycle activity that started at this moment and runs for an hour, then passes the
    // arguments on unchanged. The time is read at the call, hence from the client that is being
    // measured.
    const auto inCycle = [](Client& client, ViewArgs args) {
        const std::int64_t now = GameData::get().getServerTime();
        client.receive(SC_CYCLE_ACTIVITY_INFO{.loop = CYCLE_LOOP, .round = 1, .startTime = now, .endTime = now + 3600});
        return args;
    };
    // The tasks are sent before the window opens, so that the task ids in the arguments refer to
    // tasks the client has accepted.
    const auto withTasks = [](Client& client, ViewArgs args) {
        client.sampleTasks();
        return args;
    };
    // A function and not a number: the table is built once and serves many clients, and a stored
    // time would be that of the first of them.
    const auto later = [] { return GameData::get().getServerTime() + 3600; };
    // The entries outlive this call, so they capture the helpers above by value; a reference to
    // one of those locals would dangle. A window without an entry is opened with no arguments.
    static const std::map<std::string, FreshClient::Arguments, std::less<>> ARGUMENTS{
        {"AuctionMasterView",
         [later](Client& client) {
             client.receive(SC_AUCTION_INFO{.kind = 0, .state = AuctionModel::openState, .end_time = later()});
             return ViewArgs{0};
         }},
        {"BossFamilyRareGetView",
         [](Client& client) {
             // The item enters the bag under id 1, and the window receives the list of ids {1};
             // the two must agree.
             client.receive(SC_BAG_UPDATE{.bag_kind = BagDefine::BagType::BAG,
                                          .updates = {{.id = 1, .tid = BOSS_RARE_DROP, .count = 1, .pos = 1}}});
             return ViewArgs{std::vector<std::int64_t>{1}};
         }},
        {"ChapterDescView", rowArguments({Client::MAIN_TASK})},
        {"DestinyGiftView",
         [later](Client& client) {
             client.receive(SC_DESTINY_BOX_PANEL{.entries = sampleBoard(),
                                                 .one_price = 100,
                                                 .ten_price = 900,
                                                 .end_time = later(),
                                                 .progress = 3,
                                                 .total_progress = 50});
             return ViewArgs{};
         }},
        {"DefendGodessWarnningView", rowArguments({2, 30 * 1000, DefendGoddessDefine::NoticeType::fight})},
        {"DupExtraterritorialBossTipsView",
         rowArguments({DupWaveCountDownData{.tipsType = 1, .timeCount = 30, .waveIndex = 2}})},
        {"FlyUpItemExchangeView", [](Client&) { return ViewArgs{sampleItem(MOUNT_STEP_ITEM)}; }},
        {"GodPetTaskView", [withTasks](Client& client) { return withTasks(client, {}); }},
        {"GuildBossCutDownView",
         [later](Client&) {
             // Written straight into the guild's model, without a packet: the window gets no
             // arguments and counts down to an hour from now.
             GuildController::getModel().disappearTime = later();
             return ViewArgs{};
         }},
        {"GuildTaskAwardView", [withTasks](Client& client) { return withTasks(client, {Client::GUILD_TASK}); }},
        {"HolyShildeUpgradeView",
         [](Client& client) {
             client.receive(SC_AEGIS_PANEL{{{.id = 1, .level = 1}}});
             return ViewArgs{1, 1};
         }},
        {"ModuleNoticeView",
         [](Client& client) {
             client.receive(SC_MODULE_NOTICE{MOUNT_FUNCTION});
             return ViewArgs{};
         }},
        {"NineDayTreasureView",
         [later](Client& client) {
             client.receive(SC_NINE_DAY_TREASURE_PANEL{
                 .entries = sampleBoard(), .one_price = 120, .ten_price = 1080, .end_time = later()});
             return ViewArgs{};
         }},
        {"PetAwakeAttrTipsView", [](Client& client) { return ViewArgs{client.samplePet()}; }},
        {"PetEquipmentRefineView", [](Client& client) { return ViewArgs{client.samplePet()->getId(), 1}; }},
        {"PetExpPoolTipView",
         [](Client& client) {
             client.receive(SC_PET_SKILL_EXP_POOL_PANEL{
                 .freeTimes = 0, .buyCostGold = 20, .nextCritType = 1, .nextCritTime = 3600, .skillExpCritTimes = 2});
             return ViewArgs{};
         }},
        {"ShowTaskAwardView", [withTasks](Client& client) { return withTasks(client, {Client::DAILY_TASK}); }},
        {"ShowTeamTaskAwardView", [withTasks](Client& client) { return withTasks(client, {Client::TEAM_TASK}); }},
        {"TaskAcceptView", rowArguments({Client::MAIN_TASK})},
        {"TaskReBornView", [withTasks](Client& client) { return withTasks(client, {Client::REBIRTH_TASK}); }},
        {"TaskSubmitBountyView",
         [withTasks](Client& client) { return withTasks(client, {Client::BOUNTY_TASK, true}); }},
        {"TaskSubmitView", rowArguments({Client::MAIN_TASK})},
        {"TeamTaskAwardView", [withTasks](Client& client) { return withTasks(client, {Client::TEAM_TASK}); }},
        {"TipPleasePayView",
         [](Client& client) {
             // The packet comes first, so that the companion's data handed to the window is read
             // after its gift has arrived.
             client.receive(SC_PET_PIC_LIST{
                 {{.tid = MANUAL_PET,
                   .gift = {.id = 6104, .lv = 1, .is_active = 1, .total_time = 600, .fetch_times = 2}}}});
             return ViewArgs{PetModel::get().getPetData(MANUAL_PET)};
         }},
        {"TipProgressView", rowArguments({3.0, Callback<>(), TipDefine::ProgressType::OnCollect})},
        {"WorldBossTraceView",
         [later](Client& client) {
             // A living boss at 500 of 1000 life, with an hour left.
             client.receive(SC_WORLD_BOSS_INFO{.activity_id = PlayHallDefine::ActivityIdList::WorldBoss1,
                                               .boss_tid = WORLD_BOSS,
                                               .is_live = 1,
                                               .hp = WORLD_BOSS_LIFE / 2,
                                               .max_hp = WORLD_BOSS_LIFE,
                                               .end_time = later()});
             return ViewArgs{};
         }},
        {"BossFamilyKillRecord", rowArguments({BOSS})},
        {"BossFamilyNoticeView", rowArguments({BOSS})},
        {"BossFamilyResultView", [](Client&) { return ViewArgs{BOSS, std::vector{sampleItem(STONE)}}; }},
        {"ChooseGiftAwardView", [](Client&) { return ViewArgs{sampleItem(CHOICE_GIFT)}; }},
        {"ConsumeLvUpView",
         [](Client&) {
             // The mount is parsed from a packet's structure that is not received, so the client's
             // own mounts stay as they are.
             mountVo mount;
             mount.parseBaseServerData(SC_CONSUME_INFO{.type = 1, .step = 1, .res_id = 10001});
             return ViewArgs{mount};
         }},
        {"CyclePayFeedbackView", [inCycle](Client& client) { return inCycle(client, {}); }},
        {"FuncOpenView", rowArguments({1})},
        {"GuildDigChestTipsView", rowArguments({2})},
        {"GuildWareHouseApply",
         [](Client&) {
             // The warehouse row and the item beside it describe the same thing, so both use
             // STONE.
             return ViewArgs{GuildWarehouseEntry{{.id = 1, .award = {.tid = STONE, .num = 5}}, sampleItem(STONE)}};
         }},
        {"NDaysPayView", [inCycle](Client& client) { return inCycle(client, {1}); }},
        {"NewDressView", rowArguments({1001, false})},
        {"NewMountView", rowArguments({1, 10001})},
        {"NewTitleView", rowArguments({1})},
        {"PetAwakenMeterialCombine", [](Client& client) { return ViewArgs{client.samplePet(), AWAKENING_DIADEM}; }},
        {"PetDreamlandBreakView",
         [](Client&) {
             // A fight of one exchange, 300 damage on either side, is put into the model before
             // the window opens, since the arguments carry none of it.
             SC_FIGHT_INFO fight;
             fight.damage_list.push_back(
                 {.enemy_damage = {.type = 2, .dress = 564001, .name = "迷梦梦魇", .damage = 300},
                  .pet_damage = {{.type = 1, .dress = 4100, .name = "青鸾", .color = 1, .damage = 300}}});
             PetDreamlandModel::get().setFight(fight);
             return ViewArgs{true, 1};
         }},
        {"PetPVPTipsView",
         [](Client&) {
             return ViewArgs{PetPVPTarget{.player_id = "rival",
                                          .rank = 1,
                                          .name = "对手",
                                          .head = 1001,
                                          .pet_fight = 5000,
                                          .formation_id = 1,
                                          .pet_list = {{.tid = 101, .dress = 4100, .star = 1, .level = 20}}}};
         }},
        {"SpringExchangeNumberView",
         [](Client&) {
             // Three exchanges can be paid for, fewer than the five that the row permits.
             FestivalExchangeItem item{.row = {.index = 1,
                                               .awards = {{.tid = STONE, .num = 1}},
                                               .cost_awards = {{.tid = STONE, .num = 2}},
                                               .max_exchange_times = 5},
                                       .canExchangeCount = 3};
             return ViewArgs{item};
         }},
        {"StoryGuideView", rowArguments({std::vector{1, 3, 0, 45004, 4}})},
        {"TipAwakenEquipView", rowArguments({AWAKENING_FEATHER})},
        {"TipBossDetail", rowArguments({540001})},
        {"TipDressView", rowArguments({30010001})},
        {"TipEquipView", [](Client&) { return ViewArgs{sampleItem(SWORD), 0, Pet()}; }},
        {"TipGodXFView",
         [](Client& client) {
             // Both arguments come from one companion: the xinfa is taken by its position from the
             // same pet that is passed along.
             const Pet pet = client.samplePet();
             return ViewArgs{pet->getLearnSkillByIndex(PetConst::GodXFPos), pet};
         }},
        {"TipItemView", [](Client&) { return ViewArgs{sampleItem(STONE)}; }},
        {"TipLvUpPropView", [](Client&) { return ViewArgs{sampleItem(LEVEL_BOX)}; }},
        {"TipNormalPetShowView", rowArguments({GREEN_CARD})},
        {"TipPetChipView", rowArguments({2180004})},
        {"TipPetView", [](Client& client) { return ViewArgs{client.samplePet()}; }},
        {"TipSeniorPetShowView", rowArguments({PURPLE_CARD})},
        {"TipSkillView", [](Client& client) { return ViewArgs{client.samplePet()->getSkillById(Client::TALENT)}; }},
        {"TipUnWareEquipView", [](Client&) { return ViewArgs{sampleItem(SWORD), sampleItem(SWORD), Pet()}; }},
        {"TipXFView", rowArguments({Client::XINFA, 1})},
    };
    return ARGUMENTS;
}

FreshClient::Arguments argumentsOf(const std::string& name) {
    const auto found = callerArguments().find(name);
    // An empty function stands for no arguments. millisecondsToOpen() tests for it before the
    // call, as calling an empty std::function throws.
    return found == callerArguments().end() ? FreshClient::Arguments() : found->second;
}

/// The program itself, started with what the tests start from: no logo, no update, and frames as fast as they come.
class BootingProgram {
public:
    /// Up to the line by which the program says that it has shown the login screen.
    double millisecondsToLogin() const {
        // popen hands the line to a shell, and the quotes keep a path with spaces in one piece.
        const auto command =
            fmt::format("'{}' --config '{}' --data-dir '{}' --quit-at-login", PROGRAM, _settings, _data.path());
        std::FILE* output = nullptr;
        bool isShown = false;
        const double time = bench::millisecondsOf([&] {
            output = popen(command.c_str(), "r");
            ensure(output != nullptr, "cannot start " + PROGRAM);
            // isShown is tested before the next read, so the loop stops at the login line without
            // waiting for more output. If the program ends early, fgets returns null and the loop
            // ends too.
            for (std::array<char, LINE_BYTES> line{}; !isShown && std::fgets(line.data(), LINE_BYTES, output);) {
                isShown = std::string_view(line.data()).starts_with(Host::LOGIN_SHOWN);
            }
        });
        // Waits for the program to quit, outside the measured time. Both the line and a zero
        // status are required, so a crash after the login screen fails the benchmark as well.
        const int status = pclose(output);
        ensure(isShown && status == 0, "the program does not reach the login screen");
        return time;
    }

private:
    static constexpr auto SETTINGS = R"({"ShowLogo": false, "IsUpdate": false, "IsWebUpdate": false, "FPS": 1000})";
    static constexpr int LINE_BYTES = 4096;
    // The program is looked for in the folder of the running benchmark, whatever the working
    // directory is.
    inline static const std::string PROGRAM =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().append("velmira").string();

    // Must stay above _settings, whose initialiser writes into this folder: members are
    // initialised in the order of their declaration.
    TempFolder _data;
    std::string _settings = _data.write("boot.json", SETTINGS);
};

}  // namespace

BENCH_FIGURE(window_open_p95_frames, bench::atMost(1)) {
    std::vector<double> frames;
    // This client serves for the names alone and is gone before the first window is timed.
    const auto names = FreshClient().windowNames();
    for (const std::string& name : names) {
        std::string problem;
        // A new client for every window, so that neither the cache nor the packets of one opening
        // reach the next. It is destroyed before the branch runs, while problem, declared outside,
        // keeps the reason.
        if (const auto time = FreshClient().millisecondsToOpen(name, argumentsOf(name), problem)) {
            // In frames of a sixtieth of a second: 25 ms count as 1.5. The target of 1 asks that
            // 95 % of the windows that open do so within one frame.
            frames.push_back(*time / FRAME_MS);
        } else {
            // Prints the first line of the problem; without a line break, find gives npos and
            // substr keeps the whole text.
            fmt::print("  left out {}: {}\n", name, problem.substr(0, problem.find('\n')));
        }
    }
    fmt::print("({} of {} windows open, {} of them with what their caller gives)\n", frames.size(), names.size(),
               callerArguments().size());
    return bench::quantileOf(frames, 0.95);
}

BENCH_FIGURE(boot_ms, bench::NO_TARGET) {
    const BootingProgram program;
    // The five starts share one data folder, so later ones may find what the first left there; the
    // median keeps a single slow start from deciding the figure.
    std::vector<double> times(5);
    for (double& time : times) time = program.millisecondsToLogin();
    return bench::medianOf(times);
}
