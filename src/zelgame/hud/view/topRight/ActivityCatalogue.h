// The activity buttons' rows at work: their red dots, taps and events, and the few buttons with more of their own.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "layout/Hudtopright.h"
#include "zelgame/funcOpen/model/constData/FuncOpenDefine.h"
#include "zelgame/hud/view/HudPart.h"
#include "zelgame/hud/view/topRight/CatalogueExtras.h"

class ActivityButtons;

class ActivityCatalogue : public HudPart {
public:
    ActivityCatalogue(ActivityButtons& buttons, const layout::Hudtopright& ui);
    ~ActivityCatalogue() override;

    /// For a button of a line, or a folder's son.
    void open(int btnId);
    /// False while the son's own open test fails.
    bool isSonRed(int btnId) const;
    bool isSonHighlighted(int btnId) const { return _recharge.isSonHighlighted(btnId); }
    /// The red dots of all buttons, in a fixed order.
    void refreshBtnsState();
    void refreshRechargeFolderEffect() { _recharge.refreshBtnCZDLEffect(); }
    /// At each opening of the panel, after its first refresh: what came while it was closed shows too.
    void activate();

    /// What one of a row's events refreshes. `isRed` is the event's own answer, when it has one.
    void refresh(int btnId, FuncOpenDefine::BtnRefresh what, std::optional<bool> isRed = std::nullopt);
    void refreshRedDot(int btnId, std::optional<bool> isRed = std::nullopt);

private:
    class RowEvents;

    void refreshLine(int btnId);

    ActivityButtons& _buttons;
    std::vector<std::unique_ptr<RowEvents>> _rowEvents;
    RechargeHighlight _recharge;
    PetDungeonStatePicture _petDungeonState;
    DailyButtonMarks _dailyMarks;
    LoopButtonPictures _loopPictures;
    ButtonItemWatch _itemWatch;
    RankDataRequests _rankRequests;
};
