#include "CliDispatcher.h"
#include "TableCommand.h"

#include <QTest>

#include <sstream>

namespace {

QStringList EchoedArguments;

int Echo(const QStringList &arguments, std::ostream &out, std::ostream &)
{
    EchoedArguments = arguments;
    out << "echo\n";
    return 7;
}

const CliCommand Commands[] = {
    {"table", "print the table", RunTableCommand},
    {"echo", "repeat the arguments", Echo},
};

struct CliRun
{
    int status = -1;
    QString out;
    QString err;
};

CliRun Run(const QStringList &arguments)
{
    std::ostringstream out;
    std::ostringstream err;
    CliRun run;
    run.status = RunCli(Commands, arguments, out, err);
    run.out = QString::fromStdString(out.str());
    run.err = QString::fromStdString(err.str());
    return run;
}

} // namespace

class CliDispatcherTest : public QObject
{
    Q_OBJECT

  private slots:
    void init() { EchoedArguments.clear(); }

    void missingOrUnknownSubcommand_data();
    void missingOrUnknownSubcommand();
    void passesTheRestToTheSubcommand();
    void runsTheTable();
    void helpListsTheSubcommands_data();
    void helpListsTheSubcommands();
};

void CliDispatcherTest::missingOrUnknownSubcommand_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");

    QTest::newRow("nothing") << QStringList{} << "subcommand";
    QTest::newRow("unknown") << QStringList{"render2", "--height", "3"} << "'render2'";
    QTest::newRow("case matters") << QStringList{"Table"} << "'Table'";
    QTest::newRow("line break") << QStringList{"ta\nble"} << "'ta?ble'";
    QTest::newRow("empty name") << QStringList{""} << "''";
    QTest::newRow("option first") << QStringList{"--height", "3", "table"} << "'--height'";
}

void CliDispatcherTest::missingOrUnknownSubcommand()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);

    const CliRun run = Run(arguments);
    QCOMPARE(run.status, 2);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(run.err.contains(named), qPrintable(run.err));
    QCOMPARE(run.err.count(u'\n'), 1);
    QVERIFY(EchoedArguments.isEmpty());
}

void CliDispatcherTest::passesTheRestToTheSubcommand()
{
    const CliRun run = Run({"echo", "--height", "3", "table"});
    QCOMPARE(run.status, 7);
    QCOMPARE(run.out, QStringLiteral("echo\n"));
    QCOMPARE(EchoedArguments, (QStringList{"--height", "3", "table"}));
}

void CliDispatcherTest::runsTheTable()
{
    const CliRun good = Run({"table", "--direction", "270", "--height", "30"});
    QCOMPARE(good.status, 0);
    QVERIFY(good.err.isEmpty());
    QVERIFY(good.out.startsWith(QStringLiteral("segment,bearing,offset,height,level,colour\n0,")));

    const CliRun bad = Run({"table", "--height", "31x"});
    QCOMPARE(bad.status, 2);
    QVERIFY(bad.out.isEmpty());
    QVERIFY(bad.err.contains(QStringLiteral("--height")));
}

void CliDispatcherTest::helpListsTheSubcommands_data()
{
    QTest::addColumn<QString>("flag");
    QTest::newRow("--help") << "--help";
    QTest::newRow("-h") << "-h";
}

void CliDispatcherTest::helpListsTheSubcommands()
{
    QFETCH(QString, flag);

    const CliRun run = Run({flag});
    QCOMPARE(run.status, 0);
    QVERIFY(run.err.isEmpty());
    QVERIFY(run.out.startsWith(QStringLiteral("Usage: swellchart-cli <command>")));
    QVERIFY(run.out.contains(QStringLiteral("  table  print the table\n")));
    QVERIFY(run.out.contains(QStringLiteral("  echo   repeat the arguments\n")));
}

QTEST_GUILESS_MAIN(CliDispatcherTest)
#include "CliDispatcherTest.moc"
