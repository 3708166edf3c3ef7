// The controller of the tutorial.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class GuideModel;

namespace zel {
class Widget;
}

class BaseView;

class GuideController : public Controller<GuideController, GuideModel> {
public:
    void removeGuideArrow() { notYetBuilt(); }
    void openNewDressView(int /*dressId*/) { notYetBuilt(); }
    void doGuide(Ptr<zel::Widget> /*target*/, int /*guideId*/, int /*step*/ = 1, bool /*isAnimated*/ = true,
                 Ptr<zel::Widget> /*litArea*/ = {}, Ptr<BaseView> /*parent*/ = {}) {
        notYetBuilt();
    }
    void stopRunTask() { notYetBuilt(); }
    void setGuideState(bool /*isRunning*/) { notYetBuilt(); }
    bool getGuideState() const { return notYetBuilt(false); }
    /// While off, no guide step starts.
    void setShowGuide(bool /*isOn*/) { notYetBuilt(); }
    void openNewTitleView(int /*titleId*/) { notYetBuilt(); }
    bool checkGuideById(int /*guideId*/, int /*step*/) const { return notYetBuilt(false); }
};
