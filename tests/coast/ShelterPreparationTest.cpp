#include "ShelterPreparation.h"
#include "CoastFixtures.h"
#include "CoastRun.h"
#include "CoastSegments.h"
#include "CoastShelter.h"

#include <QTest>

#include <atomic>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

// The shelter worked out ahead on threads of its own, while the window works the coast: the same
// numbers as without it, whatever the threads, and it stops when it goes.
class ShelterPreparationTest : public QObject
{
    Q_OBJECT

    static LoadedCoast TestCoast(const char *name)
    {
        return BuildLoadedCoast(ReadGeoJsonLines(std::string(SWELL_TEST_DATA) + "/coasts/" + name));
    }

    static bool SameBits(const std::vector<double> &a, const std::vector<double> &b)
    {
        return a.size() == b.size() &&
               std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
    }

  private slots:
    // Prepared ahead on 1 or 3 threads, with or without a spread, every direction's shelter is
    // bit for bit the one worked out on demand, while the window's thread asks for directions
    // as the threads work.
    void preparedEqualsWorkedOut_data()
    {
        QTest::addColumn<int>("threads");
        QTest::addColumn<double>("spread");
        QTest::newRow("1 thread") << 1 << 0.0;
        QTest::newRow("3 threads") << 3 << 0.0;
        QTest::newRow("3 threads, spread 8") << 3 << 8.0;
    }
    void preparedEqualsWorkedOut()
    {
        QFETCH(int, threads);
        QFETCH(double, spread);
        // The peninsula hides much of the bay: shelter that differs from one direction to the
        // next.
        const LoadedCoast coast = TestCoast("monterey-bay.geojson");
        QVERIFY(coast.size() > 300);
        const ShelterSettings settings{50, spread, 1};
        std::vector<double> directions;
        for (int d = 180; d <= 240; d += 2)
            directions.push_back(d);

        CoastShelter ahead(coast, {}, settings);
        std::vector<std::vector<double>> asked;
        {
            ShelterPreparation preparation(ahead, DirectionsOutward(directions, 15), threads);
            // Asked for while the threads work, from the far end inward: some found ready, some
            // worked out here.
            for (std::size_t i = directions.size(); i-- > 0; i -= std::min<std::size_t>(i, 6)) {
                asked.emplace_back();
                ahead.Apply(directions[i], asked.back());
            }
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(120);
            while (!preparation.Done() && std::chrono::steady_clock::now() < giveUp)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            QVERIFY(preparation.Done());
        }

        CoastShelter onDemand(coast, {}, settings);
        std::size_t k = 0;
        for (std::size_t i = directions.size(); i-- > 0; i -= std::min<std::size_t>(i, 6), ++k) {
            std::vector<double> expected;
            onDemand.Apply(directions[i], expected);
            QVERIFY2(SameBits(asked[k], expected), qPrintable(QString::number(directions[i])));
        }
        QCOMPARE(k, asked.size());
        for (const double d : directions) {
            std::vector<double> prepared, expected;
            ahead.Apply(d, prepared);
            onDemand.Apply(d, expected);
            QVERIFY2(SameBits(prepared, expected), qPrintable(QString::number(d)));
        }
    }

    // The directions a slider offers, from the thumb outward, each once, the thumb at either end
    // too.
    void directionsFromTheThumbOutward_data()
    {
        QTest::addColumn<std::size_t>("thumb");
        QTest::addColumn<std::vector<double>>("expected");
        QTest::newRow("middle") << std::size_t(2) << std::vector<double>{3, 4, 2, 5, 1};
        QTest::newRow("first") << std::size_t(0) << std::vector<double>{1, 2, 3, 4, 5};
        QTest::newRow("last") << std::size_t(4) << std::vector<double>{5, 4, 3, 2, 1};
        QTest::newRow("past the end") << std::size_t(9) << std::vector<double>{5, 4, 3, 2, 1};
    }
    void directionsFromTheThumbOutward()
    {
        QFETCH(std::size_t, thumb);
        QFETCH(std::vector<double>, expected);
        QCOMPARE(DirectionsOutward({1, 2, 3, 4, 5}, thumb), expected);
    }

    // Going while its threads work, the preparation stops them rather than finishing every
    // direction.
    // One direction prepared on the calling thread is ready for Apply: its rays all kept, the
    // answer the one worked out on demand. A neighbour not prepared is not ready.
    void oneDirectionPrepared_data()
    {
        QTest::addColumn<double>("spread");
        QTest::newRow("one ray") << 0.0;
        QTest::newRow("spread 6") << 6.0;
    }
    void oneDirectionPrepared()
    {
        QFETCH(double, spread);
        const LoadedCoast coast = TestCoast("monterey-bay.geojson");
        const ShelterSettings settings{50, spread, 1};
        CoastShelter prepared(coast, {}, settings);
        QVERIFY(!prepared.Ready(215));
        const std::atomic<bool> stop{false};
        PrepareDirection(prepared, 215, stop);
        QVERIFY(prepared.Ready(215));
        QVERIFY(!prepared.Ready(215 + 2 * spread + 1));
        const std::size_t kept = prepared.KeptDirections();
        std::vector<double> ready, worked;
        prepared.Apply(215, ready);
        QCOMPARE(prepared.KeptDirections(), kept); // no ray cast
        CoastShelter onDemand(coast, {}, settings);
        onDemand.Apply(215, worked);
        QVERIFY(SameBits(ready, worked));
    }

