/*
 * Holds one offer and answers questions about its pet and the player's progress towards it. The
 * way leads from the card's item row to a pet id, and from there to the pet's row; a break
 * anywhere on it gives 0, false or a default. Counts are read from the bag and pet models on each
 * call.
 */
#include "zelgame/petExchange/model/vo/PetExchangeVo.h"

#include "core/managers/ConfigManager.h"
#include "schema/item_data.h"
#include "schema/pet_cfg.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"

namespace {

constexpr int RED_QUALITY = 5;
constexpr int DEFAULT_COLLECT_NUM = 7;

}  // namespace

PetExchangeVo::PetExchangeVo(int id, const BeautyBoxExchangeCfgRow& row)
    : id(id),
      petCardItemTid(row.pet_item_tid),
      needItemTid(row.need_item_tid),
      needItemNum(row.need_item_num),
      class_(row.class_),
      className(row.class_name),
      nameImg(row.name_img),
      offsetx(row.offsetx),
      offsety(row.offsety),
      nameScale(row.zoom),
      descImg(row.desc_img) {}

int PetExchangeVo::getPetTid() const {
    // Looked up once and kept, even when the result is 0, so the item config must be loaded before
    // the first call.
    if (!_petTid) {
        const auto card = ConfigManager::getItemData(petCardItemTid);
        _petTid = card && !card->effect_param.empty() ? card->effect_param.front() : 0;
    }
    return *_petTid;
}

Ptr<const PetCfgRow> PetExchangeVo::petRow() const {
    return getPetTid() != 0 ? ConfigManager::getPetCfg(getPetTid()) : nullptr;
}

int PetExchangeVo::getPetModelResId() const {
    const auto pet = petRow();
    return pet && !pet->model.empty() ? pet->model.front() : 0;
}

bool PetExchangeVo::isRedPet() const {
    return getQuality() == RED_QUALITY;
}

int PetExchangeVo::getQuality() const {
    const auto pet = petRow();
    return pet ? pet->color : 0;
}

std::int64_t PetExchangeVo::getHasMaterialNum() const {
    return BagController::getModel().getCntByItemTId(needItemTid);
}

bool PetExchangeVo::isCanExchange() const {
    // The pet's row is required besides the materials; holding exactly needItemNum is enough.
    return petRow() && getHasMaterialNum() >= needItemNum;
}

int PetExchangeVo::getTalentSkillId() const {
    const auto pet = petRow();
    return pet && !pet->self_skill.empty() ? pet->self_skill.front() : 0;
}

// Without a talent skill it returns 0 and doesn't ask the pet model.
int PetExchangeVo::getTalenSkillNum() const {
    const int skill = getTalentSkillId();
    return skill != 0 ? PetController::getModel().getMaxSingleSkillCountBySkillId(skill) : 0;
}

int PetExchangeVo::getTalenSkillMaxNum() const {
    const auto pet = petRow();
    // A missing pet row, or a count of 0 or less in it, gives 7.
    return pet && pet->need_collect_num > 0 ? pet->need_collect_num : DEFAULT_COLLECT_NUM;
}
