// Document numbers: the text a set's format makes, preview against take,
// the numbering of each reset frequency, a number given back by an undone
// save, and two saves at the same moment on two connections.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "App.DocNo.h"
#include "DB.TestDatabase.h"
#include "Errors.h"

namespace {

TDateTime Day(int y, int m, int d)
{
    return TDateTime::EncodeDate(y, m, d);
}

TEST(DocNoFormat, MakesTheNumberTextOfASetFormat)
{
    const struct {
        const char* format;
        int64_t number;
        const char* text;
    } cases[] = {
        { "%.5d", 1, "00001" },
        { "LO-%.5d", 12, "LO-00012" },
        { "E%.5d", 9, "E00009" },
        { "%.5d", 123456, "123456" }, // more digits than the precision
        { "%d", 0, "0" },
        { "%05d", 42, "00042" },
        { "%5d", 42, "   42" },
        { "%-5d|", 42, "42   |" },
        { "%+d", 7, "+7" },
        { "%8.5d", 42, "   00042" },
        { "INV%%%.3d/A", 7, "INV%007/A" },
        { "%lld", 9876543210LL, "9876543210" },
        { "%i", -3, "-3" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDocNo(QString::fromLatin1(c.format), c.number), QString::fromLatin1(c.text)) << c.format;

    // Only one whole-number field: a text field, a second number, a float
    // or a bare text would read memory or make an unnumbered code.
    for (const char* bad : { "", "EMP", "%s", "%.5d-%.5d", "%x", "%5.2f", "%n", "50%", "%1000d" })
        EXPECT_THROW(FormatDocNo(QString::fromLatin1(bad), 1), EUserError) << bad;
}

class DocNoSets : public ::testing::Test {
protected:
    void SetUp() override
    {
        Db.Connection->ExecuteDDL(QStringList {
            "CREATE TABLE SY_DOCNO (DocKey BIGINT NOT NULL PRIMARY KEY, GUID CHAR(38) NOT NULL, DocType CHAR(2), System SMALLINT NOT NULL, "
            "Description VARCHAR(160), StateSet BIGINT, IsFork SMALLINT NOT NULL, Format VARCHAR(40), Script CHAR(38), RowVer INTEGER)",
            "CREATE TABLE SY_DOCNO_DTL (AutoKey BIGINT NOT NULL PRIMARY KEY, ParentKey BIGINT NOT NULL, DateFrom DATE, DateTo DATE, "
            "NextNumber BIGINT, RowVer INTEGER)",
            "CREATE SEQUENCE SY_DOCNO_DTL",
        });
    }

    // A set with its reset bits (null: never) and, for a set that never
    // resets, its one detail row.
    int64_t Set(int64_t key, const QString& type, const QString& format, TVariant stateSet, int system = 0, TVariant next = int64_t(1))
    {
        Db.Connection->Execute(QStringLiteral("INSERT INTO SY_DOCNO (DocKey, GUID, DocType, System, StateSet, IsFork, Format, RowVer) "
                                              "VALUES (?, ?, ?, ?, ?, 0, ?, 0)"),
            { key, QStringLiteral("{%1}").arg(key, 36, 10, QChar(u'0')), type, system, stateSet, format });
        if (stateSet.IsNull() || stateSet.AsInt64() == 1)
            Range(key, TDateTime(), TDateTime(), next);
        return key;
    }
    void Range(int64_t key, TDateTime from, TDateTime to, TVariant next)
    {
        Db.Connection->Execute(QStringLiteral("INSERT INTO SY_DOCNO_DTL (AutoKey, ParentKey, DateFrom, DateTo, NextNumber, RowVer) "
                                              "VALUES (NEXT VALUE FOR SY_DOCNO_DTL, ?, ?, ?, ?, 0)"),
            { key, from.IsNull() ? TVariant() : TVariant(from), to.IsNull() ? TVariant() : TVariant(to), next });
    }
    static QString Next(const IDBConnectionPtr& c, int64_t key, TDateTime date, bool take)
    {
        TDocNo_NextNo n;
        n.SetDocKey(key);
        n.SetDate(date);
        n.SetCommit(take);
        return n.Execute(c);
    }
    QString Preview(int64_t key, TDateTime date = Day(2024, 6, 15)) { return Next(Db.Connection, key, date, false); }
    QString Take(int64_t key, TDateTime date = Day(2024, 6, 15)) { return Next(Db.Connection, key, date, true); }
    int DetailRows(int64_t key)
    {
        return Db.Connection->Open(QStringLiteral("SELECT COUNT(*) AS N FROM SY_DOCNO_DTL WHERE ParentKey = ?"), { key })->FieldByName("N")->AsInteger();
    }

    TTestDatabase Db;
};

TEST_F(DocNoSets, PreviewLeavesTheNumberAndTakeMovesIt)
{
    Set(1, "EE", "%.5d", int64_t(1));
    EXPECT_EQ(Preview(1), "00001");
    EXPECT_EQ(Preview(1), "00001");
    EXPECT_EQ(Take(1), "00001");
    EXPECT_EQ(Preview(1), "00002");
    EXPECT_EQ(Take(1), "00002");
    EXPECT_EQ(Take(1), "00003");
    EXPECT_EQ(DetailRows(1), 1);

    // A null reset reads as never, a null next number as 1; a number set by
    // hand is where the set goes on from.
    Set(2, "LO", "LO-%.5d", TVariant(), 0, TVariant());
    EXPECT_EQ(Take(2, TDateTime()), "LO-00001");
    Db.Connection->Execute(QStringLiteral("UPDATE SY_DOCNO_DTL SET NextNumber = 9 WHERE ParentKey = 2"));
    EXPECT_EQ(Take(2), "LO-00009");
    EXPECT_EQ(Preview(2), "LO-00010");
}

TEST_F(DocNoSets, MonthlyAndYearlySetsStartAgainPerPeriod)
{
    Set(1, "LO", "M%.3d", int64_t(2));
    Set(2, "LO", "Y%.3d", int64_t(0x10 | 3)); // bits above the reset are not the reset's
    const struct {
        int64_t set;
        TDateTime date;
        const char* taken;
    } steps[] = {
        { 1, Day(2024, 1, 1), "M001" },
        { 1, Day(2024, 1, 31), "M002" },
        { 1, Day(2024, 2, 1), "M001" },
        { 1, Day(2024, 2, 29), "M002" },
        { 1, Day(2025, 1, 15), "M001" }, // the same month of another year
        { 1, Day(2024, 1, 20), "M003" },
        { 2, Day(2024, 12, 31), "Y001" },
        { 2, Day(2025, 1, 1), "Y001" },
        { 2, Day(2024, 6, 30), "Y002" },
    };
    for (const auto& s : steps)
        EXPECT_EQ(Take(s.set, s.date), QString::fromLatin1(s.taken)) << s.set << " " << s.date.ToDate().toString(Qt::ISODate).toStdString();
    EXPECT_EQ(DetailRows(1), 3);
    EXPECT_EQ(DetailRows(2), 2);
    auto r = Db.Connection->Open(QStringLiteral("SELECT DateFrom, DateTo, NextNumber FROM SY_DOCNO_DTL WHERE ParentKey = 1 ORDER BY DateFrom"));
    EXPECT_EQ(r->FieldByName("DateFrom")->AsDateTime(), Day(2024, 1, 1));
    EXPECT_EQ(r->FieldByName("DateTo")->AsDateTime(), Day(2024, 1, 31));
    EXPECT_EQ(r->FieldByName("NextNumber")->AsInt64(), 4);
    r->Next();
    EXPECT_EQ(r->FieldByName("DateTo")->AsDateTime(), Day(2024, 2, 29));

    // A preview of a period not numbered yet makes no row.
    EXPECT_EQ(Preview(1, Day(2030, 3, 3)), "M001");
    EXPECT_EQ(DetailRows(1), 3);
    // A ranged set cannot number without a date.
    EXPECT_THROW(Take(1, TDateTime()), EUserError);
}

TEST_F(DocNoSets, CustomRangesNumberOnlyTheDatesTheyHold)
{
    Set(1, "EE", "C%.4d", int64_t(0));
    Range(1, Day(2024, 4, 1), Day(2025, 3, 31), int64_t(50));
    Range(1, Day(2025, 4, 1), Day(2026, 3, 31), int64_t(1));
    EXPECT_EQ(Take(1, Day(2024, 4, 1)), "C0050");
    EXPECT_EQ(Take(1, Day(2025, 3, 31)), "C0051");
    EXPECT_EQ(Take(1, Day(2025, 4, 1)), "C0001");
    EXPECT_THROW(Take(1, Day(2024, 3, 31)), EUserError);
    EXPECT_THROW(Preview(1, Day(2026, 4, 1)), EUserError);
    EXPECT_EQ(DetailRows(1), 2);
}

TEST_F(DocNoSets, RefusesUnknownSetsAndResets)
{
    Set(1, "EE", "%.5d", int64_t(7));
    EXPECT_THROW(Take(99), EUserError);
    EXPECT_THROW(Take(1), EUserError);
}

TEST_F(DocNoSets, AnUndoneSaveGivesItsNumberBack)
{
    Set(1, "EE", "%.5d", int64_t(1));
    {
        auto tx = Db.Connection->StartTransaction();
        EXPECT_EQ(Take(1), "00001");
        EXPECT_EQ(Take(1), "00002");
        tx->Rollback();
    }
    EXPECT_EQ(Take(1), "00001");
}

TEST_F(DocNoSets, DefaultSetOfATypeIsTheSystemOne)
{
    Set(1, "EE", "U%.5d", int64_t(1));
    Set(5, "EE", "%.5d", int64_t(1), 1);
    Set(3, "LO", "LO-%.5d", int64_t(1));
    Set(2, "LO", "L%.5d", int64_t(1));
    EXPECT_EQ(TDocNo_NextNo::DefaultSetKey(Db.Connection, "EE"), 5);
    EXPECT_EQ(TDocNo_NextNo::DefaultSetKey(Db.Connection, "lo"), 2);
    EXPECT_EQ(TDocNo_NextNo::DefaultSetKey(Db.Connection, "PO"), 0);
}

// Two saves at the same moment: the second waits for the set, then numbers
// after the first, never with the same number.
TEST_F(DocNoSets, TwoSavesAtOnceTakeConsecutiveNumbers)
{
    Set(1, "EE", "%.5d", int64_t(1));
    auto other = TFBDatabase::Open(Db.Params());
    auto first = Db.Connection->StartTransaction();
    EXPECT_EQ(Take(1), "00001");

    std::atomic<bool> done = false;
    QString second;
    std::string failure;
    std::thread t([&] {
        try {
            auto tx = other->StartTransaction();
            second = Next(other, 1, Day(2024, 6, 15), true);
            tx->Commit();
        } catch (const std::exception& e) {
            failure = e.what();
        }
        done = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(done) << "the second save did not wait for the first";
    first->Commit();
    t.join();
    EXPECT_EQ(failure, "");
    EXPECT_EQ(second, "00002");
    EXPECT_EQ(Preview(1), "00003");
    other->Close();
}

} // namespace
