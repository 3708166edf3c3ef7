// Random taps, drags, keys and typed text on a logged-in client, with cuts of the connection and starts again over a
// damaged data folder: the preferences, the private settings and the cached chat voices. A newcomer is offered the
// story's first tasks, with their scenes, and now and then the player falls in the field. The player climbs a few
// levels at a time at first, so that functions open one by one with their guides, and the server's clock moves on now
// and then, so that the events of the day (and, with everything unlocked, festivals, draws and rounds of the loop
// activities, which run for a while) begin and end under the taps. At each start the server's days go on, through its
// opening week and then the weeks after its merges, so that the celebrations of both come within reach. Other players
// walk the world (bots), sell on the market, call their sales out in the chat and buy there (traders), and ask him into
// a team or his guild (a companion and a wayfarer); with everything unlocked the player changes guild now and then,
// into a guild of the territory war or one he founds and takes applicants into, goes into the war when it runs and
// takes a war cart there, and now and then buys or sells on the market, follows a sale called out in the chat to the
// market, teams up one of several ways, claims the war's gift, fights through a dungeon or a stage of the pets'
// dungeon, or goes to one of the day's activities or battlefields of the hall, to one that keeps hours at its start, or
// through the evening's peak competition. Many a bout begins at a button of the HUD, and his taps go often into what
// has just come up. While he climbs he asks into the hall's teams, whose levels he leaves behind. VELMIRA_SEED chooses
// the monkey, and VELMIRA_LENGTH its acts in thousands; at the end it prints what it did, and which windows it never
// opened and which requests it never sent.
#include <algorithm>
#include <array>
#include <iostream>
#include <map>
#include <optional>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "codegen/schema/SchemaSet.h"
#include "core/net/Net.h"
#include "devserver/server/Session.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/session/Players.h"
#include "live/robustness/FileDamage.h"
#include "live/robustness/PacketForger.h"
#include "live/robustness/Roads.h"
#include "live/support/Playing.h"
#include "platform/base/Files.h"
#include "platform/base/Preferences.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/loop/Director.h"
#include "platform/ui/UI.h"
#include "platform/ui/WidgetManager.h"
#include "platform/ui/edit/EditBox.h"
#include "protocol/ChatProtocol.h"
#include "protocol/PetProtocol.h"
#include "protocol/SysProtocol.h"
#include "support/WidgetSearch.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/sociality/SocialityController.h"
#include "zelgame/sociality/model/SocialityModel.h"
#include "zelgame/team/TeamDefine.h"

namespace {

std::string repeated(std::string_view text, int times) {
    std::string all;
    while (times-- > 0) all += text;
    return all;
}

class Monkey : public RoadTaker {
protected:
    Monkey() : RoadTaker(Link::Memory, {.bots = BOTS, .story = true, .marketListings = MARKET_LISTINGS}) {}

    // The preferences are kept in the data folder, so that a start again reads what the last run left there, and so
    // are the private settings and the chat voices, which the voice server gives again when asked.
    void SetUp() override {
        stored.emplace(preferencesFile());
        storedPreferences = &*stored;
        config.IsPrivate = true;
        settings = config;
        ASSERT_TRUE(writeFileAtomically(privateFile(), PRIVATE_SETTINGS));
        ASSERT_EQ(config.overlayPrivate(writable.path()), std::nullopt);
        http.serve(config.ChatVoiceServer + "/" + VOICE_PREFIX, voiceSample());
        clientWrote.connect({_listening, [this](std::string_view bytes) { overhear(bytes); }});
        RoadTaker::SetUp();
    }

    ~Monkey() override { shutDown(); }

    /// Every window that shows counts as reached, also those on a road.
    void step(double seconds = FRAME) override {
        RoadTaker::step(seconds);
        for (const auto window : game().ui().getOpenedUIs()) reached.windows.insert(window->getName());
    }

