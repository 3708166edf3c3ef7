/*
 * Shows the pets of one bond on the layout page that has a place for each of them, with a bar of
 * how many are collected. Each show fills the places anew and rebuilds the list of frames whose
 * pet is missing, which shakeMissing later uses. The places are shared by all bonds, so every look
 * and click of a place has to be set again for each pet.
 */
#include "zelgame/fetters/view/FetterPetPanel.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/bars/ProgressBar.h"
#include "schema/fetters.h"
#include "schema/pet_cfg.h"
#include "texts/common.h"
#include "zelgame/common/FrameShake.h"
#include "zelgame/common/PetWaysPopup.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/tip/TipController.h"

namespace {

// The values are the pages of the mark's state container.
enum GotMark { Got = 0, NotGot = 1, NoSuchPet = 2 };
/// Pet counts by layout page.
constexpr std::array PAGE_PET_COUNTS{2, 3, 4, 5, 7};

void showQuality(const layout::FetterPetPlace& place, int quality) {
    // Quality 0 stands for a pet not collected. The picture lists count from 1, so it borrows the
    // pictures of quality 1 and turns them grey.
    const int shown = std::max(quality, 1);
    place.imgFrameBg->setPictureName(std::string(nth(PetConst::ColorBgImg, shown)));
    place.imgFrame->setPictureName(std::string(nth(PetConst::ColorBox, shown)));
    place.imgFrameBg->setGrayEnabled(quality == 0);
    place.imgFrame->setGrayEnabled(quality == 0);
}

}  // namespace

// The index in the list is the page: 5 pets give page 3, while 6 pets have no page and give
// nothing.
std::optional<int> FetterPetPanel::pageOf(int petCount) {
    for (int page = 0; page < countOf(PAGE_PET_COUNTS); ++page) {
        if (PAGE_PET_COUNTS.at(page) == petCount) return page;
    }
    return std::nullopt;
}

FetterPetPanel::FetterPetPanel(const layout::FetterPets& ui, PetWaysPopup& ways) : _ui(ui), _ways(ways) {}

std::vector<layout::FetterPetPlace> FetterPetPanel::placesOf(int page) const {
    // Brings each page's places to one vector type, so that show can run through any page in the
    // same way.
    const auto toVector = [](const auto& places) {
        return std::vector<layout::FetterPetPlace>(places.begin(), places.end());
    };
    switch (page) {
        case 0: return toVector(_ui.scPets.pets2.place);
        case 1: return toVector(_ui.scPets.pets3.place);
        case 2: return toVector(_ui.scPets.pets4.place);
        case 3: return toVector(_ui.scPets.pets5.place);
        default: return toVector(_ui.scPets.pets7.place);
    }
}

void FetterPetPanel::show(const FettersCfgRow& bond) {
    // Emptied even when no page fits, or shakeMissing would shake the frames of the bond shown
    // before.
    _missing.clear();
    const auto page = pageOf(countOf(bond.pets));
    _ui.scPets->setVisible(page.has_value());
    const PetModel& pets = PetController::getModel();
    const int collected =
        static_cast<int>(std::ranges::count_if(bond.pets, [&](int tid) { return pets.getPetIsActiveByTid(tid); }));
    // Set before the early return, so the count is right even for a bond whose pets have no page.
    _ui.barCollected->setValue(collected, countOf(bond.pets));
    if (!page) return;
    _ui.scPets->setState(*page);
    const auto places = placesOf(*page);
    // A page must not have more places than the bond has pets, as each place takes the pet at its
    // own index; pageOf picks the page by that count.
    for (std::size_t i = 0; i < places.size(); ++i) showPlace(places[i], bond.pets.at(i));
}

void FetterPetPanel::showPlace(const layout::FetterPetPlace& place, int petTid) {
    const auto row = ConfigManager::getPetCfg(petTid);
    // The handlers of the pet shown here before must go first, or one click would answer for both
    // pets.
    place.imgIcon->clearEvent(zel::Clicked);
    place.btnGet->clearEvent(zel::Clicked);
    if (!row) {
        log_error_once("a bond names pet {}, which the pet table lacks", petTid);
        place.imgIcon->setPictureName("");
        place.imgLine->setVisible(false);
        place.spGot->setState(NoSuchPet);
        place.btnGet->setVisible(false);
        showQuality(place, 0);
        // A pet that the table lacks can't be collected here, so its frame shakes along with the
        // missing ones.
        _missing.push_back(place.imgFrame);
        place.imgIcon->subscribeEvent(
            zel::Clicked,
            {this, [](const zel::TouchEvent&) { TipController::get().showMsgOnNode(lang(text::NotYetAvailable)); }});
        return;
    }
    const bool isCollected = PetController::getModel().getPetIsActiveByTid(petTid);
    place.imgIcon->setPictureName(fmt::format("icons/items/{}.png", row->head));
    place.imgIcon->setGrayEnabled(!isCollected);
    place.imgLine->setVisible(isCollected);
    place.spGot->setState(isCollected ? Got : NotGot);
    place.btnGet->setVisible(!isCollected);
    showQuality(place, isCollected ? row->color : 0);
    if (!isCollected) {
        _missing.push_back(place.imgFrame);
        // The handler outlives this call, so it holds the pet's id by value and not the place,
        // which belongs to a list local to show.
        place.btnGet->subscribeEvent(
            zel::Clicked, {this, [this, petTid](const zel::TouchEvent& touch) { _ways.show(petTid, touch.location); }});
    }
    // Set for collected and missing pets alike, so the icon tells about the pet's item in both
    // cases.
    place.imgIcon->subscribeEvent(zel::Clicked, {this, [item = row->item_id](const zel::TouchEvent&) {
                                                     TipController::get().showTipsWithEffectByItemid(item);
                                                 }});
}

void FetterPetPanel::shakeMissing() {
    // Uses the frames of the latest show; with every pet collected the list is empty and nothing
    // moves.
    for (const auto& frame : _missing) FrameShake::once(frame);
}
