// A label sizes itself to its caption in its own font, keeping its left edge, however often and
// in whatever order the caption and the font change.
#include "FontSubstitutes.h"
#include "TForm.h"
#include "TLabel.h"

#include <QFontMetrics>
#include <QWidget>
#include <QtTest>

namespace {

QSize Fitted(const std::string &caption, const TFont &font)
{
    const QFontMetrics metrics(ToQFont(font));
    return {metrics.horizontalAdvance(QString::fromStdString(caption)), metrics.height()};
}

} // namespace

class LabelTest : public QObject
{
    Q_OBJECT

  private slots:
    void fitsCaptionAndFontAfterEachChange()
    {
        TForm form;
        const auto label = std::make_unique<TLabel>(form);
        label->SetBounds(40, 30, 5, 5);
        const TFont small{"MS Sans Serif", 11, false, clBlack};
        const TFont large{"Kristen ITC", 20, true, clBlack};

        struct Step
        {
            std::string caption;
            TFont font;
        };
        // Back and forth, so a size kept from an earlier caption or font would show.
        const Step steps[] = {{"Swell Direction In Degrees", small},
                              {"Swell Direction In Degrees", large},
                              {"clear", large},
                              {"clear", small},
                              {"Swell Direction In Degrees", small},
                              {"Swell Direction In Degrees", large}};
        for (const Step &step : steps) {
            label->Caption = step.caption;
            label->SetFont(step.font);
            const QRect bounds = label->Widget()->geometry();
            QCOMPARE(bounds.size(), Fitted(step.caption, step.font));
            QCOMPARE(bounds.topLeft(), QPoint(40, 30));
        }
    }
};

QTEST_MAIN(LabelTest)
#include "LabelTest.moc"
