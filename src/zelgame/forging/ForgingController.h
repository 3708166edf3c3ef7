// The controller of strengthening, composing and making equipment.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

struct SC_ITEM_CONVERT;
struct SC_EQUIP_SUIT_INFO;
class BaseView;
class ForgingModel;

class ForgingController : public Controller<ForgingController, ForgingModel> {
public:
    void openStrengShowView(int /*suitLevel*/) { notYetBuilt(); }
    void onSCItemConvert(const SC_ITEM_CONVERT&) { notYetBuilt(); }
    void getSCEquipSuitInfo(const SC_EQUIP_SUIT_INFO&) { notYetBuilt(); }
    Ptr<BaseView> openSubView(int /*page*/) { return notYetBuilt(nullptr); }
    Ptr<BaseView> openComposeView(int /*tab*/, int /*index*/) { return notYetBuilt(nullptr); }
    Ptr<BaseView> openForgingMakeView() { return notYetBuilt(nullptr); }
    /// At the reborn equipment made for that reincarnation count and pet equipment slot.
    Ptr<BaseView> openForgingMakeView(int /*rebornCount*/, int /*slot*/) { return notYetBuilt(nullptr); }
    Ptr<BaseView> openStrengView(bool /*pointsAtItem*/, int /*itemTid*/) { return notYetBuilt(nullptr); }
    void refreshIntensifyView() { notYetBuilt(); }
    void openEnter() override { notYetBuilt(); }
    bool isRedOnForgeBtn() const { return notYetBuilt(false); }
    /// Strengthens once in the open strengthening page.
    void guideEquipStreng() { notYetBuilt(); }
    void closeExit() { notYetBuilt(); }
    void closeEquipStrengShowView() { notYetBuilt(); }
};
