/*
 * Joins the families, rims, details and models tables into one list of car styles, built on first
 * use and then kept. Detail rows become markings grouped by detail name; each model row is then
 * combined with its family and rim, and its part names are sorted into markings or fittings. A
 * cell that cannot be resolved goes to the row's Fail, and the code after such a call relies on it
 * not returning.
 */
#include "forge/art/cars/car_style.h"

#include <algorithm>
#include <array>
#include <map>

#include "base/table.h"
#include "forge/art/cars/car_builder.h"

namespace forge::car_art {
namespace {

using base::TableRow;
using Words = std::vector<std::string>;
using Details = std::map<std::string, std::vector<Marking>>;

constexpr float kMetresPerMillimetre = 0.001f;
// Choose turns a position in this list into an enum value, so the order must match Marking::View,
// as kShapeNames must match Marking::Shape: "side" at position 2 gives View::Side.
constexpr std::array<std::string_view, 6> kViewNames = {"front", "rear",   "side",
                                                        "nose",  "bonnet", "stripe"};
constexpr std::array<std::string_view, 4> kShapeNames = {"patch", "disc", "line", "inset"};
/// Figures of Proportions that need no column: left out, they keep their default.
constexpr std::array<std::string_view, 2> kOptionalFigures = {"glassRise", "screenWrap"};

template <class Choice, size_t kCount>
Choice Choose(const TableRow& row, std::string_view column,
              const std::array<std::string_view, kCount>& names)
{
    const auto found = std::ranges::find(names, row.Text(column));
    if (found == names.end()) row.Fail(column, "is not a known " + std::string(column));
    return static_cast<Choice>(found - names.begin());
}

/// Splits "first<separator>number".
std::pair<std::string, float> SplitNumber(const TableRow& row, std::string_view column,
                                          const std::string& text, char separator)
{
    const Words halves = base::Split(text, separator);
    // Anything but exactly two pieces is unreadable, just like a second piece that is no number.
    const auto number = halves.size() == 2 ? base::ParseNumber<float>(halves[1]) : std::nullopt;
    if (!number) row.Fail(column, fmt::format("cannot read \"{}\"", text));
    return {halves[0], *number};
}

Marking ReadMarking(const TableRow& row)
{
    const auto finish = FinishNamed(row.Text("finish"));
    if (!finish) row.Fail("finish", "is not a known finish");
    // Relief and size are written in millimetres, so a relief of 5 becomes 0.005 m; the points
    // below are taken as they stand.
    Marking marking{.view = Choose<Marking::View>(row, "view", kViewNames),
                    .shape = Choose<Marking::Shape>(row, "shape", kShapeNames),
                    .finish = *finish,
                    .relief = row.Get<float>("relief") * kMetresPerMillimetre,
                    .size = row.Get<float>("size") * kMetresPerMillimetre};
    for (const std::string& point : row.GetOr<Words>("points", {})) {
        // SplitNumber parses only the second half, so x comes back as text and needs its own
        // check.
        const auto [first, y] = SplitNumber(row, "points", point, ' ');
        const auto x = base::ParseNumber<float>(first);
        if (!x) row.Fail("points", fmt::format("cannot read \"{}\"", point));
        marking.points.emplace_back(*x, y);
    }
    if (marking.shape == Marking::Shape::Patch && marking.points.size() < 3) {
        row.Fail("points", "a patch needs three points");
    }
    return marking;
}

/// The row of `table` that a cell of `row` names in the column of the same name.
const TableRow& Lookup(const base::Table& table, const TableRow& row, std::string_view column)
{
    const auto found = std::ranges::find_if(
        table, [&](const TableRow& entry) { return entry.Text(column) == row.Text(column); });
    if (found == table.end()) row.Fail(column, "is not a known " + std::string(column));
    return *found;
}

Proportions ReadProportions(const TableRow& model, const TableRow& family)
{
    std::map<std::string, float, std::less<>> tweaks;
    for (const std::string& tweak : model.GetOr<Words>("tweaks", {})) {
        tweaks.insert(SplitNumber(model, "tweaks", tweak, '='));
    }
    Proportions shape{};
    base::ForEachField(shape, [&](std::string_view name, float& value) {
        // The family's figure wins over the model's own column. An optional figure that both leave
        // out skips Get and so keeps its default.
        if (family.Has(name)) {
            value = family.Get<float>(name);
        } else if (model.Has(name) ||
                   std::ranges::find(kOptionalFigures, name) == kOptionalFigures.end()) {
            value = model.Get<float>(name);
        }
        // A tweak overrides both tables. Used tweaks are erased, so whatever is left after the
        // loop matched no field and is reported.
        if (const auto tweak = tweaks.find(name); tweak != tweaks.end()) {
            value = tweak->second;
            tweaks.erase(tweak);
        }
    });
    if (!tweaks.empty())
        model.Fail("tweaks", tweaks.begin()->first + " is not a figure of a family");
    return shape;
}

/// The details and fittings of a model, in the order in which they are applied.
Words ReadParts(const TableRow& model, const TableRow& family)
{
    Words parts = {family.Text("bumper"), model.GetOr("exhaust", family.Text("exhaust"))};
    std::ranges::copy(family.Get<Words>("parts"), std::back_inserter(parts));
    for (const std::string& part : model.GetOr<Words>("parts", {})) {
        // A leading minus removes every copy of the name gathered so far, bumper and exhaust
        // included. With family parts fin and skirts, a model's -fin and lip leave skirts and lip.
        // Names from the grille, lamps and tail columns come later and cannot be dropped this way.
        if (!part.starts_with('-')) {
            parts.push_back(part);
        } else if (std::erase(parts, part.substr(1)) == 0) {
            model.Fail("parts", part + " drops a part that the family lacks");
        }
    }
    for (const char* column : {"grille", "lamps", "tail"}) {
        if (model.Has(column)) parts.push_back(model.Text(column));
    }
    // A cell may say none to add nothing, for instance to cancel the family's exhaust.
    std::erase(parts, "none");
    return parts;
}

std::vector<CarStyle> LoadCarStyles()
{
    const base::Table families = base::LoadTable("data/car_art/families.csv");
    const base::Table rims = base::LoadTable("data/car_art/rims.csv");
    Details details;
    for (const TableRow& row : base::LoadTable("data/car_art/details.csv")) {
        details[row.Text("detail")].push_back(ReadMarking(row));
    }

    std::vector<CarStyle> styles;
    for (const TableRow& model : base::LoadTable("data/car_art/models.csv")) {
        const TableRow& family = Lookup(families, model, "family");
        CarStyle& style = styles.emplace_back();
        style.name = model.Text("car");
        style.shape = ReadProportions(model, family);
        style.rim = Lookup(rims, model.Has("rim") ? model : family, "rim").As<RimStyle>();
        for (const std::string& part : ReadParts(model, family)) {
            // Details are tried first, so a name that is both a detail and a fitting adds only
            // markings.
            if (const auto detail = details.find(part); detail != details.end()) {
                std::ranges::copy(detail->second, std::back_inserter(style.markings));
            } else if (IsFitting(part)) {
                style.fittings.push_back(part);
            } else {
                model.Fail("parts", part + " is neither a detail nor a fitting");
            }
        }
    }
    return styles;
}

}  // namespace

bool CarStyle::Has(std::string_view fitting) const
{
    return std::ranges::find(fittings, fitting) != fittings.end();
}

const std::vector<CarStyle>& CarStyles()
{
    // Initialised once, even with several threads calling; if loading throws, the next call tries
    // again. The list never changes afterwards, so pointers from FindCarStyle stay valid.
    static const std::vector<CarStyle> styles = LoadCarStyles();
    return styles;
}

const CarStyle* FindCarStyle(std::string_view name)
{
    const auto found = std::ranges::find(CarStyles(), name, &CarStyle::name);
    return found == CarStyles().end() ? nullptr : &*found;
}

}  // namespace forge::car_art
