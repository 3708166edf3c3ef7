// The controller of the extraterritorial field.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class BaseView;
struct SC_DUP_MULTI_REGION_PANEL;
class ExtraterritorialWarModel;
struct BagRefreshInfo;

class ExtraterritorialWarController : public Controller<ExtraterritorialWarController, ExtraterritorialWarModel> {
public:
    Ptr<BaseView> openMainView() { return notYetBuilt(nullptr); }
    void openExtraterritorialDupMainView(bool) { notYetBuilt(); }
    void openExtraterritorialBossMainView() { notYetBuilt(); }
    /// The entrance window of one region dungeon.
    void openExtraterritorialDupEntranceView(int /*dupId*/) { notYetBuilt(); }
    bool isFunctionOpen(bool /*tellsWhy*/ = false) const { return notYetBuilt(false); }
    void openExtraterritorialWarTraceView() { notYetBuilt(); }
    void requestEnterWar() { notYetBuilt(); }
    void openExtraterritorialTaskMainView(bool) { notYetBuilt(); }
    void openEnter() override { notYetBuilt(); }
    /// A change of the bag makes its dungeon tickets enough or no longer so.
    bool checkTicketCountEnough(const BagRefreshInfo& /*change*/) const { return notYetBuilt(false); }
    /// The boss tickets bought, the entry deadlines and the entries of the boss dungeons.
    void onSCDupMultiRegionPanel(const SC_DUP_MULTI_REGION_PANEL& packet);
};
