// Every request of the schemas, in hostile forms and any order, from one player into the development server, while
// another plays beside him in a live client. The other leads the team and the guild that the raider is a plain member
// of, and the raider knows the ids that the server has told either of them, so he asks for what the other owns and
// commands as well as for what no one does. The server may refuse and log why; but after no request has the other
// player lost money, an item or a pet, or the lead of his team or his guild, or the raider risen in the guild; the
// raider never holds less than nothing nor makes himself a game master, and both can enter afresh without an error.
// Right after each paid request, each claim, and whatever request has taken the raider's money or given him
// something, his connection is cut, and he comes back holding no less. Each round a pay order of his is placed before
// it and noticed after it by the server as it starts again from what it saved, which credits it once. VELMIRA_SEED
// chooses the storm, and VELMIRA_LENGTH how many times each request comes in each form. At the end it prints how many
// requests went in, and the errors that the server logged, by kind.
#include <algorithm>
#include <array>
#include <iostream>
#include <map>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "common/TempFolder.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/guild/GuildRules.h"
#include "devserver/topics/guild/Guilds.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/team/Teams.h"
#include "live/robustness/ErrorKinds.h"
#include "live/robustness/PacketForger.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/GuildProtocol.h"
#include "protocol/PetProtocol.h"
#include "protocol/SysProtocol.h"
#include "protocol/TeamProtocol.h"
#include "zelgame/global/AttributeConsts.h"

namespace {

/// What a player holds that another's requests must never take: his money, his bag and his pets.
struct Holdings {
    /// The gold, the bound gold and the copper.
    std::array<std::int64_t, 3> money{};
    std::map<ItemId, std::int64_t> items;
    std::set<std::string> pets;

    static constexpr std::array<const char*, 3> MONEY_NAMES{"gold", "bound gold", "copper"};

    static std::int64_t countOf(const std::map<ItemId, std::int64_t>& items, ItemId id) {
        return items.contains(id) ? items.at(id) : 0;
    }

    static Holdings of(dev::Server& server, dev::Character& character) {
        const auto& players = server.topic<dev::Players>();
        Holdings held{.money = {players.get(character, AttributeConsts::UPDATE_GOLD),
                                players.get(character, AttributeConsts::UPDATE_BIND_GOLD),
                                players.get(character, AttributeConsts::UPDATE_COPPER)}};
        for (const ItemRecord& item : dev::Bag::items(character)) held.items[item.id] += item.count;
        for (const PetRecord& pet : character.kept<SC_PET_LIST>().pets) held.pets.insert(pet.id);
        return held;
    }

    /// What was held before and is gone or less now, in words; empty when nothing is.
    std::string lossesSince(const Holdings& before) const {
        std::string lost;
        for (std::size_t kind = 0; kind < money.size(); ++kind) {
            if (money.at(kind) < before.money.at(kind))
                lost += fmt::format(" {} {} → {};", MONEY_NAMES.at(kind), before.money.at(kind), money.at(kind));
        }
        for (const auto& [id, count] : before.items) {
            const std::int64_t now = countOf(items, id);
            if (now < count) lost += fmt::format(" item {} {} → {};", id, count, now);
        }
        for (const std::string& pet : before.pets) {
            if (!pets.contains(pet)) lost += fmt::format(" pet {};", pet);
        }
        return lost;
    }

    /// Every difference from what was held before, in words; empty when there is none.
    std::string changesSince(const Holdings& before) const {
        std::string changed;
        for (std::size_t kind = 0; kind < money.size(); ++kind) {
            if (money.at(kind) != before.money.at(kind))
                changed += fmt::format(" {} {} → {};", MONEY_NAMES.at(kind), before.money.at(kind), money.at(kind));
        }
        std::set<ItemId> ids;
        for (const auto* held : {&items, &before.items}) {
            for (const auto& [id, count] : *held) ids.insert(id);
        }
        for (const ItemId id : ids) {
            const std::int64_t was = countOf(before.items, id), is = countOf(items, id);
            if (was != is) changed += fmt::format(" item {} {} → {};", id, was, is);
        }
        if (pets != before.pets) changed += fmt::format(" pets {} → {};", before.pets.size(), pets.size());
        return changed;
    }

    /// What no one can hold: less than nothing, or a stack of none.
    std::string impossible() const {
        std::string wrong;
        for (const std::int64_t amount : money) {
            if (amount < 0) wrong += fmt::format(" money {};", amount);
        }
        for (const auto& [id, count] : items) {
            if (count <= 0) wrong += fmt::format(" item {} x {};", id, count);
        }
        return wrong;
    }
};

class RequestStorm : private SavingFolder, public AgainstServer {
protected:
    using Kind = PacketForger::Kind;

