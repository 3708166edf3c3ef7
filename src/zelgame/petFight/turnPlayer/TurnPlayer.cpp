/*
 * Plays a battle report as three turns in a row: entering the field, fighting and ending. start
 * builds the fighters and stacks the turns, and a turn that ends schedules the next one after a
 * short gap. Substitutes are created only when the fight turn announces them, in maps apart from
 * the starters. Stopping clears the turns first and leaves the fighters standing, so that skip can
 * still set their final health; clearObjects then removes them.
 */
#include "zelgame/petFight/turnPlayer/TurnPlayer.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/managers/TimerManager.h"
#include "platform/base/Log.h"
#include "schema/formation.h"
#include "zelgame/petFight/PetFightController.h"
#include "zelgame/petFight/PetFightUtil.h"
#include "zelgame/petFight/model/vo/PFMonsterVo.h"
#include "zelgame/petFight/model/vo/PFPetVo.h"
#include "zelgame/petFight/turnPlayer/BattleStage.h"
#include "zelgame/petFight/turnPlayer/TurnPlayerConst.h"
#include "zelgame/petFight/turnPlayer/actionNode/FightAreaEffects.h"
#include "zelgame/petFight/turnPlayer/turnNode/TurnNodes.h"

namespace {

using PetFightConst::CampType;

constexpr int CORE_EFFECT = 70076;
constexpr int TITLE_ORDER = 99999;

// A member of unknown kind is treated as a pet, and one without a template is still returned, so a
// flawed report costs a log entry and not a fighter.
Shared<PFBaseVo> voOf(const BattleMember& member, CampType camp) {
    Shared<PFBaseVo> vo;
    if (member.type == PetFightConst::ObjectType::Monster) {
        vo = makeShared<PFMonsterVo>(camp);
    } else {
        if (member.type != PetFightConst::ObjectType::Pet)
            Logger::logOnce(LL_WARN, fmt::format("battle member {} is of unknown kind {}", member.id, member.type));
        vo = makeShared<PFPetVo>(camp);
    }
    vo->initByData(member);
    if (!vo->hasConfig())
        Logger::logOnce(LL_WARN,
                        fmt::format("battle member {} has the unknown template {}", member.id, member.pet_tid));
    vo->setDir(camp == CampType::Attacker ? Directions::Right : Directions::Left);
    return vo;
}

}  // namespace

TurnPlayer::TurnPlayer(BattleStage& stage) : _stage(stage) {}

TurnPlayer::~TurnPlayer() {
    clearAll();
}

// Fighters left from an earlier report would make createFighter refuse the same ids, so they have
// to be cleared before a new start.
void TurnPlayer::start(const PetBattleReport& report) {
    // clearActions leaves this true, and runNextTurn would then return without playing.
    _isCleared = false;
    // The camps are copied because the core effects and the substitutes read them long after this
    // call.
    _attackCamp = report.attack_camp;
    _defendCamp = report.defend_camp;
    for (const BattleMember& member : _attackCamp.members)
        createFighter(member, CampType::Attacker, _fighters.attackers);
    for (const BattleMember& member : _defendCamp.members)
        createFighter(member, CampType::Defender, _fighters.defenders);

    auto inBattle = TurnNodeFactory::createInBattleNode(_fighters);
    auto fight = TurnNodeFactory::createFightNode(_stage, _fighters, report.action_list);
    auto end = TurnNodeFactory::createEndNode();
    fight->reportChange.connect({this, [this](const BattleAction& action) { _stage.updateReportInfo(action); }});
    fight->substitute.connect({this, &TurnPlayer::onSubstitute});
    fight->substituteEnd.connect({this, [this] { _stage.endSubstitute(); }});
    for (BaseTurnNode* turn : std::initializer_list<BaseTurnNode*>{inBattle.get(), fight.get(), end.get()})
        turn->turnNodeEnd.connect({this, &TurnPlayer::onTurnNodeEnd});
    // Stacked in reverse, since runNextTurn takes turns from the back: entering runs first, the
    // end last.
    _turns.push_back(std::move(end));
    _turns.push_back(std::move(fight));
    _turns.push_back(std::move(inBattle));
    runNextTurn();
}

// The first member with an id wins; a second one gets null and leaves the first untouched. A slot
// outside the field is only logged, as getPos places it at slot 0. Without a fight area the
// fighter is still made and kept, but has no render object or title.
Ptr<PetObject> TurnPlayer::createFighter(const BattleMember& member, CampType camp, FighterMaps::Map& into) {
    if (_fighters.isStarter(member.id) || _fighters.attackerSubstitutes.contains(member.id) ||
        _fighters.defenderSubstitutes.contains(member.id)) {
        Logger::logOnce(LL_WARN, fmt::format("battle member {} is named twice", member.id));
        return nullptr;
    }
    if (member.pos < 0 || member.pos >= PetFightConst::SLOTS)
        Logger::logOnce(LL_WARN, fmt::format("battle member {} stands on slot {}", member.id, member.pos));
    auto fighter = std::make_unique<PetObject>(voOf(member, camp));
    const auto area = _stage.getFightArea();
    if (area) {
        fighter->createRenderObject(area);
        if (const auto pattern = _stage.getTitleTemplate(camp)) {
            const auto title = pattern->clone();
            // The running number keeps the titles' names distinct under their common parent.
            title->setName("title" + std::to_string(_titleCount++));
            area->addChild(title);
            title->setLocalZOrder(TITLE_ORDER);
            title->setVisible(true);
            fighter->bindTitle(title);
        }
    }
    // Taken before the move, which empties the unique_ptr but leaves the fighter at the same
    // address.
    const Ptr<PetObject> made = fighter.get();
    into[member.id] = std::move(fighter);
    return made;
}

