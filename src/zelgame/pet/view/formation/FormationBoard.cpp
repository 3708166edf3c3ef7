/*
 * Draws a formation onto the grid and keeps the pet id and the figure of each position. A draw
 * stores the formation id and the ids of pets that were found, which petAt and isAllowed then
 * answer from. Figures are made when a position first gets a pet, reused by later draws, and
 * dropped by destroyFigures. Placing only adds flashing floors and a focus frame on top of what
 * was last drawn.
 */
#include "zelgame/pet/view/formation/FormationBoard.h"

#include "core/ui/UIEffect.h"
#include "platform/base/Log.h"
#include "schema/formation.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/petDungeon/model/constData/PetDungeonConst.h"
#include "zelgame/petFight/model/vo/PFPetVo.h"
#include "zelgame/petFight/view/PetObject.h"

FormationBoard::FormationBoard(const layout::PetArray& ui) : _ui(ui) {}

FormationBoard::~FormationBoard() {
    destroyFigures();
}

void FormationBoard::draw(int type) {
    const PetModel& model = PetController::getModel();
    const int formationId = model.getFormationID(type);
    _formationId = formationId;
    const auto row = ConfigManager::getFormationData(formationId);
    // Without a row the core is -1, which equals no position from 0 to 8, so no cell gets the core
    // marks.
    const int core = row ? row->kernel : -1;
    for (int pos = 0; pos < CELLS; ++pos) {
        drawCell(pos, formationId, core, model.getPetIDByPos(type, {}, pos));
    }
    // The loop above asks for positions 0 to 8 only, so a grid member on position 9 would go
    // undrawn; this reports it. Substitutes are skipped.
    for (const FormationMember& member : model.getFormationInfo(type)) {
        if (member.type == PetConst::FormationMemberType::Formation && (member.pos < 0 || member.pos >= CELLS))
            log_warn("formation {} puts pet {} on position {}, which the grid lacks", formationId, member.id,
                     member.pos);
    }
}

// Answers for the formation id kept by the last draw, or for 1 before the first draw.
bool FormationBoard::isAllowed(int pos) const {
    return PetModel::getStatusByPos(_formationId, pos) == PetDungeonConst::StatusPos::Allow;
}

void FormationBoard::drawCell(int pos, int formationId, int core, const std::optional<std::string>& petId) {
    const auto& cell = cellOf(pos);
    const Pet pet = petId ? PetController::getModel().getPetInfo(*petId) : Pet();
    if (petId && !pet) log_warn("the formation holds pet {}, which the player does not have", *petId);
    // An id without a pet is not kept, so a click on that cell finds it empty.
    _petIds.at(pos) = pet ? petId : std::nullopt;
    cell.imgExchangeTag->setVisible(false);
    cell.imgFocus->setVisible(false);
    cell.imgCore->setVisible(pos == core);
    cell.imgCoreLight->setVisible(pos == core);

    const bool isAllowed = PetModel::getStatusByPos(formationId, pos) == PetDungeonConst::StatusPos::Allow;
    cell.imgFloor->setVisible(isAllowed);
    cell->setTouchEnabled(isAllowed);

    cell.imgPet->setVisible(static_cast<bool>(pet));
    if (pet) return showFigure(pos, *pet);
    // The figure of an emptied cell is hidden, not destroyed, so that showFigure can reuse it.
    if (const auto& figure = _figures.at(pos)) figure->setVisible(false);
}

void FormationBoard::showFigure(int pos, const PetInfoVo& pet) {
    auto& figure = _figures.at(pos);
    if (!figure) {
        auto vo = makeShared<PFPetVo>(pet.getType(), pet.getDress());
        vo->setDir(Directions::Right);
        figure = std::make_unique<PetObject>(std::move(vo));
        figure->createRenderObject(cellOf(pos).imgPet);
    } else {
        // The figure took over the vo when it was made, so a change of pet goes through getVo.
        figure->getVo()->setDress(pet.getDress());
        figure->getVo()->setConfigId(pet.getType());
    }
    figure->setVisible(true);
    figure->doIdle();
}

void FormationBoard::startPlacing(std::optional<int> focus) {
    for (int pos = 0; pos < CELLS; ++pos) {
        const auto& cell = cellOf(pos);
        // drawCell shows a floor just on allowed positions, so the others do not flash.
        if (cell.imgFloor->isVisible()) UIEffect::runFlash(cell.imgFloor);
        // An empty focus equals no position, which leaves every frame hidden.
        cell.imgFocus->setVisible(focus == pos);
    }
}

void FormationBoard::stopPlacing() {
    for (const auto& cell : _ui.grid.pet) {
        cell.imgFloor->stopAllActions();
        // A flash stopped partway could leave the floor faded, so the alpha is put back to full.
        cell.imgFloor->setAlpha(1);
        cell.imgFocus->setVisible(false);
    }
}

void FormationBoard::destroyFigures() {
    for (auto& figure : _figures) {
        if (figure) figure->destroy();
        // Clearing the slot lets a second call, such as the destructor's after an explicit one,
        // pass over it, and makes the next draw build a new figure.
        figure = nullptr;
    }
}
