// How a window takes part in a guide, in one line each.
//
//   followGuide(*this, _ui.btn_fit, {PET_COMB_GUIDE, 1});
//       While step 1 is current, shows step 2 on the button; checked when the window shows and on GuideNextStep.
//   followGuide(*this, {}, {PET_PVP_GUIDE, 3});
//       Without a widget, runs step 4 at once.
//   checkFollowedGuides(*this);
//       After a step whose action fires no GuideNextStep, shows the window's next step.
//   closeGuideWhenIdle(*this, getCloseButton(), {MOUNT_GUIDE1, 5}, {{MOUNT_GUIDE1, 4}, {DRESS_OPEN_GUIDE, 4}});
//       After one of those steps, 30 seconds without a tap bring the closing step's arrow to the close button;
//       closing the window while it waits runs the closing step at once.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Ptr.h"

class BaseView;

namespace zel {
class Widget;
}

struct GuideStepRef {
    int guideId = 0;
    int step = 0;
};

struct FollowGuideOptions {
    /// Its rectangle is a see-through hole in the mask.
    Ptr<zel::Widget> hole;
    bool isShowAni = false;
    /// The step shows only while this holds.
    std::function<bool()> when;
    /// For a widget that is made later, such as a list's cell; it replaces the widget given.
    std::function<Ptr<zel::Widget>()> widget;
    /// In place of the step's own text.
    std::optional<std::string> text;
};

struct IdleCloseOptions {
    /// No parent window, so that the mask covers the whole screen.
    bool wholeScreen = false;
    /// The count starts again while this holds, as while a child window is open.
    std::function<bool()> holdWhile;
};

/// Shows step `after.step + 1` of the guide on the widget while `after` is current.
void followGuide(BaseView& view, Ptr<zel::Widget> widget, GuideStepRef after, FollowGuideOptions options = {});

/// Checks the window's steps now, for a step whose action moves the guide on without `GuideNextStep`.
void checkFollowedGuides(BaseView& view);

/// The shared closing step of a window.
void closeGuideWhenIdle(BaseView& view, Ptr<zel::Widget> closeButton, GuideStepRef closing,
                        std::vector<GuideStepRef> waitsAfter, IdleCloseOptions options = {});
