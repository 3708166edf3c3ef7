// The minutes and seconds left of a timed dungeon; when the time is used up it runs its callback and closes.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/ExpdupWave.h"
#include "platform/base/Callback.h"
#include "zelgame/common/CountedCountdown.h"

class DupEndCutDownView : public View<layout::ExpdupWave> {
public:
    using View::View;

    static constexpr int DEFAULT_SECONDS = 30;

    /// The marker names which panel asked; it changes nothing.
    void active(Callback<> callback, std::optional<int> seconds = {}, int marker = 1);
    void deactive() override;

private:
    void onCreate() override;
    void finish();

    Callback<> _callback;
    CountedCountdown _countdown{*this};
};
