// The controller of the holy shields. The pet controller receives their packets and hands them on.
#pragma once

#include <optional>

#include "core/mvc/BaseController.h"
#include "core/mvc/RequestLatch.h"
#include "zelgame/holyShield/model/constData/HolyShieldDefine.h"

class BaseView;
class HolyShieldModel;
struct SC_AEGIS_ACTIVATE;
struct SC_AEGIS_BREAK;
struct SC_AEGIS_PANEL;
struct SC_AEGIS_STAR;
struct SC_AEGIS_UPGRADE;
namespace Event {
struct BagRefresh;
}

class HolyShieldController : public Controller<HolyShieldController, HolyShieldModel> {
public:
    void init() override;
    void backLogin() override;
    void openEnter() override { openEnter(std::nullopt); }
    /// Empty while the function is closed.
    Ptr<BaseView> openEnter(std::optional<int> shieldId, int page = HolyShieldDefine::LevelPage);

    void reqAegisActivate(int id);
    void reqAegisUpgrade(int id);
    void reqAegisBreak(int id);
    void reqAegisStar(int id);

    void onSCAegisPanel(const SC_AEGIS_PANEL& packet);
    void onSCAegisActivate(const SC_AEGIS_ACTIVATE& packet);
    void onSCAegisUpgrade(const SC_AEGIS_UPGRADE& packet);
    void onSCAegisBreak(const SC_AEGIS_BREAK& packet);
    void onSCAegisStar(const SC_AEGIS_STAR& packet);

private:
    void addAllGlobalEventHandler() override;
    void onUpdataShieldInfo();
    void onBagUpdate(const Event::BagRefresh& change);
    /// Sends unless a step is in flight: a second tap before the answer would pay for a second step.
    void sendStep(const auto& request);

    RequestLatch _step;
};
