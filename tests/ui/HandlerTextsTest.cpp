#include "CoastModel.h"
#include "TApplication.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QtTest>

#include <algorithm>
#include <iterator>
#include <locale.h>
#include <optional>
#include <string>

namespace {

// The locales the test runs under (LC_ALL; ctest runs it under each) and the decimal separator
// the window must show in each, as the program reads it at start.
struct TestLocale
{
    const char *name;
    QChar separator;
};
constexpr TestLocale TestLocales[] = {{"C.UTF-8", u'.'}, {"de_DE.UTF-8", u','}};

QChar Separator = u'.';

// A number text as written in the tables below, with the test locale's separator.
QString Localised(QString text)
{
    return text.replace(u'.', Separator);
}

// What the window shows while an update lets waiting events in.
struct Moment
{
    std::string directionText;
    std::string heightText;
    std::string maximumText;
    bool arrowDrawn = false;
    bool coastColoured = false;
};

// An event posted just before a slider moves: the update's dispatch of waiting events delivers
// it, so it sees the window half way through the handler.
class MomentProbe : public QObject
{
  public:
    explicit MomentProbe(const TForm1 &form) : form(form) {}

    std::optional<Moment> seen;
    int deliveries = 0;

    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        ++deliveries;
        seen = Moment{form.EditBoxSwellDirection->Text, form.EditBoxWaveHeight->Text,
                      form.EditBoxMaxAmp->Text, ChartPixel(form, Hub) == White,
                      ChartPixel(form, SegmentMiddle(4)) != Navy};
        return true;
    }

  private:
    const TForm1 &form;
};

TTrackBar *SliderNamed(const TForm1 &form, const QString &name)
{
    return name == "direction" ? form.TrackBarWindDirection : form.TrackBarWaveHeight;
}

} // namespace

