/*
 * Serves the clients' guild requests for listing, founding, applying, inviting and joining, and
 * keeps the stored member records in step with the characters. The constructor seeds the store,
 * tidies it and then subscribes the handlers. A handler finds the guild through the shared _store,
 * by the sender's character id or by a requested guild id, checks rank and room, and changes that
 * Guild in place. Applications and accepted invitations end in join, while founders and bots get
 * their member records directly. update drives what needs time: saving, ending impeachments and
 * the bots' moves.
 */
#include "devserver/topics/guild/Guilds.h"

#include <algorithm>

#include "core/managers/SystemParam.h"
#include "devserver/topics/guild/GuildRules.h"
#include "devserver/topics/session/Accounts.h"
#include "devserver/topics/session/Days.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Progress.h"
#include "devserver/topics/session/Purse.h"
#include "devserver/topics/world/World.h"
#include "params/guild.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/Utf8.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"

namespace dev {
namespace {

// Shared by onList and pageOf: the page that a quick application reports is right only while both
// cut the ranking into pieces of the same size.
constexpr int PAGE_SIZE = 20;
/// How often the guilds are saved, a bot applies to a watched guild, and a bot member comes or goes.
constexpr double SAVE_SECONDS = 10;
constexpr double BOTS_APPLY_SECONDS = 45;
constexpr double BOTS_MOVE_SECONDS = 20;
/// Characters' ids start here; below lie the ids of what the world moves.
constexpr std::int64_t FIRST_CHARACTER_ID = 1'000'001;
// What the founder pays with. Bound gold also asks for a least level, gold does not; onCreateGuild
// drops any other kind without an answer.
enum CreateKind { BOUND_GOLD_KIND = 1, GOLD_KIND = 2 };
enum CreateResult {
    CREATED = 0,
    NAME_TAKEN = 1,
    NAME_FORBIDDEN = 2,
    NO_GOLD = 3,
    NO_BOUND_GOLD = 4,
    IN_GUILD = 5,
    NAME_LONG = 6
};
/// Refusals the founding codes have no text for travel as plain system errors.
constexpr int LEVEL_LOW_TEXT = 30;
constexpr int NAME_EMPTY_TEXT = 1464;
enum ApplyResult { APPLIED = 0, APPLY_IN_GUILD = 1, APPLIED_BEFORE = 2 };
enum QuickResult { QUICK_APPLIED = 0, QUICK_NO_ROOM = 2, QUICK_IN_GUILD = 3 };
enum InviteResult {
    INVITED = 0,
    INVITEE_IN_GUILD = 2,
    INVITE_FULL = 3,
    INVITEE_OFFLINE = 4,
    INVITE_NO_RIGHT = 5,
    INVITEE_TOO_LOW = 6
};
// The one option type that onOption accepts and sends back to the members.
constexpr int AUTO_ACCEPT_OPTION = 1;
// Compared with Utf8::length, so the limit is in characters and not in bytes: a name of 9 passes,
// one of 10 is answered with NAME_LONG.
constexpr std::size_t NAME_MOST_CHARACTERS = 9;
/// A bot master takes an application after this long.
constexpr double BOT_MASTER_DELAY = 3;

// Ranks count from 1, hence the step down before the division: rank 20 gives 19 / 20 + 1 = 1, rank
// 21 gives 20 / 20 + 1 = 2.
int pageOf(int rank) {
    return (rank - 1) / PAGE_SIZE + 1;
}

}  // namespace

// The store is filled and rid of the last run's leavings before a handler is subscribed, so a
// request meets only settled guilds. A new request type needs its line here, or its handler is not
// called.
Guilds::Guilds(Server& server) : Topic(server), _store(server.options().dataFolder) {
    _store.seed(server.random(), server.wholeNow());
    settleLastRun();
    server.on(this, &Guilds::onList);
    server.on(this, &Guilds::onCreateGuild);
    server.on(this, &Guilds::onApply);
    server.on(this, &Guilds::onQuickApply);
    server.on(this, &Guilds::onAgree);
    server.on(this, &Guilds::onRefuse);
    server.on(this, &Guilds::onOption);
    server.on(this, &Guilds::onInvite);
    server.on(this, &Guilds::onAgreeInvite);
    server.on(this, &Guilds::onInfo);
    server.on(this, &Guilds::onManageJob);
    server.on(this, &Guilds::onKick);
    server.on(this, &Guilds::onDemise);
    server.on(this, &Guilds::onQuit);
    server.on(this, &Guilds::onImpeach);
    server.on(this, &Guilds::onImpeachAgree);
    server.on(this, &Guilds::onImpeachInfo);
    server.on(this, &Guilds::onNotice);
    server.on(this, &Guilds::onRename);
    server.on(this, &Guilds::onNameInfo);
    server.on(this, &Guilds::onAward);
    server.on(this, &Guilds::onDonate);
    server.topic<Days>().newDay.connect({*this, [this](std::int64_t) { startDonationDay(); }});
    server.topic<Players>().levelChanged.connect({*this, [this](Session& session) { refreshMember(session); }});
    // The signal comes for other attributes too; the member record follows fight power only, so
    // the rest must not set off a message to the whole guild.
    server.topic<Players>().attributeChanged.connect({*this, [this](Session& session, int attribute, std::int64_t) {
                                                          if (attribute == AttributeConsts::UPDATE_FIGHT)
                                                              refreshMember(session);
                                                      }});
    // Adds the guild to what the map tells of a player. One without a guild leaves the three
    // fields as they came.
    _server.topic<World>().describingPlayer.connect({*this, [this](Session& session, MapPlayerRecord& record) {
                                                         if (const auto guild =
                                                                 _store.guildOf(session.character->id())) {
                                                             record.guild_id = guild->record.id;
                                                             record.guild_name = guild->record.name;
                                                             record.guild_job = rankOf(session.character->id());
                                                         }
                                                     }});
    addGmCommands();
}

void Guilds::onCreate(Character&) {}

void Guilds::settleLastRun() {
    // The bots of a run have the small ids of the world's actors, and join anew at each start. The characters that
    // were on line when it stopped went off with it.
    const auto isBot = [](const GuildMemberRecord& member) {
        // Only an id that reads as a number below the first character id is a bot's: 1000000 goes,
        // 1000001 stays. An id that is no number stays as well.
        const auto number = parseInteger(member.player_id);
        return number && *number < FIRST_CHARACTER_ID;
    };
    for (auto& [id, guild] : _store.all()) {
        std::erase_if(guild.members, isBot);
        for (GuildMemberRecord& member : guild.members) {
            // One already off line keeps the offline_time he has; stamping him again would make an
            // old absence look as if it began at this start. Members without a numeric id keep
            // their state untouched.
            if (member.online_state == 0 || !parseInteger(member.player_id)) continue;
            member.online_state = 0;
            member.offline_time = _server.wholeNow();
        }
    }
}

// The lists show a member as he is now: his level and fight power follow him while he plays.
void Guilds::refreshMember(Session& session) {
    const std::string& self = session.character->id();
    const auto guild = _store.guildOf(self);
    // A player without a guild ends here quietly, as level and fight signals come for everyone.
    // The whole record is then replaced, not only the changed figure, so a field that
    // memberRecordOf does not carry over would be lost.
    const auto member = guild ? guild->member(self) : nullptr;
    if (!member) return;
    *member = memberRecordOf(session);
    tellMemberUpdate(*guild, *member);
}

void Guilds::onEntry(Session& session) {
    const std::string& self = session.character->id();
    if (const auto guild = _store.guildOf(self)) {
        if (const auto member = guild->member(self)) {
            *member = memberRecordOf(session);
            member->guild_job = rankOf(self) == 0 ? GuildRules::MEMBER : member->guild_job;
        }
        // Comes after the member's own record was renewed, so that the guild he is shown already
        // holds his present figures. The others hear of him by the update that follows.
        sendAll(session, *guild);
        if (const auto member = guild->member(self)) tellMemberUpdate(*guild, *member);
    } else {
        sendPlayerGuild(session);
    }
    tellMyApplies(self);
    sendTodayToken(session);
}

// Going off line is not leaving the guild: the member keeps his seat, and only his state and the
// time of his going change, which the others are told.
void Guilds::onLeave(Session& session) {
    const std::string& self = session.character->id();
    const auto guild = _store.guildOf(self);
    if (!guild) return;
    const auto member = guild->member(self);
    member->online_state = 0;
    member->offline_time = _server.wholeNow();
    tellMemberUpdate(*guild, *member);
}

void Guilds::update(double dt) {
    if (_saveInterval.passed(dt, SAVE_SECONDS)) _store.save();
    for (auto& [id, guild] : _store.all()) {
        // An impeachBy of "0" stands for no impeachment, so the end time counts only beside
        // another value. The vote closes in the first update at which the whole server second has
        // reached impeachEnd.
        if (guild.impeachBy != "0" && guild.impeachEnd <= _server.wholeNow()) closeImpeachment(guild);
    }
    if (_botsApplyInterval.passed(dt, BOTS_APPLY_SECONDS)) letBotsApply();
    if (_botsMoveInterval.passed(dt, BOTS_MOVE_SECONDS)) letBotsComeAndGo();
}

// A name that carries a control character (a line break, say) would break the lines that show it.
bool Guilds::isForbidden(const std::string& text) const {
    return _server.topic<Accounts>().isForbidden(text) || Accounts::hasControl(text);
}

// One of blanks alone shows as no name, one with a blank at an edge as another's without it.
bool Guilds::isForbiddenName(const std::string& name) const {
    return isForbidden(name) || Utf8::hasBlankEdge(name);
}

void Guilds::onList(Session& session, const CS_GUILD_LIST& request) {
    const auto ranked = _store.ranked();
    // Rounds up: 41 guilds give (41 + 19) / 20 = 3 pages. With no guilds the division gives 0, and
    // the least of 1 keeps the range for the clamp below valid.
    const int pages = std::max(1, (static_cast<int>(ranked.size()) + PAGE_SIZE - 1) / PAGE_SIZE);
    const int page = std::clamp(request.page, 1, pages);
    SC_GUILD_LIST answer{.page = page, .max_page = pages};
    // Starts at the page's first guild and stops at a full page or the end of the ranking: page 3
    // of 41 guilds begins at index 40 and holds one guild.
    for (std::size_t index = static_cast<std::size_t>(page - 1) * PAGE_SIZE;
         index < ranked.size() && answer.guilds.size() < PAGE_SIZE; ++index) {
        answer.guilds.push_back(ranked[index]->record);
    }
    session.send(answer);
}

// The checks that cost nothing come first and the payment last, because spending is the step that
// would have to be undone if a later check refused. A check added here belongs before the purse is
// touched.
void Guilds::onCreateGuild(Session& session, const CS_CREATE_GUILD& request) {
    const auto answer = [&session](int result) { session.send(SC_CREATE_GUILD{.result = result}); };
    const auto refuse = [&session](int textId) { session.refuse(CS_CREATE_GUILD::ID, textId); };
    const std::string& self = session.character->id();
    if (Progress::refusesClosed(session, FuncId::Guild, CS_CREATE_GUILD::ID)) return;
    if (_store.guildOf(self)) return answer(IN_GUILD);
    if (Utf8::isBlankText(request.name)) return refuse(NAME_EMPTY_TEXT);
    if (Utf8::length(request.name) > NAME_MOST_CHARACTERS) return answer(NAME_LONG);
    if (_store.isNameTaken(request.name)) return answer(NAME_TAKEN);
    if (isForbiddenName(request.name)) return answer(NAME_FORBIDDEN);
    Purse& purse = _server.topic<Purse>();
    if (request.kind == BOUND_GOLD_KIND) {
        if (baseData(session).level < ConfigManager::getSystemParam(param::GuildFoundLevel))
            return refuse(LEVEL_LOW_TEXT);
        if (!purse.spend(session, AttributeConsts::UPDATE_BIND_GOLD,
                         ConfigManager::getSystemParam(param::GuildFoundBoundGold)))
            return answer(NO_BOUND_GOLD);
    } else if (request.kind == GOLD_KIND) {
        if (!purse.spend(session, AttributeConsts::UPDATE_GOLD, ConfigManager::getSystemParam(param::GuildFoundGold)))
            return answer(NO_GOLD);
    } else {
        return;
    }
    Guild& guild = _store.create(request.name, request.kind);
    guild.members.push_back(memberRecordOf(session));
    // Set after the record is appended, since the founder's rank comes from the founding and not
    // from his character's data.
    guild.members.back().guild_job = GuildRules::MASTER;
    answer(CREATED);
    withdrawApplications(self);
    sendAll(session, guild);
    showOnMap(self);
}

void Guilds::onApply(Session& session, const CS_APPLY_GUILD& request) {
    const std::string& self = session.character->id();
    const auto answer = [&session](int result) { session.send(SC_APPLY_GUILD{.result = result}); };
    const auto guild = _store.find(request.guild_id);
    // An unknown guild id ends the request without an answer; only for a known one is the player
    // told that guilds are still closed to him.
    if (!guild || Progress::refusesClosed(session, FuncId::Guild, CS_APPLY_GUILD::ID)) return;
    if (_store.guildOf(self)) return answer(APPLY_IN_GUILD);
    // Keeps one application per player and guild. A second record would show the same applicant
    // twice to the officers.
    if (std::ranges::find(guild->applies, self, &GuildApplyRecord::player_id) != guild->applies.end())
        return answer(APPLIED_BEFORE);
    answer(APPLIED);
    addApplication(*guild, applicationOf(session));
}

GuildApplyRecord Guilds::applicationOf(Session& session) const {
    const GuildMemberRecord looks = memberRecordOf(session);
    return {.player_id = looks.player_id,
            .player_name = looks.player_name,
            .player_fight = looks.player_fight,
            .player_level = looks.player_level,
            .apply_time = _server.wholeNow(),
            .vip_level = looks.player_vip_lv};
}

void Guilds::onQuickApply(Session& session, const CS_QUICK_APPLY&) {
    const std::string& self = session.character->id();
    if (Progress::refusesClosed(session, FuncId::Guild, CS_QUICK_APPLY::ID)) return;
    if (_store.guildOf(self)) return session.send(SC_QUICK_APPLY{.result = QUICK_IN_GUILD});
    // Goes down the ranking and takes the first guild with room where he has not applied yet, so
    // repeated requests reach further guilds in turn. When none is left, the answer is
    // QUICK_NO_ROOM, also if guilds with room remain but all hold his application.
    for (const auto& guild : _store.ranked()) {
        if (!hasRoom(*guild)) continue;
        if (std::ranges::find(guild->applies, self, &GuildApplyRecord::player_id) != guild->applies.end()) continue;
        // Answered before the application is added, because a guild that accepts by itself seats
        // him at once, and the news of joining would otherwise overtake the answer.
        session.send(SC_QUICK_APPLY{.result = QUICK_APPLIED, .page = pageOf(guild->record.rank)});
        addApplication(*guild, applicationOf(session));
        return;
    }
    session.send(SC_QUICK_APPLY{.result = QUICK_NO_ROOM});
}

void Guilds::addApplication(Guild& guild, GuildApplyRecord apply) {
    // Copied out before the record is moved into the list; afterwards apply.player_id could no
    // longer be relied on for the calls below.
    const std::string playerId = apply.player_id;
    guild.applies.push_back(std::move(apply));
    // With the option on but the guild full, the application is not lost: it goes on as an
    // ordinary one and waits in the list.
    if (guild.autoAccept && hasRoom(guild)) {
        join(guild, playerId);
        return;
    }
    tellApplies(guild);
    tellMyApplies(playerId);
    // A sample guild's own master, whom the server plays, takes the applicant in; a player's guild waits for its
    // officers, also while its master is away.
    const auto master = guild.master();
    if (master && !_server.characters().find(master->player_id) && hasRoom(guild)) {
        // The delayed call carries the guild's id and not a reference, since the guild may be
        // dissolved within the delay, and a reference would then dangle.
        _server.after(BOT_MASTER_DELAY,
                      {*this, [this, guildId = guild.record.id, playerId] { acceptByBotMaster(guildId, playerId); }});
    }
}

void Guilds::onAgree(Session& session, const CS_AGREE_GUILD_APPLY& request) {
    const auto guild = _store.guildOf(session.character->id());
    if (!guild || !GuildRules::mayManageApplies(rankOf(session.character->id()))) return;
    bool accepted = false;
    for (const std::string& playerId : request.player_ids) {
        const bool applied =
            std::ranges::find(guild->applies, playerId, &GuildApplyRecord::player_id) != guild->applies.end();
        // Checked anew for each id, as every join can take the last seat. With one seat left and
        // two applicants named, the first joins, the second is passed over, and the reply is still
        // 0, for at least one was accepted.
        if (!applied || !hasRoom(*guild) || _store.guildOf(playerId)) continue;
        join(*guild, playerId);
        accepted = true;
    }
    session.send(SC_AGREE_APPLY_REPLY{.result = accepted ? 0 : 1});
}

void Guilds::onRefuse(Session& session, const CS_REFUSE_GUILD_APPLY& request) {
    const auto guild = _store.guildOf(session.character->id());
    if (!guild || !GuildRules::mayManageApplies(rankOf(session.character->id()))) return;
    for (const std::string& playerId : request.player_ids) {
        std::erase_if(guild->applies,
                      [&playerId](const GuildApplyRecord& apply) { return apply.player_id == playerId; });
        // Each refused player hears of his own list inside the loop, while the officers get the
        // shortened list once, after all removals.
        tellMyApplies(playerId);
    }
    tellApplies(*guild);
}

void Guilds::onOption(Session& session, const CS_CHANGE_GUILD_OPTION& request) {
    const auto guild = _store.guildOf(session.character->id());
    if (!guild || !GuildRules::mayManageApplies(rankOf(session.character->id()))) return;
    if (request.type != AUTO_ACCEPT_OPTION) return;
    // Only 1 switches it on; any other value switches it off. The members are sent the stored
    // state as 1 or 0, not the requested number.
    guild->autoAccept = request.value == 1;
    const SC_CHANGE_GUILD_OPTION options{.options = {{.type = AUTO_ACCEPT_OPTION, .value = guild->autoAccept ? 1 : 0}}};
    tellMembers(*guild, [&options](Session& member) { member.send(options); });
}

void Guilds::onInvite(Session& session, const CS_GUILD_INVITE& request) {
    const auto answer = [&session](int result) { session.send(SC_RET_GUILD_INVITE{.result = result}); };
    const auto guild = _store.guildOf(session.character->id());
    if (!guild) return answer(INVITE_NO_RIGHT);
    if (_store.guildOf(request.player_id)) return answer(INVITEE_IN_GUILD);
    if (!hasRoom(*guild)) return answer(INVITE_FULL);
    const auto invitee = _server.playerOf(request.player_id);
    const auto bot = _server.topic<World>().find(request.player_id);
    // Two kinds can be invited: a player with a session, or an actor of the world that has none,
    // which is a bot.
    if (!invitee && !(bot && !bot->session)) return answer(INVITEE_OFFLINE);
    if (invitee && !Progress::isOpen(*invitee->character, FuncId::Guild)) return answer(INVITEE_TOO_LOW);
    answer(INVITED);
    if (!invitee) {
        // A bot without a guild is glad to join.
        if (const auto record = bot->as<MapPlayerRecord>()) {
            // A bot is seated at once, with no invitation kept. The update after it reads the last
            // member of the list, so seatBot has to append.
            seatBot(*guild, *bot, *record);
            tellMemberUpdate(*guild, guild->members.back());
            tellGuildInfo(*guild);
        }
        return;
    }
    // Numbers start at 1 and rise with each invitation, so an id names one invitation for as long
    // as the server runs.
    const std::string id = std::to_string(++_lastInvitation);
    _invitations[id] = {.guildId = guild->record.id, .playerId = request.player_id};
    invitee->send(SC_GUILD_INVITE{.invite_name = baseData(session).name,
                                  .id = id,
                                  .guild_id = guild->record.id,
                                  .fight = guild->record.fight,
                                  .rank = guild->record.rank,
                                  .guild_name = guild->record.name});
}

void Guilds::onAgreeInvite(Session& session, const CS_AGREE_GUILD_INVITE& request) {
    const auto invitation = findIn(_invitations, request.id);
    // The id alone is not enough: the invitation must have been made out to the player who
    // answers.
    if (!invitation || invitation->playerId != session.character->id()) return;
    if (Progress::refusesClosed(session, FuncId::Guild, CS_AGREE_GUILD_INVITE::ID)) return;
    const auto guild = _store.find(invitation->guildId);
    // Erased only after its guildId was read, and before the last checks: an invitation is used up
    // even if the guild has filled or gone meanwhile. One refused because guilds are still closed
    // to the player stays and can be answered later.
    _invitations.erase(request.id);
    if (!guild || _store.guildOf(session.character->id()) || !hasRoom(*guild)) return;
    join(*guild, session.character->id());
}

void Guilds::onInfo(Session& session, const CS_GUILD_INFO&) {
    if (const auto guild = _store.guildOf(session.character->id())) sendGuildInfo(*guild, session);
}

}  // namespace dev
