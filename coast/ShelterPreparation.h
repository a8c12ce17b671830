#pragma once
#include "CoastShelter.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <thread>
#include <vector>

// Works out a coast's shelter for the directions a window is likely to ask for next, on threads
// of their own at a lower priority than the window's, while the window goes on: a direction it
// asks for is then found ready, and costs no rays. The answers are those Apply would work out
// itself, so the picture is the same with the preparation or without it. Going, it stops the
// threads and waits for them.
class ShelterPreparation
{
  public:
    // Prepares the rays of each direction in turn, the first first, on `threads` threads.
    ShelterPreparation(CoastShelter &shelter, std::vector<double> directions, int threads);
    ~ShelterPreparation();
    ShelterPreparation(const ShelterPreparation &) = delete;
    ShelterPreparation &operator=(const ShelterPreparation &) = delete;

    // True once every direction is prepared (or the store was full).
    bool Done() const { return finished.load() == workers.size(); }

  private:
    void Work();

    CoastShelter &shelter;
    std::vector<double> azimuths;
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> finished{0};
    std::atomic<bool> stop{false};
    std::vector<std::thread> workers;
};

// Works out every ray of one direction on the calling thread, below the window's priority as the
// preparation's threads are, and keeps the answer for Apply; stops early once `stop` turns true.
void PrepareDirection(CoastShelter &shelter, double direction, const std::atomic<bool> &stop);

// Works out every ray of these directions now, on `threads` threads, the calling thread among
// them, each azimuth whole on one thread, and keeps the answers for Apply as far as the store
// holds them. progress, when given, is called on the calling thread with the azimuths done.
void PrepareDirections(
    CoastShelter &shelter, const std::vector<double> &directions, int threads,
    const std::function<void(std::size_t done, std::size_t total)> &progress = {});

// The directions a window's direction slider offers, from the one its thumb stands at outward,
// one step to each side in turn: the order a user is likely to ask for them in.
std::vector<double> DirectionsOutward(const std::vector<double> &sliderDirections,
                                      std::size_t thumb);
