#include "CoastCommands.h"
#include "CsvRows.h"
#include "ExposureCommand.h"
#include "FetchCommand.h"
#include "SweepCommand.h"
#include "TableCommand.h"

#include <QTest>

#include <algorithm>
#include <charconv>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// A real coast cut into tiles with --bbox: each command's tiles joined give the whole run's
// output, byte for byte, row for row.
class TilesJoinTest : public QObject
{
    Q_OBJECT

  private slots:
    void joinedTilesGiveTheWholeRun_data();
    void joinedTilesGiveTheWholeRun();
};

namespace {

using Command = int (*)(const QStringList &, std::ostream &, std::ostream &);

QString Data(const char *path)
{
    return QStringLiteral(SWELL_TEST_DATA "/") + QString::fromLatin1(path);
}

std::string Run(Command command, const QStringList &arguments)
{
    std::ostringstream out, err;
    const int status = command(arguments, out, err);
    if (status != 0)
        qFatal("%s: exit %d: %s", qPrintable(arguments.join(' ')), status, err.str().c_str());
    return out.str();
}

std::string FirstLine(const std::string &csv)
{
    return csv.substr(0, csv.find('\n') + 1);
}

long long SegmentOf(const std::string &line)
{
    long long id = -1;
    std::from_chars(line.data(), line.data() + line.size(), id);
    return id;
}

// Tiles of one segment per row joined as one would: the header once, then every tile's rows
// sorted by segment, a segment's own rows kept in their order.
std::string JoinRows(const std::vector<std::string> &tiles)
{
    std::vector<std::string> rows;
    for (const std::string &tile : tiles) {
        std::istringstream lines(tile.substr(FirstLine(tile).size()));
        for (std::string line; std::getline(lines, line);)
            rows.push_back(line + '\n');
    }
    std::stable_sort(rows.begin(), rows.end(), [](const std::string &a, const std::string &b) {
        return SegmentOf(a) < SegmentOf(b);
    });
    std::string joined = FirstLine(tiles.front());
    for (const std::string &row : rows)
        joined += row;
    return joined;
}

// Sweeps joined side by side: a direction's row takes every tile's segment columns, in the
// segments' order, and the largest of the tiles' max.
std::string JoinColumns(const std::vector<std::string> &tiles)
{
    std::vector<std::vector<std::vector<std::string>>> tables;
    for (const std::string &tile : tiles)
        tables.push_back(CsvRows(tile));
    std::map<long long, std::vector<std::string>> columns; // segment -> its cells, header first
    for (const auto &table : tables)
        for (std::size_t c = 2; c < table[0].size(); ++c) {
            std::vector<std::string> &cells = columns[std::stoll(table[0][c].substr(1))];
            for (const auto &row : table)
                cells.push_back(row[c]);
        }
    std::string joined;
    for (std::size_t r = 0; r < tables[0].size(); ++r) {
        std::string max = tables[0][r][1];
        for (const auto &table : tables)
            if (r > 0 && std::stod(table[r][1]) > std::stod(max))
                max = table[r][1];
        joined += tables[0][r][0] + ',' + max;
        for (const auto &[segment, cells] : columns)
            joined += ',' + cells[r];
        joined += '\n';
    }
    return joined;
}

const QString SantaBarbara = Data("coasts/santa-barbara-channel.geojson");
const QString Monterey = Data("coasts/monterey-bay.geojson");

// 2 by 2 about a point on the coast, and 3 by 1 with edges across the mainland's dense shore.
const QStringList SantaBarbara2x2{"-121,33,-119.7,34.4", "-119.7,33,-118,34.4",
                                  "-121,34.4,-119.7,35", "-119.7,34.4,-118,35"};
const QStringList SantaBarbara3x1{"-121,33,-120,35", "-120,33,-119.5,35", "-119.5,33,-118,35"};
// The edges through the peninsula and through the bay's northern shore.
const QStringList Monterey2x2{"-122,36.5,-121.9,36.625", "-121.9,36.5,-121.8,36.625",
                              "-122,36.625,-121.9,36.75", "-121.9,36.625,-121.8,36.75"};

} // namespace

void TilesJoinTest::joinedTilesGiveTheWholeRun_data()
{
    QTest::addColumn<void *>("command");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("tiles");
    QTest::addColumn<bool>("byColumns");

    const auto add = [](const char *name, Command command, const QStringList &arguments,
                        const QStringList &tiles, bool byColumns = false) {
        QTest::newRow(name) << reinterpret_cast<void *>(command) << arguments << tiles << byColumns;
    };
    const QString climate = Data("climate/table.csv");
    const QString buoy = Data("climate/historical-2015.txt");
    add("table 2x2", RunTableCommand,
        {"--coast", SantaBarbara, "--direction", "250", "--height", "10"}, SantaBarbara2x2);
    add("table 3x1 spread", RunTableCommand,
        {"--coast", SantaBarbara, "--direction", "200", "--height", "3", "--spread", "20"},
        SantaBarbara3x1);
    add("fetch 2x2", RunFetchCommand, {"--coast", SantaBarbara, "--step", "45"}, SantaBarbara2x2);
    add("fetch 3x1", RunFetchCommand, {"--coast", SantaBarbara, "--step", "45"}, SantaBarbara3x1);
    add("fetch monterey spread", RunFetchCommand,
        {"--coast", Monterey, "--step", "30", "--spread", "10"}, Monterey2x2);
    add("exposure 2x2", RunExposureCommand, {"--coast", SantaBarbara, "--climate", climate},
        SantaBarbara2x2);
    add("exposure 3x1 buoy", RunExposureCommand,
        {"--coast", SantaBarbara, "--climate", buoy, "--above", "0.3"}, SantaBarbara3x1);
    add("swell-window 3x1", RunSwellWindowCommand, {"--coast", SantaBarbara}, SantaBarbara3x1);
    add("sweep 2x2", RunSweepCommand, {"--coast", SantaBarbara, "--height", "10"}, SantaBarbara2x2,
        true);
    add("sweep monterey", RunSweepCommand, {"--coast", Monterey, "--height", "10"}, Monterey2x2,
        true);
}

void TilesJoinTest::joinedTilesGiveTheWholeRun()
{
    QFETCH(void *, command);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, tiles);
    QFETCH(bool, byColumns);
    const Command run = reinterpret_cast<Command>(command);

    const std::string whole = Run(run, arguments);
    std::vector<std::string> outputs;
    for (const QString &tile : tiles) {
        outputs.push_back(Run(run, arguments + QStringList{"--bbox", tile}));
        // Every tile holds some of the coast, so no case passes on empty tiles.
        QVERIFY2(CsvRows(outputs.back()).size() > 1, qPrintable(tile));
        if (!byColumns)
            QCOMPARE(FirstLine(outputs.back()), FirstLine(whole));
    }
    const std::string joined = byColumns ? JoinColumns(outputs) : JoinRows(outputs);
    QVERIFY(CsvRows(whole).size() > 10);
    QCOMPARE(joined, whole);
}

QTEST_GUILESS_MAIN(TilesJoinTest)
#include "TilesJoinTest.moc"
