#pragma once

#include <QObject>

class QQuickItem;
class QQuickWindow;

namespace engine::detail {

/// Watches the window's events for engine::input, and holds them back while a scene loads.
class InputFilter : public QObject {
public:
    /// Places are given in the coordinates of `stage`.
    InputFilter(QQuickWindow& window, QQuickItem& stage);
    ~InputFilter() override;

    /// Makes the events since the last call this frame's input.
    void BeginFrame();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

/// The frontmost item that would take a press at a place in the window, if any.
QQuickItem* PressTargetAt(QQuickItem& root, QPointF windowPosition);

}  // namespace engine::detail
