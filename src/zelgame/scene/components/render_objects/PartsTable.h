// Which class of render object each part of a scene object is. A part that is not listed cannot be created.
#pragma once

#include "zelgame/scene/model/consts/RenderObjectConsts.h"

// Only declared here, so PartClass of a part without a row below has no type and fails to compile.
template <Parts>
struct PartsTable;

template <Parts Id>
using PartClass = typename PartsTable<Id>::type;

// Holds nothing but the name of the class, so an incomplete type will do. Writing `class` in each
// row declares the type on the spot, which spares this header the includes; code that constructs a
// part still needs the full definition.
template <class Ro>
struct PartRow {
    using type = Ro;
};

// clang-format off
template <> struct PartsTable<Parts::Body> : PartRow<class BodyRo> {};
// One class can serve several parts, so the class alone does not identify the part. BodyRo takes
// the part as a constructor argument, with Body as its default.
template <> struct PartsTable<Parts::SwimBody> : PartRow<class BodyRo> {};
template <> struct PartsTable<Parts::ConvoyPet> : PartRow<class BodyRo> {};
template <> struct PartsTable<Parts::EffectBody> : PartRow<class EffectBodyRo> {};
template <> struct PartsTable<Parts::Hair> : PartRow<class HairRo> {};
template <> struct PartsTable<Parts::Weapon> : PartRow<class WeaponRo> {};
// Both wings share a class too, and the side has to be passed to the constructor.
template <> struct PartsTable<Parts::WingLeft> : PartRow<class WingRo> {};
template <> struct PartsTable<Parts::WingRight> : PartRow<class WingRo> {};
template <> struct PartsTable<Parts::HorseBack> : PartRow<class HorseBackRo> {};
template <> struct PartsTable<Parts::HorseFront> : PartRow<class HorseFrontRo> {};
template <> struct PartsTable<Parts::HorseStand> : PartRow<class HorseStandRo> {};
template <> struct PartsTable<Parts::Shadow> : PartRow<class ShadowRo> {};
template <> struct PartsTable<Parts::ShadowBody> : PartRow<class ShadowBodyRo> {};
template <> struct PartsTable<Parts::SwordLight> : PartRow<class KnifeLightRo> {};
template <> struct PartsTable<Parts::Buff> : PartRow<class BuffRo> {};
template <> struct PartsTable<Parts::Title> : PartRow<class TitleRo> {};
template <> struct PartsTable<Parts::Bubble> : PartRow<class BubbleRo> {};
template <> struct PartsTable<Parts::Grave> : PartRow<class GraveRo> {};
template <> struct PartsTable<Parts::Warning> : PartRow<class WarningRo> {};
// clang-format on
