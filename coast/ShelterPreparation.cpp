#include "ShelterPreparation.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <unordered_set>

namespace {

constexpr int BackgroundNice = 10;

} // namespace

ShelterPreparation::ShelterPreparation(CoastShelter &shelter, std::vector<double> directions,
                                       int threads)
    : shelter(shelter)
{
    // Each direction's rays, a ray shared by neighbouring directions (with a spread) once.
    std::unordered_set<double> seen;
    for (const double direction : directions)
        for (const CoastShelter::Ray &ray : shelter.Rays(direction))
            if (seen.insert(ray.azimuth).second)
                azimuths.push_back(ray.azimuth);
    if (!shelter.Enabled())
        azimuths.clear();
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
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), BackgroundNice);
    for (std::size_t i = next++; i < azimuths.size() && !stop.load(); i = next++)
        shelter.Prepare(azimuths[i], stop);
    ++finished;
}

void PrepareDirection(CoastShelter &shelter, double direction, const std::atomic<bool> &stop)
{
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), BackgroundNice);
    for (const CoastShelter::Ray &ray : shelter.Rays(direction))
        if (!stop.load())
            shelter.Prepare(ray.azimuth, stop);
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
