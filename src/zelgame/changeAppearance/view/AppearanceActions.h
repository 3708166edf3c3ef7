// The action area of the appearance page: what the selected look needs next and the one action that fits, the
// get-way panel of its material, and the time left of a time-limited look.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/base/Owner.h"

class ChangeAppearanceView;
struct AppearanceRow;

class AppearanceActions : public Owner {
public:
    explicit AppearanceActions(ChangeAppearanceView& page) : _page(page) {}

    void bind();
    void refreshRightGetWayShow();
    void refreshLimitTime();
    void stopLimitTimer();

private:
    void showActNeed(const AppearanceRow& row);
    void showStepNeed(const AppearanceRow& row);
    void onActivate();
    void onStrengthen();
    void openGetPath();
    void onGoUp();
    void onLimitTick();

    ChangeAppearanceView& _page;
    std::optional<std::uint64_t> _limitTimer;
    std::int64_t expTime = 0;
};
