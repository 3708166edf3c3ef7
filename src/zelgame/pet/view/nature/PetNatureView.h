// The pet window's attribute tab: one pet with its attributes, level, equipment, talents and medals.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/mvc/BaseView.h"
#include "layout/PetAttribute.h"
#include "zelgame/pet/model/vo/PetFwd.h"

struct ArtifactPanelRequest;
class NatureHeader;
class NatureBooks;
class NatureEquipment;
class NatureTalents;
class NatureMedals;

/// Its pages: 0 the attributes, 1 the equipment list, 2 a talent skill, 3 a medal. The tab keeps what the pages share;
/// each part draws its own widgets and answers its own events.
class PetNatureView : public View<layout::PetAttribute> {
public:
    static constexpr int ATTRIBUTE_PAGE = 0;
    static constexpr int EQUIPMENT_PAGE = 1;
    static constexpr int SKILL_PAGE = 2;
    static constexpr int MEDAL_PAGE = 3;

    explicit PetNatureView(const ViewContext& context);
    ~PetNatureView() override;

    /// The index counts from 0 in display order.
    void active(int petIndex, const ViewArg& extra = {});
    void deactive() override;

    Pet getPetVo() const { return _pet; }
    int getPageIndex() const { return _pageState; }

    // For the pet core's openers and the tutorial.
    void notifiUseExpBook(int bookIndex);
    void selectEquipSlot(int slot, bool showsTip);
    void selectSkillSlot(int position);
    void showEquipList();
    void showArtifactUpLvlView(const ArtifactPanelRequest& request);
    void onAddExp();
    void useExpBook(const std::string& petId, int tid, std::int64_t count);
    void guideSelectSKill();
    void guideSkillLvUp();

    // What the parts share.
    void showPage(int page);
    /// Redraws the page shown; after a choice of pet also what only a new pet changes.
    void refreshPage(bool isPetChoice = false);
    /// Back to the attributes, with no slot or skill chosen.
    void onPetClick();
    void checkGuide();
    Owner& openOwner() { return whileOpen(); }

    int _pageState = ATTRIBUTE_PAGE;
    int _equipSlotIndex = 0;
    int _skillIndex = 1;
    int _dotIndex = 0;
    bool _autoBuy = false;

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onShow() override;
    void refreshData(int petIndex);
    void onReconnect();
    /// A see-through widget that the tutorial's arrow points at, made once.
    static Ptr<zel::Widget> guideWidgetOver(Ptr<zel::Widget> parent, const std::string& name, engine::Vec2 centre,
                                            zel::Size size);

    Pet _pet;
    std::string _petId;
    Weak<zel::Widget> _guideArrow;
    std::unique_ptr<NatureHeader> _header;
    std::unique_ptr<NatureBooks> _books;
    std::unique_ptr<NatureEquipment> _equipment;
    std::unique_ptr<NatureTalents> _talents;
    std::unique_ptr<NatureMedals> _medals;

    friend class NaturePart;
    friend class NatureHeader;
    friend class NatureBooks;
    friend class NatureEquipment;
    friend class NatureTalents;
    friend class NatureMedals;
};
