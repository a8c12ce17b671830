#include "ChartView.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

// Far beyond any window, and well inside what the canvas's rasteriser draws to.
constexpr double FarthestPixel = 1 << 22;

double MiddleX(const PixelBox &box)
{
    return (box.left + box.right - 1) / 2.0;
}

double MiddleY(const PixelBox &box)
{
    return (box.top + box.bottom - 1) / 2.0;
}

std::int32_t Whole(double pixel)
{
    // A NaN fails both comparisons and is held at the far side, as any point past it is.
    const double clamped = pixel < -FarthestPixel   ? -FarthestPixel
                           : pixel <= FarthestPixel ? pixel
                                                    : FarthestPixel;
    // std::lround's rounding, half away from zero, without its library call on every point of a
    // long coast: within the clamp the truncation and the part it drops are both exact.
    // Without branches: the part dropped is as often above a half as below it.
    const auto whole = static_cast<std::int32_t>(clamped);
    const double dropped = clamped - whole;
    return whole + std::int32_t(dropped >= 0.5) - std::int32_t(dropped <= -0.5);
}

} // namespace

CoastPoint ChartView::ToPixel(const LocalXY &point) const
{
    return {Whole(MiddleX(box) + (point.x - centre.x) / metresPerPixel),
            Whole(MiddleY(box) - (point.y - centre.y) / metresPerPixel)};
}

// Both coordinates of a point at once, in SSE2's two lanes: each lane does Whole's arithmetic
// operation for operation (a y subtracted is the same as its negation added), so every pixel is
// the one ToPixel gives.
void ChartView::ToPixels(std::span<const LocalXY> points, std::span<CoastPoint> pixels) const
{
    static_assert(sizeof(LocalXY) == 2 * sizeof(double) && offsetof(LocalXY, y) == sizeof(double));
    static_assert(sizeof(CoastPoint) == 2 * sizeof(std::int32_t) &&
                  offsetof(CoastPoint, y) == sizeof(std::int32_t));
    const __m128d planeCentre = _mm_set_pd(centre.y, centre.x);
    const __m128d scale = _mm_set1_pd(metresPerPixel);
    const __m128d middle = _mm_set_pd(MiddleY(box), MiddleX(box));
    const __m128d downward = _mm_set_pd(-0.0, 0.0); // flips y's sign: the plane's y runs up
    const __m128d farthest = _mm_set1_pd(FarthestPixel);
    const __m128d farthestBack = _mm_set1_pd(-FarthestPixel);
    const __m128d half = _mm_set1_pd(0.5);
    const __m128d halfBack = _mm_set1_pd(-0.5);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const __m128d point = _mm_loadu_pd(&points[i].x);
        const __m128d off = _mm_xor_pd(_mm_div_pd(_mm_sub_pd(point, planeCentre), scale), downward);
        const __m128d pixel = _mm_add_pd(middle, off);
        // Held within the farthest pixel, a NaN at the far side.
        const __m128d within = _mm_cmple_pd(pixel, farthest);
        const __m128d below = _mm_cmplt_pd(pixel, farthestBack);
        __m128d clamped = _mm_or_pd(_mm_and_pd(within, pixel), _mm_andnot_pd(within, farthest));
        clamped = _mm_or_pd(_mm_and_pd(below, farthestBack), _mm_andnot_pd(below, clamped));
        // Truncated, then a step away from zero where the part dropped is a half or more; the
        // comparisons' all-ones lanes are -1 as whole numbers.
        const __m128i whole = _mm_cvttpd_epi32(clamped);
        const __m128d dropped = _mm_sub_pd(clamped, _mm_cvtepi32_pd(whole));
        const __m128i up = _mm_shuffle_epi32(_mm_castpd_si128(_mm_cmpge_pd(dropped, half)),
                                             _MM_SHUFFLE(3, 3, 2, 0));
        const __m128i down = _mm_shuffle_epi32(_mm_castpd_si128(_mm_cmple_pd(dropped, halfBack)),
                                               _MM_SHUFFLE(3, 3, 2, 0));
        _mm_storel_epi64(reinterpret_cast<__m128i *>(&pixels[i]),
                         _mm_add_epi32(_mm_sub_epi32(whole, up), down));
    }
}

ChartView OwnPixels(PixelBox box)
{
    // The middle is a whole or half pixel, so a point of whole pixels lands exactly on itself.
    return {{MiddleX(box), -MiddleY(box)}, 1, box};
}
