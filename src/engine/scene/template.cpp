/*
 * Finds or compiles QML components and creates objects from them. A path goes to the providers
 * registered for its prefix first, then to the content folders, whose compiled files are cached on
 * the QML engine. Instantiate sets the parent and the initial values between beginCreate and
 * completeCreate, and then hands the finished object to Lifecycle. QML errors are thrown as
 * base::ContentError.
 */
#include "engine/scene/template.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include "engine/scene/detail/hierarchy.h"
#include "engine/scene/detail/lifecycle.h"
#include "engine/scene/detail/qt_value.h"
#include "engine/scene/detail/stage.h"

namespace engine {
namespace {

using Providers = std::vector<std::pair<std::string, std::function<Template(std::string_view)>>>;

Providers& TemplateProviders()
{
    // A function-local static exists from its first use, so providers defined at namespace scope
    // in other files can register in any initialization order.
    static Providers providers;
    return providers;
}

QUrl UrlOf(const std::filesystem::path& file)
{
    return QUrl::fromLocalFile(QString::fromStdString(file));
}

/// Compiled once, and kept as a child of the QML engine.
QQmlComponent* ComponentOfFile(const std::filesystem::path& file)
{
    QQmlEngine& qml = detail::Stage::Get().Qml();
    const QString name = QString::fromStdString(file);
    // The file path doubles as the object name, which makes it the cache key.
    auto* component = qml.findChild<QQmlComponent*>(name, Qt::FindDirectChildrenOnly);
    if (!component) {
        // Compile errors are not checked here, so a broken file still gives a non-empty template
        // and fails in Instantiate.
        component = new QQmlComponent(&qml, UrlOf(file), QQmlComponent::PreferSynchronous, &qml);
        component->setObjectName(name);
    }
    return component;
}

[[noreturn]] void Fail(const QQmlComponent& component)
{
    // Trimming first drops the final line break, so "a\nb\n" becomes "a; b".
    throw base::ContentError(component.errorString().trimmed().replace('\n', "; ").toStdString());
}

}  // namespace

TemplateProvider::TemplateProvider(std::string prefix,
                                   std::function<Template(std::string_view)> provide)
{
    TemplateProviders().emplace_back(std::move(prefix), std::move(provide));
}

Template Template::Find(std::string_view path)
{
    for (const auto& [prefix, provide] : TemplateProviders()) {
        if (!path.starts_with(prefix)) continue;
        // An empty answer is not final: later providers with a matching prefix and then the
        // folders are still tried.
        if (Template provided = provide(path.substr(prefix.size()))) return provided;
    }
    Template found;
    for (const char* folder : {"scenes", "ui"}) {
        const auto file = base::FindContent(fmt::format("{}/{}.qml", folder, path));
        // The first folder wins, so a name found in both comes from scenes.
        if (file && !found) found.component = Object(ComponentOfFile(*file));
    }
    return found;
}

Template Template::Load(std::string_view path)
{
    Template found = Find(path);
    if (!found) throw base::ContentError(fmt::format("missing scene or template: {}", path));
    return found;
}

Template Template::FromText(std::string_view text)
{
    static int count = 0;
    QQmlEngine& qml = detail::Stage::Get().Qml();
    auto* component = new QQmlComponent(&qml, &qml);
    // The counter gives each text its own URL, Text1.qml, then Text2.qml, so error messages tell
    // them apart.
    component->setData(detail::ToQString(text).toUtf8(),
                       UrlOf(base::ContentFolder() / "ui" / fmt::format("Text{}.qml", ++count)));
    Template made;
    made.component = Object(component);
    return made;
}

Template Template::FillingParent() const
{
    Template copy = *this;
    copy.fillsParent = true;
    return copy;
}

Object Template::Instantiate(const Object& parent) const
{
    auto* recipe = qobject_cast<QQmlComponent*>(component.Native());
    if (!recipe || !parent) throw std::logic_error("instantiating needs a template and a parent");

    // A component declared inside a QML document has a creation context, through which its
    // bindings see that document's ids. Others use the root context.
    QQmlContext* context = recipe->creationContext();
    QObject* native = recipe->beginCreate(context ? context : recipe->engine()->rootContext());
    if (!native) Fail(*recipe);
    // Keeps the JavaScript garbage collector from deleting the object.
    QQmlEngine::setObjectOwnership(native, QQmlEngine::CppOwnership);
    detail::Reparent(native, parent.Native());
    recipe->setInitialProperties(native, detail::ToQt(Value(properties)).toMap());
    const Object object(native);
    if (fillsParent && object.Has("anchors.fill")) object.Set("anchors.fill", parent);
    recipe->completeCreate();

    try {
        // Checked after completeCreate because every successful beginCreate must be paired with
        // it. Setting the initial properties can also have added errors.
        if (recipe->isError()) Fail(*recipe);
        detail::Lifecycle::Get().Adopt(native);
    } catch (const base::ContentError&) {
        object.Destroy();
        throw;
    }
    return object;
}

void Template::BindTo(const Value& value)
{
    // A path replaces the whole template, including its properties and fillsParent; a Component
    // replaces only the recipe.
    if (const auto* path = std::get_if<std::string>(&value.Held())) {
        *this = Load(*path);
        return;
    }
    if (!qobject_cast<QQmlComponent*>(value.AsNative())) Value::Fail("a Component");
    component = Object(value.AsNative());
}

}  // namespace engine
