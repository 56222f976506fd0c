#pragma once

#include "engine/scene/object.h"

namespace engine {

/// A handle on a material. Its colours and figures are QML properties, such as `_Color`.
class Material : public Object {
public:
    using Object::Object;

    /// A new copy of the material template at a resource path; empty if there is none. The mesh
    /// that it is put on owns it from then on.
    static Material Load(std::string_view path);

    base::Color Color(std::string_view name) const { return Get<base::Color>(name); }
    void SetColor(std::string_view name, base::Color color) const { Set(name, color); }
    float Float(std::string_view name) const { return Get<float>(name); }
    void SetFloat(std::string_view name, float value) const { Set(name, value); }
};

}  // namespace engine
