// FloatToStr against an independent conversion over many seeded random doubles: every kind of
// value in NumberTextFuzzValues.h, both separators. A mismatch prints the value in hexadecimal so
// it can be replayed exactly.
#include "NumberText.h"
#include "NumberTextFuzzReference.h"
#include "NumberTextFuzzValues.h"

#include <QTest>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

namespace {

// Fixed, so a failure found here is found again on the next run.
constexpr std::uint64_t Seed = 20240611;

std::string Hex(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%a", value);
    return text;
}

} // namespace

class NumberTextFuzzTest : public QObject
{
    Q_OBJECT

  private slots:
    void referenceRoundsTiesAwayFromZero_data();
    void referenceRoundsTiesAwayFromZero();
    void tiesAreExactlyHalfway_data();
    void tiesAreExactlyHalfway();
    void matchesTheReference_data();
    void matchesTheReference();
};

// The reference's own footing, on halfway cases where to_chars alone would round to even.
void NumberTextFuzzTest::referenceRoundsTiesAwayFromZero_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("16-digit odd whole") << 1000000000000005.0 << "1.00000000000001E15";
    QTest::newRow("16-digit whole, even below") << 1000000000000025.0 << "1.00000000000003E15";
    QTest::newRow("half") << 100000000000000.5 << "100000000000001";
    QTest::newRow("quarter") << 12345678901234.25 << "12345678901234.3";
    QTest::newRow("2^-22") << std::ldexp(1.0, -22) << "2.38418579101563E-7";
    QTest::newRow("negative 2^-22") << -std::ldexp(1.0, -22) << "-2.38418579101563E-7";
    QTest::newRow("ten times a tie") << 10000000000000050.0 << "1.00000000000001E16";
}

void NumberTextFuzzTest::referenceRoundsTiesAwayFromZero()
{
    QFETCH(double, value);
    QFETCH(QString, expected);

    QVERIFY(IsExactTie(std::fabs(value)));
    QCOMPARE(QString::fromStdString(ReferenceNumberText(value, '.')), expected);
}

// The tie kind must really produce ties, and the kind beside it never, or the fuzzing below
// would miss the halfway rule without saying so.
void NumberTextFuzzTest::tiesAreExactlyHalfway_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("tie");

    QTest::newRow("exact tie") << static_cast<int>(FuzzKind::ExactTie) << true;
    QTest::newRow("beside a tie") << static_cast<int>(FuzzKind::BesideTie) << false;
}

void NumberTextFuzzTest::tiesAreExactlyHalfway()
{
    QFETCH(int, kind);
    QFETCH(bool, tie);

    std::mt19937_64 random(Seed);
    for (int i = 0; i < 2000; ++i) {
        const double value = FuzzValue(static_cast<FuzzKind>(kind), random);
        QVERIFY2(IsExactTie(std::fabs(value)) == tie, Hex(value).c_str());
    }
}

void NumberTextFuzzTest::matchesTheReference_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("count");
    QTest::addColumn<quint64>("seed");

    quint64 seed = Seed;
    for (const FuzzShare &share : FuzzShares)
        QTest::newRow(std::string(share.name).c_str())
            << static_cast<int>(share.kind) << share.count << quint64{seed++};
}

void NumberTextFuzzTest::matchesTheReference()
{
    QFETCH(int, kind);
    QFETCH(int, count);
    QFETCH(quint64, seed);

    std::mt19937_64 random(seed);
    int mismatches = 0;
    int roundingDisagreements = 0;
    std::string first;
    for (int i = 0; i < count; ++i) {
        const double value = FuzzValue(static_cast<FuzzKind>(kind), random);
        const char separator = random() & 1 ? ',' : '.';
        const std::string seen = FloatToStr(value, separator);
        const std::string expected = ReferenceNumberText(value, separator);
        if (seen != expected && mismatches++ == 0)
            first = Hex(value) + ": '" + seen + "', expected '" + expected + "'";
        if (ToCharsFifteenDigits(std::fabs(value)) != PrintfFifteenDigits(std::fabs(value)) &&
            roundingDisagreements++ == 0 && first.empty())
            first = Hex(value) + ": to_chars and printf round differently";
    }
    QVERIFY2(mismatches == 0 && roundingDisagreements == 0,
             (std::to_string(mismatches) + " mismatches, " + std::to_string(roundingDisagreements) +
              " rounding disagreements; first " + first)
                 .c_str());
}

QTEST_GUILESS_MAIN(NumberTextFuzzTest)
#include "NumberTextFuzzTest.moc"
