// A failed run: it counts 10 s down to leaving the dungeon, and offers three ways for the pets to grow stronger,
// each opened once the player is out.
#pragma once

#include <optional>

#include "core/mvc/BaseView.h"
#include "layout/DupDefeat.h"
#include "zelgame/common/PetAdvice.h"
#include "zelgame/dup/subcontroller/DupBaseController.h"

class DupFailView : public View<layout::DupDefeat> {
public:
    using View::View;

    void active(const DupFailData& data);
    void onShow() override;
    void onHide() override;

    /// Leaves the dungeon and closes.
    void onExit();

private:
    void onCreate() override;
    void bindAllEvents() override;
    void onSecond();
    void showSeconds();
    void advise(PetAdvice::Way way);

    DupFailData _data;
    int _secondsLeft = 0;
    std::optional<TimerId> _timer;
};
