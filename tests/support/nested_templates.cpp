/*
 * Walks an object tree and gathers the templates held in component properties of the objects that
 * have script types, in the order the walk meets them.
 */
#include "support/nested_templates.h"

#include <QMetaProperty>
#include <QQmlComponent>

#include "engine/scene/detail/hierarchy.h"
#include "engine/scene/detail/script.h"

namespace support {

std::vector<engine::Template> TemplatesOfComponents(const engine::Object& root)
{
    std::vector<engine::Template> templates;
    engine::detail::ForEachInTree(root.Native(), [&](QObject* object) {
        if (engine::detail::Script::TypesOf(object).empty()) return;
        for (int i = 0; i < object->metaObject()->propertyCount(); ++i) {
            const QMetaProperty property = object->metaObject()->property(i);
            // The declared type has to match exactly, so a property declared as var is passed over
            // even when it holds a component.
            if (property.metaType() != QMetaType::fromType<QQmlComponent*>()) continue;
            const auto found = engine::Object(object).Get<engine::Template>(property.name());
            if (found) templates.push_back(found);
        }
    });
    return templates;
}

}  // namespace support
