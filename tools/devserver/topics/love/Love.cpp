#include "devserver/topics/love/Love.h"

#include <algorithm>

#include "core/utils/Common.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Progress.h"
#include "protocol/TaskProtocol.h"
#include "schema/love.h"
#include "texts/common.h"
#include "texts/love.h"
#include "zelgame/love/model/constData/LoveDefine.h"

namespace dev {
namespace {

constexpr int LOVE_FUNCTION = 68;
constexpr int CAN_NOT_GET = 0;
constexpr int CAN_GET = 1;
constexpr int ALREADY_GOT = 2;
constexpr int COUNTED = 1;
constexpr int DONE_ONCE = 2;
constexpr int CLAIMED = 0;
constexpr int LOVE_SOURCE = 46;

SC_PLAYER_QINGYUAN& stateOf(Character& character) {
    return character.kept<SC_PLAYER_QINGYUAN>();
}

LoveTaskRecord& recordOf(Character& character, int taskId) {
    auto& tasks = stateOf(character).tasks;
    const auto found = std::ranges::find(tasks, taskId, &LoveTaskRecord::qingyuan_task_id);
    if (found != tasks.end()) return *found;
    return tasks.emplace_back(LoveTaskRecord{.qingyuan_task_id = taskId});
}

int targetOf(const QingyuanCfgRow& task) {
    return task.progress_type == COUNTED ? std::max(task.value, 1) : 1;
}

/// Which deed a task counts: each activity has tasks counted up to a target and tasks done by one deed.
struct DeedOfTask {
    int type;
    int progress;
    LoveDeed deed;
};
constexpr DeedOfTask DEEDS_OF_TASKS[] = {
    {LoveDefine::GirlMatch, COUNTED, LoveDeed::ArenaFight},
    {LoveDefine::GirlMatch, DONE_ONCE, LoveDeed::ArenaWin},
    {LoveDefine::GirlDup, COUNTED, LoveDeed::DungeonStage},
    {LoveDefine::GirlDup, DONE_ONCE, LoveDeed::DungeonAutoFight},
    {LoveDefine::GirlGuildWar, DONE_ONCE, LoveDeed::GuildWarSignUp},
    {LoveDefine::GirlGuildWar, COUNTED, LoveDeed::GuildWarFight},
    {LoveDefine::GirlExplore, COUNTED, LoveDeed::TripDone},
    {LoveDefine::GirlExplore, DONE_ONCE, LoveDeed::TripBox},
};

bool countsDeed(const QingyuanCfgRow& task, LoveDeed deed) {
    return std::ranges::any_of(DEEDS_OF_TASKS, [&](const DeedOfTask& row) {
        return row.type == task.type && row.progress == task.progress_type && row.deed == deed;
    });
}

/// Counts an open task forward; false when it was done already.
bool advance(SC_PLAYER_QINGYUAN& state, LoveTaskRecord& record, const QingyuanCfgRow& task, int count) {
    if (record.award_state != CAN_NOT_GET) return false;
    record.do_count = std::min(record.do_count + std::max(count, 1), targetOf(task));
    if (record.do_count >= targetOf(task)) {
        record.award_state = CAN_GET;
        state.love_value += task.award_qingyuan;
    }
    return true;
}

}  // namespace

Love::Love(Server& server) : Topic(server) {
    server.on(this, &Love::onAsked);
    server.on(this, &Love::onTaskClaim);
    server.on(this, &Love::onStageClaim);
    server.topic<Progress>().functionOpened.connect({*this, [this](Session& session, int functionId) {
                                                         if (functionId == LOVE_FUNCTION) sendIfOpen(session);
                                                     }});
    server.topic<Gm>().add("美人", "情缘任务（活动 次数）", "lovetask 1 3",
                           [this](Session& session, const Gm::Arguments& arguments) {
                               advanceTask(session, arguments.get(0, 1), arguments.get(1, 1));
                           });
}

void Love::onEntry(Session& session) {
    sendIfOpen(session);
}

void Love::sendIfOpen(Session& session) {
    if (Progress::isOpen(*session.character, LOVE_FUNCTION)) session.send(stateOf(*session.character));
}

void Love::onAsked(Session& session, const CS_PLAYER_QINGYUAN&) {
    session.send(stateOf(*session.character));
}

void Love::advanceTask(Session& session, int type, int count) {
    Character& character = *session.character;
    for (const QingyuanCfgRow& task : ConfigManager::getLoveTaskCfg()) {
        if (task.type != type) continue;
        LoveTaskRecord& record = recordOf(character, task.id);
        if (!advance(stateOf(character), record, task, count)) continue;
        session.send(SC_UPDATE_QINGYUAN_INFO{.love_value = stateOf(character).love_value, .tasks = {record}});
        return;
    }
}

void Love::count(Session& session, LoveDeed deed) {
    if (!Progress::isOpen(*session.character, LOVE_FUNCTION)) return;
    Character& character = *session.character;
    SC_UPDATE_QINGYUAN_INFO update;
    for (const QingyuanCfgRow& task : ConfigManager::getLoveTaskCfg()) {
        if (!countsDeed(task, deed)) continue;
        LoveTaskRecord& record = recordOf(character, task.id);
        if (advance(stateOf(character), record, task, 1)) update.tasks.push_back(record);
    }
    if (update.tasks.empty()) return;
    update.love_value = stateOf(character).love_value;
    session.send(update);
}

void Love::onTaskClaim(Session& session, const CS_PLAYER_QINGYUAN_AWARD& request) {
    if (Progress::refusesClosed(session, LOVE_FUNCTION, CS_PLAYER_QINGYUAN_AWARD::ID)) return;
    constexpr int ID = CS_PLAYER_QINGYUAN_AWARD::ID;
    const auto task = ConfigManager::getLoveTaskCfg(request.task_id);
    if (!task) return session.refuse(ID, text::SystemError);
    LoveTaskRecord& record = recordOf(*session.character, task->id);
    if (record.award_state == ALREADY_GOT) return session.refuse(ID, text::AwardAlreadyClaimed);
    if (record.award_state != CAN_GET) return session.refuse(ID, text::AwardNotReached);
    record.award_state = ALREADY_GOT;
    _server.topic<Bag>().giveAward(session, task->award_id, LOVE_SOURCE);
    session.send(SC_PLAYER_QINGYUAN_AWARD{.result = CLAIMED, .task_id = task->id});
}

void Love::onStageClaim(Session& session, const CS_QINGYUAN_STAGE_AWARD& request) {
    if (Progress::refusesClosed(session, LOVE_FUNCTION, CS_QINGYUAN_STAGE_AWARD::ID)) return;
    constexpr int ID = CS_QINGYUAN_STAGE_AWARD::ID;
    const auto stage = ConfigManager::getLoveStageCfg(request.stage);
    auto& state = stateOf(*session.character);
    if (!stage) return session.refuse(ID, text::SystemError);
    if (Common::IsInList(state.claimed_stages, stage->id)) return session.refuse(ID, text::AwardAlreadyClaimed);
    if (state.love_value < stage->id) return session.refuse(ID, text::LoveStageCondition, {std::to_string(stage->id)});
    state.claimed_stages.push_back(stage->id);
    _server.topic<Bag>().giveAward(session, stage->award_id, LOVE_SOURCE);
    session.send(SC_QINGYUAN_STAGE_AWARD{.result = CLAIMED, .stage = stage->id});
}

}  // namespace dev
