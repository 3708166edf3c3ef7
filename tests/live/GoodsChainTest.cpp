/*
 * Walks a small in-memory chain of stages through dev::followChain, whose callback names the stage
 * to go to next or ends the walk with null, and checks that a link back to a stage already passed
 * ends it too.
 */
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "devserver/topics/shop/GoodsChain.h"

namespace {

struct ChainStage {
    int id = 0;
    int next = 0;
    int room = 0;
};

// Three stages whose last leads back to the first: a fault of the data that a walk must survive.
class GoodsChain : public ::testing::Test {
protected:
    std::map<int, ChainStage> stages{{1, {1, 2, 2}}, {2, {2, 3, 3}}, {3, {3, 1, 0}}};

    // Null for an id that no stage has, such as the next of 0 that closes a chain in the last
    // test.
    Ptr<const ChainStage> find(int id) const {
        const auto found = stages.find(id);
        return found == stages.end() ? nullptr : &found->second;
    }
};

TEST_F(GoodsChain, AWalkPastSoldOutStagesEndsWhereALoopWouldComeRound) {
    for (auto& [id, stage] : stages) stage.room = 0;
    std::vector<int> visited;
    dev::followChain(find(1), [&](const ChainStage& stage) -> Ptr<const ChainStage> {
        visited.push_back(stage.id);
        return stage.room == 0 ? find(stage.next) : nullptr;
    });
    EXPECT_EQ(visited, (std::vector{1, 2, 3}));
}

TEST_F(GoodsChain, UnitsAlongALoopTakeEachStagesRoomOnce) {
    int wanted = 10;
    int taken = 0;
    dev::followChain(find(1), [&](const ChainStage& stage) -> Ptr<const ChainStage> {
        const int units = std::min(wanted - taken, stage.room);
        taken += units;
        // Of 10 wanted, stage 1 gives 2 and stage 2 gives 3; stage 3 gives 0 of its 0, which
        // counts as emptied too, so the callback asks for stage 1 again.
        return units == stage.room ? find(stage.next) : nullptr;
    });
    EXPECT_EQ(taken, 5) << "the first two stages' limits, each once";
}

TEST_F(GoodsChain, AChainWithoutALoopIsFollowedToTheStageThatStops) {
    stages.at(3).next = 0;
    stages.at(3).room = 1;
    std::vector<int> visited;
    dev::followChain(find(2), [&](const ChainStage& stage) -> Ptr<const ChainStage> {
        visited.push_back(stage.id);
        return find(stage.next);
    });
    EXPECT_EQ(visited, (std::vector{2, 3}));
}

}  // namespace
