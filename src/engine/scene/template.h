#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/object.h"

namespace engine {

/// A recipe for objects: a QML file, or a field bound to a `property Component`.
class Template {
public:
    Template() = default;

    /// By resource path: a provider's answer, content/ui/PATH.qml or content/scenes/PATH.qml.
    /// Empty if there is none.
    static Template Find(std::string_view path);
    /// The same, but throws base::ContentError if there is none.
    static Template Load(std::string_view path);
    /// From QML text, which is taken to lie in content/ui/.
    static Template FromText(std::string_view qml);

    explicit operator bool() const { return static_cast<bool>(component); }

    /// A copy whose objects start with this property value.
    template <class T>
    Template With(std::string property, const T& value) const
    {
        Template copy = *this;
        copy.properties.emplace_back(std::move(property), Value::From(value));
        return copy;
    }

    /// A copy whose items take the size of their parent.
    Template FillingParent() const;

    /// Makes an object under `parent`. Its components are bound, and if it is switched on they
    /// are created and enabled, before this returns. Throws base::ContentError for bad QML.
    Object Instantiate(const Object& parent) const;

    /// The same, for the component on the new object.
    template <class T>
    Ref<T> Instantiate(const Object& parent) const
    {
        return Instantiate(parent).GetComponent<T>();
    }

    void BindTo(const Value& value);

private:
    Object component;
    Value::Members properties;
    bool fillsParent = false;
};

/// Answers for the template paths that start with a prefix. Define one at namespace scope.
struct TemplateProvider {
    /// `provide` gets the rest of the path, and returns an empty template if it has none.
    TemplateProvider(std::string prefix, std::function<Template(std::string_view rest)> provide);
};

}  // namespace engine
