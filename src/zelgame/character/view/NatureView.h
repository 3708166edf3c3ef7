// The attribute page: the player with the worn equipment and the pets, and beside them the attributes, the stored
// pieces of one slot, or one pet.
#pragma once

#include <array>

#include "core/mvc/BaseView.h"
#include "core/ui/WidgetFigure.h"
#include "layout/Nature.h"
#include "zelgame/character/model/constData/CharacterDefine.h"
#include "zelgame/character/view/NaturePets.h"
#include "zelgame/props/model/vo/PropsVo.h"

namespace Event {
struct PlayerDataUpdateCached;
}

class NatureView : public View<layout::Nature> {
public:
    using View::View;

    void active();
    void deactive() override;

    void refreshAttributeView();
    void refreshEquipmentView();
    void refreshEquipList();
    void selectEquipSlot(int slot);
    /// The first piece, when that one is not listed.
    void selectEquipCellById(ItemId itemId);

private:
    enum Panel { EquipmentPanel, AttributePanel, PetPanel };

    void bindAllEvents() override;
    void bindAttributePanel();
    void bindEquipmentPanel();
    void bindPets();
    void addAllGlobalEventHandler() override;

    void refreshPlayerInfo();
    void refreshRedDoc();
    /// 0 marks none.
    void markEquipSlot(int slot);
    void showAttributePanel();
    void showAttributeHelp(const std::string& text);

    void onPlayerDataUpdate(const Event::PlayerDataUpdateCached& event);
    void onReconnect();
    void onPlayerClick();
    void onEquipemtClick(int slot);
    void onSlotClick(int petSlot);
    void onEquipItemAdd(const zel::ItemEvent& event);
    void onEquipCellClick(int index);
    void onWareClick(const Item& piece);

    const std::array<layout::NatureSlot, CharacterDefine::EQUIP_SLOTS> _slots{
        _ui.equipment.weapon, _ui.equipment.necklace, _ui.equipment.ring,  _ui.equipment.shirt,
        _ui.equipment.helmet, _ui.equipment.leggings, _ui.equipment.boots, _ui.equipment.cuff};
    NaturePets _pets{_ui};
    /// The slot whose stored pieces are listed.
    int _listedSlot = CharacterDefine::EquipmentSlot::weapon;
    ItemList _pieces;
    int _selectedPiece = 0;
    WidgetFigure _figure;
};
