/*
 * Swaps the style in the window's entry on construction and puts the old one back on destruction.
 */
#include "core/ui/ViewStyleLoan.h"

#include <utility>

#include "core/ui/UI.h"

ViewStyleLoan::ViewStyleLoan(UI& ui, std::string_view name, UIDefine::ViewStyle style) : _ui(ui), _name(name) {
    if (!ui.hasView(name)) return;
    _ownStyle = std::exchange(ui.getEntry(name).style, style);
    _isLent = true;
}

ViewStyleLoan::~ViewStyleLoan() {
    if (_isLent) _ui.getEntry(_name).style = _ownStyle;
}