// The turn is held in _currentTurn while it plays, and the one before it is destroyed by the
// assignment.
void TurnPlayer::runNextTurn() {
    if (_isCleared || _turns.empty()) return;
    _currentTurn = std::move(_turns.back());
    _turns.pop_back();
    _currentTurn->execute();
}

// The skip button and the core effects wait until the entering turn is over.
void TurnPlayer::onTurnNodeEnd(int turnType) {
    if (turnType == TurnPlayerConst::TurnType::InBattle) {
        _stage.startEffect();
        _stage.setSkipVisible(true);
        showCoreEffect(_attackCamp, CampType::Attacker);
        showCoreEffect(_defendCamp, CampType::Defender);
    }
    // The next turn starts from a timer and not from here, because runNextTurn would destroy the
    // turn whose signal is still being emitted.
    game().timerManager().delayToTime({this, [this](double) { runNextTurn(); }}, TurnPlayerConst::TurnGapSeconds);
}

// The effect shows only if a starting member stands on the formation's kernel slot. With kernel 4
// it is placed at (300, 260) for the attackers and at (980, 260) for the defenders.
void TurnPlayer::showCoreEffect(const BattleCamp& camp, CampType side) {
    const auto formation = ConfigManager::getFormationData(camp.formation);
    if (!formation) return;
    const bool isHeld =
        std::ranges::any_of(camp.members, [&](const BattleMember& m) { return m.pos == formation->kernel; });
    if (!isHeld) return;
    const auto effect =
        FightAreaEffects::place(_stage.getFightArea(), CORE_EFFECT, PetFightUtil::getPos(formation->kernel, side),
                                {.loops = true, .name = side == CampType::Attacker ? "coreA" : "coreD"});
    if (effect) _coreEffects.emplace_back(effect.get());
}

int TurnPlayer::coreEffectCount() const {
    // An entry whose widget has gone tests false, so it is not counted although it stays in the
    // list.
    return static_cast<int>(std::ranges::count_if(_coreEffects, [](const auto& effect) { return !!effect; }));
}

// The attackers' substitutes are searched first; the defenders' are tried only if the id is not
// listed there.
void TurnPlayer::onSubstitute(const std::vector<BattleEntrance>& entrants) {
    for (const BattleEntrance& entrant : entrants) {
        if (enterSubstitute(entrant, _attackCamp, CampType::Attacker, _fighters.attackerSubstitutes)) continue;
        enterSubstitute(entrant, _defendCamp, CampType::Defender, _fighters.defenderSubstitutes);
    }
    _stage.startSubstitute();
}

// True means that this camp lists the entrant, even if createFighter refused it as a duplicate, so
// the other camp is not tried for it.
bool TurnPlayer::enterSubstitute(const BattleEntrance& entrant, const BattleCamp& camp, CampType side,
                                 FighterMaps::Map& into) {
    const auto member = std::ranges::find(camp.substitutes, entrant.actor_id, &BattleMember::id);
    if (member == camp.substitutes.end()) return false;
    // The slot named by the entrance replaces the one that the substitute had in its camp's list.
    if (const auto fighter = createFighter(*member, side, into)) fighter->getVo()->setPos(entrant.entrance_pos);
    return true;
}

void TurnPlayer::update(double seconds) {
    _fighters.forEach([seconds](PetObject& fighter) { fighter.update(seconds); });
}

// The turns are stopped before the health is set, so that none of them goes on changing it. setHp
// clamps the unclamped result: a fighter that the report leaves at -80 shows 0. Substitutes have
// no result and keep the health they had.
void TurnPlayer::skip() {
    clearActions();
    const auto health = PetFightController::get().getBattleResult();
    for (FighterMaps::Map* map : {&_fighters.attackers, &_fighters.defenders}) {
        for (auto& [id, fighter] : *map) {
            if (const auto found = health.find(id); found != health.end()) fighter->getVo()->setHp(found->second);
        }
    }
}

void TurnPlayer::clearActions() {
    // Set before anything is cleared, so that a call to runNextTurn from here on does nothing.
    _isCleared = true;
    dropCallbacks();
    // An end turn among them tells the replay's end.
    auto turns = std::move(_turns);
    // The turns are cleared from local lists, so code that their clearing calls back finds no
    // turns left in this object.
    _turns.clear();
    for (const auto& turn : turns) turn->clear();
    if (auto current = std::move(_currentTurn)) current->clear();
}

// A core effect may already have gone with the screen's widgets, so each is checked before it is
// destroyed.
void TurnPlayer::clearObjects() {
    _fighters.clear();
    for (const auto& effect : _coreEffects) {
        if (const Ptr<zel::SpriteWidget> shown = effect) shown->destroy();
    }
    _coreEffects.clear();
}

// The order matters: the turns were given the fighters to work on, so they are cleared while the
// fighters still exist.
void TurnPlayer::clearAll() {
    clearActions();
    clearObjects();
}
