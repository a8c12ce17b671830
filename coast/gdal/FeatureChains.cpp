#include "FeatureChains.h"
#include "ChainTidy.h"
#include "CutRing.h"

#include <cmath>
#include <memory>
#include <ogr_geometry.h>

namespace {

constexpr int deepestNesting = 16;

std::vector<LonLat> PointsOf(const OGRSimpleCurve &curve)
{
    std::vector<LonLat> points(std::size_t(curve.getNumPoints()));
    for (int i = 0; i < curve.getNumPoints(); ++i)
        points[std::size_t(i)] = {curve.getX(i), curve.getY(i)};
    return points;
}

ChainProblem Degeneracy(std::size_t rawCount)
{
    return rawCount <= 1 ? ChainProblem::SingleVertex : ChainProblem::SameVertex;
}

ChainProblem AddLine(const OGRSimpleCurve &line, SeaSide seaSide, std::vector<CoastChain> &chains)
{
    std::vector<LonLat> points = PointsOf(line);
    const std::size_t rawCount = points.size();
    DropRepeats(points);
    if (points.size() < 2)
        return Degeneracy(rawCount);
    UnwrapLongitudes(points);
    if (seaSide == SeaSide::Left)
        std::reverse(points.begin(), points.end());
    const bool closed = points.size() >= 4 && points.front() == points.back();
    chains.push_back({std::move(points), closed, {}});
    return ChainProblem::None;
}

// A ring's points, cleaned and closed; empty when fewer than three distinct points remain.
std::vector<LonLat> RingPoints(const OGRLinearRing &ring, std::size_t &rawCount)
{
    std::vector<LonLat> points = PointsOf(ring);
    rawCount = points.size();
    DropRepeats(points);
    if (points.size() >= 2 && points.front() == points.back())
        points.pop_back();
    if (points.size() < 3)
        return {};
    points.push_back(points.front());
    UnwrapLongitudes(points);
    return points;
}

std::unique_ptr<OGRLinearRing> RingOf(const std::vector<LonLat> &points)
{
    auto ring = std::make_unique<OGRLinearRing>();
    ring->setNumPoints(int(points.size()), FALSE);
    for (std::size_t i = 0; i < points.size(); ++i)
        ring->setPoint(int(i), points[i].lon, points[i].lat);
    return ring;
}

// The land on the left: the outer ring anticlockwise, holes (water) clockwise.
void AddRing(std::vector<LonLat> points, bool outer, std::vector<CoastChain> &chains)
{
    if ((SignedArea(points) > 0) != outer)
        std::reverse(points.begin(), points.end());
    chains.push_back({std::move(points), true, {}});
}

// A polygon's rings, cleaned, closed and unwrapped, its holes within half a turn of its outer ring.
struct Rings
{
    std::vector<LonLat> outer;
    std::vector<std::vector<LonLat>> holes;
};

ChainProblem ReadRings(const OGRPolygon &polygon, Rings &rings)
{
    std::size_t rawCount = 0;
    const OGRLinearRing *outer = polygon.getExteriorRing();
    if (!outer)
        return ChainProblem::SameVertex;
    rings.outer = RingPoints(*outer, rawCount);
    if (rings.outer.empty())
        return Degeneracy(rawCount);
    for (int i = 0; i < polygon.getNumInteriorRings(); ++i) {
        std::vector<LonLat> hole = RingPoints(*polygon.getInteriorRing(i), rawCount);
        if (hole.empty())
            continue;
        ShiftNear(hole, rings.outer.front().lon);
        rings.holes.push_back(std::move(hole));
    }
    return ChainProblem::None;
}

ChainProblem AddRings(Rings rings, std::vector<CoastChain> &chains)
{
    if (IsCutRing(rings.outer)) {
        // Nothing left: a ring round the pole on the pole itself, so one point.
        if (!AddCutRing(std::move(rings.outer), true, chains))
            return ChainProblem::SameVertex;
    } else {
        AddRing(std::move(rings.outer), true, chains);
    }
    for (std::vector<LonLat> &hole : rings.holes) {
        if (IsCutRing(hole))
            AddCutRing(std::move(hole), false, chains);
        else
            AddRing(std::move(hole), false, chains);
    }
    return ChainProblem::None;
}

ChainProblem AddValidPolygon(const OGRPolygon &polygon, std::vector<CoastChain> &chains)
{
    Rings rings;
    const ChainProblem problem = ReadRings(polygon, rings);
    return problem == ChainProblem::None ? AddRings(std::move(rings), chains) : problem;
}

ChainProblem AddPolygons(const OGRGeometry &geometry, std::vector<CoastChain> &chains, int depth);

ChainProblem AddPolygon(const OGRPolygon &polygon, std::vector<CoastChain> &chains, int depth)
{
    // Unwrapped before the validity check, so a ring across the antimeridian is not taken for
    // one that crosses itself.
    Rings rings;
    if (const ChainProblem problem = ReadRings(polygon, rings); problem != ChainProblem::None)
        return problem;
    // Land round a pole is no polygon in the plane of longitude and latitude, for GEOS to judge:
    // its shore is read as drawn.
    if (WindsRoundAPole(rings.outer))
        return AddRings(std::move(rings), chains);
    OGRPolygon unwrapped;
    unwrapped.addRingDirectly(RingOf(rings.outer).release());
    for (const std::vector<LonLat> &hole : rings.holes)
        unwrapped.addRingDirectly(RingOf(hole).release());
    if (unwrapped.IsValid())
        return AddRings(std::move(rings), chains);
    std::unique_ptr<OGRGeometry> repaired(unwrapped.MakeValid());
    if (!repaired || repaired->IsEmpty())
        return ChainProblem::Unrepairable;
    const std::size_t before = chains.size();
    AddPolygons(*repaired, chains, depth + 1);
    return chains.size() > before ? ChainProblem::None : ChainProblem::Unrepairable;
}

// The polygons of a repaired geometry (lines that collapsed out of it make no coast).
ChainProblem AddPolygons(const OGRGeometry &geometry, std::vector<CoastChain> &chains, int depth)
{
    if (depth > deepestNesting)
        return ChainProblem::NestedTooDeep;
    const auto type = wkbFlatten(geometry.getGeometryType());
    if (type == wkbPolygon)
        return AddValidPolygon(*geometry.toPolygon(), chains);
    if (OGR_GT_IsSubClassOf(type, wkbGeometryCollection))
        for (const OGRGeometry *part : *geometry.toGeometryCollection())
            AddPolygons(*part, chains, depth + 1);
    return ChainProblem::None;
}

ChainProblem AddGeometry(const OGRGeometry &geometry, SeaSide seaSide,
                         std::vector<CoastChain> &chains, int depth)
{
    if (depth > deepestNesting)
        return ChainProblem::NestedTooDeep;
    if (geometry.hasCurveGeometry()) {
        std::unique_ptr<OGRGeometry> linear(geometry.getLinearGeometry());
        return linear && !linear->hasCurveGeometry()
                   ? AddGeometry(*linear, seaSide, chains, depth + 1)
                   : ChainProblem::Unrepairable;
    }
    const auto type = wkbFlatten(geometry.getGeometryType());
    if (type == wkbLineString || type == wkbLinearRing)
        return AddLine(*geometry.toSimpleCurve(), seaSide, chains);
    if (type == wkbPolygon)
        return AddPolygon(*geometry.toPolygon(), chains, depth);
    if (OGR_GT_IsSubClassOf(type, wkbGeometryCollection)) {
        // The first part's problem stands for the feature when no part makes a chain.
        ChainProblem first = ChainProblem::NotLinework;
        bool any = false;
        for (const OGRGeometry *part : *geometry.toGeometryCollection()) {
            const ChainProblem problem = AddGeometry(*part, seaSide, chains, depth + 1);
            if (problem == ChainProblem::None)
                any = true;
            else if (first == ChainProblem::NotLinework)
                first = problem;
        }
        return any ? ChainProblem::None : first;
    }
    return ChainProblem::NotLinework;
}

CoordinateFault CheckPoints(const OGRSimpleCurve &curve, bool latitudeInY)
{
    for (int i = 0; i < curve.getNumPoints(); ++i) {
        const double x = curve.getX(i), y = curve.getY(i);
        if (!std::isfinite(x) || !std::isfinite(y))
            return CoordinateFault::NotFinite;
        if (latitudeInY && std::fabs(y) > 90)
            return CoordinateFault::LatitudeBeyond90;
    }
    return CoordinateFault::None;
}

CoordinateFault Check(const OGRGeometry &geometry, bool latitudeInY, int depth)
{
    if (depth > deepestNesting)
        return CoordinateFault::None; // refused later as nested too deep
    const auto type = wkbFlatten(geometry.getGeometryType());
    if (type == wkbPoint) {
        const OGRPoint &p = *geometry.toPoint();
        if (p.IsEmpty())
            return CoordinateFault::None;
        if (!std::isfinite(p.getX()) || !std::isfinite(p.getY()))
            return CoordinateFault::NotFinite;
        return latitudeInY && std::fabs(p.getY()) > 90 ? CoordinateFault::LatitudeBeyond90
                                                       : CoordinateFault::None;
    }
    if (OGR_GT_IsSubClassOf(type, wkbCurve)) {
        if (auto *simple = dynamic_cast<const OGRSimpleCurve *>(&geometry))
            return CheckPoints(*simple, latitudeInY);
        if (auto *compound = dynamic_cast<const OGRCompoundCurve *>(&geometry))
            for (const OGRCurve *part : *compound)
                if (auto fault = Check(*part, latitudeInY, depth + 1);
                    fault != CoordinateFault::None)
                    return fault;
        return CoordinateFault::None;
    }
    if (OGR_GT_IsSubClassOf(type, wkbCurvePolygon)) {
        for (const OGRCurve *ring : *geometry.toCurvePolygon())
            if (auto fault = Check(*ring, latitudeInY, depth + 1); fault != CoordinateFault::None)
                return fault;
        return CoordinateFault::None;
    }
    if (OGR_GT_IsSubClassOf(type, wkbGeometryCollection))
        for (const OGRGeometry *part : *geometry.toGeometryCollection())
            if (auto fault = Check(*part, latitudeInY, depth + 1); fault != CoordinateFault::None)
                return fault;
    return CoordinateFault::None;
}

} // namespace

ChainProblem ChainsFromGeometry(const OGRGeometry &geometry, SeaSide seaSide,
                                std::vector<CoastChain> &chains)
{
    return AddGeometry(geometry, seaSide, chains, 0);
}

CoordinateFault CheckCoordinates(const OGRGeometry &geometry, bool latitudeInY)
{
    return Check(geometry, latitudeInY, 0);
}
