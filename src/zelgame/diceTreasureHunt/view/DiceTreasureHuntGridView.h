// The dice board: the start and the twenty-five grids with their lights and closed boxes, the final box's awards and
// the avatar. After a throw it walks the avatar grid by grid, claims each box it enters and lets its awards rise,
// and at the end opens the encounter and the result windows. It opens its control panel as a child.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/Timer.h"
#include "core/mvc/BaseView.h"
#include "layout/TreasureHuntMap.h"

class PlayerIo;
namespace Event {
struct PlayerReachedOnePath;
}  // namespace Event

class DiceTreasureHuntGridView : public View<layout::TreasureHuntMap> {
public:
    static constexpr float AvatarScale = 0.7F;
    static constexpr double WalkDelay = 0.5;

    explicit DiceTreasureHuntGridView(const ViewContext& context);
    ~DiceTreasureHuntGridView() override;

    void active();
    void deactive() override;

    int getCurGridIndex() const { return _curGridIndex; }
    /// Where the avatar stands on a grid, in the avatar's panel.
    engine::Vec2 gridPoint(int grid) const;
    const PlayerIo& getPlayerIo() const { return *_playerIo; }

private:
    void onCreate() override;
    void addAllGlobalEventHandler() override;

    Ptr<zel::Widget> grid(int index) const;
    void placeAvatar();
    void faceNextGrid();
    void markReached(int grid);
    void onThrowDiceFinished();
    void walk();
    void onReachedOnePath(const Event::PlayerReachedOnePath& event);
    void onReachedDestination();
    void playGainAnimation(int grid);
    void cancelDelays();

    int _curGridIndex = 1;
    int _lastGridIndex = -1;
    std::unique_ptr<PlayerIo> _playerIo;
    TimerId _diceDelayTimer = 0;
    std::map<int, TimerId> _awardItemDealyTimer;
};
