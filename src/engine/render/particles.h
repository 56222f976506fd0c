#pragma once

#include "engine/render/node.h"

namespace engine {

/// A handle on a `Particles` emitter, or on any effect with the same properties.
class Particles : public Node {
public:
    using Node::Node;

    /// The colour that particles start with.
    base::Color Color() const { return Get<base::Color>("color"); }
    void SetColor(base::Color color) const { Set("color", color); }
    void SetMaxParticles(int count) const { Set("maxParticles", count); }

    bool IsPlaying() const { return Get<bool>("playing"); }
    void Play() const { Set("playing", true); }
    /// Particles that are in the air live on.
    void Stop() const { Set("playing", false); }
};

}  // namespace engine
