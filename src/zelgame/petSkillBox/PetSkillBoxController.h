// The xinfa boxes: the windows' entries, the requests, and the answers that the pet protocol hands on.
#pragma once

#include <vector>

#include "core/mvc/BaseController.h"
#include "core/mvc/RequestLatch.h"
#include "platform/base/Callback.h"

class PetSkillBoxModel;
struct SC_PET_ONEKEY_INLAY;
struct SC_PET_XINFA_BOX_OPEN;
struct SC_PET_XINFA_BOX_PANEL;
struct SC_PET_XINFA_BOX_SUPER_OPEN;
struct SC_PET_XINFA_STONE_SHOP_BUY;
struct SC_PET_XINFA_STONE_SHOP_INFO;
struct RewardRecord;
namespace Event {
struct BagRefresh;
struct NewFuncOpen;
struct PetSkillDepotUpdate;
}  // namespace Event

/// What the box window may be opened with.
struct SkillBoxOpening {
    /// Box 4's selection frame blinks twice.
    bool showOrangeBlink = false;
};

class PetSkillBoxController : public Controller<PetSkillBoxController, PetSkillBoxModel> {
public:
    PetSkillBoxController();
    void gameStartCallback() override;
    void openEnter() override { openEnter(SkillBoxOpening{}); }
    /// Nothing but the unlock message while the function is closed.
    void openEnter(SkillBoxOpening params);
    void closePetSkillBoxView();
    void openStoneShopView();
    void closeStoneShopView();
    void openPetSkillGainView(const RewardRecord& skillData, Callback<> callBack = {});
    void openPetSkillPartGainView(Callback<> callBack = {});
    void closePetSkillGainView();
    void OpenPetSkillBoxSettingTipsView();
    void openPetSkillBoxSuccessView();

    void requestViewData();
    void requestPetSkillBoxViewInfo();
    /// 0 the current box with stones, 1 the advance; one at a time: false, and nothing sent, while one waits.
    bool requestOpenSkillBox(int openType);
    void requestStoneShopInfo();
    /// One buy at a time: false, and nothing sent, while one waits for its answer.
    bool requestBuyStoneItem(int offerId);
    void requestSuperOpenInfo(const std::vector<int>& colors);

    void onPetSkillBoxPanel(const SC_PET_XINFA_BOX_PANEL& packet);
    void onPetSkillBoxOpen(const SC_PET_XINFA_BOX_OPEN& packet);
    void onPetSkillStoneShopInfo(const SC_PET_XINFA_STONE_SHOP_INFO& packet);
    void onPetSkillStoneShopBuy(const SC_PET_XINFA_STONE_SHOP_BUY& packet);
    void onPetOnekeyInlay(const SC_PET_ONEKEY_INLAY& packet);
    void onSCPetXinfaBoxSuperOpen(const SC_PET_XINFA_BOX_SUPER_OPEN& packet);

private:
    void addAllGlobalEventHandler() override;
    void onNewFuncOpen(const Event::NewFuncOpen& event);
    void onDepotUpdate(const Event::PetSkillDepotUpdate& event);
    void requestWhenOpen();

    /// The buy in flight, so that a second tap spends nothing: that of a free buy would be paid once the free one
    /// is spent. Freed by the answer, a refusal, a resume, a return to login, or a time-out.
    RequestLatches _buying;
    /// The opening in flight: the second tap of an advance with the last key would be paid in gold.
    RequestLatches _opening;
};
