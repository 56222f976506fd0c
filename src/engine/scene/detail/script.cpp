/*
 * Registers the attached type with QML and passes its requests on: a new type string is announced
 * to Lifecycle, and a call reaches Object::Invoke with its arguments as engine Values.
 */
#include "engine/scene/detail/script.h"

#include <QCoreApplication>

#include "engine/scene/detail/lifecycle.h"
#include "engine/scene/detail/qt_value.h"

namespace engine::detail {
namespace {

void RegisterScript()
{
    qmlRegisterUncreatableType<Script>("Holeshot", 1, 0, "Script", "Script is only attached");
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(RegisterScript)

std::string Script::TypesOf(QObject* object)
{
    // With false, the lookup does not create a Script on an object that has none.
    const auto* script = qobject_cast<Script*>(qmlAttachedPropertiesObject<Script>(object, false));
    return script ? script->type.toStdString() : std::string();
}

void Script::SetType(const QString& names)
{
    type = names;
    Lifecycle::Get().Announce(parent());
}

void Script::call(const QString& operation, const QVariant& first, const QVariant& second)
{
    // Two arguments are passed in every case; an omitted one arrives as an empty Value.
    Object(parent()).Invoke(operation.toStdString(), {FromQt(first), FromQt(second)});
}

}  // namespace engine::detail
