#include "ClimateText.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cmath>
#include <string>

// Reading a wave climate from a file's text: NDBC buoy records in each of their layouts and
// missing-value forms, directional climate tables, and bad files refused with one line naming
// the line at fault.
//
// No real NDBC file can be fetched where these tests are written: the buoy lines below are
// written by hand in the layout NDBC publishes for its standard meteorological files (header
// names, the #yr units line, MM in realtime files, 99.00 / 999 / 9999.0 in historical ones).
// tests/data/climate/ holds whole files in the same layouts.

namespace {

const QByteArray Realtime =
    "#YY  MM DD hh mm WDIR WSPD GST  WVHT   DPD   APD MWD   PRES  ATMP  WTMP  DEWP  VIS PTDY  "
    "TIDE\n"
    "#yr  mo dy hr mn degT m/s  m/s     m   sec   sec degT   hPa  degC  degC  degC  nmi  hPa    "
    "ft\n";
const QByteArray Historical =
    "#YY  MM DD hh mm WDIR WSPD GST  WVHT   DPD   APD MWD   PRES  ATMP  WTMP  DEWP  VIS  TIDE\n"
    "#yr  mo dy hr mn degT m/s  m/s     m   sec   sec degT   hPa  degC  degC  degC  mi    ft\n";
const QByteArray FourDigitWithMinute =
    "YYYY MM DD hh mm  WD WSPD  GST  WVHT  DPD   APD   MWD   BAR  ATMP  WTMP  DEWP  VIS  TIDE\n";
const QByteArray FourDigitNoMinute =
    "YYYY MM DD hh  WD WSPD  GST  WVHT   DPD   APD MWD    BAR  ATMP  WTMP  DEWP  VIS  TIDE\n";
const QByteArray TwoDigit =
    "YY MM DD hh  WD WSPD  GST  WVHT   DPD   APD  MWD    BAR  ATMP  WTMP  DEWP  VIS\n";

// A record under the Historical header with the three wave values given.
QByteArray Record(const QByteArray &wvht, const QByteArray &dpd, const QByteArray &mwd,
                  const QByteArray &time = "2015 12 31 20 50")
{
    return time + " 310  9.1 11.4 " + wvht + " " + dpd + "  9.12 " + mwd +
           " 1019.4  12.6  13.9   7.2 99.0 99.00\n";
}

const QByteArray GoodRecord = Record("3.05", "14.81", "296", "2015 12 31 19 50");

// A record under the Realtime header, which has a PTDY column more.
QByteArray RealtimeRecord(const QByteArray &wvht, const QByteArray &dpd, const QByteArray &mwd)
{
    return "2024 01 15 12 50 300  8.0 10.0 " + wvht + " " + dpd + "   8.1 " + mwd +
           " 1018.2  13.1  13.6   9.8   MM -0.6    MM\n";
}

bool Read(const QByteArray &text, WaveClimate &climate, std::string &error,
          std::string_view name = "climate.txt")
{
    return ReadClimateText(name, std::string_view(text.constData(), std::size_t(text.size())),
                           climate, error);
}

} // namespace

class ClimateTextTest : public QObject
{
    Q_OBJECT

  private slots:
    void buoyLayouts_data();
    void buoyLayouts();
    void missingValues_data();
    void missingValues();
    void joinedFilesFollowEachHeader();
    void climateTables_data();
    void climateTables();
    void badFiles_data();
    void badFiles();
    void hugeLinesGiveShortErrors_data();
    void hugeLinesGiveShortErrors();
    void garbageNeverBreaksTheReader();
    void skippedRecordsLine_data();
    void skippedRecordsLine();
};

