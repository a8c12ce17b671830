#pragma once
#include "CoastGeometry.h"
#include "LoadedCoast.h"
#include "LocalProjection.h"
#include "ShelterSettings.h"

#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/geometries/segment.hpp>
#include <boost/geometry/index/rtree.hpp>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

// Which beaches land hides from a swell. A segment's ray starts 1 m seaward of the middle of its
// chord in the coast's local projection and runs straight toward the swell's source (the true
// bearing the swell comes from, turned into the plane's grid) for the fetch; it is blocked when it
// meets any segment of the coast, the coast outside a bounding box included. With a spread, the
// rays are weighted by the cosine of their offset with the spread's edge mapped to 90 degrees.
class CoastShelter
{
  public:
    CoastShelter(const LoadedCoast &coast, const std::vector<CoastChain> &shelterOnly,
                 ShelterSettings settings);

    bool Enabled() const { return settings.fetchKm > 0; }
    // How many threads work on the coast's segments at once: 1 or more.
    int Threads() const { return settings.threads; }

    // The share of each segment's swell from `direction` that land stops, 0 to 1; all of it for a
    // beach facing away from the swell, whatever its rays meet.
    void Apply(double direction, std::vector<double> &sheltered);

    // The shares Apply gives, bit for bit, worked out on the calling thread alone: each ray's
    // answer taken from those kept, or cast here when it is not (and not kept). Safe to call from
    // many threads at once and beside Prepare, but not while a thread calls Apply, which may empty
    // the store.
    void ApplyOnThisThread(double direction, std::vector<double> &sheltered) const;

    // Whether segment i's ray toward `azimuth` (degrees true) meets land within the fetch. A beach
    // facing away from the azimuth (more than 90 degrees off its bearing) is behind its own land.
    bool RayBlocked(std::size_t segment, double azimuth) const;

    // How far segment i's ray toward `azimuth` (degrees true) runs before it meets land, in metres
    // on the ground: the fetch, or less where land stops it; 0 for a beach facing away, and 0
    // with shelter off.
    double RayReach(std::size_t segment, double azimuth) const;

    // Works out which rays toward `azimuth` land blocks, on the calling thread, and keeps the
    // answer for Apply, unless it is kept already or the store is full. Safe to call from other
    // threads while one thread calls Apply; stops early, keeping nothing, once `stop` turns true.
    void Prepare(double azimuth, const std::atomic<bool> &stop);

    // The share of segment i's swell from `direction` that land stops, bit for bit the one Apply
    // gives it, worked out for that segment alone.
    double ShareFor(std::size_t segment, double direction) const;

    // Whether Apply has every ray of `direction` kept already, and casts none.
    bool Ready(double direction) const;

    // How many azimuths' answers are kept now.
    std::size_t KeptDirections() const;

    // The rays cast for a swell direction and how much each counts (the cosine of its offset).
    struct Ray
    {
        double azimuth;
        double weight;
    };
    std::vector<Ray> Rays(double direction) const;

    // The azimuth answers are kept under, in [0, 360): 360 and 0, or -10 and 350, share their rays.
    static double KeyOf(double azimuth);

  private:
    using Point = boost::geometry::model::point<double, 2, boost::geometry::cs::cartesian>;
    using Segment = boost::geometry::model::segment<Point>;
    using Box = boost::geometry::model::box<Point>;
    // Each segment's box in the tree, with its place in `segments`: the tree narrows the search
    // by boxes and the exact crossing test is our own, far cheaper than a general intersection.
    using Entry = std::pair<Box, std::uint32_t>;
    using Tree = boost::geometry::index::rtree<Entry, boost::geometry::index::rstar<16>>;

    bool AnyCrossing(const Segment &ray) const;
    // The share of the ray's length at which it first meets the coast; above 1 when it meets none.
    double FirstCrossing(const Segment &ray) const;
    Segment RayToward(std::size_t segment, double azimuth, double groundMetres) const;

    struct RayStart
    {
        Point start;
        double convergence; // grid bearing = true bearing - convergence
        double scale;       // plane metres per ground metre
    };

    const std::vector<bool> &BlockedToward(double azimuth);
    // The answer kept for the azimuth's key, or none.
    const std::vector<bool> *Kept(double key) const;
    // Adds the ray's weight to the share of each segment it is blocked for.
    void AddBlocked(const std::vector<bool> &blocked, double weight,
                    std::vector<double> &sheltered) const;

    ShelterSettings settings;
    LocalProjection plane;
    std::size_t segmentCount;
    Tree tree;
    std::vector<Segment> segments; // the coast's own in its order, then the shelter-only ones
    std::vector<RayStart> starts;
    std::vector<double> bearings; // each segment's beach bearing, degrees true
    // Answers are added by Prepare on other threads, under the lock; only Apply's thread removes
    // them, so the answer it reads stays in place while it reads it.
    std::unordered_map<double, std::vector<bool>> blockedByAzimuth;
    mutable std::mutex blockedLock;
    // Each ray's answer in a byte of its own while the threads cast them: neighbours in a
    // vector<bool> share a word, which two threads must not write at once.
    std::vector<std::uint8_t> blockedBytes;
};
