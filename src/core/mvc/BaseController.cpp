#include "core/mvc/BaseController.h"

#include "platform/base/Guard.h"

void BaseController::gameStartCallback() {
    for (const auto subController : _subControllers) guarded([&] { subController->gameStartCallback(); });
}
