// The popups of a rise in combat power: the gain rolls up, and a moment later the popup closes.
#pragma once

#include <cstdint>

#include "core/mvc/BaseView.h"
#include "layout/FightRise.h"

class FightShowView : public View<layout::FightRise> {
public:
    using View::View;

    void active(std::int64_t value = 0);
    void deactive() override { _showing.dropCallbacks(); }
    /// Begins again with another gain.
    void start(std::int64_t value);

protected:
    struct Flash {
        int effectId = 0;
        engine::Vec2 offset{};
    };

    virtual Flash getFlash() const { return {70074, {60, 20}}; }
    /// Hands over to the HUD.
    virtual void finish();

private:
    /// Owns the end of the roll and the wait after it.
    Owner _showing;
};

class PetFightShowView : public FightShowView {
public:
    using FightShowView::FightShowView;

private:
    Flash getFlash() const override { return {70120, {60, 5}}; }
    void finish() override { close(); }
};
