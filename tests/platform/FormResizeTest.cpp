#include "FormWindow.h"
#include "TForm.h"

#include <QtTest>

#include <memory>
#include <vector>

// A window told of its new size, once for each size it comes to, and a size the user gives it
// kept as the one the window comes back to.
class FormResizeTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TForm> form;
    std::vector<QSize> raised; // the client size at each OnResize

    bool ShowSettled()
    {
        form->Width = 600;
        form->Height = 400;
        form->Show();
        if (!QTest::qWaitForWindowExposed(form->Window()))
            return false;
        // Fitted to the size asked for, and told of it.
        return QTest::qWaitFor([this] {
            return form->Width == 600 && form->Height == 400 && !raised.empty() &&
                   raised.back() == form->Window()->size();
        });
    }

  private slots:
    void init()
    {
        form = std::make_unique<TForm>();
        raised.clear();
        form->OnResize = [this](TObject *) {
            raised.push_back(QSize(form->ClientWidth(), form->ClientHeight()));
        };
    }
    void cleanup() { form.reset(); }

    // Several sizes in a row before the loop turns: one OnResize, for the last of them, with the
    // client's size; the same size again raises nothing.
    void burstOfSizesRaisesOnce()
    {
        QVERIFY(ShowSettled());
        raised.clear();
        form->Window()->resize(500, 300);
        form->Window()->resize(700, 450);
        form->Window()->resize(720, 480);
        QTRY_COMPARE(raised.size(), std::size_t(1));
        QCOMPARE(raised.front(), QSize(720, 480));
        QCOMPARE(form->ClientWidth(), 720);
        QCOMPARE(form->ClientHeight(), 480);

        form->Window()->resize(800, 500);
        form->Window()->resize(720, 480);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(raised.size(), std::size_t(1));
    }

    // A size and place the user gives the window become the ones it keeps: maximised and back,
    // it has them again, and its Width and Height tell them.
    void usersSizeIsKept()
    {
        QVERIFY(ShowSettled());
        FormWindow &window = *form->Window();
        window.resize(740, 520);
        QTRY_COMPARE(window.size(), QSize(740, 520));
        const QSize outer = window.frameGeometry().size();
        QCOMPARE(window.StoredOuterSize(), outer);
        QVERIFY(window.StoredOuterPosition());
        QCOMPARE(*window.StoredOuterPosition(), window.frameGeometry().topLeft());

        form->ShowAs(ShowState::Maximized);
        QTRY_VERIFY(window.isMaximized());
        QCOMPARE(window.StoredOuterSize(), outer);
        window.showNormal();
        QTRY_COMPARE(window.frameGeometry().size(), outer);
        QCOMPARE(int(form->Width), outer.width());
        QCOMPARE(int(form->Height), outer.height());
    }
};

QTEST_MAIN(FormResizeTest)
#include "FormResizeTest.moc"
