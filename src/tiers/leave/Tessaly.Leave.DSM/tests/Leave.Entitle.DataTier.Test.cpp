// The entitlement grid of a year over a seeded company, its data items served
// by the data-access package: its columns and index texts, its rows, every kind of cell edit written back to LV_ENTITLE, the
// refusals of a row changed by somebody else, and the deletion of a year.

#include <gtest/gtest.h>

#include "App.Clock.h"
#include "DataSnap.ResStr.h"
#include "Leave.DSM.Entitle.h"
#include "Payroll.Seed.h"

namespace {

TDateTime D(int y, int m, int d)
{
    return TDateTime::EncodeDate(y, m, d);
}

// The seeded leave types: AL (entitled, brings days forward), MC (entitled),
// UL and T/O (not entitled).
class LeaveEntitleGrid : public ::testing::Test {
protected:
    // The clock is set to a day in 2024, the year Grid, Row and Stored take by default. Broker
    // carries an ADMIN session with no views set, so it stands for the unrestricted user; the
    // restricted test builds a second broker on the same database.
    LeaveEntitleGrid()
        : Clock(D(2024, 3, 15))
    {
        Broker = TDataSnapBroker::New(S.Db, std::make_shared<TDataSnapSession>(QStringLiteral("ADMIN"), QHash<QString, int>(), true));
        for (const char* code : { "E01", "E02" }) {
            TPayrollSeed::TEmployee e;
            e.Code = QString::fromLatin1(code);
            S.Employee(e);
        }
    }
    // Writes the row straight to the table, past the module. RowVer starts at 0, which is the base
    // the expected versions count from: a row stored here and then updated once by the module
    // reads back with version 1. The returned key lets a test aim later statements at this very
    // row.
    int64_t Stored(const QString& code, const QString& type, const char* days, const char* bf, int year = 2024)
    {
        const int64_t key = S.Db->NextValue(QStringLiteral("LV_ENTITLE"));
        S.Db->Execute(QStringLiteral("INSERT INTO LV_ENTITLE (TransNo, EntitleYear, Code, LeaveType, Days, BFDays, RowVer) VALUES (?, ?, ?, ?, ?, ?, 0)"),
            { key, year, code, type, TBcd::Parse(QString::fromLatin1(days)), TBcd::Parse(QString::fromLatin1(bf)) });
        return key;
    }
    // Mind the order: the parameters run entitle, active, bf, while the columns run IsActive,
    // IsEntitle, so the value list swaps the first two. The code also serves as the description.
    void LeaveType(const QString& code, int entitle, int active, int bf)
    {
        S.Db->Execute(QStringLiteral("INSERT INTO LV_TYPE (AutoKey, Code, Description, IsActive, IsEntitle, IsUnpaid, IsBF, RowVer) VALUES (?, ?, ?, ?, ?, 0, ?, 0)"),
            { S.Db->NextValue(QStringLiteral("LV_TYPE")), code, code, active, entitle, bf });
    }
    // Properties is emptied first, so after a call it holds what the latest read handed out. Edit
    // calls this too and thereby replaces the properties of an earlier read.
    IMemDataSetPtr Grid(int year = 2024)
    {
        Properties.clear();
        return Module.GetRecords(*Broker, TDBParams().Set(QStringLiteral("Year"), year), &Properties);
    }
    // A change of the employee's grid row as a client sends it back: the
    // row as read, the cells typed, the properties handed out with the grid.
    TDSPDeltaPtr Edit(const QString& code, const std::vector<std::pair<QString, TVariant>>& cells)
    {
        // The grid is read anew here, so the old values are the table's state at this moment.
        // Whatever a test changes between Edit and ApplyUpdates is therefore unknown to the delta,
        // which is how the conflict cases are made.
        const IMemDataSetPtr ds = Grid();
        EXPECT_TRUE(ds->Locate(QStringLiteral("Code"), { TVariant(code) }));
        auto d = TDSPDelta::New(QString(), ds->FieldDefs());
        d->Append(TUpdateKind::Update);
        // The old values include each type's key (_T) and row version (_R) as well as the visible
        // cells. They tell the module which row the edit was based on and in what state.
        for (const TFieldDef& f : ds->FieldDefs())
            d->SetOldValue(f.Name, ds->FieldByName(f.Name)->AsVariant());
        // A cell that was not typed gets no new value at all, which differs from typing 0: an
        // untouched AL_BF keeps the stored days, a typed 0 clears them.
        for (const auto& [field, value] : cells)
            d->SetNewValue(field, value);
        for (const TDSPProperty& p : Properties)
            d->OptionalParams().Set(p.Name, p.Value);
        return d;
    }
    // "days bf rowver" of the employee's row of the type, empty without one.
    QString Row(const QString& code, const QString& type, int year = 2024)
    {
        const IDSPtr r = S.Db->Open(QStringLiteral("SELECT Days, BFDays, RowVer FROM LV_ENTITLE WHERE EntitleYear = ? AND Code = ? AND LeaveType = ?"),
            { year, code, type });
        // A missing row gives a null QString, which Qt compares equal to an empty text, so a case
        // can expect "" for a row that must not exist.
        return r->Eof() ? QString()
                        : QStringLiteral("%1 %2 %3").arg(r->Field(0)->AsBcd().ToString(true), r->Field(1)->AsBcd().ToString(true), r->Field(2)->AsString());
    }
    int64_t Key(const QString& code, const QString& type)
    {
        const IDSPtr r = S.Db->Open(QStringLiteral("SELECT TransNo FROM LV_ENTITLE WHERE EntitleYear = 2024 AND Code = ? AND LeaveType = ?"), { code, type });
        // 0 for a missing row is also what the grid shows in the _T column of a type without a
        // row, so both can be compared directly.
        return r->Eof() ? 0 : r->Field(0)->AsInt64();
    }

