#pragma once

#include "engine/ui/items/clocked_item.h"
#include "engine/ui/view_preset.h"

namespace ui {

/// QML `View`: a part of the interface that is found by category and name, and shown and hidden
/// with an animation. It is switched on from the moment it shows until it has faded out.
class ViewItem : public ClockedItem {
    Q_OBJECT
    Q_PROPERTY(QString viewCategory MEMBER viewCategory NOTIFY settingsChanged)
    Q_PROPERTY(QString viewName MEMBER viewName NOTIFY settingsChanged)
    Q_PROPERTY(QString showPreset MEMBER showPreset NOTIFY settingsChanged)
    /// By default the counterpart of `showPreset`.
    Q_PROPERTY(QString hidePreset MEMBER hidePreset NOTIFY settingsChanged)
    /// Comes to lie above the siblings of its own layer each time it shows.
    Q_PROPERTY(bool raisesOnShow MEMBER raisesOnShow NOTIFY settingsChanged)
    /// When above 0, the view hides itself this long after it has appeared.
    Q_PROPERTY(qreal autoHideSeconds MEMBER autoHideSeconds NOTIFY settingsChanged)
    /// 1 while fully shown, less while it comes and goes.
    Q_PROPERTY(qreal reveal MEMBER reveal NOTIFY revealChanged)

public:
    explicit ViewItem(QQuickItem* parent = nullptr);
    ~ViewItem() override;

    static QList<ViewItem*> Named(const QString& category, const QString& name);

    Q_INVOKABLE void show();
    Q_INVOKABLE void hide();
    bool IsSwitchedOn() const;
    /// Switched on still, but fading out after a hide.
    bool IsLeaving() const { return phase == Phase::Hiding; }

    ViewAnimation& ShowAnimation();
    ViewAnimation& HideAnimation();

Q_SIGNALS:
    /// The show animation has ended.
    void shown();
    /// The hide animation has ended.
    void hidden();
    void settingsChanged();
    void revealChanged();

protected:
    void Advance(qreal seconds, qreal realSeconds) override;
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    enum class Phase { Still, Showing, Waiting, Hiding };
    class Pose;

    void Enter(Phase next);
    void Reveal(qreal share, const ViewAnimation& animation);
    void RaiseInLayer();

    QString viewCategory = "None";
    QString viewName = "None";
    QString showPreset = "Fade/Simple";
    QString hidePreset;
    bool raisesOnShow = false;
    qreal autoHideSeconds = 0;
    qreal reveal = 1;

    ViewPreset animations;
    Phase phase = Phase::Still;
    qreal phaseSeconds = 0;
    Pose* pose;
};

}  // namespace ui
