/*
 * Runs a clip's time from 0 to its length, one Advance per frame while it is clocked. Each step
 * publishes the progress, raises the cues it passed, and then loops or finishes. Handlers run in
 * the middle of this and may stop or restart the clip, so the state is checked again after them.
 */
#include "engine/ui/items/clip_item.h"

#include <algorithm>
#include <cmath>

namespace ui {

void ClipItem::play()
{
    if (!isVisible()) return;
    // Lets Advance notice that a handler has started the clip anew.
    ++playCount;
    rewind();
    SetClocked(true);
    Q_EMIT playingChanged();
    Q_EMIT started();
}

void ClipItem::stop()
{
    if (!IsClocked()) return;
    SetClocked(false);
    Q_EMIT playingChanged();
    Q_EMIT stopped();
}

void ClipItem::rewind()
{
    time = 0;
    Q_EMIT progressChanged();
}

qreal ClipItem::ease(qreal time, qreal from, qreal to)
{
    // A cubic slowdown: halfway between the two moments the result is 1 - 0.5³, or 0.875.
    return 1 - std::pow(1 - std::clamp((time - from) / (to - from), 0.0, 1.0), 3);
}

void ClipItem::Advance(qreal elapsed, qreal realElapsed)
{
    const qreal before = time;
    const qreal after = time + speed * (realTime ? realElapsed : elapsed);
    const bool atEnd = after >= seconds;
    const int thisPlay = playCount;
    time = std::min(after, seconds);
    Q_EMIT progressChanged();
    RaiseCues(before, after, atEnd);
    if (!atEnd || !IsClocked() || playCount != thisPlay) return;

    // The time beyond the end is dropped, not carried into the next pass.
    if (loop) return rewind();
    SetClocked(false);
    Q_EMIT playingChanged();
    Q_EMIT finished();
}

void ClipItem::RaiseCues(qreal from, qreal to, bool isLastStep)
{
    for (QObject* cue : QObjectList(children())) {
        const QVariant at = cue->property("at");
        // The end of a step is left out, so a cue exactly there waits for the next step and is not
        // raised twice. The last step has no successor and takes it in.
        const bool passed = at.isValid() && at.toReal() >= from && (at.toReal() < to || isLastStep);
        if (passed && IsClocked()) QMetaObject::invokeMethod(cue, "reached");
    }
}

void ClipItem::componentComplete()
{
    ClockedItem::componentComplete();
    if (autoPlay) play();
}

void ClipItem::itemChange(ItemChange change, const ItemChangeData& data)
{
    ClockedItem::itemChange(change, data);
    if (change != ItemVisibleHasChanged || !isComponentComplete()) return;
    if (!data.boolValue) {
        stop();
    } else if (autoPlay && !IsClocked()) {
        play();
    }
}

}  // namespace ui
