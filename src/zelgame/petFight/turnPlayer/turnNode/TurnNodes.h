// The three turns of a replay: the fighters walk in, the report's actions play one after the other, the end is told.
#pragma once

#include <vector>

#include "protocol/PetBattleRecords.h"
#include "zelgame/petFight/turnPlayer/turnNode/BaseTurnNode.h"

class AttackActionNode;
class BattleStage;
struct FighterMaps;

class InBattleTurnNode : public BaseTurnNode {
public:
    /// Puts every fighter outside its slot, attackers to the left and defenders to the right.
    explicit InBattleTurnNode(FighterMaps& fighters);
};

class FightTurnNode : public BaseTurnNode {
public:
    FightTurnNode(BattleStage& stage, FighterMaps& fighters, const std::vector<BattleAction>& actions);

    void execute() override;

    /// An action has started.
    Signal<const BattleAction&> reportChange;
    Signal<const std::vector<BattleEntrance>&> substitute;
    Signal<> substituteEnd;

private:
    void onActionNodeEnd() override;
    void startNext();

    std::size_t _next = 0;
};

class EndTurnNode : public BaseTurnNode {
public:
    EndTurnNode();

    /// Tells the whole game that the replay has ended; clearing it does so too.
    void execute() override;
    void clear() override;
};

namespace TurnNodeFactory {
std::unique_ptr<InBattleTurnNode> createInBattleNode(FighterMaps& fighters);
std::unique_ptr<FightTurnNode> createFightNode(BattleStage& stage, FighterMaps& fighters,
                                               const std::vector<BattleAction>& actions);
std::unique_ptr<EndTurnNode> createEndNode();
}  // namespace TurnNodeFactory
