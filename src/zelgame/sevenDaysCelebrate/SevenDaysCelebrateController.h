// The controller of the seven-day celebration.
#pragma once

#include <optional>

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class SevenDaysCelebrateModel;
struct SC_QTSD_ACHIEVE_LIST;
struct SC_UPDATE_QTSD_ACHIEVE_LIST;
struct SC_QTSD_BOX;
struct SC_GET_QTSD_ACHI_AWARD;
struct SC_GET_QTSD_BOX_AWARD;

class SevenDaysCelebrateController : public Controller<SevenDaysCelebrateController, SevenDaysCelebrateModel> {
public:
    void openSevenDaysCelebrateView(std::optional<int> /*itemTid*/) { notYetBuilt(); }
    void onSCQtsdAchieveList(const SC_QTSD_ACHIEVE_LIST& /*packet*/) { notYetBuilt(); }
    void onSCUpdateQtsdAchieveList(const SC_UPDATE_QTSD_ACHIEVE_LIST& /*packet*/) { notYetBuilt(); }
    void onSCQtsdBox(const SC_QTSD_BOX& /*packet*/) { notYetBuilt(); }
    void onSCGetQtsdAchiAward(const SC_GET_QTSD_ACHI_AWARD& /*packet*/) { notYetBuilt(); }
    void onSCGetQtsdBoxAward(const SC_GET_QTSD_BOX_AWARD& /*packet*/) { notYetBuilt(); }
};
