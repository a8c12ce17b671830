#include "CoastModel.h"
#include "CoastWindowFixture.h"
#include "DirectionRange.h"
#include "FileChooser.h"
#include "FormSurface.h"
#include "FormWindow.h"
#include "TApplication.h"

#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <algorithm>

namespace {

// Drags a file over the window at a client point and drops it there, as the window system
// delivers a drag from a file manager. True when the window let the drag in.
bool DropFile(TForm1 &form, const std::string &path, QPoint at)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
    QWindow *window = form.Window()->windowHandle();
    const QPoint point = form.Surface()->mapTo(form.Window(), at);
    const Qt::DropActions actions = Qt::CopyAction | Qt::LinkAction;
    QDragEnterEvent enter(point, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    QDragMoveEvent move(point, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &move);
    if (!enter.isAccepted() || !move.isAccepted())
        return false;
    QDropEvent drop(point, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
    return true;
}

QString CaptionFor(const QString &file)
{
    return Utf8("TORVALE \u2014 ") + file;
}

} // namespace

// Opening a coast file the ways a user does besides the command line: dropping it on the window,
// and Ctrl+O with the file dialog, here a substitute that answers at once.
class CoastOpeningTest : public QObject
{
    Q_OBJECT

    std::vector<QString> boxes;
    struct Asked
    {
        std::string title;
        std::vector<FileType> types;
    };
    std::vector<Asked> asked;

    void AnswerChooserWith(std::optional<std::string> answer)
    {
        SetFileChooser(
            [this, answer](const std::string &title, const std::vector<FileType> &types) {
                asked.push_back({title, types});
                return answer;
            });
    }

  private slots:
    void init()
    {
        boxes.clear();
        asked.clear();
        Application->SetExceptionPresenter(
            [this](const std::string &, const std::string &text) { boxes.push_back(Utf8(text)); });
    }
    void cleanup()
    {
        Application->SetExceptionPresenter(nullptr);
        SetFileChooser(nullptr);
    }

    // A coast file dropped anywhere on the window opens: on the chart, on the picture, on a
    // slider; over the built-in coast or over another coast file.
    void droppedFileOpens_data()
    {
        QTest::addColumn<QString>("first"); // empty: the built-in coast
        QTest::addColumn<QPoint>("at");
        QTest::newRow("on the built-in chart") << QString() << QPoint(150, 200);
        QTest::newRow("on the picture") << QString() << QPoint(500, 120);
        QTest::newRow("on the direction slider")
            << QString("half-moon-bay.geojson") << QPoint(560, 394);
        QTest::newRow("over another coast") << QString("cromer.geojson") << QPoint(100, 450);
    }
    void droppedFileOpens()
    {
        QFETCH(QString, first);
        QFETCH(QPoint, at);
        auto form = BuildWindow();
        QVERIFY(ShowWindow(*form));
        MoveSliderTo(form->TrackBarWaveHeight, 30);
        if (!first.isEmpty()) {
            std::string error;
            QVERIFY2(form->Map->OpenCoast(ReadWhole(TestCoast(first)), error), error.c_str());
        }
        const WindowLook before = WindowLook::Of(*form);

        QVERIFY(DropFile(*form, TestCoast("lennox-head.geojson"), at));
        QTRY_COMPARE(Utf8(form->Caption), CaptionFor("lennox-head.geojson"));
        QVERIFY(boxes.empty());
        QVERIFY(Form1->Map->Coast() != nullptr);
        QVERIFY(Form1->Map->Coast() != before.coast);
        QCOMPARE(Form1->Map->Coast()->coast.name, std::string("lennox-head.geojson"));
        // Turned to the east, the way the beach faces, and drawn.
        const TTrackBar &slider = *form->TrackBarWindDirection;
        QVERIFY2(slider.Position > 45 && slider.Position < 135,
                 qPrintable(QString::number(slider.Position)));
        QVERIFY(ChartOverNavy(*form) != before.chart);
        QVERIFY(std::string(form->EditBoxMaxAmp->Text) != "0");
    }

    // A dropped file that is no coast: one box, and the coast on screen stays.
    void droppedBadFileLeavesTheCoast()
    {
        QTemporaryDir folder;
        const QString notes = folder.filePath("tides.geojson");
        QFile file(notes);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("High water 06:12, low water 12:30\n");
        file.close();

        auto form = BuildWindow();
        QVERIFY(ShowWindow(*form));
        std::string error;
        QVERIFY2(form->Map->OpenCoast(ReadWhole(TestCoast("jeffreys-bay.kml")), error),
                 error.c_str());
        MoveSliderTo(form->TrackBarWaveHeight, 30);
        const WindowLook before = WindowLook::Of(*form);

        QVERIFY(DropFile(*form, notes.toStdString(), QPoint(150, 200)));
        QTRY_COMPARE(boxes.size(), std::size_t(1));
        QVERIFY2(boxes[0].startsWith(notes + ": "), qPrintable(boxes[0]));
        QTest::qWait(50);
        QCOMPARE(boxes.size(), std::size_t(1));
        const WindowLook after = WindowLook::Of(*form);
        QCOMPARE(Utf8(after.caption), CaptionFor("jeffreys-bay.kml"));
        CompareLooks(after, before);
        QVERIFY(!QTest::currentTestFailed());
    }

