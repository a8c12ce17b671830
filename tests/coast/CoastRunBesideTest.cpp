#include "ClimateFile.h"
#include "CoastExposure.h"
#include "CoastFixtures.h"
#include "CoastRun.h"
#include "CoastSegments.h"
#include "ShelterPreparation.h"

#include <QTest>

#include <atomic>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

// A run beside a coast prepared already, as the window's climate uses it: tables of its own and
// the prepared run's shelter, shared while the prepared run goes on being evaluated and its
// shelter worked out ahead on other threads. Its exposure is the one a run read apart gives,
// number for number, on any number of threads.
class CoastRunBesideTest : public QObject
{
    Q_OBJECT

    static std::string TestData(const std::string &path)
    {
        return std::string(SWELL_TEST_DATA) + "/" + path;
    }

    static std::shared_ptr<CoastRun> Prepared(const char *coast, const ShelterSettings &settings)
    {
        auto run = std::make_shared<CoastRun>();
        std::string error;
        if (!PrepareCoastRun(ReadGeoJsonLines(TestData(std::string("coasts/") + coast)), settings,
                             *run, error))
            return nullptr;
        return run;
    }

    static bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

    static bool SameBits(const std::vector<double> &a, const std::vector<double> &b)
    {
        return a.size() == b.size() &&
               std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
    }

    // Every figure of every segment the same to the bit; the first that differs named.
    static void CompareExposures(const CoastExposure &got, const CoastExposure &expected)
    {
        QCOMPARE(got.records, expected.records);
        QCOMPARE(got.powerWithPeriod, expected.powerWithPeriod);
        QCOMPARE(got.segments.size(), expected.segments.size());
        for (std::size_t i = 0; i < got.segments.size(); ++i) {
            const SegmentExposure &g = got.segments[i], &e = expected.segments[i];
            const bool same = SameBits(g.shareAbove, e.shareAbove) &&
                              SameBits(g.meanHeight, e.meanHeight) && SameBits(g.power, e.power) &&
                              g.bestDirection == e.bestDirection;
            QVERIFY2(same, qPrintable(QString("segment %1").arg(i)));
        }
    }

  private slots:
    // The run beside works through the climate while another thread evaluates the prepared run
    // direction after direction, as the window's interface thread does, and a preparation works
    // the shared shelter out ahead: its exposure is bit for bit that of a run read apart on one
    // thread, and the prepared run's own shore heights are those of a run apart.
    void besideGivesTheExposureOfARunApart_data()
    {
        QTest::addColumn<QString>("climate");
        QTest::addColumn<double>("above");
        QTest::addColumn<int>("threads");
        QTest::addColumn<double>("spread");
        QTest::newRow("buoy record, 1 thread") << "historical-2015.txt" << 0.5 << 1 << 0.0;
        QTest::newRow("buoy record, 3 threads") << "historical-2015.txt" << 0.5 << 3 << 0.0;
        QTest::newRow("climate table, 3 threads, spread 8") << "table.csv" << 0.3 << 3 << 8.0;
        QTest::newRow("realtime, 2 threads, spread 5") << "realtime.txt" << 1.0 << 2 << 5.0;
    }
    void besideGivesTheExposureOfARunApart()
    {
        QFETCH(QString, climate);
        QFETCH(double, above);
        QFETCH(int, threads);
        QFETCH(double, spread);
        WaveClimate records;
        std::string error;
        QVERIFY2(ReadClimateFile(TestData("climate/" + climate.toStdString()), records, error),
                 error.c_str());
        const ShelterSettings settings{50, spread, 1};
        const std::shared_ptr<CoastRun> apart = Prepared("monterey-bay.geojson", settings);
        const std::shared_ptr<CoastRun> window = Prepared("monterey-bay.geojson", settings);
        QVERIFY(apart && window);
        const CoastExposure expected = ExposureOf(*apart, records, above);
        QVERIFY(expected.records > 0);

        std::vector<double> slider;
        for (int d = 180; d <= 300; d += 3)
            slider.push_back(d);
        CoastRun beside = RunBeside(*window, threads);
        CoastExposure got;
        std::vector<std::vector<double>> windowHeights;
        {
            ShelterPreparation ahead(*window->shelter, DirectionsOutward(slider, 20), 2);
            std::atomic<bool> besideDone = false;
            std::thread interfaceThread([&] {
                // At least one pass of the slider, then on until the run beside has finished.
                for (std::size_t pass = 0; pass == 0 || !besideDone.load(); ++pass)
                    for (const double d : slider) {
                        window->Evaluate(d, 3);
                        if (pass == 0)
                            windowHeights.push_back(window->coast.shoreHeights);
                    }
            });
            got = ExposureOf(beside, records, above);
            besideDone = true;
            interfaceThread.join();
        }
        CompareExposures(got, expected);
        for (std::size_t k = 0; k < slider.size(); ++k) {
            apart->Evaluate(slider[k], 3);
            QVERIFY2(SameBits(windowHeights[k], apart->coast.shoreHeights),
                     qPrintable(QString::number(slider[k])));
        }
    }

