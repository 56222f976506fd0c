/*
 * Builds the two ready-made selections of clan parts to load: a light one for lists and one with
 * every part switched on.
 */
#include "vorn/core/records/clan/clan_entity.h"

namespace vorn {

VornClanConstraints VornClanConstraints::Full()
{
    auto all = Default();
    // Adds the four flags that Default leaves off, which makes all seven true. A new flag must be
    // added here to be part of Full.
    all.LoadLevel = all.LoadStatistics = all.LoadClanData = all.LoadDescription = true;
    return all;
}

VornClanConstraints VornClanConstraints::Default()
{
    // Flags not named keep their false initialisers. The names must follow the order of
    // declaration in the struct, or this does not compile.
    return {.LoadAvatar = true, .LoadMembersCount = true, .LoadVisibility = true};
}

}  // namespace vorn
