/*
 * Runs the guild warehouse: a request finds the session's guild in the store of the Guilds topic,
 * is checked for rights and amounts, changes the guild in place and sends the new state to the
 * online players concerned. Asking for an item does not reserve it, so the amount is checked again
 * when an officer agrees. Assigned and agreed items both pass through handOut, which takes them
 * out, logs them and delivers to bag or mail. Pending applications and the applicant's own history
 * are two separate lists, which grant keeps in step.
 */
#include "devserver/topics/guild/GuildWarehouses.h"

#include <algorithm>

#include "core/managers/SystemParam.h"
#include "core/utils/Time.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/guild/GuildRules.h"
#include "devserver/topics/guild/Guilds.h"
#include "devserver/topics/mail/Mail.h"
#include "devserver/topics/session/Accounts.h"
#include "devserver/topics/session/Days.h"
#include "devserver/topics/session/Gm.h"
#include "params/guild.h"
#include "platform/base/Utf8.h"

namespace dev {
namespace {

// These numbers go out as the code of the answers, so they are part of the protocol. The same
// outcome has different numbers in different enums: no right is 2 when assigning but 1 when
// agreeing.
enum WarehouseApplyResult {
    WAREHOUSE_APPLIED = 0,
    APPLY_GONE = 1,
    APPLY_OFFICER = 2,
    APPLY_TOO_MANY = 3,
    APPLY_BAD_REASON = 4,
    APPLY_NOT_ALLOWED = 5
};
enum AssignResult { ASSIGNED = 0, ASSIGN_GONE = 1, ASSIGN_NO_RIGHT = 2, ASSIGN_TOO_MANY = 3, ASSIGN_NOT_ELIGIBLE = 4 };
enum AgreeResult { AGREED = 0, AGREE_NO_RIGHT = 1, AGREE_TOO_MANY = 2, AGREE_NO_SUCH = 3 };
enum WarehouseApplyState { WAITING = 0, GRANTED = 1, NOT_GRANTED = 2 };
// As an apply_id in agree and refuse requests this means the whole pending list. It cannot clash
// with a real application, because ids are raised before use and so start at 1.
constexpr std::int64_t ALL = 0;
// Counted in characters, not bytes: twenty Chinese characters take sixty bytes in UTF-8 and still
// fit.
constexpr int REASON_MOST_CHARACTERS = 20;
/// Days of log kept and answered.
constexpr std::size_t LOG_DAYS = 7;
constexpr int GM_SAMPLE_ITEMS[]{2060001, 2070001, 2030001, 2080001, 2090001};

bool sameDay(const GuildWarehouseLogDay& day, const Time::Date& date) {
    return day.year == date.year && day.month == date.month && day.day == date.day;
}

}  // namespace

GuildWarehouses::GuildWarehouses(Server& server) : Topic(server) {
    server.on(this, &GuildWarehouses::onPage);
    server.on(this, &GuildWarehouses::onCapacity);
    server.on(this, &GuildWarehouses::onAssign);
    server.on(this, &GuildWarehouses::onApply);
    server.on(this, &GuildWarehouses::onAgree);
    server.on(this, &GuildWarehouses::onRefuse);
    server.on(this, &GuildWarehouses::onLog);
    addGmCommands();
}

// The tell methods look for receivers among the server's players, so the entering session must
// already be listed there. The pending list goes to all officers online, not just to the one who
// enters.
void GuildWarehouses::onEntry(Session& session) {
    const auto guild = guildOf(session);
    if (!guild) return;
    const std::string& self = session.character->id();
    if (isOfficer(*guild, self)) tellApplies(*guild);
    tellOwnApplies(*guild, self);
}

Ptr<Guild> GuildWarehouses::guildOf(Session& session) {
    return _server.topic<Guilds>().store().guildOf(session.character->id());
}

// Master and deputy count as officers; elders do not. Someone who is not in the guild is no
// officer.
bool GuildWarehouses::isOfficer(Guild& guild, const std::string& playerId) {
    const auto member = guild.member(playerId);
    return member && (member->guild_job == GuildRules::MASTER || member->guild_job == GuildRules::DEPUTY);
}

// The pointer goes into the warehouse vector, so storing or handing out items may leave it
// dangling; search again by id after either.
Ptr<GuildWarehouseRecord> GuildWarehouses::entryOf(Guild& guild, std::int64_t id) {
    const auto found = std::ranges::find(guild.warehouse, id, &GuildWarehouseRecord::id);
    return found == guild.warehouse.end() ? nullptr : &*found;
}

// The count of applications made lives on the character and is set to 0 here when Days reports a
// new day, so call this before raising it. With one made, 3 - 1 = 2 are left; the result does not
// fall below 0.
int GuildWarehouses::appliesLeft(Session& session) {
    Character& self = *session.character;
    if (_server.topic<Days>().isNewDay(self, "warehouseApplyDay")) {
        self.number("warehouseApplies") = 0;
    }
    return static_cast<int>(std::max<std::int64_t>(0, DAILY_APPLIES - self.number("warehouseApplies")));
}

// Items were not set aside for the applications, so nothing has to go back to the warehouse.
// Officers are told only if a pending application was really removed.
void GuildWarehouses::forget(Guild& guild, const std::string& playerId) {
    guild.ownApplies.erase(playerId);
    if (std::erase_if(guild.warehouseApplies, [&](const WarehouseApply& apply) { return apply.playerId == playerId; }))
        tellApplies(guild);
}

// Call it once the member's guild_job holds the new rank, as isOfficer reads it from there.
// Someone who is no officer is sent an empty list.
void GuildWarehouses::rankChanged(Session& session, Guild& guild) {
    session.send(isOfficer(guild, session.character->id()) ? pendingOf(guild) : SC_GUILD_WAREHOUSE_APPLY_LIST{});
}

void GuildWarehouses::store(Guild& guild, const std::vector<GuildAwardRecord>& items) {
    Bag& bag = _server.topic<Bag>();
    for (const GuildAwardRecord& item : items) {
        // An award without a positive amount would make an entry that nobody could be given.
        if (item.num <= 0) continue;
        // A piece with random attributes is made as it comes, each one on its own, so that the warehouse shows what the
        // member it goes to will hold.
        std::vector<RandomAttr> attributes = item.attr_list.empty() ? bag.rollAttributes(item.tid) : item.attr_list;
        // Without attributes the whole amount stays one entry: 10 pieces become a single entry of
        // 10. With them, 3 pieces become three entries of 1, each with an id of its own.
        if (attributes.empty()) {
            guild.warehouse.push_back({.id = ++guild.lastWarehouseId, .award = item});
            continue;
        }
        for (std::int64_t piece = 0; piece < item.num; ++piece) {
            GuildAwardRecord made = item;
            made.num = 1;
            // The attributes rolled or given above go to the first piece and are moved away there;
            // later pieces get a new roll.
            made.attr_list = piece == 0 ? std::move(attributes) : bag.rollAttributes(item.tid);
            guild.warehouse.push_back({.id = ++guild.lastWarehouseId, .award = std::move(made)});
        }
    }
    tellChange(guild);
}

void GuildWarehouses::sendPage(Session& session, Guild& guild, int page) {
    const int count = static_cast<int>(guild.warehouse.size());
    // Rounds up: 141 entries give (141 + 139) / 140 = 2 pages, and page 2 then runs from index 140
    // to 141, a single entry.
    const int pages = (count + PAGE_SIZE - 1) / PAGE_SIZE;
    // An empty warehouse is answered here, since clamping between 1 and 0 pages is not allowed.
    if (pages == 0) return session.send(SC_GUILD_WAREHOUSE{});
    page = std::clamp(page, 1, pages);
    const auto first = guild.warehouse.begin() + static_cast<std::ptrdiff_t>((page - 1) * PAGE_SIZE);
    const auto last = guild.warehouse.begin() + static_cast<std::ptrdiff_t>(std::min(page * PAGE_SIZE, count));
    session.send(SC_GUILD_WAREHOUSE{.page = page, .max_page = pages, .list = {first, last}});
}

// Members online get the new count. The page is sent only to those in _looking, and it is page 1
// whatever page they had asked for.
void GuildWarehouses::tellChange(Guild& guild) {
    for (const auto& session : _server.players()) {
        const std::string& id = session->character->id();
        if (!guild.member(id)) continue;
        session->send(SC_GUILD_WAREHOUSE_CAPACITY{.count = static_cast<int>(guild.warehouse.size())});
        // Whoever has looked, officer or member, sees what is left: a member's open window would otherwise offer
        // what has been handed out.
        if (_looking.contains(id)) sendPage(*session, guild, 1);
    }
}

SC_GUILD_WAREHOUSE_APPLY_LIST GuildWarehouses::pendingOf(const Guild& guild) {
    SC_GUILD_WAREHOUSE_APPLY_LIST list;
    for (const WarehouseApply& apply : guild.warehouseApplies) list.list.push_back(apply.record);
    return list;
}

// Builds the list once and checks the rank of each online player, so an officer who has just lost
// his rank gets nothing from here; rankChanged covers him.
void GuildWarehouses::tellApplies(Guild& guild) {
    const SC_GUILD_WAREHOUSE_APPLY_LIST list = pendingOf(guild);
    for (const auto& session : _server.players()) {
        if (isOfficer(guild, session->character->id())) session->send(list);
    }
}

// Does nothing for a player who is offline; his list is sent when he next enters.
void GuildWarehouses::tellOwnApplies(Guild& guild, const std::string& playerId) {
    for (const auto& session : _server.players()) {
        if (session->character->id() == playerId)
            session->send(SC_GUILD_WAREHOUSE_APPLY_PLAYER{.list = guild.ownApplies[playerId]});
    }
}

void GuildWarehouses::onPage(Session& session, const CS_GUILD_WAREHOUSE& request) {
    const auto guild = guildOf(session);
    if (!guild) return;
    // Remembered until onLeave, so that tellChange knows whom to send a page again.
    _looking.insert(session.character->id());
    sendPage(session, *guild, request.page);
}

void GuildWarehouses::onCapacity(Session& session, const CS_GUILD_WAREHOUSE_CAPACITY&) {
    const auto guild = guildOf(session);
    // A player without a guild is answered with 0, unlike the page and log requests, which get no
    // answer then.
    session.send(SC_GUILD_WAREHOUSE_CAPACITY{.count = guild ? static_cast<int>(guild->warehouse.size()) : 0});
}

void GuildWarehouses::logMove(Guild& guild, const std::string& playerId, GuildAwardRecord award) {
    const Time::Date today = Time::toDate(_server.wholeNow());
    // Days are appended in order, so comparing with the last one is enough to tell whether today
    // already has its entry. Days without a move get none.
    if (guild.warehouseLog.empty() || !sameDay(guild.warehouseLog.back(), today)) {
        guild.warehouseLog.push_back({.year = today.year, .month = today.month, .day = today.day});
        // The eighth day pushes out the oldest, so seven days with moves remain, however far apart
        // they are.
        if (guild.warehouseLog.size() > LOG_DAYS) guild.warehouseLog.erase(guild.warehouseLog.begin());
    }
    const auto member = guild.member(playerId);
    guild.warehouseLog.back().assign_item_list.push_back({.player_id = playerId,
                                                          .player_name = member ? member->player_name : "",
                                                          .time = _server.wholeNow(),
                                                          .award_list = {std::move(award)}});
}

// The count must lie between 1 and the entry's amount; the callers check this. Taking 2 of 5
// leaves an entry of 3, and taking all 5 removes it. In that case the entry reference is dead on
// return, so callers must not touch it again.
void GuildWarehouses::handOut(Guild& guild, GuildWarehouseRecord& entry, std::int64_t count,
                              const std::string& playerId) {
    GuildAwardRecord given = entry.award;
    given.num = count;
    entry.award.num -= count;
    // Copied because erasing shifts the elements of the vector, and the reference would then read
    // another entry's id in the middle of the search.
    const std::int64_t id = entry.id;
    if (entry.award.num <= 0) std::erase_if(guild.warehouse, [id](const auto& held) { return held.id == id; });
    // Logged from the copy, as the entry may be gone by now.
    logMove(guild, playerId, given);

    // A player who is online gets the item straight into his bag, with the attributes it showed in
    // the warehouse, and the mail below is skipped.
    for (const auto& session : _server.players()) {
        if (session->character->id() != playerId) continue;
        _server.topic<Bag>().giveMade(
            *session, {.tid = given.tid, .num = given.num, .bind = given.bind, .deadline = given.deadline},
            given.attr_list, BagDefine::SourceType::GM);
        return tellChange(guild);
    }
    // Away: the item waits in the mailbox. Bots have none and simply keep it.
    for (auto& [account, character] : _server.characters().byAccount()) {
        if (character.id() != playerId) continue;
        _server.topic<Mail>().send(character, "帮派仓库", "帮派仓库分配给你的物品",
                                   {{.tid = given.tid,
                                     .num = given.num,
                                     .bind = given.bind,
                                     .deadline = given.deadline,
                                     .attr_list = given.attr_list}});
    }
    tellChange(guild);
}

void GuildWarehouses::onAssign(Session& session, const CS_GUILD_WAREHOUSE_ASSIGN& request) {
    const auto answer = [&session](int code) { session.send(SC_GUILD_WAREHOUSE_ASSIGN{.code = code}); };
    const auto guild = guildOf(session);
    // A player without a guild gets the same answer as a member who is no officer.
    if (!guild || !isOfficer(*guild, session.character->id())) return answer(ASSIGN_NO_RIGHT);
    const auto entry = entryOf(*guild, request.id);
    if (!entry) return answer(ASSIGN_GONE);
    // Refuses zero and negative amounts too; a negative one would otherwise add to the entry.
    if (request.num <= 0 || request.num > entry->award.num) return answer(ASSIGN_TOO_MANY);
    const auto member = guild->member(request.player_id);
    // The contribution is that of the receiver, not of the officer. It is compared with the
    // threshold and not spent.
    if (!member || member->donate_contribution < ASSIGN_CONTRIBUTION) return answer(ASSIGN_NOT_ELIGIBLE);
    // The entry pointer may be invalid after this call, so nothing below uses it.
    handOut(*guild, *entry, request.num, request.player_id);
    answer(ASSIGNED);
}

void GuildWarehouses::onApply(Session& session, const CS_GUILD_WAREHOUSE_APPLY& request) {
    // The applications left are worked out when the answer is sent, so a successful one already
    // shows the lower number: the first of the day reports 2.
    const auto answer = [&](int code) {
        session.send(SC_GUILD_WAREHOUSE_APPLY{.code = code, .times = appliesLeft(session)});
    };
    const std::string& self = session.character->id();
    const auto guild = guildOf(session);
    // Officers hand out items directly and have no need to apply. A player without a guild gets
    // this code as well.
    if (!guild || isOfficer(*guild, self)) return answer(APPLY_OFFICER);
    const auto entry = entryOf(*guild, request.id);
    if (!entry) return answer(APPLY_GONE);
    if (request.num <= 0 || request.num > entry->award.num) return answer(APPLY_TOO_MANY);
    if (!isFitReason(request.reason)) return answer(APPLY_BAD_REASON);
    const auto member = guild->member(self);
    const std::int64_t needed = ConfigManager::getSystemParam(param::GuildWarehouseApplyContribution);
    // This check must come before the counter is raised: appliesLeft clears yesterday's count, and
    // would wipe today's first application if it ran after it.
    if (!member || member->donate_contribution < needed || appliesLeft(session) <= 0) return answer(APPLY_NOT_ALLOWED);

    ++session.character->number("warehouseApplies");
    GuildAwardRecord asked = entry->award;
    asked.num = request.num;
    const std::int64_t now = _server.wholeNow();
    // The application's id comes from the counter that also numbers the items, so neither kind
    // repeats an id of the other. The award is a copy with the amount asked for, while the
    // warehouse entry stays whole.
    guild->warehouseApplies.push_back({.playerId = self,
                                       .entryId = entry->id,
                                       .time = now,
                                       .record = {.apply_id = ++guild->lastWarehouseId,
                                                  .name = member->player_name,
                                                  .reason = request.reason,
                                                  .item_list = {.award = asked}}});
    // The same time goes into both lists, because grant finds the applicant's own row by it.
    guild->ownApplies[self].push_back({.time = now, .state = WAITING, .item_list = {.award = asked}});
    answer(WAREHOUSE_APPLIED);
    tellApplies(*guild);
    tellOwnApplies(*guild, self);
}

// The officers read the reason in their list: it keeps to its line and to the words of the name filter.
bool GuildWarehouses::isFitReason(const std::string& reason) {
    // Validity comes first, so that the length and word checks work on proper UTF-8; the chain
    // stops at the first test that fails.
    return Utf8::isValid(reason) && Utf8::length(reason) <= REASON_MOST_CHARACTERS && !Accounts::hasControl(reason) &&
           !_server.topic<Accounts>().isForbidden(reason);
}

// Records the outcome for the applicant, a refusal as well as a grant, and shows him his list. It
// does not touch the pending list; the caller removes the application there.
void GuildWarehouses::grant(Guild& guild, const WarehouseApply& apply, int state) {
    for (GuildWarehouseMyApplyRecord& own : guild.ownApplies[apply.playerId]) {
        // Rows are matched by the time set in onApply. Asking for WAITING as well passes over
        // those already answered, so two rows of the same second are settled one after the other.
        if (own.time == apply.time && own.state == WAITING) {
            own.state = state;
            break;
        }
    }
    tellOwnApplies(guild, apply.playerId);
}

void GuildWarehouses::onAgree(Session& session, const CS_GUILD_WAREHOUSE_APPLY_AGREE& request) {
    const auto answer = [&session](int code) { session.send(SC_GUILD_WAREHOUSE_APPLY_AGREE{.code = code}); };
    const auto guild = guildOf(session);
    if (!guild || !isOfficer(*guild, session.character->id())) return answer(AGREE_NO_RIGHT);
    // Agreeing to all answers AGREED even if some had to stay pending. For a single id,
    // AGREE_NO_SUCH stands until the loop meets that application.
    int result = request.apply_id == ALL ? AGREED : AGREE_NO_SUCH;
    std::vector<WarehouseApply> kept;
    // Goes in the order of applying, and each grant lowers what is left for the next. With 10 in
    // stock and applications for 6, 6 and 3, the first is granted, the second stays because 4 are
    // left, the third is granted and 1 remains.
    for (const WarehouseApply& apply : guild->warehouseApplies) {
        if (request.apply_id != ALL && apply.record.apply_id != request.apply_id) {
            kept.push_back(apply);
            continue;
        }
        // Searched anew for each application, since the hand-out before it may have erased an
        // entry and shifted the others.
        const auto entry = entryOf(*guild, apply.entryId);
        // An application that cannot be met, because the entry is gone or too small, is kept
        // pending and not refused; an officer can still refuse it.
        if (!entry || entry->award.num < apply.record.item_list.award.num) {
            kept.push_back(apply);
            if (request.apply_id != ALL) result = AGREE_TOO_MANY;
            continue;
        }
        handOut(*guild, *entry, apply.record.item_list.award.num, apply.playerId);
        grant(*guild, apply, GRANTED);
        result = AGREED;
    }
    // Replaced after the loop, because the loop walks the old list, and before tellApplies, so
    // that the officers see what is left.
    guild->warehouseApplies = std::move(kept);
    answer(result);
    tellApplies(*guild);
}

// Without the right there is no answer at all. An id that is not found changes nothing but is
// answered all the same. A refusal does not give the applicant his daily application back.
void GuildWarehouses::onRefuse(Session& session, const CS_GUILD_WAREHOUSE_APPLY_REFUSE& request) {
    const auto guild = guildOf(session);
    if (!guild || !isOfficer(*guild, session.character->id())) return;
    std::erase_if(guild->warehouseApplies, [&](const WarehouseApply& apply) {
        if (request.apply_id != ALL && apply.record.apply_id != request.apply_id) return false;
        // Runs inside the removal, while the pending list is being shifted. That works because
        // grant reads only the applicant's own list; the pending list is sent after the removal is
        // done.
        grant(*guild, apply, NOT_GRANTED);
        return true;
    });
    session.send(SC_GUILD_WAREHOUSE_APPLY_REFUSE{});
    tellApplies(*guild);
}

void GuildWarehouses::onLog(Session& session, const CS_GUILD_WAREHOUSE_ASSIGN_LIST& request) {
    const auto guild = guildOf(session);
    if (!guild) return;
    SC_GUILD_WAREHOUSE_ASSIGN_LIST answer;
    // Makes one number that sorts like the date: 2024, 3, 5 gives 20240305. Days up to and
    // including the requested one are sent, oldest first.
    const auto key = [](int year, int month, int day) { return (year * 100 + month) * 100 + day; };
    for (const GuildWarehouseLogDay& day : guild->warehouseLog) {
        if (key(day.year, day.month, day.day) <= key(request.year, request.month, request.day))
            answer.list.push_back(day);
    }
    session.send(answer);
}

void GuildWarehouses::addGmCommands() {
    Gm& gm = _server.topic<Gm>();
    gm.add("帮派", "帮派仓库放入物品：模板 数量（无参数时放入几种样品）", "guildware 2060001 5",
           [this](Session& session, const Gm::Arguments& arguments) {
               const auto guild = guildOf(session);
               if (!guild) return;
               const int tid = arguments.get(0, 0);
               // An amount below 1 is raised to 1. Without a template id, or with one that is not
               // positive, the samples below are stored instead, 10 of each.
               if (tid > 0) return store(*guild, {{.tid = tid, .num = std::max(1, arguments.get(1, 1)), .bind = 1}});
               std::vector<GuildAwardRecord> samples;
               for (const int sample : GM_SAMPLE_ITEMS) samples.push_back({.tid = sample, .num = 10, .bind = 1});
               store(*guild, samples);
           });
    gm.addToAll("guildware");
}

}  // namespace dev
