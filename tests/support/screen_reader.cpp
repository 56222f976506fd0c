/*
 * Answers questions about the game's window by walking its tree of Qt Quick items from the stage
 * down. CollectVisible decides which items count, and target lookups, texts, controls and flaws
 * build on its list. Match narrows a target step by step; PressPointOf then takes ControlFor's
 * choice for each match and lets Reach judge whether a press would land. No item is remembered
 * between calls, so results describe the moment of the call. PressPointOf can change the scene, by
 * scrolling.
 */
#include "support/screen_reader.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>

#include "base/text.h"
#include "engine/host/game_window.h"
#include "engine/host/input_filter.h"
#include "engine/scene/detail/hierarchy.h"
#include "engine/scene/detail/script.h"
#include "engine/scene/scenes.h"

namespace support {
namespace {

using Items = QList<QQuickItem*>;

constexpr qreal kFaintestOpacity = 0.05;
constexpr qreal kTouchSize = 48;

QQuickItem& Stage()
{
    return engine::detail::GameWindow::Get().Stage();
}

// A hidden or nearly transparent item takes its whole subtree with it. A parent comes before its
// children, so a visible root is first in the list, which MatchStep relies on.
void CollectVisible(QQuickItem& item, Items& items)
{
    if (!item.isVisible() || item.opacity() < kFaintestOpacity) return;
    items.append(&item);
    for (QQuickItem* child : item.childItems()) {
        CollectVisible(*child, items);
    }
}

Items VisibleUnder(QQuickItem& root)
{
    Items items;
    CollectVisible(root, items);
    return items;
}

/// The part of an item that the window and clipping ancestors leave in view.
QRectF RectInView(const QQuickItem& item)
{
    // Works in scene coordinates. An item 100 wide at x 350 on a stage 400 wide keeps 50; one
    // wholly outside ends up with an empty rectangle.
    QRectF rect = item.mapRectToScene(item.boundingRect());
    for (const QQuickItem* above = item.parentItem(); above; above = above->parentItem()) {
        if (above->clip() || above == &Stage())
            rect &= above->mapRectToScene(above->boundingRect());
    }
    return rect;
}

QString TextOf(const QQuickItem& item)
{
    if (item.inherits("QQuickTextInput")) return item.property("displayText").toString();
    if (!item.inherits("QQuickText")) return {};
    constexpr int kPlainText = Qt::PlainText;
    QString text = item.property("text").toString();
    // Text without < or & has no tags or entities to resolve and skips the HTML parse.
    if (item.property("textFormat").toInt() != kPlainText &&
        text.contains(QRegularExpression("[<&]"))) {
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    }
    // Two UTF-16 units that start with a high surrogate are a single character, which is taken for
    // an icon and reported as no text.
    const bool isIconGlyph = !text.isEmpty() && text.front().isHighSurrogate() && text.size() == 2;
    return isIconGlyph ? QString() : text.simplified();
}

bool IsNamed(QQuickItem& item, const QString& name)
{
    if (engine::detail::HasName(&item, name) || item.property("viewName") == name) return true;
    // The types come as one comma-separated string, split here so that only a whole type name
    // matches.
    const auto types = QString::fromStdString(engine::detail::Script::TypesOf(&item));
    return types.split(QRegularExpression(", *")).contains(name);
}

// A name beats a text: texts count only when no item in these scopes bears the name. "CarButtons
// #3" gives index 3 and the step "CarButtons"; without a suffix the capture is empty, toInt gives
// 0 and all matches stay.
Items MatchStep(const Items& scopes, QString step)
{
    static const QRegularExpression kIndex(R"(\s+#(\d+)$)");
    const int index = kIndex.match(step).captured(1).toInt();
    step.remove(kIndex);

    Items named;
    Items labelled;
    for (QQuickItem* scope : scopes) {
        // The first entry is the scope itself, which mid(1) drops, so a step matches only below
        // the one before. Nested scopes meet the same item twice; the contains check keeps #N from
        // counting a named one again.
        for (QQuickItem* item : VisibleUnder(*scope).mid(1)) {
            if (IsNamed(*item, step) && !named.contains(item)) named.append(item);
            if (TextOf(*item).compare(step, Qt::CaseInsensitive) == 0) labelled.append(item);
        }
    }
    const Items matches = named.isEmpty() ? labelled : named;
    // #3 of five matches is mid(2, 1); of two matches it is an empty list.
    return index > 0 ? matches.mid(index - 1, 1) : matches;
}

Items Match(std::string_view target)
{
    Items items{&Stage()};
    for (const std::string& step : base::Split(target, '>')) {
        items = MatchStep(items, QString::fromStdString(step).trimmed());
    }
    return items;
}

bool IsControl(const QQuickItem* item)
{
    return item->property("tappable").toBool();
}

/// The control that an item is, is part of, or holds; else the item itself.
QQuickItem& ControlFor(QQuickItem& item)
{
    if (IsControl(&item)) return item;
    const Items inside = VisibleUnder(item);
    // Exactly one control inside is a clear choice. With several, the search goes up to the
    // nearest enclosing control instead.
    if (std::ranges::count_if(inside, IsControl) == 1)
        return **std::ranges::find_if(inside, IsControl);
    for (QQuickItem* above = item.parentItem(); above; above = above->parentItem()) {
        if (IsControl(above)) return *above;
    }
    return item;
}

void ScrollAlong(QQuickItem& view, const char* offset, qreal wanted, qreal room)
{
    // Content no larger than the view stays put, and the check keeps the clamp's bounds in order.
    // With content 1000 and view 600, a wanted 450 becomes 400.
    if (room > 0) view.setProperty(offset, std::clamp(wanted, 0.0, room));
}

void ScrollIntoView(QQuickItem& item)
{
    // Inner views scroll first, so each outer one measures the item where the inner scroll has
    // left it.
    for (QQuickItem* view = item.parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable")) continue;
        const QPointF centre = item.mapToItem(view, item.boundingRect().center());
        if (view->contains(centre) || !view->property("interactive").toBool()) continue;
        // In a view 600 high, an item centred at 900 is 600 below the middle, so contentY should
        // grow by 600.
        const QPointF shift = centre - view->boundingRect().center();
        ScrollAlong(*view, "contentX", view->property("contentX").toReal() + shift.x(),
                    view->property("contentWidth").toReal() - view->width());
        ScrollAlong(*view, "contentY", view->property("contentY").toReal() + shift.y(),
                    view->property("contentHeight").toReal() - view->height());
    }
}

base::Result<glm::vec2> Reach(QQuickItem& control, glm::vec2 share)
{
    const QVariant interactable = control.property("interactable");
    if (!control.isEnabled() || (interactable.isValid() && !interactable.toBool())) {
        return base::Failure{"is disabled"};
    }
    const QPointF point =
        control.mapToScene({control.width() * share.x, control.height() * share.y});
    if (!RectInView(control).contains(point)) return base::Failure{"is out of view"};

    QQuickItem* target = engine::detail::PressTargetAt(Stage(), point);
    if (!target) return base::Failure{"takes no presses"};
    // A press that lands on something inside the control still counts as reaching it.
    if (target != &control && !control.isAncestorOf(target)) {
        return base::Failure{"is covered by " + engine::detail::PlaceOf(target)};
    }
    return glm::vec2(point.x(), point.y());
}

std::string Describe(QQuickItem& control)
{
    std::string name = engine::detail::NameOf(&control).toStdString();
    if (name.empty()) name = engine::detail::PlaceOf(&control);
    const auto texts = TextsIn(engine::Object(&control));
    return texts.empty() ? name : fmt::format("{} \"{}\"", name, fmt::join(texts, " "));
}

}  // namespace

std::vector<engine::Object> FindItems(std::string_view target)
{
    std::vector<engine::Object> objects;
    for (QQuickItem* item : Match(target)) {
        objects.emplace_back(item);
    }
    return objects;
}

base::Result<glm::vec2> PressPointOf(std::string_view target)
{
    return PressPointOf(target, {0.5f, 0.5f});
}

base::Result<glm::vec2> PressPointOf(std::string_view target, glm::vec2 share)
{
    if (engine::scenes::IsLoading()) return base::Failure{"waits for a scene to load"};
    base::Result<glm::vec2> result = base::Failure{"is not on screen"};
    // The first pass tries the matches where they are, so nothing moves if one can already be
    // pressed; the second scrolls to each in turn. If all fail, the reason is the last match's,
    // and the initial one survives only when nothing matches.
    for (const bool scroll : {false, true}) {
        for (QQuickItem* item : Match(target)) {
            if (scroll) ScrollIntoView(ControlFor(*item));
            result = Reach(ControlFor(*item), share);
            if (result) return result;
        }
    }
    return result;
}

std::vector<std::string> TextsIn(const engine::Object& item)
{
    std::vector<std::string> texts;
    auto* root = qobject_cast<QQuickItem*>(item.Native());
    for (const QQuickItem* inside : root ? VisibleUnder(*root) : Items()) {
        const QString text = TextOf(*inside);
        if (!text.isEmpty() && !RectInView(*inside).isEmpty()) texts.push_back(text.toStdString());
    }
    return texts;
}

std::vector<std::string> TextsOnScreen()
{
    return TextsIn(engine::Object(&Stage()));
}

std::vector<Control> ReachableControls()
{
    std::vector<Control> controls;
    for (QQuickItem* item : VisibleUnder(Stage())) {
        if (!IsControl(item)) continue;
        if (const auto point = Reach(*item, {0.5f, 0.5f}))
            controls.push_back({Describe(*item), *point});
    }
    return controls;
}

std::vector<ViewSighting> ListViews()
{
    std::vector<ViewSighting> views;
    engine::detail::ForEachInTree(&Stage(), [&](QObject* object) {
        if (!object->inherits("ui::ViewItem")) return;
        views.push_back(
            {fmt::format("{}/{} {}", object->property("viewCategory").toString().toStdString(),
                         object->property("viewName").toString().toStdString(),
                         engine::detail::Script::TypesOf(object)),
             object->property("visible").toBool()});
    });
    return views;
}

std::vector<std::string> ListFlaws()
{
    std::vector<std::string> flaws;
    for (QQuickItem* item : VisibleUnder(Stage())) {
        if (item->property("truncated").toBool() && !RectInView(*item).isEmpty()) {
            flaws.push_back(fmt::format("\"{}\" is cut short", TextOf(*item).toStdString()));
        }
        // The shorter side counts, rounded: 47.6 passes as 48, while 120x40 is too small.
        const bool small = std::round(std::min(item->width(), item->height())) < kTouchSize;
        if (small && IsControl(item) && Reach(*item, {0.5f, 0.5f})) {
            flaws.push_back(
                fmt::format("{} is {:.0f}x{:.0f}", Describe(*item), item->width(), item->height()));
        }
    }
    return flaws;
}

std::string DescribeScreen()
{
    std::string description =
        fmt::format("scene: {}\ntexts: {}\ncontrols:", engine::scenes::CurrentName(),
                    fmt::join(TextsOnScreen(), " | "));
    for (const Control& control : ReachableControls()) {
        description += "\n  " + control.description;
    }
    return description;
}

}  // namespace support
