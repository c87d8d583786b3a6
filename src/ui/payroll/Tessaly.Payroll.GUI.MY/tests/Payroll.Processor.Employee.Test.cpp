// The employees a run may still take, over the program's throwaway company:
// the three services' candidates and resigned employees for October 2022,
// and the selection frame over them. S01 is in October's month-end run.

#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QTabWidget>

#include "Grid.Model.h"
#include "Offscreen.Kit.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.Processor.Employee.fm.h"
#include "Payroll.TestCase.Database.h"

namespace {

TDateTime SelectionDate(int month, int day) { return TDateTime::EncodeDate(2022, month, day); }

class RunEmployees : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TOffscreenKit::App();
        TPayrollSeed& seed = TTestCompany::Current().Seed();
        const struct {
            const char* Code;
            const char* Name;
            TDateTime Join;
            TDateTime Resign;
            int Active;
            const char* Frequency;
        } people[] = {
            { "S01", "Ahmad Faizal bin Osman", SelectionDate(1, 3), TDateTime(), 1, "----" },
            { "S02", "Joined after October", SelectionDate(11, 5), TDateTime(), 1, "----" },
            { "S03", "Chan Wai Kit", SelectionDate(2, 1), SelectionDate(9, 20), 1, "----" },
            { "S04", "Resigned in October", SelectionDate(2, 1), SelectionDate(10, 15), 1, "----" },
            { "S05", "Inactive", SelectionDate(2, 1), TDateTime(), 0, "----" },
            { "S06", "Weekly paid", SelectionDate(2, 1), TDateTime(), 1, "WEEKLY" },
        };
        for (const auto& p : people) {
            TPayrollSeed::TEmployee e;
            e.Code = QLatin1String(p.Code);
            e.JoinDate = p.Join;
            seed.Employee(e);
            seed.Db->Execute(QStringLiteral("UPDATE HR_EMP SET Name = ?, ResignDate = ?, IsActive = ?, Frequency = ? WHERE Code = ?"),
                { TVariant(QString::fromLatin1(p.Name)), p.Resign.Days() == 0 ? TVariant() : TVariant(p.Resign), TVariant(p.Active),
                    TVariant(QString::fromLatin1(p.Frequency)), TVariant(QString::fromLatin1(p.Code)) });
        }
        TDirectRun run;
        run.Year = 2022;
        run.Month = 10;
        run.Employees = { QStringLiteral("S01") };
        Run = DirectRunPay(seed.Db, run);
    }
    static IDataSnapBrokerPtr Broker() { return TTestCompany::Current().Broker(); }
    // The S-codes of a dataset, in its order.
    static QStringList Ours(const IDSPtr& rows)
    {
        QStringList codes;
        for (; !rows->Eof(); rows->Next())
            if (rows->FieldByName(QStringLiteral("Code"))->AsString().startsWith(u'S'))
                codes << rows->FieldByName(QStringLiteral("Code"))->AsString();
        return codes;
    }
    static inline int64_t Run = 0;
    const TDateTime From = SelectionDate(10, 1);
    const TDateTime To = SelectionDate(10, 31);
};

TEST_F(RunEmployees, EachServiceOffersTheEmployeesItsRunMayStillTake)
{
    // A month-end run: not S01 (October's final payroll holds him), not the
    // one who joins later, resigned before, or is inactive.
    EXPECT_EQ(Ours(TPayrollProcessor_Employee_MonthEnd::New(Broker(), 2022, 10, From, To)->GetDS()), QStringList({ "S04", "S06" }));
    // A new run (key 0) of any other kind takes S01 too; adding to the
    // month-end run does not.
    EXPECT_EQ(Ours(TPayrollProcessor_Employee_AdHoc::New(Broker(), 0, From, To)->GetDS()), QStringList({ "S01", "S04", "S06" }));
    EXPECT_EQ(Ours(TPayrollProcessor_Employee_AdHoc::New(Broker(), Run, From, To)->GetDS()), QStringList({ "S04", "S06" }));
    EXPECT_EQ(Ours(TPayrollProcessor_Employee_Freq::New(Broker(), QStringLiteral("WEEKLY"), 0, From, To)->GetDS()), QStringList({ "S06" }));
    // Resigned since 1 September, before the period: S03 alone, whatever
    // the frequency.
    EXPECT_EQ(Ours(TPayrollProcessor_Employee_MonthEnd::New(Broker(), 2022, 10, From, To)->GetResignedEmployeeDS(SelectionDate(9, 1))),
        QStringList({ "S03" }));
    EXPECT_EQ(Ours(TPayrollProcessor_Employee_Freq::New(Broker(), QStringLiteral("WEEKLY"), 0, From, To)->GetResignedEmployeeDS(SelectionDate(9, 1))),
        QStringList({ "S03" }));
    EXPECT_TRUE(Ours(TPayrollProcessor_Employee_AdHoc::New(Broker(), 0, From, To)->GetResignedEmployeeDS(SelectionDate(9, 25))).isEmpty());
}

// The resigned page stays hidden until "Show Resigned Employee" is ticked;
// the selection is the ticked candidates and then the ticked resigned.
TEST_F(RunEmployees, TheFrameSelectsCandidatesAndResignedEmployees)
{
    TfmPayrollProcessorEmployee frame;
    frame.resize(520, 420);
    frame.SetService(TPayrollProcessor_Employee_AdHoc::New(Broker(), 0, From, To));
    frame.SetResignDateFrom(SelectionDate(9, 1));
    frame.RefreshGrid();
    EXPECT_FALSE(frame.ResignedShown());
    QStringList mine;
    for (const QString& c : frame.GetSelectedEmployees())
        if (c.startsWith(u'S'))
            mine << c;
    EXPECT_EQ(mine, QStringList({ "S01", "S04", "S06" }));

    frame.ShowResigned()->setChecked(true);
    EXPECT_TRUE(frame.ResignedShown());
    TGridModel* other = frame.OtherModel();
    ASSERT_EQ(other->RowCount(), 1);
    EXPECT_EQ(other->Value(0, QStringLiteral("Code")).AsString(), "S03");
    EXPECT_FALSE(other->Value(0, QStringLiteral("Selected")).AsBoolean());
    other->SetValue(0, other->ColumnOf(QStringLiteral("Selected")), TVariant(true));
    TGridModel* main = frame.Model();
    for (int row = 0; row < main->RowCount(); ++row)
        main->SetValue(row, main->ColumnOf(QStringLiteral("Selected")), TVariant(main->Value(row, QStringLiteral("Code")).AsString() == "S04"));
    EXPECT_EQ(frame.GetSelectedEmployees(), QStringList({ "S04", "S03" }));

    frame.Pages()->setCurrentIndex(1);
    frame.show();
    TOffscreenKit::SavePng(&frame, QStringLiteral("Payroll.Processor.Employee.Resigned"), frame.size());
}

} // namespace
