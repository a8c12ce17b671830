// The reader the window and the commands share, on a small table of its own: what each argument
// is read as, and each fault as an item for the caller to name.
#include "ArgumentReader.h"

#include <QTest>

#include <string>
#include <vector>

namespace {

using Words = std::vector<std::string>;

// depth takes a value and one dash or two; night is a flag; only --coast with two, and more
// dashes name it too; -v with one only.
const std::vector<ArgumentOption> Table = {
    {.name = "depth", .takesValue = true},
    {.name = "night"},
    {.name = "coast", .takesValue = true, .dashes = OptionDashes::Two, .moreDashes = true},
    {.name = "v", .dashes = OptionDashes::One},
};

// Each item as one word: kind, the row or name, and the value: "option depth=5", "plain x".
QStringList Described(const std::vector<ArgumentItem> &items)
{
    QStringList described;
    for (const ArgumentItem &item : items) {
        const QString row = QString::fromStdString(Table[item.option].name);
        const QString value = QString::fromStdString(item.value);
        switch (item.kind) {
        case ArgumentItem::Kind::Option:
            described << "option " + row + "=" + value;
            break;
        case ArgumentItem::Kind::Plain:
            described << "plain " + value;
            break;
        case ArgumentItem::Kind::Unknown:
            described << "unknown " + QString::fromStdString(item.name) + " as " +
                             QString::fromStdString(item.argument);
            break;
        case ArgumentItem::Kind::MissingValue:
            described << "no value " + QString::fromStdString(item.spelled);
            break;
        case ArgumentItem::Kind::ValueForFlag:
            described << "value for flag " + QString::fromStdString(item.spelled);
            break;
        }
    }
    return described;
}

} // namespace

Q_DECLARE_METATYPE(Words)

class ArgumentReaderTest : public QObject
{
    Q_OBJECT

  private slots:
    void readsEachArgument_data()
    {
        QTest::addColumn<Words>("arguments");
        QTest::addColumn<QStringList>("items");

        QTest::newRow("nothing") << Words{} << QStringList{};
        QTest::newRow("value after a space, after '=', with one dash")
            << Words{"--depth", "5", "--depth=6", "-depth", "7", "-depth=8"}
            << QStringList{"option depth=5", "option depth=6", "option depth=7", "option depth=8"};
        QTest::newRow("an empty value after '='")
            << Words{"--depth="} << QStringList{"option depth="};
        QTest::newRow("the next argument is the value, whatever it looks like")
            << Words{"--depth", "--night", "-depth", "-"}
            << QStringList{"option depth=--night", "option depth=-"};
        QTest::newRow("only the first '=' divides")
            << Words{"--depth=a=b"} << QStringList{"option depth=a=b"};
        QTest::newRow("flags") << Words{"--night", "-night"}
                               << QStringList{"option night=", "option night="};
        QTest::newRow("plain words, a dash alone, an empty one")
            << Words{"bay.kml", "-", ""} << QStringList{"plain bay.kml", "plain -", "plain "};
        QTest::newRow("after --, everything is plain, -- too")
            << Words{"--night", "--", "--depth", "--", "x"}
            << QStringList{"option night=", "plain --depth", "plain --", "plain x"};
        QTest::newRow("two dashes only where allowed")
            << Words{"--coast", "a", "-coast", "b"}
            << QStringList{"option coast=a", "unknown coast as -coast", "plain b"};
        QTest::newRow("one dash only where allowed")
            << Words{"-v", "--v"} << QStringList{"option v=", "unknown v as --v"};
        QTest::newRow("more dashes where the option allows them")
            << Words{"---coast=a", "---depth"}
            << QStringList{"option coast=a", "unknown -depth as ---depth"};
        QTest::newRow("unknown options take no value")
            << Words{"--wind=5", "--gust", "3", "-="}
            << QStringList{"unknown wind as --wind=5", "unknown gust as --gust", "plain 3",
                           "unknown  as -="};
        QTest::newRow("names are whole and case counts")
            << Words{"--dep", "--Depth", "--nights"}
            << QStringList{"unknown dep as --dep", "unknown Depth as --Depth",
                           "unknown nights as --nights"};
        QTest::newRow("a value for a flag")
            << Words{"--night=yes", "-v=1"}
            << QStringList{"value for flag --night", "value for flag -v"};
        QTest::newRow("a valued option last")
            << Words{"--night", "-depth"} << QStringList{"option night=", "no value -depth"};
    }
    void readsEachArgument()
    {
        QFETCH(Words, arguments);
        QFETCH(QStringList, items);
        QCOMPARE(Described(ReadArguments(Table, arguments)), items);
    }

    // One item at a time: a caller may stop at the first it cannot use and read no further.
    void readsOneAtATime()
    {
        const Words arguments{"--wind", "--depth"};
        ArgumentReader reader(Table, arguments);
        const std::optional<ArgumentItem> first = reader.Next();
        QVERIFY(first);
        QCOMPARE(int(first->kind), int(ArgumentItem::Kind::Unknown));
        QCOMPARE(first->spelled, std::string("--wind"));
        const std::optional<ArgumentItem> second = reader.Next();
        QVERIFY(second);
        QCOMPARE(int(second->kind), int(ArgumentItem::Kind::MissingValue));
        QCOMPARE(second->option, std::size_t(0));
        QVERIFY(!reader.Next());
        QVERIFY(!reader.Next());
    }
};

QTEST_APPLESS_MAIN(ArgumentReaderTest)
#include "ArgumentReaderTest.moc"
