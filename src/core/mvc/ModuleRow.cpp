/*
 * Holds the plain functions behind the row's templates, so that the header, and each feature that
 * includes it, needs neither the game nor the network header.
 */
#include "core/mvc/ModuleRow.h"

#include "core/GameMode.h"
#include "core/net/Network.h"

void ModuleRow::add(ControllerClasses& classes, Class<BaseController> added) {
    classes.push_back(added);
}

void ModuleRow::registerPackets(BaseController& owner, const std::vector<ZV::PacketBinding>& packets) {
    game().network().registerCtrlSocketLister(owner, packets);
}

void ModuleRow::addProtocol(ProtocolBinder binder) {
    _protocols.push_back(binder);
}

void ModuleRow::addView(ViewClass viewClass) {
    _views.push_back(std::move(viewClass));
}
