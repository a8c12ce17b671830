/*
 * Checks that the built window matches a fixed layout: places, texts, fonts, colours, stacking,
 * tab order, start values and scrolling. Qt Test calls init() and cleanup() around each test and
 * each data row, so a test may move, resize or show its window without touching the next one's.
 * The form, the Form1 pointer and the coast model's globals are the shared state, and they are set
 * up and torn down in a fixed order. Tests of the built form leave it hidden, while those about
 * focus, scrolling or the filled coast go through ShowAndActivate() first. The table's colour
 * words and control kinds are turned into comparable values by the free functions at the top.
 */
#include "CoastModel.h"
#include "FormSurface.h"
#include "FormWindow.h"
#include "ModelStateReset.h"
#include "PictureView.h"
#include "Unit1.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

namespace {

// Families in order of preference. The layout test compares the whole list as requested, so the
// order matters but the fonts installed on the machine do not.
const QStringList WindowFont{"MS Sans Serif", "Liberation Sans", "DejaVu Sans"};
const QStringList Kristen{"Kristen ITC", "Comic Neue", "Comic Sans MS"};

// Turns a colour word of the layout table into the colour expected now. The last two words read
// the application palette at each call, so they follow the desktop. An unknown word gives an
// invalid QColor, which equals no valid colour, so a misspelt table entry fails its comparison.
QColor Named(const QString &name)
{
    if (name == "white")
        return QColor(255, 255, 255);
    if (name == "navy")
        return QColor(0, 0, 128);
    if (name == "window text")
        return QApplication::palette().color(QPalette::Active, QPalette::WindowText);
    if (name == "active caption")
        return QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    return {};
}

// Tries the control kinds that carry text. Anything else, such as a slider or the picture, gives
// an empty string, which is what its table row holds.
std::string TextOf(TControl *control)
{
    if (auto *label = dynamic_cast<TLabel *>(control))
        return label->Caption;
    if (auto *button = dynamic_cast<TButton *>(control))
        return button->Caption;
    if (auto *edit = dynamic_cast<TEdit *>(control))
        return edit->Text;
    return {};
}

// Qt paints button captions, edit text and label text from different palette roles, so the colour
// has to be read from the role that fits the control.
QPalette::ColorRole TextRole(TControl *control)
{
    if (dynamic_cast<TButton *>(control))
        return QPalette::ButtonText;
    if (dynamic_cast<TEdit *>(control))
        return QPalette::Text;
    return QPalette::WindowText;
}

} // namespace

