#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace ui {

/// A Chart. Its two series go by the `firstName` and `secondName` of the layout.
class Chart : public engine::Object {
public:
    using Object::Object;

    void Clear(std::string_view series) const;
    void AddPoint(std::string_view series, float x, float y) const;
    /// The values in view. Until this is called the chart fits its points.
    void SetRange(float minX, float maxX, float minY, float maxY) const;
};

}  // namespace ui