    void act() {
        const int roll = random.between(1, 1000);
        if (roll <= 650) return tapSomeWidget(*zel::WidgetManager::get().getRootWidget());
        if (roll <= 780) return tapAt(somewhere());
        if (roll <= 860) return dragAcross();
        if (roll <= 900) return pressSomeKey();
        if (roll <= 950) return typeSomething();
        if (roll <= 997) return wait();
        cut();
    }

    void report() const {
        std::cout << "monkey: seed " << seed << ", " << done.taps << " taps, " << done.drags << " drags, " << done.keys
                  << " keys, " << done.texts << " texts typed, " << done.waits << " waits, " << done.cuts
                  << " cuts of the connection, " << done.restarts << " starts over damaged files, " << done.clockMoves
                  << " moves of the server's clock, " << done.offers << " offers begun or ended, " << done.falls
                  << " falls, " << roadsTaken << " roads taken (" << roadsEnded << " to their end)" << std::endl;
    }

    /// The windows that the run never opened and the requests that it never sent, of all that the client has.
    void reportReach() const {
        std::vector<std::string> closed, unsent;
        for (const std::string& name : game().ui().getViewNames()) {
            if (!reached.windows.contains(name)) closed.push_back(name);
        }
        const codegen::SchemaSet schemas({protocolFolder()});
        int requests = 0;
        for (const codegen::PacketSchema& packet : schemas.packets()) {
            if (packet.isFromServer()) continue;
            ++requests;
            if (!reached.requests.contains(packet.id)) unsent.push_back(packet.name());
        }
        std::cout << "monkey: opened " << reached.windows.size() << " windows of " << game().ui().getViewNames().size()
                  << ", sent " << reached.requests.size() << " kinds of request of " << requests << "\n"
                  << "  never opened: " << fmt::format("{}", fmt::join(closed, " ")) << "\n"
                  << "  never sent: " << fmt::format("{}", fmt::join(unsent, " ")) << std::endl;
    }

    /// The player rises a few levels, as play raises him, so that the functions of those levels open one by one.
    void climb(int bout) { command(fmt::format("level {}", 1 + LEVELS_A_BOUT * (bout - 1))); }

    /// Just before the next change of the day's events, or to the next stationing or battle of the territory war,
    /// which comes on its days only, or some minutes on. At the war's start the player goes in, as the war's members
    /// do.
    void moveTheServersClock() {
        constexpr int MOST_MINUTES = 180;
        constexpr int NEXT_CHANGE = 60, WAR_STATIONING = 70, WAR_BATTLE = 85;
        ++done.clockMoves;
        const int roll = random.between(1, 100);
        if (roll > WAR_BATTLE) return command(fmt::format("clock {}", random.between(1, MOST_MINUTES)));
        if (roll <= NEXT_CHANGE) return command("clocknext");
        if (roll <= WAR_STATIONING) return command("warstation");
        command("warstart");
        constexpr auto WAR_NEWS = 1s;
        advance(WAR_NEWS);
        if (!findWayOut()) return;
        const bool isInside = enterTheTerritoryWar();
        tellTheRoad("into the territory war", isInside);
        if (isInside) tellTheRoad("to a war cart", rideAWarCart());
    }

    /// With everything open, now and then the server's schedule brings one of the offers that run for a while, a
    /// festival, a draw or a round of the loop activities (whose kinds open on the days of the round: the pets' boss,
    /// the limited dungeon, the goddess's defence, the races and the pay rebates), moves such a round on, or ends it:
    /// their buttons come to the HUD, where the taps find them.
    void scheduleAnOffer() {
        static const std::vector<std::string> OFFERS{
            "festival 1 10", "festival 0 10", "festival -1 10", "superbox 30",  "superbox 0",
            "destinybox 30", "destinybox 0",  "ninedaybox 30",  "ninedaybox 0", "cycle 1",
            "cycle 2",       "cycle 3",       "cycle 901",      "cyclenext",    "cycleend"};
        ++done.offers;
        const std::string& line = random.pick(OFFERS);
        std::cout << "monkey: the server's schedule: " << line << std::endl;
        command(line);
    }

