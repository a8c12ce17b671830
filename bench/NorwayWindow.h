#pragma once
#include "GshhgCut.h"

#include <string>
#include <vector>

class TForm1;

// What the window benches on a long coast share: SW Norway cut from GSHHG at high resolution
// (4-16 E, 58-66 N, some 46,000 segments, by gmt as the bench runs) into a folder of the bench's
// own, and a window of 1600 x 1000 with it open.

class NorwayCoastFile
{
  public:
    // Cuts the coast and writes it as GeoJSON; says on standard output when gmt or its GSHHG
    // data are missing (the bench is skipped), and on standard error when it cannot be written.
    explicit NorwayCoastFile(const char *bench);
    // Removes the files in its folder, and the folder.
    ~NorwayCoastFile();
    NorwayCoastFile(const NorwayCoastFile &) = delete;
    NorwayCoastFile &operator=(const NorwayCoastFile &) = delete;

    bool Skipped() const { return skipped; }
    bool Written() const { return written; }
    const std::string &Path() const { return path; }
    const CoastGeometry &Geometry() const { return cut; }
    // A file of that name in the same folder, removed with it.
    std::string Beside(const std::string &name);

  private:
    CoastGeometry cut;
    std::string folder;
    std::string path;
    std::vector<std::string> files;
    bool skipped = false;
    bool written = false;
};

// Shows the window at 1600 x 1000 and opens the coast file in it, settled, with the shelter of the
// slider's directions worked out ahead or not; false with one line on standard error.
bool ShowWindowWithCoast(TForm1 &form, const std::string &coast, bool shelterAhead,
                         const char *bench);

// Wheel notches toward the screen about the client point (600, 450), each settled, until the
// chart shows at most that many metres a pixel; false if one does not settle.
bool ZoomInTo(double metresPerPixel);

// The median; 0 for none.
double Median(std::vector<double> values);

// "NAME  N events  median M ms  (goal <= G ms: met)", a line.
void ReportMedian(const char *name, const std::vector<double> &milliseconds, double goal);
