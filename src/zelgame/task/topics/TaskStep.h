// The next step of one task, chosen by how far it has come and by the kind of its target.
#pragma once

#include <optional>

#include "protocol/TaskProtocol.h"
#include "zelgame/task/model/AutoDoState.h"
#include "zelgame/task/topics/TaskTravel.h"

struct TaskRow;

class TaskStep {
public:
    TaskStep(const TaskRow& row, TravelMode mode);

    /// Gives the task that is to be done in its place, or 0.
    int run() const;

    /// Sends the player to an NPC, and remembers what for.
    static void visit(int mapId, int npcId, NpcAction action, TravelMode mode = {}, engine::Vec2 standPoint = {});

private:
    void fetch() const;
    void handIn() const;
    void handInBounty() const;
    void pursue() const;
    void talk() const;
    void workAtTarget(void (*work)(int id)) const;
    void enterStoryDungeon() const;
    void clearBountyDungeon() const;
    void openWindowOfTarget() const;

    bool offersFlight() const;
    /// Answers whether it has been offered.
    bool offerFlight(int mapId) const;
    engine::Vec2 targetPoint() const;
    engine::Vec2 endPoint() const;

    const TaskRow& _row;
    TravelMode _mode;
    std::optional<TaskRecord> _record;
    TaskContentEntry _target;
};