    /// Struck down in the field, as a strong monster or another player may do: the revive window comes up.
    void fall() {
        ++done.falls;
        command("die");
    }

    /// Now and then one of the roads of the market, the chat's calls, the team and the war's gift, from the climb on.
    /// In the war, a cart, paid with what he has earned there when it is enough.
    void maybeTakeARoad() {
        constexpr double ROAD_CHANCE = 0.1;
        if (!random.chance(ROAD_CHANCE) || !findWayOut()) return;
        if (MapTypeUtil::isInAreaWarMap()) return tellTheRoad("to a war cart", rideAWarCart());
        using enum TeamWay;
        static constexpr std::array<std::pair<TeamWay, const char*>, 5> TEAM_WAYS{{{Apply, "into a team of the hall"},
                                                                                   {Match, "into a matched team"},
                                                                                   {Found, "to a team of his own"},
                                                                                   {Invited, "into a team that asked"},
                                                                                   {Declined, "past an invitation"}}};
        constexpr int MARKET = static_cast<int>(TEAM_WAYS.size()), SALE = MARKET + 1, CALLED_SALE = SALE + 1,
                      WAR_GIFT = CALLED_SALE + 1;
        // Above the hall's levels, asking into its teams is no way into one.
        const int firstRoad = MainPlayData::get().getLevel() > TeamDefine::TeamMaxLv ? 1 : 0;
        const int road = random.between(firstRoad, WAR_GIFT);
        if (road == MARKET) return tellTheRoad("to a purchase on the market", shopOnTheMarket());
        if (road == SALE) return tellTheRoad("to a sale on the market", sellOnTheMarket());
        if (road == CALLED_SALE) return tellTheRoad("to a sale called out in the chat", buyACalledSale());
        if (road == WAR_GIFT) return tellTheRoad("to the war's gift", claimTheWarGift());
        const auto& [way, name] = TEAM_WAYS.at(static_cast<std::size_t>(road));
        tellTheRoad(name, teamUp(way));
    }

    /// Now and then, from the climb on, through a dungeon of some kind (the first of its kind in the sample tables)
    /// or a stage of the pets' dungeon, or to what the hall offers, where the taps then find what the mode shows;
    /// with everything unlocked, also to an activity of the hall at the hour it starts.
    void maybeGoIntoAMode(bool isAllUnlocked) {
        constexpr double MODE_CHANCE = 0.2, HALL_SHARE = 0.5, TIMED_SHARE = 0.5, PET_SHARE = 0.3;
        /// A stage of the first chapter and one of the last, both of which the pets that `all` gives have won.
        static constexpr std::array PET_STAGES{0, 29};
        static constexpr std::array DUNGEONS{201, 1001, 6001, 3101, 5001, 5501, 7001, 3001, 8001, 9001, 10001, 4001};
        if (!random.chance(MODE_CHANCE) || !findWayOut()) return;
        if (random.chance(HALL_SHARE)) {
            if (isAllUnlocked && random.chance(TIMED_SHARE)) return goAtAnHour();
            return tellTheRoad("to an activity of the hall", goFromTheHall(random.next()));
        }
        if (random.chance(PET_SHARE)) {
            const int stage = random.pick(PET_STAGES);
            return tellTheRoad(fmt::format("to the pets' dungeon stage after {}", stage), fightAPetDungeonStage(stage));
        }
        const int dupId = random.pick(DUNGEONS);
        tellTheRoad(fmt::format("through dungeon {}", dupId), fightADungeon(dupId));
    }

