#pragma once

#include "engine/ui/items/clocked_item.h"

namespace ui {

/// QML `Clip`: a stretch of time on the engine's clock. Layouts bind their looks to `progress`, and
/// its Cue children mark moments. It stops when it is switched off.
class ClipItem : public ClockedItem {
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER name NOTIFY settingsChanged)
    /// The clip that a StateAnimator plays after this one.
    Q_PROPERTY(QString next MEMBER next NOTIFY settingsChanged)
    Q_PROPERTY(qreal seconds MEMBER seconds NOTIFY settingsChanged)
    Q_PROPERTY(qreal speed MEMBER speed NOTIFY settingsChanged)
    Q_PROPERTY(bool loop MEMBER loop NOTIFY settingsChanged)
    /// Runs on while the game's time is slowed or frozen.
    Q_PROPERTY(bool realTime MEMBER realTime NOTIFY settingsChanged)
    /// Plays whenever it is switched on.
    Q_PROPERTY(bool autoPlay MEMBER autoPlay NOTIFY settingsChanged)
    Q_PROPERTY(bool playing READ IsClocked NOTIFY playingChanged)
    Q_PROPERTY(qreal time MEMBER time NOTIFY progressChanged)
    Q_PROPERTY(qreal progress READ Progress NOTIFY progressChanged)

public:
    using ClockedItem::ClockedItem;

    /// Starts from the beginning, unless it is switched off.
    Q_INVOKABLE void play();
    Q_INVOKABLE void stop();
    Q_INVOKABLE void rewind();
    /// How far the clip is between two of its moments: 0 to 1, slowing towards the end.
    Q_INVOKABLE static qreal ease(qreal time, qreal from, qreal to);

Q_SIGNALS:
    void started();
    /// Ran to its end.
    void finished();
    /// Was stopped before its end.
    void stopped();
    void settingsChanged();
    void playingChanged();
    void progressChanged();

protected:
    void Advance(qreal elapsed, qreal realElapsed) override;
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    qreal Progress() const { return seconds > 0 ? time / seconds : 0; }
    void RaiseCues(qreal from, qreal to, bool isLastStep);

    QString name;
    QString next;
    qreal seconds = 1;
    qreal speed = 1;
    bool loop = false;
    bool realTime = false;
    bool autoPlay = false;
    qreal time = 0;
    int playCount = 0;
};

}  // namespace ui
