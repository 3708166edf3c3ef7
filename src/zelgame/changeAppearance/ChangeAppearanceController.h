// The controller of the act figures: activating, strengthening and choosing the extra looks of the mount, the wings
// and the weapon.
#pragma once

#include <optional>

#include "core/mvc/BaseController.h"
#include "core/mvc/RequestLatch.h"

class ChangeAppearanceModel;
class PropsVo;
struct SC_SEND_ACT_FIGURE_INFO;
struct SC_UPDATE_ACT_FIGURE_INFO;

class ChangeAppearanceController : public Controller<ChangeAppearanceController, ChangeAppearanceModel> {
public:
    ChangeAppearanceController();
    void openEnter() override { openEnter({}, {}); }
    /// The window at a kind's page and a look; either may be left out.
    void openEnter(std::optional<int> type, std::optional<int> modelId);
    void backLogin() override;

    /// The use of an appearance item: it activates a figure, renews a time-limited one, or shows one that is owned.
    void useChangeAppeaProp(const Shared<PropsVo>& item);
    void sendStepActFigure(int type, int figureId);
    void sendChooseFigure(int type, int figureId);

    void onSCSendActFigureInfo(const SC_SEND_ACT_FIGURE_INFO& packet);
    void onSCUpdateActFigureInfo(const SC_UPDATE_ACT_FIGURE_INFO& packet);

private:
    /// One strengthening of each figure in flight: the request names no level, so a second would pay for the level
    /// after. Freed by the figure's update or the refusal.
    RequestLatches _strengthenings;
};
