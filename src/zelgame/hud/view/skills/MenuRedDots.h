// The red dots of the function menu: which event asks which feature again.
#pragma once

#include <span>

#include "core/Timer.h"
#include "layout/Hudbottomright.h"
#include "zelgame/hud/view/HudPart.h"

namespace Event {
struct BagRefresh;
}

class MenuRedDots : public HudPart {
public:
    using Check = bool (*)();

    explicit MenuRedDots(const layout::Hudbottomright& ui);

    /// All but the pets' and the guild's.
    void refreshBtnsRed();
    void refreshGuild();
    void setMenuShown(bool isShown);

private:
    /// A dot whose checks are too costly for one frame.
    struct Evaluation {
        Ptr<zel::Widget> button;
        std::span<const Check> checks;
        std::size_t next = 0;
        TimerId job = 0;
    };

    template <class... Events>
    void watch(Ptr<zel::Widget> button, Check check) {
        addGlobalEventHandler<Events...>([this, button, check] { setDot(button, check()); });
    }
    void watchCharacter();
    void watchPets();
    void watchOthers();

    void evaluate(Evaluation& evaluation);
    void onBagRefresh(const Event::BagRefresh& event);
    void setDot(Ptr<zel::Widget> button, bool visible);
    void refreshBtnSwitchRed();

    const layout::Hudbottomright& _ui;
    Evaluation _character;
    Evaluation _pets;
    bool _isMenuShown = false;
};
