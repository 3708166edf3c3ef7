/*
 * Breaks the name into lines and takes both its colour and its stars from pet.color, so the two
 * agree.
 */
#include "zelgame/common/PetNameColumn.h"

#include "core/ui/QualityLooks.h"
#include "core/utils/Common.h"
#include "platform/ui/Label.h"
#include "platform/ui/bars/StarBar.h"
#include "schema/pet_cfg.h"

namespace PetNameColumn {

void show(Ptr<zel::Label> name, Ptr<zel::StarBar> stars, const PetCfgRow& pet) {
    name->setText(Common::stringInsert(pet.name, "\n"));
    QualityLooks::setNameColorByStep(name, pet.color);
    QualityLooks::setStarImgByStep(stars, pet.color);
}

}  // namespace PetNameColumn