void ClimateTextTest::buoyLayouts_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<double>("direction");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("period"); // -1: none

    const QByteArray realtimeRecord = "2024 01 15 12 50 300  8.0 10.0   2.4    14   8.1 295 "
                                      "1018.2  13.1  13.6   9.8   MM -0.6    MM\n";
    QTest::newRow("realtime: #YY with minutes, units line")
        << Realtime + realtimeRecord << 2024 << 1 << 15 << 12 << 50 << 295.0 << 2.4 << 14.0;
    QTest::newRow("historical 2007 on: #YY with minutes, units line")
        << Historical + GoodRecord << 2015 << 12 << 31 << 19 << 50 << 296.0 << 3.05 << 14.81;
    QTest::newRow("historical 2005-2006: YYYY with minutes, no #")
        << FourDigitWithMinute +
               "2006 07 04 15 50 200  4.1  5.3  0.96  9.09  6.02   205 1013.1  16.8  14.9  "
               "12.2 99.0 99.00\n"
        << 2006 << 7 << 4 << 15 << 50 << 205.0 << 0.96 << 9.09;
    QTest::newRow("historical before 2005: YYYY without minutes, WD and BAR")
        << FourDigitNoMinute +
               "2003 10 05 06 270  6.2  7.8  1.62 12.50  7.41 275 1016.2  14.1  13.2  10.4 99.0 "
               "99.00\n"
        << 2003 << 10 << 5 << 6 << 0 << 275.0 << 1.62 << 12.5;
    QTest::newRow("the oldest: YY, years 19YY, no #")
        << TwoDigit +
               "98 12 31 20 315 11.2 13.9  3.41 15.38  9.90  300 1021.3  11.1  12.4   6.0 99.0\n"
        << 1998 << 12 << 31 << 20 << 0 << 300.0 << 3.41 << 15.38;
    QTest::newRow("columns found by name, not place")
        << QByteArray("#YY MM DD hh mm MWD DPD WVHT\n2015 01 02 03 04 250 11.5 1.75\n") << 2015 << 1
        << 2 << 3 << 4 << 250.0 << 1.75 << 11.5;
    QTest::newRow("no DPD column: no period")
        << QByteArray("YYYY MM DD hh WVHT MWD\n2003 10 05 06 1.62 275\n") << 2003 << 10 << 5 << 6
        << 0 << 275.0 << 1.62 << -1.0;
    QTest::newRow("CRLF line ends") << QByteArray(Historical + GoodRecord).replace("\n", "\r\n")
                                    << 2015 << 12 << 31 << 19 << 50 << 296.0 << 3.05 << 14.81;
    QTest::newRow("CRLF line ends, a wave column last")
        << QByteArray("#YY MM DD hh mm WVHT DPD MWD\r\n2015 12 31 19 50 3.05 14.81 296\r\n") << 2015
        << 12 << 31 << 19 << 50 << 296.0 << 3.05 << 14.81;
    QTest::newRow("CR line ends") << QByteArray(Historical + GoodRecord).replace("\n", "\r") << 2015
                                  << 12 << 31 << 19 << 50 << 296.0 << 3.05 << 14.81;
    QTest::newRow("byte order mark, no line end at the end")
        << "\xEF\xBB\xBF" + Historical + GoodRecord.chopped(1) << 2015 << 12 << 31 << 19 << 50
        << 296.0 << 3.05 << 14.81;
    QTest::newRow("tabs between columns, blank lines around")
        << QByteArray("\n \n#YY\tMM\tDD\thh\tmm\tWVHT\tDPD\tMWD\n\n2015\t12\t31\t19\t50\t3.05\t14."
                      "81\t296\n\t\n")
        << 2015 << 12 << 31 << 19 << 50 << 296.0 << 3.05 << 14.81;
    QTest::newRow("29 February in a leap year (2000: by 400)")
        << QByteArray("#YY MM DD hh mm WVHT DPD MWD\n2000 02 29 23 59 1.1 8.0 180\n") << 2000 << 2
        << 29 << 23 << 59 << 180.0 << 1.1 << 8.0;
}

