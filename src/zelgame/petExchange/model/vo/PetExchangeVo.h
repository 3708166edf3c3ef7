// One pet card that the exchange offers: its row, and what it reads of its card and its pet on first use.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "schema/pet_draw.h"

struct PetCfgRow;

class PetExchangeVo {
public:
    PetExchangeVo(int id, const BeautyBoxExchangeCfgRow& row);

    int id = 0;
    int petCardItemTid = 0;
    int needItemTid = 0;
    int needItemNum = 0;
    int class_ = 0;
    std::string className;
    std::string nameImg;
    int offsetx = 0;
    int offsety = 0;
    double nameScale = 1;
    std::string descImg;

    /// 0 when the card has no row, or names no pet.
    int getPetTid() const;
    int getPetModelResId() const;
    bool isRedPet() const;
    int getQuality() const;
    std::int64_t getHasMaterialNum() const;
    /// False too for a card or pet without a row.
    bool isCanExchange() const;
    int getTalentSkillId() const;
    int getTalenSkillNum() const;
    int getTalenSkillMaxNum() const;

private:
    Ptr<const PetCfgRow> petRow() const;

    mutable std::optional<int> _petTid;
};
