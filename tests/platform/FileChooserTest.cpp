/*
 * Checks how a file to open is asked for: the filter string built from a list of file types, a
 * substitute function that answers in place of the dialog, and the dialog itself. The substitute
 * set by SetFileChooser() outlives a single call, so it is removed after each test. The dialog
 * test relies on the main form that main() creates and shows before the tests run. Because asking
 * blocks until the dialog closes, the answer there comes from a timer that runs inside the
 * dialog's own event loop.
 */
#include "FileChooser.h"
#include "FileDialogFilters.h"
#include "FormWindow.h"
#include "TApplication.h"
#include "TForm.h"

#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>
#include <string>
#include <vector>

using FileTypes = std::vector<FileType>;
// Makes the list known to Qt's meta-type system, through which addColumn() and QFETCH pass it. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(FileTypes)

namespace {

struct Question
{
    std::string Title;
    std::vector<FileType> Types;
};

// What the file dialog showed when it came up, and what it was answered.
struct DialogSeen
{
    QWidget *Parent = nullptr;
    QString Title;
    QStringList Filters;
    // This and the next two defaults are the opposite of what the test expects, so a dialog that
    // never came up fails the comparisons.
    QFileDialog::FileMode Mode = QFileDialog::AnyFile;
    QFileDialog::AcceptMode Accept = QFileDialog::AcceptSave;
    bool Modal = false;
};

// Answers the first file dialog to come up: picks the file, or cancels when there is none.
DialogSeen AnswerDialog(const std::function<void()> &ask, const QString &pick)
{
    DialogSeen seen;
    QTimer answerer;
    bool answered = false;
    // Capturing the locals by reference holds because the timer is stopped and destroyed before
    // they go.
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        // Until the dialog is the active modal widget, a tick does nothing and the next one, 10 ms
        // later, tries again. After the answer, later ticks leave the dialog alone.
        if (!dialog || answered)
            return;
        answered = true;
        // Read before the dialog is answered, since it may no longer exist once ask() returns.
        seen = {dialog->parentWidget(), dialog->windowTitle(), dialog->nameFilters(),
                dialog->fileMode(),     dialog->acceptMode(),  dialog->isModal()};
        if (pick.isEmpty()) {
            dialog->reject();
        } else {
            dialog->selectFile(pick);
            // accept() is protected in QFileDialog but public in QDialog; being virtual, the call
            // through the base still runs the file dialog's version.
            static_cast<QDialog *>(dialog)->accept(); // as the Open button does
        }
    });
    answerer.start(10);
    ask();
    answerer.stop();
    return seen;
}

} // namespace

class FileChooserTest : public QObject
{
    Q_OBJECT

    const std::vector<FileType> coastTypes{{"GeoJSON", {"*.geojson", "*.json"}},
                                           {"ESRI Shapefile", {"*.shp"}}};

  private slots:
    // Also keeps a substitute that captured a test's locals from being called after they are gone.
    void cleanup() { SetFileChooser(nullptr); }

    void filtersListEveryTypeBetweenAllSupportedAndAllFiles_data()
    {
        QTest::addColumn<FileTypes>("types");
        QTest::addColumn<QString>("filters");
        QTest::newRow("one type, one pattern")
            << FileTypes{{"GeoPackage", {"*.gpkg"}}}
            << "All supported files (*.gpkg);;GeoPackage (*.gpkg);;All files (*)";
        QTest::newRow("names with spaces, several patterns")
            << FileTypes{{"GeoJSON", {"*.geojson", "*.json"}}, {"ESRI Shapefile", {"*.shp"}}}
            << "All supported files (*.geojson *.json *.shp);;GeoJSON (*.geojson *.json);;"
               "ESRI Shapefile (*.shp);;All files (*)";
        // Patterns keep the order of their first appearance: *.json comes from GeoJSON, then
        // TopoJSON adds only *.topojson. TopoJSON's own entry still lists both.
        QTest::newRow("a pattern shared by two types is listed once in all supported")
            << FileTypes{{"GeoJSON", {"*.json"}}, {"TopoJSON", {"*.topojson", "*.json"}}}
            << "All supported files (*.json *.topojson);;GeoJSON (*.json);;"
               "TopoJSON (*.topojson *.json);;All files (*)";
        QTest::newRow("no types at all") << FileTypes{} << "All files (*)";
        QTest::newRow("a type without patterns is left out")
            << FileTypes{{"Nothing", {}}, {"KML", {"*.kml"}}}
            << "All supported files (*.kml);;KML (*.kml);;All files (*)";
        // Qt splits a filter string at each double semicolon, so this name would become two
        // entries; a single semicolon is expected in its place.
        QTest::newRow("a name that would split the list")
            << FileTypes{{"Lines;;Points", {"*.csv"}}}
            << "All supported files (*.csv);;Lines;Points (*.csv);;All files (*)";
    }
    void filtersListEveryTypeBetweenAllSupportedAndAllFiles()
    {
        QFETCH(FileTypes, types);
        QFETCH(QString, filters);
        QCOMPARE(FileDialogFilters(types), filters);
    }

