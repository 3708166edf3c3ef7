#include "devserver/topics/story/Story.h"

#include <fmt/format.h>

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/world/World.h"
#include "protocol/DupProtocol.h"
#include "schema/award.h"
#include "schema/pet_cfg.h"
#include "zelgame/bag/model/constData/GetWaySources.h"

namespace dev {
namespace {

constexpr auto STORY_MARK = "storyRunning";
constexpr auto STORIES_PLAYED = "storiesPlayed";

std::string awardMark(int award) {
    return fmt::format("storyAward{}", award);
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
    return const_cast<Character&>(character).number(STORY_MARK) != 0;
}

void Story::onStart(Session& session, const CS_DUP_TYRO_STORY_START&) {
    session.character->number(STORY_MARK) = 1;
}

void Story::onEnd(Session& session, const CS_DUP_TYRO_STORY_END&) {
    session.character->number(STORY_MARK) = 0;
    ++session.character->number(STORIES_PLAYED);
}

void Story::onAward(Session& session, const CS_DUP_TYRO_STORY_AWARD& request) {
    const auto award = conf(table::award).find(request.award);
    std::int64_t& paid = session.character->number(awardMark(request.award));
    if (!award || paid) return;
    paid = 1;
    _server.topic<Bag>().give(session, award->index, BagDefine::SourceType::TASK);
}

void Story::onCreatePet(Session& session, const CS_CREATE_PET_EXTRA& request) {
    const auto pet = conf(table::pet_cfg).find(request.pet);
    World& world = _server.topic<World>();
    const auto player = world.actorOf(session);
    const Vec2 place(request.x, request.y);
    if (!pet || !player || !world.isOnMap(player->mapId, place)) return;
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

void Story::onLeave(Session& session) {
    dropPetOf(session.character->id());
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
