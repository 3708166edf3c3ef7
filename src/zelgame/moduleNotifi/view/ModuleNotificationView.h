// Lists the possible improvements; a tap on one opens the window where it can be made.
#pragma once

#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/BagTobestrong.h"
#include "zelgame/moduleNotifi/model/ModuleNotificationModel.h"

class ModuleNotificationView : public View<layout::BagTobestrong> {
public:
    using View::View;

    void active();
    void delayClose();

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void refresh();
    void onItemAdd(const zel::ItemEvent& event);

    /// A copy: the model re-sorts its list without a word.
    std::vector<ModuleNotifiEntry> _lines;
};
