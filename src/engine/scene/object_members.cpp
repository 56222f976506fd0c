// The part of Object that reaches QML properties, functions and signals by name.

#include <QJSValue>
#include <QMetaMethod>
#include <QQmlEngine>
#include <QQmlProperty>

#include "base/log.h"
#include "engine/host/guarded.h"
#include "engine/scene/detail/hierarchy.h"
#include "engine/scene/detail/object_state.h"
#include "engine/scene/detail/qt_value.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

/// Receives any signal, whatever its parameters, in one slot that the meta-object does not list.
class SignalRelay : public QObject {
public:
    SignalRelay(QObject* sender, QMetaMethod signal, std::function<void(const Value::List&)> raise)
        : QObject(sender), signal(signal), raise(std::move(raise))
    {
        // The class has no Q_OBJECT, so staticMetaObject is QObject's own and its methodCount() is
        // the first index past the inherited methods. Connecting to that index needs no listed
        // slot; Qt delivers the signal through qt_metacall.
        QMetaObject::connect(sender, signal.methodIndex(), this, staticMetaObject.methodCount());
    }

    int qt_metacall(QMetaObject::Call call, int id, void** arguments) override
    {
        id = QObject::qt_metacall(call, id, arguments);
        // The base call subtracts QObject's method count from the id, so 0 is the relay's own
        // slot. Any other id was handled there or is not for this class.
        if (id != 0 || call != QMetaObject::InvokeMetaMethod) return id;
        Value::List values;
        for (int i = 0; i < signal.parameterCount(); ++i) {
            const QMetaType type = signal.parameterMetaType(i);
            // arguments[0] is the place for a return value, so parameter i is at i + 1. A
            // parameter that is already a QVariant is read directly, since wrapping it would put a
            // variant inside a variant.
            const bool isVariant = type == QMetaType::fromType<QVariant>();
            values.push_back(detail::FromQt(isVariant ? *static_cast<QVariant*>(arguments[i + 1])
                                                      : QVariant(type, arguments[i + 1])));
        }
        Guarded([&] { raise(values); });
        return -1;
    }

private:
    QMetaMethod signal;
    std::function<void(const Value::List&)> raise;
};

QQmlProperty PropertyOf(QObject* object, std::string_view name)
{
    // With the object's context, QQmlProperty also resolves dotted names such as "anchors.fill".
    return {object, detail::ToQString(name), qmlContext(object)};
}

QMetaMethod SignalOf(const QObject* object, std::string_view name)
{
    const QMetaObject* type = object->metaObject();
    // Runs from the last method to the first, so a signal of the most derived class wins over an
    // inherited one of the same name.
    for (int i = type->methodCount() - 1; i >= 0; --i) {
        const QMetaMethod method = type->method(i);
        if (method.methodType() != QMetaMethod::Signal) continue;
        if (std::string_view(method.name().constData()) == name) return method;
    }
    return {};
}

void Complain(QObject* object, std::string_view problem, std::string_view name)
{
    base::log::Error("{}: {} \"{}\"", detail::PlaceOf(object), problem, name);
}

}  // namespace

bool Object::Has(std::string_view property) const
{
    // isProperty() is false for signal handlers such as onClicked, which QQmlProperty can resolve
    // too.
    return *this && PropertyOf(Native(), property).isProperty();
}

Value Object::GetValue(std::string_view name) const
{
    if (!*this) return {};
    const QQmlProperty property = PropertyOf(Native(), name);
    if (!property.isProperty()) Complain(Native(), "no property", name);
    return detail::FromQt(property.read());
}

void Object::SetValue(std::string_view name, const Value& value) const
{
    if (!*this) return;
    // write() returns false for a missing property, a read-only one and an unsuitable value alike,
    // so one message covers them all.
    if (!PropertyOf(Native(), name).write(detail::ToQt(value))) {
        Complain(Native(), "cannot set the property", name);
    }
}

Value Object::CallWith(std::string_view function, const Value::List& arguments) const
{
    if (!*this) return {};
    QQmlEngine* qml = qmlEngine(Native());
    const QJSValue self = qml->toScriptValue(Native());
    QJSValueList values;
    for (const Value& argument : arguments) {
        values.append(qml->toScriptValue(detail::ToQt(argument)));
    }
    const QJSValue callee = self.property(detail::ToQString(function));
    const QJSValue result = callee.callWithInstance(self, values);
    // Calling something that is not callable gives undefined, not an error, so both tests are
    // needed. A script exception comes back as an error value, and its text then ends in " in"
    // before the function's name.
    if (callee.isCallable() && !result.isError())
        return detail::FromQt(QVariant::fromValue(result));
    Complain(Native(), result.isError() ? result.toString().toStdString() + " in" : "no function",
             function);
    return {};
}

void* Object::FindSignal(std::string_view name) const
{
    if (!*this) return nullptr;
    const auto found = state->events.find(name);
    return found == state->events.end() ? nullptr : found->second.get();
}

void Object::ConnectSignal(std::string_view name, std::shared_ptr<void> event,
                           std::function<void(const Value::List&)> raise) const
{
    if (!*this) {
        // The caller is about to use the event, although it can never be raised.
        static std::shared_ptr<void> unconnected;
        unconnected = std::move(event);
        return;
    }
    // Stored before the signal is looked up, so the event stays alive and FindSignal returns it
    // even when the object has no such signal.
    state->events.emplace(name, std::move(event));
    const QMetaMethod signal = SignalOf(Native(), name);
    if (!signal.isValid()) return Complain(Native(), "no signal", name);
    new SignalRelay(Native(), signal, std::move(raise));  // The sender owns it.
}

}  // namespace engine
