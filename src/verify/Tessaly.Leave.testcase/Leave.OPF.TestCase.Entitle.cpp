// The entitlement grid of a year through its binding: cells typed and saved
// become LV_ENTITLE rows that are inserted, updated and deleted, and decimal
// days keep their eight places. Each check builds a script, a leave type, a
// leave group and an employee of its own, runs the year, and removes them
// with every entitlement row of the year.

#include "Leave.OPF.TestCase.Entitle.h"

#include "DIY.Scripts.h"
#include "Payroll.TestCase.Frame.h"

// The key is checked before the parameters are touched, so an unregistered "LV.Entitle.OPF" raises
// an error that names it. The binding comes back with its year set but not loaded: the caller
// loads it and must keep it, because edits to the loaded grid are written by this binding's Save.
IBOBindingPtr LeaveGridBinding(int year)
{
    auto grid = TBOBinding::New(TPersistenceClass::Multi, TTestCompany::Current().Broker(), QStringLiteral("LV.Entitle.OPF"));
    if (!grid)
        throw EUserError(QStringLiteral("No binding is registered under LV.Entitle.OPF"));
    grid->Params().Set(QStringLiteral("Year"), TVariant(year));
    return grid;
}

// Moving the row set also moves the row that GetFieldValue reads, so returning from inside the
// loop leaves the grid on the match, ready for LeaveSetCells. After a miss the rows are at their
// end, and no cells should be set.
bool LeaveFindRow(const IBOPtr& grid, const QString& employee)
{
    for (auto rows = LeaveRows(grid); !rows->Eof(); rows->Next())
        if (grid->GetFieldValue(QStringLiteral("Code")).AsString() == employee)
            return true;
    return false;
}

// Changes only the loaded grid; the database sees the values when the binding is saved. An empty
// list changes nothing.
void LeaveSetCells(const IBOPtr& grid, const std::vector<std::pair<QString, TBcd>>& cells)
{
    for (const auto& [field, value] : cells)
        grid->SetFieldValue(field, TVariant(value));
}

bool LeaveEditGrid(int year, const QString& employee, const std::vector<std::pair<QString, TBcd>>& cells)
{
    auto binding = LeaveGridBinding(year);
    const IBOPtr grid = binding->Load();
    const bool found = LeaveFindRow(grid, employee);
    if (found)
        LeaveSetCells(grid, cells);
    binding->Save();
    return found;
}

// The change is called unconditionally, so it must hold a function: an empty std::function would
// throw. LeaveNewEmployee, in contrast, accepts an empty one.
void LeaveChangeEmployee(const QString& code, const std::function<void(IBO_HR_EMP&)>& change)
{
    auto binding = TBOBinding::New(TPersistenceClass::Single, TTestCompany::Current().Broker(), QStringLiteral("HR.Employee.OPF"));
    binding->Params().Set(QStringLiteral("Code"), TVariant(code));
    change(*IntfCast<IBO_HR_EMP>(binding->Load()));
    binding->Save();
}

void LeaveNewEmployee(const QString& code, const std::function<void(IBO_HR_EMP&)>& set)
{
    auto binding = TBOBinding::New(TPersistenceClass::Single, TTestCompany::Current().Broker(), QStringLiteral("HR.Employee.OPF"));
    binding->Params().Set(QStringLiteral("Code"), TVariant(QString()));
    auto employee = IntfCast<IBO_HR_EMP>(binding->Append());
    employee->SetCode(code);
    employee->SetName(code);
    // Called after the code and name are filled in, so the caller's function can replace either of
    // them.
    if (set)
        set(*employee);
    binding->Save();
}

// With no matching row the result keeps its defaults: Count 0, an empty type and default amounts.
// With several, Count tells how many while the other members hold the last row read.
TLeaveEntitleRow LeaveEntitleRow(int year, const QString& employee, const QString& leaveType)
{
    TLeaveEntitleRow r;
    for (IDSPtr ds = TTestCompany::Current().Db()->Open(
             QStringLiteral("SELECT Code, LeaveType, Days, BFDays FROM LV_ENTITLE WHERE EntitleYear = ? AND Code = ? AND LeaveType = ?"),
             { year, employee, leaveType });
         !ds->Eof(); ds->Next()) {
        ++r.Count;
        r.LeaveType = ds->Field(1)->AsString();
        r.Days = ds->Field(2)->AsCurrency();
        r.BFDays = ds->Field(3)->AsCurrency();
    }
    return r;
}

namespace {

// Initialised for the effect of AddTestCompany; the reference itself is not read here.
TTestCompany& kLeaveEntitleCompany [[maybe_unused]] = AddTestCompany();

class TTestCase_OPF_LV_Entitle : public TTestCase_OPF {
protected:
    // The set-up, the grid, the checks and the tear-down all take the year from here, so an
    // override moves them together.
    virtual int GetYear() const { return 2008; }
    QString GetEmployee() const { return FEmployee; }
    // The grid has two columns for a leave type: for "AA" the days are in "AA_" and the days
    // brought forward in "AA_BF".
    QString GetLeaveType() const { return QStringLiteral("%1_").arg(FLeaveType); }
    QString GetBF() const { return QStringLiteral("%1_BF").arg(FLeaveType); }