class Form1LayoutTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TForm1> form;

    // Looks the control up by name on every call and uses the result unchecked, so pass only names
    // that the form has.
    QWidget *WidgetOf(const char *name) const { return form->FindAnyControl(name)->Widget(); }

  private slots:
    // Every test has a window of its own, built as the program builds it and not yet shown, with
    // the model as it is at start-up.
    void init()
    {
        // The model lives in globals that outlast a form, so it is reset before the form is built.
        // Otherwise values left by an earlier test would show up in the checks for 0.0 and for an
        // unfilled coast.
        ResetModelState();
        form = std::make_unique<TForm1>();
        // Form1 only refers to the form; the unique_ptr owns it.
        Form1 = form.get();
    }
    void cleanup()
    {
        // Cleared before the form is destroyed, so the global never points at a deleted form.
        Form1 = nullptr;
        form.reset();
    }

    // Although it stands among the slots, it is not run as a test, because Qt Test takes only
    // slots that return void. It gives false if the window does not become active in time, so
    // callers wrap it in QVERIFY.
    bool ShowAndActivate()
    {
        form->Show();
        // QApplication::focusWidget() is null until a window of the program is active, so focus
        // checks must wait for this.
        return QTest::qWaitForWindowActive(form->Window());
    }

    // Each row must stream its values in the order of the columns declared here, and the column
    // names and types must match the QFETCH lines of the test. A tab order of -1 stands for a
    // control that takes no focus.
    void controlsAreLaidOutAsTheTableSays_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("bounds"); // labels: their size comes from their caption
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("families");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("textColour");
        QTest::addColumn<QString>("background"); // empty: the window's shows through
        QTest::addColumn<int>("tabOrder");

        // Marks a missing colour: an empty text colour skips that check, and an empty background
        // means the widget must not fill its own.
        const QString none;
        // clang-format off
        QTest::newRow("Label1") << "Label1" << QRect(8, 552, 205, 16) << "Maximum Wave Height On Shore" << Kristen << true << "white" << "active caption" << -1;
        QTest::newRow("Label2") << "Label2" << QRect(472, 472, 192, 16) << "Maxiumum Wave Height at Sea" << Kristen << true << "white" << none << -1;
        QTest::newRow("Label3") << "Label3" << QRect(480, 360, 171, 16) << "Swell Direction In Degrees" << Kristen << true << "white" << none << -1;
        QTest::newRow("Image1") << "Image1" << QRect(280, 16, 537, 249) << "" << WindowFont << false << none << none << -1;
        QTest::newRow("TrackBarWaveHeight") << "TrackBarWaveHeight" << QRect(448, 488, 225, 45) << "" << WindowFont << false << none << none << 4;
        QTest::newRow("EditBoxMaxAmp") << "EditBoxMaxAmp" << QRect(56, 576, 81, 21) << "" << WindowFont << false << "window text" << none << 0;
        QTest::newRow("ButtonPlotBeachAngles") << "ButtonPlotBeachAngles" << QRect(416, 280, 169, 25) << "plot beach bearings" << Kristen << true << "navy" << none << 2;
        QTest::newRow("ButtonClear") << "ButtonClear" << QRect(608, 280, 81, 25) << "clear" << Kristen << true << "window text" << none << 3;
        QTest::newRow("TrackBarWindDirection") << "TrackBarWindDirection" << QRect(424, 376, 273, 45) << "" << WindowFont << false << none << none << 5;
        QTest::newRow("EditBoxSwellDirection") << "EditBoxSwellDirection" << QRect(512, 408, 97, 21) << "" << WindowFont << false << "window text" << none << 6;
        QTest::newRow("EditBoxWaveHeight") << "EditBoxWaveHeight" << QRect(520, 520, 81, 21) << "" << WindowFont << false << "window text" << none << 1;
        // clang-format on
    }
    void controlsAreLaidOutAsTheTableSays()
    {
        QFETCH(QString, name);
        QFETCH(QRect, bounds);
        QFETCH(QString, text);
        QFETCH(QStringList, families);
        QFETCH(bool, bold);
        QFETCH(QString, textColour);
        QFETCH(QString, background);
        QFETCH(int, tabOrder);

        TControl *control = form->FindAnyControl(name.toStdString());
        // A failed QVERIFY returns from the test, so the lines below can rely on a control.
        QVERIFY(control);
        QWidget *widget = control->Widget();
        QCOMPARE(widget->parentWidget(), form->Surface());
        QCOMPARE(QString::fromStdString(TextOf(control)), text);

        const QFont font = widget->font();
        // These are the families asked for, not the face that Qt found for them.
        QCOMPARE(font.families(), families);
        QCOMPARE(font.pixelSize(), 11);
        QCOMPARE(font.bold(), bold);

        QCOMPARE(int(control->Left), bounds.left());
        QCOMPARE(int(control->Top), bounds.top());
        if (dynamic_cast<TLabel *>(control)) {
            // Sized to its caption in its own font, whichever face stood in for the one asked.
            const QFontMetrics metrics(font);
            QCOMPARE(int(control->Width), metrics.horizontalAdvance(text));
            QCOMPARE(int(control->Height), metrics.height());
        } else {
            QCOMPARE(int(control->Width), bounds.width());
            QCOMPARE(int(control->Height), bounds.height());
        }

        // Sliders and the picture have no text colour in the table, so there is nothing to
        // compare.
        if (!textColour.isEmpty())
            QCOMPARE(widget->palette().color(TextRole(control)), Named(textColour));
        QCOMPARE(widget->autoFillBackground(), !background.isEmpty());
        if (!background.isEmpty())
            QCOMPARE(widget->palette().color(QPalette::Window), Named(background));

        QCOMPARE(int(control->TabOrder), tabOrder);
        // Compares two truths, so it works both ways: a control with a tab order must accept
        // focus, and one with -1 must refuse it.
        QCOMPARE(widget->focusPolicy() == Qt::NoFocus, tabOrder < 0);
        QVERIFY(!std::string(control->AccessibleName).empty());
    }

    void accessibleNamesSayWhatControlsAreFor_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("accessibleName");
        QTest::newRow("direction") << "TrackBarWindDirection"
                                   << "Swell direction in degrees";
        QTest::newRow("height") << "TrackBarWaveHeight"
                                << "Wave height at sea";
        QTest::newRow("maximum") << "EditBoxMaxAmp"
                                 << "Largest wave height on shore";
        QTest::newRow("plot") << "ButtonPlotBeachAngles"
                              << "Plot beach bearings";
        QTest::newRow("clear") << "ButtonClear"
                               << "Clear chart";
        QTest::newRow("picture") << "Image1"
                                 << "Surfer in a breaking wave at sunset";
    }
    void accessibleNamesSayWhatControlsAreFor()
    {
        QFETCH(QString, name);
        QFETCH(QString, accessibleName);
        QCOMPARE(WidgetOf(qPrintable(name))->accessibleName(), accessibleName);
    }

    void referencesPointAtTheirControls()
    {
        QCOMPARE(form->EditBoxMaxAmp, form->FindControl<TEdit>("EditBoxMaxAmp"));
        QCOMPARE(form->EditBoxWaveHeight, form->FindControl<TEdit>("EditBoxWaveHeight"));
        QCOMPARE(form->EditBoxSwellDirection, form->FindControl<TEdit>("EditBoxSwellDirection"));
        QCOMPARE(form->ButtonPlotBeachAngles, form->FindControl<TButton>("ButtonPlotBeachAngles"));
        QCOMPARE(form->ButtonClear, form->FindControl<TButton>("ButtonClear"));
        QCOMPARE(form->TrackBarWaveHeight, form->FindControl<TTrackBar>("TrackBarWaveHeight"));
        QCOMPARE(form->TrackBarWindDirection,
                 form->FindControl<TTrackBar>("TrackBarWindDirection"));
        QCOMPARE(form->Label1, form->FindControl<TLabel>("Label1"));
        QCOMPARE(form->Label2, form->FindControl<TLabel>("Label2"));
        QCOMPARE(form->Label3, form->FindControl<TLabel>("Label3"));
        QCOMPARE(form->Image1, form->FindControl<TImage>("Image1"));
        // The lookup checks the type as well as the name: ButtonClear exists but is no TEdit, so
        // asking for it as one throws.
        QVERIFY_THROWS_EXCEPTION(Exception, form->FindControl<TEdit>("ButtonClear"));
    }

    void labelsAndPictureLieBelowTheOtherControls()
    {
        // Qt stacks sibling widgets in the order of their parent's child list, so a higher index
        // is drawn on top.
        const QObjectList order = form->Surface()->children(); // bottom to top
        const auto at = [&](const char *name) { return order.indexOf(WidgetOf(name)); };
        for (const char *below : {"Label1", "Label2", "Label3", "Image1"})
            for (const char *above :
                 {"TrackBarWaveHeight", "EditBoxMaxAmp", "ButtonPlotBeachAngles", "ButtonClear",
                  "TrackBarWindDirection", "EditBoxSwellDirection", "EditBoxWaveHeight"})
                QVERIFY2(at(below) < at(above), qPrintable(QString("%1 %2").arg(below, above)));
        // Each of these boxes overlaps its slider and would be partly covered if it lay below. The
        // direction slider covers rows 376 to 420 and its box starts at 408, so they share 13
        // rows; the height slider ends at 532 and its box starts at 520, which again gives 13.
        QVERIFY(at("EditBoxSwellDirection") > at("TrackBarWindDirection"));
        QVERIFY(at("EditBoxWaveHeight") > at("TrackBarWaveHeight"));
    }

    // The direction slider stands at 185 while SwellDirection is still 0.0, and the edit boxes are
    // empty: setting up the sliders must not run their change handlers.
    void slidersStartWithoutRaisingChanges()
    {
        QCOMPARE(int(form->TrackBarWindDirection->Min), 180);
        QCOMPARE(int(form->TrackBarWindDirection->Max), 300);
        QCOMPARE(int(form->TrackBarWindDirection->Position), 185);
        QCOMPARE(int(form->TrackBarWaveHeight->Min), 0);
        QCOMPARE(int(form->TrackBarWaveHeight->Max), 30);
        QCOMPARE(int(form->TrackBarWaveHeight->Position), 0);
        QCOMPARE(int(form->TrackBarWindDirection->Frequency), 1);
        QCOMPARE(int(form->TrackBarWaveHeight->Frequency), 1);
        QCOMPARE(SwellDirection, 0.0);
        QCOMPARE(SeaWaveHeight, 0.0);
        for (TEdit *edit :
             {form->EditBoxMaxAmp, form->EditBoxWaveHeight, form->EditBoxSwellDirection})
            QCOMPARE(std::string(edit->Text), std::string());
    }

    void pictureIsLoaded()
    {
        // This is the size of the picture itself, which differs from the 537 by 249 of the control
        // that shows it.
        QCOMPARE(form->Image1->View().Jpeg().Width(), 600);
        QCOMPARE(form->Image1->View().Jpeg().Height(), 246);
    }

    void windowHasItsCaptionColourIconAndPlace()
    {
        QCOMPARE(std::string(form->Caption), std::string("TORVALE"));
        QCOMPARE(TColor(form->Color), clNavy);
        const QImage icon = form->Window()->windowIcon().pixmap(32, 32).toImage();
        const QImage stored(":/icon.bmp");
        QCOMPARE(icon.size(), QSize(32, 32));
        // Images in different pixel formats compare unequal whatever they show, so both are
        // brought to one format first.
        QCOMPARE(icon.convertToFormat(QImage::Format_ARGB32),
                 stored.convertToFormat(QImage::Format_ARGB32));
        QCOMPARE(form->Font().Name, std::string("MS Sans Serif"));
        // The width comes from Image1, 280 + 537 = 817, and the height from EditBoxMaxAmp, 576 +
        // 21 = 597. Moving or enlarging an outermost control changes this size.
        QCOMPARE(form->Surface()->minimumSize(), QSize(817, 597)); // the controls' extent
        QCOMPARE(form->Window()->pos(), QPoint(91, 93));
        // Without a window manager there is no frame: the client takes the whole outer size.
        QCOMPARE(form->Window()->size(), QSize(845, 639));
        const Qt::WindowFlags flags = form->Window()->windowFlags();
        QVERIFY(flags.testFlag(Qt::Window));
    }

    void showingFillsTheCoastAndFocusesTheFirstEditBox()
    {
        QCOMPARE(BeachPoints[0], (CoastPoint{0, 0})); // building the window fills nothing
        QVERIFY(ShowAndActivate());
        QVERIFY(BeachPoints[0] != (CoastPoint{0, 0})); // FormShow ran InitCoastModel
        // EditBoxMaxAmp has tab order 0, so it comes first.
        QCOMPARE(QApplication::focusWidget(), WidgetOf("EditBoxMaxAmp"));
        // The model starts from what the sliders show.
        QCOMPARE(SwellDirection, 185.0);
        QCOMPARE(SeaWaveHeight, 0.0);
    }

    // Starts at tab order 0, steps through 1 to 6 and ends on EditBoxMaxAmp again, so the seventh
    // key press also proves that the order wraps round.
    void tabMovesThroughTheTabOrder()
    {
        const char *order[] = {
            "EditBoxWaveHeight",     "ButtonPlotBeachAngles", "ButtonClear",  "TrackBarWaveHeight",
            "TrackBarWindDirection", "EditBoxSwellDirection", "EditBoxMaxAmp"};
        QVERIFY(ShowAndActivate());
        QCOMPARE(QApplication::focusWidget(), WidgetOf("EditBoxMaxAmp"));
        for (const char *next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), WidgetOf(next));
        }
    }

    void systemColoursFollowTheDesktopPalette()
    {
        const QPalette original = QApplication::palette();
        QPalette changed = original;
        changed.setColor(QPalette::Highlight, QColor(10, 200, 30));
        changed.setColor(QPalette::WindowText, QColor(200, 0, 0));
        // The palette belongs to the whole application, so it is put back at the end for the tests
        // that follow.
        QApplication::setPalette(changed);
        // Widgets take up the new palette while events are processed, hence the retry. The white
        // and navy checked below are the form's own colours and must survive the change.
        QTRY_COMPARE(WidgetOf("Label1")->palette().color(QPalette::Window), QColor(10, 200, 30));
        QCOMPARE(WidgetOf("ButtonClear")->palette().color(QPalette::ButtonText), QColor(200, 0, 0));
        QCOMPARE(WidgetOf("Label1")->palette().color(QPalette::WindowText), QColor(255, 255, 255));
        QCOMPARE(WidgetOf("ButtonPlotBeachAngles")->palette().color(QPalette::ButtonText),
                 QColor(0, 0, 128));
        QApplication::setPalette(original);
        QTRY_COMPARE(WidgetOf("Label1")->palette().color(QPalette::Window),
                     original.color(QPalette::Active, QPalette::Highlight));
    }

    void smallWindowScrollsControlsAndChartTogether_data()
    {
        QTest::addColumn<bool>("shownSmall");
        QTest::newRow("made small once shown") << false;
        QTest::newRow("shown small") << true;
    }
    void smallWindowScrollsControlsAndChartTogether()
    {
        QFETCH(bool, shownSmall);
        // One row gives the form its small size before it is shown, the other shrinks a visible
        // window. Both must end in the same scrolling state.
        if (shownSmall) {
            form->Width = 400;
            form->Height = 300;
        }
        QVERIFY(ShowAndActivate());
        if (!shownSmall) {
            // At its own size the window holds every control: the surface fills it, unscrolled.
            QVERIFY(!form->Window()->findChild<QScrollArea *>());
            QCOMPARE(form->Surface()->geometry(), form->Window()->rect());
            form->Window()->resize(400, 300);
        }
        QScrollArea *scrollArea = nullptr;
        // The scroll area appears only once the window is too small, perhaps after some events.
        // Each poll assigns the pointer anew, so the successful one leaves it set for the lines
        // below.
        QTRY_VERIFY((scrollArea = form->Window()->findChild<QScrollArea *>()));
        QCOMPARE(scrollArea->widget(), form->Surface());
        QCOMPARE(scrollArea->geometry(), form->Window()->rect());
        // At 400 by 300 the window is smaller than the surface's minimum of 817 by 597 both ways,
        // so both bars are needed.
        QTRY_VERIFY(scrollArea->horizontalScrollBar()->isVisible());
        QVERIFY(scrollArea->verticalScrollBar()->isVisible());
        scrollArea->horizontalScrollBar()->setValue(100);
        QCOMPARE(int(form->EditBoxMaxAmp->Left), 56); // controls keep their client coordinates
        // Scrolling moves the surface, not the controls on it: EditBoxMaxAmp keeps Left at 56 but
        // now lies at 56 - 100 = -44 in the view.
        QCOMPARE(form->Surface()->x(), -100);
        // 845 by 639 exceeds the surface's minimum again, so the bars must go and the surface must
        // stretch to fill the window.
        form->Window()->resize(845, 639);
        QTRY_VERIFY(!scrollArea->horizontalScrollBar()->isVisible());
        QTRY_COMPARE(form->Surface()->size(), form->Window()->size());
    }

    // Starting to scroll moves the surface into a scroll area. Qt hides a widget that gets a new
    // parent, and focus inside it is lost, so both focus and visibility have to be restored.
    void focusStaysWhenTheWindowStartsToScroll()
    {
        QVERIFY(ShowAndActivate());
        // Not the box that gets focus on showing, so falling back to the first control in the tab
        // order would fail the test.
        QWidget *edit = WidgetOf("EditBoxWaveHeight");
        edit->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), edit);
        form->Window()->resize(400, 300);
        QTRY_VERIFY(form->Window()->findChild<QScrollArea *>());
        QCOMPARE(QApplication::focusWidget(), edit);
        QVERIFY(edit->isVisible());
    }
};

// Supplies a main() that creates the QApplication the widgets need. The moc output is included
// after it because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(Form1LayoutTest)
#include "Form1LayoutTest.moc"
