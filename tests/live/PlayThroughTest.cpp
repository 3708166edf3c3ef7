// A newcomer's first hour, played through the screen over real sockets.
#include <set>

#include "live/support/Playing.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/hud/view/HudView.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"
#include "zelgame/task/TaskController.h"

namespace {

class PlayThrough : public AgainstServer {
protected:
    static constexpr int FIRST_TASK = 20001;
    static constexpr int PET_TASK = 20005;
    static constexpr int LAST_TASK = 20011;

    PlayThrough() : AgainstServer(Link::Sockets, {.story = true}) {}

    static const TaskController& tasks() { return TaskController::get(); }
    static bool wearsWeapon() {
        return static_cast<bool>(BagModel::get().getPlayerEquipOnBodyByPos(BagDefine::PlayerEquipType::Weapon));
    }

    /// Taps away what covers the HUD, and then the story's task.
    void tapStoryTask() {
        advanceUntil([] { return tasks().hasTask(); });
        advanceUntil([this] {
            advance(1s);
            if (game().ui().getHasUIOpening()) tap({640, 20});
            return !game().ui().getHasUIOpening() && isVisible("taskPanel_1");
        });
        click("taskPanel_1/title");
    }

    /// Lets the story run, and accepts whatever the quick-use card offers.
    void playUntil(const std::function<bool()>& isDone) {
        constexpr double PATIENCE = 600;
        constexpr double COARSE_FRAME = 1.0 / 20;
        for (double waited = 0; !isDone(); waited += COARSE_FRAME) {
            ensure(waited < PATIENCE, fmt::format("stuck after task {}, with {} in front", tasks().getLastTaskID(),
                                                  game().ui().getOpenedUIs().back()->getName()));
            if (const auto use = findWidget("btnUse")) tap(use->getScreenCenter());
            step(COARSE_FRAME);
            maps.insert(MainPlayData::get().mapId);
        }
    }

    std::set<int> maps;
};

TEST_F(PlayThrough, TheStoryIsPlayedToItsEndAndTheNextAccountInheritsNothing) {
    tapStoryTask();
    playUntil([] { return tasks().getLastTaskID() > PET_TASK && MainPlayerStateUtil::getPlayerIsAttack(); });
    EXPECT_TRUE(wearsWeapon());
    EXPECT_TRUE(SceneController::getMainPetVo());
    inspect<HudView>("story");

    cutConnection();
    advanceUntil([this] { return !isInGame(); });
    advanceUntil([this] { return isInGame(); });
    EXPECT_TRUE(wearsWeapon());
    tapStoryTask();
    playUntil([] { return tasks().getLastTaskID() == LAST_TASK && tasks().getMainTaskID() == 0; });
    EXPECT_EQ(maps, (std::set{101, 102, 103}));
    EXPECT_GE(MainPlayData::get().level, 25);

    returnToLogin();
    logIn("second");
    EXPECT_EQ(MainPlayData::get().level, 1);
    EXPECT_EQ(tasks().getMainTaskID(), FIRST_TASK);
    EXPECT_FALSE(wearsWeapon());
    EXPECT_TRUE(PetModel::get().petDataList.empty());
    EXPECT_FALSE(SceneController::getMainPetVo());
}

}  // namespace
