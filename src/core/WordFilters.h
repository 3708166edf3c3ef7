// The two word filters of a run.
#pragma once

#include "core/base/PerRun.h"
#include "platform/ui/filter/WordFilterUtil.h"

struct WordFilters : PerRun<WordFilters> {
    /// For names and bulletins; its words come with the app.
    zel::WordFilterUtil wordFilterUtil;
    /// For chat; its words are downloaded.
    zel::WordFilterUtil chatFilterUtil;
};