    /// To an activity of the hall at the hour it starts, or through the evening's peak competition: to the end of its
    /// battle royale, or on into a ring of its knockout.
    void goAtAnHour() {
        constexpr double PEAK_SHARE = 0.3, RING_SHARE = 0.5;
        if (!random.chance(PEAK_SHARE))
            return tellTheRoad("to an activity of the hall at its start", goToATimedActivity(random.next()));
        const bool toTheRing = random.chance(RING_SHARE);
        tellTheRoad(toTheRing ? "through the peak competition into a ring" : "through the peak competition's royale",
                    fightInThePeakCompetition(toTheRing));
    }

    /// Now and then, from the climb on, the bout begins at a button of the HUD: one of the top right's (or one in the
    /// folder it opens) or of the menu, as a player goes to what they offer.
    void maybeTapAHudButton() {
        constexpr double HUD_CHANCE = 0.5;
        if (!random.chance(HUD_CHANCE) || !findWayOut()) return;
        tellTheRoad("to a button of the HUD", tapAHudButton(random.next()));
    }

    /// While he climbs, once teams are open to him, now and then he asks into a team of the hall, whose levels he
    /// leaves behind later: at the end of a bout, when the news of his new level (its skills and their guides) has
    /// passed.
    void maybeAskIntoAHallTeam() {
        constexpr double HALL_CHANCE = 0.3;
        if (!FuncOpenController::get().isFuncOpen(FuncId::Team, false) || !random.chance(HALL_CHANCE) || !findWayOut())
            return;
        tellTheRoad("into a team of the hall", teamUp(TeamWay::Apply));
    }

    /// With everything open, he leaves his guild now and then for a guild of the list, whose bot master takes him
    /// in, or for one that he founds.
    void maybeChangeGuild() {
        constexpr double CHANGE_CHANCE = 0.5;
        if (!random.chance(CHANGE_CHANCE) || !findWayOut()) return;
        const bool founds = random.chance(CHANGE_CHANCE);
        tellTheRoad(founds ? "to a guild of his own" : "to a guild of the list",
                    changeGuild(founds ? fmt::format("猴{}帮", ++guildsFounded) : std::string()));
    }

    void tellTheRoad(std::string_view road, bool isEnded) const {
        std::cout << "monkey: the road " << road
                  << (isEnded ? " went to its end" : fmt::format(" stopped ({}) with these open: ", stoppedAt))
                  << (isEnded ? std::string() : openWindows()) << std::endl;
    }

    /// A day or two on, as a real server's days go: its opening week, then the week after a merge, then the week after
    /// the next merge. The first start draws one of the opening week's first days, so that its activities run while
    /// the player climbs to their levels, and the merges come later in a long run.
    void moveTheServersDays() {
        constexpr int DAYS_A_WEEK = 8;
        constexpr int FIRST_DAYS = 3;
        serverDay = serverDay == 0 ? random.between(1, FIRST_DAYS) : serverDay + random.between(1, 2);
        const int merges = (serverDay - 1) / DAYS_A_WEEK;
        const int day = (serverDay - 1) % DAYS_A_WEEK + 1;
        const std::string line =
            merges == 0 ? fmt::format("openday {}", day) : fmt::format("mergeday {} {}", day, merges);
        std::cout << "monkey: the server's days: " << line << std::endl;
        command(line);
        // The days outlive the listings of the other players, who put goods on the market anew.
        tradersListAnew();
    }

    void overhear(std::string_view bytes) {
        _written.append(bytes);
        while (const auto frame = _written.next()) reached.requests.insert(frame->id);
        // Should a cut leave half a frame behind, the next connection's frames are read afresh.
        if (_written.isBroken()) _written = {};
    }

