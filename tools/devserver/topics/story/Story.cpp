#include "devserver/topics/story/Story.h"

#include <algorithm>

#include <fmt/format.h>

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/dup/Dungeons.h"
#include "devserver/topics/world/World.h"
#include "protocol/DupProtocol.h"
#include "protocol/TaskProtocol.h"
#include "schema/award.h"
#include "schema/drama.h"
#include "schema/pet_cfg.h"
#include "zelgame/bag/model/constData/GetWaySources.h"
#include "zelgame/drama/model/constData/DramaConst.h"

namespace dev {
namespace {

/// How many of the character's stories run now.
constexpr auto STORIES_RUNNING = "storiesRunning";
constexpr auto STORIES_PLAYED = "storiesPlayed";
constexpr auto AWARD_ACT = "award";
constexpr auto TEMP_PET_ACT = "createTempPet";

std::string awardMark(int award) {
    return fmt::format("storyAward{}", award);
}

std::string reachedMark(int groupId) {
    return fmt::format("storyReached{}", groupId);
}

bool holdsTask(Character& character, int taskId) {
    const auto& held = character.kept<SC_TASK_INFO>().accept_tasks;
    return std::ranges::find(held, taskId, &TaskRecord::task_id) != held.end();
}

int groupCount() {
    return conf(table::drama).size();
}

}  // namespace

Story::Story(Server& server) : Topic(server) {
    server.on(this, &Story::onStart);
    server.on(this, &Story::onEnd);
    server.on(this, &Story::onAward);
    server.on(this, &Story::onCreatePet);
    server.on(this, &Story::onDropPet);
}

bool Story::isInStory(const Character& character) {
    return const_cast<Character&>(character).number(STORIES_RUNNING) > 0;
}

bool Story::hasFired(Session& session, int groupId, int depth) {
    const auto group = conf(table::drama).find(groupId);
    // A chain of follow-ups is no longer than the table.
    if (!group || depth > groupCount()) return false;
    return std::ranges::any_of(group->triggers,
                               [&](const DramaTrigger& trigger) { return hasFired(session, trigger, depth); });
}

bool Story::hasFired(Session& session, const DramaTrigger& trigger, int depth) {
    Character& character = *session.character;
    switch (trigger.condition) {
        case DramaConditions::TaskAccept: return holdsTask(character, trigger.taskId);
        case DramaConditions::CreatePlayer: return _newcomers.contains(character.id());
        case DramaConditions::DramaEnd:
            return character.number(reachedMark(trigger.dramaEndId)) != 0 ||
                   hasFired(session, trigger.dramaEndId, depth + 1);
        default: {
            // The dungeon's triggers are armed while the player is in it.
            const auto run = _server.topic<Dungeons>().runOf(session);
            return run && run->dupId == trigger.fb;
        }
    }
}

bool Story::isReached(Session& session, int groupId) {
    return session.character->number(reachedMark(groupId)) != 0 || hasFired(session, groupId);
}

bool Story::isAskedByReached(Session& session, std::string_view act, int number) {
    const auto& groups = conf(table::drama).rows();
    for (int groupId = 1; groupId <= static_cast<int>(groups.size()); ++groupId) {
        const auto& cmds = groups[groupId - 1].cmds;
        const bool asks =
            std::ranges::any_of(cmds, [&](const DramaCommand& cmd) { return cmd.act == act && cmd.param_1 == number; });
        if (asks && isReached(session, groupId)) return true;
    }
    return false;
}

void Story::onStart(Session& session, const CS_DUP_TYRO_STORY_START&) {
    // The client starts a story when one of its triggers fires; which one it does not say, so every group whose
    // trigger has fired counts as reached. The creation story's trigger holds for the connection alone.
    bool anyFired = false;
    const auto& groups = conf(table::drama).rows();
    for (int groupId = 1; groupId <= static_cast<int>(groups.size()); ++groupId) {
        for (const DramaTrigger& trigger : groups[groupId - 1].triggers) {
            if (!hasFired(session, trigger, 0)) continue;
            anyFired = true;
            if (trigger.condition != DramaConditions::CreatePlayer) session.character->number(reachedMark(groupId)) = 1;
        }
    }
    std::int64_t& running = session.character->number(STORIES_RUNNING);
    if (anyFired && running < groupCount()) ++running;
}

void Story::onEnd(Session& session, const CS_DUP_TYRO_STORY_END&) {
    std::int64_t& running = session.character->number(STORIES_RUNNING);
    if (running == 0) return;
    --running;
    ++session.character->number(STORIES_PLAYED);
}

void Story::onAward(Session& session, const CS_DUP_TYRO_STORY_AWARD& request) {
    const auto award = conf(table::award).find(request.award);
    // The mark is made only for a row of the table: a number of every id asked for would be saved for good.
    if (!award) return;
    std::int64_t& paid = session.character->number(awardMark(request.award));
    if (paid || !isInStory(*session.character)) return;
    if (!isAskedByReached(session, AWARD_ACT, request.award)) return;
    paid = 1;
    _server.topic<Bag>().give(session, award->index, BagDefine::SourceType::TASK);
}

void Story::onCreatePet(Session& session, const CS_CREATE_PET_EXTRA& request) {
    const auto pet = conf(table::pet_cfg).find(request.pet);
    World& world = _server.topic<World>();
    const auto player = world.actorOf(session);
    const Vec2 place(request.x, request.y);
    if (!pet || !player || !world.isOnMap(player->mapId, place)) return;
    // A skip and a replay with stories off put it too, with no story running.
    if (!isAskedByReached(session, TEMP_PET_ACT, request.pet)) return;
    dropPetOf(session.character->id());
    Actor actor;
    actor.id = world.newId();
    actor.mapId = player->mapId;
    actor.position = place;
    actor.speed = player->speed;
    actor.record = MapPetRecord{.pet_tid = pet->id, .pet_name = pet->name};
    _pets[session.character->id()] = world.add(std::move(actor)).id;
}

void Story::onDropPet(Session& session, const CS_DROP_PET_EXTRA&) {
    dropPetOf(session.character->id());
}

void Story::dropPetOf(const std::string& characterId) {
    const auto found = _pets.find(characterId);
    if (found == _pets.end()) return;
    World& world = _server.topic<World>();
    if (const auto actor = world.find(found->second)) world.remove(*actor);
    _pets.erase(found);
}

void Story::onCreate(Character& character) {
    _newcomers.insert(character.id());
}

void Story::onLeave(Session& session) {
    dropPetOf(session.character->id());
    _newcomers.erase(session.character->id());
    // What ran ends with the connection: a client back after a gap skips it.
    session.character->number(STORIES_RUNNING) = 0;
}

void Story::update(double) {
    // A companion of the story stays on the map where it was put, and goes when its player leaves that map.
    World& world = _server.topic<World>();
    for (auto it = _pets.begin(); it != _pets.end();) {
        const auto pet = world.find(it->second);
        const auto player = world.find(it->first);
        if (pet && player && player->mapId == pet->mapId) {
            ++it;
            continue;
        }
        if (pet) world.remove(*pet);
        it = _pets.erase(it);
    }
}

}  // namespace dev
