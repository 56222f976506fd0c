/*
 * Attaches a small relay object to a control for each watched property and hands out the relay's
 * event. The relay listens to the property's change signal, reads the new value and passes it on
 * unless muted.
 */
#pragma once

#include <QObject>
#include <QScopedValueRollback>
#include <string>

#include "engine/scene/object.h"

/// Private to the handles: turns a property's change signal into an event with the new value.
namespace ui {

template <class T>
struct ChangeRelay : QObject {
    using QObject::QObject;

    base::Event<T> event;
    bool muted = false;
};

// The relay is found again by its object name, so all callers share one event and one mute flag.
// The cast back is unchecked: a property must be used with the same T each time, and its name must
// outlive the control, since the lambda keeps the pointer.
template <class T>
ChangeRelay<T>& RelayOf(const engine::Object& control, const char* property)
{
    if (!control) {
        static ChangeRelay<T> unconnected;
        // Listeners added through an empty handle would otherwise pile up in this shared object.
        unconnected.event.Clear();
        return unconnected;
    }
    const QString name = QStringLiteral("relay:") + property;
    if (auto* known = control.Native()->findChild<QObject*>(name, Qt::FindDirectChildrenOnly)) {
        return static_cast<ChangeRelay<T>&>(*known);
    }
    auto* relay = new ChangeRelay<T>(control.Native());  // The control owns it.
    relay->setObjectName(name);
    control.Signal<>(property + std::string("Changed")).Add([relay, property] {
        if (!relay->muted) relay->event(engine::Object(relay->parent()).Get<T>(property));
    });
    return *relay;
}

template <class T>
base::Event<T>& ChangeEvent(const engine::Object& control, const char* property)
{
    return RelayOf<T>(control, property).event;
}

template <class T>
void SetWithoutNotify(const engine::Object& control, const char* property, const T& value)
{
    const QScopedValueRollback mute(RelayOf<T>(control, property).muted, true);
    control.Set(property, value);
}

}  // namespace ui
