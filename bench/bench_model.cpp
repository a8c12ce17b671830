// How long one slider event's model work takes: the evaluation of the 31 shore heights and
// their ramp colours, and the coast tables that the window builds each time it is shown.
#include "CoastModel.h"
#include "HeightColour.h"
#include "ShoreHeights.h"

#include <QtTest>

class BenchModel : public QObject
{
    Q_OBJECT

    volatile ColourValue Sink = 0;

  private slots:
    void initTestCase() { InitCoastModel(); }

    void initCoastModel()
    {
        QBENCHMARK
        {
            InitCoastModel();
        }
        QCOMPARE(SegmentMidpoints[CompassCentreSlot], (CoastPoint{90, 260}));
    }

    void evaluateShoreHeights()
    {
        SwellDirection = 270;
        SeaWaveHeight = 30;
        QBENCHMARK
        {
            EvaluateShoreHeights();
        }
        QVERIFY(MaxShoreHeight > 14.9 && MaxShoreHeight < 15.0);
    }

    // Every slider position pair: 121 directions by 31 heights, as a drag across both sliders.
    void sweepAllSliderPositions()
    {
        ColourValue mix = 0;
        QBENCHMARK
        {
            for (int direction = 180; direction <= 300; ++direction) {
                for (int height = 0; height <= 30; ++height) {
                    SwellDirection = direction;
                    SeaWaveHeight = height;
                    EvaluateShoreHeights();
                    for (int i = 0; i < SegmentCount; ++i)
                        mix ^= SegmentColour(MaxShoreHeight, ShoreHeights[i]);
                }
            }
        }
        Sink = mix; // keeps the loop from being optimised away
    }
};

QTEST_APPLESS_MAIN(BenchModel)
#include "bench_model.moc"
