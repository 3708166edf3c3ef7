// The controller of the items that make a mount or wings jump a step: when to recommend them, the confirmation of
// their use, the exchange once they are outgrown, and the prompt that points to them before advancing by hand.
#pragma once

#include <set>

#include "core/mvc/BaseController.h"

class MountFlyUpModel;
class PropsVo;

namespace Event {
struct AdvanceStepChange;
struct UIShowMountView;
struct BagAddItem;
}  // namespace Event

/// What the use prompt is opened with.
struct FlyUpTipArgs {
    int btnType = 0;
    int tid = 0;
    int step = 0;
};

class MountFlyUpController : public Controller<MountFlyUpController, MountFlyUpModel> {
public:
    void reStartGame() override { _shownTips.clear(); }

    void openFlyUpItemExchangeView(const Shared<PropsVo>& item);
    void openFlyUpItemUseTipsView(const FlyUpTipArgs& args);
    /// The step of the kind that the item raises; 0 for another item.
    static int getStep(int tid);
    /// The kind stands at the item's target step.
    static bool isOptimumUse(int tid);
    /// The first of the kind's items that is held, without a time, and fits now.
    static Shared<PropsVo> getItemVo(int type);
    /// Shows the prompt that points to an item before the player advances by hand; true when it did, and the
    /// advance is not to go out.
    bool checkNeedTips(int type);
    void useMountFlyUpItem(const Shared<PropsVo>& item);
    void useFeatherFlyUpItem(const Shared<PropsVo>& item);

private:
    void addAllGlobalEventHandler() override;
    void onGameSceneLoaded();
    void recommendFor(int type);
    void onBagAddItem(const Event::BagAddItem& added);
    void confirmUse(const Shared<PropsVo>& item, std::string message);
    /// Shows the prompt once for its mark, and says whether it did.
    bool showOnce(int mark, FlyUpTipArgs args);
    bool checkAwardStep(int step, int tid, int markBefore, int markAfter, bool hasQualified, bool hasCollected);

    /// The prompts before advancing already shown, for the program run.
    std::set<int> _shownTips;
};
