#include "CoastRun.h"

#include "CoastSegments.h"

void CoastRun::Evaluate(double direction, double height)
{
    if (evaluated && direction == evaluatedDirection && height == evaluatedHeight)
        return;
    // Another height from the same direction needs neither shelter nor cosines again.
    if (!evaluated || direction != evaluatedDirection) {
        shelter->Apply(direction, coast.sheltered);
        coast.EvaluateDirection(direction);
    }
    coast.EvaluateHeights(height);
    evaluated = true;
    evaluatedDirection = direction;
    evaluatedHeight = height;
}

bool PrepareCoastRun(const CoastGeometry &geometry, const ShelterSettings &shelter, CoastRun &run,
                     std::string &error)
{
    // A run prepared again starts afresh, with no swell worked out.
    run = CoastRun();
    run.coast = BuildLoadedCoast(geometry);
    if (run.coast.size() == 0) {
        error = "'" + geometry.name +
                "': no coast segment in it (every line has fewer than two "
                "distinct points)";
        return false;
    }
    run.shelter = std::make_unique<CoastShelter>(run.coast, geometry.shelterOnly, shelter);
    return true;
}
