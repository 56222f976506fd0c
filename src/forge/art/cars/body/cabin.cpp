/*
 * Builds the cabin's left half as a grid that runs from the windscreen's foot over the roof to the
 * rear window's foot, and furnishes the space below it. A silhouette along the centre line gives
 * one point for each row; the layout spreads each into a row of points across the roof and down
 * the side, and bends them into the car's plan. The grid is then lofted with a finish for each
 * cell, and the side windows are cut into the result. Furnishing needs the finished cabin, whose
 * footprint, corners and driver's head tell it where to hollow the shell.
 */
#include "forge/art/cars/body/cabin.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "forge/art/cars/modelling/projector.h"
#include "forge/art/cars/modelling/solids.h"

namespace forge::car_art {
namespace {

// Rows of the cabin's grid, from the foot of the windscreen to the foot of the rear window.
constexpr int kScreenTop = 5;
// These row numbers must match the points that `Silhouette` adds: 0 to 5 are the windscreen, 9 to
// 13 the roof and 16 to 20 the rear window, with the rounded corners between them.
constexpr int kRoofStart = 9;
constexpr int kRoofEnd = 13;
constexpr int kBacklightTop = 16;
constexpr int kLastRow = 20;

// Columns, from the centre line over the rail down to the belt.
constexpr std::array kAcross = {0.f, 0.3f, 0.55f, 0.74f, 0.89f, 0.925f, 0.975f, 1.f};
// Metres by which each column is pulled in towards the cabin, which rounds the edge over the rail.
// Needs one entry for each in `kAcross`.
constexpr std::array kTuck = {0.f, 0.f, 0.f, 0.f, 0.f, 0.002f, 0.016f, 0.05f};
constexpr int kGlassEdge = 4;
// The last column of the top. The side steps follow it in the same row, so a full row has 8 + 3 =
// 11 points.
constexpr int kRail = kAcross.size() - 1;
constexpr int kSideSteps = 3;
/// From the middle of the driver's helmet up to the roof's outer edge, where the side window ends
/// under its frame.
constexpr float kHeadroom = 0.145f;

/// A point on the line from `a` to `b`, bowed upwards by `bulge` in its middle.
Vec2 Bowed(Vec2 a, Vec2 b, float bulge, float share)
{
    // The bow points up only when `b` lies behind `a`; going forwards it would point down. The
    // factor 4 makes the offset exactly `bulge` at a share of 0.5. The points must differ.
    const Vec2 along = glm::normalize(b - a);
    return glm::mix(a, b, share) + Vec2(along.y, -along.x) * bulge * 4.f * share * (1 - share);
}

Vec2 Curve(Vec2 from, Vec2 control, Vec2 to, float share)
{
    // A quadratic Bézier curve, which leaves `from` and reaches `to` heading along the lines
    // through `control`.
    return glm::mix(glm::mix(from, control, share), glm::mix(control, to, share), share);
}

/// The cabin's silhouette along the centre line, in (z, y): one point for each row.
std::vector<Vec2> Silhouette(const BodyForm& form)
{
    const Proportions& shape = form.shape;
    const float round = shape.roofRound;
    const auto onBody = [&](float share) {
        return Vec2(form.Along(share), form.SpineY(form.Along(share)));
    };
    const Vec2 cowl = onBody(shape.cowl);
    const Vec2 end = onBody(shape.cabinEnd);
    const float roofLength = (shape.roofRear - shape.roofFront) * shape.length;
    const float arch = 0.008f + 0.04f * round * std::min(roofLength, 1.4f);
    // Starts below the full height, because the roof then bows upwards from here by `arch`.
    const Vec2 brow(form.Along(shape.roofFront), shape.height - arch * 0.8f);
    const Vec2 nape(form.Along(shape.roofRear), brow.y - shape.roofDrop);
    const auto screen = [&](float share) { return Bowed(cowl, brow, 0.04f * round, share); };
    const auto roof = [&](float share) { return Bowed(brow, nape, arch, share); };
    const float backBulge = 0.042f * round * glm::distance(nape, end);
    const auto back = [&](float share) { return Bowed(nape, end, backBulge, share); };
    // The rounder the roof, the earlier the windscreen ends and the later the roof starts, which
    // leaves a longer corner between them. A `roofRound` of 1 gives 0.85 and 0.17, one of 0 gives
    // 0.93 and 0.05.
    const float screenEnd = 0.93f - 0.08f * round;
    const float roofMargin = 0.05f + 0.12f * round;
    const float backStart = 0.1f + 0.02f * round;

    std::vector<Vec2> line;
    for (const float share : {0.f, 0.09f, 0.38f, 0.66f, 0.95f, 1.f}) {
        line.push_back(screen(share * screenEnd));
    }
    // The ends 0 and 1 are left out, since the stretches on both sides already supply those
    // points. Doubled points would give the grid rows without length.
    for (const float share : {0.25f, 0.5f, 0.75f}) {
        line.push_back(Curve(screen(screenEnd), brow, roof(roofMargin), share));
    }
    for (const float share : {0.f, 0.25f, 0.5f, 0.75f, 1.f}) {
        line.push_back(roof(glm::mix(roofMargin, 1 - roofMargin, share)));
    }
    for (const float share : {0.33f, 0.67f}) {
        line.push_back(Curve(roof(1 - roofMargin), nape, back(backStart), share));
    }
    for (const float share : {0.f, 0.26f, 0.52f, 0.8f, 1.f}) {
        line.push_back(back(glm::mix(backStart, 1.f, share)));
    }
    return line;
}

/// The cabin on the unbent block.
class CabinLayout {
public:
    explicit CabinLayout(const BodyForm& body) : form(body), silhouette(Silhouette(body)) {}