    // The order follows the references: the group line names the script and the type, so both
    // exist before it. The year is run last, once the employee is saved.
    void SetUp() override
    {
        TTestCase_OPF::SetUp();
        // The policy returns 0 days. (Kept as a bare main block, a policy
        // serves no GetEntitleDays and the processor refuses it.)
        FScript = TDIYScripts::Create(GetBroker(), QString(), QStringLiteral("Test policy"),
            QStringLiteral("function GetEntitleDays(const aWorkingYear: integer): currency;\r\nbegin\r\n  Result := 0;\r\nend;\r\n"));

        auto typeBinding = NewBinding(QStringLiteral("LV.LeaveType.OPF"));
        auto type = IntfCast<IBO_LV_Type>(typeBinding->Append());
        type->SetCode(FLeaveType);
        type->SetCaption(FLeaveType);
        type->SetIsEntitle(true);
        type->SetIsBF(true);
        typeBinding->Save();

        auto groupBinding = NewBinding(QStringLiteral("LV.LeaveGroup.OPF"));
        auto group = IntfCast<IBO_LV_Group>(groupBinding->Append());
        group->SetCode(FLeaveGroup);
        group->SetDescription(FLeaveGroup);
        auto line = IntfCast<IBO_LV_Group_Detail>(LeaveAppendLine(group, QStringLiteral("LeaveGroupDetail")));
        line->SetLeaveType(FLeaveType);
        line->SetGetEntitlePolicy(FScript);
        // Set after the leave type, because setting the type on a line fills in an entitlement
        // calculation that would otherwise replace this one.
        line->SetCalcEntitle(QString::fromLatin1(TTestCompany::EntitlementProcessor));
        groupBinding->Save();

        LeaveNewEmployee(FEmployee);
        LeaveProcessYear(GetYear());
    }

    // Removes things before what they refer to: entitlement rows first, then the employee, the
    // group with its lines, the type, and finally the script that the group line named. Whatever
    // is not found is skipped, so the rest is still removed.
    void TearDown() override
    {
        TTestCase_OPF::TearDown();
        auto year = NewBinding(QStringLiteral("LV.Delete.LeaveEntitle.OPF"));
        year->Params().Set(QStringLiteral("Year"), TVariant(GetYear()));
        if (year->Load()->IsFilled()) {
            year->Delete();
            year->Save();
        }
        for (const auto& [key, code] : { std::pair { "HR.Employee.OPF", FEmployee }, std::pair { "LV.LeaveGroup.OPF", FLeaveGroup },
                 std::pair { "LV.LeaveType.OPF", FLeaveType } }) {
            auto binding = NewBinding(QString::fromLatin1(key));
            binding->Params().Set(QStringLiteral("Code"), TVariant(code));
            auto bo = binding->Load();
            if (!bo->IsFilled())
                continue;
            // Detail lines, such as the group's line naming the type, are emptied before their
            // owner is deleted; the one Save below covers both.
            for (const auto& detail : bo->DataStore()->DetailNames())
                if (auto lines = bo->Find(detail))
                    LeaveRows(lines)->DeleteAll();
            binding->Delete();
            binding->Save();
        }
        TDIYScripts::Delete(GetBroker(), FScript);
    }

    // The grid of the year: it holds at least one row.
    IBOBindingPtr GetBOPF()
    {
        auto grid = LeaveGridBinding(GetYear());
        // FGrid belongs to the binding returned here, so a later call replaces it, and edits to it
        // must be saved through that same binding.
        FGrid = grid->Load();
        EXPECT_TRUE(LeaveRows(FGrid)->RecordCount() >= 1);
        return grid;
    }

    // Null and "0" differ: null leaves the cell out of the edit, while "0" writes a zero.
    // Cells("5", nullptr) gives the single pair "AA_" and 5.
    std::vector<std::pair<QString, TBcd>> Cells(const char* days, const char* bf) const
    {
        std::vector<std::pair<QString, TBcd>> cells;
        if (days)
            cells.push_back({ GetLeaveType(), TBcd::Parse(QString::fromLatin1(days)) });
        if (bf)
            cells.push_back({ GetBF(), TBcd::Parse(QString::fromLatin1(bf)) });
        return cells;
    }

