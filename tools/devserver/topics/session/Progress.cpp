#include "devserver/topics/session/Progress.h"

#include <algorithm>

#include "core/utils/Common.h"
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

/// Gives those that are new.
std::vector<int> openDueFunctions(Character& character) {
    auto& open = character.kept<SC_MODULE_OPEN_LIST>().func_ids;
    std::vector<int> due;
    for (const FunctionOpenRow& row : ConfigManager::getFunctionOpenCfg()) {
        if (row.open_level <= baseData(character).level && !Common::IsInList(open, row.id)) due.push_back(row.id);
    }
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
}

void Progress::onEntry(Session& session) {
    Character& character = *session.character;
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
    session.character->kept<SC_MODULE_OPEN_LIST>().func_ids.push_back(functionId);
    session.send(SC_MODULE_OPEN{functionId});
    functionOpened.emit(session, functionId);
}

void Progress::onLevelChanged(Session& session) {
    for (const int skillId : learnDueSkills(*session.character)) session.send(SC_PLAYER_UPDATE_SKILL{skillId, 1});
    const auto opened = openDueFunctions(*session.character);
    if (opened.size() > MOST_UNLOCK_SHOWS) {
        session.send(session.character->kept<SC_MODULE_OPEN_LIST>());
        for (const AskedAtOpening& asked : ASKED_AT_OPENING) {
            if (Common::IsInList(opened, asked.functionId)) asked.answer(_server, session);
        }
        if (Common::IsInList(opened, _presentedAmongMany)) session.send(SC_MODULE_OPEN{_presentedAmongMany});
    } else {
        for (const int functionId : opened) session.send(SC_MODULE_OPEN{functionId});
    }
    for (const int functionId : opened) functionOpened.emit(session, functionId);
}

}  // namespace dev
