/*
 * Draws first names from a loaded asset; names in a short category come up more often.
 */
#include "modes/model/opponents/first_names.h"

#include "base/random.h"
#include "engine/scene/assets.h"

namespace modes {

const FirstNames& FirstNames::Get()
{
    return engine::LoadAsset<FirstNames>("FirstNames");
}

std::string RandomFirstName()
{
    return base::RandomElement(base::RandomElement(FirstNames::Get().categories));
}

}  // namespace modes
