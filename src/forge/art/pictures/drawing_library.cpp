/*
 * Composes pictures as SVG text from pieces cut out of sheets. Load slices the sheets into raw
 * markup stored by id, and Compose turns each layer into a reference to a copy that Definitions
 * makes, with the colours written in and nested references pointed at copies in the same palette.
 * Rewrite edits pieces by plain text search, so they must spell things just as it looks for them:
 * id and href in double quotes, and var(--name) without spaces.
 */
#include "forge/art/pictures/drawing_library.h"

#include <set>

#include <QXmlStreamReader>

#include <fmt/core.h>

#include "base/color.h"
#include "base/content.h"

namespace forge {
namespace {

/// A shade that every colour of a palette has without being listed.
struct Shade {
    std::string_view suffix;
    base::Color toward;
    float share;
};

constexpr Shade kShades[] = {
    {"-light", base::kWhite, 0.42f},
    {"-dark", base::Color::Rgb(0x0B0A1C), 0.55f},
};

// An entry of the palette comes first, so listing `main-light` overrides the derived shade.
// Otherwise the suffix is taken off and the rest resolved in the same way, so `main-dark-light`
// lightens the darkened `main`. A shade of a value that is no hex colour, such as a label, ends in
// the error below.
std::string Resolve(std::string_view name, const Palette& palette)
{
    if (const auto entry = palette.find(name); entry != palette.end()) return entry->second;

    for (const Shade& shade : kShades) {
        if (!name.ends_with(shade.suffix)) continue;
        const std::string_view plain = name.substr(0, name.size() - shade.suffix.size());
        if (const auto color = base::Color::FromHex(Resolve(plain, palette))) {
            return "#" + base::Mix(*color, shade.toward, shade.share).RgbHex();
        }
    }
    throw base::ContentError(fmt::format("no colour \"{}\"", name));
}

/// Replaces each `opening` NAME `closing` in the text by what `replacement` makes of the name.
template <class Replacement>
std::string Rewrite(std::string_view text, std::string_view opening, char closing,
                    Replacement replacement)
{
    std::string result;
    for (size_t at = text.find(opening); at != text.npos; at = text.find(opening)) {
        const size_t name = at + opening.size();
        const size_t end = text.find(closing, name);
        if (end == text.npos) throw base::ContentError(fmt::format("{} is not closed", opening));
        result += text.substr(0, at);
        result += replacement(text.substr(name, end - name));
        // The search goes on behind the closing mark, so what the replacement returns is not
        // searched again.
        text.remove_prefix(end + 1);
    }
    return result += text;
}

/// The <defs> of one picture: a copy of each piece for each palette that it is drawn in.
class Definitions {
public:
    explicit Definitions(const std::map<std::string, std::string, std::less<>>& markupById)
        : markupById(markupById)
    {
    }

    /// Adds the piece after all that it refers to, and returns the id of its copy.
    std::string Add(std::string_view id, const Palette& palette)
    {
        // Equal palettes share a number. The first palette gets 0 and the next different one 1, so
        // a piece `star` drawn in the second becomes `star.1`.
        const size_t variant = variants.try_emplace(palette, variants.size()).first->second;
        std::string copyId = fmt::format("{}.{}", id, variant);
        // The copy is marked before its references are followed, so pieces that refer to each
        // other in a circle end the recursion here.
        if (!added.insert(copyId).second) return copyId;

        const auto piece = markupById.find(id);
        if (piece == markupById.end()) throw base::ContentError(fmt::format("no piece \"{}\"", id));

        // The replacement writes the whole attribute out again, since Rewrite drops the marks
        // along with the name.
        std::string copy = Rewrite(piece->second, " id=\"", '"',
                                   [&](auto) { return fmt::format(" id=\"{}\"", copyId); });
        copy = Rewrite(copy, "var(--", ')', [&](auto name) { return Resolve(name, palette); });
        // Nested pieces take the same palette, so a gradient follows the colours of the piece that
        // uses it.
        copy = Rewrite(copy, "url(#", ')',
                       [&](auto name) { return fmt::format("url(#{})", Add(name, palette)); });
        copy = Rewrite(copy, "href=\"#", '"',
                       [&](auto name) { return fmt::format("href=\"#{}\"", Add(name, palette)); });
        markup += copy + '\n';
        return copyId;
    }

    const std::string& Markup() const { return markup; }

private:
    const std::map<std::string, std::string, std::less<>>& markupById;
    std::map<Palette, size_t> variants;
    std::set<std::string> added;
    std::string markup;
};

}  // namespace

DrawingLibrary DrawingLibrary::Load()
{
    DrawingLibrary library;
    for (const auto& sheet :
         std::filesystem::directory_iterator(base::ContentFolder() / "art/pieces")) {
        const std::string file = "art/pieces/" + sheet.path().filename().string();
        library.AddSheet(base::ReadContent(file), file);
    }
    return library;
}

void DrawingLibrary::AddSheet(std::string_view svg, std::string_view file)
{
    // The reader's offsets count characters and not UTF-8 bytes, so the slices are taken from a
    // QString.
    const QString text = QString::fromUtf8(svg.data(), std::ssize(svg));
    QXmlStreamReader reader(text);
    // Steps into the root element, so that the loop visits its direct children.
    reader.readNextStartElement();
    while (reader.readNextStartElement()) {
        const std::string id = reader.attributes().value("id").toString().toStdString();
        // The reader stands just behind the start tag. XML allows no bare opening angle bracket
        // inside a tag, so the nearest one before is where this element begins.
        const qsizetype start = text.lastIndexOf('<', reader.characterOffset() - 1);
        reader.skipCurrentElement();
        const QString markup = text.mid(start, reader.characterOffset() - start);
        // An element without an id is left out. A repeated id raises an error in the reader, which
        // ends the loop and is reported below like malformed XML.
        if (!id.empty() && !markupById.emplace(id, markup.toStdString()).second) {
            reader.raiseError("the id is already in use");
        }
    }
    if (reader.hasError()) {
        throw base::ContentError(fmt::format("{}:{}: {}", file, reader.lineNumber(),
                                             reader.errorString().toStdString()));
    }
}

std::string DrawingLibrary::Compose(const Picture& picture) const
{
    // One set serves all layers, so a piece used twice in the same colours is defined once.
    Definitions definitions(markupById);
    std::string body;
    try {
        for (const Layer& layer : picture.layers) {
            const Palette palette = Merge(layer.palette, picture.palette);
            body += fmt::format("<use xlink:href=\"#{}\" transform=\"{}\"/>\n",
                                definitions.Add(layer.piece, palette), layer.transform);
        }
    } catch (const base::ContentError& error) {
        throw base::ContentError(fmt::format("picture {}: {}", picture.path, error.what()));
    }
    // Pieces lose their sheet's root element when they are cut out, so the xlink prefix has to be
    // declared again here.
    return fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" "
        "xmlns:xlink=\"http://www.w3.org/1999/xlink\" viewBox=\"0 0 {} {}\">\n"
        "<defs>\n{}</defs>\n{}</svg>\n",
        picture.width, picture.height, definitions.Markup(), body);
}

}  // namespace forge
