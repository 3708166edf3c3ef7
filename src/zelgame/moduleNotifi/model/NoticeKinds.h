// How each kind of improvement is worded and ranked, and where a tap on it leads.
#pragma once

#include <string>

#include "zelgame/moduleNotifi/model/ModuleNotificationModel.h"

struct NoticeLine {
    ModuleNotifiEntry entry;
    /// A key of the table `audio`, played when the line first appears; empty for none.
    std::string voice;
};

/// A function that is not known gets a line too, which leads nowhere.
NoticeLine makeNoticeLine(const Event::MODULE_OPRATE_NOTIFICATION& notice);