    // Ctrl+O, pressed wherever the keyboard is, asks for one file of the GIS kinds and opens
    // the one chosen.
    void ctrlOOpensTheChosenFile_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("file");
        QTest::newRow("from the direction slider") << "direction slider"
                                                   << "cromer.geojson";
        QTest::newRow("from the height edit box") << "height box"
                                                  << "rottnest-utm.shp";
        QTest::newRow("a KML from the window") << "window"
                                               << "jeffreys-bay.kml";
    }
    void ctrlOOpensTheChosenFile()
    {
        QFETCH(QString, focus);
        QFETCH(QString, file);
        auto form = BuildWindow();
        QVERIFY(ShowWindow(*form));
        AnswerChooserWith(TestCoast(file));
        QWidget *target = focus == "direction slider" ? form->TrackBarWindDirection->Widget()
                          : focus == "height box"     ? form->EditBoxWaveHeight->Widget()
                                                      : static_cast<QWidget *>(form->Window());
        QTest::keyClick(target, Qt::Key_O, Qt::ControlModifier);

        QTRY_COMPARE(Utf8(form->Caption), CaptionFor(file));
        QCOMPARE(asked.size(), std::size_t(1));
        QVERIFY(boxes.empty());
        QVERIFY(Form1->Map->Coast() != nullptr);
        CoastRun apart;
        QVERIFY(ReadApart(ReadWhole(TestCoast(file)), apart));
        QCOMPARE(Form1->Map->Coast()->coast.size(), apart.coast.size());

        // The dialog offers the kinds of file the test coasts are.
        QStringList patterns;
        for (const FileType &type : asked[0].types)
            for (const std::string &pattern : type.patterns)
                patterns << QString::fromStdString(pattern);
        for (const char *pattern : {"*.geojson", "*.gpkg", "*.shp", "*.kml"})
            QVERIFY2(patterns.contains(pattern), qPrintable(patterns.join(' ')));
    }

    // A cancelled dialog changes nothing: not the built-in coast, not a coast file on screen.
    void cancelledChooserChangesNothing_data()
    {
        QTest::addColumn<QString>("shown"); // empty: the built-in coast
        QTest::newRow("built-in coast") << QString();
        QTest::newRow("coast file") << QString("lennox-head.geojson");
    }
    void cancelledChooserChangesNothing()
    {
        QFETCH(QString, shown);
        auto form = BuildWindow();
        QVERIFY(ShowWindow(*form));
        MoveSliderTo(form->TrackBarWaveHeight, 30);
        MoveSliderTo(form->TrackBarWindDirection, form->TrackBarWindDirection->Min + 30);
        if (!shown.isEmpty()) {
            std::string error;
            QVERIFY2(form->Map->OpenCoast(ReadWhole(TestCoast(shown)), error), error.c_str());
        }
        const WindowLook before = WindowLook::Of(*form);
        AnswerChooserWith(std::nullopt);

        QTest::keyClick(form->TrackBarWindDirection->Widget(), Qt::Key_O, Qt::ControlModifier);
        QTRY_COMPARE(asked.size(), std::size_t(1));
        QApplication::processEvents();

        const WindowLook after = WindowLook::Of(*form);
        QVERIFY(boxes.empty());
        CompareLooks(after, before);
        QVERIFY(!QTest::currentTestFailed());
    }

    // A dropped file is read as the coast on screen was: with shelter off from the command
    // line, the next coast has none either.
    void droppedFileKeepsTheShelterSetting()
    {
        CoastOptions options = ReadWhole(TestCoast("cromer.geojson"));
        options.shelter.fetchKm = 0;
        options.read.reachKm = 0;
        CoastToOpenAtStart = options;
        auto form = BuildWindow();
        QVERIFY(ShowWindow(*form));
        QTRY_COMPARE(Utf8(form->Caption), CaptionFor("cromer.geojson"));

        QVERIFY(DropFile(*form, TestCoast("half-moon-bay.geojson"), QPoint(150, 200)));
        QTRY_COMPARE(Utf8(form->Caption), CaptionFor("half-moon-bay.geojson"));
        QTest::keyClick(form->TrackBarWindDirection->Widget(), Qt::Key_End);
        const std::vector<double> &sheltered = Form1->Map->Coast()->coast.sheltered;
        QVERIFY(std::all_of(sheltered.begin(), sheltered.end(),
                            [](double share) { return share == 0; }));
        // Read with shelter, the point keeps some of that swell off the bay.
        CoastRun apart;
        QVERIFY(ReadApart(ReadWhole(TestCoast("half-moon-bay.geojson")), apart));
        apart.Evaluate(SwellDirection, SeaWaveHeight);
        QVERIFY(std::any_of(apart.coast.sheltered.begin(), apart.coast.sheltered.end(),
                            [](double share) { return share > 0; }));
    }
};

QTEST_MAIN(CoastOpeningTest)
#include "CoastOpeningTest.moc"
