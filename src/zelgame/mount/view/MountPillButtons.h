// The two pill buttons of the mount page, which eat growth and aptitude pills up to the step's caps, and repeat while
// held.
#pragma once

#include "zelgame/common/HoldRepeater.h"

class MountContent;

namespace layout {
struct MountPill;
}

class MountPillButtons {
public:
    static constexpr int INNER = 1;
    static constexpr int APTI = 2;

    explicit MountPillButtons(MountContent& page) : _page(page) {}

    void bind();
    /// Both buttons, and where they stand.
    void updateCultivatePropInfo();
    void updateOneProp(int pill);
    void updateImg();
    void addUseMaterialEffect();
    /// Ends a hold, as a lift would.
    void stop() { _hold.stop(); }

private:
    const layout::MountPill& buttonOf(int pill) const;
    /// Eats one pill, or shows the pill's tip when none can be eaten now.
    bool useOne(int pill);
    bool isBadgeShown(int pill) const;

    MountContent& _page;
    HoldRepeater _hold;
};
