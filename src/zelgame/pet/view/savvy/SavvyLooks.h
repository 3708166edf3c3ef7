// What the savvy page and its step views show alike: a slot's pet and step, the held-over-needed count of a
// material, the rise beside a value and the lines of the multipliers.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Ptr.h"
#include "zelgame/pet/model/topics/PetSavvy.h"
#include "zelgame/pet/model/vo/PetFwd.h"

struct BagRefreshInfo;

namespace zel {
class Label;
class Picturebox;
class StarBar;
class StatePicture;
class Widget;
}  // namespace zel

namespace SavvyLooks {

/// The pet that the player holds in that fit slot; empty for none.
Pet fittedPet(int pos);

struct SlotParts {
    Ptr<zel::Label> name;
    Ptr<zel::StarBar> stars;
    Ptr<zel::Widget> head;
    Ptr<zel::StatePicture> slot;
    Ptr<zel::Label> grade;
};
/// The pet's quality look with the slot's ring and grade by the step.
void showSlot(const SlotParts& parts, const PetInfoVo& pet, int step);

/// The picture state of a step, 0 to 6.
int stepState(int step);
/// Held over needed, red while short and green once enough is held.
std::string countText(int itemTid, std::int64_t needed);
std::string countMarkup(std::int64_t held, std::int64_t needed);
/// "+" and the rise.
std::string riseText(std::int64_t rise);
void showMaterialName(Ptr<zel::Label> label, int itemTid);
/// Whether an item of that template changed or left the bag.
bool touches(const BagRefreshInfo& change, int itemTid);

/// A value in hundredths of a percent as the percent.
std::string hundredths(std::int64_t value);
/// The kind's text with the value, which is in hundredths of a percent.
std::string multiplierText(int kind, int value);

struct MultiplierParts {
    Ptr<zel::Label> text;
    Ptr<zel::Picturebox> isNew;
    Ptr<zel::Label> rise;
};
void showMultiplierLine(const MultiplierParts& parts, const SavvyMultiplierLine& line);
template <class Row>
void showMultiplierLine(const Row& row, const SavvyMultiplierLine& line) {
    showMultiplierLine(MultiplierParts{row.labText, row.imgNew, row.labRise}, line);
}

}  // namespace SavvyLooks