    // The segments in view worked out alone hold bit for bit what the whole coast's evaluation
    // gives them; the whole evaluation afterwards gives every segment and the largest as if the
    // segments had never been worked out alone.
    void segmentsAloneEqualTheWholeCoast_data()
    {
        QTest::addColumn<double>("spread");
        QTest::newRow("one ray") << 0.0;
        QTest::newRow("spread 8") << 8.0;
    }
    void segmentsAloneEqualTheWholeCoast()
    {
        QFETCH(double, spread);
        const ShelterSettings settings{50, spread, 1};
        CoastRun alone, whole;
        std::string error;
        const CoastGeometry geometry =
            ReadGeoJsonLines(std::string(SWELL_TEST_DATA) + "/coasts/monterey-bay.geojson");
        QVERIFY(PrepareCoastRun(geometry, settings, alone, error));
        QVERIFY(PrepareCoastRun(geometry, settings, whole, error));
        alone.Evaluate(180, 2.5);
        std::vector<std::uint32_t> inView;
        for (std::uint32_t i = 40; i < alone.coast.size(); i += 3)
            inView.push_back(i);
        alone.EvaluateSegments(230, 2.5, inView);
        whole.Evaluate(230, 2.5);
        for (const std::uint32_t i : inView) {
            QCOMPARE(std::bit_cast<std::uint64_t>(alone.coast.sheltered[i]),
                     std::bit_cast<std::uint64_t>(whole.coast.sheltered[i]));
            QCOMPARE(std::bit_cast<std::uint64_t>(alone.coast.shoreHeights[i]),
                     std::bit_cast<std::uint64_t>(whole.coast.shoreHeights[i]));
        }
        alone.Evaluate(230, 2.5);
        QVERIFY(SameBits(alone.coast.shoreHeights, whole.coast.shoreHeights));
        QVERIFY(SameBits(alone.coast.sheltered, whole.coast.sheltered));
        QCOMPARE(alone.coast.maxShoreHeight, whole.coast.maxShoreHeight);
    }

    // Every direction's rays prepared at once on 1 or 3 threads, then each direction worked out
    // apart on threads of its own, several at once: bit for bit what a run of its own evaluates,
    // and the run's own tables untouched. Unprepared, a direction worked out apart casts its rays
    // itself and keeps none.
    void directionsWorkedOutApart_data()
    {
        QTest::addColumn<int>("threads");
        QTest::addColumn<double>("spread");
        QTest::addColumn<double>("fetch");
        QTest::addColumn<bool>("prepared");
        QTest::newRow("prepared on 1 thread") << 1 << 0.0 << 50.0 << true;
        QTest::newRow("prepared on 3 threads, spread 6") << 3 << 6.0 << 50.0 << true;
        QTest::newRow("unprepared, spread 6") << 2 << 6.0 << 50.0 << false;
        QTest::newRow("shelter off") << 2 << 0.0 << 0.0 << true;
    }
    void directionsWorkedOutApart()
    {
        QFETCH(int, threads);
        QFETCH(double, spread);
        QFETCH(double, fetch);
        QFETCH(bool, prepared);
        const ShelterSettings settings{fetch, spread, 1};
        const CoastGeometry geometry =
            ReadGeoJsonLines(std::string(SWELL_TEST_DATA) + "/coasts/monterey-bay.geojson");
        CoastRun apart, whole;
        std::string error;
        QVERIFY(PrepareCoastRun(geometry, settings, apart, error));
        QVERIFY(PrepareCoastRun(geometry, settings, whole, error));
        std::vector<double> directions;
        for (int d = 0; d < 360; d += 15)
            directions.push_back(d);
        apart.Evaluate(100, 3);
        const std::vector<double> ownHeights = apart.coast.shoreHeights;
        if (prepared) {
            std::vector<std::size_t> told;
            PrepareDirections(*apart.shelter, directions, threads,
                              [&told](std::size_t done, std::size_t) { told.push_back(done); });
            // With shelter off there are no rays to cast.
            QCOMPARE(told.empty(), fetch == 0);
            for (const double d : directions)
                QVERIFY2(apart.shelter->Ready(d), qPrintable(QString::number(d)));
        }
        const std::size_t kept = apart.shelter->KeptDirections();

        std::vector<SwellTables> tables(directions.size());
        {
            std::vector<std::jthread> workers;
            for (int t = 0; t < threads; ++t)
                workers.emplace_back([&, t] {
                    for (std::size_t i = std::size_t(t); i < directions.size(); i += threads)
                        apart.EvaluateApart(directions[i], 2.5, tables[i]);
                });
        }
        QCOMPARE(apart.shelter->KeptDirections(), kept);
        QVERIFY(SameBits(apart.coast.shoreHeights, ownHeights));
        for (std::size_t i = 0; i < directions.size(); ++i) {
            whole.Evaluate(directions[i], 2.5);
            const QByteArray where = QByteArray::number(directions[i]);
            QVERIFY2(SameBits(tables[i].sheltered, whole.coast.sheltered), where);
            QVERIFY2(SameBits(tables[i].bearingOffsets, whole.coast.bearingOffsets), where);
            QVERIFY2(SameBits(tables[i].shoreHeights, whole.coast.shoreHeights), where);
            QCOMPARE(tables[i].maxShoreHeight, whole.coast.maxShoreHeight);
        }
    }

    void goingStopsTheThreads()
    {
        const LoadedCoast coast = TestCoast("santa-barbara-channel.geojson");
        CoastShelter shelter(coast, {}, ShelterSettings{50, 0, 1});
        std::vector<double> directions;
        for (int d = 0; d < 360; ++d)
            directions.push_back(d);
        {
            ShelterPreparation preparation(shelter, directions, 2);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // A direction stopped halfway is not kept; the rest were never begun.
        QVERIFY2(shelter.KeptDirections() < directions.size() / 2,
                 qPrintable(QString::number(shelter.KeptDirections())));
    }
};

QTEST_GUILESS_MAIN(ShelterPreparationTest)
#include "ShelterPreparationTest.moc"
