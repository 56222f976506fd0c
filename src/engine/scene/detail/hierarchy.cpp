/*
 * Makes one tree out of Qt's separate ones: items by parentItem, 3D nodes by their scene parent,
 * and other objects by QObject ownership. ParentOf climbs from a 3D view's top-level nodes to the
 * view, and ChildrenOf goes down the same way, so that a walk can cross between 2D and 3D. The
 * rest answers for an object's own visibility and finds names and ids through the QML contexts
 * that define or place it.
 */
#include "engine/scene/detail/hierarchy.h"

#include <QQmlContext>

#include "engine/scene/detail/qt_internals.h"
#include "engine/scene/detail/qt_value.h"

namespace engine::detail {
namespace {

/// The files whose root this object is, most derived first, and last the file that places it.
QList<QQmlContext*> ContextsOf(QObject* object)
{
    QList<QQmlContext*> contexts;
    const QQmlData* data = QQmlData::get(object);
    if (!data || !data->outerContext) return contexts;
    QQmlContext* placing = data->outerContext->asQQmlContext();
    // The walk goes from the base file outwards, and prepending turns it round. The placing
    // context is left out here because it is added below.
    for (auto* context = data->context; context; context = context->linkedContext().data()) {
        if (context != data->outerContext) contexts.prepend(context->asQQmlContext());
    }
    // If the object is itself the root of the placing file, that file is the most derived one and
    // goes first; otherwise it only uses the object and goes last.
    contexts.insert(placing->contextObject() == object ? 0 : contexts.size(), placing);
    return contexts;
}

QObject* FindId(QObject* object, const QString& id)
{
    for (const QQmlContext* context : ContextsOf(object)) {
        // objectForName also answers for properties of the file's root, which are not ids.
        if (QQmlContextData::get(const_cast<QQmlContext*>(context))->propertyIndex(id) < 0)
            continue;
        if (QObject* found = context->objectForName(id)) return found;
    }
    return nullptr;
}

}  // namespace

QObject* ParentOf(QObject* object)
{
    if (object->isQuickItemType()) {
        if (auto* parent = static_cast<QQuickItem*>(object)->parentItem()) return parent;
    } else if (auto* node = qobject_cast<QQuick3DObject*>(object); node && node->parentItem()) {
        // Stopping at the hidden root would cut the 3D nodes off from the view, and with it from
        // the visibility of everything above.
        if (!node->parentItem()->inherits("QQuick3DSceneRootNode")) return node->parentItem();
        // A 3D view's hidden root node does not lead back to the view, but ownership does: the
        // owner is the view, or an item that passes its children on to the view inside it.
        for (QObject* sibling : object->parent() ? object->parent()->children() : QObjectList()) {
            auto* view = qobject_cast<QQuick3DViewport*>(sibling);
            if (view && view->scene() == node->parentItem()) return view;
        }
    }
    // Also reached by items and nodes without a visual parent, such as the root of a tree.
    return object->parent();
}

QObjectList ChildrenOf(QObject* object)
{
    QObjectList children;
    auto* node = qobject_cast<QQuick3DObject*>(object);
    // A view is an item too, so its scene nodes come first and its child items after them.
    if (auto* view = qobject_cast<QQuick3DViewport*>(object)) node = view->scene();
    if (node) {
        for (QQuick3DObject* child : node->childItems()) {
            // Other 3D objects, materials for example, can be child items as well but are not part
            // of this tree.
            if (qobject_cast<QQuick3DNode*>(child)) children.append(child);
        }
    }
    if (object->isQuickItemType()) {
        for (QQuickItem* child : static_cast<QQuickItem*>(object)->childItems()) {
            children.append(child);
        }
    }
    return children;
}

void Reparent(QObject* object, QObject* parent)
{
    // Ownership and visual parent are separate in Qt, and both have to move. A parent of the wrong
    // kind casts to null, which takes the object out of the picture.
    object->setParent(parent);
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
        item->setParentItem(qobject_cast<QQuickItem*>(parent));
    } else if (auto* node = qobject_cast<QQuick3DObject*>(object)) {
        auto* view = qobject_cast<QQuick3DViewport*>(parent);
        node->setParentItem(view ? view->scene() : qobject_cast<QQuick3DObject*>(parent));
    }
}

bool IsRepeater(const QObject* object)
{
    return object->inherits("QQuickRepeater") || object->inherits("QQuick3DRepeater");
}

bool IsSwitchedOn(QObject* object)
{
    if (object->isQuickItemType()) {
        // An item's visible() is also false when an ancestor is hidden; explicitVisible is what
        // was set on the item itself.
        return QQuickItemPrivate::get(static_cast<QQuickItem*>(object))->explicitVisible;
    }
    const auto* node = qobject_cast<QQuick3DNode*>(object);
    // An object with no visibility of its own counts as switched on, so it never blocks its
    // descendants.
    return !node || node->visible();
}

bool IsSwitchedOnWithAncestors(QObject* object)
{
    for (; object; object = ParentOf(object)) {
        if (!IsSwitchedOn(object)) return false;
    }
    return true;
}

QString NameOf(QObject* object)
{
    if (!object->objectName().isEmpty()) return object->objectName();
    const QQmlContext* context = qmlContext(object);
    const QQmlData* data = QQmlData::get(object);
    return context && data->outerContext ? data->outerContext->findObjectId(object) : QString();
}

bool HasName(QObject* object, const QString& name)
{
    if (object->objectName() == name) return true;
    const QQmlData* data = QQmlData::get(object);
    if (!data || !data->outerContext) return false;
    const int index = data->outerContext->propertyIndex(name);
    // A context numbers its ids before its other names, so an index below numIdValues() is an id.
    // It must also belong to this very object.
    return index >= 0 && index < data->outerContext->numIdValues() &&
           data->outerContext->idValue(index) == object;
}

std::string PlaceOf(QObject* object)
{
    const QQmlData* data = QQmlData::get(object);
    if (!data || !data->outerContext) return object->metaObject()->className();
    const auto file = [](const QUrl& url) { return url.fileName().toStdString(); };
    const auto placing = file(data->outerContext->url());
    const auto defining = file(ContextsOf(object).front()->baseUrl());
    const auto place = fmt::format("{}:{}", placing, data->lineNumber);
    return defining == placing ? place : fmt::format("{} (at {})", defining, place);
}

std::optional<Value> FindField(QObject* object, std::string_view name, bool wantsObject)
{
    std::optional<Value> property;
    const QMetaObject* type = object->metaObject();
    if (const int index = type->indexOfProperty(std::string(name).c_str()); index >= 0) {
        property = FromQt(type->property(index).read(object));
        // A property that holds a null object still counts as an object and is returned, so no id
        // is looked up in its place.
        if (!wantsObject || std::holds_alternative<QObject*>(property->Held())) return property;
    }
    if (QObject* named = FindId(object, ToQString(name))) return Value(named);
    // No id was found either: this is the property of the wrong kind, or nothing if there was no
    // property.
    return property;
}

}  // namespace engine::detail
