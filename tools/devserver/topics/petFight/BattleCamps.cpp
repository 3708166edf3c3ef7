/*
 * Builds the camps that the battle simulator fights with, from a character's formation, from a
 * seed for generated players, or one monster at a time. Owned and generated pets pass through the
 * same fighterOf, so both follow the same rules, and they differ in the gains that an owner adds.
 * Nothing is kept between calls: a camp is a picture of the pets at the moment it is built, so it
 * has to be built again after they change.
 */
#include "devserver/topics/petFight/BattleCamps.h"

#include <algorithm>
#include <random>

#include "core/managers/ConfigManager.h"
#include "devserver/topics/pet/PetFormations.h"
#include "devserver/topics/pet/PetStore.h"
#include "devserver/topics/petFight/RoundTalents.h"
#include "devserver/topics/session/Players.h"
#include "schema/formation.h"
#include "schema/monster.h"
#include "schema/pet_cfg.h"
#include "schema/pet_tables.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/petFight/model/constData/PetFightConst.h"

namespace dev::BattleCamps {
namespace {

constexpr int ON_BENCH = PetConst::FormationMemberType::Substitute;
// Both ends belong to the range of kinds that generated line-ups draw from.
constexpr int SAMPLE_FIRST = 101;
constexpr int SAMPLE_LAST = 108;
constexpr int GENERATED_SIZE_LEAST = 3;
constexpr int GENERATED_SIZE_MOST = 5;
/// A generated line-up grows with its level, as a player's does: a companion more every so many levels, a star more on
/// the companions, and a quality more that it may hold.
constexpr int LEVELS_A_COMPANION = 25;
constexpr int LEVELS_A_STAR = 15;
constexpr int LEVELS_A_QUALITY = 15;
constexpr int QUALITY_LEAST = 2;
constexpr int QUALITY_MOST = 6;
constexpr int STAR_LEAST = 1;
constexpr int STAR_MOST = 6;
/// The body an awakened pet changes into.
constexpr int AWAKENED_BODY = 4150;
// For a pet that already wears the usual awakened body as its dress, so that awakening still gives
// it a different one.
constexpr int AWAKENED_BODY_OF_IT = 4170;
constexpr int SPEED_BASE = 100;
constexpr int MONSTER_ATTACK_PER_LEVEL = 12;
constexpr int MONSTER_DEFENCE_PER_LEVEL = 5;
constexpr int MONSTER_HP_PER_LEVEL = 160;

// A type may be listed more than once, and its values add up; a type that is not listed counts as
// 0.
std::int64_t sumOf(const std::vector<AttrEntry>& gains, int type) {
    std::int64_t sum = 0;
    for (const AttrEntry& gain : gains) {
        if (gain.type == type) sum += gain.value;
    }
    return sum;
}

/// The figures that a pet's grown attributes hold already, with what its god form gives to them.
bool isGrownFigure(int type) {
    using namespace AttributeConsts;
    return type == UPDATE_ATTACK || type == UPDATE_DEFENSE || type == UPDATE_MAX_HP;
}

/// A pet with the figures of its window: what its owner gives it (its god form, awakening achievement, stars) is among
/// them.
SimFighter fighterOf(const PetRecord& pet, int pos, const std::vector<AttrEntry>& given) {
    const auto attributes = PetStore::grownAttributes(pet, given);
    std::vector<AttrEntry> gains = PetStore::talentGainsInBattle(pet);
    // The owner's attack, defence and health went into the grown attributes above, so adding them
    // again would count them twice. Gains from talents are not filtered: with 50 attack from the
    // owner and 20 from a talent, the 50 comes through the attributes and the 20 through this
    // list.
    for (const AttrEntry& gain : given) {
        if (!isGrownFigure(gain.type)) gains.push_back(gain);
    }
    const auto figure = [&](int type) { return PetStore::valueOf(attributes, type) + sumOf(gains, type); };
    // At least 1, so that no pet enters the fight already dead; attack has the same floor below.
    const std::int64_t hp = std::max<std::int64_t>(1, figure(AttributeConsts::UPDATE_MAX_HP));
    // The pet starts at full health. The last digit of its kind goes into the speed, which sets
    // apart kinds of the same level: kind 103 at level 20 has 100 + 20 + 3 = 123.
    SimFighter fighter{.member = {.type = PetFightConst::ObjectType::Pet,
                                  .pet_tid = pet.tid,
                                  .hp_init = hp,
                                  .hp_max = hp,
                                  .pos = pos,
                                  .awaken_count = pet.awaken_lv,
                                  .name = pet.name,
                                  .dress = pet.dress,
                                  .color = pet.star},
                       .attack = std::max<std::int64_t>(1, figure(AttributeConsts::UPDATE_ATTACK)),
                       .defence = figure(AttributeConsts::UPDATE_DEFENSE),
                       .critical = figure(AttributeConsts::UPDATE_CRITICAL),
                       .tenacity = figure(AttributeConsts::UPDATE_TENACITY),
                       .hit = figure(AttributeConsts::UPDATE_HIT),
                       .evade = figure(AttributeConsts::UPDATE_EVADE),
                       .speed = SPEED_BASE + pet.level + pet.tid % 10,
                       .normalSkill = BattleSimulator::normalSkillOf(pet.tid),
                       .talent = BattleSimulator::talentOf(pet.tid),
                       .roundTalents = RoundTalents::ofPet(pet),
                       .fight = PetStore::valueOf(attributes, AttributeConsts::PET_TURNFIGHT)};
    if (pet.awaken_lv > 0) fighter.awakenedBody = pet.dress == AWAKENED_BODY ? AWAKENED_BODY_OF_IT : AWAKENED_BODY;
    return fighter;
}

/// A generated pet grows as one of the middle of its kind's aptitudes.
int typicalAptitudeOf(const PetCfgRow& row) {
    const auto range = ConfigManager::getPetColorAptiCfg(row.color);
    // Whole division rounds the middle down, so 60 to 85 gives 72; a quality without a range gives
    // 0.
    return range ? (range->apti_min + range->apti_max) / 2 : 0;
}

/// The sample companions of a quality or below.
std::vector<int> kindsUpTo(int quality) {
    // Runs through the kinds in rising order, so the same quality gives the same list, which a
    // seeded draw relies on.
    std::vector<int> kinds;
    for (int tid = SAMPLE_FIRST; tid <= SAMPLE_LAST; ++tid) {
        const auto row = ConfigManager::getPetCfg(tid);
        if (row && row->color <= quality) kinds.push_back(tid);
    }
    return kinds;
}

/// As many sample companions as asked for, at most one of each kind as a player's own line-up holds them, of the
/// qualities up to the highest given, or of the next qualities too where those are too few.
std::vector<int> sampleKinds(std::mt19937_64& random, int count, int highestQuality) {
    std::vector<int> kinds = kindsUpTo(highestQuality);
    // Each step replaces the list with a wider one that includes the former kinds, so none is
    // entered twice. A starting quality above the highest one skips the loop, as the first list
    // then holds those of every quality already.
    for (int quality = highestQuality + 1; std::ssize(kinds) < count && quality <= QUALITY_MOST; ++quality)
        kinds = kindsUpTo(quality);
    // Fewer than asked for when even all qualities together do not have enough kinds; callers must
    // go by the size of the result.
    const int drawn = std::min(count, static_cast<int>(kinds.size()));
    for (int i = 0; i < drawn; ++i) {
        const int last = static_cast<int>(kinds.size()) - 1;
        // A shuffle that stops after the places needed: place 0 draws from all kinds, place 1 from
        // those after it, and so on. A kind once placed is not drawn again, which keeps them
        // distinct.
        std::swap(kinds.at(static_cast<std::size_t>(i)),
                  kinds.at(static_cast<std::size_t>(std::uniform_int_distribution<int>(i, last)(random))));
    }
    kinds.resize(static_cast<std::size_t>(drawn));
    return kinds;
}

}  // namespace

SimFighter ofPet(Character& owner, const PetRecord& pet, int pos) {
    // The owner's gains are looked up for this pet; the overload without an owner leaves them
    // empty.
    return fighterOf(pet, pos, PetStore::characterGains(owner, pet));
}

SimFighter ofPet(const PetRecord& pet, int pos) {
    return fighterOf(pet, pos, {});
}

SimFighter ofMonster(int monsterId, int pos, int level) {
    const auto row = conf(table::monster).find(monsterId);
    // The larger of the table's health and 160 a level: at level 20 a row with 5000 keeps 5000,
    // while one with 1000, or no row at all, gives 3200.
    const std::int64_t hp = std::max<std::int64_t>(row ? row->hp_max : 0, MONSTER_HP_PER_LEVEL * level);
    return {.member = {.type = PetFightConst::ObjectType::Monster,
                       .pet_tid = monsterId,
                       .hp_init = hp,
                       .hp_max = hp,
                       .pos = pos},
            .attack = MONSTER_ATTACK_PER_LEVEL * std::max(level, 1),
            .defence = MONSTER_DEFENCE_PER_LEVEL * level,
            .speed = SPEED_BASE + level,
            .normalSkill = BattleSimulator::normalSkillOf(0)};
}

// Members whose pet is gone are left out, so the camp can come back without fighters and callers
// that need some must check.
SimCamp ofCharacter(Character& character, int formationType) {
    const FormationRecord& formation = PetFormations::fightingFormation(character, formationType);
    SimCamp camp{.playerName = baseData(character).name, .formation = formation.id};
    std::vector<std::pair<int, SimFighter>> bench;
    for (const FormationMember& member : formation.members) {
        const auto& pets = PetStore::petsOf(character);
        const auto pet = std::ranges::find(pets, member.id, &PetRecord::id);
        if (pet == pets.end()) continue;
        if (member.type == ON_BENCH) {
            // A pet on the bench has no place on the grid and gets 0; its formation place is kept
            // beside it only for the order in which the bench is sorted.
            bench.emplace_back(member.pos, ofPet(character, *pet, 0));
        } else {
            camp.members.push_back(ofPet(character, *pet, member.pos));
        }
    }
    std::ranges::sort(bench, {}, &std::pair<int, SimFighter>::first);
    for (auto& [place, fighter] : bench) camp.bench.push_back(std::move(fighter));
    return camp;
}

// The same seed, name and level give the same camp while the tables stay the same. The kinds are
// drawn before the stars, all from one generator, so an added or moved draw changes every
// generated player.
SimCamp generated(std::int64_t seed, const std::string& name, int level) {
    std::mt19937_64 random(static_cast<std::uint64_t>(seed));
    const auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const auto formation = ConfigManager::getFormationData(1);
    SimCamp camp{.playerName = name, .formation = 1};
    // The kernel place goes first, so even the smallest line-up fills it, and the loop leaves it
    // out so that it is not filled twice.
    std::vector<int> places{formation->kernel};
    for (const int pos : formation->pos) {
        if (pos != formation->kernel) places.push_back(pos);
    }
    // Three up to level 24, four from level 25 and five from level 50 on.
    const int size = std::min(GENERATED_SIZE_LEAST + level / LEVELS_A_COMPANION, GENERATED_SIZE_MOST);
    // The upper bound leaves room for the one star more that may be drawn below. Level 45 gives 1
    // + 3 - 1 = 3, so its pets have 3 or 4 stars.
    const int lowestStar = std::clamp(STAR_LEAST + level / LEVELS_A_STAR - 1, STAR_LEAST, STAR_MOST - 1);
    // Never asks for more kinds than there are places, which keeps the lookup of a place in the
    // loop within the list.
    const std::vector<int> kinds =
        sampleKinds(random, std::min(size, static_cast<int>(places.size())), QUALITY_LEAST + level / LEVELS_A_QUALITY);
    for (int i = 0; i < static_cast<int>(kinds.size()); ++i) {
        const int tid = kinds.at(static_cast<std::size_t>(i));
        const auto row = ConfigManager::getPetCfg(tid);
        PetRecord pet{.id = "g" + std::to_string(i),
                      .tid = tid,
                      .name = row->name,
                      .level = std::max(level, 1),
                      .star = between(lowestStar, lowestStar + 1),
                      .apti = typicalAptitudeOf(*row),
                      .dress = row->dress};
        // The last of four or five waits on the bench: at level 30 the size is 4, so three stand
        // on the grid and the fourth is the reserve. A line-up of three has none.
        const bool onBench = i == size - 1 && size > GENERATED_SIZE_LEAST;
        SimFighter fighter = ofPet(pet, onBench ? 0 : places.at(static_cast<std::size_t>(i)));
        // Nobody taught it: it carries the talent that its kind names.
        fighter.roundTalents = RoundTalents::ofTemplate(tid);
        (onBench ? camp.bench : camp.members).push_back(std::move(fighter));
    }
    return camp;
}

// The bench counts in full, as its pets belong to the camp's strength too.
std::int64_t fightOf(const SimCamp& camp) {
    std::int64_t fight = 0;
    for (const auto* group : {&camp.members, &camp.bench}) {
        for (const SimFighter& fighter : *group) fight += fighter.fight;
    }
    return fight;
}

}  // namespace dev::BattleCamps