void ClimateTextTest::buoyLayouts()
{
    QFETCH(QByteArray, text);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(double, direction);
    QFETCH(double, height);
    QFETCH(double, period);

    WaveClimate climate;
    std::string error;
    QVERIFY2(Read(text, climate, error), error.c_str());
    QCOMPARE(climate.source, ClimateSource::BuoyRecord);
    QCOMPARE(climate.recordsRead, std::size_t(1));
    QCOMPARE(climate.records.size(), std::size_t(1));
    const ClimateRecord &record = climate.records.front();
    QVERIFY(record.time.has_value());
    QCOMPARE(record.time->year, year);
    QCOMPARE(record.time->month, month);
    QCOMPARE(record.time->day, day);
    QCOMPARE(record.time->hour, hour);
    QCOMPARE(record.time->minute, minute);
    QCOMPARE(record.direction, direction);
    QCOMPARE(record.height, height);
    QCOMPARE(record.period.has_value(), period >= 0);
    if (period >= 0)
        QCOMPARE(*record.period, period);
    QCOMPARE(record.weight, 1.0);
}

void ClimateTextTest::missingValues_data()
{
    QTest::addColumn<bool>("realtime");
    QTest::addColumn<QString>("wvht");
    QTest::addColumn<QString>("dpd");
    QTest::addColumn<QString>("mwd");
    QTest::addColumn<QString>("outcome"); // kept, no height, no direction
    QTest::addColumn<double>("direction");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("period"); // -1: none

    QTest::newRow("realtime: MM in WVHT") << true << "MM"
                                          << "14"
                                          << "295"
                                          << "no height" << 0.0 << 0.0 << 0.0;
    QTest::newRow("realtime: MM in MWD") << true << "2.4"
                                         << "14"
                                         << "MM"
                                         << "no direction" << 0.0 << 0.0 << 0.0;
    QTest::newRow("realtime: MM in DPD") << true << "2.4"
                                         << "MM"
                                         << "295"
                                         << "kept" << 295.0 << 2.4 << -1.0;
    QTest::newRow("realtime: MM in WVHT and MWD") << true << "MM"
                                                  << "MM"
                                                  << "MM"
                                                  << "no height" << 0.0 << 0.0 << 0.0;
    for (const char *nines : {"99.00", "99.0", "99", "999", "999.0", "9999", "9999.0"})
        QTest::addRow("historical: WVHT %s", nines) << false << nines << "14.81"
                                                    << "296"
                                                    << "no height" << 0.0 << 0.0 << 0.0;
    for (const char *nines : {"99.00", "99.0", "99", "999", "9999.0"})
        QTest::addRow("historical: DPD %s", nines) << false << "3.05" << nines << "296"
                                                   << "kept" << 296.0 << 3.05 << -1.0;
    for (const char *nines : {"999", "999.0", "9999", "9999.0"})
        QTest::addRow("historical: MWD %s", nines)
            << false << "3.05"
            << "14.81" << nines << "no direction" << 0.0 << 0.0 << 0.0;
    QTest::newRow("historical: WVHT and MWD missing") << false << "99.00"
                                                      << "99.00"
                                                      << "999"
                                                      << "no height" << 0.0 << 0.0 << 0.0;
    QTest::newRow("MWD 99 is a direction") << false << "3.05"
                                           << "14.81"
                                           << "99"
                                           << "kept" << 99.0 << 3.05 << 14.81;
    QTest::newRow("MWD 99.00 is a direction") << false << "3.05"
                                              << "14.81"
                                              << "99.00"
                                              << "kept" << 99.0 << 3.05 << 14.81;
    QTest::newRow("WVHT 0.00: a calm sea has a height") << false << "0.00"
                                                        << "14.81"
                                                        << "296"
                                                        << "kept" << 296.0 << 0.0 << 14.81;
    QTest::newRow("MWD 360 read as 0") << false << "3.05"
                                       << "14.81"
                                       << "360"
                                       << "kept" << 0.0 << 3.05 << 14.81;
    QTest::newRow("MWD 0") << false << "3.05"
                           << "14.81"
                           << "0"
                           << "kept" << 0.0 << 3.05 << 14.81;
}

