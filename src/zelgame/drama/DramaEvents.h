// What the stories report.
#pragma once

namespace Event {

struct ExitDrama {
    int dramaId = 0;
};

}  // namespace Event
