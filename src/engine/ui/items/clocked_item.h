#pragma once

#include <QQuickItem>

namespace ui {

/// An item that the engine's clock advances once a frame, for as long as it asks for that.
class ClockedItem : public QQuickItem {
public:
    using QQuickItem::QQuickItem;

    /// `seconds` follows the time scale and `realSeconds` does not.
    static void AdvanceAll(qreal seconds, qreal realSeconds);

protected:
    void SetClocked(bool on);
    bool IsClocked() const { return clocked; }
    virtual void Advance(qreal seconds, qreal realSeconds) = 0;

private:
    bool clocked = false;
};

}  // namespace ui