void ClimateTextTest::missingValues()
{
    QFETCH(bool, realtime);
    QFETCH(QString, wvht);
    QFETCH(QString, dpd);
    QFETCH(QString, mwd);
    QFETCH(QString, outcome);
    QFETCH(double, direction);
    QFETCH(double, height);
    QFETCH(double, period);

    // A good record first: a file whose every record is skipped is refused.
    const QByteArray tested[] = {wvht.toLatin1(), dpd.toLatin1(), mwd.toLatin1()};
    const QByteArray text = realtime
                                ? Realtime + RealtimeRecord("2.4", "14", "295") +
                                      RealtimeRecord(tested[0], tested[1], tested[2])
                                : Historical + GoodRecord + Record(tested[0], tested[1], tested[2]);
    WaveClimate climate;
    std::string error;
    QVERIFY2(Read(text, climate, error), error.c_str());
    QCOMPARE(climate.recordsRead, std::size_t(2));
    QCOMPARE(climate.skippedWithoutHeight, std::size_t(outcome == "no height"));
    QCOMPARE(climate.skippedWithoutDirection, std::size_t(outcome == "no direction"));
    QCOMPARE(climate.records.size(), std::size_t(outcome == "kept" ? 2 : 1));
    if (outcome != "kept")
        return;
    const ClimateRecord &record = climate.records.back();
    QCOMPARE(record.direction, direction);
    QCOMPARE(record.height, height);
    QCOMPARE(record.period.has_value(), period >= 0);
    if (period >= 0)
        QCOMPARE(*record.period, period);
}

void ClimateTextTest::joinedFilesFollowEachHeader()
{
    // Yearly files joined with cat: each header sets the columns for the records below it.
    const QByteArray text =
        TwoDigit +
        "98 12 31 23 325 12.1 15.0  3.60 15.38 10.10  301 1021.9  10.8  12.3   5.5 99.0\n" +
        Historical + GoodRecord;
    WaveClimate climate;
    std::string error;
    QVERIFY2(Read(text, climate, error), error.c_str());
    QCOMPARE(climate.records.size(), std::size_t(2));
    QCOMPARE(climate.records[0].time->year, 1998);
    QCOMPARE(climate.records[0].time->minute, 0);
    QCOMPARE(climate.records[0].direction, 301.0);
    QCOMPARE(climate.records[1].time->year, 2015);
    QCOMPARE(climate.records[1].time->minute, 50);
    QCOMPARE(climate.records[1].direction, 296.0);
}

void ClimateTextTest::climateTables_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("rows");
    QTest::addColumn<double>("direction"); // of the last row
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("weight");
    QTest::addColumn<double>("period"); // -1: none

    QTest::newRow("with period, frequency in hours")
        << QByteArray("direction,height,frequency,period\n270,1.0,120,10\n300,2.5,80,12.5\n") << 2
        << 300.0 << 2.5 << 80.0 << 12.5;
    QTest::newRow("without period, frequency as a share")
        << QByteArray("direction,height,frequency\n225,0.5,0.10\n247.5,1.5,0.35\n") << 2 << 247.5
        << 1.5 << 0.35 << -1.0;
    QTest::newRow("columns in another order")
        << QByteArray("period,frequency,height,direction\n9,40,1.25,190\n") << 1 << 190.0 << 1.25
        << 40.0 << 9.0;
    QTest::newRow("an empty period cell: no period")
        << QByteArray("direction,height,frequency,period\n270,1,10,8\n280,2,5,\n") << 2 << 280.0
        << 2.0 << 5.0 << -1.0;
    QTest::newRow("direction 360 read as 0")
        << QByteArray("direction,height,frequency\n360,1,10\n") << 1 << 0.0 << 1.0 << 10.0 << -1.0;
    QTest::newRow("spaces round the values and names")
        << QByteArray(" direction , height ,frequency\n  200 , 1.5 , 3 \n") << 1 << 200.0 << 1.5
        << 3.0 << -1.0;
    QTest::newRow("spreadsheet: byte order mark, quoted capitals, CRLF")
        << QByteArray("\xEF\xBB\xBF\"Direction\",\"Height\",\"Frequency\"\r\n215,2.2,\"7\"\r\n")
        << 1 << 215.0 << 2.2 << 7.0 << -1.0;
    QTest::newRow("a bin of frequency 0 is kept")
        << QByteArray("direction,height,frequency\n10,1,5\n20,1,0\n") << 2 << 20.0 << 1.0 << 0.0
        << -1.0;
}

