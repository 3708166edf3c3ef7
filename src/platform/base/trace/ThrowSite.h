// The stack of this thread's latest throw, taken while it still existed.
#pragma once

struct ThrowSite {
    static constexpr int MOST_FRAMES = 32;

    const void* exception;
    void* frames[MOST_FRAMES];
    int frameCount;
};

const ThrowSite& lastThrowSite();
