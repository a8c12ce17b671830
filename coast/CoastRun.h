#pragma once
#include "CoastGeometry.h"
#include "CoastOptions.h"
#include "CoastShelter.h"
#include "LoadedCoast.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <vector>

// Called with work done out of the whole as long work goes on, so a progress line can show it.
using ProgressReport = std::function<void(const char *what, std::size_t done, std::size_t total)>;

// One swell's shelter and shore heights for every segment of a coast, in tables of their own.
struct SwellTables
{
    std::vector<double> sheltered;
    std::vector<double> bearingOffsets;
    std::vector<double> shoreHeights;
    double maxShoreHeight = 0;
};

// A coast read, measured and prepared for shelter. The coast's segments, chains and bearings stay
// as prepared; Evaluate writes its tables. The shelter may be shared with runs beside it.
struct CoastRun
{
    LoadedCoast coast;
    std::shared_ptr<CoastShelter> shelter;
    int threads = 1; // how many threads Evaluate works on; its numbers do not depend on it

    // Shelter and shore heights for a swell from direction (degrees true) of height at sea, on
    // `threads` threads, the same numbers on any. The same swell again, as the window's slider
    // raises at the end of every move, finds the tables already filled for it.
    void Evaluate(double direction, double height);

    // Shelter and shore heights for these segments alone, each bit for bit what Evaluate gives
    // it, their shelter worked out ray by ray on the calling thread. The other segments' and the
    // largest height are left as they were, until Evaluate works out the whole coast.
    void EvaluateSegments(double direction, double height, std::span<const std::uint32_t> segments);

    // What Evaluate works out, bit for bit, into the caller's tables on the calling thread alone,
    // the run's own left as they are: many threads may each work out a swell at once, the rays
    // the shelter keeps read and the others cast, but not while another thread calls Evaluate.
    void EvaluateApart(double direction, double height, SwellTables &tables) const;

  private:
    bool evaluated = false;
    double evaluatedDirection = 0;
    double evaluatedHeight = 0;
};

// Reads the file and prepares the coast. Features the reader skipped are told in one line on
// skipped (the run goes on). On failure returns false with one line in error.
bool OpenCoastRun(const CoastOptions &options, CoastRun &run, std::string &error,
                  std::ostream &skipped, const ProgressReport &progress = {});

// The same from a coast already read.
bool PrepareCoastRun(const CoastGeometry &geometry, const ShelterSettings &shelter, CoastRun &run,
                     std::string &error);

// A run of its own over a coast prepared already, for work on another thread while `prepared`
// goes on being evaluated on its own: the coast's segments, chains and bearings copied, tables of
// its own with no swell worked out, evaluated on `threads` threads, and the same shelter, whose
// kept rays the two runs share. Reads nothing of `prepared` that Evaluate writes. Its numbers are
// bit for bit those of a run prepared from the same file.
CoastRun RunBeside(const CoastRun &prepared, int threads);
