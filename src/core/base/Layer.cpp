/*
 * Keeps position and offset apart and gives the node their sum: 100 with an offset of 5 gives 105.
 */
#include "core/base/Layer.h"

Layer::Layer(const std::string& name) {
    setName(name);
    _ccnode->setName(name);
    _ccnode->setSwallowTouches(false);
}

void Layer::setPosition(float x, float y) {
    _position = {x, y};
    _ccnode->setPosition(_position + _offset);
}

void Layer::setOffset(float x, float y) {
    _offset = {x, y};
    _ccnode->setPosition(_position + _offset);
}