    RequestStorm()
        : AgainstServer(Link::Memory, {.dataFolder = folder.path(), .bots = BOTS, .marketListings = MARKET_LISTINGS}) {
        serverWrote.connect({_listening, [this](std::string_view bytes) { forger.overhear(bytes); }});
    }

    /// The other player has everything open and plenty to lose; the raider has everything open too, and is then
    /// no game master any more.
    void SetUp() override {
        AgainstServer::SetUp();
        gm("all");
        advance(SETTLING);
        comeInAsRaider();
        raider->gm("all");
        // Within the levels that a team takes.
        raider->gm(fmt::format("level {}", HIGHEST_LEVEL));
        dev::baseData(raider->character()).gm = 0;
        advance(SETTLING);
        takeErrors();
    }

    /// What the server answers the raider teaches the forger too.
    RawPlayer::Overheard overhearing() {
        return [this](const ZV::Frame& frame) {
            ++answers;
            forger.overhear(frame);
            SC_SYS_ERROR refusal;
            if (frame.id == SC_SYS_ERROR::ID && ZV::decode(frame.body, refusal) && refusal.packet_id == asking)
                isRefused = true;
        };
    }

    void comeInAsRaider() {
        raider.emplace(server, RAIDER, overhearing());
        raiderId = raider->id();
        forger.favour({raiderId, session().character->id()});
    }

    /// Each request is looked at alone: the other player may get back after it what it took.
    void sendRound() {
        const auto round = PacketForger::roundOf(forger.clientPackets(), random.next());
        const Holdings before = Holdings::of(server, victim());
        for (const auto& [packet, kind] : round) {
            // A request may end his session, as a login again does: he comes back on line as a player would.
            if (!server.playerOf(raiderId)) comeBack();
            if (!raidersGuild() || !raidersTeam()) takeTheRaiderIn();
            const std::int64_t answersBefore = answers;
            const std::string body = forger.forge(*packet, kind);
            const Holdings raidersBefore = Holdings::of(server, raider->character());
            asking = packet->id;
            isRefused = false;
            raider->sendEncoded(packet->id, body);
            ++sent;
            if (answers > answersBefore) answered.insert(packet->name());
            errorKinds.add(takeErrors());
            if (isRefused) ++refused;
            std::string broken = brokenRules(before);
            if (isRefused && server.playerOf(raiderId)) broken += changesOfARefusal(raidersBefore);
            if (broken.empty()) broken = lossesOfACutAfterAChange(*packet, raidersBefore);
            if (!broken.empty()) {
                ADD_FAILURE() << packet->name() << " { " << forger.describe(*packet, body) << " }:" << broken;
                return;
            }
            if (random.chance(FRAME_CHANCE)) step(random.chance(LONG_FRAME_CHANCE) ? LONG_FRAME : FRAME);
        }
        advance(SETTLING);
        errorKinds.add(takeErrors());
        EXPECT_EQ(brokenRules(before), "") << "as the server went on";
    }

    /// When the request took from the raider or gave him something, his connection is cut at once and he comes back:
    /// what the cut lost of what he held after the request, in words.
    std::string lossesOfACutAfterAChange(const codegen::PacketSchema& packet, const Holdings& before) {
        if (!server.playerOf(raiderId)) return "";
        const Holdings after = Holdings::of(server, raider->character());
        if (after.changesSince(before).empty() && !isPaidOrAClaim(packet.name())) return "";
        ++cuts;
        comeBack();
        errorKinds.add(takeErrors());
        const std::string lost = Holdings::of(server, raider->character()).lossesSince(after);
        return lost.empty() ? lost : " cut right after it, the raider lost:" + lost;
    }

    /// A request that pays or claims by its name, also when this one changed nothing: what it leaves open, a cut must
    /// settle.
    static bool isPaidOrAClaim(std::string_view name) {
        static constexpr std::array<std::string_view, 8> MARKS{"PAY",     "BUY",  "AWARD",   "ROLL",
                                                               "LOTTERY", "DRAW", "RECEIVE", "REWARD"};
        return std::ranges::any_of(MARKS, [name](std::string_view mark) { return name.find(mark) != name.npos; });
    }

    /// The raider orders gold on the web; the platform's notice comes only after a restart of the server.
    std::optional<std::string> placeAnOrder() {
        const auto order = server.payDesk()->place(raiderId, ORDERED_GOODS, ORDERED_AMOUNT, server.wholeNow());
        EXPECT_TRUE(order);
        return order;
    }

