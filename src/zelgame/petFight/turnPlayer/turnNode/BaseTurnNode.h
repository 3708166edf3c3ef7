// One turn of a replay, which runs its actions and reports its end once. Cleared, it clears its actions and runs no
// more of them.
#pragma once

#include <memory>
#include <vector>

#include "platform/base/Owner.h"
#include "platform/base/Signal.h"
#include "zelgame/petFight/turnPlayer/actionNode/BaseActionNode.h"

class BaseTurnNode : public Owner {
public:
    explicit BaseTurnNode(int turnType) : _turnType(turnType) {}
    BaseTurnNode(const BaseTurnNode&) = delete;
    BaseTurnNode& operator=(const BaseTurnNode&) = delete;
    virtual ~BaseTurnNode() = default;

    void registAction(std::unique_ptr<BaseActionNode> action);
    /// Runs every action at once; ends when all have ended, or at once without any.
    virtual void execute();
    virtual void clear();
    const std::vector<std::unique_ptr<BaseActionNode>>& getActions() const { return _actions; }
    int getTurnType() const { return _turnType; }
    bool isCleared() const { return _isCleared; }

    /// With the turn's type.
    Signal<int> turnNodeEnd;

protected:
    virtual void onActionNodeEnd();
    void turnEnd();
    int endedActions() const { return _ended; }

private:
    std::vector<std::unique_ptr<BaseActionNode>> _actions;
    int _ended = 0;
    int _turnType;
    bool _isCleared = false;
};
