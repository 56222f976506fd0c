#pragma once

#include "engine/scene/object.h"

namespace engine {

/// A handle on a `Viewport`. Until they are set, these follow the quality level.
class Viewport : public Object {
public:
    using Object::Object;

    float FarClip() const { return Get<float>("farClip"); }
    void SetFarClip(float metres) const { Set("farClip", metres); }
    /// Shade along the top and the bottom of the picture.
    void SetVignette(bool on) const { Set("vignette", on); }
    /// Multisampling.
    void SetSmoothEdges(bool on) const { Set("smoothEdges", on); }
};

}  // namespace engine