    /// The program ends, its files are damaged as a failing disk or a hand may leave them (cut short, bytes changed,
    /// or values of other kinds and shapes), and it starts again, logs in and plays the voices it keeps. The log says
    /// how each file was damaged, and so does every failure until the next start.
    void restartOverDamagedFiles() {
        ++done.restarts;
        shutDown();
        // What the program kept is written as it ends.
        stored.reset();
        drawn.clear();
        damage(preferencesFile(), "the preferences");
        damageVoices();
        readPrivateSettings();
        const std::string damages =
            fmt::format("start {} over damaged files: {}", done.restarts, fmt::join(drawn, "; "));
        std::cout << "monkey: " << damages << std::endl;
        sinceTheLastStart.reset();
        sinceTheLastStart.emplace(__FILE__, __LINE__, damages);
        stored.emplace(preferencesFile());
        launch();
        logIn("first");
        playKeptVoices();
    }

    /// The program does not start over private settings that it cannot take, and names the file: they are then
    /// written again as they were.
    void readPrivateSettings() {
        damage(privateFile(), "the private settings");
        config = settings;
        if (const auto problem = config.overlayPrivate(writable.path())) {
            drawn.back() += ", refused and written again";
            EXPECT_TRUE(problem->starts_with(privateFile())) << *problem;
            ASSERT_TRUE(writeFileAtomically(privateFile(), PRIVATE_SETTINGS));
            config = settings;
            ASSERT_EQ(config.overlayPrivate(writable.path()), std::nullopt);
        }
    }

    /// Each kept voice whole, cut short, with bytes changed, empty, or a folder in its place.
    void damageVoices() {
        for (int voice = 1; voice <= VOICES; ++voice) {
            const std::string path = voiceFile(voice);
            removePath(path);
            const int way = random.between(1, 5);
            const std::string name = "voice " + voiceId(voice);
            if (way == 5) {
                drawn.push_back(name + " a folder");
                ASSERT_TRUE(createFolders(path + "/"));
                continue;
            }
            Damage file{voiceSample(), "whole"};
            if (way == 2 || way == 3) file = damagedBytes(random, std::move(file.bytes));
            if (way == 4) file = {"", "empty"};
            drawn.push_back(name + " " + file.how);
            ASSERT_TRUE(writeFileAtomically(path, file.bytes));
        }
    }

    /// Lines of voices that the cache holds come in, and the player plays each.
    void playKeptVoices() {
        for (int voice = 1; voice <= VOICES; ++voice) {
            session().send(SC_CHAT{.message = {.channel = WORLD_CHANNEL,
                                               .type = VOICE_LINE,
                                               .from_id = "77",
                                               .from_name = "游侠",
                                               .from_lvl = SPEAKER_LEVEL,
                                               .from_job = 1,
                                               .from_sex = 1,
                                               .from_avatar = SPEAKER_AVATAR,
                                               .content = "语音",
                                               .voice_time = VOICE_SECONDS,
                                               .voice_id = voiceId(voice)}});
        }
        advance(100ms);
        for (int voice = 1; voice <= VOICES; ++voice) {
            SocialityController::getModel().voices().playByHand(voiceId(voice), VOICE_SECONDS, {});
            advance(100ms);
        }
    }

    /// Taps about until the world shows with nothing over it.
    bool findWayOut() {
        constexpr int MOST_TRIES = 600;
        constexpr double CLOSE_CHANCE = 0.8;
        for (int tries = 0; tries < MOST_TRIES; ++tries) {
            if (game().ui().isOpened("LoginView")) logIn("first");
            if (isInGame() && !game().ui().getHasUIOpening()) return true;
            // A close button that closes nothing (a window that stays, or opens again) must not hold him: now and
            // then he taps about instead.
            const auto close = random.chance(CLOSE_CHANCE) ? reachableClose() : nullptr;
            if (close) {
                ++done.taps;
                click(close);
            } else {
                random.chance(0.7) ? tapSomeWidget(*zel::WidgetManager::get().getRootWidget()) : tapAt(somewhere());
            }
            advance(100ms);
        }
        return false;
    }