    // The fixture's row of the year, as text.
    void CheckHasRecord(const char* days, const char* bfDays)
    {
        const IDSPtr ds = GetDb()->Open(QStringLiteral("SELECT EntitleYear, Code, LeaveType, Days, BFDays FROM LV_ENTITLE "
                                                       "WHERE EntitleYear = ? AND Code = ? AND LeaveType = ?"),
            { GetYear(), FEmployee, FLeaveType });
        int rows = 0;
        for (; !ds->Eof(); ds->Next()) {
            ++rows;
            EXPECT_EQ(ds->Field(0)->AsInteger(), GetYear());
            EXPECT_EQ(ds->Field(1)->AsString(), FEmployee);
            EXPECT_EQ(ds->Field(2)->AsString(), FLeaveType);
            // Compared as decimal text rather than as a rounded number, so a value such as
            // 16.12345678 must come back digit for digit.
            EXPECT_EQ(ds->Field(3)->AsBcd().ToString(true), QString::fromLatin1(days));
            EXPECT_EQ(ds->Field(4)->AsBcd().ToString(true), QString::fromLatin1(bfDays));
        }
        // Without this count a missing row would pass, since the comparisons in the loop would not
        // run at all.
        EXPECT_EQ(rows, 1);
    }
    void CheckNoRecord()
    {
        // COUNT(*) yields one row even when nothing matches, so the field can be read without
        // testing for the end.
        EXPECT_EQ(GetDb()->Open(QStringLiteral("SELECT COUNT(*) FROM LV_ENTITLE WHERE EntitleYear = ? AND Code = ? AND LeaveType = ?"),
                              { GetYear(), FEmployee, FLeaveType })
                      ->Field(0)
                      ->AsInteger(),
            0);
    }

    QString FEmployee = QStringLiteral("784FC5FEEB7B4817B35E");
    QString FLeaveType = QStringLiteral("AA");
    QString FLeaveGroup = QStringLiteral("E2290E02A50B4D698EDD");
    // The identifier Create returned in SetUp; the group line refers to the script by it and
    // TearDown deletes by it.
    QString FScript;
    IBOPtr FGrid;
};

// One edit of the cells (null: left alone), then a second one on the same
// row when given, and the row that results ("" days: no row).
struct TLeaveGridEdits {
    const char* Name;
    const char* days1;
    const char* bf1;
    // When false, days2 and bf2 are not read.
    bool second;
    const char* days2;
    const char* bf2;
    const char* days;
    const char* bfDays;
};

class TTestCase_OPF_LV_Entitle_S01 : public TTestCase_OPF_LV_Entitle {
protected:
    void Run(const TLeaveGridEdits& e)
    {
        auto grid = GetBOPF();
        const bool found = LeaveFindRow(FGrid, GetEmployee());
        if (found)
            LeaveSetCells(FGrid, Cells(e.days1, e.bf1));
        grid->Save();
        EXPECT_EQ(found, true);
        // The second edit goes through the same loaded grid without a reload, so it also checks
        // that the grid can update or delete a row it has just inserted.
        if (e.second) {
            // The same row again, as the grid holds it after the save.
            LeaveSetCells(FGrid, Cells(e.days2, e.bf2));
            grid->Save();
        }
        // Empty text means no row is expected, whereas "0" expects a row holding zero days.
        if (QString::fromLatin1(e.days).isEmpty())
            CheckNoRecord();
        else
            CheckHasRecord(e.days, e.bfDays);
    }
};

// The cases expect a row to exist while either amount is non-zero. Test_Update_02 goes from 5 and
// 2 to 0 and 2 and keeps its row; Test_Delete_02 inserts 5 and 0, then sets the days to 0, and the
// row must go although the brought-forward cell was never typed.
const TLeaveGridEdits kS01Cases[] = {
    { "Test_Insert_01", "5", nullptr, false, nullptr, nullptr, "5", "0" },
    { "Test_Insert_02", nullptr, "5", false, nullptr, nullptr, "0", "5" },
    { "Test_Insert_03", "5", "2", false, nullptr, nullptr, "5", "2" },
    { "Test_Delete_01", "5", "2", true, "0", "0", "", "" },
    { "Test_Delete_02", "5", nullptr, true, "0", nullptr, "", "" },
    { "Test_Delete_03", nullptr, "2", true, nullptr, "0", "", "" },
    { "Test_Update_01", "5", "2", true, "10", "7", "10", "7" },
    { "Test_Update_02", "5", "2", true, "0", "2", "0", "2" },
    { "Test_Update_03", "5", "0", true, "5", "7", "5", "7" },
    { "Test_Update_04", "5", "0", true, "0", "7", "0", "7" },
    { "Test_Update_05", "0", "2", true, "10", "2", "10", "2" },
    { "Test_Update_06", "0", "2", true, "10", "0", "10", "0" },
};

const bool kOPFLVEntitleS01Cases [[maybe_unused]] = RegisterCases<TTestCase_OPF_LV_Entitle_S01>("TTestCase_OPF_LV_Entitle_S01", kS01Cases);

class TTestCase_OPF_LV_Entitle_S02 : public TTestCase_OPF_LV_Entitle {};

// Both amounts use all eight decimal places and neither has an exact binary fraction, so a detour
// through floating point or a shorter column scale could show up in the text comparison.
TEST_F(TTestCase_OPF_LV_Entitle_S02, Test_Save)
{
    auto grid = GetBOPF();
    const bool found = LeaveFindRow(FGrid, GetEmployee());
    if (found)
        LeaveSetCells(FGrid, Cells("16.12345678", "5.87654321"));
    grid->Save();
    EXPECT_EQ(found, true);
    CheckHasRecord("16.12345678", "5.87654321");
}

} // namespace
