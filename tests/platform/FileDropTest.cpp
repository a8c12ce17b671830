#include "Exception.h"
#include "FormSurface.h"
#include "FormWindow.h"
#include "TButton.h"
#include "TEdit.h"
#include "TForm.h"

#include <QLineEdit>
#include <QMimeData>
#include <QWindow>
#include <QtTest>

#include <string>
#include <vector>

namespace {

// What a drag carries: file paths become local file addresses; other addresses stay as given.
std::unique_ptr<QMimeData> Carrying(const QStringList &paths, const QStringList &addresses = {})
{
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    for (const QString &address : addresses)
        urls << QUrl(address);
    auto data = std::make_unique<QMimeData>();
    data->setUrls(urls);
    return data;
}

} // namespace

class FileDropTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TForm> form;
    TButton *button = nullptr;
    TEdit *edit = nullptr;
    std::vector<std::string> dropped;
    std::vector<std::string> failures;

    // Drags the data over the window at a client point, as the window system delivers it to
    // the window: the widget under the pointer, or the nearest one above it that takes drops,
    // gets it. True when the drag was let in.
    bool DragOver(const QMimeData &data, QPoint at)
    {
        QWindow *window = form->Window()->windowHandle();
        const QPoint point = form->Surface()->mapTo(form->Window(), at);
        QDragEnterEvent enter(point, Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(window, &enter);
        if (!enter.isAccepted())
            return false;
        QDragMoveEvent move(point, Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton,
                            Qt::NoModifier);
        QApplication::sendEvent(window, &move);
        return move.isAccepted();
    }
    void DropOn(const QMimeData &data, QPoint at)
    {
        const QPoint point = form->Surface()->mapTo(form->Window(), at);
        QDropEvent drop(point, Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton,
                        Qt::NoModifier);
        QApplication::sendEvent(form->Window()->windowHandle(), &drop);
    }
    // What the handler was given once the loop has turned after a drop.
    std::vector<std::string> TakenAfterTheDrop()
    {
        QCoreApplication::processEvents();
        return dropped;
    }

  private slots:
    void init()
    {
        dropped.clear();
        failures.clear();
        form = std::make_unique<TForm>();
        form->Width = 300;
        form->Height = 200;
        auto created = std::make_unique<TButton>(*form);
        button = created.get();
        form->AddControl(std::move(created));
        button->SetBounds(150, 100, 80, 25);
        auto createdEdit = std::make_unique<TEdit>(*form);
        edit = createdEdit.get();
        form->AddControl(std::move(createdEdit));
        edit->SetBounds(10, 150, 120, 22);
        form->FileDropped = [this](const std::string &path) { dropped.push_back(path); };
        form->HandlerFailed = [this](const std::exception &error) {
            failures.emplace_back(error.what());
        };
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form->Window()));
    }
    void cleanup() { form.reset(); }

    void localFilesAreTakenFirstOnly_data()
    {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("taken");
        QTest::newRow("one file on the surface")
            << QStringList{"/tmp/coast lines/Bay.geojson"} << QPoint(20, 20)
            << "/tmp/coast lines/Bay.geojson";
        QTest::newRow("two files: the first") << QStringList{"/data/north.shp", "/data/south.shp"}
                                              << QPoint(20, 20) << "/data/north.shp";
        QTest::newRow("one file on a control")
            << QStringList{"/data/cape.gpkg"} << QPoint(160, 110) << "/data/cape.gpkg";
    }
    void localFilesAreTakenFirstOnly()
    {
        QFETCH(QStringList, paths);
        QFETCH(QPoint, at);
        QFETCH(QString, taken);
        const auto data = Carrying(paths);
        QVERIFY(DragOver(*data, at));
        QVERIFY(dropped.empty());
        DropOn(*data, at);
        QVERIFY(dropped.empty()); // the drop ends before the file is taken
        QCOMPARE(TakenAfterTheDrop(), std::vector<std::string>{taken.toStdString()});
        QVERIFY(failures.empty());
    }

    // A file manager's drag carries the file's path as text too, which an edit box would take.
    void fileOnAnEditBoxGoesToTheWindow()
    {
        auto data = Carrying({"/data/gulf.geojson"});
        data->setText("/data/gulf.geojson");
        QVERIFY(DragOver(*data, QPoint(30, 160)));
        DropOn(*data, QPoint(30, 160));
        QCOMPARE(TakenAfterTheDrop(), std::vector<std::string>{"/data/gulf.geojson"});
        QCOMPARE(static_cast<QLineEdit *>(edit->Widget())->text(), QString());

        // Without a handler the window takes no file, and the edit box has its own way with it.
        form->FileDropped = nullptr;
        QVERIFY(DragOver(*data, QPoint(30, 160)));
        DropOn(*data, QPoint(30, 160));
        QCOMPARE(static_cast<QLineEdit *>(edit->Widget())->text(), QString("/data/gulf.geojson"));
        QCOMPARE(TakenAfterTheDrop(), std::vector<std::string>{"/data/gulf.geojson"});
    }

    void dragWithoutLocalFileIsRefused_data()
    {
        QTest::addColumn<QStringList>("addresses");
        QTest::newRow("web address") << QStringList{"https://example.org/coast.geojson"};
        QTest::newRow("no address at all") << QStringList{};
    }
    void dragWithoutLocalFileIsRefused()
    {
        QFETCH(QStringList, addresses);
        const auto data = Carrying({}, addresses);
        QVERIFY(!DragOver(*data, QPoint(20, 20)));
        DropOn(*data, QPoint(20, 20));
        QVERIFY(TakenAfterTheDrop().empty());
    }

    void webAddressBeforeAFileLeavesTheFile()
    {
        const auto data = Carrying({"/data/bay.shp"}, {"https://example.org/coast.geojson"});
        QVERIFY(DragOver(*data, QPoint(20, 20)));
        DropOn(*data, QPoint(20, 20));
        QCOMPARE(TakenAfterTheDrop(), std::vector<std::string>{"/data/bay.shp"});
    }

    void windowWithoutHandlerTakesNoDrop()
    {
        form->FileDropped = nullptr;
        const auto data = Carrying({"/data/bay.shp"});
        QVERIFY(!DragOver(*data, QPoint(20, 20)));
        DropOn(*data, QPoint(20, 20));
        QVERIFY(TakenAfterTheDrop().empty());
        QVERIFY(failures.empty());

        // Set again, the next drag is let in.
        form->FileDropped = [this](const std::string &path) { dropped.push_back(path); };
        QVERIFY(DragOver(*data, QPoint(20, 20)));
        DropOn(*data, QPoint(20, 20));
        QCOMPARE(TakenAfterTheDrop(), std::vector<std::string>{"/data/bay.shp"});
    }

    void windowGoneBeforeTheLoopTurnsTakesNothing()
    {
        const auto data = Carrying({"/data/bay.shp"});
        QVERIFY(DragOver(*data, QPoint(20, 20)));
        DropOn(*data, QPoint(20, 20));
        form.reset();
        QCoreApplication::processEvents();
        QVERIFY(dropped.empty());
    }

    void handlerErrorGoesToHandlerFailed()
    {
        form->FileDropped = [](const std::string &path) { throw Exception("Cannot read " + path); };
        const auto data = Carrying({"/data/broken.geojson"});
        QVERIFY(DragOver(*data, QPoint(20, 20)));
        DropOn(*data, QPoint(20, 20));
        QVERIFY(TakenAfterTheDrop().empty());
        QCOMPARE(failures, std::vector<std::string>{"Cannot read /data/broken.geojson"});
        QVERIFY(form->Window()->isVisible());
    }
};

QTEST_MAIN(FileDropTest)
#include "FileDropTest.moc"
