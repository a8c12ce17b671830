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
#include <memory>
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
    // beach facing away from the swell, whatever its rays meet. Rays not kept yet are cast on
    // `threads` threads (the settings' when not given) and kept. Safe to call from several threads
    // at once, each with its own `sheltered`: they share the rays kept, and give the same numbers
    // on any number of threads.
    void Apply(double direction, std::vector<double> &sheltered);
    void Apply(double direction, std::vector<double> &sheltered, int threads);

    // The shares Apply gives, bit for bit, worked out on the calling thread alone: each ray's
    // answer taken from those kept, or cast here when it is not (and not kept). Safe to call from
    // many threads at once, beside Prepare and Apply: an answer read stays whole though the store
    // is emptied meanwhile.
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
    // threads while others call Apply; stops early, keeping nothing, once `stop` turns true.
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

    using Blocked = std::shared_ptr<const std::vector<bool>>;
    Blocked BlockedToward(double azimuth, int threads);
    // The answer kept for the azimuth's key, or none.
    Blocked Kept(double key) const;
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
    // Answers are added by Prepare and Apply on any thread, and the store emptied when full, under
    // the lock; each answer is held by whoever reads it, so it outlives its place in the store.
    std::unordered_map<double, Blocked> blockedByAzimuth;
    mutable std::mutex blockedLock;
};
