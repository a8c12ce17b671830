#pragma once
#include <cstddef>
#include <optional>

// Which source drives the swell the chart shows: the direction and height sliders, or a record of
// the buoy record open, by its place in time order. The sliders drive it until a record is shown,
// and again once the user moves the direction slider or the record's climate goes.
class SwellSource
{
  public:
    enum class Driver
    {
        Sliders,
        Record,
    };

    Driver Driving() const { return record ? Driver::Record : Driver::Sliders; }
    // The record shown, while a record drives the swell.
    std::optional<std::size_t> Record() const { return record; }

    void FromSliders() { record.reset(); }
    void FromRecord(std::size_t position) { record = position; }

  private:
    std::optional<std::size_t> record;
};
