#include "EqualEarth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The polynomial's coefficients, from the paper.
constexpr double A1 = 1.340264;
constexpr double A2 = -0.081106;
constexpr double A3 = 0.000893;
constexpr double A4 = 0.003796;
constexpr double M = std::numbers::sqrt3 / 2;
constexpr double Degree = std::numbers::pi / 180;

double Y(double theta)
{
    const double t2 = theta * theta, t6 = t2 * t2 * t2;
    return theta * (A1 + A2 * t2 + t6 * (A3 + A4 * t2));
}

// dY/dtheta
double Slope(double theta)
{
    const double t2 = theta * theta, t6 = t2 * t2 * t2;
    return A1 + 3 * A2 * t2 + t6 * (7 * A3 + 9 * A4 * t2);
}

} // namespace

LocalXY EqualEarthForward(double lonFromCentre, double lat)
{
    const double theta = std::asin(M * std::sin(lat * Degree));
    const double lambda = lonFromCentre * Degree;
    return {AuthalicRadius * lambda * std::cos(theta) / (M * Slope(theta)),
            AuthalicRadius * Y(theta)};
}

LonLat EqualEarthInverse(const LocalXY &point)
{
    const double y = point.y / AuthalicRadius;
    const double poleTheta = std::asin(M);
    if (!(std::fabs(y) <= Y(poleTheta)))
        return {std::nan(""), std::nan("")}; // above or below the map
    // Newton's method from the straight line through the origin: Y is smooth and nearly linear.
    double theta = y / A1;
    for (int i = 0; i < 12; ++i) {
        const double step = (Y(theta) - y) / Slope(theta);
        theta -= step;
        if (std::fabs(step) < 1e-15)
            break;
    }
    theta = std::clamp(theta, -poleTheta, poleTheta);
    const double lambda = point.x / AuthalicRadius * M * Slope(theta) / std::cos(theta);
    if (!(std::fabs(lambda) <= std::numbers::pi * (1 + 1e-12)))
        return {std::nan(""), std::nan("")}; // beside the map
    return {lambda / Degree, std::asin(std::sin(theta) / M) / Degree};
}
