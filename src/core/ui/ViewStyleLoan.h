// Lends a window another style for the openings made while the loan lasts, such as a full-screen window opened once
// over another without closing it.
#pragma once

#include <string>
#include <string_view>

#include "core/ui/UIDefine.h"

class UI;

class ViewStyleLoan {
public:
    /// Does nothing for a window the game does not have.
    ViewStyleLoan(UI& ui, std::string_view name, UIDefine::ViewStyle style);
    /// Gives the window its own style back, however the opening ended.
    ~ViewStyleLoan();
    ViewStyleLoan(const ViewStyleLoan&) = delete;
    ViewStyleLoan& operator=(const ViewStyleLoan&) = delete;

private:
    UI& _ui;
    std::string _name;
    UIDefine::ViewStyle _ownStyle = UIDefine::NONE;
    bool _isLent = false;
};
