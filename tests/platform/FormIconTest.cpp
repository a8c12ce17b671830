// A form's icon is read from the file its layout names; a file that is missing or is not a
// picture of the kind its name says stops the form being built, with the file named.
#include "Exception.h"
#include "FormWindow.h"
#include "TForm.h"

#include <QTemporaryDir>
#include <QtTest>

class FormIconTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;

    std::string Written(const QString &name, const QByteArray &bytes)
    {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        return file.fileName().toStdString();
    }

  private slots:
    void iconShowsTheFilesPixels()
    {
        QImage drawn(32, 32, QImage::Format_RGB32);
        drawn.fill(Qt::blue);
        for (int x = 0; x < 32; ++x)
            drawn.setPixel(x, x, qRgb(255, 255, 255));
        const QString path = folder.filePath("wave.xpm");
        QVERIFY(drawn.save(path, "XPM"));

        TForm form;
        form.SetIcon(path.toStdString());
        const QImage shown = form.Window()->windowIcon().pixmap(32, 32).toImage();
        QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), drawn);
    }

    void unreadableIconIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes"); // null: the file is not there
        QTest::newRow("missing") << "missing.xpm" << QByteArray();
        QTest::newRow("empty") << "empty.xpm" << QByteArray("");
        QTest::newRow("not a picture") << "text.xpm" << QByteArray("no picture in here\n");
        QTest::newRow("cut short")
            << "cut.xpm"
            << QByteArray("/* XPM */\nstatic const char *icon[] = {\n\"32 32 2 1\",\n");
    }

    void unreadableIconIsRefused()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        const std::string path =
            bytes.isNull() ? folder.filePath(name).toStdString() : Written(name, bytes);
        QVERIFY(!path.empty());
        TForm form;
        try {
            form.SetIcon(path);
            QFAIL("the icon was taken");
        } catch (const Exception &error) {
            QVERIFY2(error.Message().find(path) != std::string::npos, error.Message().c_str());
        }
        QVERIFY(form.Window()->windowIcon().isNull());
    }
};

QTEST_MAIN(FormIconTest)
#include "FormIconTest.moc"
