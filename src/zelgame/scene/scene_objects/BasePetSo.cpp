/*
 * Resolves a pet's master, sorts its weapon and draws its figure. The weapon and body model are
 * read from the value object at each call, while the master is cached behind a weak handle. The
 * drawing helpers work on the current render object, so they belong after its creation.
 */
#include "zelgame/scene/scene_objects/BasePetSo.h"

#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/vo/PetVo.h"
#include "zelgame/scene/scene_objects/FigureUtil.h"

namespace {

constexpr int PET_GHOST_OPACITY = 200;

std::optional<KnifeLightType> swordLightOf(const BasePetVo& pet) {
    switch (pet.getPetWeaponType()) {
        case PetConst::WeaponType::Knife: return KnifeLightType::PetKinfe;
        case PetConst::WeaponType::Gun: return KnifeLightType::Gun;
        // A dynamic pet with this weapon gets no light at all; any other pet gets godPetKnife.
        case PetConst::WeaponType::GodPetKnife:
            return pet.isDynamicPet() ? std::nullopt : std::optional(KnifeLightType::godPetKnife);
        default: return std::nullopt;
    }
}

}  // namespace

BasePetSo::BasePetSo(Shared<BasePetVo> vo) : ActorSo(std::move(vo)) {}

Ptr<BasePetVo> BasePetSo::getVo() const {
    return voAs<BasePetVo>();
}

Ptr<ActorSo> BasePetSo::getMasterSo() const {
    // The handle empties when the master is freed, and an id of 0 counts as gone too. Either way
    // the master is looked up again by id, and the result may still be empty.
    if (!_masterSo || _masterSo->getAoiID() == 0) _masterSo = SceneController::getActorSo(getVo()->getMasterId());
    return _masterSo;
}

bool BasePetSo::isRemoteType() const {
    namespace Weapon = PetConst::WeaponType;
    const int weapon = getVo()->getPetWeaponType();
    return weapon == Weapon::Staff || weapon == Weapon::Gun || weapon == Weapon::Bow;
}

bool BasePetSo::isWarriorType() const {
    return getVo()->getPetWeaponType() == PetConst::WeaponType::Knife;
}

engine::Vec2 BasePetSo::getCurFirePoint() const {
    return FigureUtil::firePointOf(getVo()->getBodyModelId(), getDirStateConst());
}

void BasePetSo::createBodyRenderObject() {
    FigureUtil::showPart<Parts::Body>(*getRo(), getVo()->getBodyModelId(), getBodyOffset());
}

void BasePetSo::createSwordLightRenderObject() {
    const auto type = swordLightOf(*getVo());
    if (!type) return;
    // The light takes the body's offset so that both parts line up.
    if (const auto light = getRo()->createParts<Parts::SwordLight>(*type)) light->setOffset(getBodyOffset());
}

void BasePetSo::leaveAfterImage() {
    FigureUtil::createPartShadow(*this, Parts::Body, PET_GHOST_OPACITY);
}
