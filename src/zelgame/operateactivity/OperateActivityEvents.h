// What the operating activities reports.
#pragma once

namespace Event {

/// A full list of records arrived.
struct OperateActivityInfoInit {};
/// One record changed.
struct OperateActivityStateChanged {};
/// The HUD's operating activity button may have to appear or go.
struct OperateActivityEnterVisible {};
struct OperateActivityEnterRed {};
}  // namespace Event
