/*
 * Resets a picture's scale and position and gives it the root view's width and height. An object
 * without a "picture" property is left as it is.
 */
#include "vorn/ui/widgets/sprite_fitter.h"

#include "engine/scene/scenes.h"

namespace vorn {

REGISTER_COMPONENT(SpriteFitter);

void SpriteFitter::OnStart()
{
    const engine::Object& picture = Self();
    if (!picture.Has("picture")) return;
    const engine::Object view = engine::scenes::Root();
    picture.Set("scale", 1.0);
    picture.Set("x", 0.0);
    picture.Set("y", 0.0);
    picture.Set("width", view.Get<double>("width"));
    picture.Set("height", view.Get<double>("height"));
}

}  // namespace vorn
