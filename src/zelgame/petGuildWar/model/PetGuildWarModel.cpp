/*
 * Holds what the server has told about the war and fires an event without data after changes to
 * the state, sign-ups, ranks and reports, so listeners read the new values through the getters.
 * Reports live in three lists: all by position, the own guild's and the player's. A live report
 * goes through addReport() into those it concerns, while setSelfGuildReport() rebuilds the guild's
 * and the player's lists and counts the tally afresh. An unset list means that nothing is stored
 * yet, which differs from an empty one. The setters of the lucky draw fire nothing.
 */
#include "zelgame/petGuildWar/model/PetGuildWarModel.h"

#include <algorithm>

#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/petGuildWar/PetGuildWarEvents.h"

namespace {

using namespace PetGuildWarConst;

/// Replaces an entry of the same key in place, or appends it.
template <class Entry, class Key>
void merge(std::optional<std::vector<Entry>>& held, const std::vector<Entry>& changed, Key key) {
    // A change may come before the full list; it then starts a list of its own.
    if (!held) held.emplace();
    for (const Entry& entry : changed) {
        const auto found = std::ranges::find(*held, entry.*key, key);
        if (found != held->end()) {
            *found = entry;
        } else {
            held->push_back(entry);
        }
    }
}

// Returns false for an unset list, so the callers fire no event; a set list gives true even if no
// id matched.
template <class Entry, class Key>
bool removeAll(std::optional<std::vector<Entry>>& held, const std::vector<std::string>& ids, Key key) {
    if (!held) return false;
    for (const std::string& id : ids) std::erase_if(*held, [&](const Entry& entry) { return entry.*key == id; });
    return true;
}

const std::vector<GuildWarReport>& orNone(const std::optional<std::vector<GuildWarReport>>& list) {
    static const std::vector<GuildWarReport> none;
    return list ? *list : none;
}

}  // namespace

void PetGuildWarModel::setState(int state) {
    _state = state;
    fireGlobalEvent(Event::UpdatePetGuildWarState{});
}

void PetGuildWarModel::setSignState(bool signedUp) {
    _signState = signedUp;
    fireGlobalEvent(Event::UpdateSignState{});
}

void PetGuildWarModel::setSignGuild(std::vector<GuildWarSignGuild> guilds) {
    _signGuild = std::move(guilds);
    fireGlobalEvent(Event::UpdateSignGuild{});
}

void PetGuildWarModel::updateSignGuild(const std::vector<GuildWarSignGuild>& changed) {
    merge(_signGuild, changed, &GuildWarSignGuild::guild_id);
    fireGlobalEvent(Event::UpdateSignGuild{});
}

void PetGuildWarModel::delSignGuild(const std::vector<std::string>& ids) {
    if (removeAll(_signGuild, ids, &GuildWarSignGuild::guild_id)) fireGlobalEvent(Event::UpdateSignGuild{});
}

void PetGuildWarModel::setSignMember(std::vector<GuildWarSignMember> members) {
    _signMember = std::move(members);
    fireGlobalEvent(Event::UpdateSignMember{});
}

void PetGuildWarModel::updateSignMember(const std::vector<GuildWarSignMember>& changed) {
    merge(_signMember, changed, &GuildWarSignMember::player_id);
    fireGlobalEvent(Event::UpdateSignMember{});
}

void PetGuildWarModel::delSignMember(const std::vector<std::string>& ids) {
    if (removeAll(_signMember, ids, &GuildWarSignMember::player_id)) fireGlobalEvent(Event::UpdateSignMember{});
}

// Leaves the list set but empty, whereas clear() leaves it unset.
void PetGuildWarModel::clearSignMember() {
    setSignMember({});
}

void PetGuildWarModel::setPersonalRankList(std::vector<GuildWarPersonalRank> ranks) {
    _personalRanks = std::move(ranks);
    fireGlobalEvent(Event::UpdatePersonalRankList{});
}

