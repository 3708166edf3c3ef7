// The field's hunt monsters: the special one, how many stand or how long until the next ones come, and its drops;
// the three kinds of normal monster with their drops; and the way to the hunt.
#pragma once

#include <array>

#include "core/mvc/BaseView.h"
#include "layout/ExtraterritorialMonsterMainView.h"
#include "platform/base/Ptr.h"
#include "zelgame/common/CountedCountdown.h"
#include "zelgame/extraterritorialWar/view/FieldReturnFlag.h"

class WindowModel;

class ExtraterritorialMonsterMainView : public View<layout::ExtraterritorialMonsterMainView> {
public:
    static constexpr int NORMAL_KINDS = 3;

    using View::View;

    void active(bool returnsToMain = false);
    void deactive() override;

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void showSpecialMonsterState();
    void showModels();
    void removeModels();
    void onGo();

    FieldReturnFlag _return;
    CountedCountdown _countdown{*this};
    Weak<WindowModel> _specialModel;
    std::array<Weak<WindowModel>, NORMAL_KINDS> _normalModels;
};
