#pragma once

#include <QtQml/qqml.h>
#include <QJSValue>
#include <QObject>

namespace engine::detail {

/// The `Script` attached object of QML: `Script.type: "A, B"` names an item's components, and
/// `Script.call("Operation", ...)` runs an operation on the nearest component that lists it.
class Script : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString type READ Type WRITE SetType)
    QML_ATTACHED(Script)

public:
    using QObject::QObject;

    static Script* qmlAttachedProperties(QObject* object) { return new Script(object); }
    static std::string TypesOf(QObject* object);

    QString Type() const { return type; }
    void SetType(const QString& names);

    Q_INVOKABLE void call(const QString& operation, const QVariant& first = {},
                          const QVariant& second = {});

private:
    QString type;
};

}  // namespace engine::detail