    // The run beside holds the shelter it shares: the prepared run may go while it works. What it
    // worked out is kept for the prepared run too, which casts no ray for those directions.
    void besideOutlivesThePreparedRunAndSharesItsRays()
    {
        WaveClimate records;
        std::string error;
        QVERIFY2(ReadClimateFile(TestData("climate/table.csv"), records, error), error.c_str());
        const ShelterSettings settings{50, 0, 1};
        const std::shared_ptr<CoastRun> apart = Prepared("monterey-bay.geojson", settings);
        std::shared_ptr<CoastRun> window = Prepared("monterey-bay.geojson", settings);
        QVERIFY(apart && window);
        const std::shared_ptr<CoastShelter> shelter = window->shelter;
        QCOMPARE(shelter->KeptDirections(), std::size_t(0));

        CoastRun beside = RunBeside(*window, 2);
        QCOMPARE(beside.coast.size(), window->coast.size());
        QVERIFY(beside.shelter == shelter);
        std::set<double> directions;
        for (const ClimateRecord &record : records.records)
            directions.insert(record.direction);
        CompareExposures(ExposureOf(beside, records, 0.3), ExposureOf(*apart, records, 0.3));
        QCOMPARE(shelter->KeptDirections(), directions.size());
        for (const double d : directions)
            QVERIFY2(shelter->Ready(d), qPrintable(QString::number(d)));

        window.reset();
        beside.Evaluate(*directions.begin() + 0.5, 2);
        apart->Evaluate(*directions.begin() + 0.5, 2);
        QVERIFY(SameBits(beside.coast.shoreHeights, apart->coast.shoreHeights));
    }

    // Shelter applied from two threads at once over more directions than the store keeps, so it
    // is emptied while the other thread reads a direction it holds: every answer is the one a
    // shelter of its own gives.
    void applyFromTwoThreadsWhileTheStoreEmpties()
    {
        const LoadedCoast coast =
            BuildLoadedCoast(ReadGeoJsonLines(TestData("coasts/monterey-bay.geojson")));
        const ShelterSettings settings{50, 0, 1};
        CoastShelter shared(coast, {}, settings);
        // 800 directions on each thread, apart from one another's: past the 720 the store keeps.
        const auto directionOf = [](int thread, int k) { return k * 0.45 + thread * 0.2; };
        constexpr int PerThread = 800;
        std::vector<std::vector<double>> got[2];
        {
            std::jthread other([&] {
                for (int k = 0; k < PerThread; ++k)
                    shared.Apply(directionOf(1, k), got[1].emplace_back(), 2);
            });
            for (int k = 0; k < PerThread; ++k)
                shared.Apply(directionOf(0, k), got[0].emplace_back());
        }
        CoastShelter own(coast, {}, settings);
        for (int thread = 0; thread < 2; ++thread)
            for (int k = 0; k < PerThread; ++k) {
                std::vector<double> expected;
                own.Apply(directionOf(thread, k), expected);
                QVERIFY2(SameBits(got[thread][std::size_t(k)], expected),
                         qPrintable(QString::number(directionOf(thread, k))));
            }
    }
};

QTEST_MAIN(CoastRunBesideTest)
#include "CoastRunBesideTest.moc"
