/*
 * Keeps one effect for each swing of a weapon type, as children numbered from 1, and shows one at
 * a time. The action gives the number; playKnifeLightAnimation switches to that child, fits its
 * duration to the owner's current action and hides it when the play ends. The action is remembered
 * past that end, and playTempAnimation builds a separate effect from it.
 */
#include "zelgame/scene/components/render_objects/KnifeLightRo.h"

#include <array>

#include "platform/base/Numbers.h"
#include "schema/pet_gun_light.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/consts/RenderObjectConsts.h"
#include "zelgame/scene/model/vo/ActorVo.h"
#include "zelgame/scene/scene_objects/ActorSo.h"

namespace {

constexpr int FOURTH_SWING = 4;

constexpr auto SWING_OF_ACTION = constMap<Actions, int>({
    {Actions::Atk2, 2},
    {Actions::Atk3, 3},
    {Actions::Atk4, 4},
    {Actions::StandAtt2, 2},
    {Actions::StandAtt3, 3},
    {Actions::StandAtt4, 4},
});

// Any action outside the table counts as the first swing, so Atk3 gives 3 and an unlisted one
// gives 1.
int swingIndexOf(Actions action) {
    return SWING_OF_ACTION.valueOr(action, 1);
}

// The place in a list is the swing's number. Types with two entries have no effect for swings 3
// and 4, and both play methods then stop early.
std::span<const int> swingEffectsOf(KnifeLightType type) {
    static constexpr std::array PLAYER{30001, 30002, 30003, 30004};
    static constexpr std::array PLAYER_STAND{30011, 30012, 30013, 30014};
    static constexpr std::array GUN{33002, 33002};
    static constexpr std::array PET_KNIFE{33016, 33017};
    static constexpr std::array GOD_PET_KNIFE{33032, 33031};
    switch (type) {
        case KnifeLightType::Player: return PLAYER;
        case KnifeLightType::PlayerStand: return PLAYER_STAND;
        case KnifeLightType::Gun: return GUN;
        case KnifeLightType::PetKinfe: return PET_KNIFE;
        case KnifeLightType::godPetKnife: return GOD_PET_KNIFE;
    }
    return {};
}

// The drawn direction counts from 1, so 2 picks dir_2. A model without a row, or a direction
// beyond the five, gives a default GunLight, which spares aimGun a failure case.
GunLight muzzleOf(int modelId, Directions drawn) {
    const auto row = ConfigManager::getPetGunLight(modelId);
    if (!row) return {};
    const std::array muzzles{row->dir_1, row->dir_2, row->dir_3, row->dir_4, row->dir_5};
    const auto muzzle = findNth(muzzles, static_cast<int>(drawn));
    return muzzle ? *muzzle : GunLight{};
}

}  // namespace

KnifeLightRo::KnifeLightRo(KnifeLightType type) : _type(type), _effectList(swingEffectsOf(type)) {
    for (int index = 1; index <= countOf(_effectList); ++index) {
        const auto effect = makeRo<EffectAnimationRo>(nth(_effectList, index));
        // A failed effect leaves its number empty instead of moving the later swings down by one.
        if (!effect) continue;
        effect->setReservedForRemove(true);
        setChildRo(index, effect);
    }
}

std::optional<int> KnifeLightRo::fixedZOrder() const {
    return RenderObjectConsts::ZOrders::SwordLight;
}

Ptr<EffectAnimationRo> KnifeLightRo::swing(int index) const {
    return static_cast<EffectAnimationRo*>(getChildRo(index).get());
}

void KnifeLightRo::show(int index) {
    if (index == _currentIndex) return;
    switchTo(index);
    _currentIndex = index;
}

void KnifeLightRo::playKnifeLightAnimation(Actions action, Directions direction) {
    const auto actor = getOwner().as<ActorSo>();
    // Returning before the action is stored leaves playTempAnimation with the swing that was last
    // played.
    if (actor && actor->getIsChangingFigure()) return;
    _currentAction = action;
    show(swingIndexOf(action));
    const auto effect = getShownSwing();
    if (!effect) return;

    const Directions drawn = DrawnDirection::of(direction).direction;
    // The effect is kept from swing to swing, so without a known duration the time set by an
    // earlier play has to be undone.
    if (const double seconds = getOwner() ? getOwner()->getCurActionTotalTime() : 0; seconds > 0) {
        effect->setTotalTime(drawn, seconds);
    } else {
        effect->resetTotalTime(drawn);
    }
    if (_type == KnifeLightType::Player && _currentIndex == FOURTH_SWING) effect->setPosition(0, Knife4Offset);
    if (_type == KnifeLightType::Gun) aimGun(*effect, drawn);
    effect->playAnimation(direction, false, {this, [this] { show(NONE); }});
}

void KnifeLightRo::aimGun(EffectAnimationRo& flash, Directions drawn) const {
    const auto actor = getOwner().as<ActorSo>();
    const GunLight muzzle = muzzleOf(actor ? actor->getVo()->getBodyModelId() : 0, drawn);
    flash.getNode()->setRotation(static_cast<float>(muzzle.rotation));
    flash.setPosition(muzzle.x, muzzle.y);
}

void KnifeLightRo::playTempAnimation(Directions direction, double timeScale) {
    if (_currentAction == Actions::None) return;
    const int index = swingIndexOf(_currentAction);
    const auto effectId = findNth(_effectList, index);
    const auto effect = effectId ? makeRo<EffectAnimationRo>(*effectId) : nullptr;
    if (!effect) return;
    // It hangs on the node but gets no child number, so swing never returns it and it can overlap
    // the shown one. The last argument of playAnimation asks for its removal at the end.
    effect->setParent(getNode());
    effect->animation()->setTimeScale(timeScale);
    if (index == FOURTH_SWING) effect->setPosition(0, Knife4Offset);
    effect->playAnimation(direction, false, {}, true);
}

// Reaches hidden swings too, so the scale need not be set again when another one is shown. It
// multiplies KNIFE_LIGHT_SCALE, so 1 means that constant and not the plain size.
void KnifeLightRo::setKnifeLightScale(float scale) {
    for (int index = 1; index <= countOf(_effectList); ++index) {
        if (const auto effect = swing(index))
            effect->setScale(static_cast<float>(scale * BattleConsts::KNIFE_LIGHT_SCALE));
    }
}
