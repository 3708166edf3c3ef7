/*
 * Counts ended actions against the number registered, so registAction() has to be done before
 * execute() starts.
 */
#include "zelgame/petFight/turnPlayer/turnNode/BaseTurnNode.h"

void BaseTurnNode::registAction(std::unique_ptr<BaseActionNode> action) {
    action->actionNodeEnd.connect({this, [this] { onActionNodeEnd(); }});
    _actions.push_back(std::move(action));
}

void BaseTurnNode::execute() {
    if (_actions.empty()) return turnEnd();
    for (const auto& action : _actions) action->execute();
}

void BaseTurnNode::onActionNodeEnd() {
    if (++_ended == static_cast<int>(_actions.size())) turnEnd();
}

void BaseTurnNode::turnEnd() {
    if (!_isCleared) turnNodeEnd.emit(_turnType);
}

void BaseTurnNode::clear() {
    // Set first, so that an end reported while the actions are being cleared cannot emit
    // turnNodeEnd.
    _isCleared = true;
    dropCallbacks();
    for (const auto& action : _actions) action->clear();
}