void PetGuildWarModel::setGuildRankList(std::vector<GuildWarGuildRank> ranks) {
    _guildRanks = std::move(ranks);
    fireGlobalEvent(Event::UpdateGuildRankList{});
}

void PetGuildWarModel::setMyPersonalRank(const GuildWarPersonalRank& rank) {
    _myPersonalRank = rank;
    fireGlobalEvent(Event::UpdateMyPersonalRank{});
}

void PetGuildWarModel::setMyGuildRank(const GuildWarGuildRank& rank) {
    _myGuildRank = rank;
    fireGlobalEvent(Event::UpdateMyGuildRank{});
}

void PetGuildWarModel::setSelfGuildMemberRank(std::vector<GuildWarMemberRank> ranks) {
    _memberRanks = std::move(ranks);
    fireGlobalEvent(Event::UpdateSelfGuildMemberRank{});
}

std::vector<GuildWarReport> PetGuildWarModel::getAllReport() const {
    std::vector<GuildWarReport> reports;
    for (const auto& [position, report] : _allReports) reports.push_back(report);
    return reports;
}

const std::vector<GuildWarReport>& PetGuildWarModel::getGuildReport() const {
    return orNone(_guildReports);
}

const std::vector<GuildWarReport>& PetGuildWarModel::getPersonalReport() const {
    return orNone(_personalReports);
}

// A report's position is (page - 1) * 30 + index + 1, so page 2 starts at 31. Positions already
// held are overwritten.
void PetGuildWarModel::setRoundReport(int page, const std::vector<GuildWarReport>& reports) {
    for (std::size_t i = 0; i < reports.size(); ++i)
        _allReports[(page - 1) * ItemPerPage + static_cast<int>(i) + 1] = reports.at(i);
    fireGlobalEvent(Event::UpdatePetGuildWarReport{});
}

std::vector<int> PetGuildWarModel::nextPages() const {
    const int held = static_cast<int>(_allReports.size());
    // Pages are asked for from _pageMax downwards. With _pageMax 5, nothing held gives pages 5 and
    // 4, 30 held gives 31 / 30 = 1 and so page 4, and 60 held gives page 3.
    const int page = _pageMax - (held + 1) / ItemPerPage;
    std::vector<int> pages;
    if (page >= 1) pages.push_back(page);
    if (held == 0 && page > 1) pages.push_back(page - 1);
    return pages;
}

bool PetGuildWarModel::involvesPlayer(const GuildWarReport& report) const {
    const std::string& name = MainPlayData::get().playerName;
    return report.attack_player_name == name || report.defend_player_name == name;
}

bool PetGuildWarModel::involvesGuild(const GuildWarReport& report) const {
    if (!GuildController::getModel().getHasGuild()) return false;
    const std::string guild = GuildController::getModel().getMyGuildName();
    return report.attack_guild_name == guild || report.defend_guild_name == guild;
}

// Puts the report at position 1 and moves the held ones up by one, in a new map because the keys
// of a map can't be changed in place.
void PetGuildWarModel::addReport(const GuildWarReport& report) {
    _lastReport = report;
    std::map<int, GuildWarReport> moved;
    moved[1] = report;
    for (auto& [position, held] : _allReports) moved[position + 1] = std::move(held);
    _allReports = std::move(moved);
    // While the guild's list is unset, the report waits in _lastReport and isn't tallied;
    // setSelfGuildReport() takes it in and counts the whole list.
    if (_guildReports && involvesGuild(report)) _guildReports->insert(_guildReports->begin(), report);
    if (involvesPlayer(report)) {
        if (!_personalReports) _personalReports.emplace();
        _personalReports->insert(_personalReports->begin(), report);
    }
    if (_guildReports) tally(report);
    fireGlobalEvent(Event::UpdatePetGuildWarReport{});
}

