// `table --smooth 0` on the test coasts, held to the hashes in tests/data/own-bearing-tables.txt:
// the tables the program wrote before bearings were taken over a length of shore, each segment
// with its own bearing, byte for byte. Recorded by scripts/make-own-bearing-hashes.
#include "CliProcess.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class OwnBearingTablesTest : public QObject
{
    Q_OBJECT

  private slots:
    void smoothZeroGivesTheRecordedTable_data();
    void smoothZeroGivesTheRecordedTable();
};

void OwnBearingTablesTest::smoothZeroGivesTheRecordedTable_data()
{
    QTest::addColumn<QByteArray>("hash");
    QTest::addColumn<QStringList>("arguments");

    QFile file(QStringLiteral(SWELL_TEST_DATA "/own-bearing-tables.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    int rows = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        QStringList fields = line.split(QLatin1Char('\t'));
        const QByteArray hash = fields.takeFirst().toLatin1();
        for (QString &field : fields)
            field.replace(QStringLiteral("@DATA@"), QStringLiteral(SWELL_TEST_DATA));
        const QString name = QString::number(++rows) + QLatin1Char(' ') + fields.join(' ');
        QTest::newRow(qPrintable(name.section(QLatin1Char('/'), -1)))
            << hash << (QStringList{QStringLiteral("table")} + fields);
    }
    QVERIFY(rows >= 12);
}

void OwnBearingTablesTest::smoothZeroGivesTheRecordedTable()
{
    QFETCH(QByteArray, hash);
    QFETCH(QStringList, arguments);

    QTemporaryDir folder;
    const CliRun own = RunCli(arguments + QStringList{"--smooth", "0"}, folder.path());
    QCOMPARE(own.status, 0);
    QVERIFY(own.out.count('\n') > 2);
    QCOMPARE(QCryptographicHash::hash(own.out, QCryptographicHash::Sha256).toHex(), hash);
}

QTEST_GUILESS_MAIN(OwnBearingTablesTest)
#include "OwnBearingTablesTest.moc"
