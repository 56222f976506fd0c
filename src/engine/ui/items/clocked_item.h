#pragma once

#include <QQuickItem>

#include "engine/time/routine.h"

namespace ui {

/// An item that the engine's clock advances once a frame, for as long as it asks for that.
class ClockedItem : public QQuickItem {
public:
    using QQuickItem::QQuickItem;

protected:
    void SetClocked(bool on);
    bool IsClocked() const { return clocked; }
    /// `seconds` follows the time scale and `realSeconds` does not.
    virtual void Advance(qreal seconds, qreal realSeconds) = 0;

private:
    engine::Routine Tick();

    base::Owner ticks;
    bool clocked = false;
};

}  // namespace ui
