// The controller of the tutorial.
#pragma once

#include <string>
#include <vector>

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"
#include "platform/base/Ptr.h"

class GuideModel;

namespace zel {
class Widget;
}

class BaseView;

class GuideController : public Controller<GuideController, GuideModel> {
public:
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
    void removeGuideArrow(Ptr<zel::Widget> /*target*/ = {}) { notYetBuilt(); }
    void setGuideStep(int /*guideId*/, int /*step*/) { notYetBuilt(); }
    /// An arrow that fires GuideAutoDo when its countdown ends.
    void createGuideArrowByAuto(Ptr<zel::Widget> /*target*/, const std::string& /*text*/) { notYetBuilt(); }
    /// Whether a new skill's icon is flown into its slot, which is updated then.
    bool presentsNewSkills() const { return notYetBuilt(false); }
    void openStoryGuideView(const std::vector<int>& /*taskword*/) { notYetBuilt(); }
    void createGuideArrow(Ptr<zel::Widget> /*target*/, const std::string& /*text*/, int /*direction*/) {
        notYetBuilt();
    }
    static bool getGuideConfigArg(const std::vector<int>& /*rule*/, bool /*a*/, bool /*b*/ = false) {
        return notYetBuilt(false);
    }
};
