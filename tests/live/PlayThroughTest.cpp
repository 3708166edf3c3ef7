// A newcomer's first hour, played through the screen over real sockets.
#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "live/support/Playing.h"
#include "support/WidgetSearch.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/GuideModel.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/guide/view/GuideArrowView.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/task/TaskController.h"

namespace {

class PlayThrough : public AgainstServer {
protected:
    static constexpr int FIRST_TASK = 20001;
    static constexpr int PET_TASK = 20005;
    static constexpr int LAST_TASK = 20011;
    /// The levelling tutorial's step that uses an experience book.
    static constexpr int BOOK_STEP = 3;
    /// How long, in frames, the front window stays the same before a running tutorial lets the task be tapped.
    static constexpr int GUIDE_PATIENCE = 3 * 20;

    PlayThrough() : AgainstServer(Link::Sockets, {.story = true}) {}

    static const TaskController& tasks() { return TaskController::get(); }
    static bool wearsWeapon() {
        return static_cast<bool>(BagModel::get().getPlayerEquipOnBodyByPos(BagDefine::PlayerEquipType::Weapon));
    }

    bool clickIfReachable(std::string_view path) { return clickIfReachable(findWidget(path)); }
    bool clickIfReachable(Ptr<zel::Widget> target) {
        if (!target || !target->isVisible() || WidgetSearch::findObstacle(*target, target->getScreenCenter()))
            return false;
        click(target);
        return true;
    }
    /// In a dungeon, the arrow of a passed run points at the way out.
    bool followDungeonArrow() {
        const auto arrow = GuideController::get().getCurrentArrow();
        return arrow && MapTypeUtil::isInDup() && clickIfReachable(arrow->getTarget());
    }

    static bool awaitsRaise() {
        const GuideStep current = GuideController::getModel().getCurGuideStep();
        return current.guideId == GuideDefine::GUIDE_ID::PET_LVUP_GUIDE && current.guideIndex == BOOK_STEP;
    }

    /// For a beginner's equipment the quick-use card leads to the character window, where it is put on.
    bool wearOfferedPiece() {
        if (!game().ui().isOpened("CharacterView")) return _hasWorn = false;
        if (_hasWorn) return clickIfReachable("btn_close");
        return _hasWorn = clickIfReachable("btnWare") || !isVisible("btnWare");
    }

    /// Follows the guides, accepts what is offered, taps shows away, and taps the story's task when nothing happens.
    void act() {
        // A tutorial's arrow is followed; the guild window that joining opens is closed again, and so is the pet
        // window.
        if (clickIfReachable("guideBtn") || followDungeonArrow()) return;
        // A showcase of something new is taken, which sends it flying to its button.
        if (clickIfReachable("btnReceive")) return;
        // A new companion is kept.
        if (game().ui().isOpened("PetObtainedSmallView") && clickIfReachable("btnGet")) return;
        if (game().ui().isOpened("GuildView")) return game().ui().close("GuildView");
        // The pet window that a book's quick use opens is left again, but not while the levelling tutorial waits for
        // the answer to its book: the server's raise shows the tutorial's next step in it.
        if (game().ui().isOpened("PetViewMaster") && !awaitsRaise()) return game().ui().close("PetViewMaster");
        if (clickIfReachable("btn_relivepoint") || clickIfReachable("btn_sure") || clickIfReachable("btn_ok")) return;
        if (wearOfferedPiece() || clickIfReachable("btnUse")) return;
        // Windows that a guide, the task or an unlock opens on the way, and that the player leaves again.
        for (const char* window : {"GuildNotJoinView", "MiniMapView", "ChargeGiftView"}) {
            if (game().ui().isOpened(window) && clickIfReachable("btn_close")) return;
        }
        // The notice of an activity that has begun is put aside, and a passed story dungeon's result leads on.
        for (const char* window : {"ActivityNoticeView", "DupTyroSuccessView"}) {
            if (game().ui().isOpened(window) && clickIfReachable("btnClose")) return;
        }
        // An appearance that an item gives shows its result.
        if (game().ui().isOpened("ChangeAppearanceLvUpView") && clickIfReachable("Panel/close")) return;
        if (game().ui().getHasUIOpening() || isVisible("wtBg")) return tap({640, 20});
        if (MainPlayerStateUtil::getPlayerIsIdle() && isGuideSettled()) clickIfReachable("taskPanel_1/title");
    }

