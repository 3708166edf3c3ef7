// Donations: gold and guild tokens raise the guild's fund and the member's contribution, and the fund the level.
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/guild/Guilds.h"
#include "devserver/topics/session/Days.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Purse.h"
#include "schema/guild.h"
#include "zelgame/global/AttributeConsts.h"

namespace dev {
namespace {

// The two values a donation request may carry as its type; onDonate answers any other value with
// REFUSED.
constexpr int GOLD = 0;
constexpr int TOKEN = 1;
// Answer codes of SC_PLAYER_DONATE. REFUSED covers both a malformed request and a payment that did
// not go through.
constexpr int DONATED = 0;
constexpr int NOT_IN_GUILD = 1;
constexpr int ALLOWANCE_USED = 2;
constexpr int REFUSED = 3;

// What one donated unit adds. Ten gold bring 10 contribution and 100 fund, while two tokens bring
// 40 contribution and the same 100 fund.
struct Rate {
    std::int64_t contribution;
    std::int64_t fund;
};
constexpr Rate GOLD_RATE{1, 10};
constexpr Rate TOKEN_RATE{20, 50};
/// Guild tokens a member may give in a day.
constexpr std::int64_t DAILY_TOKENS = 10;

}  // namespace

// More than a query: on the character's first call of a new day it also clears the count of tokens
// given and today's contribution, so the renewal reaches a player whenever the allowance is asked
// for. With 7 tokens given it returns 3.
std::int64_t Guilds::tokensLeftToday(Session& session) {
    Character& self = *session.character;
    if (_server.topic<Days>().isNewDay(self, "guildTokenDay")) {
        self.number("guildTokensGiven") = 0;
        // Today's contribution starts again with the day, also for who was away at midnight.
        if (baseData(session).daily_guild_donate != 0)
            _server.topic<Players>().set(session, AttributeConsts::UPDATE_TODAYGUILD_DONATE, 0);
    }
    return std::max<std::int64_t>(0, DAILY_TOKENS - self.number("guildTokensGiven"));
}

// Clears the day's contribution in the member records of every guild, online or not. The
// character's own figure is cleared through sendTodayToken for those online; the others get theirs
// when tokensLeftToday next runs for them.
void Guilds::startDonationDay() {
    for (auto& [id, guild] : _store.all()) {
        for (GuildMemberRecord& member : guild.members) member.daily_contribution = 0;
    }
    // Comes after the loop above, so that the member lists sent here already carry the zeros.
    for (const auto& session : _server.players()) {
        sendTodayToken(*session);
        if (const auto guild = _store.guildOf(session->character->id()))
            session->send(SC_GUILD_MMEBER_LIST{.members = guild->members});
    }
}

void Guilds::sendTodayToken(Session& session) {
    session.send(SC_TODAY_TOKEN{.num = static_cast<int>(tokensLeftToday(session))});
}

// The checks that can fail without cost come first and the payment last, so a refused donation
// takes nothing and leaves fund, level and contribution as they were.
void Guilds::onDonate(Session& session, const CS_PLAYER_DONATE& request) {
    const auto answer = [&](int code) { session.send(SC_PLAYER_DONATE{.code = code, .type = request.type}); };
    const auto guild = _store.guildOf(session.character->id());
    if (!guild) return answer(NOT_IN_GUILD);
    if (request.num <= 0 || (request.type != GOLD && request.type != TOKEN)) return answer(REFUSED);
    if (request.type == TOKEN && request.num > tokensLeftToday(session)) return answer(ALLOWANCE_USED);
    const bool paid = request.type == GOLD
                          ? _server.topic<Purse>().spend(session, AttributeConsts::UPDATE_GOLD, request.num)
                          : _server.topic<Bag>().take(session, GUILD_TOKEN_TID, request.num);
    if (!paid) return answer(REFUSED);
    // Counted only once the tokens are taken; a failed take must not use up the allowance.
    if (request.type == TOKEN) session.character->number("guildTokensGiven") += request.num;

    const Rate rate = request.type == GOLD ? GOLD_RATE : TOKEN_RATE;
    const std::int64_t contribution = rate.contribution * request.num, fund = rate.fund * request.num;
    guild->record.fund += fund;
    // One donation may raise several levels: if the next two rows asked for 100 and 300, a fund of
    // 350 would pass both. The fund is compared, not spent, and the climb ends at the last level
    // that has a row.
    while (const auto next = conf(table::guild_config).find(guild->record.level + 1)) {
        if (guild->record.fund < next->donate) break;
        ++guild->record.level;
    }
    session.send(SC_PLAYER_DONATE{
        .code = DONATED, .type = request.type, .num = request.num, .add_contribution = contribution, .add_fund = fund});
    tellGuildInfo(*guild);
    addContribution(*session.character, contribution);
    sendTodayToken(session);
}

// Does nothing without a guild or for an amount of zero or less. An online player's figures go
// through Players, an offline one's are written directly.
void Guilds::addContribution(Character& character, std::int64_t amount) {
    const auto guild = _store.guildOf(character.id());
    if (!guild || amount <= 0) return;
    PlayerBaseData& data = baseData(character);
    if (const auto session = _server.playerOf(character.id())) {
        Players& players = _server.topic<Players>();
        players.set(*session, AttributeConsts::UPDATE_GUILD_DONATE, data.guild_donate + amount);
        players.set(*session, AttributeConsts::UPDATE_TODAYGUILD_DONATE, data.daily_guild_donate + amount);
    } else {
        data.guild_donate += amount;
        data.daily_guild_donate += amount;
    }
    // Runs after the character's figures have changed, because the member record copies the new
    // total from them.
    if (const auto member = guild->member(character.id())) {
        member->donate_contribution = data.guild_donate;
        member->daily_contribution += amount;
        tellMemberUpdate(*guild, *member);
    }
}

}  // namespace dev
