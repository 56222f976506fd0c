/*
 * Converts between Qt's QVariant and the engine's Value. FromQt picks a case by exact type id and
 * hands the rest to FromOtherType, which sorts out script values, object pointers, lists and
 * numbers; elements of containers go back through the same functions. ToQt visits the held
 * alternative with VariantMaker. The two are not exact inverses: an int returns as a double, a
 * QUrl as a QString and a QSize as a QPointF.
 */
#include "engine/scene/detail/qt_value.h"

#include <QColor>
#include <QJSValue>
#include <QJSValueIterator>
#include <QQmlListReference>
#include <QSizeF>
#include <QVector2D>
#include <QVector3D>

namespace engine::detail {
namespace {

/// Walks script objects by hand, since converting them to variants would sort their members.
Value FromScript(const QJSValue& script)
{
    if (script.isArray()) {
        Value::List list;
        for (quint32 i = 0; i < script.property("length").toUInt(); ++i) {
            list.push_back(FromScript(script.property(i)));
        }
        return Value(std::move(list));
    }
    // RetainJSObjects leaves a plain script object wrapped as a QJSValue, so the type test tells
    // objects from numbers, strings and the like. It also stops endless recursion, since FromQt
    // would send a QJSValue straight back here.
    const QVariant plain = script.toVariant(QJSValue::RetainJSObjects);
    if (plain.metaType() != QMetaType::fromType<QJSValue>()) return FromQt(plain);

    // Members keep the order in which the script object lists them: {b: 1, a: 2} gives b, then a.
    Value::Members members;
    for (QJSValueIterator member(script); member.next();) {
        members.emplace_back(member.name().toStdString(), FromScript(member.value()));
    }
    return Value(std::move(members));
}

// An invalid reference counts zero objects and so gives an empty list, not an empty Value.
Value FromObjectList(const QQmlListReference& objects)
{
    Value::List list;
    for (qsizetype i = 0; i < objects.count(); ++i) {
        list.emplace_back(objects.at(i));
    }
    return Value(std::move(list));
}

// The order of the tests matters: script values and objects are recognised by their type before
// the looser canConvert questions are asked. A type that passes none of the tests gives an empty
// Value.
Value FromOtherType(const QVariant& variant)
{
    const QMetaType type = variant.metaType();
    if (type == QMetaType::fromType<QJSValue>()) return FromScript(variant.value<QJSValue>());
    // The flag is set for pointers to derived classes too, so a QQuickItem* arrives here as a
    // plain object.
    if (type.flags() & QMetaType::PointerToQObject) return Value(variant.value<QObject*>());
    if (type.flags() & QMetaType::IsQmlList) return FromObjectList(QQmlListReference(variant));
    if (type == QMetaType::fromType<QQmlListReference>()) {
        return FromObjectList(variant.value<QQmlListReference>());
    }
    // This takes the remaining numeric types, such as int and float. Integers beyond 2^53 lose
    // precision as a double.
    if (variant.canConvert<double>()) return Value(variant.toDouble());
    if (!variant.canConvert<QVariantList>()) return {};

    // Typed sequences such as QStringList are read as variant lists, then converted element by
    // element.
    Value::List list;
    for (const QVariant& element : variant.value<QVariantList>()) {
        list.push_back(FromQt(element));
    }
    return Value(std::move(list));
}

// Has one overload for each kind of content that a Value can hold; std::visit needs a match for
// every alternative, or the build fails.
struct VariantMaker {
    QVariant operator()(std::monostate) const { return {}; }
    QVariant operator()(bool value) const { return value; }
    QVariant operator()(double value) const { return value; }
    QVariant operator()(const std::string& text) const { return ToQString(text); }
    QVariant operator()(base::Color c) const { return QColor::fromRgbF(c.r, c.g, c.b, c.a); }
    QVariant operator()(glm::vec2 v) const { return QPointF(v.x, v.y); }
    QVariant operator()(glm::vec3 v) const { return QVector3D(v.x, v.y, v.z); }
    QVariant operator()(QObject* object) const { return QVariant::fromValue(object); }

    QVariant operator()(const Value::List& list) const
    {
        QVariantList variants;
        for (const Value& element : list) {
            variants.append(ToQt(element));
        }
        return variants;
    }

    // QVariantMap sorts by key and holds one value for each, so members b, a come out as a, b, and
    // the last of two equal names wins.
    QVariant operator()(const Value::Members& members) const
    {
        QVariantMap map;
        for (const auto& [name, member] : members) {
            map.insert(ToQString(name), ToQt(member));
        }
        return map;
    }
};

}  // namespace

// An undefined variant and a null one both become an empty Value, so the difference is lost here.
Value FromQt(const QVariant& variant)
{
    switch (variant.typeId()) {
        case QMetaType::UnknownType:
        case QMetaType::Nullptr:
            return {};
        case QMetaType::Bool:
            return Value(variant.toBool());
        case QMetaType::QString:
        case QMetaType::QUrl:
            return Value(variant.toString().toStdString());
        case QMetaType::QColor: {
            const auto color = variant.value<QColor>();
            return Value(base::Color{color.redF(), color.greenF(), color.blueF(), color.alphaF()});
        }
        case QMetaType::QPoint:
        case QMetaType::QPointF:
            return Value(glm::vec2(variant.toPointF().x(), variant.toPointF().y()));
        case QMetaType::QSize:
        case QMetaType::QSizeF:
            return Value(glm::vec2(variant.toSizeF().width(), variant.toSizeF().height()));
        case QMetaType::QVector2D:
            // Goes through the QPointF case above, so both end as a glm::vec2.
            return FromQt(variant.value<QVector2D>().toPointF());
        case QMetaType::QVector3D: {
            const auto vector = variant.value<QVector3D>();
            return Value(glm::vec3(vector.x(), vector.y(), vector.z()));
        }
        case QMetaType::QVariantMap: {
            Value::Members members;
            // The map is already sorted by key, and the members take over that order.
            const QVariantMap map = variant.toMap();
            for (auto member = map.begin(); member != map.end(); ++member) {
                members.emplace_back(member.key().toStdString(), FromQt(member.value()));
            }
            return Value(std::move(members));
        }
        default:
            return FromOtherType(variant);
    }
}

// An empty Value becomes an invalid QVariant, which QML sees as undefined.
QVariant ToQt(const Value& value)
{
    return std::visit(VariantMaker(), value.Held());
}

}  // namespace engine::detail
