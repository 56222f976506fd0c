#pragma once

#include "engine/render/material.h"
#include "engine/render/node.h"

namespace engine {

/// A handle on a Model, whose parts are each drawn with the material in one slot.
class Mesh : public Node {
public:
    using Node::Node;

    int SlotCount() const;
    /// A slot that the mesh lacks is logged as an error, here and in SetMaterial.
    Material MaterialAt(int slot) const;
    /// A loaded material that this puts out of use is destroyed.
    void SetMaterial(int slot, const Material& material) const;
};

}  // namespace engine