    // Members are built in this order: the clock is set before the seeded company is made and is
    // released after it.
    TAppClockOverride Clock;
    TPayrollSeed S;
    IDataSnapBrokerPtr Broker;
    TDSM_LeaveEntitle Module;
    std::vector<TDSPProperty> Properties;
};

QString PropertyText(const std::vector<TDSPProperty>& properties, const char* name)
{
    for (const TDSPProperty& p : properties)
        if (p.Name == QLatin1String(name))
            return p.Value.AsString();
    // A property that is absent must not look like one that is present but empty, hence a text of
    // its own.
    return QStringLiteral("(none)");
}

TEST_F(LeaveEntitleGrid, ColumnsAndIndexTextsFollowTheEntitledActiveTypes)
{
    LeaveType(QStringLiteral("X.1"), 1, 1, 0); // not a field name as it stands
    LeaveType(QStringLiteral("OLD"), 1, 0, 1); // inactive
    const IMemDataSetPtr ds = Grid();
    // A type takes three columns, key, version and days, and a fourth for brought-forward days if
    // it has them: AL gets four, MC and X.1 three each. OLD gets none, although it is entitled and
    // brings days forward. The dot of X.1 becomes an underscore in the field names.
    EXPECT_EQ(ds->FieldNames(), QStringList({ "Code", "Name", "AL_T", "AL_R", "AL_", "AL_BF", "MC_T", "MC_R", "MC_", "X_1_T", "X_1_R", "X_1_",
                                     "UpdateStatus" })); // the module's row status, computed on reading
    EXPECT_EQ(ds->FieldByName("AL_")->Def().Scale, 8);
    EXPECT_EQ(ds->FieldByName("Code")->Def().Size, 30);
    EXPECT_EQ(PropertyText(Properties, "Year"), QStringLiteral("2024"));
    // The numbers are column positions counted from 0, and they point at the days column: Code 0,
    // Name 1, AL_T 2, AL_R 3, AL_ 4, AL_BF 5, then MC_ at 8 and X_1_ at 11. The value is the leave
    // type's real code, so X.1 keeps its dot here.
    EXPECT_EQ(QByteArray::fromBase64(PropertyText(Properties, "Fields_Idx").toLatin1()), QByteArray("4=AL\r\n8=MC\r\n11=X.1\r\n"));
    // The position is again that of the days column, 4, not that of AL_BF itself, which is 5. The
    // value is the name of the field holding the brought-forward days that belong to it.
    EXPECT_EQ(QByteArray::fromBase64(PropertyText(Properties, "BF_Idx").toLatin1()), QByteArray("4=AL_BF\r\n"));
}

TEST_F(LeaveEntitleGrid, RowsShowEachEmployeesRowsOfTheYear)
{
    const int64_t al = Stored(QStringLiteral("E01"), QStringLiteral("AL"), "12", "2.5");
    // A version other than 0 shows that the _R column carries the stored value, since a type
    // without a row shows 0 there as well.
    S.Db->Execute(QStringLiteral("UPDATE LV_ENTITLE SET RowVer = 3 WHERE TransNo = ?"), { al });
    Stored(QStringLiteral("E01"), QStringLiteral("MC"), "14", "0");
    Stored(QStringLiteral("E01"), QStringLiteral("AL"), "99", "99", 2023); // another year
    Stored(QStringLiteral("E01"), QStringLiteral("UL"), "1", "0");         // a type not in the grid
    const int64_t padded = Stored(QStringLiteral("E02  "), QStringLiteral("MC"), "7", "0"); // the code as the database compares it
    Stored(QStringLiteral("GONE"), QStringLiteral("AL"), "5", "0");       // no such employee
    TPayrollSeed::TEmployee e;
    for (const auto& [code, resign, active] : { std::tuple { "R01", D(2024, 1, 1), true }, std::tuple { "R02", D(2024, 1, 2), true },
             std::tuple { "N01", TDateTime(), false } }) {
        e.Code = QString::fromLatin1(code);
        e.ResignDate = resign;
        e.Active = active;
        S.Employee(e);
    }
    const IMemDataSetPtr ds = Grid();
    QStringList rows;
    for (ds->First(); !ds->Eof(); ds->Next()) {
        QStringList cells;
        // Decimals are written without trailing zeros, so the eight-decimal columns read as 12 or
        // 2.5 in the expected rows.
        for (int i = 0; i < ds->FieldCount(); ++i)
            if (ds->Field(i)->Def().Name != QLatin1String("UpdateStatus")) // computed on reading, no cell
                cells << (ds->Field(i)->DataType() == TFieldType::Decimal ? ds->Field(i)->AsBcd().ToString(true) : ds->Field(i)->AsString());
        rows << cells.join(u' ');
    }
    // Resigned on the year's first day: not listed; on its second: listed.
    EXPECT_EQ(rows, QStringList({ QStringLiteral("E01 E01 %1 3 12 2.5 %2 0 14").arg(al).arg(Key("E01", "MC")), QStringLiteral("E02 E02 0 0 0 0 %1 0 7").arg(padded),
                        "R02 R02 0 0 0 0 0 0 0" }));
}

TEST_F(LeaveEntitleGrid, EditedCellsBecomeInsertsUpdatesAndDeletes)
{
    // The rule behind the table: take the typed cells, keep the stored value of the others, and a
    // row remains if either figure is not 0. From 5 and 2, days typed as 0 leave 0 and 2, an
    // update to version 1; from 5 and 0 the same edit leaves nothing, a delete. An insert starts
    // at version 0, and changing both cells raises the version once. MC has no brought-forward
    // column, so its stored 3 survives an edit of the days.
    const struct {
        const char* name;
        const char* type;
        const char* storedDays; // no row when null
        const char* storedBF;
        const char* days; // the cell typed, untouched when null
        const char* bf;
        const char* expected; // "days bf rowver", empty: no row
    } cases[] = {
        { "days on a type without a row", "AL", nullptr, nullptr, "10", nullptr, "10 0 0" },
        { "brought forward alone on a type without a row", "AL", nullptr, nullptr, nullptr, "5", "0 5 0" },
        { "both on a type without a row", "AL", nullptr, nullptr, "5", "2", "5 2 0" },
        { "days to 0 while days are brought forward", "AL", "5", "2", "0", nullptr, "0 2 1" },
        { "both to 0", "AL", "5", "2", "0", "0", "" },
        { "days to 0, nothing brought forward", "AL", "5", "0", "0", nullptr, "" },
        { "brought forward to 0, no days", "AL", "0", "2", nullptr, "0", "" },
        { "both changed", "AL", "5", "2", "10", "7", "10 7 1" },
        { "brought forward alone changed", "AL", "5", "0", nullptr, "7", "5 7 1" },
        { "eight decimals kept", "AL", "5", "0", "16.12345678", "5.87654321", "16.12345678 5.87654321 1" },
        { "days on a type that brings nothing forward", "MC", nullptr, nullptr, "10", nullptr, "10 0 0" },
        { "days to 0 on a type that brings nothing forward", "MC", "10", "0", "0", nullptr, "" },
        { "stored brought-forward days of such a type stay", "MC", "10", "3", "7", nullptr, "7 3 1" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty table, so no row or version carries over from the one
        // before.
        S.Db->Execute(QStringLiteral("DELETE FROM LV_ENTITLE"));
        const QString type = QString::fromLatin1(c.type);
        if (c.storedDays)
            Stored(QStringLiteral("E01"), type, c.storedDays, c.storedBF);
        Stored(QStringLiteral("E02"), type, "1", "1"); // a neighbour's row, never touched
        std::vector<std::pair<QString, TVariant>> cells;
        // AL and MC are valid in field names as they stand, so the column is simply the code plus
        // a suffix. A code such as X.1 would need its dot replaced first.
        if (c.days)
            cells.push_back({ type + u'_', TBcd::Parse(QString::fromLatin1(c.days)) });
        if (c.bf)
            cells.push_back({ type + QStringLiteral("_BF"), TBcd::Parse(QString::fromLatin1(c.bf)) });
        auto d = Edit(QStringLiteral("E01"), cells);
        Module.ApplyUpdates(*Broker, *d);
        EXPECT_EQ(Row(QStringLiteral("E01"), type), QString::fromLatin1(c.expected));
        EXPECT_EQ(Row(QStringLiteral("E02"), type), QStringLiteral("1 1 0"));
        // The grid gets the row's key and version back.
        d->SetRow(0);
        // Reads the row as the client would see it after the apply: the value the module assigned,
        // or else the one sent.
        const auto returned = [&](const QString& field) { return d->IsAssigned(field) ? d->NewValue(field) : d->OldValue(field); };
        EXPECT_EQ(returned(type + QStringLiteral("_T")).AsInt64(), Key(QStringLiteral("E01"), type));
        // The version is the third part of the expected text, 1 in "10 7 1". An empty text yields
        // 0, and Key gives 0 too, so after a delete the module must hand back zeros for both and
        // not the old key.
        EXPECT_EQ(returned(type + QStringLiteral("_R")).AsInteger(), QString::fromLatin1(c.expected).section(u' ', 2).toInt());
    }
}

// A change built on a grid read before somebody else changed the row, or
// aimed at another row than the cell's own, is refused and writes nothing.
TEST_F(LeaveEntitleGrid, ARowChangedSinceItWasReadIsRefused)
{
    // The same message is expected whether the row was changed, deleted or created in the
    // meantime, or the key was wrong.
    const QString refused = QStringLiteral("Another user changed this record after you read it, so your change was not saved. Read it again to see "
                                           "the other user's change, then make yours again.");
    const int64_t al = Stored(QStringLiteral("E01"), QStringLiteral("AL"), "5", "2");
    const int64_t mc = Stored(QStringLiteral("E01"), QStringLiteral("MC"), "14", "0");
    // In the last case the database stays as it was and the delta is altered instead. The MC row
    // exists and has version 0, just as the AL row read has, so a check of key and version alone
    // would let the change through; the type has to match as well.
    const struct {
        const char* name;
        std::vector<std::pair<QString, TVariant>> cells;
        std::function<void(TDSPDelta&)> meanwhile;
    } cases[] = {
        { "update after another user's update", { { "AL_", TBcd(10) } },
            [&](TDSPDelta&) { S.Db->Execute(QStringLiteral("UPDATE LV_ENTITLE SET Days = 6, RowVer = 1 WHERE TransNo = ?"), { al }); } },
        { "delete after another user's update", { { "AL_", TBcd(0) }, { "AL_BF", TBcd(0) } },
            [&](TDSPDelta&) { S.Db->Execute(QStringLiteral("UPDATE LV_ENTITLE SET Days = 6, RowVer = 1 WHERE TransNo = ?"), { al }); } },
        { "update after another user's delete", { { "AL_", TBcd(10) } },
            [&](TDSPDelta&) { S.Db->Execute(QStringLiteral("DELETE FROM LV_ENTITLE WHERE TransNo = ?"), { al }); } },
        { "insert after another user's insert", { { "AL_", TBcd(10) } },
            [&](TDSPDelta&) { Stored(QStringLiteral("E01"), QStringLiteral("AL"), "6", "0"); } },
        { "a key sent back that is another type's row", { { "AL_", TBcd(10) } }, [&](TDSPDelta& d) { d.SetOldValue("AL_T", mc); } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The MC row stays for all cases, while the AL row is put back below under its first key,
        // because the statements in the table refer to that key.
        S.Db->Execute(QStringLiteral("DELETE FROM LV_ENTITLE WHERE TransNo <> ?"), { mc });
        // The insert case must read a grid without an AL row, so that AL_T is 0 and the edit
        // counts as an insert. It is picked out by its name, so the text here and in the table
        // must stay the same.
        if (QString::fromLatin1(c.name) != QLatin1String("insert after another user's insert"))
            S.Db->Execute(QStringLiteral("INSERT INTO LV_ENTITLE (TransNo, EntitleYear, Code, LeaveType, Days, BFDays, RowVer) "
                                         "VALUES (?, 2024, 'E01', 'AL', 5, 2, 0)"),
                { al });
        auto d = Edit(QStringLiteral("E01"), c.cells);
        c.meanwhile(*d);
        // Taken after the other user's change, so it holds his result, for instance "6 2 1|14 0
        // 0", and the check below proves that this result survived. MC is included because the
        // case with the wrong key aims at that row.
        const QString before = Row(QStringLiteral("E01"), QStringLiteral("AL")) + u'|' + Row(QStringLiteral("E01"), QStringLiteral("MC"));
        try {
            Module.ApplyUpdates(*Broker, *d);
            ADD_FAILURE() << "the change was written";
        } catch (const EUserError& e) {
            EXPECT_EQ(e.Message(), refused);
        }
        EXPECT_EQ(Row(QStringLiteral("E01"), QStringLiteral("AL")) + u'|' + Row(QStringLiteral("E01"), QStringLiteral("MC")), before);
    }
}

// What a client sends back of the grid's layout decides nothing: the cells
// are found by the names the leave types give them now.
TEST_F(LeaveEntitleGrid, IndexTextsSentBackAreNotTrusted)
{
    auto d = Edit(QStringLiteral("E01"), { { "AL_", TBcd(10) } });
    // Position 4 is the days column of AL, but this text assigns it to MC. A module that followed
    // it would write the 10 days to an MC row, which the last check rules out.
    d->OptionalParams().Set(QStringLiteral("Fields_Idx"), QString::fromLatin1(QByteArray("4=MC\r\n").toBase64()));
    d->OptionalParams().Set(QStringLiteral("BF_Idx"), QString());
    Module.ApplyUpdates(*Broker, *d);
    EXPECT_EQ(Row(QStringLiteral("E01"), QStringLiteral("AL")), QStringLiteral("10 0 0"));
    EXPECT_EQ(Row(QStringLiteral("E01"), QStringLiteral("MC")), QString());
}

TEST_F(LeaveEntitleGrid, DeletingAYearRemovesItsRowsOnly)
{
    Stored(QStringLiteral("E01"), QStringLiteral("AL"), "5", "0", 2023);
    Stored(QStringLiteral("E02"), QStringLiteral("MC"), "5", "0", 2023);
    Stored(QStringLiteral("E01"), QStringLiteral("AL"), "8", "0", 2024);
    TDSM_Delete_LeaveEntitle years;
    // The year is the whole key: one deleted row naming 2023 removes the rows of both employees
    // and both types. It is sent as an old value, since a delete has no new ones.
    auto d = TDSPDelta::New(QString(), { { "EntitleYear", TFieldType::Integer } });
    d->Append(TUpdateKind::Delete);
    d->SetOldValue("EntitleYear", 2023);
    years.ApplyUpdates(*Broker, *d);
    EXPECT_EQ(S.Count(QStringLiteral("SELECT COUNT(*) FROM LV_ENTITLE WHERE EntitleYear = 2023")), 0);
    EXPECT_EQ(Row(QStringLiteral("E01"), QStringLiteral("AL")), QStringLiteral("8 0 0"));
}

// A user restricted to E01: a grid row of E02 sent back is refused before
// anything is written, his own goes in; deleting the year deletes E01's rows
// only.
TEST_F(LeaveEntitleGrid, ARestrictedUserWritesAndDeletesHisEmployeesRowsOnly)
{
    Stored(QStringLiteral("E01"), QStringLiteral("AL"), "5", "0");
    Stored(QStringLiteral("E02"), QStringLiteral("AL"), "6", "0");
    // The restriction lies on the employee table, not on LV_ENTITLE: in this session the view
    // stands in for HR_EMP, so E01 is the one employee it contains.
    S.Db->ExecuteDDL(QStringLiteral("CREATE VIEW V_ENTITLE_E01 AS SELECT * FROM HR_EMP WHERE Code = 'E01'"));
    auto clerk = std::make_shared<TDataSnapSession>(QStringLiteral("CLERK"), QHash<QString, int>(), true);
    TSQLRelationMap views;
    views.Add(QStringLiteral("HR_EMP"), QStringLiteral("V_ENTITLE_E01"));
    clerk->SetViews(views);
    const IDataSnapBrokerPtr restricted = TDataSnapBroker::New(S.Db, clerk);

    // Edit reads through the unrestricted Broker, so the delta holds E02's current key and
    // version. The refusal can then come from the restriction alone, not from a stale row.
    auto other = Edit(QStringLiteral("E02"), { { "AL_", TBcd(9) } });
    try {
        Module.ApplyUpdates(*restricted, *other);
        ADD_FAILURE() << "another employee's row was written";
    } catch (const EUserError& e) {
        EXPECT_EQ(e.Message(), FormatResString(rc_EmployeeOutsideRestriction, { QStringLiteral("E02") }));
    }
    EXPECT_EQ(Row(QStringLiteral("E02"), QStringLiteral("AL")), QStringLiteral("6 0 0"));
    // E01 goes through the same restricted broker, and the version moves from 0 to 1 as in any
    // other update.
    Module.ApplyUpdates(*restricted, *Edit(QStringLiteral("E01"), { { "AL_", TBcd(9) } }));
    EXPECT_EQ(Row(QStringLiteral("E01"), QStringLiteral("AL")), QStringLiteral("9 0 1"));

    TDSM_Delete_LeaveEntitle years;
    auto d = TDSPDelta::New(QString(), { { "EntitleYear", TFieldType::Integer } });
    d->Append(TUpdateKind::Delete);
    // The delta names the year and no employee, exactly as in the unrestricted deletion. What
    // limits it to E01 is the session of the broker passed to ApplyUpdates.
    d->SetOldValue("EntitleYear", 2024);
    years.ApplyUpdates(*restricted, *d);
    EXPECT_EQ(Row(QStringLiteral("E01"), QStringLiteral("AL")), QString());
    EXPECT_EQ(Row(QStringLiteral("E02"), QStringLiteral("AL")), QStringLiteral("6 0 0"));
}

} // namespace
