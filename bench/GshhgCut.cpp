/*
 * Turns the text gmt prints into chains of points, and writes chains as GeoJSON. CutGshhgCoast
 * gathers points into a piece until a '>' line or the end of input, then joins the piece to the
 * last chain or starts a new one. Closure is worked out after the last join, since a join moves a
 * chain's end.
 */
#include "GshhgCut.h"

#include <cstdio>
#include <fstream>
#include <sstream>

CoastGeometry CutGshhgCoast(const std::string &region, char resolution)
{
    CoastGeometry coast;
    coast.name = "gshhg-" + region;
    const std::string command =
        "gmt coast -M -W -R" + region + " -D" + std::string(1, resolution) + " 2>/dev/null";
    FILE *pipe = popen(command.c_str(), "r");
    if (!pipe)
        return coast;
    std::vector<LonLat> piece;
    auto finish = [&] {
        if (piece.size() < 2) {
            piece.clear();
            return;
        }
        // Only the latest chain is tried, so pieces join in the order they arrive. The shared
        // point is kept once: A B C, then C D, gives A B C D.
        if (!coast.chains.empty() && coast.chains.back().points.back() == piece.front())
            coast.chains.back().points.insert(coast.chains.back().points.end(), piece.begin() + 1,
                                              piece.end());
        else
            coast.chains.push_back({piece, false, {}});
        piece.clear();
    };
    char line[256];
    while (std::fgets(line, sizeof line, pipe)) {
        if (line[0] == '>') {
            finish();
            continue;
        }
        LonLat p;
        if (std::sscanf(line, "%lf %lf", &p.lon, &p.lat) == 2 &&
            (piece.empty() || !(piece.back() == p)))
            piece.push_back(p);
    }
    finish();
    pclose(pipe);
    // A B C A counts as closed, A B A does not.
    for (CoastChain &chain : coast.chains)
        chain.closed = chain.points.size() > 3 && chain.points.front() == chain.points.back();
    return coast;
}

bool WriteGeoJsonLines(const CoastGeometry &coast, const std::string &path)
{
    std::ofstream out(path);
    // The default six digits would turn 12.345678 into 12.3457.
    out.precision(12);
    out << "{\"type\":\"FeatureCollection\",\"features\":[\n";
    for (std::size_t c = 0; c < coast.chains.size(); ++c) {
        out << (c ? ",\n" : "") << "{\"type\":\"Feature\",\"properties\":{\"chain\":" << c
            << "},\"geometry\":{\"type\":\"LineString\",\"coordinates\":[";
        const auto &points = coast.chains[c].points;
        for (std::size_t i = 0; i < points.size(); ++i)
            out << (i ? "," : "") << '[' << points[i].lon << ',' << points[i].lat << ']';
        out << "]}}";
    }
    out << "\n]}\n";
    return static_cast<bool>(out);
}

std::size_t SegmentsIn(const CoastGeometry &coast)
{
    std::size_t n = 0;
    // An empty chain is singled out because size() - 1 would wrap round.
    for (const CoastChain &chain : coast.chains)
        n += chain.points.empty() ? 0 : chain.points.size() - 1;
    return n;
}