void ClimateTextTest::climateTables()
{
    QFETCH(QByteArray, text);
    QFETCH(int, rows);
    QFETCH(double, direction);
    QFETCH(double, height);
    QFETCH(double, weight);
    QFETCH(double, period);

    WaveClimate climate;
    std::string error;
    QVERIFY2(Read(text, climate, error, "climate.csv"), error.c_str());
    QCOMPARE(climate.source, ClimateSource::ClimateTable);
    QCOMPARE(climate.recordsRead, std::size_t(rows));
    QCOMPARE(climate.records.size(), std::size_t(rows));
    QCOMPARE(climate.Skipped(), std::size_t(0));
    const ClimateRecord &record = climate.records.back();
    QCOMPARE(record.direction, direction);
    QCOMPARE(record.height, height);
    QCOMPARE(record.weight, weight);
    QCOMPARE(record.period.has_value(), period >= 0);
    if (period >= 0)
        QCOMPARE(*record.period, period);
    QVERIFY(!record.time);
}

void ClimateTextTest::badFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line"); // 0: the file as a whole
    QTest::addColumn<QString>("what");

    const QByteArray h = Historical;
    const QByteArray good = GoodRecord;
    const auto bad = [](const QByteArray &wvht, const QByteArray &dpd, const QByteArray &mwd) {
        return Record(wvht, dpd, mwd);
    };
    const auto when = [](const QByteArray &time) { return Record("3.05", "14.81", "296", time); };

    QTest::newRow("empty file") << "x.txt" << QByteArray() << 0 << "is empty";
    QTest::newRow("blank lines only") << "x.txt" << QByteArray("\n  \r\n\t\n") << 0 << "is empty";
    QTest::newRow("a byte order mark only")
        << "x.txt" << QByteArray("\xEF\xBB\xBF") << 0 << "is empty";
    const QString neither = "neither a buoy record (#YY MM DD ... header) nor a climate table "
                            "(direction,height,frequency header)";
    QTest::newRow("words") << "x.txt" << QByteArray("the surf was good today\n") << 0 << neither;
    QTest::newRow("binary garbage")
        << "x.txt" << QByteArray("\x7f\x01\xfe\x00\x13\x37\x42\x99", 8) << 0 << neither;
    QTest::newRow("a CSV of something else")
        << "x.txt" << QByteArray("lon,lat\n1,2\n") << 0 << neither;

    // Buoy records.
    QTest::newRow("WVHT not a number")
        << "buoy.txt" << h + good + good + good + good + bad("abc", "14.81", "296") << 7
        << "WVHT 'abc' is not a number";
    QTest::newRow("WVHT negative")
        << "buoy.txt" << h + bad("-1.5", "14.81", "296") << 3 << "WVHT -1.5 is negative";
    QTest::newRow("WVHT nan") << "buoy.txt" << h + bad("nan", "14.81", "296") << 3
                              << "WVHT 'nan' is not a finite number";
    QTest::newRow("DPD inf") << "buoy.txt" << h + bad("3.05", "inf", "296") << 3
                             << "DPD 'inf' is not a finite number";
    QTest::newRow("DPD 0") << "buoy.txt" << h + bad("3.05", "0.00", "296") << 3
                           << "DPD 0.00 is not above 0";
    QTest::newRow("MWD past 360") << "buoy.txt" << h + bad("3.05", "14.81", "400") << 3
                                  << "MWD 400 is not 0 to 360";
    QTest::newRow("MWD negative") << "buoy.txt" << h + bad("3.05", "14.81", "-10") << 3
                                  << "MWD -10 is not 0 to 360";
    QTest::newRow("MWD too large for a number")
        << "buoy.txt" << h + bad("3.05", "14.81", "1e999") << 3 << "MWD '1e999' is out of range";
    QTest::newRow("month 13") << "buoy.txt" << h + when("2015 13 01 00 50") << 3
                              << "month '13' is not 1 to 12";
    QTest::newRow("month MM") << "buoy.txt" << h + when("2015 MM 01 00 50") << 3
                              << "month 'MM' is not 1 to 12";
    QTest::newRow("29 February 1999")
        << "buoy.txt"
        << TwoDigit + "99 02 29 20 315 11.2 13.9  3.41 15.38  9.90  300 1021.3  11.1  12.4   "
                      "6.0 99.0\n"
        << 2 << "day '29' is not 1 to 28";
    QTest::newRow("31 April") << "buoy.txt" << h + when("2015 04 31 00 50") << 3
                              << "day '31' is not 1 to 30";
    QTest::newRow("hour 24") << "buoy.txt" << h + when("2015 12 31 24 50") << 3
                             << "hour '24' is not 0 to 23";
    QTest::newRow("minute 60") << "buoy.txt" << h + when("2015 12 31 23 60") << 3
                               << "minute '60' is not 0 to 59";
    QTest::newRow("a three-digit year") << "buoy.txt" << h + when("201 12 31 23 50") << 3
                                        << "year '201' is not a two- or four-digit year";
    QTest::newRow("too few columns")
        << "buoy.txt" << h + good + "2015 12 31 20 50 310  9.1 11.4 3.05 14.81  9.12 296\n"
        << 4 << "12 values where the header on line 1 names 18 columns";
    QTest::newRow("too many columns")
        << "buoy.txt" << h + good.chopped(1) + " 7\n"
        << 3 << "19 values where the header on line 1 names 18 columns";
    QTest::newRow("a line of binary")
        << "buoy.txt" << h + good + QByteArray("\x01\x02\xff\xfe\x00\x7f\n", 7) << 4
        << "1 value where the header on line 1 names 18 columns";
    QTest::newRow("header without WVHT")
        << "buoy.txt" << QByteArray("#YY MM DD hh mm WDIR WSPD GST DPD APD MWD\n") << 1
        << "the header has no WVHT column (significant wave height)";
    QTest::newRow("header without MWD, as the oldest files")
        << "buoy.txt"
        << QByteArray("YY MM DD hh WD WSPD GST WVHT DPD APD BAR ATMP WTMP DEWP VIS\n"
                      "85 06 01 00 280 5.1 6.3 1.20 8.33 5.90 1014.8 15.2 14.1 11.0 99.0\n")
        << 1 << "the header has no MWD column (the direction the waves come from)";
    QTest::newRow("header without DD") << "buoy.txt" << QByteArray("YYYY MM hh WVHT MWD\n") << 1
                                       << "the header has no DD column (day)";
    QTest::newRow("header naming WVHT twice")
        << "buoy.txt" << QByteArray("#YY MM DD hh mm WVHT MWD WVHT\n") << 1
        << "the header names WVHT twice";
    QTest::newRow("header naming YY and YYYY")
        << "buoy.txt" << QByteArray("#YY MM DD hh mm WVHT MWD YYYY\n") << 1
        << "the header names both YY and YYYY";
    QTest::newRow("a later header without MWD")
        << "buoy.txt" << h + good + good + QByteArray(TwoDigit).replace(" MWD", "") << 5
        << "the header has no MWD column (the direction "
           "the waves come from)";
    QTest::newRow("CRLF: the line counted once")
        << "buoy.txt" << QByteArray(h + good + bad("abc", "14.81", "296")).replace("\n", "\r\n")
        << 4 << "WVHT 'abc' is not a number";
    QTest::newRow("CR alone: the line counted")
        << "buoy.txt" << QByteArray(h + good + bad("abc", "14.81", "296")).replace("\n", "\r") << 4
        << "WVHT 'abc' is not a number";
    QTest::newRow("header and units only") << "buoy.txt" << h << 0 << "no records after the header";
    QTest::newRow("every record skipped")
        << "buoy.txt" << h + bad("99.00", "99.00", "999") + bad("MM", "MM", "MM") << 0
        << "no record has both a wave height and a direction (2 skipped)";

    // Climate tables.
    const QByteArray t = "direction,height,frequency\n";
    QTest::newRow("direction past 360") << "climate.csv" << t + "270,1,10\n400,1,10\n"
                                        << 3 << "direction 400 is not 0 to 360";
    QTest::newRow("direction negative") << "climate.csv" << t + "-5,1,10\n"
                                        << 2 << "direction -5 is not 0 to 360";
    QTest::newRow("direction not a number") << "climate.csv" << t + "west,1,10\n"
                                            << 2 << "direction 'west' is not a number";
    QTest::newRow("direction empty") << "climate.csv" << t + ",1,10\n" << 2 << "direction is empty";
    QTest::newRow("height negative") << "climate.csv" << t + "270,-0.5,10\n"
                                     << 2 << "height -0.5 is negative";
    QTest::newRow("height nan") << "climate.csv" << t + "270,NaN,10\n"
                                << 2 << "height 'NaN' is not a finite number";
    QTest::newRow("height too large for a number") << "climate.csv" << t + "270,1e999,10\n"
                                                   << 2 << "height '1e999' is out of range";
    QTest::newRow("frequency negative") << "climate.csv" << t + "270,1,-3\n"
                                        << 2 << "frequency -3 is negative";
    QTest::newRow("frequency infinite") << "climate.csv" << t + "270,1,inf\n"
                                        << 2 << "frequency 'inf' is not a finite number";
    QTest::newRow("period 0") << "climate.csv"
                              << QByteArray("direction,height,frequency,period\n270,1,10,0\n") << 2
                              << "period 0 is not above 0";
    QTest::newRow("a row with too few columns") << "climate.csv" << t + "270,1,10\n270,1\n"
                                                << 3
                                                << "2 values where the header on line 1 names 3 "
                                                   "columns";
    QTest::newRow("a row with too many columns") << "climate.csv" << t + "270,1,10,\n"
                                                 << 2
                                                 << "4 values where the header on line 1 names "
                                                    "3 columns";
    QTest::newRow("header without frequency") << "climate.csv" << QByteArray("direction,height\n")
                                              << 1 << "the header has no frequency column";
    QTest::newRow("header with an unknown column")
        << "climate.csv" << QByteArray("direction,height,frequency,speed\n") << 1
        << "unknown column 'speed' (a climate table has direction, height, frequency and "
           "optionally period)";
    QTest::newRow("header naming height twice")
        << "climate.csv" << QByteArray("direction,height,frequency,Height\n") << 1
        << "the header names height twice";
    QTest::newRow("table: CRLF, the line counted once")
        << "climate.csv" << QByteArray(t + "270,1,10\n400,1,10\n").replace("\n", "\r\n") << 3
        << "direction 400 is not 0 to 360";
    QTest::newRow("header only") << "climate.csv" << t << 0 << "no rows after the header";
    QTest::newRow("every frequency 0") << "climate.csv" << t + "270,1,0\n280,2,0\n"
                                       << 0 << "every frequency is 0";
}

