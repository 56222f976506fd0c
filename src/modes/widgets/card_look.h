#pragma once

#include "base/enum_names.h"

namespace modes {

/// The background of a racer's card. Layouts read it from their `look`.
NAMED_ENUM(CardLook, Ahead, Next, Beaten, Rival, RivalThrough, Player, PlayerThrough);

/// For the card at `index` of a row whose first `beaten` racers are out of the way.
inline CardLook LookInRow(int index, int beaten)
{
    if (index == beaten) return CardLook::Next;
    return index < beaten ? CardLook::Beaten : CardLook::Ahead;
}

}  // namespace modes
