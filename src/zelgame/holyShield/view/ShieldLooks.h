// What the two windows of the holy shields draw alike.
#pragma once

#include <string>
#include <vector>

#include "layout/HolyShieldAttr.h"
#include "protocol/ProtocolType.h"

namespace ShieldLooks {

/// Replaces the model that the widget holds.
void showModel(Ptr<zel::Widget> holder, int shieldId);
/// A line with the attribute's name and "+value".
layout::HolyShieldAttr addAttrRow(Ptr<zel::Widget> list, const AttrEntry& attribute, bool withPercents);
/// "6%" for 600.
std::string percentText(std::int64_t hundredths);

}  // namespace ShieldLooks
