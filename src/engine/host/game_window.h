#pragma once

#include <QQuickItem>
#include <QQuickWindow>

namespace engine::detail {

/// Scales its stage so that design units fill it.
class GameWindow : public QQuickWindow {
    Q_OBJECT
    Q_PROPERTY(qreal scale READ PixelsPerUnit NOTIFY scaleChanged)

public:
    explicit GameWindow(QSize size);
    ~GameWindow() override;
    static GameWindow& Get();

    QQuickItem& Stage() { return stage; }
    qreal PixelsPerUnit() const { return stage.scale() * devicePixelRatio(); }

    /// When off, frames are drawn only by Draw.
    void SetDrawsByItself(bool draws) { drawsByItself = draws; }
    void Draw();

    int frameCap = 60;

Q_SIGNALS:
    void scaleChanged();

protected:
    bool event(QEvent* event) override;

private:
    void FitStage();

    QQuickItem stage;
    bool drawsByItself = true;
};

}  // namespace engine::detail
