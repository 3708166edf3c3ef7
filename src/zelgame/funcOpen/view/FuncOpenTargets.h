// What the unlock show needs of the HUD's windows, which derive from these.
#pragma once

#include <string>

#include "platform/base/Ptr.h"

namespace zel {
class Widget;
}

/// "HudBottomRightView" and "HudTopRightView".
class FuncBtnPanel {
public:
    /// The parameter of a folder's widget that holds the number of the folder, or of the one son that it stands for.
    static constexpr auto TAG_PARAM = "tag";

    virtual ~FuncBtnPanel() = default;
    /// Empty when the panel has no such button.
    virtual Ptr<zel::Widget> getFuncBtn(int btnId) = 0;
};

/// "HudTaskView".
class FuncTaskPanel {
public:
    virtual ~FuncTaskPanel() = default;
    virtual Ptr<zel::Widget> getReinTaskBtn() = 0;
    virtual Ptr<zel::Widget> getGodPetBtn() = 0;
};

/// The picture of a function that shares a button which is on the HUD already; empty for any other.
std::string getOwnFuncIcon(int funcId);