void ClimateTextTest::badFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, text);
    QFETCH(int, line);
    QFETCH(QString, what);

    WaveClimate climate;
    climate.recordsRead = 99; // left alone on failure
    std::string error;
    QVERIFY(!Read(text, climate, error, name.toStdString()));
    const QString expected =
        name + ": " + (line ? QStringLiteral("line %1: ").arg(line) : "") + what;
    QCOMPARE(QString::fromStdString(error), expected);
    QCOMPARE(climate.recordsRead, std::size_t(99));
}

void ClimateTextTest::hugeLinesGiveShortErrors_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("start");

    constexpr int huge = 16 << 20;
    QTest::newRow("a record of one huge value") << Historical + QByteArray(huge, '7') + "\n"
                                                << "climate.txt: line 3: 1 value where";
    QTest::newRow("a huge number in WVHT")
        << Historical + Record(QByteArray(huge, '1'), "14.81", "296")
        << "climate.txt: line 3: WVHT '1111111111";
    QTest::newRow("a header of millions of columns")
        << "#YY " + QByteArray(huge, 'X').replace(QByteArray(4, 'X'), "XX  ") + "\n"
        << "climate.txt: line 1: the header has no MM column";
    QTest::newRow("a table row of millions of commas")
        << "direction,height,frequency\n" + QByteArray(huge, ',')
        << "climate.txt: line 2: 16777217 values";
}

