#pragma once

#include <QList>
#include <QObject>

#include "engine/scene/value.h"

/// One tree over 2D items, 3D nodes and plain QML objects, and the names that QML gives them.
namespace engine::detail {

QObject* ParentOf(QObject* object);
/// Child items or nodes in drawing order; those of a 3D view include its top-level nodes.
QObjectList ChildrenOf(QObject* object);
void Reparent(QObject* object, QObject* parent);
bool IsRepeater(const QObject* object);

/// The object's own `visible`, whatever its ancestors' is.
bool IsSwitchedOn(QObject* object);
bool IsSwitchedOnWithAncestors(QObject* object);

/// Calls `visit` for the object and its descendants, parents first.
template <class Visit>
void ForEachInTree(QObject* object, Visit&& visit)
{
    visit(object);
    for (QObject* child : ChildrenOf(object)) {
        ForEachInTree(child, visit);
    }
}

/// The object's objectName, or else its id in the outermost file that gives it one.
QString NameOf(QObject* object);
bool HasName(QObject* object, const QString& name);
/// "File.qml:line" of the object's declaration.
std::string PlaceOf(QObject* object);

/// What a field of this name binds to: the object's property, else an id in the files that define
/// the object, else an id in the file that places it. With `wantsObject`, a property that holds
/// something else (an item's own `text`, say) gives way to an id.
std::optional<Value> FindField(QObject* object, std::string_view name, bool wantsObject);

}  // namespace engine::detail
