// The expedition room, a page of the pet dungeon's frame: three doors, one a scene, each with the look of its state,
// its trip's count-down, its book and the awards it may give; a door leads to its scene, claims its events or its
// award. A ranking of the first days may open it to point at the award that helps it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/Timer.h"
#include "core/mvc/BaseView.h"
#include "layout/AdventureNew.h"
#include "platform/base/Numbers.h"
#include "zelgame/explore/ExploreDefine.h"

struct ExploreSceneRecord;

class ExploreView : public View<layout::AdventureNew> {
public:
    using View::View;

    /// The tab's id, and a rank type of the first days' rankings.
    void active(int viewIndex = 2, std::optional<int> rankType = {});
    void deactive() override;
    void guideGotoExplore();

private:
    using Door = layout::AdventureNew::Door;
    enum StatePanel { GetAward = 0, Go = 1, Locked = 2, Trip = 3 };
    enum DoorPicture { Open = 0, Shut = 1 };

    struct DoorClock {
        std::int64_t secondsLeft = 0;
        std::int64_t fullLength = 0;
        TimerId timer = 0;
    };

    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void buildDoor(int scene);
    void fillAwards(int scene);
    void refreshView();
    void refreshDoor(const ExploreSceneRecord& record);
    void startClock(int scene, const ExploreSceneRecord& record);
    void tickClock(int scene);
    void showClock(int scene);
    void stopClocks();
    void startBookMotion();
    void onDoorTapped(int scene);
    void openScene(int scene);

    void checkActivityPromtRankGuide(int rankType);
    void removeRankGuide();

    const Door& door(int scene) const { return nth(_ui.door, scene); }

    std::array<DoorClock, ExploreDefine::SceneCount> _clocks{};
    std::array<float, ExploreDefine::SceneCount> _bookHeights{};
    Weak<zel::Widget> _rankArrowAnchor;
    TimerId _rankDelay = 0;
    TimerId _rankHold = 0;
};