    /// Tapping the task ends a tutorial that waits for what the server sends next (the second companion, say), so
    /// while one runs the task is tapped only once the front window has stayed the same a while: under load the
    /// server's packet can come a second of play late.
    bool isGuideSettled() const {
        return !GuideController::get().getGuideState() || _frame - _frontSince >= GUIDE_PATIENCE;
    }

    void watchFront() {
        const auto& opened = game().ui().getOpenedUIs();
        const std::string front = opened.empty() ? std::string{} : std::string{opened.back()->getName()};
        if (front != _front) {
            _front = front;
            _frontSince = _frame;
        }
    }

    void playUntil(const std::function<bool()>& isDone) {
        constexpr int FRAMES_A_SECOND = 20;
        constexpr int PATIENCE = 900 * FRAMES_A_SECOND;
        for (int frame = 1; !isDone(); ++frame) {
            ensure(frame < PATIENCE, fmt::format("stuck after task {}, with {} in front", tasks().getLastTaskID(),
                                                 game().ui().getOpenedUIs().back()->getName()));
            if (frame % FRAMES_A_SECOND == 0) act();
            step(1.0 / FRAMES_A_SECOND);
            ++_frame;
            watchFront();
            maps.insert(MainPlayData::get().mapId);
            const GuideModel& guide = GuideController::getModel();
            guideSteps.emplace(guide.getCurGuideStep().guideId, guide.getCurGuideStep().guideIndex);
            shownSteps.emplace(guide.getDoingGuideStep().guideId, guide.getDoingGuideStep().guideIndex);
        }
    }

    std::set<int> maps;
    /// Every guide step that was current on the way.
    std::set<std::pair<int, int>> guideSteps;
    /// Every guide step that was shown or run on the way.
    std::set<std::pair<int, int>> shownSteps;

private:
    bool _hasWorn = false;
    /// The frames played so far, and the window in front with the frame since which it has been there.
    int _frame = 0;
    std::string _front;
    int _frontSince = 0;
};

TEST_F(PlayThrough, TheStoryIsPlayedToItsEndAndTheNextAccountInheritsNothing) {
    playUntil([] { return wearsWeapon(); });
    playUntil([] { return SceneController::getMainPetVo() && MainPlayerStateUtil::getPlayerIsAttack(); });
    EXPECT_GE(tasks().getLastTaskID(), PET_TASK);

    cutConnection();
    advanceUntil([this] { return !isInGame(); });
    advanceUntil([this] { return isInGame(); });
    EXPECT_TRUE(wearsWeapon());
    // The last hand-in starts the wings' guide, which the player follows to its end.
    playUntil([] {
        return tasks().getLastTaskID() == LAST_TASK && tasks().getMainTaskID() == 0 &&
               !GuideController::get().getGuideState();
    });
    EXPECT_EQ(maps, (std::set{101, 102, 103, 2001})) << "the story dungeon is on the way";
    // The guides that start along the chain were met, those of the pet and the mount windows up to the step after
    // which their windows wait to be closed, and none is left running.
    namespace Id = GuideDefine::GUIDE_ID;
    for (const int guide :
         {Id::MOUNT_GAIN_GUIDE, Id::ARM_GET_GUIDE, Id::PET_GAIN_GUIDE, Id::GUILD_OPEN_GUIDE, Id::DRESS_OPEN_GUIDE}) {
        EXPECT_TRUE(std::ranges::any_of(guideSteps, [guide](const auto& met) { return met.first == guide; })) << guide;
    }
    EXPECT_TRUE(guideSteps.contains({Id::MOUNT_GUIDE1, 4}));
    EXPECT_TRUE(shownSteps.contains({Id::WING_ADVANCE_GUIDE, 1}));
    EXPECT_TRUE(guideSteps.contains({Id::PET_LVUP_GUIDE, 4}));
    EXPECT_TRUE(guideSteps.contains({Id::PET_COMB_GUIDE, 2}));
    EXPECT_FALSE(GuideController::get().getGuideState());
    EXPECT_GE(MainPlayData::get().level, 25);

    returnToLogin();
    logIn("second");
    EXPECT_EQ(MainPlayData::get().level, 1);
    EXPECT_EQ(tasks().getMainTaskID(), FIRST_TASK);
    EXPECT_FALSE(wearsWeapon());
    EXPECT_TRUE(PetModel::get().getPetsInOrder().empty());
    EXPECT_FALSE(SceneController::getMainPetVo());
}

}  // namespace
