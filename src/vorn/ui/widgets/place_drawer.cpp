/*
 * Shows a place as a medal or as text, clearing the previous row's drawing first.
 */
#include "vorn/ui/widgets/place_drawer.h"

#include <string>

namespace vorn {

REGISTER_COMPONENT(PlaceDrawer);

void PlaceDrawer::Clear()
{
    for (const engine::Object& medal : places)
        medal.SetActive(false);
    placeText.SetText("");
}

void PlaceDrawer::Draw(int place)
{
    Clear();
    // With three medals, place 2 lights the third and place 3 is written as "4".
    if (place >= 0 && place < std::ssize(places)) return places[place].SetActive(true);
    placeText.SetText(std::to_string(place + 1));
}

}  // namespace vorn
