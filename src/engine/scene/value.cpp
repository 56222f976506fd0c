/*
 * Holds a QML value as one variant and hands it out through accessors that throw a ContentError
 * when it holds another kind. AsList and Member also accept live QML objects, so script data and
 * object trees can be read in the same way.
 */
#include "engine/scene/value.h"

#include <QColor>
#include <QQuickItem>

#include "engine/scene/detail/hierarchy.h"
#include "engine/scene/detail/qt_value.h"

namespace engine {
namespace {

template <class Kind>
const Kind& Expect(const Value::Data& data, std::string_view expectation)
{
    const Kind* value = std::get_if<Kind>(&data);
    if (!value) Value::Fail(expectation);
    return *value;
}

Value::List ItemsOfRepeater(QObject* repeater)
{
    Value::List items;
    for (int i = 0; i < repeater->property("count").toInt(); ++i) {
        QQuickItem* item = nullptr;
        // Called by name because the Repeater's class is not in Qt's public headers. An index
        // without an item stays in the list as a null object, so positions still match the
        // Repeater's.
        QMetaObject::invokeMethod(repeater, "itemAt", Q_RETURN_ARG(QQuickItem*, item),
                                  Q_ARG(int, i));
        items.emplace_back(static_cast<QObject*>(item));
    }
    return items;
}

}  // namespace

Value::Value() = default;
Value::Value(Data data) : data(std::move(data)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;

// The parameter is a separate copy, so assigning a value from an element of its own list works.
Value& Value::operator=(Value other)
{
    data = std::move(other.data);
    return *this;
}

bool Value::IsNull() const
{
    // Both the empty variant and a null object pointer count as null; an empty text or list does
    // not.
    const auto* object = std::get_if<QObject*>(&data);
    return object ? !*object : std::holds_alternative<std::monostate>(data);
}

bool Value::AsBool() const
{
    return Expect<bool>(data, "true or false");
}

double Value::AsNumber() const
{
    return Expect<double>(data, "a number");
}

const std::string& Value::AsText() const
{
    return Expect<std::string>(data, "a text");
}

base::Color Value::AsColor() const
{
    // A text such as "red" or "#ff0000" is parsed by QColor. An unknown name falls through to
    // Expect, which throws because the variant holds a text.
    if (const auto* name = std::get_if<std::string>(&data)) {
        const QColor color(QString::fromStdString(*name));
        if (color.isValid()) return detail::FromQt(color).AsColor();
    }
    return Expect<base::Color>(data, "a colour");
}

glm::vec2 Value::AsVec2() const
{
    return Expect<glm::vec2>(data, "a point");
}

glm::vec3 Value::AsVec3() const
{
    return Expect<glm::vec3>(data, "a vector3d");
}

QObject* Value::AsNative() const
{
    return Expect<QObject*>(data, "an object");
}

Value::List Value::AsList() const
{
    if (!std::holds_alternative<QObject*>(data)) return Expect<List>(data, "a list");
    if (AsNative()->inherits("QQuickRepeater")) return ItemsOfRepeater(AsNative());
    List children;
    for (QObject* child : detail::ChildrenOf(AsNative())) {
        // A Repeater is a sibling of the items it makes, so it would otherwise count as an extra
        // element beside them.
        if (!detail::IsRepeater(child)) children.emplace_back(child);
    }
    return children;
}

const Value::Members& Value::AsMembers() const
{
    return Expect<Members>(data, "an object with members");
}

Value Value::Member(std::string_view name) const
{
    if (std::holds_alternative<QObject*>(data)) {
        return detail::FindField(AsNative(), name, false).value_or(Value());
    }
    for (const auto& [key, member] : AsMembers()) {
        if (key == name) return member;
    }
    // ReadInto skips null, so a record field without a matching member keeps its present value.
    return {};
}

void Value::Fail(std::string_view expectation)
{
    throw base::ContentError(fmt::format("expected {}", expectation));
}

}  // namespace engine
