// Plays one action of a battle report: substitutes coming in, a change of body, or an attack or skill with what it
// does to its targets. Which of them is the action's form; the damage, heals and buffs are its hurt phase.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Ptr.h"
#include "protocol/PetBattleRecords.h"
#include "zelgame/petFight/turnPlayer/actionNode/BaseActionNode.h"
#include "zelgame/petFight/turnPlayer/actionNode/PieceCounter.h"
#include "zelgame/petFight/turnPlayer/actionNode/Projectiles.h"

class ActionForm;
class BattleStage;
class HurtPhase;
class PetObject;
struct FighterMaps;
struct SkillRow;

class AttackActionNode : public BaseActionNode {
public:
    AttackActionNode(BattleStage& stage, const BattleAction& action, FighterMaps& fighters);
    ~AttackActionNode() override;

    void execute() override;
    /// Also takes away its projectiles in flight.
    void clear() override;
    const BattleAction& getReport() const { return _action; }

    /// Substitutes are to be made for these entrants; the node then places and walks them.
    Signal<const std::vector<BattleEntrance>&> substitute;
    Signal<> substituteEnd;

    // What its form and hurt phase share.
    BattleStage& stage() { return _stage; }
    FighterMaps& fighters() { return _fighters; }
    Projectiles& projectiles() { return _projectiles; }
    const PieceCounter& pieces() const { return _pieces; }
    Ptr<const SkillRow> skill() const { return _skill; }
    int skillEffect() const;
    Ptr<PetObject> actor();
    Ptr<PetObject> firstTarget();
    /// The action ends when this many pieces are done.
    void expectPieces(int pieces);
    void pieceDone();
    void finish() { end(); }
    void wait(double seconds, std::function<void()> then) { after(seconds, std::move(then)); }
    /// Takes the lasting effects of the buffs that end in this action off their targets.
    void removeTimedOutBuffs();
    /// A name of its own for each effect that it places.
    std::string nextEffectName();

private:
    void logDiagnostics();
    std::unique_ptr<ActionForm> chooseForm();

    BattleStage& _stage;
    BattleAction _action;
    FighterMaps& _fighters;
    Ptr<const SkillRow> _skill;
    PieceCounter _pieces;
    Projectiles _projectiles;
    std::unique_ptr<ActionForm> _form;
    std::unique_ptr<HurtPhase> _hurts;
    int _effectsPlaced = 0;
};
