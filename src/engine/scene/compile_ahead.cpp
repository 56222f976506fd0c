/*
 * Compiles a list of scene files in the background, one after another: each call takes the first
 * name off the list and passes the rest on to the next call.
 */
#include "engine/scene/compile_ahead.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include "base/content.h"
#include "engine/scene/detail/stage.h"

namespace engine {

void CompileAhead(std::vector<std::string> names)
{
    if (names.empty()) return;
    const auto file = base::FindContent(fmt::format("scenes/{}.qml", names.front()));
    if (!file) throw base::ContentError(fmt::format("missing scene: {}", names.front()));
    names.erase(names.begin());

    // The engine keeps what is compiled for as long as a component refers to it.
    QQmlEngine& qml = detail::Stage::Get().Qml();
    auto* component = new QQmlComponent(&qml, QUrl::fromLocalFile(QString::fromStdString(*file)),
                                        QQmlComponent::Asynchronous, &qml);
    // A component that is already finished sends no further statusChanged, so the chain has to go
    // on from here. A file that fails to compile does not stop it either.
    if (!component->isLoading()) return CompileAhead(std::move(names));
    QObject::connect(
        component, &QQmlComponent::statusChanged, component, [names] { CompileAhead(names); },
        Qt::QueuedConnection);
}

}  // namespace engine