    // Works on the unbent block up to the last step, where (z, y) pairs have z as their x. `row`
    // must be between 0 and `kLastRow`.
    std::vector<Vec3> Row(int row) const
    {
        const Vec2 spine = silhouette[row];
        // The direction is taken between the two neighbours; at the first and last row the row
        // itself stands in for the missing one.
        const Vec2 along = glm::normalize(silhouette[std::min(row + 1, kLastRow)] -
                                          silhouette[std::max(row - 1, 0)]);
        const Vec2 inward(-along.y, along.x);
        // 0 where the silhouette touches the body and 1 from five sixths of the height between
        // belt and roof. It fades out whatever fits the cabin's foot to the body.
        const float rise = std::clamp(
            (spine.y - form.SpineY(spine.x)) / (form.shape.height - form.beltY) * 1.2f, 0.f, 1.f);
        const float progress = Progress(spine.x);
        const float wrap = form.shape.screenWrap * (1 - progress) * (1 - progress);
        // How far the rail lies behind the centre line. Leaving `wrap` aside, it changes sign at a
        // progress of about 0.4, so the windscreen's edges curve backwards and the rear window's
        // forwards.
        const float bow = (0.35f + form.shape.roofRound) *
                              glm::mix(0.24f, -0.14f, std::sqrt(progress)) * (1 - 0.4f * rise) +
                          wrap;
        const float crown = (0.025f + 0.03f * form.shape.roofRound) * rise;
        const float railX = SideX(spine.x - bow, spine.y - crown - 0.03f);

        std::vector<Vec3> points;
        for (int column = 0; column <= kRail; ++column) {
            const float out = kAcross[column] * kAcross[column];
            const float x = railX * kAcross[column];
            const Vec2 at = spine - Vec2(bow, crown) * out + inward * kTuck[column];
            // Lets the foot follow the crown and wings of the body and sink 8 mm into it, so that
            // no gap shows. The lift is capped at 2 cm, and `rise` switches the whole shift off
            // higher up.
            const float seated = form.TopY(x, at.x) - form.SpineY(spine.x) - 0.008f;
            points.emplace_back(x, at.y + std::min(seated, 0.02f) * (1 - rise), at.x);
        }
        const Vec3 rail = points.back();
        // Ends the side 3 cm below the body's top, but never above the rail, so the steps cannot
        // run upwards.
        const float footY = std::min(rail.y, form.TopY(SideX(rail.z, 0), rail.z) - 0.03f);
        // `railX` was found for an estimated place; the tuck and the seating have moved the rail
        // since, so its x is worked out again.
        points.back().x = SideX(rail.z, rail.y);
        for (int step = 1; step <= kSideSteps; ++step) {
            const float y = glm::mix(rail.y, footY, static_cast<float>(step) / kSideSteps);
            points.emplace_back(SideX(rail.z, y), y, rail.z);
        }
        // Has to come last, since the body's heights and widths used above are those of the unbent
        // block.
        for (Vec3& point : points) {
            point = form.Bend(point);
        }
        return points;
    }

private:
    /// 0 at the foot of the windscreen, 1 at the cabin's end.
    float Progress(float z) const
    {
        const float from = silhouette.front().x;
        return std::clamp((from - z) / (from - silhouette.back().x), 0.f, 1.f);
    }

