// The territory war's cheers and gifts: a character cheers one guild a cycle and is paid if it holds a territory at
// the end; the members of a guild that holds one claim its gifts, the master his own.

#include <algorithm>
#include <ranges>
#include <set>

#include "devserver/server/Rewards.h"
#include "devserver/topics/areaWar/TerritoryWar.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Progress.h"
#include "devserver/topics/session/Purse.h"
#include "schema/territory_war.h"
#include "zelgame/bag/model/constData/GetWaySources.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"

namespace dev {
namespace {

using AreaWarConst::AreaState;

// Also stands as an id in taken_list, beside the gift ids of the config.
constexpr int MASTER_GIFT = 0;
// Compared with rankOf, which gives 0 for one who is no member, so an outsider cannot match.
constexpr int MASTER = 1;
constexpr int CLAIMED = 1;
// The client's texts for refusals.
constexpr int CHEER_CLOSED = 31044;
constexpr int GIFT_LOCKED = 31030;
constexpr int DONATE_SHORT = 31031;
constexpr int GIFT_TAKEN = 31032;
constexpr int NOT_MASTER = 31045;
constexpr int NO_GUILD = 31005;

}  // namespace

// Gives the character's claims for the current cycle, wiping those of an earlier one at the first
// reading. The stamp also tells payCheer which war the kept cheer was for, so calling this after
// the cycle has moved on but before payCheer loses a cheer that is still to be paid.
SC_TERRITORY_WAR_INFO& TerritoryWar::claimsOf(Character& character) {
    SC_TERRITORY_WAR_INFO& claims = character.kept<SC_TERRITORY_WAR_INFO>();
    std::int64_t& stamp = character.number("areaWar.cycle");
    if (stamp != cycle()) {
        stamp = cycle();
        claims = {.cheer_guild_id = "0"};
    }
    // Other code compares with "0" to mean that no guild was cheered, so an empty id is brought to
    // that form even where the stamp already matched.
    if (claims.cheer_guild_id.empty()) claims.cheer_guild_id = "0";
    return claims;
}

// Files the winners under the cycle noted at the war's start, since cycle() has moved on by now.
// endWar calls this after it has settled the states, because a territory still marked Fight would
// not count here.
void TerritoryWar::payCheers() {
    std::set<std::string>& winners = _cheerWinners[_warCycle];
    for (const TerritoryRecord& record : _territories | std::views::values) {
        if (record.state == stateOf(AreaState::Occupy)) winners.insert(record.guild_id);
    }
    for (const auto& session : _server.players()) payCheer(*session);
}

// The cycle moves on with the war's end, and the claims with it at their next reading: the cheer read here is the
// one kept for the cycle of the war, which one who was away at the end is paid for when he comes back.
void TerritoryWar::payCheer(Session& session) {
    Character& character = *session.character;
    // Read directly and not through claimsOf, which would replace both the stamp and the cheer.
    const std::int64_t warCycle = character.number("areaWar.cycle");
    const auto winners = _cheerWinners.find(warCycle);
    // Holds the cycle last paid for, so that the payment at the war's end and the one at a later
    // entry do not both go out.
    std::int64_t& paid = character.number("areaWar.cheerPaid");
    if (winners == _cheerWinners.end() || paid == warCycle) return;
    if (!winners->second.contains(character.kept<SC_TERRITORY_WAR_INFO>().cheer_guild_id)) return;
    paid = warCycle;
    _server.topic<Purse>().pay(session, {}, awardItems(AreaWarConst::AWARD_ID_CHEER_WIN), 0);
}

void TerritoryWar::onCheer(Session& session, const CS_TERRITORY_WAR_CHEER_GUILD& request) {
    if (Progress::refusesClosed(session, FuncOpenDefine::FuncId::AreaWar, CS_TERRITORY_WAR_CHEER_GUILD::ID)) return;
    SC_TERRITORY_WAR_INFO& claims = claimsOf(*session.character);
    const bool open = std::ranges::any_of(_territories | std::views::values, [&](const TerritoryRecord& record) {
        // Ownerless territories carry the guild id "0", so without this test a cheer for "0" would
        // be accepted and still read as not having cheered.
        return record.guild_id == request.guild_id && request.guild_id != "0" &&
               (record.state == stateOf(AreaState::Station) || record.state == stateOf(AreaState::Fight));
    });
    // The cheer is final for the cycle: a second one is refused even for the same guild.
    if (!open || claims.cheer_guild_id != "0") return session.refuse(CS_TERRITORY_WAR_CHEER_GUILD::ID, CHEER_CLOSED);
    claims.cheer_guild_id = request.guild_id;
    _server.topic<Purse>().pay(session, {}, awardItems(AreaWarConst::AWARD_ID_CHEER), 0);
    session.send(SC_TERRITORY_WAR_CHEER_GUILD{request.guild_id});
    session.send(infoFor(session));
}

// The master's gift is claimed per territory, so every member sees it as taken, whoever took it.
// It is added to the info being sent and not to the member's own claims; the search avoids a
// second entry for the master, whose list has it already.
void TerritoryWar::showGuildClaims(Session& session, SC_TERRITORY_WAR_INFO& info) const {
    if (!isMasterGiftTaken(territoryOf(session))) return;
    info.master_gift_state = CLAIMED;
    if (std::ranges::find(info.taken_list, MASTER_GIFT) == info.taken_list.end())
        info.taken_list.push_back(MASTER_GIFT);
}

// An entry lapses by itself once cycle() moves on from the value stored with it, so nothing has to
// clear the map.
bool TerritoryWar::isMasterGiftTaken(int territory) const {
    const auto taken = _masterGiftCycles.find(territory);
    return taken != _masterGiftCycles.end() && taken->second == cycle();
}

std::vector<RewardRecord> TerritoryWar::giftAwards(int territoryId, int giftId) const {
    if (giftId == MASTER_GIFT) {
        const auto row = ConfigManager::getTerritoryConfig(territoryId);
        return row ? row->master_occupy_award : std::vector<RewardRecord>{};
    }
    const auto gift = ConfigManager::getTerritoryWarGiftConfig(giftId);
    // The key joins territory and gift: territory 3 with gift_award_id 2 is row 3 *
    // GIFT_KEY_AWARDS + 2. A missing gift or row ends in an empty list.
    const auto awards = gift ? ConfigManager::getTerritoryWarGiftAwardConfig(
                                   territoryId * AreaWarConst::GIFT_KEY_AWARDS + gift->gift_award_id)
                             : nullptr;
    return awards ? awards->awards : std::vector<RewardRecord>{};
}

// Returns the text of the first rule that fails, or nothing when the gift may be paid. One without
// a territory is judged by the record of NO_MASTER, so that id needs a row in the config.
std::optional<int> TerritoryWar::cannotClaim(Session& session, int giftId) {
    const int territory = territoryOf(session);
    const TerritoryRecord& area = _territories.at(territory);
    const auto row = ConfigManager::getTerritoryConfig(territory);
    // A territory in Station does not count as held, so the gifts that need a holder are locked
    // from the stationing until a war's end or a fallen flag makes it Occupy again.
    const bool holds = row && row->type == static_cast<int>(AreaWarConst::AreaType::Normal) &&
                       area.state == stateOf(AreaState::Occupy);
    const auto& taken = claimsOf(*session.character).taken_list;
    if (guildIdOf(session) == "0") return NO_GUILD;
    // Stands before the checks of single gifts, so a fight locks all of them, gift 1 included.
    if (area.state == stateOf(AreaState::Fight)) return GIFT_LOCKED;
    if (std::ranges::find(taken, giftId) != taken.end()) return GIFT_TAKEN;
    if (giftId == MASTER_GIFT) {
        if (!holds) return GIFT_LOCKED;
        if (isMasterGiftTaken(territory)) return GIFT_TAKEN;
        return rankOf(session) == MASTER ? std::nullopt : std::optional(NOT_MASTER);
    }
    const auto gift = ConfigManager::getTerritoryWarGiftConfig(giftId);
    // Gift 1 is open to members of a guild that holds nothing; the others need a held territory.
    if (!gift || (giftId != 1 && !holds)) return GIFT_LOCKED;
    // Reaching the sum is enough: with 5000 asked for, 4999 is refused and 5000 passes.
    if (_server.topic<Players>().get(session, AttributeConsts::UPDATE_TODAYGUILD_DONATE) < gift->daily_guild_donate)
        return DONATE_SHORT;
    return std::nullopt;
}

void TerritoryWar::onGift(Session& session, const CS_GET_TERRITORY_GIFT& request) {
    if (Progress::refusesClosed(session, FuncOpenDefine::FuncId::AreaWar, CS_GET_TERRITORY_GIFT::ID)) return;
    if (const auto refusal = cannotClaim(session, request.gift_id)) {
        session.refuse(CS_GET_TERRITORY_GIFT::ID, *refusal);
        // The window shows the claims as they stand, an earlier master's too.
        return session.send(infoFor(session));
    }
    const auto awards = giftAwards(territoryOf(session), request.gift_id);
    // Paid before it is marked: when pay returns false the claim stays open and can be asked for
    // again.
    if (!_server.topic<Purse>().pay(session, {}, awards, BagDefine::SourceType::AREA_WAR_WELFARE)) return;
    SC_TERRITORY_WAR_INFO& claims = claimsOf(*session.character);
    claims.taken_list.push_back(request.gift_id);
    if (request.gift_id == MASTER_GIFT) {
        claims.master_gift_state = CLAIMED;
        // Kept by territory as well as in the master's own list, so a new master in the same cycle
        // cannot claim it once more.
        _masterGiftCycles[territoryOf(session)] = cycle();
    }
    session.send(SC_GET_TERRITORY_GIFT{request.gift_id});
}

}  // namespace dev
