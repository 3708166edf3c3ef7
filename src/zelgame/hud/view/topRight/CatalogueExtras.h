// What the activity buttons have beyond their rows: highlights, a state picture, daily marks, loop pictures, and the
// tests on bag, shop and rank changes.
#pragma once

#include <optional>

#include "core/Timer.h"
#include "layout/Hudtopright.h"
#include "zelgame/hud/view/HudPart.h"

class ActivityButtons;
class ActivityCatalogue;

namespace Event {
struct BagRefresh;
struct ShopTabRedChange;
}  // namespace Event

/// The glow on the recharge folder and on its first-pay and fund sons, until each son is tapped once a showing.
class RechargeHighlight : public HudPart {
public:
    RechargeHighlight(ActivityButtons& buttons, const layout::Hudtopright& ui);

    void activate();
    bool isSonHighlighted(int btnId) const;
    void refreshBtnCZDLEffect();
    void onClicked(int btnId);

private:
    void refreshFirstPayIcon();
    void refreshFirstPayWindow(int funcId);

    ActivityButtons& _buttons;
    const layout::Hudtopright& _ui;
    bool _isShowFirstPayEffect = true;
    bool _isShowExtInvestEffect = true;
};

/// The picture on the pet dungeon's button: idle, fighting by itself, or out exploring; both take turns.
class PetDungeonStatePicture : public HudPart {
public:
    enum State { Idle = 0, AutoFight = 1, Exploring = 2 };
    static constexpr double STEP_SECONDS = 15;

    PetDungeonStatePicture(ActivityButtons& buttons, const layout::Hudtopright& ui);
    ~PetDungeonStatePicture() override;

    void refreshGirlDupRed();
    /// The next state from the shown one.
    static State next(State shown, bool isAutoFighting, bool isExploring);

private:
    void step();

    ActivityButtons& _buttons;
    const layout::Hudtopright& _ui;
    State _state = Idle;
    TimerId _refreshGirlDupRedTimer = 0;
};

/// Marks kept on the device a player and a day: the seven-day celebration not yet opened today, and the spending
/// feedback's glow once a day.
class DailyButtonMarks : public HudPart {
public:
    DailyButtonMarks(ActivityButtons& buttons, const layout::Hudtopright& ui);

    /// A red dot that the mark adds to the row's own test.
    bool isMarkedRed(int btnId) const;
    void refreshSpendingFeedback();
    void onClicked(int btnId);

private:
    ActivityButtons& _buttons;
    const layout::Hudtopright& _ui;
};

/// The loop cycle's pictures on the celebration, speed rank and merge buttons.
class LoopButtonPictures : public HudPart {
public:
    LoopButtonPictures(ActivityButtons& buttons, const layout::Hudtopright& ui);

    void refresh();

private:
    ActivityButtons& _buttons;
    const layout::Hudtopright& _ui;
};

/// Bag and shop changes that make some buttons' red dots worth asking again.
class ButtonItemWatch : public HudPart {
public:
    ButtonItemWatch(ActivityButtons& buttons, ActivityCatalogue& catalogue, const layout::Hudtopright& ui);

private:
    void onBagRefreshCallBack(const Event::BagRefresh& change);
    void onShopTabRedChanged(const Event::ShopTabRedChange& event);

    ActivityButtons& _buttons;
    ActivityCatalogue& _catalogue;
};

/// Fresh data of the opening-server rank in progress when what it ranks changes.
class RankDataRequests : public HudPart {
public:
    explicit RankDataRequests(const layout::Hudtopright& ui);

private:
    void request(int rankType);
};
