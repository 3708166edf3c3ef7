/*
 * Fills the tip of one pet: its own data, the advice for the lineup, the expected change in fight
 * and the buttons that fit. show is the entry point; it asks FormationAdvisor once, draws from
 * that answer and returns it, so the caller can mark the member to replace without asking again.
 * The helpers at the top turn the kind of advice into rich text and labels. FormationLooks also
 * lives here, because the pet list uses the same tags.
 */
#include "zelgame/pet/view/formation/FormationPetTip.h"

#include <cstdlib>

#include <fmt/format.h>

#include "core/ui/UIUtil.h"
#include "platform/ui/rich/Markup.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"

namespace {

constexpr const char* GREY = "#908590";
constexpr const char* GREEN = "#00ff00";
constexpr const char* RED = "#e56c5b";
constexpr int CHANGE_DOWN = 0;
constexpr int CHANGE_UP = 1;

// The text goes into the markup as it is, so a caller must escape whatever may hold markup
// characters, as replacingLine does with the pet's name.
std::string coloured(const std::string& text, const char* colour) {
    return fmt::format("<font color='{}'>{}</font>", colour, text);
}

std::string centred(const std::string& markup) {
    return "<text align='center'>" + markup + "</text>";
}

// Needs a member whose pet is set. A pet A of level 30 gives a grey prompt followed by a green
// A(30级).
std::string replacingLine(const FormationLineup::Member& replaced) {
    const PetInfoVo& pet = *replaced.pet;
    return centred(coloured("推荐更换：", GREY) +
                   coloured(fmt::format("{}({}级)", zel::escapeMarkup(pet.getName()), pet.getLevel()), GREEN));
}

// The two replace kinds read advice.replaced, so it must be set for them; the other kinds leave it
// alone. NO_BETTER leaves the switch and gets the red line.
std::string adviceLine(const FormationAdvice& advice) {
    switch (advice.kind) {
        case FormationAdvice::GRID_MEMBER:
        case FormationAdvice::JOIN_GRID: return centred(coloured("推荐上阵", GREY));
        case FormationAdvice::SUBSTITUTE:
        case FormationAdvice::JOIN_BENCH: return centred(coloured("推荐替补", GREY));
        case FormationAdvice::REPLACE_ON_GRID:
        case FormationAdvice::REPLACE_ON_BENCH: return replacingLine(*advice.replaced);
        case FormationAdvice::NO_BETTER: break;
    }
    return centred(coloured("不推荐更换", RED));
}

// The label names the move that the change belongs to: leaving the formation for a member, joining
// the grid or a bench for another pet. NO_BETTER gets the general wording at the end.
const char* changeLabel(FormationAdvice::Kind kind) {
    switch (kind) {
        case FormationAdvice::GRID_MEMBER:
        case FormationAdvice::SUBSTITUTE: return "下阵后战力：";
        case FormationAdvice::JOIN_GRID:
        case FormationAdvice::REPLACE_ON_GRID: return "上阵后战力：";
        case FormationAdvice::JOIN_BENCH:
        case FormationAdvice::REPLACE_ON_BENCH: return "替补后战力：";
        case FormationAdvice::NO_BETTER: break;
    }
    return "更换后战力：";
}

}  // namespace

namespace FormationLooks {

// The grid is asked first, so a pet found there is tagged as a grid member without a look at the
// benches.
int kindTagOf(const FormationLineup& lineup, const PetInfoVo& pet) {
    if (lineup.isOnGrid(pet)) return TAG_GRID;
    return lineup.isOnBench(pet) ? TAG_SUBSTITUTE : TAG_NONE;
}

}  // namespace FormationLooks

FormationAdvice FormationPetTip::show(const PetInfoVo& pet, const FormationLineup& lineup) {
    _ui->setVisible(true);
    const int kindTag = FormationLooks::kindTagOf(lineup, pet);
    showPet(pet, kindTag);
    const FormationAdvice advice = FormationAdvisor::adviseFor(lineup, pet);
    showAdvice(advice);
    // A member can just be taken down, another pet can go to the grid or a bench; the same tag
    // that is drawn decides which buttons show.
    const bool isMember = kindTag != FormationLooks::TAG_NONE;
    const auto& panel = _ui.panel;
    panel.btnDown->setVisible(isMember);
    panel.btnUp->setVisible(!isMember);
    panel.btnBench->setVisible(!isMember);
    panel.btnUp.imgMark->setVisible(advice.marksUp());
    panel.btnBench.imgMark->setVisible(advice.marksBench());
    return advice;
}

void FormationPetTip::showPet(const PetInfoVo& pet, int kindTag) {
    const auto& panel = _ui.panel;
    UIUtil::setStarImgByStep(panel.barStar, pet.getStar());
    panel.labLevel->setText(fmt::format("{}级", pet.getLevel()));
    panel.labName->setText(pet.getName());
    UIUtil::setNameColorByStep(panel.labName, pet.getQuality());
    PetController::showPetHead(panel.head, std::to_string(pet.getHead().value_or(0)), pet.getQuality());
    panel.imgBand->setState(pet.getQuality());
    panel.labFight->setText(UIUtil::toChangeFightShow(pet.getTurnFight()));
    panel.imgTag->setState(kindTag);
}

void FormationPetTip::showAdvice(const FormationAdvice& advice) {
    _ui.panel.labAdvice->setText(adviceLine(advice));
    _ui.panel.labChange->setText(changeLabel(advice.kind));
    showChange(advice.change);
}

// The sign picks the picture and the label, and the amount is written without it: -1200 shows
// labDown with the text for 1200 and the CHANGE_DOWN picture.
void FormationPetTip::showChange(std::int64_t change) {
    const auto& panel = _ui.panel;
    const bool changes = change != 0;
    panel.labChange->setVisible(changes);
    panel.imgChange->setVisible(changes);
    panel.labUp->setVisible(change > 0);
    panel.labDown->setVisible(change < 0);
    panel.labNoChange->setVisible(!changes);
    // At zero the picture and both amounts are already hidden, so their old contents can stay.
    if (!changes) return;
    panel.imgChange->setState(change > 0 ? CHANGE_UP : CHANGE_DOWN);
    const std::string amount = UIUtil::toChangeFightShow(std::llabs(change));
    (change > 0 ? panel.labUp : panel.labDown)->setText(amount);
}
