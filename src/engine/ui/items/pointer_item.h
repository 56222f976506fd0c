#pragma once

#include <QPointer>
#include <QQuickItem>

namespace ui {

/// QML `PointerArea`: what every tappable control is built on. It swallows presses even while it
/// is not interactable, and may act as a toggle, alone or in a group.
class PointerItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool interactable MEMBER interactable NOTIFY interactableChanged)
    /// False for an area that only keeps presses from what lies below.
    Q_PROPERTY(bool tappable MEMBER tappable NOTIFY settingsChanged)
    /// Escape clicks the topmost uncovered area that goes back.
    Q_PROPERTY(bool goesBack MEMBER goesBack NOTIFY settingsChanged)
    /// Follows a finger of its own, so that it can be held while another control is tapped.
    Q_PROPERTY(
        bool multiTouch READ acceptTouchEvents WRITE setAcceptTouchEvents NOTIFY settingsChanged)
    /// A scroll view around the area does not take its drags.
    Q_PROPERTY(bool keepsDrag READ keepMouseGrab WRITE setKeepMouseGrab NOTIFY settingsChanged)
    Q_PROPERTY(bool down MEMBER down NOTIFY downChanged)
    Q_PROPERTY(bool hovered MEMBER hovered NOTIFY hoveredChanged)
    Q_PROPERTY(bool checkable MEMBER checkable NOTIFY settingsChanged)
    Q_PROPERTY(bool checked READ IsChecked WRITE SetChecked NOTIFY checkedChanged)
    Q_PROPERTY(QQuickItem* group READ Group WRITE SetGroup NOTIFY groupChanged)

public:
    explicit PointerItem(QQuickItem* parent = nullptr);
    ~PointerItem() override;

    bool IsChecked() const { return checked; }
    void SetChecked(bool on);
    QQuickItem* Group() const { return group; }
    void SetGroup(QQuickItem* newGroup);
    bool GoesBack() const { return goesBack && interactable; }

    /// Acts as a finished tap does.
    Q_INVOKABLE void click();

    /// The toggles of a group, in the order in which they joined it.
    static QList<PointerItem*> MembersOf(const QQuickItem* group);

Q_SIGNALS:
    void pressed(qreal x, qreal y);
    void moved(qreal x, qreal y);
    /// Follows every press, however it ends.
    void released();
    void clicked();
    void dragStarted();
    void dragEnded();
    void entered();
    void exited();

    void interactableChanged();
    void settingsChanged();
    void downChanged();
    void hoveredChanged();
    void checkedChanged();
    void groupChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void Press(QPointF position, QPointF scenePosition);
    void Move(QPointF position, QPointF scenePosition);
    void Release(bool isClick);
    void UncheckOthers();

    bool interactable = true;
    bool tappable = true;
    bool goesBack = false;
    bool down = false;
    bool hovered = false;
    bool dragging = false;
    bool checkable = false;
    bool checked = false;
    QPointer<QQuickItem> group;
    QPointF pressedAt;
    int touchId = -1;
};

}  // namespace ui
