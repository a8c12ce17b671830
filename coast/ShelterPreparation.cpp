#include "ShelterPreparation.h"

#include "ParallelBlocks.h"
#include "ThreadPolicy.h"

#include <algorithm>
#include <unordered_set>

namespace {

// Each direction's rays' azimuths, a ray shared by neighbouring directions (with a spread), or
// reaching round past north, once; none with shelter off.
std::vector<double> DistinctAzimuths(const CoastShelter &shelter,
                                     const std::vector<double> &directions)
{
    std::vector<double> azimuths;
    if (!shelter.Enabled())
        return azimuths;
    std::unordered_set<double> seen;
    for (const double direction : directions)
        for (const CoastShelter::Ray &ray : shelter.Rays(direction))
            if (seen.insert(CoastShelter::KeyOf(ray.azimuth)).second)
                azimuths.push_back(ray.azimuth);
    return azimuths;
}

} // namespace

ShelterPreparation::ShelterPreparation(CoastShelter &shelter, std::vector<double> directions,
                                       int threads)
    : shelter(shelter), azimuths(DistinctAzimuths(shelter, directions))
{
    for (int i = 0; i < std::max(1, threads); ++i)
        workers.emplace_back([this] { Work(); });
}

ShelterPreparation::~ShelterPreparation()
{
    stop = true;
    for (std::thread &worker : workers)
        worker.join();
}

void ShelterPreparation::Work()
{
    // Below the window's own thread: a frame the user waits for comes before work ahead.
    LowerThreadPriority();
    for (std::size_t i = next++; i < azimuths.size() && !stop.load(); i = next++)
        shelter.Prepare(azimuths[i], stop);
    ++finished;
}

void PrepareDirection(CoastShelter &shelter, double direction, const std::atomic<bool> &stop)
{
    LowerThreadPriority();
    for (const CoastShelter::Ray &ray : shelter.Rays(direction))
        if (!stop.load())
            shelter.Prepare(ray.azimuth, stop);
}

void PrepareDirections(CoastShelter &shelter, const std::vector<double> &directions, int threads,
                       const std::function<void(std::size_t done, std::size_t total)> &progress)
{
    const std::vector<double> azimuths = DistinctAzimuths(shelter, directions);
    const std::atomic<bool> never{false};
    ParallelBlocks(
        azimuths.size(), threads, 1,
        [&](std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i < end; ++i)
                shelter.Prepare(azimuths[i], never);
        },
        [&](std::size_t done) {
            if (progress)
                progress(done, azimuths.size());
        });
}

std::vector<double> DirectionsOutward(const std::vector<double> &sliderDirections,
                                      std::size_t thumb)
{
    std::vector<double> order;
    if (sliderDirections.empty())
        return order;
    thumb = std::min(thumb, sliderDirections.size() - 1);
    order.push_back(sliderDirections[thumb]);
    for (std::size_t step = 1; order.size() < sliderDirections.size(); ++step) {
        if (thumb + step < sliderDirections.size())
            order.push_back(sliderDirections[thumb + step]);
        if (step <= thumb)
            order.push_back(sliderDirections[thumb - step]);
    }
    return order;
}
