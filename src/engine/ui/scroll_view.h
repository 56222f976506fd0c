#pragma once

#include "base/event.h"
#include "engine/scene/object.h"

namespace ui {

/// A ScrollView or ScrollArea. Positions run along its one direction.
class ScrollView : public engine::Object {
public:
    using Object::Object;

    /// The parent for the items that code adds.
    engine::Object Content() const;

    /// 0 at the start (left or top), 1 at the end.
    float GetPosition() const;
    void SetPosition(float share) const;
    /// Design units from the start.
    float GetOffset() const;
    void SetOffset(float offset) const;
    /// Scrolls so that an item of the content lies in the middle, as far as that goes.
    void CenterOn(const engine::Object& item) const;
    /// The position at which that is so.
    float PositionOf(const engine::Object& item) const;
    void StopMovement() const;

    float ViewportLength() const;
    float ContentLength() const;

    base::Event<>& OnScrolled() const;

private:
    bool IsHorizontal() const;
    float Travel() const;
};

/// A Row, Column, Grid or Flow.
class LayoutGroup : public engine::Object {
public:
    using Object::Object;

    void SetSpacing(float spacing) const;
    void SetLeftPadding(float padding) const;
    /// Places the children now instead of before the next frame is drawn.
    void Rebuild() const;
};

}  // namespace ui
