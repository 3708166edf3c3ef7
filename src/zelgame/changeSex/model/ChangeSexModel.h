// When the character's sex was last changed.
#pragma once

#include <cstdint>

#include "core/mvc/BaseModel.h"

class ChangeSexModel : public BaseModel {
public:
    /// A server time; 0 when no change is known.
    void setTime(std::int64_t time) { _time = time; }
    std::int64_t getTime() const { return _time; }
    /// Seconds until the next change is allowed.
    double getRemainderTime() const;

private:
    std::int64_t _time = 0;
};
