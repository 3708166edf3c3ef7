// The controller of the character window: its openers, its requests, the replies that others pass on, and its red dots.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/mvc/BaseController.h"
#include "core/mvc/RequestLatch.h"
#include "core/ui/ViewArgs.h"
#include "platform/base/NotYetBuilt.h"
#include "zelgame/character/model/EquipAdvice.h"

class BaseView;
class CharacterModel;
struct BagRefreshInfo;
struct SC_FLYUP_BREAK;
struct SC_FLYUP_PANEL;
struct SC_FLYUP_UPGRADE;
struct SC_SOUL_DATA;
struct SoulAttrGain;

namespace Event {
struct BagRefresh;
struct FameTitleChange;
struct MainPlayerSkillInit;
struct MainPlayerSkillListUpdate;
struct MainPlayerSkillUpdate;
}  // namespace Event

class CharacterController : public Controller<CharacterController, CharacterModel>, public EquipAdvice {
public:
    void init() override;
    void gameStartCallback() override;
    void backLogin() override;

    void openEnter() override;
    /// Gives the page, which receives `extra`. A closed tab opens nothing, and the player is told why.
    Ptr<BaseView> openSubView(int tab, const ViewArg& extra = {});
    /// With a slot, its stored pieces are listed and that item is selected.
    Ptr<BaseView> openNatureView(std::optional<int> slot = {}, std::int64_t itemId = 0);
    void closeChaacterView();
    void openRenamePanel();
    /// Sends nothing while an earlier name waits for its answer.
    void requestRename(const std::string& name);
    void onRenameAnswered() { _rename.release(); }
    void openTearDownView();
    void showTipSoulAttribute(const std::vector<SoulAttrGain>& gains, float x, float y, int index, int star);

    // These do nothing while their window is closed.
    void setBgImg(const std::string& picture);
    void guideSelectDress();
    void guideWearDress();
    void showTitleChange(int titleId);
    void refreshTitleView();
    void refreshEquipViews();
    void showTearDownResult();
    void closeSoulLevelUp();

    void requestTitleListInfo();
    void requestTitleFight();
    void requestWearTitle(int titleId, bool wears);
    /// Lights the next star, or with all lit completes the step.
    void csSoulRefineProtocol();
    /// The look is given as its first suit level.
    void weaponIllusion(int figure);
    void requireFlyupUpgrade(int pointId, bool buysMissing);
    /// Sends nothing while an earlier one waits for its answer.
    void requireFlyupBreak();

    void getSoulSeverData(const SC_SOUL_DATA& packet);
    void onSCFlyupPanel(const SC_FLYUP_PANEL& packet);
    void onSCFlyupUpgrade(const SC_FLYUP_UPGRADE& packet);
    void onSCFlyupBreak(const SC_FLYUP_BREAK& packet);

    // Red dots. Asking for a tab's also keeps its notice on the HUD current.
    bool ifSkillCanLevelUpInPos(int slot) const;
    bool ifSkillCanLevelUp() const;
    bool isSoulCanLevelUp() const;
    bool isShowDressRed() const;
    bool isShowGemRed() const;
    bool isShowFlyupRed() const;

    /// The template itself, when it activates a dress or pays for one's first step.
    std::optional<int> getDressComposeMaterialTid(int tid) const;
    bool changesDressMaterial(const BagRefreshInfo& change) const;

private:
    void addAllGlobalEventHandler() override;
    void onSkillInit(const Event::MainPlayerSkillInit& event);
    void onSkillUpdate(const Event::MainPlayerSkillUpdate& event);
    void onSkillListUpdate(const Event::MainPlayerSkillListUpdate& event);
    void onBagRefresh(const Event::BagRefresh& event);
    void onFameTitleChange(const Event::FameTitleChange& change);

    std::set<int> _composeMaterialTid;
    /// One fly-up in flight: a second tap before the answer would be refused for the points of the next level.
    RequestLatch _flyupBreak;
    /// One new name in flight: a second tap would be answered as a name taken, by the player himself.
    RequestLatch _rename;
    /// One soul refining in flight: the same request lights a star and completes a step, so a second tap on the
    /// step-up would pay for the first star of the next step.
    RequestLatch _soulUpgrade;
};
