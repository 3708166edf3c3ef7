#include "devserver/topics/session/Progress.h"

#include <algorithm>
#include <iterator>

#include "core/utils/Common.h"
#include "devserver/topics/dup/Dungeons.h"
#include "devserver/topics/session/Players.h"
#include "platform/base/Numbers.h"
#include "protocol/DrawProtocol.h"
#include "protocol/DupProtocol.h"
#include "protocol/ExtraterritorialWarProtocol.h"
#include "protocol/PeakCompetitionProtocol.h"
#include "protocol/PetProtocol.h"
#include "protocol/TaskProtocol.h"
#include "schema/function_open.h"
#include "schema/skill.h"
#include "texts/common.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"

namespace dev {
namespace {

/// By position on the skill bar, from 1.
constexpr int SKILL_LEVELS[] = {1, 1, 3, 6, 10};
/// When more open at once, as after a GM command, they come as a list and without their shows.
constexpr std::size_t MOST_UNLOCK_SHOWS = 8;

template <ZV::ClientPacket Request>
void answer(Server& server, Session& session) {
    server.answerAsAsked(session, Request{});
}

/// What the client asks for when it hears that one of these functions has opened. Of those that open in a list it
/// hears no opening, so the server answers the request of itself.
struct AskedAtOpening {
    int functionId;
    void (*answer)(Server&, Session&);
};
constexpr AskedAtOpening ASKED_AT_OPENING[] = {
    {FuncOpenDefine::FuncId::BeautyLottery, answer<CS_SUPER_BEAUTY_BOX_TIMES>},
    {FuncOpenDefine::FuncId::PeakCompetition, answer<CS_MELEE_1V1_VIEW>},
    {FuncOpenDefine::FuncId::ExtraterritorialWar, answer<CS_REGION_PANEL>},
    {FuncOpenDefine::FuncId::PetSkillExpPool, answer<CS_PET_SKILL_EXP_POOL_PANEL>},
    {FuncOpenDefine::FuncId::Dup_Vip, answer<CS_DUP_VIP_PANEL>},
};

/// How the client presents an opening that it is told of, by the function's row.
constexpr int PRESENTED_IN_SHOW = 1;
/// An opening's show holds the middle of the screen for a few seconds, after the level-up's caption: a walk that the
/// server hears this soon after it was sent may have set out before the client heard of it, or beside the show of a
/// function that no guide follows.
constexpr double SHOW_SECONDS = 6;

/// A player who stands still after an opening, as at the story's end, is shown the next after this long.
constexpr double STANDING_SECONDS = 60;

/// Whether the client greets the function's opening with its show, of which it plays one at a time.
bool isShown(int functionId) {
    const auto row = ConfigManager::getFunctionOpenCfg(functionId);
    return row && row->type == PRESENTED_IN_SHOW && row->guide_id.size() < 2;
}

/// Whether a guide follows the function's opening, for which the client stands the player.
bool isGuided(int functionId) {
    const auto row = ConfigManager::getFunctionOpenCfg(functionId);
    return row && !row->guide_id.empty() && row->guide_id.front() != 0;
}

/// Those that the character's level reaches and that are not open yet, in the order of their levels.
std::vector<int> reachedFunctions(Character& character) {
    const auto& open = character.kept<SC_MODULE_OPEN_LIST>().func_ids;
    std::vector<const FunctionOpenRow*> reached;
    for (const FunctionOpenRow& row : ConfigManager::getFunctionOpenCfg()) {
        if (row.open_level <= baseData(character).level && !Common::IsInList(open, row.id)) reached.push_back(&row);
    }
    std::ranges::stable_sort(reached, {}, &FunctionOpenRow::open_level);
    std::vector<int> ids;
    for (const FunctionOpenRow* row : reached) ids.push_back(row->id);
    return ids;
}

/// Opens, untold, those that the character's level reaches, and gives them.
std::vector<int> openDueFunctions(Character& character) {
    const auto due = reachedFunctions(character);
    auto& open = character.kept<SC_MODULE_OPEN_LIST>().func_ids;
    open.insert(open.end(), due.begin(), due.end());
    return due;
}

std::vector<int> learnDueSkills(Character& character) {
    auto& known = character.kept<SC_PLAYER_SKILL_LIST>().skills;
    const PlayerBaseData& data = baseData(character);
    std::vector<int> due;
    for (const SkillRow& row : ConfigManager::getSkill()) {
        const auto level = findNth(SKILL_LEVELS, row.pos);
        if (!level || *level > data.level || (row.job != 0 && row.job != data.job)) continue;
        if (std::ranges::find(known, row.id, &PlayerSkillRecord::id) != known.end()) continue;
        known.push_back({.id = row.id, .level = 1});
        due.push_back(row.id);
    }
    return due;
}

}  // namespace

Progress::Progress(Server& server) : Topic(server) {
    server.topic<Players>().levelChanged.connect({this, &Progress::onLevelChanged});
    server.on(this, &Progress::onWalk);
}

void Progress::onEntry(Session& session) {
    Character& character = *session.character;
    // Those that waited for their turn open with the rest: a list tells no opening.
    _turns.erase(character.id());
    openDueFunctions(character);
    learnDueSkills(character);
    session.send(character.kept<SC_MODULE_OPEN_LIST>());
    session.send(character.kept<SC_PLAYER_SKILL_LIST>());
}

bool Progress::isOpen(Character& character, int functionId) {
    return Common::IsInList(character.kept<SC_MODULE_OPEN_LIST>().func_ids, functionId);
}

bool Progress::refusesClosed(Session& session, int functionId, int requestId) {
    if (isOpen(*session.character, functionId)) return false;
    session.refuse(requestId, text::FunctionNotOpen);
    return true;
}

void Progress::openFunction(Session& session, int functionId) {
    if (isOpen(*session.character, functionId)) return;
    Turns& turns = _turns[session.character->id()];
    std::erase(turns.waiting, functionId);
    open(session, functionId);
    if (isShown(functionId) || isGuided(functionId)) turns.presented(_server.steadyNow());
}

void Progress::open(Session& session, int functionId) {
    session.character->kept<SC_MODULE_OPEN_LIST>().func_ids.push_back(functionId);
    session.send(SC_MODULE_OPEN{functionId});
    functionOpened.emit(session, functionId);
}

void Progress::onLevelChanged(Session& session) {
    for (const int skillId : learnDueSkills(*session.character)) session.send(SC_PLAYER_UPDATE_SKILL{skillId, 1});
    if (_server.topic<Players>().isLevelEarned()) return openInTurns(session);
    openAllDue(session);
}

void Progress::openAllDue(Session& session) {
    _turns.erase(session.character->id());
    const auto opened = openDueFunctions(*session.character);
    if (opened.size() > MOST_UNLOCK_SHOWS) {
        session.send(session.character->kept<SC_MODULE_OPEN_LIST>());
        for (const AskedAtOpening& asked : ASKED_AT_OPENING) {
            if (Common::IsInList(opened, asked.functionId)) asked.answer(_server, session);
        }
    } else {
        for (const int functionId : opened) session.send(SC_MODULE_OPEN{functionId});
    }
    for (const int functionId : opened) functionOpened.emit(session, functionId);
}

void Progress::openInTurns(Session& session) {
    Character& character = *session.character;
    Turns& turns = _turns[character.id()];
    auto reached = reachedFunctions(character);
    std::erase_if(reached, [&turns](int functionId) { return Common::IsInList(turns.waiting, functionId); });
    if (const auto first = std::ranges::find(reached, _presentedFirst); first != reached.end()) {
        std::rotate(reached.begin(), first, std::next(first));
    } else if (_presentedFirst != 0 && isShown(_presentedFirst) && !isOpen(character, _presentedFirst)) {
        turns.presented(_server.steadyNow());  // The hand-in shows it next.
    }
    for (const int functionId : reached) {
        if (!isShown(functionId)) {
            // The guides of those without a show wait for each other in the client; a show waits for them here.
            open(session, functionId);
            if (isGuided(functionId)) turns.presented(_server.steadyNow());
        } else if (turns.presentedAt) {
            turns.waiting.push_back(functionId);
        } else {
            open(session, functionId);
            turns.presented(_server.steadyNow());
        }
    }
}

void Progress::onWalk(Session& session, const CS_MAP_PLAYERMOVE&) {
    if (!session.character) return;
    const auto turns = _turns.find(session.character->id());
    // In a dungeon the client keeps the guides of what opens for the way out: the next waits for the open map.
    if (turns == _turns.end() || !Dungeons::isOnOpenMap(session)) return;
    // A walk that sets out while the last show holds the screen is kept for its end: the next road of the story may
    // be short walks and flights that tell no other. The client holds the next show behind a guide that follows.
    Turns& kept = turns->second;
    if (kept.presentedAt && _server.steadyNow() - *kept.presentedAt < SHOW_SECONDS) {
        kept.hasWalkedOn = true;
        return;
    }
    kept.presentedAt.reset();
    presentNext(session, kept);
}

void Progress::update(double) {
    for (auto& [characterId, turns] : _turns) {
        if (!turns.presentedAt) continue;
        const double since = _server.steadyNow() - *turns.presentedAt;
        if (since < (turns.hasWalkedOn ? SHOW_SECONDS : STANDING_SECONDS)) continue;
        const auto session = _server.playerOf(characterId);
        if (!session || !Dungeons::isOnOpenMap(*session)) continue;
        turns.presentedAt.reset();
        presentNext(*session, turns);
    }
}

void Progress::presentNext(Session& session, Turns& turns) {
    if (turns.presentedAt || turns.waiting.empty()) return;
    const int functionId = turns.waiting.front();
    turns.waiting.pop_front();
    open(session, functionId);
    turns.presented(_server.steadyNow());
}

}  // namespace dev
