/*
 * Creates a picture over the layer, runs it through a sequence of actions to its target, calls the
 * arrival callback and removes it. Skills and chips each have a list of weak pointers, so that
 * clear can take down what still flies without the lists keeping ended pictures alive.
 */
#include "zelgame/petSkillBox/view/SkillBoxFlights.h"

#include <string>

#include "platform/engine/action/Action.h"
#include "platform/ui/Picturebox.h"

using namespace engine;
using namespace engine::action;

namespace {

constexpr double RISE_DELAY = 0.1;
constexpr double RISE_SECONDS = 0.2;
constexpr float RISE = 70;
constexpr double HOVER_SECONDS = 0.3;
constexpr double FLIGHT_SECONDS = 0.5;
constexpr float FLYING_SIZE = 64;

// Drops the entries whose picture is gone, so that a list does not grow with every flight.
void forget(std::vector<Weak<zel::Widget>>& list) {
    std::erase_if(list, [](const Weak<zel::Widget>& picture) { return picture.get() == nullptr; });
}

}  // namespace

Ptr<zel::Widget> SkillBoxFlights::launch(const std::string& picture, Ptr<zel::Widget> from,
                                         std::vector<Weak<zel::Widget>>& list) {
    forget(list);
    const auto image = _layer->createChild<zel::Picturebox>("flying");
    image->setPictureName(picture);
    image->setSize({FLYING_SIZE, FLYING_SIZE});
    image->setDerivedPosition(from->getDerivedPosition());
    list.emplace_back(image);
    return image;
}

void SkillBoxFlights::flySkill(int itemTid, Ptr<zel::Widget> from, Ptr<zel::Widget> depot,
                               std::function<void()> onArrival) {
    const auto image = launch("icons/items/" + std::to_string(itemTid) + ".png", from, _skills);
    image->setAlpha(0);
    // The way between the two widgets is measured in derived positions and added to the picture's
    // own position: from (100, 200) to (400, 500), a picture at (60, 180) heads for (360, 480).
    // The target is fixed before the rise and is absolute, so the rise does not shift the landing.
    const Vec2 target = image->getPosition() + (depot->getDerivedPosition() - from->getDerivedPosition());
    image->runAction(sequence({delay(RISE_DELAY), spawn({moveBy(RISE_SECONDS, {0, RISE}), fadeIn(RISE_SECONDS)}),
                               delay(HOVER_SECONDS), moveTo(FLIGHT_SECONDS, target),
                               call({_arrivals, [onArrival = std::move(onArrival)] { onArrival(); }}), removeSelf()}));
}

void SkillBoxFlights::flyChips(Ptr<zel::Widget> from, Ptr<zel::Widget> counter, std::function<void()> onArrival) {
    const auto image = launch("zhuwen_lingyusuipian.png", from, _chips);
    const Vec2 target = image->getPosition() + (counter->getDerivedPosition() - from->getDerivedPosition());
    image->runAction(sequence({moveTo(FLIGHT_SECONDS, target),
                               call({_arrivals, [onArrival = std::move(onArrival)] { onArrival(); }}), removeSelf()}));
}

void SkillBoxFlights::clear() {
    // The callbacks go first, so that no arrival can run for a picture that is being removed.
    _arrivals.dropCallbacks();
    for (auto* list : {&_skills, &_chips}) {
        for (const auto& picture : *list) {
            if (const auto alive = picture.get()) alive->removeSelf();
        }
        list->clear();
    }
}
