/*
 * Carries a request for help from asker to helper over two maps held in memory: onApply stores the
 * ask under the helper's id, onAgree turns it into an earned wave, and onTakeAward trades that
 * wave for the award. The day's counts and the refusal flag are kept in the character's saves
 * instead. Open asks are dropped when either side leaves, while an earned wave stays until it is
 * claimed.
 */
#include "devserver/topics/dup/ExpHelp.h"

#include <algorithm>

#include "devserver/server/Session.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/dup/Dungeons.h"
#include "devserver/topics/friend/Friends.h"
#include "devserver/topics/guild/Guilds.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/shop/Recharge.h"
#include "platform/base/Numbers.h"
#include "schema/dup_config.h"
#include "zelgame/bag/model/constData/GetWaySources.h"
#include "zelgame/dup/DupDefine.h"

namespace dev {
namespace {

constexpr int HELPS_A_DAY = 3;
// onList sorts by these numbers, so their order is also the order of the list.
constexpr int RELATION_GUILD = 1;
constexpr int RELATION_FRIEND = 2;
constexpr int RELATION_STRANGER = 3;
constexpr int ASK_SENT = 0;
constexpr int ASK_FAILED = 1;
constexpr int AGREED = 1;
constexpr int HELP_GIVEN = 1;
constexpr int NO_LONGER_NEEDED = 2;
constexpr int ANSWER_REFUSED = 0;

// The exp dungeon keeps its own daily numbers under this key too, "exp" and "seconds" among them,
// so a new name used here must not repeat one of those.
const int HELP_KEY = DupSaves::kindKey(DupDefine::ExpType);

// An id that is not a number goes out as 0.
std::int64_t wireIdOf(const std::string& playerId) {
    return parseInteger(playerId).value_or(0);
}

}  // namespace

ExpHelp::ExpHelp(Server& server) : Topic(server) {
    server.on(this, &ExpHelp::onList);
    server.on(this, &ExpHelp::onApply);
    server.on(this, &ExpHelp::onAgree);
    server.on(this, &ExpHelp::onClose);
    server.on(this, &ExpHelp::onRefuse);
    server.on(this, &ExpHelp::onTakeAward);
}

void ExpHelp::onEntry(Session& session) {
    sendInfo(session);
}

void ExpHelp::onLeave(Session& session) {
    if (!session.character) return;
    const std::string& id = session.character->id();
    _asks.erase(id);
    // The first erase drops the ask put to this player, this one the asks he has put to others,
    // which may be several.
    std::erase_if(_asks, [&id](const auto& ask) { return ask.second.askerId == id; });
}

void ExpHelp::sendInfo(Session& session) {
    DupSaves saves = _server.topic<Dungeons>().savesOf(*session.character);
    session.send(SC_DUP_HELP_INFO{
        .dup_type = DupDefine::ExpType,
        .had_award = static_cast<int>(saves.daily(HELP_KEY, "helpPaid")),
        .remain_times = std::max(0, HELPS_A_DAY - static_cast<int>(saves.daily(HELP_KEY, "helpsGiven"))),
        .is_canel = static_cast<int>(saves.number("helpRefused"))});
}

Ptr<Session> ExpHelp::onlinePlayer(const std::string& id) {
    for (const auto other : _server.players()) {
        if (other->character && other->character->id() == id) return other;
    }
    return nullptr;
}

DupSuccorRecord ExpHelp::candidateOf(Session& asker, Session& other) {
    const std::string& otherId = other.character->id();
    const auto guild = _server.topic<Guilds>().store().guildOf(asker.character->id());
    // The null check keeps two players without a guild from counting as members of the same one.
    const bool sameGuild = guild && guild == _server.topic<Guilds>().store().guildOf(otherId);
    // The guild is tested first, so a friend in the same guild is listed as a guild member.
    const int relation = sameGuild                                                      ? RELATION_GUILD
                         : _server.topic<Friends>().isFriend(*asker.character, otherId) ? RELATION_FRIEND
                                                                                        : RELATION_STRANGER;
    const PlayerBaseData& data = baseData(other);
    return {.player_id = wireIdOf(otherId),
            .player_name = data.name,
            .type = relation,
            .level = data.level,
            .fight = data.fight,
            .vip_lv = _server.topic<Recharge>().vipLevel(*other.character)};
}

// Checked when listing, when asking and again when agreeing, as the flag or the count can change
// in between. With three helps a day, a count of 2 still passes and 3 does not.
bool ExpHelp::mayBeAsked(Session& helper) {
    DupSaves saves = _server.topic<Dungeons>().savesOf(*helper.character);
    return saves.number("helpRefused") == 0 && saves.daily(HELP_KEY, "helpsGiven") < HELPS_A_DAY;
}

void ExpHelp::onList(Session& session, const CS_DUP_HELP_LIST&) {
    SC_DUP_HELP_LIST answer;
    for (const auto other : _server.players()) {
        if (other.get() == &session || !other->character || !mayBeAsked(*other)) continue;
        answer.list.push_back(candidateOf(session, *other));
    }
    // Guild members first, then friends, then the rest.
    std::ranges::stable_sort(answer.list, {}, &DupSuccorRecord::type);
    session.send(answer);
}

void ExpHelp::onApply(Session& session, const CS_DUP_HELP_APPLY& request) {
    const auto helper = onlinePlayer(std::to_string(request.player_id));
    const auto row = ConfigManager::getDupCfg(request.dup_id);
    // Help is asked from inside an exp run, which needs it, and is paid to the helper. The window names the kind's
    // first dungeon, whichever the run is.
    const auto run = _server.topic<Dungeons>().runOf(session);
    const bool isAskedFromARun = run && run->type == DupDefine::ExpType;
    // The order matters: the helper and the row are tested for null before the later conditions
    // read them.
    if (!helper || helper.get() == &session || !row || row->type != DupDefine::ExpType || !isAskedFromARun ||
        !mayBeAsked(*helper))
        return session.send(SC_DUP_HELP_APPLY_SELF{ASK_FAILED});
    // A helper holds one ask at a time, so a later asker replaces the earlier one, and an
    // agreement that still names the earlier one is answered with NO_LONGER_NEEDED.
    _asks[helper->character->id()] = {session.character->id(), request.dup_id, request.midx};
    const PlayerBaseData& asker = baseData(session);
    helper->send(SC_DUP_HELP_APPLY{.player_id = wireIdOf(session.character->id()),
                                   .player_name = asker.name,
                                   .avater = asker.avatar,
                                   .level = asker.level,
                                   .fight = asker.fight,
                                   .is_help = 1,
                                   .dup_id = request.dup_id,
                                   .midx = request.midx,
                                   .vip_lv = _server.topic<Recharge>().vipLevel(*session.character)});
    session.send(SC_DUP_HELP_APPLY_SELF{ASK_SENT});
}

void ExpHelp::onAgree(Session& session, const CS_DUP_HELP_AGREE& request) {
    const std::string& helperId = session.character->id();
    const auto ask = _asks.find(helperId);
    // The asker's id must match as well, since the stored ask may by now be another player's.
    if (ask == _asks.end() || ask->second.askerId != std::to_string(request.player_id)) {
        // The asker has withdrawn or gone.
        if (request.answer == AGREED) session.send(SC_DUP_HELP_AGREE_SELF{NO_LONGER_NEEDED});
        return;
    }
    // Copied before the erase, which would leave a reference into the map dangling; the asker's id
    // and the wave are still needed below.
    const Ask answered = ask->second;
    _asks.erase(ask);
    // A helper who agrees after turning requests off or using up his helps is treated as having
    // refused, and both sides are told so.
    const bool agreed = request.answer == AGREED && mayBeAsked(session);
    if (agreed) {
        ++_server.topic<Dungeons>().savesOf(*session.character).daily(HELP_KEY, "helpsGiven");
        // One wave is kept for each helper, so a new help overwrites an unclaimed one and the
        // claim must then name the new wave.
        _earned[helperId] = answered.wave;
        sendInfo(session);
    }
    session.send(SC_DUP_HELP_AGREE_SELF{agreed ? HELP_GIVEN : ANSWER_REFUSED});
    if (const auto asker = onlinePlayer(answered.askerId))
        asker->send(SC_DUP_HELP_AGREE{.player_id = wireIdOf(helperId), .result = agreed ? AGREED : 0});
}

// Withdraws the player's asks from every helper at once. The helpers are not told here; one who
// agrees later finds no ask and gets NO_LONGER_NEEDED.
void ExpHelp::onClose(Session& session, const CS_DUP_HELP_CLOSE&) {
    const std::string& id = session.character->id();
    std::erase_if(_asks, [&id](const auto& ask) { return ask.second.askerId == id; });
}

void ExpHelp::onRefuse(Session& session, const CS_DUP_HELP_CANEL& request) {
    // Any flag other than 1 lets requests in again. This is not a daily number, so the choice
    // holds over the change of day.
    _server.topic<Dungeons>().savesOf(*session.character).number("helpRefused") = request.flag == 1 ? 1 : 0;
    sendInfo(session);
}

void ExpHelp::onTakeAward(Session& session, const CS_DUP_EXP_GET_AWARD& request) {
    const std::string& id = session.character->id();
    const auto earned = _earned.find(id);
    // The claim must list the wave that was helped; otherwise nothing is sent and the earned wave
    // stays for another try.
    if (earned == _earned.end() || std::ranges::find(request.midx_list, earned->second) == request.midx_list.end())
        return;
    std::int64_t& paid = _server.topic<Dungeons>().savesOf(*session.character).daily(HELP_KEY, "helpPaid");
    // The wave is used up even if the day's award has been paid: a second help claimed on the same
    // day clears its entry and gives nothing more.
    _earned.erase(earned);
    if (paid == 0) {
        paid = 1;
        _server.topic<Bag>().giveAward(session, DupDefine::DupExpHelerAwardId, BagDefine::SourceType::Drop);
    }
    sendInfo(session);
}

}  // namespace dev
