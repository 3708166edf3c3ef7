/*
 * Maps state numbers to picture names and passes the name for the current state to the base
 * picture box. Changing a map entry or the state looks the name up again; a missing entry gives an
 * empty name.
 */
#include "platform/ui/StatePicture.h"

#include "platform/ui/format/Attributes.h"

namespace zel {

void StatePicture::setState(int state) {
    _state = state;
    const auto picture = findIn(_pictures, state);
    setPictureName(picture ? *picture : std::string());
}

void StatePicture::setStatePicture(int state, std::string picture) {
    _pictures[state] = std::move(picture);
    setState(_state);
}

void StatePicture::applyAttributes(const Attributes& attributes) {
    Picturebox::applyAttributes(attributes);
    if (std::string pictures; attributes.read("pictures", pictures)) {
        _pictures.clear();
        int state = _state = attributes.integer("firstState");
        // With `firstState` 1, "a - b" gives 1 "a", 2 an empty name and 3 "b".
        for (const auto picture : splitWords(pictures)) _pictures[state++] = picture == "-" ? "" : picture;
    }
    setState(attributes.integer("state", _state));
}

void StatePicture::copyState(const Widget& source) {
    Picturebox::copyState(source);
    _pictures = static_cast<const StatePicture&>(source)._pictures;
    _state = static_cast<const StatePicture&>(source)._state;
}

}  // namespace zel