void ClimateTextTest::hugeLinesGiveShortErrors()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, start);
    WaveClimate climate;
    std::string error;
    QVERIFY(!Read(text, climate, error));
    QVERIFY2(QString::fromStdString(error).startsWith(start), error.c_str());
    QVERIFY2(error.size() < 200, error.c_str());
}

void ClimateTextTest::garbageNeverBreaksTheReader()
{
    // Good files with bytes changed, cut or doubled, seeded so a failure comes back the same:
    // each reads or is refused with one line naming the file, and what reads is in range.
    const QByteArray seeds[] = {
        Realtime + "2024 01 15 12 50 300  8.0 10.0   2.4    14   8.1 295 1018.2  13.1  13.6   "
                   "9.8   MM -0.6    MM\n",
        Historical + GoodRecord + Record("99.00", "99.00", "999") + GoodRecord,
        TwoDigit + "98 12 31 20 315 11.2 13.9  3.41 15.38  9.90  300 1021.3  11.1  12.4   6.0 "
                   "99.0\n",
        "direction,height,frequency,period\n270,1.0,120,10\n300,2.5,80,12.5\n",
    };
    QRandomGenerator random(20240115);
    const QByteArray bytes("0123456789.-+eE,# \t\r\nMWVHTDPYmh9\x00\xff", 34);
    int read = 0;
    for (int round = 0; round < 4000; ++round) {
        QByteArray text = seeds[round % 4];
        const int changes = 1 + random.bounded(4);
        for (int i = 0; i < changes && !text.isEmpty(); ++i) {
            const int at = random.bounded(int(text.size()));
            switch (random.bounded(3)) {
            case 0:
                text[at] = bytes[random.bounded(int(bytes.size()))];
                break;
            case 1:
                text.remove(at, random.bounded(1, 40));
                break;
            default:
                text.insert(at, text.mid(random.bounded(int(text.size())), random.bounded(1, 40)));
            }
        }
        WaveClimate climate;
        std::string error;
        if (Read(text, climate, error)) {
            ++read;
            QVERIFY(!climate.records.empty());
            for (const ClimateRecord &record : climate.records) {
                QVERIFY2(record.direction >= 0 && record.direction < 360, text.constData());
                QVERIFY2(std::isfinite(record.height) && record.height >= 0, text.constData());
                QVERIFY2(std::isfinite(record.weight) && record.weight >= 0, text.constData());
                QVERIFY(!record.period || (std::isfinite(*record.period) && *record.period > 0));
            }
        } else {
            QVERIFY2(error.starts_with("climate.txt: "), error.c_str());
            QVERIFY2(error.find_first_of("\r\n") == std::string::npos, error.c_str());
            QVERIFY2(error.size() < 200, error.c_str());
        }
    }
    // Both ways were taken: the changes neither all broke the files nor all missed.
    QVERIFY(read > 100);
    QVERIFY(read < 3900);
}

void ClimateTextTest::skippedRecordsLine_data()
{
    QTest::addColumn<int>("withoutHeight");
    QTest::addColumn<int>("withoutDirection");
    QTest::addColumn<QString>("line");
    QTest::newRow("none") << 0 << 0 << "";
    QTest::newRow("one") << 0 << 1 << "skipped 1 record without a wave height or direction";
    QTest::newRow("both kinds together")
        << 7 << 5 << "skipped 12 records without a wave height or direction";
}

void ClimateTextTest::skippedRecordsLine()
{
    QFETCH(int, withoutHeight);
    QFETCH(int, withoutDirection);
    QFETCH(QString, line);
    WaveClimate climate;
    climate.skippedWithoutHeight = std::size_t(withoutHeight);
    climate.skippedWithoutDirection = std::size_t(withoutDirection);
    QCOMPARE(QString::fromStdString(SkippedRecordsLine(climate)), line);
}

QTEST_APPLESS_MAIN(ClimateTextTest)
#include "ClimateTextTest.moc"