    void substituteIsAskedAndItsAnswerReturned_data()
    {
        QTest::addColumn<QString>("answer"); // empty: the user cancels
        QTest::newRow("a file") << "/home/surfer/coasts/Bay of Plenty.geojson";
        QTest::newRow("cancelled") << "";
    }
    void substituteIsAskedAndItsAnswerReturned()
    {
        QFETCH(QString, answer);
        std::vector<Question> asked;
        SetFileChooser([&](const std::string &title, const std::vector<FileType> &types) {
            asked.push_back({title, types});
            // An empty answer in the table stands for cancelling and becomes an empty optional,
            // not an empty path.
            return answer.isEmpty() ? std::nullopt : std::optional(answer.toStdString());
        });
        const std::optional<std::string> chosen = ChooseFileToOpen("Open a coast", coastTypes);
        QCOMPARE(int(asked.size()), 1);
        QCOMPARE(asked[0].Title, std::string("Open a coast"));
        QCOMPARE(int(asked[0].Types.size()), 2);
        QCOMPARE(asked[0].Types[1].description, std::string("ESRI Shapefile"));
        // The substitute gets the types as they were given, not the filter string made for the
        // dialog.
        QCOMPARE(asked[0].Types[0].patterns, (std::vector<std::string>{"*.geojson", "*.json"}));
        if (answer.isEmpty())
            QVERIFY(!chosen);
        else
            QCOMPARE(chosen, std::optional(answer.toStdString()));
    }

    void withoutSubstituteAModalDialogOverTheMainWindowAsks_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("a file picked") << false;
        QTest::newRow("cancelled") << true;
    }
    void withoutSubstituteAModalDialogOverTheMainWindowAsks()
    {
        QFETCH(bool, cancel);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath("north coast.geojson");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file has to be there: in ExistingFile mode the dialog does not accept a name that
        // does not exist.
        file.write("{}");
        file.close();

        TForm *mainForm = Application->MainForm();
        QVERIFY(mainForm);
        // Starts with a value so that a cancelled dialog, which must leave it empty, can be told
        // from a question never asked.
        std::optional<std::string> chosen{"not asked"};
        // Set only to be removed again: if it stayed in force, the answer would be "substitute"
        // and no dialog would be seen.
        SetFileChooser([](const std::string &, const std::vector<FileType> &) {
            return std::optional<std::string>("substitute");
        });
        SetFileChooser(nullptr); // back to the dialog
        const DialogSeen seen =
            AnswerDialog([&] { chosen = ChooseFileToOpen("Open a coast", coastTypes); },
                         cancel ? QString() : path);

        QCOMPARE(seen.Parent, static_cast<QWidget *>(mainForm->Window()));
        QCOMPARE(seen.Title, QString("Open a coast"));
        // The dialog hands the filter string back split into its entries, here four: all
        // supported, the two types, and all files.
        QCOMPARE(seen.Filters, (QStringList{"All supported files (*.geojson *.json *.shp)",
                                            "GeoJSON (*.geojson *.json)", "ESRI Shapefile (*.shp)",
                                            "All files (*)"}));
        QCOMPARE(seen.Mode, QFileDialog::ExistingFile);
        QCOMPARE(seen.Accept, QFileDialog::AcceptOpen);
        QVERIFY(seen.Modal);
        if (cancel)
            QVERIFY(!chosen);
        else
            QCOMPARE(chosen, std::optional(path.toStdString()));
    }
};

// Written out because the application object must exist before any widget, and the main form
// before the test that asks for it as the dialog's parent.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    Application->Initialize(argc, argv);
    TForm *mainForm = nullptr;
    Application->CreateForm(mainForm);
    mainForm->Show();
    FileChooserTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FileChooserTest.moc"
