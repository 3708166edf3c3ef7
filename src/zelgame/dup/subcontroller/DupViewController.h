// Opens two dungeon windows on request: the award list inside another window, and the exp dungeon's help.
#pragma once

#include "core/mvc/BaseController.h"
#include "core/ui/ViewArgs.h"

class BaseView;

class DupViewController : public SubController<DupViewController> {
public:
    void showDupAwardView(const ViewArgs& data, Ptr<BaseView> parent);
    void showDupExpHelpView();
};
