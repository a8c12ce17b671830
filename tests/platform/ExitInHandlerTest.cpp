#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class ExitInHandlerTest : public QObject
{
    Q_OBJECT

  private slots:
    // A handler calls exit() while the window is open: the process ends with that status and
    // says nothing, its controls released before Qt's own state goes.
    void exitFromAHandlerEndsWithItsStatus()
    {
        // A runtime directory of its own, so Qt has nothing to say about a missing one.
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        QFile::setPermissions(runtime.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
        for (int run = 0; run < 3; ++run) {
            QProcess program;
            program.setProcessEnvironment(environment);
            program.start(EXIT_IN_HANDLER_PROGRAM, {});
            QVERIFY(program.waitForFinished(30000));
            QCOMPARE(program.exitStatus(), QProcess::NormalExit);
            const QByteArray said = program.readAllStandardError();
            QVERIFY2(said.isEmpty(), said.constData());
            QCOMPARE(program.exitCode(), 3);
        }
    }
};

QTEST_GUILESS_MAIN(ExitInHandlerTest)
#include "ExitInHandlerTest.moc"
