// The controller of the activities of a server's first days.
#pragma once

#include <optional>

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class OpenActivityModel;
struct SC_RANK_ACTIVITY_PANEL;
struct SC_RANK_ACTIVITY_RANK;
struct SC_RANK_ACTIVITY_STATE;
struct SC_RANK_ACTIVITY_TYPE_LIST;

class OpenActivityController : public Controller<OpenActivityController, OpenActivityModel> {
public:
    void openPromtRankView(std::optional<int> /*rankType*/ = {}) { notYetBuilt(); }
    void openEnter(int /*page*/) { notYetBuilt(); }
    void openEnter() override { notYetBuilt(); }
    void open7DaysPayView() { notYetBuilt(); }
    bool isOpen() const { return notYetBuilt(false); }
    void openXFFeedback() { notYetBuilt(); }
    void sendRankActivityPanel(int /*rankType*/) { notYetBuilt(); }
    void onSCRankActivityPanel(const SC_RANK_ACTIVITY_PANEL& /*packet*/) { notYetBuilt(); }
    void onSCRankActivityRank(const SC_RANK_ACTIVITY_RANK& /*packet*/) { notYetBuilt(); }
    void onSCRankActivityState(const SC_RANK_ACTIVITY_STATE& /*packet*/) { notYetBuilt(); }
    void onSCRankActivityTypeList(const SC_RANK_ACTIVITY_TYPE_LIST& /*packet*/) { notYetBuilt(); }
};
