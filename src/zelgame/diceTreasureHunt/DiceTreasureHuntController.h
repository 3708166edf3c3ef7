// The controller of the dice board.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class BaseView;
class DiceTreasureHuntModel;
struct SC_YAOPOOL_TREASURE_INFO;
struct SC_YAOPOOL_TREASURE_LOG_RETURN;
struct SC_YAOPOOL_TREASURE_RETURN;
struct SC_YAOPOOL_TREASURE_BOX_RETURN;
struct SC_YAOPOOL_TREASURE_RESET_RETURN;

class DiceTreasureHuntController : public Controller<DiceTreasureHuntController, DiceTreasureHuntModel> {
public:
    Ptr<BaseView> openMainView() { return notYetBuilt(nullptr); }
    bool isFunctionOpen(bool /*tellsWhy*/ = false) const { return notYetBuilt(false); }
    void openEnter() override { notYetBuilt(); }
    void onSCYaopoolTreasureInfo(const SC_YAOPOOL_TREASURE_INFO& /*packet*/) { notYetBuilt(); }
    void onSCYaopoolTreasureLogReturn(const SC_YAOPOOL_TREASURE_LOG_RETURN& /*packet*/) { notYetBuilt(); }
    void onSCYaopoolTreasureReturn(const SC_YAOPOOL_TREASURE_RETURN& /*packet*/) { notYetBuilt(); }
    void onSCYaopoolTreasureBoxReturn(const SC_YAOPOOL_TREASURE_BOX_RETURN& /*packet*/) { notYetBuilt(); }
    void onSCYaopoolTreasureResetReturn(const SC_YAOPOOL_TREASURE_RESET_RETURN& /*packet*/) { notYetBuilt(); }
};
