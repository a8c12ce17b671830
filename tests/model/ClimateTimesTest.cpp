/*
 * Checks how climate times are written, read, turned into minutes and looked up among a buoy's
 * records. Qt Test runs each private slot as a test, and a slot whose name ends in _data fills the
 * table whose rows are fed one by one to the slot of the same name without the ending. The lookup
 * tests build a climate with Records, sort its indices with ByTime and hand both to the function
 * under test, so the records themselves stay in the order given.
 */
#include "ClimateTimes.h"

#include <QtTest>

#include <algorithm>

namespace {

// Records out of time order, as a realtime file gives them, with their order in time.
WaveClimate Records(const std::vector<ClimateTime> &times)
{
    WaveClimate climate;
    // Only the time differs from record to record; the other values are the same throughout, so a
    // lookup result can depend on nothing else.
    for (const ClimateTime &time : times)
        climate.records.push_back({270, 1, std::nullopt, 1, time});
    return climate;
}

// Returns record indices sorted by time: order[0] is the index of the earliest record. Records
// with equal times keep their order in the climate, as the sort is stable.
std::vector<std::size_t> ByTime(const WaveClimate &climate)
{
    std::vector<std::size_t> order(climate.records.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&climate](std::size_t a, std::size_t b) {
        // Dereferencing needs every record to have a time, which Records ensures.
        return *climate.records[a].time < *climate.records[b].time;
    });
    return order;
}

using Place = std::optional<std::size_t>;

} // namespace

// QFETCH and addColumn need these types known to Qt's meta-type system, and the macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(Place)
Q_DECLARE_METATYPE(ClimateTime)

// A buoy record's times as the time slider shows them and render --at reads them, and where a
// time and an hour on fall among the records.
class ClimateTimesTest : public QObject
{
    Q_OBJECT

  private slots:
    void text()
    {
        QCOMPARE(QString::fromStdString(ClimateTimeText({2015, 12, 31, 19, 50})),
                 QString("2015-12-31 19:50 UTC"));
        QCOMPARE(QString::fromStdString(ClimateTimeText({1998, 1, 2, 3, 0})),
                 QString("1998-01-02 03:00 UTC"));
    }

    void read_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("read");
        QTest::newRow("a time") << "2015-12-31 19:50" << true;
        QTest::newRow("29 February of a leap year") << "2004-02-29 00:00" << true;
        QTest::newRow("29 February of another year") << "2015-02-29 00:00" << false;
        QTest::newRow("month 13") << "2015-13-01 00:00" << false;
        QTest::newRow("day 0") << "2015-12-00 00:00" << false;
        QTest::newRow("hour 24") << "2015-12-31 24:00" << false;
        QTest::newRow("minute 60") << "2015-12-31 23:60" << false;
        QTest::newRow("no minutes") << "2015-12-31 23" << false;
        QTest::newRow("T between") << "2015-12-31T23:00" << false;
        QTest::newRow("seconds") << "2015-12-31 23:00:00" << false;
        // "+3:00" is as long as "03:00", so a check of length alone would let it through.
        QTest::newRow("a sign") << "2015-12-31 +3:00" << false;
        QTest::newRow("empty") << "" << false;
    }
    void read()
    {
        QFETCH(QString, text);
        QFETCH(bool, read);
        const std::optional<ClimateTime> time = ReadClimateTime(text.toStdString());
        QCOMPARE(time.has_value(), read);
        // The time is dereferenced only where one is expected; writing it back must give the text
        // that was read, with the zone added.
        if (read)
            QCOMPARE(QString::fromStdString(ClimateTimeText(*time)), text + " UTC");
    }

    void minutesCrossDaysAndYears()
    {
        QCOMPARE(MinutesSinceEpoch({1970, 1, 1, 0, 0}), 0LL);
        QCOMPARE(MinutesSinceEpoch({2016, 1, 1, 0, 10}) - MinutesSinceEpoch({2015, 12, 31, 23, 10}),
                 60LL);
        // 2004 is a leap year, so 29 February lies between and the gap is two days, 2880 minutes.
        QCOMPARE(MinutesSinceEpoch({2004, 3, 1, 0, 0}) - MinutesSinceEpoch({2004, 2, 28, 0, 0}),
                 2LL * 24 * 60);
    }

    void places_data()
    {
        QTest::addColumn<ClimateTime>("time");
        QTest::addColumn<Place>("atOrBefore");
        // Records at 23:10 and 23:40 on 31 December, 00:10 and 01:30 on 1 January.
        QTest::newRow("before the first") << ClimateTime{2015, 12, 31, 23, 9} << Place();
        QTest::newRow("the first") << ClimateTime{2015, 12, 31, 23, 10} << Place(0);
        QTest::newRow("between") << ClimateTime{2015, 12, 31, 23, 59} << Place(1);
        QTest::newRow("past the year") << ClimateTime{2016, 1, 1, 0, 10} << Place(2);
        QTest::newRow("after the last") << ClimateTime{2017, 1, 1, 0, 0} << Place(3);
    }
    void places()
    {
        QFETCH(ClimateTime, time);
        QFETCH(Place, atOrBefore);
        const WaveClimate climate = Records({{2016, 1, 1, 1, 30},
                                             {2016, 1, 1, 0, 10},
                                             {2015, 12, 31, 23, 40},
                                             {2015, 12, 31, 23, 10}});
        // The result is a position in the sorted order, not a record index: 23:10 is record 3 here
        // but is expected at place 0.
        QCOMPARE(LastRecordAtOrBefore(climate, ByTime(climate), time), atOrBefore);
    }

    void anHourOn_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<Place>("next");
        // 23:10 plus an hour is 00:10 the next day, exactly the record at place 2, so an equal
        // time counts.
        QTest::newRow("the first at an hour on, past the year") << 0 << Place(2);
        // 23:40 plus an hour is 00:40, which no record has, so the next later one, 01:30 at place
        // 3, is expected.
        QTest::newRow("the first after an hour on") << 1 << Place(3);
        QTest::newRow("none an hour on") << 3 << Place();
        // With four records, 4 is one past the last valid place and must give no result.
        QTest::newRow("past the last") << 4 << Place();
    }
    void anHourOn()
    {
        QFETCH(int, from);
        QFETCH(Place, next);
        const WaveClimate climate = Records({{2015, 12, 31, 23, 10},
                                             {2015, 12, 31, 23, 40},
                                             {2016, 1, 1, 0, 10},
                                             {2016, 1, 1, 1, 30}});
        QCOMPARE(RecordAnHourOn(climate, ByTime(climate), std::size_t(from)), next);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included here
// after the class.
QTEST_MAIN(ClimateTimesTest)
#include "ClimateTimesTest.moc"