    /// The server starts again from what it has saved, as after it went down, and hears the notice of the order: the
    /// raider's gold is credited once, and what else he holds is as saved.
    void noticeAfterARestart(const std::string& order) {
        for (const auto& player : server.players()) server.characters().save(*player->character);
        const Holdings saved = Holdings::of(server, raider->character());
        dev::Server restarted(clock, files, {.dataFolder = folder.path()});
        ASSERT_EQ(restarted.payDesk()->notify(order, ORDERED_GOODS, ORDERED_AMOUNT), dev::PayDesk::Notice::Credited);
        restarted.update(FRAME);
        dev::Character& raiders = *restarted.characters().find(raiderId);
        const Holdings credited = Holdings::of(restarted, raiders);
        EXPECT_EQ(credited.lossesSince(saved), "") << "after the restart";
        EXPECT_GT(credited.money.front(), saved.money.front()) << "the order is credited";
        EXPECT_EQ(restarted.payDesk()->notify(order, ORDERED_GOODS, ORDERED_AMOUNT),
                  dev::PayDesk::Notice::AlreadyCredited);
        restarted.update(FRAME);
        EXPECT_EQ(Holdings::of(restarted, raiders).money, credited.money) << "and once";
        errorKinds.add(takeErrors());
    }

    /// What a refused request changed of what the raider holds, in words.
    std::string changesOfARefusal(const Holdings& before) {
        const std::string changed = Holdings::of(server, raider->character()).changesSince(before);
        return changed.empty() ? changed : " refused, and yet what the raider holds changed:" + changed;
    }

    /// What the raider's requests took from the other player, or gave the raider that only the other may give,
    /// in words; empty when nothing.
    std::string brokenRules(const Holdings& before) {
        std::string broken = Holdings::of(server, victim()).lossesSince(before);
        if (!isMasterOfAGuild()) broken += " the other player lost his guild;";
        if (!leadsATeam()) broken += " the other player lost the lead of his team;";
        if (const auto place = raidersGuild(); place && place->guild_job != dev::GuildRules::MEMBER)
            broken += fmt::format(" the raider rose to rank {} of the guild;", place->guild_job);
        return broken;
    }

    /// The other player founds a guild and a team, or leads them still; the raider cannot take them from him.
    void leadAGuildAndATeam() {
        dev::Session& leader = session();
        if (!isMasterOfAGuild()) {
            server.answerAsAsked(leader, CS_QUIT_GUILD{});
            server.answerAsAsked(leader, CS_CREATE_GUILD{.name = GUILD, .kind = GOLD_KIND});
        }
        if (!leadsATeam()) {
            server.answerAsAsked(leader, CS_TEAM_DELETE{.player_id = leader.character->id()});
            server.answerAsAsked(leader, CS_CREATE_TEAM{.mission = FREE_TARGET, .min_lv = 1, .max_lv = HIGHEST_LEVEL});
        }
        ASSERT_TRUE(isMasterOfAGuild() && leadsATeam());
    }

    /// The raider asks into the other's guild and team, and is taken in as a plain member; again whenever his
    /// requests have taken him out.
    void takeTheRaiderIn() {
        dev::Session& leader = session();
        if (!raidersGuild()) {
            if (const auto joined = guilds().guildOf(raiderId)) leaveGuild(*joined);
            raider->send(CS_APPLY_GUILD{.guild_id = guilds().guildOf(leader.character->id())->record.id});
            server.answerAsAsked(leader, CS_AGREE_GUILD_APPLY{.player_ids = {raiderId}});
        }
        if (!raidersTeam()) {
            raider->send(CS_TEAM_DELETE{.player_id = raiderId});
            raider->send(CS_TEAM_APPLY{.team_id = teams().teamOf(leader.character->id())->id});
            server.answerAsAsked(leader, CS_TEAM_AGREE_APPLY{.player_id = raiderId});
        }
        ++takenIn;
    }

    dev::GuildStore& guilds() { return server.topic<dev::Guilds>().store(); }
    dev::Teams& teams() { return server.topic<dev::Teams>(); }

    /// The raider's place in the other's guild; none when he is not in it.
    Ptr<GuildMemberRecord> raidersGuild() {
        const auto guild = guilds().guildOf(session().character->id());
        return guild ? guild->member(raiderId) : nullptr;
    }

    /// The raider's place in the other's team; none when he is not in it.
    Ptr<dev::TeamPlace> raidersTeam() {
        const auto team = teams().teamOf(session().character->id());
        return team ? team->place(raiderId) : nullptr;
    }

