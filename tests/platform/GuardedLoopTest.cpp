#include "Exception.h"
#include "TApplication.h"

#include <QCoreApplication>
#include <QEvent>
#include <QtTest>

namespace {

// An object whose own event handling fails, outside any of the program's handlers.
class FailingObject : public QObject
{
  public:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::User)
            throw Exception("Paint failed");
        return QObject::event(event);
    }
};

} // namespace

class GuardedLoopTest : public QObject
{
    Q_OBJECT

  private slots:
    void exceptionFromAnyEventIsShownAndTheLoopGoesOn()
    {
        std::vector<std::string> shown;
        Application->SetExceptionPresenter(
            [&](const std::string &, const std::string &text) { shown.push_back(text); });
        FailingObject failing;
        bool ranAfter = false;
        QCoreApplication::postEvent(&failing, new QEvent(QEvent::User));
        QMetaObject::invokeMethod(
            qApp, [&] { ranAfter = true; }, Qt::QueuedConnection);
        Application->ProcessMessages();
        QCOMPARE(shown, std::vector<std::string>{"Paint failed."});
        QVERIFY(ranAfter);
        Application->SetExceptionPresenter(nullptr);
    }
};

int main(int argc, char *argv[])
{
    // The application object makes the Qt application itself, with its guard.
    Application->Initialize(argc, argv);
    GuardedLoopTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "GuardedLoopTest.moc"
