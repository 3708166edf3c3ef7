// The flight of an item cell's icon to a target: a copy of the target on the UI layer pulses as icons land on it,
// an item for quick use is announced, and the gain is told in a floating message.
#include <map>

#include <fmt/core.h>

#include "core/GameMode.h"
#include "core/GameScene.h"
#include "core/base/EventBus.h"
#include "core/base/PerRun.h"
#include "core/base/Shader.h"
#include "core/managers/ConfigManager.h"
#include "core/managers/TimerManager.h"
#include "core/utils/Lang.h"
#include "platform/engine/action/Action.h"
#include "schema/item_data.h"
#include "texts/olderUI.h"
#include "zelgame/global/view/ItemGrid.h"
#include "zelgame/global/view/OlderEvents.h"
#include "zelgame/global/view/OlderItems.h"
#include "zelgame/global/view/OlderNodes.h"
#include "zelgame/global/view/TargetPulse.h"
#include "zelgame/tip/TipController.h"

namespace older {
namespace {

namespace action = engine::action;

constexpr double FLIGHT_SECONDS = 0.7;
constexpr float SHRUNK_ON_ARRIVAL = 0.5F;
// The same value is the timer's interval and the time handed to the pulse on each tick, so the two
// must stay equal for the pulse to keep its pace.
constexpr double PULSE_TICK = 1.0 / 60;

/// The flights under way, and the one copy of a target that the scene shows at a time.
struct Flights : PerRun<Flights> {
    // Makes the names of flying sprites and target copies distinct: index 3 gives "move3" and
    // "targetIcon3".
    int moveIndex = 0;
    // Holds each flying sprite by name from its launch until the frame after its arrival.
    std::map<std::string, Shared<Sprite>, std::less<>> flying;
    // Set when a pulsing flight starts, before its icon lands, and cleared in the frame after the
    // pulse ends. While it is set, further flights make no copy of their own.
    Shared<Object> targetCopy;
    TargetPulse pulse;
    TimerId pulseTimer{};
};

bool isGold(int tid) {
    return tid == GOLD_CARD_TID || tid == GOLD_TID || tid == GOLD_BRICK_1;
}

// Goes by the target's name alone. The answer decides the shrinking in flight, the quick-use event
// and the gain message.
bool landsInBag(const Object& target) {
    return target.getName() == "bag";
}

// Gives world coordinates, so a caller has to convert them to the layer's space before placing
// anything there.
engine::Vec2 centreOf(const Object& object) {
    const engine::Size size = object.getContentSize();
    return object.convertToWorldSpace({size.width / 2, size.height / 2});
}

// Builds a stand-alone double: a control from its skin record, a sprite by cloning, and for any
// other object a bare control that carries just a name and a type. The double lies on the UI layer
// over the target's centre.
Shared<Object> copyOfTarget(Object& target, int index) {
    const std::string name = fmt::format("targetIcon{}", index);
    Shared<Object> copy;
    if (const auto control = dynamic_cast<Control*>(&target)) {
        // The record is a local copy, so renaming it leaves the target's own name as it was.
        SkinRecord record = control->getSkin();
        record.name = name;
        copy = makeShared<Control>(record);
    } else if (const auto sprite = dynamic_cast<Sprite*>(&target)) {
        copy = sprite->clone();
        copy->setName(name);
    } else {
        copy = makeShared<Control>(SkinRecord{.name = name, .type = "Control"});
    }
    // With a centred anchor the position below is the middle of the copy, and the pulse scales it
    // about that point.
    copy->setAnchorPoint(0.5F, 0.5F);
    Layer& layer = game().scene().uiLayer;
    const engine::Vec2 place = layer.convertToNodeSpace(centreOf(target));
    copy->setPosition(place.x, place.y);
    layer.addChild(*copy, ITEM_GAIN_ITEM_SHOW_ZORDER);
    return copy;
}

// Runs from inside the copy's own tick, so the copy is hidden at once but leaves the scene in the
// next frame. The captured shared pointer keeps it alive until then. Swapping the timer id for an
// empty one leaves no stale id behind.
void endPulse() {
    Flights& flights = Flights::get();
    const Shared<Object> copy = flights.targetCopy;
    game().timerManager().removeTimer(std::exchange(flights.pulseTimer, TimerId{}));
    copy->setVisible(false);
    game().timerManager().delayToNextFrame({*copy, [copy] {
                                                Flights& later = Flights::get();
                                                // Clears the field only if it still holds this copy,
                                                // so that a different one would not be lost.
                                                if (later.targetCopy == copy) later.targetCopy = nullptr;
                                                copy->removeFromParent();
                                            }});
}

// Called once for each landing icon that may pulse. The first landing starts the timer; later ones
// feed the running pulse through arrive(). With three icons, one timer serves all three.
void pulseTarget() {
    Flights& flights = Flights::get();
    const Shared<Object> copy = flights.targetCopy;
    // The copy may already be gone when an icon lands after the pulse has ended; that landing then
    // gives no pulse.
    if (!copy || !copy->getNode()) return;
    // Has to be read before arrive(), which changes the pulse's state; otherwise the first landing
    // could not be told from the later ones.
    const bool isFirst = !flights.pulse.hasStarted();
    flights.pulse.arrive();
    if (!isFirst) return;
    const Ptr<Object> shown = copy.get();
    // The copy owns the tick, so that a run that ends during the pulse drops it with the copy.
    flights.pulseTimer =
        game().timerManager().addTimer({*copy,
                                        [shown] {
                                            const TargetPulse::Look look = Flights::get().pulse.step(PULSE_TICK);
                                            shown->setScale(look.scale);
                                            if (look.isHighlighted) {
                                                Shader::setShader(shown->getNode(), Shader::SHADER_TYPE_HIGHLIGHT);
                                            }
                                            // Comes last because endPulse() removes the timer that
                                            // is running this callback.
                                            if (look.hasEnded) endPulse();
                                        }},
                                       PULSE_TICK);
}

// Equipment is looked up in the bag by template, step and strength, and its entry sets no count.
// Other items carry the count instead.
Event::FastUseEntry fastUseEntry(const ItemDataRow& row, int step, int strength, std::int64_t count) {
    if (row.type == BagUICode::EQUIP) {
        return {.itemTId = row.id, .step = step, .strength = strength, .equip = Bag::getEquip(row.id, step, strength)};
    }
    return {.itemTId = row.id, .cnt = count, .step = step, .strength = strength};
}

void tellGain(const ItemDataRow& row, int step, int strength, std::int64_t count) {
    const int color = Item::getItemColor(row.id, step, strength);
    const std::string name = fmt::format("<font color='{}'>{}</font>", Str_ColorDefine(color), row.name);
    // A count of 0, the cell's initial value, is told as 1; a count of 5 stays 5.
    TipController::get().showMsgOnNode(lang(text::OlderGained, name, std::to_string(count == 0 ? 1 : count)));
}

}  // namespace

Ptr<Object> ItemGrid::getTargetCopy() {
    return Flights::get().targetCopy.get();
}

// Launches the flight and returns at once; the rest happens in the arrival callback 0.7 seconds
// later.
void ItemGrid::moveIcon(Object& target, Callback<> onArrival, bool noFastUse, bool noPulse, bool gainMessage) {
    // None of the early returns runs onArrival, so a caller must not depend on it for a hidden
    // icon, an empty cell, gold or an unknown template. The test for an id has to precede the one
    // for gold, which reads it.
    if (!_icon->isVisible() || !_id || isGold(*_id)) return;
    const auto row = ConfigManager::getItemData(*_id);
    if (!row) return;
    Flights& flights = Flights::get();
    const int index = flights.moveIndex++;
    if (_cell.getChild("move")) return;

    const std::string name = fmt::format("move{}", index);
    const auto flying = Sprite::create(name, _icon->getTextureUrl(), true);
    flying->setAnchorPoint(0.5F, 0.5F);
    flying->setScale(_scale);
    // The pulse is reset together with the making of a copy, so the first landing on a new copy
    // counts as the first again.
    if (!noPulse && !flights.targetCopy) {
        flights.targetCopy = copyOfTarget(target, index);
        flights.pulse = {};
    }
    Layer& layer = game().scene().uiLayer;
    layer.addChild(*flying, ITEM_GAIN_ITEM_SHOW_ZORDER);
    // The icon's position is taken in the cell's space, hence the way through world coordinates
    // into the layer's.
    const engine::Vec2 start = layer.convertToNodeSpace(_cell.convertToWorldSpace(_icon->getPosition()));
    flying->setPosition(start.x, start.y);
    flights.flying[name] = flying;

    std::vector flight{
        action::moveTo(FLIGHT_SECONDS, layer.convertToNodeSpace(centreOf(target))).eased(engine::easing::sineOut)};
    // For these two targets the scaling is added to the move and lasts as long. The 0.5 is a final
    // scale, not a factor on the cell's scale.
    if (landsInBag(target) || target.getName() == "photo") {
        flight.push_back(action::scaleTo(FLIGHT_SECONDS, SHRUNK_ON_ARRIVAL));
    }
    const bool toBag = landsInBag(target);
    // Captures values and no reference to the cell or the target, as either may change or go
    // during the flight. Step, strength and count are therefore those at launch, even if the cell
    // is refilled meanwhile.
    const auto arrive = [name, onArrival = std::move(onArrival), row, toBag, noFastUse, noPulse, gainMessage,
                         step = _equipStep, strength = _equipStrength, count = _showCnt] {
        // The sprite goes at the end of its own action, and out of the list in the next frame.
        Layer& layer = game().scene().uiLayer;
        game().timerManager().delayToNextFrame({layer, [name] { Flights::get().flying.erase(name); }});
        // The caller's callback runs before the quick-use event, the pulse and the message, so
        // they follow whatever it changes.
        onArrival();
        if (!noFastUse && toBag && row->fastuse == 1) {
            fireGlobalEvent(Event::ItemFastUse{.fastUseItems = {fastUseEntry(*row, step, strength, count)}});
        }
        if (!noPulse) pulseTarget();
        // The message has its own conditions: noFastUse and noPulse do not silence it, while items
        // used automatically and those of the type FAKE_PROPS land without one.
        if (toBag && row->is_autouse != 1 && row->type != ItemType::FAKE_PROPS && gainMessage) {
            tellGain(*row, step, strength, count);
        }
    };
    // Move and scaling run side by side, then the arrival, then the removal. The sprite owns the
    // arrival callback, so it has to be removed after it.
    flying->runAction(
        action::sequence({action::spawn(std::move(flight)), action::call({*flying, arrive}), action::removeSelf()}));
}

}  // namespace older
