// What each activity button opens, and when it asks for attention.
#pragma once

#include "platform/base/NotYetBuilt.h"

class ActivityCatalogue {
public:
    /// For a button of a line, or a folder's son.
    void open(int /*btnId*/) { notYetBuilt(); }
    bool isSonRed(int /*btnId*/) const { return notYetBuilt(false); }
    bool isSonHighlighted(int /*btnId*/) const { return notYetBuilt(false); }
    /// The red dots of all buttons.
    void refreshBtnsState() { notYetBuilt(); }
    void refreshRechargeFolderEffect() { notYetBuilt(); }
};