void PetGuildWarModel::setSelfGuildReport(std::vector<GuildWarReport> reports) {
    // With the total unset, the first tally() below starts kills and contribution from 0, so a
    // list that comes again isn't counted twice.
    _killTotal.reset();
    _guildReports = std::move(reports);
    _personalReports.reset();
    // The latest live report may be missing from the given list; its id is compared so that it
    // isn't entered twice.
    if (_lastReport && involvesGuild(*_lastReport) &&
        std::ranges::none_of(*_guildReports,
                             [&](const GuildWarReport& r) { return r.report_id == _lastReport->report_id; }))
        _guildReports->insert(_guildReports->begin(), *_lastReport);
    std::vector<GuildWarReport> personal;
    for (const GuildWarReport& report : *_guildReports) {
        tally(report);
        if (involvesPlayer(report)) personal.push_back(report);
    }
    _personalReports = std::move(personal);
    fireGlobalEvent(Event::UpdatePetGuildWarReport{});
}

// As attacker, the player gets a kill for any result but DefenderWon; as defender, only for
// DefenderWon. Otherwise _isOver is set, and only clear() takes it back. The contribution of the
// player's side is added either way.
void PetGuildWarModel::tally(const GuildWarReport& report) {
    if (!_killTotal) {
        _killTotal = 0;
        _contribution = 0;
    }
    const std::string& name = MainPlayData::get().playerName;
    if (report.attack_player_name == name) {
        if (report.result == Result::DefenderWon) {
            _isOver = true;
        } else {
            ++*_killTotal;
        }
        _contribution += report.attack_guild_contribution;
    } else if (report.defend_player_name == name) {
        if (report.result == Result::DefenderWon) {
            ++*_killTotal;
        } else {
            _isOver = true;
        }
        _contribution += report.defend_guild_contribution;
    }
}

void PetGuildWarModel::setLuckyPlayer(std::string id, std::string name) {
    // An empty id is stored as "0", the value the field starts with.
    _luckyId = id.empty() ? "0" : std::move(id);
    _luckyName = std::move(name);
}

void PetGuildWarModel::setLastLuckyPlayer(std::string id, std::string name) {
    _lastLuckyId = id.empty() ? "0" : std::move(id);
    _lastLuckyName = std::move(name);
}

// Slots 1 to n are the candidates and slot n + 1 is the winner. _candidates must be set, which
// both callers check first.
std::string PetGuildWarModel::slotName(int slot) const {
    const auto& names = *_candidates;
    return slot <= static_cast<int>(names.size()) ? names.at(static_cast<std::size_t>(slot - 1)) : _luckyName;
}

std::string PetGuildWarModel::getInitCandidate(int cell) const {
    if (!_candidates) return {};
    const int cycle = static_cast<int>(_candidates->size()) + 1;
    // With 3 candidates the cycle is 4: cells 1 to 4 take slots 2, 3, 4 and 1, so cell 3 starts
    // with the winner's name.
    return slotName(cell % cycle + 1);
}

// Walks through the slots by a counter that runs on from call to call. With 3 candidates and
// _randomKey 3 the slot is 4, the winner's; an even cell then uses the raised key instead, 4 % 4 +
// 1 = 1, the first candidate.
std::string PetGuildWarModel::getRandomCandidate(int cell) {
    if (!_candidates) return {};
    if (_candidates->empty()) return _luckyName;
    const int cycle = static_cast<int>(_candidates->size()) + 1;
    const int slot = _randomKey % cycle + 1;
    ++_randomKey;
    const bool isWinnerSlot = slot == cycle;
    // The winner's name may only come up in the cells that a stop can show it in.
    if (isWinnerSlot && cell % 2 == 0) return slotName(_randomKey % cycle + 1);
    return slotName(slot);
}

// With the guild's list unset, addReport() leaves the tally alone until setSelfGuildReport() has
// run again. _contribution keeps its value until the next tally() zeroes it.
void PetGuildWarModel::clear() {
    _signGuild.reset();
    _signMember.reset();
    _allReports.clear();
    _guildReports.reset();
    _personalReports.reset();
    _killTotal.reset();
    _isOver = false;
}
