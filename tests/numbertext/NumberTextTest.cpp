/*
 * Pins the exact text that FloatToStr and FixedText give for hand-picked doubles. The tables feed
 * one value per row to the test of the same name, which compares the result as a QString so that a
 * failure prints both texts. FloatToStr is called both with an explicit separator and without one,
 * while FixedText is given its separator through the global DecimalSeparator. That global is the
 * only state the tests share, and it is reset before each row.
 */
#include "NumberText.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <string>

class NumberTextTest : public QObject
{
    Q_OBJECT

  private slots:
    // Qt Test runs this before every test function and every data row, so a comma left behind by
    // one test cannot reach the next.
    void init() { DecimalSeparator = '.'; }

    void formatsLikeTheEditBoxes_data();
    void formatsLikeTheEditBoxes();
    void usesTheProcessWideSeparator();
    void fixedDecimals_data();
    void fixedDecimals();
};

void NumberTextTest::formatsLikeTheEditBoxes_data()
{
    // The column names and types must match the QFETCH lines in the test function, or the row
    // fails at run time.
    QTest::addColumn<double>("value");
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("expected");

    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();

    // Whole numbers have no separator.
    QTest::newRow("zero") << 0.0 << '.' << "0";
    QTest::newRow("one") << 1.0 << '.' << "1";
    QTest::newRow("slider direction") << 185.0 << '.' << "185";
    QTest::newRow("slider height") << 30.0 << '.' << "30";
    QTest::newRow("ten") << 10.0 << '.' << "10";
    QTest::newRow("3 600") << 3600.0 << '.' << "3600";

    // Largest shore heights show all 15 significant digits.
    QTest::newRow("max at 185/10") << 4.9785844064329501 << '.' << "4.97858440643295";
    QTest::newRow("max at 270/30") << 14.966777367849135 << '.' << "14.9667773678491";
    QTest::newRow("max at 180/30") << 14.758048651498612 << '.' << "14.7580486514986";
    QTest::newRow("max at 0/20") << 9.8994949366116654 << '.' << "9.89949493661167";
    // The double is 2.9999999999999996; at 15 digits it rounds to 3, and the zeros after the point
    // are dropped along with the separator.
    QTest::newRow("height just below 3") << std::nextafter(3.0, 0.0) << '.' << "3";
    QTest::newRow("height just below 6") << std::nextafter(6.0, 0.0) << '.' << "6";
    QTest::newRow("fraction") << 0.5 << '.' << "0.5";
    QTest::newRow("one third") << 1.0 / 3.0 << '.' << "0.333333333333333";
    QTest::newRow("two thirds") << 2.0 / 3.0 << '.' << "0.666666666666667";

    // The small end of fixed notation.
    QTest::newRow("0.001") << 0.001 << '.' << "0.001";
    QTest::newRow("0.00099999999999999999") << 0.00099999999999999999 << '.' << "0.001";
    QTest::newRow("0.0001") << 0.0001 << '.' << "0.0001";
    QTest::newRow("0.000123456") << 0.000123456 << '.' << "0.000123456";
    // The notation follows the rounded digits, not the raw value: this double is below 0.0001 but
    // rounds up to it, so it stays fixed. The next row keeps its nines at 15 digits and turns
    // scientific.
    QTest::newRow("just below 0.0001") << std::nextafter(0.0001, 0.0) << '.' << "0.0001";
    QTest::newRow("0.0000999999999999999") << 0.0000999999999999999 << '.' << "9.99999999999999E-5";
    QTest::newRow("0.0000999999999999") << 0.0000999999999999 << '.' << "9.99999999999E-5";
    QTest::newRow("1e-5") << 1e-5 << '.' << "1E-5";
    QTest::newRow("1.5e-7") << 1.5e-7 << '.' << "1.5E-7";
    // All 15 digits appear even though this value has just one significant bit.
    QTest::newRow("smallest denormal")
        << std::numeric_limits<double>::denorm_min() << '.' << "4.94065645841247E-324";

    // The large end of fixed notation.
    QTest::newRow("1e14") << 1e14 << '.' << "100000000000000";
    // Fifteen digits before the separator is the most that fixed notation shows; 1e15 would need
    // sixteen.
    QTest::newRow("15 nines") << 999999999999999.0 << '.' << "999999999999999";
    QTest::newRow("99999999999999.9") << 99999999999999.9 << '.' << "99999999999999.9";
    QTest::newRow("1e15") << 1e15 << '.' << "1E15";
    // Below 1e15 as stored, but rounding to 15 digits carries it to 1e15 and so into scientific
    // notation.
    QTest::newRow("999999999999999.9") << 999999999999999.9 << '.' << "1E15";
    QTest::newRow("1e16") << 1e16 << '.' << "1E16";
    QTest::newRow("1.5e16") << 1.5e16 << '.' << "1.5E16";
    QTest::newRow("1234567890123456789") << 1234567890123456789.0 << '.' << "1.23456789012346E18";
    QTest::newRow("largest double")
        << std::numeric_limits<double>::max() << '.' << "1.79769313486232E308";

    // Rounding that carries into a new leading digit.
    QTest::newRow("0.999999999999999949") << 0.999999999999999949 << '.' << "1";
    // 9.999999999999998 carries through every digit, so the decimal point has to move as well: the
    // text is 10, not 1.
    QTest::newRow("just below 10") << std::nextafter(10.0, 0.0) << '.' << "10";
    QTest::newRow("just below 0.1") << std::nextafter(0.1, 0.0) << '.' << "0.1";
    QTest::newRow("0.99999999999999") << 0.99999999999999 << '.' << "0.99999999999999";

    // Halfway between two 15-digit texts: away from zero.
    QTest::newRow("tie 100000000000000.5") << 100000000000000.5 << '.' << "100000000000001";
    QTest::newRow("tie 12345678901234.25") << 12345678901234.25 << '.' << "12345678901234.3";
    QTest::newRow("tie negative") << -12345678901234.25 << '.' << "-12345678901234.3";
    // One step down is about 0.002 less than the tie, enough to round down. It guards against
    // rounding first to 16 digits and then to 15, which would give .3.
    QTest::newRow("just below tie")
        << std::nextafter(12345678901234.25, 0.0) << '.' << "12345678901234.2";

    // Signs.
    QTest::newRow("negative whole") << -5.0 << '.' << "-5";
    QTest::newRow("negative height") << -4.8692837681030898 << '.' << "-4.86928376810309";
    QTest::newRow("negative small") << -0.00025 << '.' << "-0.00025";
    QTest::newRow("negative scientific") << -1e-5 << '.' << "-1E-5";
    QTest::newRow("negative large") << -2.5e20 << '.' << "-2.5E20";
    QTest::newRow("negative zero reads as zero") << -0.0 << '.' << "0";

    // The locale's separator, in both notations; whole numbers never show it.
    QTest::newRow("comma fixed") << 4.9785844064329501 << ',' << "4,97858440643295";
    QTest::newRow("comma small") << 0.0001 << ',' << "0,0001";
    QTest::newRow("comma scientific") << 1.5e16 << ',' << "1,5E16";
    QTest::newRow("comma whole") << 185.0 << ',' << "185";

    // Not numbers.
    QTest::newRow("nan") << nan << '.' << "NAN";
    QTest::newRow("negative nan") << -nan << '.' << "NAN";
    QTest::newRow("inf") << inf << '.' << "INF";
    QTest::newRow("negative inf") << -inf << '.' << "-INF";
}

