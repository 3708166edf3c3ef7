/*
 * Draws a fighter from the `frame` row of its body model and plays its actions. `create` finds out
 * whether that row exists, which decides between the real figure and the placeholder, whether an
 * armed fighter gets its light, and what `isModelLoaded` tells the owner. Play times and heights
 * come from the same row, with fixed values to fall back on.
 */
#include "zelgame/petFight/view/fighter/FighterAnimation.h"

#include "core/managers/ConfigManager.h"
#include "platform/base/Log.h"
#include "schema/frame.h"
#include "zelgame/common/UIModels.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/petFight/model/vo/PFBaseVo.h"
#include "zelgame/scene/components/render_objects/KnifeLightRo.h"
#include "zelgame/scene/model/consts/StateConsts.h"
#include "zelgame/scene/view/WindowModel.h"

namespace {

constexpr double UNKNOWN_PLAY_SECONDS = 1;
constexpr float UNKNOWN_BODY_HEIGHT = 160;

/// The action's name in a `frame` row.
const char* frameNameOf(Actions action) {
    switch (action) {
        case Actions::Stand: return "stand";
        case Actions::Move: return "move";
        case Actions::Hurt: return "hurt";
        case Actions::Atk1: return "attack_1";
        default: return "";
    }
}

std::optional<KnifeLightType> lightOf(int weaponType) {
    if (weaponType == PetConst::WeaponType::Gun) return KnifeLightType::Gun;
    if (weaponType == PetConst::WeaponType::Knife) return KnifeLightType::PetKinfe;
    return {};
}

}  // namespace

FighterAnimation::~FighterAnimation() {
    remove();
}

void FighterAnimation::create(Ptr<zel::Widget> holder) {
    remove();
    _modelId = _vo.getBodyModelId();
    _isModelLoaded = static_cast<bool>(conf(table::frame).find(_modelId));
    if (!_isModelLoaded) {
        log_warn("fighter {} of template {} has body {}, which has no figure", _vo.getId(), _vo.getConfigId(),
                 _modelId);
    }
    // `_modelId` keeps the fighter's own id even when the placeholder is shown, so the time and
    // height lookups then use their fallbacks.
    const int shown = _isModelLoaded ? _modelId : PlaceholderModel;
    _body = UIModels::addModelInWidget(holder, shown, {}, 1, _vo.getDir());
    if (const auto light = lightOf(_vo.getWeaponType()); light && _isModelLoaded) {
        _light = makeRo<KnifeLightRo>(*light);
        if (_light) _light->setParent(_body.get());
    }
}

void FighterAnimation::remove() {
    // The light is parented to the body, so it goes first.
    if (_light) _light->destroy();
    _light = nullptr;
    UIModels::removeModelInUI(_body.get());
    _body = nullptr;
    _isModelLoaded = false;
}

bool FighterAnimation::isDrawn() const {
    return static_cast<bool>(_body);
}

void FighterAnimation::play(Actions action, bool repeats, Callback<> onEnd, double delayFactor) {
    const Ptr<WindowModel> body = _body;
    if (!body) return;
    body->playInUI(static_cast<int>(action), _vo.getDir(), repeats, std::move(onEnd), delayFactor);
    if (action == Actions::Atk1 && _light) _light->playKnifeLightAnimation(action, _vo.getDir());
}

void FighterAnimation::idle() {
    // A flier plays its move in place of standing still.
    play(_vo.isCanFly() ? Actions::Move : Actions::Stand, true);
}

void FighterAnimation::setVisible(bool visible) {
    if (const Ptr<WindowModel> body = _body) body->setVisible(visible);
}

void FighterAnimation::setOpacity(int opacity) {
    if (const Ptr<WindowModel> body = _body) body->setOpacity(opacity);
}

// Both end frames count: a row with frames 10 to 17 and a delay of 0.1 gives (17 - 10 + 1) * 0.1 =
// 0.8 seconds. Entries with fewer than two frame numbers are passed over, which keeps `at(1)` in
// range.
double FighterAnimation::getConfigTotalTime(Actions action) const {
    const auto row = conf(table::frame).find(_modelId);
    if (!row) return UNKNOWN_PLAY_SECONDS;
    for (const FrameAction& entry : row->frame) {
        if (entry.name != frameNameOf(action) || entry.dir_1.size() < 2) continue;
        return (entry.dir_1.at(1) - entry.dir_1.at(0) + 1) * entry.delay;
    }
    return UNKNOWN_PLAY_SECONDS;
}

float FighterAnimation::bodyHeight() const {
    const auto row = conf(table::frame).find(_modelId);
    // A height of 0 or less counts as not given.
    if (row && row->boundingbox.height > 0) return static_cast<float>(row->boundingbox.height);
    return UNKNOWN_BODY_HEIGHT;
}
