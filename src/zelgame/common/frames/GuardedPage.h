// A page of a tab frame that may want a word with the player before it is left.
#pragma once

#include "platform/base/Callback.h"

class GuardedPage {
public:
    virtual ~GuardedPage() = default;
    /// True when the page has taken over; it then runs `change` later, or never.
    virtual bool checkChange(Callback<> change) = 0;
};