    /// Once the answers in flight have landed, the bag and the pets that the player sees are the server's.
    void expectInStepWithTheServer() {
        constexpr auto SETTLING = 2s;
        advance(SETTLING);
        // Just after a cut the client may still count itself in the game while the server holds no session yet.
        if (!isInGame() || !findSession()) return;
        dev::Character& character = *session().character;
        const MainPlayData& player = MainPlayData::get();
        const auto& players = server.topic<dev::Players>();
        std::map<ItemId, std::int64_t> serverBag, clientBag;
        /// The gold, the bound gold and the copper.
        std::array<std::int64_t, 3> shownMoney{}, heldMoney{};
        const auto compare = [&] {
            serverBag.clear();
            clientBag.clear();
            for (const ItemRecord& item : dev::Bag::items(character)) serverBag[item.id] = item.count;
            for (const auto& [slot, item] : BagModel::get().getBagByType(BagDefine::BagType::BAG))
                clientBag[item->getId()] = item->cnt;
            shownMoney = {player.getGold(), player.getBindGold(), player.getCopper()};
            heldMoney = {players.get(character, AttributeConsts::UPDATE_GOLD),
                         players.get(character, AttributeConsts::UPDATE_BIND_GOLD),
                         players.get(character, AttributeConsts::UPDATE_COPPER)};
            return clientBag == serverBag && shownMoney == heldMoney;
        };
        // The server may have changed the bag or the money in the very frame of the look, its news not yet read:
        // such news lands within a frame or two, while a lost change stays lost.
        constexpr auto NEWS_IN_FLIGHT = 100ms;
        if (!compare()) advance(NEWS_IN_FLIGHT);
        compare();
        EXPECT_TRUE(clientBag == serverBag)
            << "the bag shows what the server does not hold:" << differences(clientBag, serverBag);
        EXPECT_EQ(shownMoney, heldMoney) << "the gold, the bound gold and the copper";

        std::set<std::string> serverPets, clientPets;
        for (const PetRecord& pet : character.kept<SC_PET_LIST>().pets) serverPets.insert(pet.id);
        const PetModel& pets = PetController::getModel();
        for (int index = 1; index <= pets.getPetCount(); ++index)
            clientPets.insert(pets.getPetInfoByIndex(index)->getId());
        EXPECT_EQ(clientPets, serverPets) << "the pets";
    }

    /// Each item whose count differs, as "id: shown/held".
    static std::string differences(const std::map<ItemId, std::int64_t>& shown,
                                   const std::map<ItemId, std::int64_t>& held) {
        std::map<ItemId, std::pair<std::int64_t, std::int64_t>> both;
        for (const auto& [id, count] : shown) both[id].first = count;
        for (const auto& [id, count] : held) both[id].second = count;
        std::string listed;
        for (const auto& [id, counts] : both) {
            if (counts.first != counts.second) listed += fmt::format(" {}: {}/{}", id, counts.first, counts.second);
        }
        return listed;
    }

    std::string openWindows() const {
        std::string names;
        for (const auto window : game().ui().getOpenedUIs()) names += window->getName() + " ";
        return names;
    }

    /// How many levels the player climbs in a bout.
    static constexpr int LEVELS_A_BOUT = 3;
    const int seed = numberFromEnvironment("VELMIRA_SEED", 1);
    Random random{static_cast<std::uint64_t>(seed)};

private:
    static constexpr int BOTS = 6;
    static constexpr int MARKET_LISTINGS = 60;
    static constexpr const char* PRIVATE_SETTINGS =
        R"({"loginViewTips": "小心山贼", "DefaultUserName": "first", "showTargetHpNum": true})";
    static constexpr int VOICES = 4;
    static constexpr const char* VOICE_PREFIX = "monkey";
    static constexpr int VOICE_SECONDS = 2;
    static constexpr int WORLD_CHANNEL = 2;
    static constexpr int VOICE_LINE = 1;
    static constexpr int SPEAKER_LEVEL = 30;
    static constexpr int SPEAKER_AVATAR = 1001;

