// The sum of an exp dungeon run, shown once the player has left it: the normal and the bonus experience, the
// monsters killed, the run's time and the time left today, the challenges left and the way into the next run.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/ExpdupSuccess.h"

class DupExpSuccessView : public View<layout::ExpdupSuccess> {
public:
    using View::View;

    void active();
    /// The close button's action, which the exp guide's last step also takes.
    void onClose();

private:
    void onCreate() override;
    void bindAllEvents() override;
    void onFight();
};
