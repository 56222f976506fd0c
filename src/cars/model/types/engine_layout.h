#pragma once

#include "base/enum_names.h"

namespace cars {

/// The families of engine by their cylinders.
NAMED_ENUM(EngineName, Stock, W16, V16, V10, V8, V6, L6, L4, V12);

/// How the cylinders are arranged, which gives an engine its voice. `CrossPlane` is the V8 that
/// burbles; a flat-plane V8 is a `Vee`.
NAMED_ENUM(EngineLayout, Inline, Vee, CrossPlane, Flat, W, Rotary, Electric);

}  // namespace cars
