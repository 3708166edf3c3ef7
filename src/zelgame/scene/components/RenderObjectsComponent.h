// All that is drawn of one scene object: its nodes in the scene's layers, and its parts by id.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "zelgame/scene/components/FigureNode.h"
#include "zelgame/scene/components/render_objects/BuffRo.h"
#include "zelgame/scene/components/render_objects/FigureParts.h"
#include "zelgame/scene/components/render_objects/KnifeLightRo.h"
#include "zelgame/scene/components/render_objects/PartsTable.h"
#include "zelgame/scene/components/render_objects/TitleRo.h"

/// An action for several parts at once.
struct PartsPlay {
    Actions action = Actions::Stand;
    Directions direction = Directions::Down;
    bool repeats = true;
    /// Mirrors the parts as a whole.
    bool flipped = false;
    /// Runs once, when the body's single play ends; on the next frame when there is no part to play it.
    Callback<> onEnd{};
    bool force = false;
    /// Multiplies the frame time of an action that is played at its own speed.
    double delayFactor = 1;
};

/// Where and how a passing effect is played on an object.
struct TempEffect {
    /// A part, `SpecialFront` or `SpecialBack`. None, or a part that is not there, is the main node.
    std::optional<Parts> target{};
    engine::Vec2 position{};
    bool reserve = false;
    Directions direction = Directions::Up;
    bool repeats = false;
    int zOrder = RenderObjectConsts::ZOrders::Effect;
};

class RenderObjectsComponent : public Owner {
public:
    explicit RenderObjectsComponent(BaseSo& owner);
    RenderObjectsComponent(const RenderObjectsComponent&) = delete;
    RenderObjectsComponent& operator=(const RenderObjectsComponent&) = delete;
    ~RenderObjectsComponent();

    BaseSo& getOwner() const { return _owner; }

    // Parts. The arguments are those of the part's class. A new part takes the place of any that the id holds. The
    // result is empty for a model or an effect without a row.

    template <Parts Id, class... Args>
    Ptr<PartClass<Id>> createParts(Args&&... args) {
        return createPartsWithParent<Id>(getNode(), std::forward<Args>(args)...);
    }
    template <Parts Id, class... Args>
    Ptr<PartClass<Id>> createFrontParts(Args&&... args) {
        return createPartsWithParent<Id>(getFrontNode(true), std::forward<Args>(args)...);
    }
    template <Parts Id, class... Args>
    Ptr<PartClass<Id>> createBackParts(Args&&... args) {
        return createPartsWithParent<Id>(getBackNode(true), std::forward<Args>(args)...);
    }
    template <Parts Id, class... Args>
    Ptr<PartClass<Id>> createPartsWithParent(Ptr<engine::Node> parent, Args&&... args) {
        install(Id, makeRo<PartClass<Id>>(std::forward<Args>(args)...), parent);
        return getParts<Id>();
    }
    /// The new part has the old one's parent, position, offset and visibility.
    template <Parts Id, class... Args>
    Ptr<PartClass<Id>> replaceParts(Args&&... args) {
        replace(Id, makeRo<PartClass<Id>>(std::forward<Args>(args)...));
        return getParts<Id>();
    }
    void removeParts(Parts id);

    template <Parts Id>
    Ptr<PartClass<Id>> getParts() const {
        return static_cast<PartClass<Id>*>(getParts(Id).get());
    }
    Ptr<BaseRo> getParts(Parts id) const;
    Ptr<engine::Node> getPartsNode(Parts id) const;
    double getPartsAnimationTime(Parts id) const;

    // The main node lies among the other objects; the front and back nodes follow it in the effect layers.

    Ptr<engine::Node> getNode() const { return _node; }
    Ptr<engine::Node> getFrontNode(bool creates = false) { return sideNode(_frontNode, creates); }
    Ptr<engine::Node> getBackNode(bool creates = false) { return sideNode(_backNode, creates); }
    /// None detaches.
    void setParent(Ptr<engine::Node> parent);
    Ptr<engine::Node> getParent() const { return _node->getParent(); }
    void setFrontParent(Ptr<engine::Node> parent);
    void setBackParent(Ptr<engine::Node> parent);