    struct Counts {
        std::int64_t taps = 0, drags = 0, keys = 0, texts = 0, waits = 0, cuts = 0, restarts = 0, clockMoves = 0,
                     offers = 0, falls = 0;
    };

    struct Reach {
        std::set<std::string> windows;
        std::set<int> requests;
    };

    void tapAt(engine::Vec2 location) {
        ++done.taps;
        tap(location);
    }

    void dragAcross() {
        ++done.drags;
        drag(somewhere(), somewhere());
    }

    void wait() {
        ++done.waits;
        advance(std::chrono::duration<double>(random.real(0, 1.5)));
    }

    void cut() {
        ++done.cuts;
        cutConnection();
    }

    std::string preferencesFile() const { return writable.path() + "preferences.json"; }
    std::string privateFile() const { return writable.path() + Config::PRIVATE_FILE; }
    static std::string voiceId(int voice) { return VOICE_PREFIX + std::to_string(voice); }
    std::string voiceFile(int voice) const { return writable.path() + "vmspeech/" + voiceId(voice) + ".ogg"; }
    std::string voiceSample() const { return files.read("sound/greeting1.ogg").value(); }

    void damage(const std::string& path, const std::string& name) {
        const Damage file = damagedSettings(random, readFile(path).value_or("{}"));
        drawn.push_back(name + " " + file.how);
        ASSERT_TRUE(writeFileAtomically(path, file.bytes));
    }

    engine::Vec2 somewhere() {
        return {random.real(0, config.designSize.width), random.real(0, config.designSize.height)};
    }

    /// Often what has come up since his last such tap, as a player taps into a folder he opened, the page of a tab or
    /// the tip of a cell: a uniform pick over all that is shown would seldom go two steps deep.
    void tapSomeWidget(zel::Widget& root) {
        constexpr double FRESH_CHANCE = 0.5;
        std::vector<Ptr<zel::Widget>> touchable;
        collectTouchable(root, touchable);
        std::set<const zel::Widget*> shown;
        std::vector<Ptr<zel::Widget>> fresh;
        for (const auto widget : touchable) {
            shown.insert(widget.get());
            if (!shownBefore.contains(widget.get())) fresh.push_back(widget);
        }
        shownBefore = std::move(shown);
        if (!fresh.empty() && random.chance(FRESH_CHANCE) && tapOneOf(fresh)) return;
        if (!tapOneOf(touchable)) step();
    }

    bool tapOneOf(const std::vector<Ptr<zel::Widget>>& widgets) {
        constexpr int MOST_PICKS = 30;
        for (int picks = 0; picks < MOST_PICKS && !widgets.empty(); ++picks) {
            const auto target = random.pick(widgets);
            if (!isReachable(*target)) continue;
            tapAt(target->getScreenCenter());
            return true;
        }
        return false;
    }

    void pressSomeKey() {
        using enum engine::Key;
        static const std::vector KEYS{Escape, Enter, Backspace,        Space,           Left, Right, Up, Down, Home,
                                      Delete, F2,    engine::Key{'w'}, engine::Key{'1'}};
        ++done.keys;
        press(random.pick(KEYS));
    }

    void typeSomething() {
        // Numbers out of range, markup, broken and long characters, a line break, chat's tokens with odd fields, and
        // texts past every input's length in bytes and in characters.
        static const std::vector<std::string> TEXTS{"1",
                                                    "999999999999",
                                                    "-5",
                                                    "侠客行",
                                                    "<font color=red>",
                                                    "\xff\xe4",
                                                    " ",
                                                    "a\nb\t",
                                                    "👩‍👩‍👧🏳️‍🌈",
                                                    "{pos;-1;99999999999;x}/999/000/001",
                                                    std::string(300, 'w'),
                                                    repeated("剑", 300)};
        ++done.texts;
        // Into an edit box, as a player types: one of those shown is tapped first when none takes the text.
        if (!game().director().input().isTextInputActive()) tapSomeEditBox();
        game().director().input().textTyped(random.pick(TEXTS));
        step();
    }

