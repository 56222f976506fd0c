/*
 * Sets and reads the text of labels and of controls that wrap one. SetText converts tags and tabs,
 * SetLiteral passes the text through, and both end in Show, which writes text and format to the
 * label. Where the shown text differs from the given one, the original is kept on the label for
 * GetText.
 */
#include "engine/ui/text.h"

#include <QFont>
#include <QQuickItem>

#include "base/text.h"
#include "engine/ui/rich_text.h"

namespace ui {

namespace {

constexpr char kSourceProperty[] = "sourceText";
/// Stands in for a tab, which the toolkit makes far too wide.
constexpr std::string_view kIndent = "\u2003";
constexpr int kPlainFormat = Qt::PlainText;
constexpr int kStyledFormat = 4;  // Text.StyledText

/// The label inside a control, or the item itself.
QObject* LabelOf(QObject* item)
{
    QObject* inner = item->property("textItem").value<QObject*>();
    return inner ? inner : item;
}

}  // namespace

void Text::SetText(std::string_view richText) const
{
    const std::optional<std::string> styled = ToStyledText(richText);
    const std::string shown = base::ReplaceAll(styled ? *styled : richText, "\t", kIndent);
    Show(richText, shown, styled.has_value());
}

void Text::SetLiteral(std::string_view text) const
{
    Show(text, text, false);
}

void Text::Show(std::string_view source, std::string_view shown, bool styled) const
{
    if (!*this) return;
    QObject* label = LabelOf(Native());
    // The invalid value replaces a source left by an earlier text, so that GetText falls back to
    // the shown one.
    label->setProperty(kSourceProperty, shown != source ? QString::fromUtf8(source) : QVariant());
    // A literal text must never be read as styled, not even for a moment.
    if (!styled) label->setProperty("textFormat", kPlainFormat);
    Set("text", std::string(shown));
    // Set after the text, or a literal still in place would be read as styled for a moment.
    if (styled) label->setProperty("textFormat", kStyledFormat);
}

std::string Text::GetText() const
{
    if (!*this) return {};
    const QVariant source = LabelOf(Native())->property(kSourceProperty);
    return source.isValid() ? source.toString().toStdString() : Get<std::string>("text");
}

void Text::SetColor(base::Color color) const
{
    // Where an item has a textColor, that is the colour of its text, and color is left alone.
    Set(Has("textColor") ? "textColor" : "color", color);
}

base::Color Text::GetColor() const
{
    return Get<base::Color>(Has("textColor") ? "textColor" : "color");
}

void Text::SetFont(std::string_view name) const
{
    if (!*this || name.empty()) return;
    constexpr std::string_view kBold = " Bold";
    const bool bold = name.ends_with(kBold);
    // "Roboto Condensed Bold" becomes the family "Roboto Condensed" in bold; a name without the
    // suffix turns bold off. Size and other font settings stay, as the current font is changed and
    // put back.
    if (bold) name.remove_suffix(kBold.size());

    QObject* label = LabelOf(Native());
    auto font = label->property("font").value<QFont>();
    font.setFamily(QString::fromUtf8(name));
    font.setBold(bold);
    label->setProperty("font", font);
}

float Text::PreferredWidth() const
{
    return Get<float>("implicitWidth");
}

}  // namespace ui
