// Plays one battle report on the battle screen: makes a fighter for every starting member, walks them in, plays the
// report's actions one after the other and tells the end. The screen keeps one for every report it shows.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "platform/base/Owner.h"
#include "platform/ui/SpriteWidget.h"
#include "protocol/PetBattleRecords.h"
#include "zelgame/petFight/turnPlayer/FighterMaps.h"

class BaseTurnNode;
class BattleStage;

class TurnPlayer : public Owner {
public:
    explicit TurnPlayer(BattleStage& stage);
    TurnPlayer(const TurnPlayer&) = delete;
    TurnPlayer& operator=(const TurnPlayer&) = delete;
    ~TurnPlayer();

    /// On a field that `clearAll` has cleared.
    void start(const PetBattleReport& report);
    /// One frame of every fighter's movement.
    void update(double seconds);
    /// Ends the replay at once and leaves every starting fighter at the health the report ends with.
    void skip();
    void clearActions();
    void clearObjects();
    void clearAll();

    FighterMaps& fighters() { return _fighters; }
    bool isCleared() const { return _isCleared; }
    /// The looping core effects of the two camps, once the walk-in has ended.
    int coreEffectCount() const;

private:
    Ptr<PetObject> createFighter(const BattleMember& member, PetFightConst::CampType camp, FighterMaps::Map& into);
    void runNextTurn();
    void onTurnNodeEnd(int turnType);
    void showCoreEffect(const BattleCamp& camp, PetFightConst::CampType side);
    void onSubstitute(const std::vector<BattleEntrance>& entrants);
    bool enterSubstitute(const BattleEntrance& entrant, const BattleCamp& camp, PetFightConst::CampType side,
                         FighterMaps::Map& into);

    BattleStage& _stage;
    BattleCamp _attackCamp;
    BattleCamp _defendCamp;
    FighterMaps _fighters;
    /// Taken from the back: walk-in, fight, end.
    std::vector<std::unique_ptr<BaseTurnNode>> _turns;
    std::unique_ptr<BaseTurnNode> _currentTurn;
    int _titleCount = 0;
    bool _isCleared = true;
    std::vector<Weak<zel::SpriteWidget>> _coreEffects;
};
