/*
 * Sends key events to a shown form to check that its shortcuts run wherever the focus is, keep
 * their keys from the edit box and hand a thrown error to HandlerFailed. Qt Test calls init before
 * and cleanup after every test and every table row, so each starts with a new form holding an edit
 * box and a button. The shortcut actions append a word to ran and failed ones their text to
 * failures; the tests compare whole lists, so a shortcut that runs twice fails too.
 */
#include "Exception.h"
#include "FormWindow.h"
#include "TButton.h"
#include "TEdit.h"
#include "TForm.h"

#include <QLineEdit>
#include <QtTest>

#include <string>
#include <vector>

class ShortcutTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TForm> form;
    // Both point to controls the form owns, so they dangle from cleanup until the next init.
    TEdit *edit = nullptr;
    TButton *button = nullptr;
    std::vector<std::string> ran;
    std::vector<std::string> failures;

  private slots:
    void init()
    {
        // The test object outlives the single tests, so what the last one recorded has to go.
        ran.clear();
        failures.clear();
        form = std::make_unique<TForm>();
        form->Width = 300;
        form->Height = 200;
        auto createdEdit = std::make_unique<TEdit>(*form);
        // Taken before the move, which leaves the unique_ptr empty.
        edit = createdEdit.get();
        form->AddControl(std::move(createdEdit));
        edit->SetBounds(10, 10, 120, 22);
        edit->TabOrder = 0;
        auto createdButton = std::make_unique<TButton>(*form);
        button = createdButton.get();
        form->AddControl(std::move(createdButton));
        button->SetBounds(10, 50, 80, 25);
        button->TabOrder = 1;
        form->HandlerFailed = [this](const std::exception &error) {
            failures.emplace_back(error.what());
        };
        form->AddShortcut("Ctrl+O", [this] { ran.push_back("open"); });
        form->AddShortcut("Ctrl+Shift+S", [this] { ran.push_back("save"); });
        // Keys an edit box takes for itself unless the window claims them: its line's end where
        // the keyboard scheme is X11's, and undo in every scheme.
        form->AddShortcut("Ctrl+E", [this] { ran.push_back("exposure"); });
        form->AddShortcut("Ctrl+Z", [this] { ran.push_back("undo"); });
        form->Show();
        // A widget has the focus only in an active window, and the window system may grant
        // activation late, so the tests wait for it.
        form->Window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form->Window()));
    }
    void cleanup() { form.reset(); }

    void firesWhereverTheFocusIs_data()
    {
        QTest::addColumn<QString>("focus"); // the widget that has the focus
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QStringList>("actions");
        // Keys and modifiers travel through the table as int and are cast back for keyClick.
        const int ctrl = int(Qt::ControlModifier);
        const int ctrlShift = int(Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("window") << "window" << int(Qt::Key_O) << ctrl << QStringList{"open"};
        QTest::newRow("edit box") << "edit" << int(Qt::Key_O) << ctrl << QStringList{"open"};
        QTest::newRow("button") << "button" << int(Qt::Key_O) << ctrl << QStringList{"open"};
        QTest::newRow("two modifiers")
            << "edit" << int(Qt::Key_S) << ctrlShift << QStringList{"save"};
        QTest::newRow("a key the edit box takes")
            << "edit" << int(Qt::Key_E) << ctrl << QStringList{"exposure"};
        QTest::newRow("a key the edit box takes in every scheme")
            << "edit" << int(Qt::Key_Z) << ctrl << QStringList{"undo"};
        QTest::newRow("the same on the button")
            << "button" << int(Qt::Key_E) << ctrl << QStringList{"exposure"};
        QTest::newRow("the key alone") << "edit" << int(Qt::Key_O) << 0 << QStringList{};
        QTest::newRow("the edit box's own key, not claimed")
            << "edit" << int(Qt::Key_A) << ctrl << QStringList{};
        QTest::newRow("another key") << "button" << int(Qt::Key_P) << ctrl << QStringList{};
    }
    void firesWhereverTheFocusIs()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QStringList, actions);
        QWidget *target = focus == "edit"     ? edit->Widget()
                          : focus == "button" ? button->Widget()
                                              : static_cast<QWidget *>(form->Window());
        // Showing the form may have given a control the focus. It is taken away, so that the key
        // goes to a window with no focused control.
        if (target == form->Window()) {
            if (QWidget *focused = QApplication::focusWidget())
                focused->clearFocus();
            QVERIFY(!edit->Widget()->hasFocus() && !button->Widget()->hasFocus());
        } else {
            target->setFocus(Qt::OtherFocusReason);
            QTRY_VERIFY(target->hasFocus());
        }
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        std::vector<std::string> expected;
        for (const QString &action : actions)
            expected.push_back(action.toStdString());
        QCOMPARE(ran, expected);
    }

    void shortcutKeyDoesNotReachTheEditBox()
    {
        auto *line = static_cast<QLineEdit *>(edit->Widget());
        line->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(line, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(ran, std::vector<std::string>{"open"});
        QCOMPARE(line->text(), QString());
    }

    void actionErrorGoesToHandlerFailed()
    {
        // Added after Show, so this also covers a shortcut given to an open window.
        form->AddShortcut("F5", [] { throw Exception("Cannot read the coast"); });
        // The exception must be caught before it passes through Qt's event handling, which does
        // not support exceptions; its text arrives in failures once.
        QTest::keyClick(edit->Widget(), Qt::Key_F5);
        QCOMPARE(failures, std::vector<std::string>{"Cannot read the coast"});
        // The loop carries on and the other shortcuts still work.
        QTest::keyClick(edit->Widget(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(ran, std::vector<std::string>{"open"});
    }

    void textThatNamesNoKeysIsRefused_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::newRow("empty") << "";
        QTest::newRow("unknown key") << "Ctrl+Wobble";
        QTest::newRow("modifier alone") << "Ctrl+";
    }
    void textThatNamesNoKeysIsRefused()
    {
        QFETCH(QString, keys);
        // The bad text has to be refused by AddShortcut itself, not when a key is pressed.
        QVERIFY_THROWS_EXCEPTION(Exception, form->AddShortcut(keys.toStdString(), [] {}));
    }
};

// Widgets need a QApplication, which this macro creates.
QTEST_MAIN(ShortcutTest)
#include "ShortcutTest.moc"
