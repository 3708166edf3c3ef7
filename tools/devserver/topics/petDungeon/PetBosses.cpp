/*
 * Runs a boss ladder in rounds together with a ranking of players. A character's progress is one
 * kept SC_PET_BOSS_INFO, which stateOf() brings up to the current round and day whenever it is
 * read, so handlers must go through it before judging a stage. onFight() passes stages one at a
 * time and onSweep() collects those passed before. _ranking is shared by the server, and the
 * position in it is the place. Generated players fill it first, rankOf() appends characters, and
 * onChallenge() swaps two entries after a win.
 */
#include "devserver/topics/petDungeon/PetBosses.h"

#include <algorithm>
#include <map>

#include "core/GameConsts.h"
#include "core/managers/ConfigManager.h"
#include "devserver/server/Rewards.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/petDungeon/StageCamps.h"
#include "devserver/topics/petFight/BattleCamps.h"
#include "devserver/topics/petFight/BattleReports.h"
#include "devserver/topics/schedule/Cycles.h"
#include "devserver/topics/session/Days.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Progress.h"
#include "devserver/topics/world/FolkNames.h"
#include "schema/monster.h"
#include "schema/pet_dungeon.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/loopactivity/model/constData/LoopActivityDefine.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/petFight/model/constData/PetFightConst.h"

