#include "CoastFile.h"
#include "CoastTestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Run with SWELLCHART_COAST_MODULE naming a module that is not there: reading and writing say
// so in one line, and nothing crashes.
class CoastModuleMissingTest : public QObject
{
    Q_OBJECT

  private slots:
    void readingSaysTheModuleIsMissing();
    void writingSaysTheModuleIsMissing();
};

void CoastModuleMissingTest::readingSaysTheModuleIsMissing()
{
    CoastReadOptions options;
    options.path = TestCoast("half-moon-bay.geojson");
    CoastGeometry coast;
    std::string error;
    QVERIFY(!ReadCoastFile(options, coast, error));
    const QString line = QString::fromStdString(error);
    QVERIFY2(line.contains("GDAL module") && line.contains(qgetenv("SWELLCHART_COAST_MODULE")) &&
                 line.endsWith("is missing"),
             qPrintable(line));
    QVERIFY(!line.contains('\n'));
    AbandonCoastWrite(); // nothing loaded, nothing to remove
}

void CoastModuleMissingTest::writingSaysTheModuleIsMissing()
{
    QTemporaryDir dir;
    CoastExport data;
    data.path = dir.filePath("out.geojson").toStdString();
    std::string error;
    QVERIFY(!WriteCoastFile(data, error));
    QVERIFY2(QString::fromStdString(error).contains("GDAL module"), error.c_str());
    QVERIFY(QDir(dir.path()).isEmpty());
}

QTEST_GUILESS_MAIN(CoastModuleMissingTest)
#include "CoastModuleMissingTest.moc"
