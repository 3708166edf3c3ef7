#include "zelgame/scene/view/WindowModel.h"

#include "platform/base/NotYetBuilt.h"

Shared<WindowModel> WindowModel::ofBody(int) {
    return notYetBuilt(makeShared<WindowModel>());
}

Shared<WindowModel> WindowModel::ofPlayer(const PlayerLook&) {
    return notYetBuilt(makeShared<WindowModel>());
}

void WindowModel::playInUI(int, Directions, bool, Callback<>) {
    notYetBuilt();
}