namespace dev {
namespace {

constexpr int BOSS_FORMATION = PetConst::FormationType::PetBoss;
constexpr int BOSS_KIND = LoopActivityDefine::TypeGirlDup;
constexpr int BOSS_WON = 1;
// A stage row's id carries its round above the last four digits: 30012 / 10000 is round 3.
constexpr int ROUND_BASE = 10000;
constexpr int BOSS_SOURCE = BagDefine::SourceType::GM;
constexpr int GENERATED_TOP_LEVEL = 70;
constexpr int GENERATED_LEVELS_A_STAGE = 10;
// The client's texts for refusals.
constexpr int BOSS_NOT_OPEN = 7418;
constexpr int BOSS_CLEARING = 6318;
constexpr int BOSS_ALL_PASSED = 6162;
constexpr int BOSS_EMPTY_FORMATION = 18333;

const char* const ROUND = "petBoss.round";
const char* const BOSS_DAY = "petBoss.day";

std::string generatedName(int number) {
    return folkName(Folk::BOSS_RIVAL, number, number % 2 == 0 ? GameConsts::SEX_WOMAN : GameConsts::SEX_MAN);
}

}  // namespace

PetBosses::PetBosses(Server& server) : Topic(server) {
    server.on(this, &PetBosses::onFight);
    server.on(this, &PetBosses::onSweep);
    server.on(this, &PetBosses::onChallenge);
    // Fills the ranking from the strongest down, at two levels a place: number 1 is level 68,
    // number 10 is level 50, and none falls below level 10. The seed is also the mark of a
    // generated player; an entry without one belongs to a character.
    for (int number = 1; number <= GeneratedPlayers; ++number) {
        _ranking.push_back({.playerId = "boss" + std::to_string(number),
                            .seed = 500 + number,
                            .name = generatedName(number),
                            .level = std::max(10, GENERATED_TOP_LEVEL - number * 2)});
    }
    server.topic<Days>().newDay.connect({this, &PetBosses::onNewDay});
    addGmCommands();
}

// Reading the state is what applies the daily change, so sending it is enough. Characters not
// connected now get theirs the next time stateOf() is called for them.
void PetBosses::onNewDay(std::int64_t) {
    for (const auto& session : _server.players()) session->send(stateOf(*session->character));
}

int PetBosses::activityState() const {
    return _server.topic<Cycles>().stateOf(BOSS_KIND);
}

bool PetBosses::isOpen() const {
    const int state = activityState();
    // The settling phase counts as open, so that fightRefusal() can answer it with its own text
    // instead of the one for a closed activity.
    return state == LoopActivityDefine::StateOpen || state == LoopActivityDefine::StateClearing;
}

std::optional<int> PetBosses::fightRefusal() const {
    if (!isOpen()) return BOSS_NOT_OPEN;
    // While the round is being settled its ranking and stages stand still.
    if (activityState() == LoopActivityDefine::StateClearing) return BOSS_CLEARING;
    return std::nullopt;
}

std::vector<const PetBossStageRow*> PetBosses::stagesOfRound() const {
    const int round = _server.topic<Cycles>().info().round;
    std::vector<const PetBossStageRow*> stages;
    for (const PetBossStageRow& row : ConfigManager::getConfig<PetBossStageRow>(StageTable)) {
        if (row.id / ROUND_BASE == round) stages.push_back(&row);
    }
    // Handlers take stage n from index n - 1, so the rows must be in stage order, and a round's
    // stages must run from 1 without gaps. The pointers lead into the config table and own
    // nothing.
    std::ranges::sort(stages, {}, &PetBossStageRow::stage);
    return stages;
}

// Returns the kept state by reference after bringing it up to date; changes made by the handlers
// stay on the character. The round is checked before the day, so a new round has already set
// top_stage to 0 and opens no sweep on its first day.
SC_PET_BOSS_INFO& PetBosses::stateOf(Character& character) {
    SC_PET_BOSS_INFO& state = character.kept<SC_PET_BOSS_INFO>();
    const int round = _server.topic<Cycles>().info().round;
    if (character.number(ROUND) != round) {
        character.number(ROUND) = round;
        state = {.cur_stage = 1, .top_stage = 0, .can_sweep_stage = 0};
    }
    // The stages passed on earlier days are fought again from the first, or swept up to the highest at once.
    if (_server.topic<Days>().isNewDay(character, BOSS_DAY) && state.top_stage > 0) {
        state.cur_stage = 1;
        // One past the last stage that may be swept. With top_stage 5 the character starts at
        // stage 1 and this becomes 6, which lets a sweep run over stages 1 to 5.
        state.can_sweep_stage = state.top_stage + 1;
    }
    state.cfg_name = StageTable;
    state.my_rank = rankOf(character);
    return state;
}

std::vector<PetBosses::Standing> PetBosses::standings() {
    std::map<std::string, Character*> characters;
    // The account map is keyed by account while ranking entries hold character ids, so an index by
    // id is built once for the whole list.
    for (auto& [account, character] : _server.characters().byAccount()) characters[character.id()] = &character;
    std::vector<Standing> list;
    for (const Entry& entry : _ranking) {
        Standing standing{.playerId = entry.playerId, .name = entry.name, .level = entry.level};
        const auto found = characters.find(entry.playerId);
        if (found != characters.end()) standing.level = baseData(*found->second).level;
        // For a character this runs through stateOf() to rankOf(), which can append to _ranking.
        // It does not do so here, since each id comes from the list itself; an append would break
        // the loop over it.
        standing.topStage = topStageOf(entry);
        list.push_back(std::move(standing));
    }
    return list;
}

int PetBosses::topStageOf(const Entry& entry) {
    // A character's stage comes from his live state, so a round that has turned since his last
    // visit counts as 0. A generated player of level 68 stands at 68 / 10 = stage 6.
    if (!entry.seed) {
        if (const auto character = _server.characters().find(entry.playerId)) return stateOf(*character).top_stage;
    }
    // Generated players stand as far as their level takes them.
    return entry.level / GENERATED_LEVELS_A_STAGE;
}

// Asking for a rank also enters the character: one not yet listed is put last and gets that place.
// Since stateOf() calls this, a first entry to the game is enough to join. References into
// _ranking may not be held across a first call, as the append can move the entries.
int PetBosses::rankOf(Character& character) {
    const auto found = std::ranges::find(_ranking, character.id(), &Entry::playerId);
    if (found != _ranking.end()) return static_cast<int>(found - _ranking.begin()) + 1;
    // No level is stored for a character, so standings() reads it from the character itself.
    _ranking.push_back({.playerId = character.id(), .name = baseData(character).name});
    return static_cast<int>(_ranking.size());
}

SimCamp PetBosses::campOf(const Entry& entry) {
    if (!entry.seed) {
        if (const auto character = _server.characters().find(entry.playerId))
            return BattleCamps::ofCharacter(*character, BOSS_FORMATION);
    }
    return BattleCamps::generated(entry.seed.value_or(0), entry.name, entry.level);
}

void PetBosses::onEntry(Session& session) {
    session.send(stateOf(*session.character));
}

void PetBosses::onFight(Session& session, const CS_PET_BOSS_FIGHT&) {
    if (Progress::refusesClosed(session, FuncId::PetBoss, CS_PET_BOSS_FIGHT::ID)) return;
    if (const auto refusal = fightRefusal()) return session.refuse(CS_PET_BOSS_FIGHT::ID, *refusal);
    // A reference to the kept state, so the changes after a win need no separate saving. After a
    // loss nothing in it moves, and the same stage can be tried again.
    SC_PET_BOSS_INFO& state = stateOf(*session.character);
    const auto stages = stagesOfRound();
    if (state.cur_stage > static_cast<int>(stages.size()))
        return session.refuse(CS_PET_BOSS_FIGHT::ID, BOSS_ALL_PASSED);
    const SimCamp mine = BattleCamps::ofCharacter(*session.character, BOSS_FORMATION);
    if (mine.members.empty()) return session.refuse(CS_PET_BOSS_FIGHT::ID, BOSS_EMPTY_FORMATION);
    const PetBossStageRow& row = *stages.at(static_cast<std::size_t>(state.cur_stage - 1));
    const SimCamp boss = StageCamps::of(row.name, row.formation_id, row.formation);
    // Kept apart because cur_stage moves on after a win, while the reply must still name the stage
    // that was fought.
    const int fought = state.cur_stage;
    const PetBattleReport report =
        _server.topic<BattleReports>().fight(mine, boss, PetFightConst::FightType::PetBoss, fought);
    std::vector<RewardRecord> awards;
    if (report.result == BOSS_WON) {
        // Compared before top_stage is raised. With top_stage 5, fighting stage 3 again pays the
        // normal award, and stage 6 pays the first-pass award once.
        awards = awardItems(fought > state.top_stage ? row.first_pai : row.normal_pai);
        _server.topic<Bag>().give(session, awards, BOSS_SOURCE);
        state.top_stage = std::max(state.top_stage, fought);
        ++state.cur_stage;
    }
    session.send(SC_PET_BOSS_FIGHT{.cur_stage = state.cur_stage,
                                   .fight_stage = fought,
                                   .top_stage = state.top_stage,
                                   .report = report,
                                   .reward_list = awards});
}

void PetBosses::onSweep(Session& session, const CS_PET_BOSS_SWEEP&) {
    if (Progress::refusesClosed(session, FuncId::PetBoss, CS_PET_BOSS_SWEEP::ID)) return;
    // A sweep moves the stages on as a fight does, so it keeps the same time.
    if (const auto refusal = fightRefusal()) return session.refuse(CS_PET_BOSS_SWEEP::ID, *refusal);
    SC_PET_BOSS_INFO& state = stateOf(*session.character);
    // Nothing is left to sweep once the current stage has reached the bound; this also stops a
    // second sweep on the same day.
    if (state.can_sweep_stage <= state.cur_stage) return;
    const auto stages = stagesOfRound();
    // The bound is exclusive and is held to the round's length. With can_sweep_stage 6, current
    // stage 3 and 20 stages, reached is min(6, 21) - 1 = 5: stages 3, 4 and 5 pay their normal
    // awards and the next fight is stage 6. A bound of 99 would stop at stage 20.
    const int reached = std::min(state.can_sweep_stage, static_cast<int>(stages.size()) + 1) - 1;
    std::vector<RewardRecord> awards;
    for (int stage = state.cur_stage; stage <= reached; ++stage) {
        for (const RewardRecord& award : awardItems(stages.at(static_cast<std::size_t>(stage - 1))->normal_pai))
            awards.push_back(award);
    }
    _server.topic<Bag>().give(session, awards, BOSS_SOURCE);
    state.cur_stage = reached + 1;
    // A bound set by stateOf() never lies beyond the stages passed, so this raises the top only
    // after the GM command has set a higher one.
    state.top_stage = std::max(state.top_stage, reached);
    session.send(SC_PET_BOSS_SWEEP{.cur_stage = state.cur_stage, .end_stage = reached, .reward_list = awards});
}

void PetBosses::onChallenge(Session& session, const CS_PET_BOSS_CHALLENGE_PLAYER& request) {
    if (Progress::refusesClosed(session, FuncId::PetBoss, CS_PET_BOSS_CHALLENGE_PLAYER::ID)) return;
    if (const auto refusal = fightRefusal()) return session.refuse(CS_PET_BOSS_CHALLENGE_PLAYER::ID, *refusal);
    Character& character = *session.character;
    // Read first because it puts the character on the list if he is missing, so both indexes used
    // for the swap exist.
    const int own = rankOf(character);
    // Only a place above one's own, held by one who has reached the same stage, is offered to be challenged.
    if (request.rank < 1 || request.rank >= own) return;
    // A copy, because the swap below changes who stands at this index and the defeated player is
    // still needed afterwards. Comparing his id with the requested one catches a list that changed
    // since the client last saw it.
    const Entry target = _ranking.at(static_cast<std::size_t>(request.rank - 1));
    if (target.playerId != request.player_id || topStageOf(target) != stateOf(character).top_stage) return;
    const SimCamp mine = BattleCamps::ofCharacter(character, BOSS_FORMATION);
    if (mine.members.empty()) return session.refuse(CS_PET_BOSS_CHALLENGE_PLAYER::ID, BOSS_EMPTY_FORMATION);
    // The opponent's camp is built from his stored character, so he need not be connected.
    const PetBattleReport report =
        _server.topic<BattleReports>().fight(mine, campOf(target), PetFightConst::FightType::PVP);
    if (report.result == BOSS_WON) {
        // Only the two change places: when rank 12 beats rank 5, they trade and ranks 6 to 11 stay
        // as they are. A lost challenge changes nothing.
        std::swap(_ranking.at(static_cast<std::size_t>(own - 1)),
                  _ranking.at(static_cast<std::size_t>(request.rank - 1)));
        if (!target.seed) {
            if (const auto other = _server.characters().find(target.playerId)) {
                if (const auto theirs = _server.playerOf(other->id())) {
                    // The defeated player now stands where the challenger stood, so the
                    // challenger's old rank is his new one.
                    theirs->send(SC_PET_BOSS_MY_RANK_CHANGE{own});
                    theirs->send(SC_PET_BOSS_RANK_CHANGED{});
                }
            }
        }
    }
    session.send(SC_PET_BOSS_CHALLENGE_PLAYER{.rank = rankOf(character), .report = report});
}

void PetBosses::addGmCommands() {
    Gm& gm = _server.topic<Gm>();
    gm.add("活动", "美人首领扫荡标记", "petbosssweep 5", [this](Session& session, const Gm::Arguments& arguments) {
        SC_PET_BOSS_INFO& state = stateOf(*session.character);
        // Sets the exclusive bound itself, so an argument of 5 allows a sweep up to stage 4.
        state.can_sweep_stage = arguments.get(0, 0);
        session.send(state);
    });
    gm.add("活动", "美人首领当前关卡", "petbossstage 1", [this](Session& session, const Gm::Arguments& arguments) {
        SC_PET_BOSS_INFO& state = stateOf(*session.character);
        state.cur_stage = std::max(1, arguments.get(0, 1));
        // Stages below the chosen one count as passed: choosing 8 raises top_stage to at least 7,
        // and winning stage 8 can then pay the first-pass award. A higher top_stage is never
        // lowered, so going back to stage 1 pays normal awards.
        state.top_stage = std::max(state.top_stage, state.cur_stage - 1);
        session.send(state);
    });
}

}  // namespace dev