class HandlerTextsTest : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        const QByteArray name = qgetenv("LC_ALL");
        const auto known = std::find_if(std::begin(TestLocales), std::end(TestLocales),
                                        [&name](const TestLocale &l) { return name == l.name; });
        if (known == std::end(TestLocales))
            QSKIP(qPrintable("no separator known for LC_ALL=" + name +
                             "; run it under one of the locales the test lists"));
        if (locale_t installed = newlocale(LC_ALL_MASK, known->name, locale_t(nullptr)))
            freelocale(installed);
        else
            QSKIP(qPrintable(QStringLiteral("the %1 locale is not installed on this machine "
                                            "(scripts/install-deps generates it)")
                                 .arg(QLatin1String(known->name))));
        Separator = known->separator;
    }

    void slidersWriteTheirBoxesAndTheMaximum_data()
    {
        QTest::addColumn<int>("direction"); // where both sliders stand
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("moved"); // the one the user then works
        QTest::addColumn<QString>("directionText");
        QTest::addColumn<QString>("heightText");
        QTest::addColumn<QString>("maximumText");

        // clang-format off
        QTest::newRow("direction 185 at height 20") << 185 << 20 << "direction" << "185" << "" << "9.9571688128659";
        QTest::newRow("height 20 at direction 185") << 185 << 20 << "height" << "" << "20" << "9.9571688128659";
        QTest::newRow("direction 270 at height 30") << 270 << 30 << "direction" << "270" << "" << "14.9667773678491";
        QTest::newRow("height 30 at direction 270") << 270 << 30 << "height" << "" << "30" << "14.9667773678491";
        QTest::newRow("direction 180 at height 30") << 180 << 30 << "direction" << "180" << "" << "14.7580486514986";
        QTest::newRow("height 10 at direction 185") << 185 << 10 << "height" << "" << "10" << "4.97858440643295";
        QTest::newRow("height 1 at direction 186") << 186 << 1 << "height" << "" << "1" << "0.498589393872189";
        QTest::newRow("direction 300 at height 0") << 300 << 0 << "direction" << "300" << "" << "0";
        QTest::newRow("height 0 at direction 240") << 240 << 0 << "height" << "" << "0" << "0";
        // clang-format on
    }
    void slidersWriteTheirBoxesAndTheMaximum()
    {
        QFETCH(int, direction);
        QFETCH(int, height);
        QFETCH(QString, moved);
        QFETCH(QString, directionText);
        QFETCH(QString, heightText);
        QFETCH(QString, maximumText);

        auto form = BuildWindow();
        form->TrackBarWindDirection->Position = direction;
        form->TrackBarWaveHeight->Position = height;
        QVERIFY(ShowWindow(*form));
        TTrackBar *slider = SliderNamed(*form, moved);
        MoveSliderTo(slider, slider->Position);

        QCOMPARE(QString::fromStdString(form->EditBoxSwellDirection->Text), directionText);
        QCOMPARE(QString::fromStdString(form->EditBoxWaveHeight->Text), heightText);
        QCOMPARE(QString::fromStdString(form->EditBoxMaxAmp->Text), Localised(maximumText));
    }

    // The direction box is written after the update and the height box before it; the arrow is
    // drawn before the update and the coast coloured after its dispatch of waiting events.
    void boxesAreWrittenInTheirPlaceAroundTheUpdate_data()
    {
        QTest::addColumn<QString>("moved");
        QTest::addColumn<QString>("directionTextDuring");
        QTest::addColumn<QString>("heightTextDuring");
        QTest::addColumn<bool>("arrowDuring");
        QTest::addColumn<QString>("directionTextAfter");
        QTest::addColumn<QString>("heightTextAfter");
        QTest::addColumn<bool>("arrowAfter");

        QTest::newRow("direction") << "direction"
                                   << ""
                                   << "" << true << "185"
                                   << "" << true;
        QTest::newRow("height") << "height"
                                << ""
                                << "20" << false << ""
                                << "20" << false;
    }
    void boxesAreWrittenInTheirPlaceAroundTheUpdate()
    {
        QFETCH(QString, moved);
        QFETCH(QString, directionTextDuring);
        QFETCH(QString, heightTextDuring);
        QFETCH(bool, arrowDuring);
        QFETCH(QString, directionTextAfter);
        QFETCH(QString, heightTextAfter);
        QFETCH(bool, arrowAfter);

        auto form = BuildWindow();
        form->TrackBarWaveHeight->Position = 20;
        QVERIFY(ShowWindow(*form));
        QCoreApplication::processEvents();

        TTrackBar *slider = SliderNamed(*form, moved);
        slider->Position = slider->Position - 1;
        MomentProbe probe(*form);
        QCoreApplication::postEvent(&probe, new QEvent(QEvent::User));
        QTest::keyPress(slider->Widget(), Qt::Key_Right); // one change, at the step

        QCOMPARE(probe.deliveries, 1);
        const Moment during = *probe.seen;
        QCOMPARE(QString::fromStdString(during.directionText), directionTextDuring);
        QCOMPARE(QString::fromStdString(during.heightText), heightTextDuring);
        QCOMPARE(during.maximumText, std::string());
        QCOMPARE(during.arrowDrawn, arrowDuring);
        QVERIFY(!during.coastColoured);

        QCOMPARE(QString::fromStdString(form->EditBoxSwellDirection->Text), directionTextAfter);
        QCOMPARE(QString::fromStdString(form->EditBoxWaveHeight->Text), heightTextAfter);
        QCOMPARE(QString::fromStdString(form->EditBoxMaxAmp->Text),
                 Localised(QStringLiteral("9.9571688128659")));
        QCOMPARE(ChartPixel(*form, Hub) == White, arrowAfter);
        QVERIFY(ChartPixel(*form, SegmentMiddle(4)) != Navy);
        QTest::keyRelease(slider->Widget(), Qt::Key_Right);
    }
};

int main(int argc, char *argv[])
{
    // The C locale's separator unless the run names another, whatever the user's locale is.
    if (qEnvironmentVariableIsEmpty("LC_ALL"))
        qputenv("LC_ALL", "C.UTF-8");
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    // The program's own start: it reads the decimal separator from the locale.
    Application->Initialize(argc, argv);
    HandlerTextsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "HandlerTextsTest.moc"
