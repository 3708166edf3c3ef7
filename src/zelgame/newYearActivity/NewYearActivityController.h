// The controller of the festival activities.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class NewYearActivityModel;

class NewYearActivityController : public Controller<NewYearActivityController, NewYearActivityModel> {
public:
    void openNewYearActivityView(int /*index*/) { notYetBuilt(); }
    void openLanternFestivalMainView(int /*index*/) { notYetBuilt(); }
    void openFireworksUseView() { notYetBuilt(); }
    bool getNewYearBtnIsShow() const { return notYetBuilt(false); }
    bool isNewYearBeastActivityOpen() const { return notYetBuilt(false); }
    bool getNewYearActivityBtnIsShowRed() const { return notYetBuilt(false); }
};