void NumberTextTest::formatsLikeTheEditBoxes()
{
    QFETCH(double, value);
    QFETCH(char, separator);
    QFETCH(QString, expected);

    QCOMPARE(QString::fromStdString(FloatToStr(value, separator)), expected);
}

void NumberTextTest::usesTheProcessWideSeparator()
{
    QCOMPARE(DecimalSeparator, '.');
    QCOMPARE(FloatToStr(2.5), std::string("2.5"));

    // The one-argument call has to read the global at each call, in fixed and scientific notation
    // alike.
    DecimalSeparator = ',';
    QCOMPARE(FloatToStr(2.5), std::string("2,5"));
    QCOMPARE(FloatToStr(2.5e-9), std::string("2,5E-9"));
}

void NumberTextTest::fixedDecimals_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("expected");

    QTest::newRow("centimetres") << 0.86685517009 << 2 << '.' << "0.87";
    QTest::newRow("whole, zeros kept") << 2.0 << 2 << '.' << "2.00";
    QTest::newRow("comma") << 2.0 << 2 << ',' << "2,00";
    // 2.675 is stored as 2.67499999999999982236431605997495353221893310546875.
    QTest::newRow("rounded as stored") << 2.675 << 2 << '.' << "2.67";
    // The carry runs into the whole part, and the trailing zero is kept, unlike in FloatToStr's
    // text.
    QTest::newRow("one decimal") << 249.96 << 1 << '.' << "250.0";
    // 12.5 is an exact tie and goes to the even 12; 123456789.125 in the next row likewise ends in
    // .12. FloatToStr's ties go away from zero instead.
    QTest::newRow("no decimals") << 12.5 << 0 << '.' << "12";
    QTest::newRow("large") << 123456789.125 << 2 << ',' << "123456789,12";
    // The sign survives although every digit shown is zero, whereas FloatToStr gives plain 0 for
    // negative zero.
    QTest::newRow("negative") << -0.004 << 2 << '.' << "-0.00";
}

// Fixed decimals with the process-wide separator, not the C locale's.
void NumberTextTest::fixedDecimals()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(char, separator);
    QFETCH(QString, expected);

    // Has to come before the FixedText call, which takes no separator argument.
    DecimalSeparator = separator;
    QCOMPARE(QString::fromStdString(FixedText(value, decimals)), expected);
}

// The class with Q_OBJECT lives in a .cpp, so the .moc include after this line must stay for the
// test to link.
QTEST_GUILESS_MAIN(NumberTextTest)
#include "NumberTextTest.moc"
