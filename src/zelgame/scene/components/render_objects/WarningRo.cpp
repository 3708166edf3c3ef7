/*
 * Adds one enlarged range picture under its node, chosen once, when it is made, by comparing the
 * given camp with the main player's; later camp changes do not alter it.
 */
#include "zelgame/scene/components/render_objects/WarningRo.h"

#include "platform/engine/scene/Sprite.h"
#include "zelgame/global/MainPlayData.h"

namespace {

constexpr float WARNING_SCALE = 1.6F;

}  // namespace

WarningRo::WarningRo(int camp) {
    const bool isOwn = camp == MainPlayData::get().camp;
    const auto range = getNode()->add<engine::Sprite>(isOwn ? "icons/warning/img_attackRange01.png"
                                                            : "icons/warning/img_attackRange02.png");
    range->setScale(WARNING_SCALE);
}