    void tapSomeEditBox() {
        std::vector<Ptr<zel::Widget>> boxes;
        collectTouchable(*zel::WidgetManager::get().getRootWidget(), boxes);
        std::erase_if(boxes, [](const auto box) { return !box.template as<zel::EditBox>() || !isReachable(*box); });
        if (!boxes.empty()) tapAt(random.pick(boxes)->getScreenCenter());
    }

    Counts done;
    /// The server's day, counted from its opening through its merges.
    int serverDay = 0;
    int guildsFounded = 0;
    Reach reached;
    /// The widgets that took touches at his last tap on one; only compared, never reached through.
    std::set<const zel::Widget*> shownBefore;
    ZV::FrameReader _written;
    Owner _listening;
    /// How the files of the last start were damaged, and the trace that names it in every failure after it.
    std::vector<std::string> drawn;
    std::optional<testing::ScopedTrace> sinceTheLastStart;
    std::optional<Preferences> stored;
    /// The settings as they are before the private ones.
    Config settings;
};

TEST_F(Monkey, NothingFailsAndEveryStateCanBeLeft) {
    constexpr int ACTS_A_BOUT = 100;
    constexpr int BOUTS_A_REPORT = 100;
    constexpr int BOUTS_A_RESTART = 25;
    /// All but a few functions open by this level; the rest open with everything unlocked.
    constexpr int HIGHEST_OPENING = 61;
    constexpr int FIRST_CLIMB = 2;
    constexpr int ALL_UNLOCKED = FIRST_CLIMB + (HIGHEST_OPENING - 1) / LEVELS_A_BOUT;
    constexpr double CLOCK_CHANCE = 0.3;
    constexpr double OFFER_CHANCE = 0.2;
    constexpr double FALL_CHANCE = 0.1;
    const int bouts = numberFromEnvironment("VELMIRA_LENGTH", 3) * 1000 / ACTS_A_BOUT;
    for (int bout = 0; bout < bouts && !HasFailure(); ++bout) {
        // A newcomer at first, then a player climbing through the levels at which most functions open, then one
        // with everything unlocked.
        if (bout >= FIRST_CLIMB && bout < ALL_UNLOCKED) climb(bout);
        // As any command, its windows are left to the taps: a story's scene may hide the companion it gives.
        if (bout == ALL_UNLOCKED) command("all");
        if (bout % BOUTS_A_RESTART == 3) {
            restartOverDamagedFiles();
            moveTheServersDays();
            if (bout > ALL_UNLOCKED) maybeChangeGuild();
        }
        if (random.chance(CLOCK_CHANCE)) {
            moveTheServersClock();
            // The traders put up again what the move has outlasted.
            tradersListAnew();
        }
        if (bout > ALL_UNLOCKED && random.chance(OFFER_CHANCE)) scheduleAnOffer();
        if (bout >= FIRST_CLIMB && random.chance(FALL_CHANCE)) fall();
        if (bout >= FIRST_CLIMB) maybeTakeARoad();
        if (bout >= FIRST_CLIMB) maybeGoIntoAMode(bout > ALL_UNLOCKED);
        if (bout >= FIRST_CLIMB) maybeTapAHudButton();
        for (int acts = 0; acts < ACTS_A_BOUT && !HasFailure(); ++acts) {
            act();
            for (const std::string& error : takeErrors())
                ADD_FAILURE() << "with " << openWindows() << "open: " << error;
        }
        EXPECT_TRUE(findWayOut()) << "stuck with these open: " << openWindows();
        if (bout >= FIRST_CLIMB && bout < ALL_UNLOCKED) maybeAskIntoAHallTeam();
        expectInStepWithTheServer();
        // So that a run that dies still shows how far it came.
        if ((bout + 1) % BOUTS_A_REPORT == 0) report();
    }
    report();
    reportReach();
}

}  // namespace
