// This file has a folder, and so a unit, to itself: it must not see the runtime's own declaration of __cxa_throw.
#include "platform/base/trace/ThrowSite.h"

#include <dlfcn.h>
#include <execinfo.h>

namespace {

using ThrowFunction = void (*)(void*, void*, void (*)(void*));

thread_local ThrowSite lastThrow;

ThrowFunction findRuntimeThrow() {
    // The address sanitizer must see each throw too, and this definition replaces its weak one.
    void* sanitized = dlsym(RTLD_DEFAULT, "__interceptor___cxa_throw");
    return reinterpret_cast<ThrowFunction>(sanitized ? sanitized : dlsym(RTLD_NEXT, "__cxa_throw"));
}

}  // namespace

const ThrowSite& lastThrowSite() {
    return lastThrow;
}

// Every throw passes through here on its way to the C++ runtime, those inside the standard library too.
extern "C" void __cxa_throw(void* exception, void* type, void (*destroy)(void*)) {
    static const ThrowFunction runtimeThrow = findRuntimeThrow();
    lastThrow.exception = exception;
    lastThrow.frameCount = backtrace(lastThrow.frames, ThrowSite::MOST_FRAMES);
    runtimeThrow(exception, type, destroy);
    __builtin_unreachable();
}