    /// A master hands his guild to another member first, when it has one.
    void leaveGuild(dev::Guild& guild) {
        const auto heir = std::ranges::find_if(
            guild.members, [this](const GuildMemberRecord& member) { return member.player_id != raiderId; });
        if (heir != guild.members.end()) raider->send(CS_MASTER_DEMISE{.player_id = heir->player_id});
        raider->send(CS_QUIT_GUILD{});
    }

    bool isMasterOfAGuild() {
        const std::string& id = session().character->id();
        const auto guild = guilds().guildOf(id);
        const auto master = guild ? guild->master() : nullptr;
        return master && master->player_id == id;
    }

    bool leadsATeam() {
        const std::string& id = session().character->id();
        const auto team = teams().teamOf(id);
        return team && team->leaderId() == id;
    }

    void comeBack() {
        ++comebacks;
        raider.reset();
        raider.emplace(server, RAIDER, RawPlayer::Returning{}, overhearing());
    }

    void report(int rounds) const {
        std::cout << "requests: seed " << seed << ", " << rounds << " rounds, " << sent << " hostile requests of "
                  << forger.clientPackets().size() << " kinds (" << refused << " refused), " << answers
                  << " packets in answer to " << answered.size() << " kinds, " << errorKinds.total()
                  << " errors logged of " << errorKinds.kinds() << " kinds; " << comebacks << " times back on line, "
                  << takenIn << " times taken into the other's guild and team, " << cuts
                  << " times cut right after a payment, a claim or a request that took or gave\n";
        errorKinds.print(std::cout);
    }

    dev::Character& victim() { return *session().character; }

    /// The client goes back to the login screen and in again as that account.
    void enterAfresh(const std::string& account) {
        returnToLogin();
        advance(SETTLING);
        logIn(account);
        advance(SETTLING);
        for (const std::string& error : takeErrors())
            ADD_FAILURE() << "entering afresh as \"" << account << "\": " << error;
    }

    static constexpr const char* RAIDER = "raider";
    static constexpr const char* GUILD = "守家帮";
    static constexpr int GOLD_KIND = 2;
    static constexpr int FREE_TARGET = 1;
    static constexpr int HIGHEST_LEVEL = 200;
    static constexpr const char* ORDERED_GOODS = "pay30";
    static constexpr std::int64_t ORDERED_AMOUNT = 3000;
    static constexpr std::chrono::duration<double> SETTLING{2};
    const int seed = numberFromEnvironment("VELMIRA_SEED", 1);
    Random random{static_cast<std::uint64_t>(seed)};
    PacketForger forger{static_cast<std::uint64_t>(seed)};
    std::optional<RawPlayer> raider;
    std::string raiderId;
    std::int64_t sent = 0;
    std::int64_t answers = 0;
    int comebacks = 0;
    /// The request in flight, and whether the server has said no to it.
    int asking = 0;
    bool isRefused = false;
    std::int64_t refused = 0;
    /// How often the raider was taken into the other's guild and team.
    int takenIn = 0;
    /// How often his connection was cut right after a request had taken from him or given him something.
    int cuts = 0;
    /// The kinds of request that the server answered at least once.
    std::set<std::string> answered;
    ErrorKinds errorKinds;

private:
    static constexpr int BOTS = 4;
    static constexpr int MARKET_LISTINGS = 20;
    static constexpr double FRAME_CHANCE = 1.0 / 16;
    static constexpr double LONG_FRAME_CHANCE = 0.2;
    static constexpr double LONG_FRAME = 0.2;

    Owner _listening;
};

TEST_F(RequestStorm, NothingOfAnotherIsTakenAndBothEnterAfresh) {
    int rounds = 0;
    for (int left = numberFromEnvironment("VELMIRA_LENGTH", 1); left > 0 && !HasFailure(); --left, ++rounds) {
        leadAGuildAndATeam();
        if (HasFailure()) break;
        const auto order = placeAnOrder();
        sendRound();
        if (!server.playerOf(raiderId)) comeBack();
        if (order) noticeAfterARestart(*order);
        if (!server.playerOf(raiderId)) comeBack();
        EXPECT_EQ(Holdings::of(server, raider->character()).impossible(), "") << "the raider holds";
        EXPECT_EQ(dev::baseData(raider->character()).gm, 0) << "the raider made himself a game master";
        enterAfresh("first");
        std::cout << "requests: seed " << seed << ", round " << rounds + 1 << " done, " << sent << " requests"
                  << std::endl;
    }
    // The raider's own record, whatever his requests left in it, is one that a client can enter with.
    raider.reset();
    enterAfresh(RAIDER);
    report(rounds);
}

}  // namespace
