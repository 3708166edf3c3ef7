// The controller of the scene map and the world map.
#pragma once

#include <string>

#include "core/mvc/BaseController.h"
#include "platform/base/Callback.h"

class MiniMapModel;
class UseGoldBuyFlyShoesView;

class MiniMapController : public Controller<MiniMapController, MiniMapModel> {
public:
    /// The gold question of the scene map and of the task tracker: one answer for the day serves both.
    static constexpr auto FLY_GOLD_QUESTION = "minimap";

    /// Not during a flight or a map change.
    void openEnter() override;
    void disconnect() override;

    /// Asks whether to pay gold for a flight. An answer that was given for the day runs at once, and gives nothing.
    Ptr<UseGoldBuyFlyShoesView> showUseFlyShoesView(const std::string& key, bool isTicked, const std::string& text,
                                                    Callback<> onSure, Callback<> onCancel);

private:
    void addAllGlobalEventHandler() override;
};
