/*
 * Makes up a year of hourly waves and writes such records as a text table. Height carries over
 * from hour to hour, while direction and period are drawn afresh about values that change slowly.
 * All draws share one generator, so adding or reordering them alters the records that follow.
 */
#include "MadeUpYear.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

WaveClimate MadeUpYear()
{
    std::mt19937 random(20261216);
    std::normal_distribution<double> swing(0, 25);
    std::uniform_real_distribution<double> unit(0, 1);
    WaveClimate climate;
    double height = 2;
    constexpr int DaysIn[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int month = 1, day = 1;
    for (int hour = 0; hour < 8760; ++hour) {
        const double season = std::cos(2 * M_PI * hour / 8760);
        // Adding 360 first brings a draw below zero into range: -10 becomes 350, and 360 becomes
        // 0.
        const double direction =
            std::fmod(std::round(250 + 30 * season + swing(random)) + 360, 360);
        // One hour moves the height by at most about 0.152.
        height = std::clamp(height + (unit(random) - 0.5) * 0.3 + 0.002 * season, 0.2, 9.0);
        ClimateRecord record;
        record.direction = direction;
        record.height = std::round(height * 100) / 100;
        record.period = std::round(6 + height * 1.5 + unit(random) * 3);
        record.weight = 1;
        record.time = ClimateTime{2025, month, day, hour % 24, 50};
        climate.records.push_back(record);
        // After the last hour month is 13, but the loop ends before DaysIn is read with it.
        if (hour % 24 == 23 && ++day > DaysIn[month - 1]) {
            day = 1;
            ++month;
        }
    }
    climate.recordsRead = climate.records.size();
    return climate;
}

bool WriteBuoyRecord(const WaveClimate &climate, const std::string &path)
{
    std::FILE *file = std::fopen(path.c_str(), "w");
    if (!file)
        return false;
    std::fputs("#YY  MM DD hh mm  WVHT   DPD MWD\n#yr  mo dy hr mn     m   sec degT\n", file);
    for (const ClimateRecord &record : climate.records) {
        const ClimateTime time = record.time.value_or(ClimateTime{});
        std::fprintf(file, "%04d %02d %02d %02d %02d %5.2f %5.2f %3d\n", time.year, time.month,
                     time.day, time.hour, time.minute, record.height, record.period.value_or(99),
                     int(record.direction));
    }
    // Buffered text may fail to be written as late as the close.
    return std::fclose(file) == 0;
}
