// The controller of the smithy: its entry points, its requests, the answers that the bag and the exchange hand on,
// and the red dots of the smithy button and of the compose tab.
#pragma once

#include <cstdint>
#include <set>

#include "core/mvc/BaseController.h"
#include "core/mvc/RequestLatch.h"
#include "core/ui/ViewArgs.h"

struct SC_ITEM_CONVERT;
struct SC_EQUIP_SUIT_INFO;
struct SC_REQUEST_COMBI;
struct SC_REQUEST_DAZAO;
struct SC_REPONSE_DAZAO_LOG;
class BaseView;
class ForgingModel;

namespace Event {
struct BagRefresh;
struct BagAdd;
struct UpdateCopper;
struct UpdateGold;
struct UpdateBindGold;
}  // namespace Event

class ForgingController : public Controller<ForgingController, ForgingModel> {
public:
    void init() override;
    void backLogin() override;

    /// The smithy on its default page.
    void openEnter() override;
    /// The page of the tab, given the further values; empty while the smithy is locked, which the player is told.
    Ptr<BaseView> openSubView(int tab = 1, const ViewArgs& extra = {});
    /// With the arrow it points at the strengthen button when the material is what the item is.
    Ptr<BaseView> openStrengView(bool showsArrow, int itemTid);
    Ptr<BaseView> openComposeView(int composeClass, int position);
    /// The piece that a companion of that reincarnation makes for the slot.
    Ptr<BaseView> openForgingMakeView(int level = 0, int slot = 0);
    void closeExit();
    Ptr<BaseView> openStrengShowView(int strengthLevel);
    void closeEquipStrengShowView();
    /// Strengthens once in the open strengthening page.
    void guideEquipStreng();
    /// The strengthening page follows the server's levels and blessings.
    void refreshIntensifyView();
    /// The one-key strengthening of a full blessing; a second press before the levels come back sends nothing, as it
    /// would be a paid attempt from an empty blessing.
    void csQuickStrength(int slot, int autoBuy);

    bool isRedOnForgeBtn() const;
    /// The compose tab's red dot; it also keeps the artifact notice current.
    bool isShowRedDot();
    void checkMedalCanCompose();

    void getSCEquipSuitInfo(const SC_EQUIP_SUIT_INFO& packet);
    void csRequestComposeMaterial(int count, int recipe, bool makesUp);
    void getComposeMaterial(const SC_REQUEST_COMBI& packet);
    void csItemConvert(int source, int target, int times);
    void onSCItemConvert(const SC_ITEM_CONVERT& packet);
    void csMakeEquip(int count, int tid, int flag);
    void onSCRequestDazao(const SC_REQUEST_DAZAO& packet);
    void csMakeLog(int kind);
    void onSCReponseDazaoLog(const SC_REPONSE_DAZAO_LOG& packet);

private:
    void addAllGlobalEventHandler() override;
    void onComposeMaterialChange(const Event::BagRefresh& event);
    void onMakeMaterialChange(const Event::BagRefresh& event);
    void onBagAdd(const Event::BagAdd& event);
    void onCopper(const Event::UpdateCopper& change);
    void onGold(const Event::UpdateGold& change);
    void onBindGold(const Event::UpdateBindGold& change);

    std::set<int> _composeMaterials;
    // One compose, conversion and make in flight, so that a second tap before the answer spends nothing.
    RequestLatches _composing;
    RequestLatches _converting;
    RequestLatches _making;
    RequestLatches _quickStrength;
};