    float SideX(float z, float y) const
    {
        // Counts from 5 cm below the belt, so the side leans in more and more with height: 0.5 m
        // up, the factor is 0.5 * (0.7 + 0.3) = 0.5, times `tumble`.
        const float above = std::max(y - form.beltY + 0.05f, 0.f);
        const float narrowing = form.shape.cabinTaper * std::pow(Progress(z), 2.f);
        return (form.TopHalfWidth(z) - form.shape.ledge) * (1 - narrowing) -
               form.shape.tumble * above * (0.7f + 0.6f * above);
    }

    // Only referred to, so the body must outlive the layout.
    const BodyForm& form;
    std::vector<Vec2> silhouette;
};

// Chooses the finish of the cell between this row and column and the next ones. The tests run from
// front to rear, and each relies on those before it having returned.
Finish PanelAt(int row, int column, const CarStyle& style)
{
    const bool blackRoof = style.Has("blackRoof");
    const Finish frame = blackRoof || style.Has("open") ? Finish::TrimOne : Finish::Paint;
    if (row < kScreenTop) {
        if (column > kGlassEdge) return frame;
        const bool border = row == 0 || row == kScreenTop - 1 || column == kGlassEdge;
        return border ? Finish::Black : Finish::Glass;
    }
    if (row < kBacklightTop) return column < kRail ? frame : Finish::Paint;
    // A covered load bed leaves only the upper band of the rear slope glazed.
    const bool covered = style.Has("tonneau") && row > kBacklightTop;
    // With a cover, row 16 alone can still be glass. The row at the foot and the outer columns are
    // bodywork in either case.
    if (covered || row == kLastRow - 1 || column >= kGlassEdge) return Finish::Paint;
    if (column == kGlassEdge - 1)
        return style.shape.cabinTaper > 0.1f ? Finish::Paint : Finish::Black;
    return Finish::Glass;
}

void Refinish(Surface& surface, Finish finish)
{
    for (Face& face : surface.faces) {
        face.finish = finish;
    }
}

/// Cuts the side windows, leaving a frame and a pillar behind each door.
void GlazeSide(Cabin& cabin, const Grid& grid, const BodyForm& form, const CarStyle& style)
{
    std::vector<Vec2> rail;
    for (const auto& row : grid) {
        rail.emplace_back(row[kRail].z, row[kRail].y);
    }
    const float frontZ = rail.front().x;
    const float endZ = glm::mix(frontZ, rail.back().x, form.shape.glassEnd);
    const Vec2 sillFront(frontZ, form.SpineY(frontZ) - 0.012f);
    const Vec2 sillEnd(endZ, form.SpineY(endZ) + 0.01f + form.shape.glassRise);
    // Closes the shape down at the ground, well below the sill that trims it next. From here on
    // `rail.back()` is a ground point, so the last rail point has to be read at `kLastRow`.
    rail.insert(rail.end(), {{frontZ, 0}, {rail.back().x, 0}});

    Outline window = Inset(ConvexHull(rail), 0.012f);
    window = Clipped(window, HalfPlane::Through(sillFront, sillEnd, {0, 1}));
    // The window's rear edge leans forwards more the longer the slope behind the roof is, up to
    // 0.9 m. This needs `roofRear` to be set already.
    const float lean = std::min(0.9f, 0.7f * (cabin.roofRear.z - rail[kLastRow].x));
    window = Clipped(
        window, HalfPlane::Through(sillEnd + Vec2(0, 0.07f), sillEnd + Vec2(lean, 0.5f), {1, 0}));
    // Cuts off the corner between sill and rear edge, 8 cm high and from 2 cm long on an angular
    // roof to 16 cm at a `roofRound` of 1.
    const float kick = 0.02f + 0.14f * form.shape.roofRound;
    window = Clipped(window,
                     HalfPlane::Through(sillEnd + Vec2(kick, 0), sillEnd + Vec2(0, 0.08f), {0, 1}));

    const Projector side = Projector::Side(0.1f);
    // The cuts are nested: the window comes out of the cabin, the glass out of the window and the
    // pillars out of the glass. What remains of each is the frame or pane, and all of it is added
    // back at the end.
    Surface frame = side.Cut(cabin.surface, window);
    Refinish(frame, style.Has("brightwork") ? Finish::Chrome : Finish::Black);
    Surface glass = side.Cut(frame, Inset(window, 0.016f));
    Refinish(glass, Finish::Glass);
    for (const float z : cabin.doorEnds) {
        // A door that ends at the window's end, or within 22 cm of it, has the frame there and
        // needs no pillar.
        if (z < endZ + 0.22f) continue;
        const Vec2 foot(z, form.beltY - 0.1f);
        const float width = form.shape.doors > 1 ? 0.1f : 0.045f;
        Surface pillar = side.Cut(glass, Stroke(foot, foot + Vec2(-0.17f, 1), width));
        Refinish(pillar, Finish::Black);
        frame.Add(pillar);
    }
    cabin.surface.Add(frame);
    cabin.surface.Add(glass);
}

// Lists the ends from front to rear. A single door is 1.3 m long but stops 16 cm ahead of the rear
// arch. Of two, the first ends 54% of the way back: from 0.9 to -1.1 that is at -0.18.
std::vector<float> DoorEnds(const BodyForm& form, float pillarZ)
{
    const float archZ = form.rear.z + form.rear.archRadius;
    if (form.shape.doors < 2) return {std::max(pillarZ - 1.3f, archZ + 0.16f)};
    const float cabinEndZ = form.Along(form.shape.cabinEnd);
    const float rearEnd = std::max(form.rear.z + 0.12f, cabinEndZ + 0.16f);
    return {glm::mix(pillarZ, rearEnd, 0.54f), rearEnd};
}

/// The height of the roof's outer edge at `z`, which the side windows run under.
float RailY(const Grid& grid, float z)
{
    for (size_t row = 1; row < grid.size(); ++row) {
        const Vec3 ahead = grid[row - 1][kRail];
        const Vec3 behind = grid[row][kRail];
        if (z <= ahead.z && z >= behind.z) {
            return glm::mix(ahead.y, behind.y, (ahead.z - z) / (ahead.z - behind.z));
        }
    }
    // Reached when `z` lies outside the grid, at either end.
    return grid.back()[kRail].y;
}

Surface Seat(Vec3 head)
{
    Surface seat =
        Blob(head + Vec3(0, -0.42f, -0.17f), {0.46f, 0.56f, 0.15f}, 0.6f, Finish::Leather, 8);
    seat.Add(Blob(head + Vec3(0, -0.06f, -0.19f), {0.23f, 0.2f, 0.1f}, 0.6f, Finish::Leather, 8));
    return seat;
}

}  // namespace

// The measures are taken from the full grid before an open car has it cut down, so they hold for
// every style.
Cabin BuildCabin(const BodyForm& form, const CarStyle& style)
{
    const CabinLayout layout(form);
    Grid grid;
    std::vector<Vec2> footprint;
    for (int row = 0; row <= kLastRow; ++row) {
        grid.push_back(layout.Row(row));
        for (const Vec3& point : grid.back()) {
            footprint.insert(footprint.end(), {{point.x, point.z}, {-point.x, point.z}});
        }
    }

    Cabin cabin;
    cabin.footprint = ConvexHull(footprint);
    cabin.pillarFoot = grid[0][kRail];
    cabin.roofFront = grid[kRoofStart][kGlassEdge];
    cabin.roofRear = grid[kRoofEnd][kGlassEdge];
    // Takes the row just behind the roof's last one, without its rail point.
    cabin.roofEnd.assign(grid[kRoofEnd + 1].begin(), grid[kRoofEnd + 1].begin() + kRail);
    cabin.doorEnds = DoorEnds(form, cabin.pillarFoot.z);
    const float seatX = style.Has("singleSeat") ? 0 : cabin.roofFront.x * 0.62f;
    const float headZ = form.Along(form.shape.roofFront) - 0.42f;
    const bool open = style.Has("open");
    float headY = std::min(form.shape.height - 0.23f, form.beltY + 0.27f);
    // Under a low roof the driver sinks into his seat, so that the helmet shows in the side window
    // rather than behind its frame; yet it stays above the sill of the window.
    if (!open && !style.Has("noScreen")) {
        // With a rail at 1.08 and a belt at 0.8, a head at 0.97 sinks to 1.08 - 0.145 = 0.935,
        // still above the lower limit of 0.92.
        headY = std::max(std::min(headY, RailY(grid, headZ) - kHeadroom), form.beltY + 0.12f);
    }
    cabin.driverHead = {seatX, headY, headZ};
    // The surface stays empty, but everything that other parts go by is filled in.
    if (style.Has("noScreen")) return cabin;

    if (open) {
        // Keeps the windscreen and one row of cells above it as its top frame; the side below the
        // rail goes as well.
        grid.resize(kScreenTop + 2);
        for (auto& row : grid) {
            row.resize(kRail + 1);
        }
    }
    cabin.surface = Loft(grid, {0, 0, cabin.driverHead.z - 0.5f}, [&](int row, int column) {
        const Finish finish = PanelAt(row, column, style);
        return Cell{finish, column < kRail ? 0 : 1};
    });
    // An open car has no side windows, and its shortened grid lacks the rows that the glazing
    // reads.
    if (!open) GlazeSide(cabin, grid, form, style);
    return cabin;
}

// First gives the shell under the cabin its interior finish, then sinks the well into it. `shell`
// is changed in place, while the seat is returned apart.
Surface FurnishCabin(Surface& shell, const BodyForm& form, const Cabin& cabin,
                     const CarStyle& style)
{
    const Vec3 head = cabin.driverHead;
    const bool open = style.Has("open");
    const Projector top = Projector::Top(form.beltY * 0.6f);
    // The smaller z is further back, so the well reaches at least 30 cm behind the head and, under
    // a roof, to the roof's rear corner.
    const float endZ = open ? head.z - 0.3f : std::min(head.z - 0.3f, cabin.roofRear.z);
    const float halfWidth = std::min(cabin.pillarFoot.x, form.HalfWidthAt(head.z) - 0.12f) - 0.05f;

    Outline dashboard = Inset(cabin.footprint, 0.035f);
    if (open) dashboard = Clipped(dashboard, {{0, 1}, head.z + 0.5f});
    if (!style.Has("noScreen")) {
        Surface covered = top.Cut(shell, dashboard);
        Refinish(covered, Finish::Cabin);
        shell.Add(covered);
    }
    Outline well = Rounded(Rectangle({-halfWidth, endZ}, {halfWidth, head.z + 0.62f}), 0.12f);
    // Keeps the well within 3 cm outside the roof's rear corner. Only the +x side is trimmed, as
    // that is the half that gets modelled.
    if (!open) well = Clipped(well, {{-1, 0}, -cabin.roofRear.x - 0.03f});
    top.Recess(shell, well, std::min(0.35f, form.beltY / 2), Finish::Cabin, Finish::Cabin);
    return Seat(head);
}

// Everything is placed relative to `head`, so the figure moves as a whole when the head is
// lowered.
Surface BuildDriver(Vec3 head)
{
    Surface driver = Blob(head, {0.23f, 0.25f, 0.26f}, 0.1f, Finish::Paint, 10);
    driver.Add(Projector::Front(head.z).Overlay(
        driver, Rectangle({head.x - 0.2f, head.y - 0.035f}, {head.x + 0.2f, head.y + 0.045f}),
        0.004f, Finish::Lens));
    driver.Add(
        Blob(head + Vec3(0, -0.36f, -0.02f), {0.42f, 0.48f, 0.22f}, 0.4f, Finish::Crevice, 8));
    const Vec3 wheel = head + Vec3(0, -0.3f, 0.5f);
    for (const float side : {-1.f, 1.f}) {
        driver.Add(
            Tube({head + Vec3(side * 0.17f, -0.2f, 0), head + Vec3(side * 0.19f, -0.35f, 0.25f),
                  wheel + Vec3(side * 0.14f, 0.02f, 0)},
                 0.04f, Finish::Crevice, 5));
    }
    std::vector<Vec3> rim;
    for (const Vec2& point : Circle({0, 0}, 0.15f, 10)) {
        // Tilts the wheel by about 17 degrees, with its top away from the driver.
        rim.push_back(wheel + Vec3(point.x, point.y, point.y * 0.3f));
    }
    // Repeats the first point so that the tube closes into a ring.
    rim.push_back(rim.front());
    driver.Add(Tube(rim, 0.016f, Finish::Plastic, 4));
    return driver;
}

}  // namespace forge::car_art
