/*
 * Timed trips move through states kept per character and scene: free, on trip, award waiting and
 * back to free, with locked standing in for free while the level is too low. A start fixes the
 * party, the end time and the promised gain, and a self-renewing tick then raises the visible gain
 * and rolls for events until the time is up or gold ends the trip. Claiming pays the gain and the
 * unclaimed events, logs the trip and frees the scene. The state lives partly in kept protocol
 * messages and partly in numbers under "explore." keys, and both must change together.
 */
#include "devserver/topics/explore/Expeditions.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/growth/Treasure.h"
#include "devserver/topics/love/Love.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Progress.h"
#include "devserver/topics/session/Purse.h"
#include "platform/base/Numbers.h"
#include "protocol/PetProtocol.h"
#include "schema/explore_cfg.h"
#include "schema/pet_cfg.h"
#include "texts/common.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"

namespace dev {
namespace {

// Values of explore_state. Level alone swaps FREE and LOCKED, in scenesOf; a trip in progress or a
// waiting award is left as it is.
constexpr int FREE = 0;
constexpr int ON_TRIP = 1;
constexpr int AWARD = 2;
constexpr int LOCKED = 3;
constexpr int QUICK_SCENE = 1;
constexpr int OPERATE_TRIP = 1;
constexpr int OPERATE_QUICK = 2;
constexpr int SECONDS_PER_MINUTE = 60;
// Rates count ten-thousandths, so a rate of 2500 adds a quarter of the base.
constexpr double RATE_UNIT = 10000;
constexpr int SOURCE = BagDefine::SourceType::GM;
// The events' awards: a box gives a share of the scene's own gain, a monster some copper.
constexpr int MONSTER_EVENT = 3;
constexpr int COPPER = 10012;
constexpr std::int64_t MONSTER_COPPER = 1000;
// A divisor, not a percentage: a box gives a tenth of the base, and LEAST_BOX lifts a share that
// rounds down to nothing.
constexpr std::int64_t BOX_SHARE = 10;
constexpr int LEAST_BOX = 1;
constexpr int LOG_LENGTH = 30;
// The client's texts for refusals.
constexpr int NO_PET = 28101;
constexpr int NOT_FREE = 33;

// Names a stored number by purpose and scene, so key("start", 2) is "explore.start.2". Writers and
// readers must use the same word, as a misspelt one would address a different number.
std::string key(const char* what, int scene) {
    return fmt::format("explore.{}.{}", what, scene);
}

bool hasCollected(Character& character, int tid) {
    const auto& pics = character.kept<SC_PET_PIC_LIST>().pics;
    return std::ranges::find(pics, tid, &PetPicRecord::tid) != pics.end();
}

// The player does not choose the party: it is every collected pet of the scene's list that has a
// config row, in the order of that list. An empty result makes onStart refuse the trip.
std::vector<int> partyOf(Character& character, const ExploreCfgRow& row) {
    std::vector<int> pets;
    std::ranges::copy_if(row.pet_tid_list, std::back_inserter(pets),
                         [&](int tid) { return hasCollected(character, tid) && ConfigManager::getPetCfg(tid); });
    return pets;
}

// Finds the base of the highest level step that the character has reached, or 0 if no row fits.
// With steps at levels 1, 10 and 20, level 15 takes the first, replaces it by the second and stops
// at the third.
std::int64_t baseGain(const ExploreCfgRow& row, int subtype, int level) {
    std::int64_t base = 0;
    for (const ExploreBaseAwardCfgRow& entry : ConfigManager::getExploreBaseAwardConfig()) {
        // Rows of other scenes and durations are passed over before the level is looked at, so
        // that they cannot end the search early.
        if (entry.explore_id != row.id || entry.subtype != subtype) continue;
        // Stopping here relies on the rows of one scene and subtype being sorted by rising level.
        if (entry.lv > level) break;
        // The scene decides which column holds its gain; for scene 1 it is the count of the first
        // listed item.
        base = row.id == 1   ? (entry.base_get_exp_item_list.empty() ? 0 : entry.base_get_exp_item_list.front().count)
               : row.id == 2 ? entry.base_get_sprite
                             : entry.base_get_copper;
    }
    return base;
}

// Gives 0 for an unknown scene or duration, which onChangeSubtype uses as its test of a valid
// choice.
int minutesOf(int scene, int subtype) {
    const auto row = ConfigManager::getExploreTimeConfig(scene);
    const auto choice = row ? findNth(row->explore_time, subtype) : nullptr;
    return choice ? choice->minutes : 0;
}

}  // namespace

Expeditions::Expeditions(Server& server) : Topic(server) {
    server.on(this, &Expeditions::onInfo);
    server.on(this, &Expeditions::onStart);
    server.on(this, &Expeditions::onChangeSubtype);
    server.on(this, &Expeditions::onQuickDone);
    server.on(this, &Expeditions::onTargetAward);
    server.on(this, &Expeditions::onAward);
    server.on(this, &Expeditions::onLog);
    addGmCommands();
    // Only the first tick is scheduled here; tick schedules each following one itself.
    _server.after(TickSeconds, {*this, [this] { tick(); }});
}

// Adds up the bonus rates before applying them once to the base, so they do not compound. With a
// base of 1000, three pets at 500 each, colour rates of 200 each and a leader's 400, the rate is
// 2500 and the gain 1250. Fractions are dropped.
std::int64_t Expeditions::promisedGain(const ExploreCfgRow& row, int subtype, int level, const std::vector<int>& pets) {
    const std::int64_t base = baseGain(row, subtype, level);
    if (base == 0) return 0;
    std::int64_t rate = static_cast<std::int64_t>(row.pet_num_add_rate) * static_cast<std::int64_t>(pets.size());
    for (const int tid : pets) {
        const auto pet = ConfigManager::getPetCfg(tid);
        const auto colour = pet ? findNth(row.pet_color_add_rate, pet->color) : nullptr;
        if (colour) rate += colour->rate;
    }
    // Only the first guide in the config's order whose pet is in the party counts, even when
    // several of them travel.
    const auto leader = std::ranges::find_if(row.guide_list, [&](const ExploreGuide& guide) {
        return std::ranges::find(pets, guide.pet_tid) != pets.end();
    });
    if (leader != row.guide_list.end()) rate += leader->guide_rate;
    return static_cast<std::int64_t>(
        std::floor(static_cast<double>(base) * (1 + static_cast<double>(rate) / RATE_UNIT)));
}

// Creates missing scene records and brings the locks up to date with the level on each call, so
// handlers should read scenes through here or sceneOf. The returned reference is the kept list
// itself, and changes to it last.
std::vector<ExploreSceneRecord>& Expeditions::scenesOf(Session& session) {
    auto& scenes = session.character->kept<SC_EXPLORE_INFO>().list;
    const int level = baseData(session).level;
    for (int scene = 1; scene <= Scenes; ++scene) {
        if (std::ranges::find(scenes, scene, &ExploreSceneRecord::explore_id) == scenes.end())
            scenes.push_back({.explore_id = scene, .explore_state = LOCKED});
    }
    for (ExploreSceneRecord& record : scenes) {
        const auto row = ConfigManager::getExploreConfig(record.explore_id);
        // A scene without a config row does not count as locked; onStart refuses it by its own
        // test of the row.
        const bool locked = row && level < row->open_lv;
        if (record.explore_state == LOCKED && !locked) record.explore_state = FREE;
        if (record.explore_state == FREE && locked) record.explore_state = LOCKED;
    }
    return scenes;
}

// The pointer leads into the kept vector, so it must not be held across anything that adds scene
// records. It is null for a scene without a record.
ExploreSceneRecord* Expeditions::sceneOf(Session& session, int scene) {
    auto& scenes = scenesOf(session);
    const auto found = std::ranges::find(scenes, scene, &ExploreSceneRecord::explore_id);
    return found != scenes.end() ? &*found : nullptr;
}

// Falls back to 1, the same default that onEntry stores for a scene without a choice.
int Expeditions::subtypeOf(Character& character, int scene) {
    const auto& choices = character.kept<SC_ALL_SUBTYPE_LIST>().list;
    const auto found = std::ranges::find(choices, scene, &ExploreKeyValue::key);
    return found != choices.end() ? found->value : 1;
}

// Returns the kept list of unclaimed events and adds an empty entry on first use, so callers
// should check the scene number first. Adding an entry for another scene may invalidate an earlier
// reference.
std::vector<int>& Expeditions::eventsOf(Character& character, int scene) {
    auto& entries = character.kept<SC_EXPLORE_TARGET_LIST>().list;
    auto found = std::ranges::find(entries, scene, &ExploreEventEntry::explore_id);
    if (found == entries.end()) {
        entries.push_back({.explore_id = scene});
        // The push may have moved the vector's storage, so the iterator is taken anew.
        found = std::prev(entries.end());
    }
    return found->target_id_list;
}

// Fills in the default duration of each scene before sending, so that the client gets a choice for
// all of them.
void Expeditions::onEntry(Session& session) {
    Character& character = *session.character;
    session.send(SC_EXPLORE_INFO{scenesOf(session)});
    auto& choices = character.kept<SC_ALL_SUBTYPE_LIST>().list;
    for (int scene = 1; scene <= Scenes; ++scene) {
        if (std::ranges::find(choices, scene, &ExploreKeyValue::key) == choices.end())
            choices.push_back({.key = scene, .value = 1});
    }
    session.send(character.kept<SC_ALL_SUBTYPE_LIST>());
    session.send(character.kept<SC_EXPLORE_TARGET_LIST>());
}

void Expeditions::onInfo(Session& session, const CS_EXPLORE_INFO&) {
    session.send(SC_EXPLORE_INFO{scenesOf(session)});
}

void Expeditions::sendUpdate(Session& session, const ExploreSceneRecord& scene) {
    session.send(SC_UPDATE_EXPLORE_INFO{{scene}});
}

// An invalid choice, or one made during a trip, is dropped without an answer. While an award waits
// the choice may change, because the finished trip's duration is stored separately for the log.
void Expeditions::onChangeSubtype(Session& session, const CS_CHANGE_SUBTYPE_ID& request) {
    if (request.explore_id < 1 || request.explore_id > Scenes || minutesOf(request.explore_id, request.subtype) == 0)
        return;
    const ExploreSceneRecord* scene = sceneOf(session, request.explore_id);
    if (scene && scene->explore_state == ON_TRIP) return;
    auto& choices = session.character->kept<SC_ALL_SUBTYPE_LIST>().list;
    const auto found = std::ranges::find(choices, request.explore_id, &ExploreKeyValue::key);
    const ExploreKeyValue choice{.key = request.explore_id, .value = request.subtype};
    if (found != choices.end()) {
        *found = choice;
    } else {
        choices.push_back(choice);
    }
    session.send(SC_UPDATE_SUBTYPE_LIST{{choice}});
}

// Checks everything before changing anything, so a refused start leaves the scene as it was.
// Replacing the whole record also clears the gains of the previous trip.
void Expeditions::onStart(Session& session, const CS_START_EXPLORE& request) {
    if (Progress::refusesClosed(session, FuncId::DayResearch, CS_START_EXPLORE::ID)) return;
    ExploreSceneRecord* scene = sceneOf(session, request.explore_id);
    const auto row = ConfigManager::getExploreConfig(request.explore_id);
    if (!scene || !row || scene->explore_state != FREE) return session.refuse(CS_START_EXPLORE::ID, NOT_FREE);
    Character& character = *session.character;
    std::vector<int> party = partyOf(character, *row);
    if (party.empty()) return session.refuse(CS_START_EXPLORE::ID, NO_PET);
    const int subtype = subtypeOf(character, request.explore_id);
    const std::int64_t now = _server.wholeNow();
    *scene = {.explore_id = request.explore_id,
              .explore_state = ON_TRIP,
              .end_explore_time =
                  now + static_cast<std::int64_t>(minutesOf(request.explore_id, subtype)) * SECONDS_PER_MINUTE,
              .pet_tid_list = std::move(party)};
    // These numbers belong to this one trip: its start for the elapsed time, its duration for the
    // log, the count of event marks already rolled and whether gold ended it. They must be reset
    // here, or the last trip's values would carry over.
    character.number(key("start", scene->explore_id)) = now;
    character.number(key("subtype", scene->explore_id)) = subtype;
    character.number(key("events", scene->explore_id)) = 0;
    character.number(key("quick", scene->explore_id)) = 0;
    // The promise is fixed at the start, so a level gained or a pet collected on the way does not
    // alter it. The pets are read from the record because the party has been moved into it.
    character.number(key("promised", scene->explore_id)) =
        promisedGain(*row, subtype, baseData(session).level, scene->pet_tid_list);
    sendUpdate(session, *scene);
}

// Each scene shows its gain in a field of its own; the readers in advance and onAward must choose
// the same field.
void Expeditions::setGain(ExploreSceneRecord& scene, std::int64_t gain) {
    if (scene.explore_id == 1) scene.cur_exp_item = gain;
    if (scene.explore_id == 2) scene.cur_sprite = gain;
    if (scene.explore_id == 3) scene.cur_copper = gain;
}

void Expeditions::tick() {
    for (const auto& session : _server.players()) advance(*session);
    _server.after(TickSeconds, {*this, [this] { tick(); }});
}

// Recomputes the gain from the start time instead of adding to it, so late or uneven ticks do no
// harm. It walks the kept list directly and leaves the locks alone.
void Expeditions::advance(Session& session) {
    Character& character = *session.character;
    const std::int64_t now = _server.wholeNow();
    for (ExploreSceneRecord& scene : character.kept<SC_EXPLORE_INFO>().list) {
        if (scene.explore_state != ON_TRIP) continue;
        const int id = scene.explore_id;
        const std::int64_t start = character.number(key("start", id));
        // Keeps the divisor below above zero, even for a trip of no minutes.
        const std::int64_t length = std::max<std::int64_t>(1, scene.end_explore_time - start);
        // Tested before the event marks, so a trip of 120 minutes can roll at 20, 40, 60, 80 and
        // 100 minutes but not at its end.
        if (now >= scene.end_explore_time) {
            finishTrip(session, scene);
            continue;
        }
        // Whole minutes only, so the gain changes, and is sent, at most once a minute.
        const std::int64_t minutes = (now - start) / SECONDS_PER_MINUTE;
        const std::int64_t promised = character.number(key("promised", id));
        // Multiplying first keeps the precision of the integer division. With 1000 promised for
        // 7200 seconds, 30 minutes give 1000 * 30 * 60 / 7200 = 250.
        const std::int64_t gain = promised * minutes * SECONDS_PER_MINUTE / length;
        const std::int64_t before = id == 1 ? scene.cur_exp_item : id == 2 ? scene.cur_sprite : scene.cur_copper;
        // A reference to the stored number, so that raising it in the loop is remembered and no
        // mark is rolled twice.
        std::int64_t& marks = character.number(key("events", id));
        const bool changed = gain != before;
        if (changed) setGain(scene, gain);
        // Catches up when the clock has passed several marks since the last tick: at 65 minutes
        // with one mark rolled, it rolls twice more.
        while (marks < minutes / EventMinutes) {
            ++marks;
            if (_server.random().chance(EventChance)) addEvent(session, scene);
        }
        if (changed) sendUpdate(session, scene);
    }
}

// Draws one of the scene's targets and adds it to the unclaimed list; the same target may be there
// more than once.
void Expeditions::addEvent(Session& session, ExploreSceneRecord& scene) {
    const auto row = ConfigManager::getExploreConfig(scene.explore_id);
    if (!row || row->target_list.empty()) return;
    const ExploreTarget& picked = _server.random().pick(row->target_list);
    const int target = picked.id;
    // The deed counts when a box turns up, not when its award is claimed.
    if (picked.event_type != MONSTER_EVENT) _server.topic<Love>().count(session, LoveDeed::TripBox);
    eventsOf(*session.character, scene.explore_id).push_back(target);
    session.send(SC_UPDATE_EXPLORE_TARGET_ID{{{.key = scene.explore_id, .value = target}}});
}

void Expeditions::finishTrip(Session& session, ExploreSceneRecord& scene) {
    scene.explore_state = AWARD;
    // Sets the full promise, which covers the minutes since the last update and, after a quick
    // finish, the rest of the trip.
    setGain(scene, session.character->number(key("promised", scene.explore_id)));
    sendUpdate(session, scene);
}

void Expeditions::onQuickDone(Session& session, const CS_QUICK_DONE_EXPLORE& request) {
    ExploreSceneRecord* scene = sceneOf(session, request.explore_id);
    const auto row = ConfigManager::getExploreConfig(request.explore_id);
    if (request.explore_id != QUICK_SCENE || !scene || !row || scene->explore_state != ON_TRIP) return;
    const std::int64_t remaining = scene->end_explore_time - _server.wholeNow();
    // A trip whose time is up is over before the next tick says so: it is finished as such, for nothing.
    if (remaining <= 0) return finishTrip(session, *scene);
    // Takes the first step that covers the remaining seconds, so the steps must rise in time. With
    // steps of 600 and 3600, 900 seconds left fall to the second.
    const auto step = std::ranges::find_if(row->quick_info,
                                           [&](const ExploreQuickStep& one) { return remaining <= one.remian_time; });
    const std::int64_t price = step != row->quick_info.end() ? step->conusme_gold : 0;
    if (price > 0 && !_server.topic<Purse>().pay(session, {{AttributeConsts::UPDATE_GOLD, price}}, {}, SOURCE))
        return session.refuse(CS_QUICK_DONE_EXPLORE::ID, text::NotEnoughGold);
    // Marked only once the payment has gone through, so that onAward logs a quick finish.
    session.character->number(key("quick", scene->explore_id)) = 1;
    finishTrip(session, *scene);
}

// Turns event ids into rewards, one for each id, so repeated ids pay repeatedly. Ids no longer in
// the scene's config are skipped.
std::vector<RewardRecord> Expeditions::eventAwards(int scene, const std::vector<int>& targets) const {
    const auto row = ConfigManager::getExploreConfig(scene);
    std::vector<RewardRecord> awards;
    if (!row) return awards;
    for (const int id : targets) {
        const auto target = std::ranges::find(row->target_list, id, &ExploreTarget::id);
        if (target == row->target_list.end()) continue;
        if (target->event_type == MONSTER_EVENT) {
            awards.push_back({.tid = COPPER, .num = MONSTER_COPPER});
            continue;
        }
        // The box is measured by the base of duration 1 at level 1, whatever the character's own:
        // a base of 250 gives 25, a base of 7 gives 1.
        const std::int64_t base = baseGain(*row, 1, 1);
        awards.push_back({.tid = row->award_display1, .num = std::max<std::int64_t>(LEAST_BOX, base / BOX_SHARE)});
    }
    return awards;
}

void Expeditions::onTargetAward(Session& session, const CS_GET_EXPLORE_TARGET_AWARD& request) {
    // Keeps eventsOf from creating an entry for a scene that does not exist.
    if (!sceneOf(session, request.explore_id)) return;
    std::vector<int>& events = eventsOf(*session.character, request.explore_id);
    std::vector<int> claimed;
    // Target 0 claims all waiting events; any other id claims a single occurrence. Either way they
    // leave the list before the bag is filled, so a repeated request finds nothing. The trip need
    // not be over.
    if (request.target_id == 0) {
        claimed.swap(events);
    } else if (const auto found = std::ranges::find(events, request.target_id); found != events.end()) {
        claimed.push_back(*found);
        events.erase(found);
    }
    if (claimed.empty()) return;
    const std::vector<RewardRecord> awards = eventAwards(request.explore_id, claimed);
    _server.topic<Bag>().give(session, awards, SOURCE);
    session.send(SC_GET_EXPLORE_TARGET_AWARD{.explore_id = request.explore_id, .award_list = awards});
}

// Pays only a finished trip and frees the scene afterwards, so a second request is stopped by the
// state test.
void Expeditions::onAward(Session& session, const CS_GET_EXPLORE_AWARD& request) {
    ExploreSceneRecord* scene = sceneOf(session, request.explore_id);
    const auto row = ConfigManager::getExploreConfig(request.explore_id);
    if (!scene || !row || scene->explore_state != AWARD) return;
    Character& character = *session.character;
    const int id = scene->explore_id;
    const std::int64_t gain = id == 1 ? scene->cur_exp_item : id == 2 ? scene->cur_sprite : scene->cur_copper;
    std::vector<RewardRecord> trip;
    if (gain > 0) trip.push_back({.tid = row->award_display1, .num = gain});
    std::vector<int> left;
    // Events not claimed on the way are paid now, and the emptied list is ready for the next trip.
    left.swap(eventsOf(character, id));
    const std::vector<RewardRecord> events = eventAwards(id, left);
    Bag& bag = _server.topic<Bag>();
    bag.give(session, trip, SOURCE);
    bag.give(session, events, SOURCE);
    auto& log = character.kept<SC_GET_EXPLORE_LOG>().list;
    ExploreLogEntry entry{.explore_id = id,
                          .sub_type = static_cast<int>(character.number(key("subtype", id))),
                          .operate_time = _server.wholeNow(),
                          .operate = character.number(key("quick", id)) != 0 ? OPERATE_QUICK : OPERATE_TRIP};
    for (const RewardRecord& reward : trip) entry.extr_item_list.push_back({.key = reward.tid, .value = reward.num});
    for (const RewardRecord& reward : events) entry.extr_item_list.push_back({.key = reward.tid, .value = reward.num});
    // The newest entry goes in front, so the cut to LOG_LENGTH drops the oldest.
    log.insert(log.begin(), std::move(entry));
    if (static_cast<int>(log.size()) > LOG_LENGTH) log.resize(LOG_LENGTH);
    *scene = {.explore_id = id, .explore_state = FREE};
    session.send(SC_GET_EXPLORE_AWARD{.award_list = trip, .event_award_list = events});
    sendUpdate(session, *scene);
    _server.topic<Love>().count(session, LoveDeed::TripDone);
    _server.topic<Treasure>().count(session, TrumpDefine::WayType::VMTanXian);
}

void Expeditions::onLog(Session& session, const CS_GET_EXPLORE_LOG&) {
    session.send(session.character->kept<SC_GET_EXPLORE_LOG>());
}

// The command adds an event to each running trip without touching the count of marks, so the
// ordinary rolls go on as before.
void Expeditions::addGmCommands() {
    Gm& gm = _server.topic<Gm>();
    gm.add("美人", "探险立即出现奇遇", "exploreevent", [this](Session& session, const Gm::Arguments&) {
        for (ExploreSceneRecord& scene : session.character->kept<SC_EXPLORE_INFO>().list) {
            if (scene.explore_state == ON_TRIP) addEvent(session, scene);
        }
    });
}

}  // namespace dev