    void setPosition(engine::Vec2 position);
    engine::Vec2 getPosition() const { return _node->getPosition(); }
    /// What stands lower on the map is drawn later.
    void updateZOrder();
    /// Lifts the parts off the ground. Nothing happens for the height that they have.
    void setHeight(double height, bool includesMount = false);
    double getHeight() const { return _height; }

    // Animation.

    /// On every part; only the body is forced.
    void playAnimation(const PartsPlay& play);
    void playPartsAnimation(std::span<const Parts> ids, const PartsPlay& play);
    void refreshPartsZorder(std::span<const Parts> ids, Actions action, Directions direction);
    void preLoadParts(std::span<const Parts> ids, std::span<const Actions> actions);
    /// What has no facing only stands.
    Actions actionNameFilter(Actions action) const;
    /// It ends itself unless it repeats, and ends with the object. Empty for an unknown effect, and for a front or
    /// back node that was never made.
    Weak<EffectAnimationRo> playTempEffect(int effectId, const TempEffect& how = {});

    // Looks.

    /// Also holds for a part that is created later.
    void setPartVisible(Parts id, bool visible);
    void setPartOpacity(Parts id, int opacity);
    /// The parts keep their own visibility.
    void setAllPartVisible(bool visible);
    /// These two multiply, and reach the parts that are there. Parts scale alike on both axes.
    void setScale(float scale);
    void setOffsetScale(float scale);
    void setColor(const engine::Color& color) { _node->setColor(color); }
    void setReservedForRemove(bool reserved);

    // Touches and selection.

    void setCheckIDAndMask(int id, ObjectType kind);
    void setCheckRect(const engine::Rect& rect) { _node->checkRect = rect; }
    const engine::Rect& getCheckRect() const { return _node->checkRect; }
    /// The scene has one mark: either value takes it from whoever had it.
    void setChoosed(bool isChosen);
    /// The object keeps the mark while it is out of view, and shows it again when it is drawn; none clears it.
    static void choose(Ptr<BaseSo> object);

    /// For developers: a dot at the origin of the parent, or of the main node.
    void showOrigin(float pointSize = 4, Ptr<engine::Node> parent = {});

private:
    struct Slot {
        Shared<BaseRo> part;
        std::optional<bool> initVisible;
    };
    struct PoseTimes {
        double skill;
        double mount;
    };

    static constexpr auto ALL_PARTS = [] {
        std::array<Parts, RenderObjectConsts::PART_COUNT> ids{};
        for (std::size_t index = 0; index < ids.size(); ++index) ids[index] = static_cast<Parts>(index);
        return ids;
    }();

    static bool isMountHalf(Parts id) { return id == Parts::HorseBack || id == Parts::HorseFront; }
    Slot& slot(Parts id) { return _parts.at(static_cast<std::size_t>(id)); }
    void install(Parts id, Shared<BaseRo> part, Ptr<engine::Node> parent);
    void replace(Parts id, Shared<BaseRo> part);
    Ptr<engine::Node> sideNode(Shared<engine::Node>& node, bool creates);
    Ptr<engine::Node> findEffectTarget(std::optional<Parts> target) const;
    void playOn(std::span<const Parts> ids, const PartsPlay& play, bool forcesAll);
    Ptr<ModelRo> findLeader(std::span<const Parts> ids) const;
    void completeWithoutParts(const PartsPlay& play);
    static void setActionPoseTime(PoseTimes times, ModelRo& part, Parts id, Actions action, const PartsPlay& play);
    void applyScale();

    BaseSo& _owner;
    Shared<FigureNode> _node;
    Shared<engine::Node> _frontNode;
    Shared<engine::Node> _backNode;
    Weak<engine::Node> _originMark;
    std::array<Slot, RenderObjectConsts::PART_COUNT> _parts;
    /// Owns the completion of a play that no part could take.
    Owner _partlessPlay;
    Actions _partlessAction = Actions::None;
    double _height = 0;
    bool _liftsMount = false;
    float _scale = 1;
    float _offsetScale = 1;
    bool _reserveForRemove = false;
};
