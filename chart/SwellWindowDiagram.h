#pragma once
#include "BeachWindow.h"
#include "CoastModel.h"

#include <span>

class TCanvas;

// A beach's swell window as a small polar diagram, north up, on its own dark disc: a thin ring
// where the largest shore height in the window would reach; for each direction the swell reaches
// the beach from, a spoke from the centre toward that direction, as long against the ring as its
// height is against the largest and in the coast's colour for it; each direction the beach faces
// but land hides, a short grey tick on the ring; the beach's bearing a white tick outside the
// ring; and the swell now, from swellDirection, a fuchsia line across the disc. Where a wave
// climate is open, its rose lies behind the spokes: each sector of the rose (sector k centred on
// k * 360 / rose.size() degrees) reaching out from the centre as far against the ring as its share
// of the time is against the largest sector's.
void DrawSwellWindowDiagram(TCanvas &canvas, const BeachWindow &window, CoastPoint centre,
                            int radius, double swellDirection, std::span<const double> rose = {});
