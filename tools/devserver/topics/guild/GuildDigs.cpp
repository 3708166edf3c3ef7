/*
 * Lets guild members dig up chests, ask each other for help with them and claim what is inside.
 * Each character keeps one `SC_PLAYER_BOX` with his chests, counters and cooldowns, and handlers
 * get it through `recordOf`, which brings it up to date before anything is decided. A chest opens
 * with time, may be helped once while it does, and is claimed when ready. Open calls for help
 * stand in `_calls` by owner and chest, finished ones in `_helped` by guild; players through
 * `onHelp` and bots through `letBotsHelp` both end in `helpChest`.
 */
#include "devserver/topics/guild/GuildDigs.h"

#include <algorithm>

#include "core/utils/Time.h"
#include "core/utils/Utility.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/growth/Treasure.h"
#include "devserver/topics/guild/Guilds.h"
#include "devserver/topics/session/Days.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Purse.h"
#include "devserver/topics/shop/Recharge.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "schema/guild.h"
#include "texts/guild.h"
#include "zelgame/global/AttributeConsts.h"

namespace dev {
namespace {

enum RefreshResult { RAISED = 0, NOT_RAISED = 1, REFRESH_NO_GOLD = 2, AT_TOP = 3 };
enum DigResult { DUG = 0, NO_DIGS = 1, DIG_COOLING = 3, DIG_CLOSED = 4, DIG_NO_GUILD = 5 };
enum ClearResult { CLEARED = 0, CLEAR_NO_GOLD = 1, NOTHING_TO_CLEAR = 2 };
enum HelpResult { HELPED = 0, NO_HELPS = 1, HELP_COOLING = 2, HELP_REFUSED = 3 };
// A chest goes through these in order: `recordOf` turns `OPENING` into `READY` when its time has
// come, and `onAward` turns `READY` into `CLAIMED`. Help is possible only in the first.
enum ChestState { OPENING = 0, READY = 1, CLAIMED = 2 };
constexpr int DIG_FROM_HOUR = 10;
constexpr int DIG_UNTIL_HOUR = 22;
// The table gives a chest's opening time in milliseconds, the records count whole seconds: 90000
// becomes 90.
constexpr int MILLISECONDS = 1000;
/// The chance that a paid or free refresh raises the quality, by the quality on offer.
constexpr double RAISE_CHANCE[]{0, 0.7, 0.6, 0.5, 0.4};
/// A bot answers a call for help after this long.
constexpr std::int64_t BOT_HELP_DELAY = 20;
constexpr double BOT_CHECK_SECONDS = 2;
// Per guild; the oldest help drops out when a new one exceeds this.
constexpr std::size_t HELPED_KEPT = 50;
/// Characters' ids start here; the bots' lie below, and the sample guilds' own members have ids of letters.
constexpr std::int64_t FIRST_PLAYER_ID = 1'000'001;

// Qualities are the table's row ids, and the number of rows stands for the highest, so the ids
// have to run from 1 without gaps.
int topQuality() {
    return static_cast<int>(conf(table::guild_box).size());
}

bool isDigHour(std::int64_t now) {
    const Time::Date date = Time::toDate(now);
    // The closing minute still counts: 10:00 and 22:00 are open, 9:59 and 22:01 are not.
    return date.hour >= DIG_FROM_HOUR && (date.hour < DIG_UNTIL_HOUR || (date.hour == DIG_UNTIL_HOUR && date.min == 0));
}

// The pointer leads into the record's own list, so changes through it stay, but adding a chest to
// the list may make it invalid.
Ptr<GuildBoxRecord> chestOf(SC_PLAYER_BOX& record, std::int64_t boxId) {
    const auto found = std::ranges::find(record.box_list, boxId, &GuildBoxRecord::box_id);
    return found == record.box_list.end() ? nullptr : &*found;
}

}  // namespace

GuildDigs::GuildDigs(Server& server) : Topic(server) {
    server.on(this, &GuildDigs::onRecord);
    server.on(this, &GuildDigs::onRefresh);
    server.on(this, &GuildDigs::onDig);
    server.on(this, &GuildDigs::onClearDigCooldown);
    server.on(this, &GuildDigs::onInvite);
    server.on(this, &GuildDigs::onAward);
    server.on(this, &GuildDigs::onHelpList);
    server.on(this, &GuildDigs::onHelp);
    server.on(this, &GuildDigs::onClearHelpCooldown);
    server.on(this, &GuildDigs::onHelpedList);
    addGmCommands();
}

// Brings the record up to date and returns it by reference. The flags, the ready chests and the
// price are worked out only here, so a handler that reads them must come through this method
// first, and `sendRecord` does so again after a change.
SC_PLAYER_BOX& GuildDigs::recordOf(Character& character) {
    SC_PLAYER_BOX& record = character.kept<SC_PLAYER_BOX>();
    const std::int64_t now = _server.wholeNow();
    // The day's counters start again, but the cooldowns do not: one begun before midnight runs on.
    if (_server.topic<Days>().isNewDay(character, "digDay")) {
        record.box_times = 0;
        record.left_free_refresh_times = FREE_REFRESHES;
        record.left_help_times = HELPS_A_DAY;
    }
    // Holds the quality within the table's rows, as it is used to look one up; a 0, for instance,
    // becomes 1.
    record.box_tid = std::clamp(record.box_tid, 1, topQuality());
    record.total_free_refresh_times = FREE_REFRESHES;
    record.total_help_times = HELPS_A_DAY;
    record.dig_times_lt_vip3 = DIGS_A_DAY;
    record.dig_times_gt_vip3 = DIGS_A_DAY_HIGH_VIP;
    for (GuildBoxRecord& chest : record.box_list) {
        // No timer opens the chests. One whose time has passed becomes ready when its record is
        // next read, also when that happens for another member's request.
        if (chest.award_state == OPENING && chest.award_time <= now) chest.award_state = READY;
    }
    record.quit_guild_time = character.number(Guilds::QUIT_TIME_KEY);
    // A quitting time of 0 lies so far back that the wait counts as over.
    const bool settled = now - record.quit_guild_time >= SETTLING_SECONDS;
    const auto guild = guildOf(character.id());
    // Gathers all the conditions for digging. `onDig` tests them again one by one to give each its
    // own answer, so a condition added here needs a look there too.
    record.can_open =
        guild && settled && isDigHour(now) && record.next_open_time <= now && record.box_times < digsADay(character)
            ? 1
            : 0;
    record.can_help = guild && record.next_help_time <= now && record.left_help_times > 0 ? 1 : 0;
    // The price of ending the digging cooldown now; `onClearDigCooldown` charges this same field,
    // so what is shown and what is paid come from one place.
    record.clear_cd_yb =
        record.next_open_time > now
            ? utility::getClearCdHost(static_cast<double>(record.next_open_time), static_cast<double>(now))
            : 0;
    return record;
}

void GuildDigs::sendRecord(Session& session) {
    session.send(recordOf(*session.character));
}

Ptr<Guild> GuildDigs::guildOf(const std::string& playerId) {
    return _server.topic<Guilds>().store().guildOf(playerId);
}

int GuildDigs::digsADay(Character& character) {
    return _server.topic<Recharge>().vipLevel(character) >= HIGH_VIP_FROM ? DIGS_A_DAY_HIGH_VIP : DIGS_A_DAY;
}

// True means that the refusal and the record have already been sent, so the caller only has to
// return.
bool GuildDigs::refusesOutsider(Session& session, int requestId) {
    if (guildOf(session.character->id())) return false;
    session.refuse(requestId, text::DigNotInGuild);
    sendRecord(session);
    return true;
}

void GuildDigs::onRefresh(Session& session, const CS_REFRESH_BOX&) {
    SC_PLAYER_BOX& record = recordOf(*session.character);
    // The record goes first, here and in the other answers, so that the answer finds the chest it changed.
    const auto answer = [&](int code) {
        sendRecord(session);
        session.send(SC_REFRESH_BOX{.code = code});
    };
    if (refusesOutsider(session, CS_REFRESH_BOX::ID)) return;
    if (record.box_tid >= topQuality()) return answer(AT_TOP);
    // Free refreshes are used up first. Either way the try is paid for before the draw, and a
    // failed one is not given back.
    if (record.left_free_refresh_times > 0) {
        --record.left_free_refresh_times;
    } else if (!_server.topic<Purse>().spend(session, AttributeConsts::UPDATE_GOLD, REFRESH_PRICE)) {
        return answer(REFRESH_NO_GOLD);
    }
    const double chance = RAISE_CHANCE[std::clamp(record.box_tid, 1, 4)];
    // At quality 2 the chance is 0.6: a draw of 0.59 raises it to 3, a draw of 0.6 does not. The
    // clamp above keeps the index on the four real chances, and the 0 in front only fills the
    // place of index 0.
    if (_server.random().unit() >= chance) return answer(NOT_RAISED);
    ++record.box_tid;
    answer(RAISED);
}

void GuildDigs::onDig(Session& session, const CS_GUILD_OPEN_BOX&) {
    SC_PLAYER_BOX& record = recordOf(*session.character);
    const std::int64_t now = _server.wholeNow();
    const auto answer = [&](int code) {
        sendRecord(session);
        session.send(SC_GUILD_OPEN_BOX{.code = code});
    };
    if (!guildOf(session.character->id())) return answer(DIG_NO_GUILD);
    if (record.box_times >= digsADay(*session.character)) return answer(NO_DIGS);
    if (record.next_open_time > now) return answer(DIG_COOLING);
    if (!isDigHour(now)) return answer(DIG_CLOSED);
    // What is left is the day that one who has left a guild waits before he digs again.
    if (record.can_open != 1) {
        session.refuse(CS_GUILD_OPEN_BOX::ID, text::DigNotNow);
        return sendRecord(session);
    }
    const auto quality = conf(table::guild_box).find(record.box_tid);
    // Without awards there is nothing to draw from, and the range from 1 to the number of awards
    // would be empty.
    if (!quality || quality->box_award.empty()) return answer(DIG_CLOSED);
    ++record.box_times;
    record.next_open_time = now + DIG_COOLDOWN;
    // What the chest holds is drawn now, not when it is claimed, so owner and helper share the
    // same award. The id counts per character and is unique only together with its owner, and a
    // helper id of "0" means that nobody has helped yet.
    record.box_list.push_back({.box_id = ++session.character->number("digChestId"),
                               .box_tid = record.box_tid,
                               .award_id = _server.random().between(1, static_cast<int>(quality->box_award.size())),
                               .award_state = OPENING,
                               .award_time = now + quality->open_time / MILLISECONDS,
                               .helper_id = "0"});
    // The next dig starts from the lowest quality again. This has to follow the making of the
    // chest, which takes the quality reached so far.
    record.box_tid = 1;
    answer(DUG);
    _server.topic<Treasure>().count(session, TrumpDefine::WayType::BPWaBao);
}

void GuildDigs::onClearDigCooldown(Session& session, const CS_CLEAR_OPEN_BOX_CD&) {
    SC_PLAYER_BOX& record = recordOf(*session.character);
    const auto answer = [&](int code) {
        sendRecord(session);
        session.send(SC_CLEAR_OPEN_BOX_CD{.code = code});
    };
    if (refusesOutsider(session, CS_CLEAR_OPEN_BOX_CD::ID)) return;
    if (record.next_open_time <= _server.wholeNow()) return answer(NOTHING_TO_CLEAR);
    // The price was worked out by `recordOf` at the top of this call, after the check that the
    // cooldown still runs could hold.
    if (!_server.topic<Purse>().spend(session, AttributeConsts::UPDATE_GOLD, record.clear_cd_yb))
        return answer(CLEAR_NO_GOLD);
    record.next_open_time = 0;
    answer(CLEARED);
}

void GuildDigs::onClearHelpCooldown(Session& session, const CS_CLEAR_BOX_CD&) {
    SC_PLAYER_BOX& record = recordOf(*session.character);
    const std::int64_t now = _server.wholeNow();
    const auto answer = [&](int code) {
        sendRecord(session);
        session.send(SC_CLEAR_BOX_CD{.code = code});
    };
    if (refusesOutsider(session, CS_CLEAR_BOX_CD::ID)) return;
    if (record.next_help_time <= now) return answer(NOTHING_TO_CLEAR);
    // Worked out here because, unlike the digging price, this one is not kept in the record.
    const int price = utility::getClearCdHost(static_cast<double>(record.next_help_time), static_cast<double>(now));
    if (!_server.topic<Purse>().spend(session, AttributeConsts::UPDATE_GOLD, price)) return answer(CLEAR_NO_GOLD);
    record.next_help_time = 0;
    answer(CLEARED);
}

void GuildDigs::onInvite(Session& session, const CS_INVITE_HELP_BOX& request) {
    const std::string& self = session.character->id();
    const auto guild = guildOf(self);
    const auto chest = chestOf(recordOf(*session.character), request.box_id);
    // `recordOf` has just been called, so a chest whose time ran out a moment ago is already
    // `READY` and can no longer be called for.
    if (!guild || !chest || chest->award_state != OPENING || chest->helper_id != "0") {
        return session.send(SC_BOX_HELP_REPLY{.result = 0});
    }
    // Calling again for the same chest only renews the time, and with it a bot's wait before it
    // helps.
    _calls[self][request.box_id] = _server.wholeNow();
    session.send(SC_BOX_HELP_REPLY{.result = 1});
    tellHelpLists(*guild);
}

void GuildDigs::onAward(Session& session, const CS_BOX_AWARD& request) {
    SC_PLAYER_BOX& record = recordOf(*session.character);
    const auto chest = chestOf(record, request.box_id);
    if (!chest || chest->award_state != READY) return sendRecord(session);
    const auto quality = conf(table::guild_box).find(chest->box_tid);
    // Award ids count from 1, hence the minus one below. The range is checked because the id was
    // stored when the chest was dug and is used on the table as it is now.
    if (quality && chest->award_id >= 1 && chest->award_id <= static_cast<int>(quality->box_award.size())) {
        std::vector<RewardRecord> awards{quality->box_award[static_cast<std::size_t>(chest->award_id - 1)]};
        awards.insert(awards.end(), quality->add_award.begin(), quality->add_award.end());
        _server.topic<Bag>().give(session, awards, BagDefine::SourceType::GM);
    }
    // Set in the same call as the giving, so a repeated request finds no `READY` chest and only
    // gets the record.
    chest->award_state = CLAIMED;
    session.send(SC_BOX_AWARD{.box_id = chest->box_id, .award_id = chest->award_id});
    sendRecord(session);
}

std::vector<GuildHelpingBoxRecord> GuildDigs::helpListOf(Guild& guild) {
    std::vector<GuildHelpingBoxRecord> list;
    // Goes through all characters the server holds and not only those on line, so the calls of
    // members who are away stay visible.
    for (auto& [account, character] : _server.characters().byAccount()) {
        const auto calls = _calls.find(character.id());
        if (calls == _calls.end() || !guild.member(character.id())) continue;
        SC_PLAYER_BOX& record = recordOf(character);
        for (const auto& [boxId, calledAt] : calls->second) {
            const auto chest = chestOf(record, boxId);
            // Calls are not removed when a chest opens by itself; they are filtered out here
            // instead.
            if (!chest || chest->award_state != OPENING || chest->helper_id != "0") continue;
            list.push_back({.owner_id = character.id(),
                            .owner_name = guild.member(character.id())->player_name,
                            .owner_vip = guild.member(character.id())->player_vip_lv,
                            .box_id = boxId,
                            .box_tid = chest->box_tid,
                            .award_id = chest->award_id});
        }
    }
    return list;
}

void GuildDigs::tellHelpLists(Guild& guild) {
    const SC_BOX_LIST list{.list = helpListOf(guild)};
    for (const auto& session : _server.players()) {
        if (guild.member(session->character->id())) session->send(list);
    }
}

void GuildDigs::onHelpList(Session& session, const CS_BOX_LIST&) {
    const auto guild = guildOf(session.character->id());
    session.send(SC_BOX_LIST{.list = guild ? helpListOf(*guild) : std::vector<GuildHelpingBoxRecord>{}});
}

void GuildDigs::helpChest(Guild& guild, Character& owner, GuildBoxRecord& chest, const std::string& helperId,
                          const std::string& helperName) {
    chest.helper_id = helperId;
    chest.helper_name = helperName;
    // Removes the call from the map that `letBotsHelp` may be walking through, which has to step
    // on before it comes here.
    _calls[owner.id()].erase(chest.box_id);
    auto& history = _helped[guild.record.id];
    const auto ownerMember = guild.member(owner.id());
    const auto helperMember = guild.member(helperId);
    // The newest help stands first, so the oldest falls off the end and `onHelpedList` can simply
    // cut the list. Names and ranks are copied, and stay as they were if a member leaves later.
    history.insert(history.begin(), {.owner_id = owner.id(),
                                     .owner_name = ownerMember ? ownerMember->player_name : "",
                                     .owner_vip = ownerMember ? ownerMember->player_vip_lv : 0,
                                     .helper_id = helperId,
                                     .helper_name = helperName,
                                     .helper_vip = helperMember ? helperMember->player_vip_lv : 0,
                                     .box_tid = chest.box_tid,
                                     .award_id = chest.award_id});
    if (history.size() > HELPED_KEPT) history.pop_back();
    if (const auto session = _server.playerOf(owner.id())) sendRecord(*session);
    tellHelpLists(guild);
}

void GuildDigs::onHelp(Session& session, const CS_HELP_BOX& request) {
    Character& self = *session.character;
    const auto answer = [&](int code) {
        sendRecord(session);
        session.send(SC_HELP_BOX{.code = code, .box_id = request.box_id});
    };
    const auto guild = guildOf(self.id());
    if (!guild || request.owner_id == self.id() || !guild->member(request.owner_id)) return answer(HELP_REFUSED);
    SC_PLAYER_BOX& mine = recordOf(self);
    // The helper's own limits are tested before the chest is searched for, and nothing is charged
    // until the last refusal is behind.
    if (mine.left_help_times <= 0) return answer(NO_HELPS);
    if (mine.next_help_time > _server.wholeNow()) return answer(HELP_COOLING);
    Ptr<Character> owner;
    for (auto& [account, character] : _server.characters().byAccount()) {
        // The owner need not be on line: he is looked for among all the server's characters.
        if (character.id() == request.owner_id) owner = &character;
    }
    const auto calls = _calls.find(request.owner_id);
    const bool called = calls != _calls.end() && calls->second.contains(request.box_id);
    const auto chest = owner ? chestOf(recordOf(*owner), request.box_id) : nullptr;
    // The chest has to have been called for by its owner; knowing its id is not enough. It is also
    // refused if it opened or found a helper in the meantime.
    if (!chest || !called || chest->award_state != OPENING || chest->helper_id != "0") return answer(HELP_REFUSED);

    --mine.left_help_times;
    mine.next_help_time = _server.wholeNow() + HELP_COOLDOWN;
    if (const auto quality = conf(table::guild_box).find(chest->box_tid);
        quality && chest->award_id >= 1 && chest->award_id <= static_cast<int>(quality->box_award.size())) {
        RewardRecord share = quality->box_award[static_cast<std::size_t>(chest->award_id - 1)];
        // Works on a copy of the award. If the chest holds 10 with a `help_num` of 2, the helper
        // gets 2 now and the owner still gets the full 10 when he claims it.
        share.num = share.help_num;
        _server.topic<Bag>().give(session, {share}, BagDefine::SourceType::GM);
    }
    helpChest(*guild, *owner, *chest, self.id(), guild->member(self.id())->player_name);
    answer(HELPED);
}

void GuildDigs::onHelpedList(Session& session, const CS_HELPED_BOX_LIST& request) {
    const std::string& self = session.character->id();
    const auto guild = guildOf(self);
    SC_HELPED_BOX_LIST answer{.kind = request.only_mine};
    if (guild) {
        for (const GuildHelpedBoxRecord& help : _helped[guild->record.id]) {
            // With `only_mine` at 1, helps given and helps received both count as one's own; any
            // other value lists the whole guild's.
            if (request.only_mine == 1 && help.owner_id != self && help.helper_id != self) continue;
            answer.list.push_back(help);
        }
    }
    // At least one entry is let through, whatever size is asked for. Of 12 helps and a size of 10,
    // the 10 newest are sent.
    const auto size = static_cast<std::size_t>(std::max(1, request.page_size));
    if (answer.list.size() > size) answer.list.resize(size);
    session.send(answer);
}

void GuildDigs::update(double dt) {
    if (!_botsInterval.passed(dt, BOT_CHECK_SECONDS)) return;
    letBotsHelp();
}

void GuildDigs::letBotsHelp() {
    const std::int64_t now = _server.wholeNow();
    for (auto& [ownerId, calls] : _calls) {
        const auto guild = guildOf(ownerId);
        if (!guild) continue;
        // Picks the guild's first bot. An id that is no number belongs to a sample guild's own
        // member, and a number below 1,000,001 to a bot; players have that number or above.
        const auto bot = std::ranges::find_if(guild->members, [](const GuildMemberRecord& member) {
            const auto number = parseInteger(member.player_id);
            return !number || *number < FIRST_PLAYER_ID;
        });
        if (bot == guild->members.end()) continue;
        for (auto call = calls.begin(); call != calls.end();) {
            // The entry is copied and the iterator moved on before it is used, since `helpChest`
            // erases this very entry.
            const auto [boxId, calledAt] = *call++;
            // A call made at second 100 is left to the players until second 120.
            if (now - calledAt < BOT_HELP_DELAY) continue;
            for (auto& [account, character] : _server.characters().byAccount()) {
                if (character.id() != ownerId) continue;
                if (const auto chest = chestOf(recordOf(character), boxId);
                    chest && chest->award_state == OPENING && chest->helper_id == "0") {
                    helpChest(*guild, character, *chest, bot->player_id, bot->player_name);
                }
            }
            break;
        }
    }
}

void GuildDigs::addGmCommands() {
    Gm& gm = _server.topic<Gm>();
    gm.add("帮派", "挖到的宝箱立即可以领取", "digready", [this](Session& session, const Gm::Arguments&) {
        for (GuildBoxRecord& chest : recordOf(*session.character).box_list) {
            // Only the time is moved; `sendRecord` below then finds it passed and makes the chest
            // ready in the usual way.
            if (chest.award_state == OPENING) chest.award_time = _server.wholeNow();
        }
        sendRecord(session);
    });
    gm.add("帮派", "挖宝与协助的冷却和次数重置", "digreset", [this](Session& session, const Gm::Arguments&) {
        SC_PLAYER_BOX& record = recordOf(*session.character);
        // A time of 0 always lies in the past, so both cooldowns count as over. The wait after
        // leaving a guild and the quality on offer stay as they are.
        record.next_open_time = record.next_help_time = 0;
        record.box_times = 0;
        record.left_free_refresh_times = FREE_REFRESHES;
        record.left_help_times = HELPS_A_DAY;
        sendRecord(session);
    });
}

}  // namespace dev
