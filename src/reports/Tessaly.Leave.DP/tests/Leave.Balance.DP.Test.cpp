// Leave balances: the report's year with its four columns per leave type
// (code order, codes bound, at most twenty types), and the payslip's
// balance at the end of a month with its fall-back to the current month.
// Entitlements come from the yearly entitlement run, leave from saved
// applications.

#include "Leave.DP.Fixture.h"

#include "DB.TempTable.h"
#include "Payroll.WorkTables.h"

namespace {

class LeaveBalance : public LeaveReportTest {
protected:
    static void SetUpTestSuite()
    {
        // A group whose annual leave has no entitlement script.
        auto groups = NewBinding(QStringLiteral("LV.LeaveGroup.OPF"));
        auto group = IntfCast<IBO_LV_Group>(groups->Append());
        group->SetCode(QStringLiteral("LG-BARE"));
        group->SetDescription(QStringLiteral("No scripts"));
        auto lines = group->Find(QStringLiteral("LeaveGroupDetail"));
        IntfCast<IDataStoreController>(lines)->Append();
        IntfCast<IBO_LV_Group_Detail>(lines)->SetLeaveType(QStringLiteral("AL"));
        groups->Save();

        Employee("LB-A", D(2015, 1, 1));
        Employee("LB-BARE", D(2015, 1, 1), TDateTime(), "LG-BARE");
        Employee("LB-OLD", D(2015, 1, 1), D(2023, 12, 31));
        Employee("LB-NEW", D(2015, 1, 1), D(2024, 1, 1));
        ProcessYear(2024);
        Apply("LB-A", D(2024, 1, 2), "AL", "1", D(2023, 12, 29)); // posted in the year before
        Apply("LB-A", D(2024, 2, 29), "AL");
        Apply("LB-A", D(2024, 3, 1), "AL");
        Apply("LB-A", D(2024, 3, 4), "AL");
        Apply("LB-A", D(2024, 3, 5), "AL", "0.5");
        Apply("LB-A", D(2024, 6, 3), "MC");
        // Two days of March (on two dates: more than a day on one date is
        // stored only where a user went ahead).
        Apply("LB-BARE", D(2024, 3, 6), "AL");
        Apply("LB-BARE", D(2024, 3, 7), "AL");
        // Two and a half days of unpaid leave, one of them in February.
        Apply("LB-A", D(2024, 2, 12), "UL");
        Apply("LB-A", D(2024, 3, 11), "UL");
        Apply("LB-A", D(2024, 3, 12), "UL", "0.5");
    }

    static TBcd Entitled(const char* employee, const char* type, const char* column = "Days")
    {
        const IDSPtr ds = GetDb()->Open(QStringLiteral("SELECT %1 FROM LV_ENTITLE WHERE EntitleYear = 2024 AND Code = ? AND LeaveType = ?").arg(QLatin1String(column)),
            { QString::fromLatin1(employee), QString::fromLatin1(type) });
        return ds->Eof() ? TBcd() : ds->Field(0)->AsBcd();
    }
    static IDataProcessorPtr Balance(const TParams& more)
    {
        TParams params { { "Year", Int(2024) }, { "Employee", Codes({ "LB-A", "LB-BARE", "LB-OLD", "LB-NEW" }) } };
        params.insert(params.end(), more.begin(), more.end());
        return Run("Leave.Balance.DP", params);
    }
    static QString Pair(const IMemDataSetPtr& ds, const char* employee, const char* type, const QStringList& fields)
    {
        if (!ds->Locate("Employee;LeaveType", { TVariant(QLatin1String(employee)), TVariant(QLatin1String(type)) }))
            return QStringLiteral("<none>");
        QStringList values;
        for (const QString& f : fields)
            values << Text(ds->FieldByName(f));
        return values.join(u',');
    }
    static int64_t Queued() { return Count(QStringLiteral("SELECT COUNT(*) FROM LV_ENTITLE_CALC")); }
};

TEST_F(LeaveBalance, YearOfThreeLeaveTypes)
{
    const TBcd al = Entitled("LB-A", "AL"), alBF = Entitled("LB-A", "AL", "BFDays"), mc = Entitled("LB-A", "MC");
    ASSERT_GT(al.Sign(), 0) << "the annual-leave script gave no entitlement";
    const auto dp = Balance({ { "LeaveType", Codes({ "UL", "MC", "AL" }) } });
    const IMemDataSetPtr main = dp->GetDataItems().Get("Main");
    const IMemDataSetPtr header = dp->GetDataItems().Get("Header");
    // Unpaid leave, asked for, has no entitlement and so no balance: it is
    // not reported as an entitled type overdrawn.
    EXPECT_EQ(Row(header, "C1", "ALEntitle", { "C2", "C3", "C4", "C5", "C8", "C9", "C12", "C80" }),
        "ALBFDays,ALTaken,ALBalance,MCEntitle,MCBalance,,,");
    EXPECT_EQ(Column(dp->GetDataItems().Get("Parameter"), "ColUsed"), "8");
    // What the printed report heads each figure with: the type's
    // description and the figure's name; nothing past the types reported.
    const IMemDataSetPtr types = dp->GetDataItems().Get("LeaveType");
    const auto description = [&](const char* code) {
        EXPECT_TRUE(types->Locate("Code", { TVariant(QString::fromLatin1(code)) })) << code;
        return types->FieldByName("Description")->AsString();
    };
    const IMemDataSetPtr captions = dp->GetDataItems().Get("Caption");
    captions->First();
    for (const auto& [field, expected] : std::initializer_list<std::pair<const char*, QString>> {
             { "C1", description("AL") + QStringLiteral(" Entitled") }, { "C2", description("AL") + QStringLiteral(" Brought Forward") },
             { "C4", description("AL") + QStringLiteral(" Balance") }, { "C7", description("MC") + QStringLiteral(" Taken") },
             { "C8", description("MC") + QStringLiteral(" Balance") }, { "C9", QString() } })
        EXPECT_EQ(Text(captions->FieldByName(QLatin1String(field))), expected) << field;

    struct TCase {
        const char* Employee;
        QString Expected; // AL entitle, BF, taken, balance; MC entitle, taken; C11; C13; C80
    };
    const TCase cases[] = {
        // Leave posted in the year before counts nowhere here.
        { "LB-A", QStringList { al.ToString(true), alBF.ToString(true), "3.5", (al + alBF - TBcd::Parse(u"3.5")).ToString(true),
                      mc.ToString(true), "1", "0", "0", "0" }.join(u',') },
        // No entitlement: the balance is minus the leave taken.
        { "LB-BARE", "0,0,2,-2,0,0,0,0,0" },
        // Resigned on the first day of the year: still reported (with what
        // the medical policy gives him for his one day).
        { "LB-NEW", QStringLiteral("0,0,0,0,%1,0,0,0,0").arg(Entitled("LB-NEW", "MC").ToString(true)) },
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Row(main, "Employee", c.Employee, { "C1", "C2", "C3", "C4", "C5", "C7", "C11", "C13", "C80" }), c.Expected) << c.Employee;
    // Resigned on the last day of the year before: left out.
    EXPECT_EQ(Column(main, "Employee").split(u',').size(), 3);
    EXPECT_FALSE(main->Locate("Employee", { TVariant("LB-OLD") }));
    EXPECT_EQ(dp->GetTitle(), "Leave Balance 2024");
    EXPECT_EQ(Balance({ { "LeaveType", Codes({ "MC" }) } })->GetTitle(), "Medical Leave 2024");

    // Nobody chosen: no rows, no column in use, an empty header row.
    const auto nobody = Run("Leave.Balance.DP", { { "Year", Int(2024) }, { "Employee", Codes({ "NOBODY" }) } });
    EXPECT_EQ(nobody->GetDataItems().Get("Main")->RecordCount(), 0);
    EXPECT_EQ(Column(nobody->GetDataItems().Get("Parameter"), "ColUsed"), "0");
    const IMemDataSetPtr header0 = nobody->GetDataItems().Get("Header");
    ASSERT_EQ(header0->RecordCount(), 1);
    header0->First();
    EXPECT_EQ(Text(header0->FieldByName("C1")) + Text(header0->FieldByName("C80")), "");
}

// Twenty entitled leave types fill the eighty columns; a twenty-first is
// refused before anything is written, even the queued recalculations.
TEST_F(LeaveBalance, AtMostTwentyActiveLeaveTypes)
{
    QStringList codes;
    for (int i = 1; i <= 19; ++i)
        codes << QStringLiteral("B%1").arg(i, 2, 10, QLatin1Char('0'));
    TScopedLeaveTypes more(codes, true);
    TScopedLeaveTypes inactive({ "B-OFF" }, false, false);

    Employee("LB-QUEUED", D(2020, 1, 1));
    const int64_t queued = Queued();
    ASSERT_GT(queued, 0);
    EXPECT_TRUE(Raises<EDataProcessorError>([] { Balance({}); }, "You've exceeded limit of 20 leave types for report calculation."));
    EXPECT_EQ(Queued(), queued);

    // Naming twenty of them (and an inactive one and unpaid leave, which
    // are neither counted nor reported) is accepted.
    const auto dp = Balance({ { "LeaveType", Codes(QStringList { "B-OFF", "AL", "MC", "UL" } + codes.mid(0, 18)) } });
    EXPECT_EQ(Column(dp->GetDataItems().Get("Parameter"), "ColUsed"), "80");
    EXPECT_EQ(Row(dp->GetDataItems().Get("Header"), "C1", "ALEntitle", { "C9", "C13", "C77", "C80" }), "B02Entitle,B03Entitle,MCEntitle,MCBalance");
    EXPECT_EQ(Queued(), 0);
}

TEST_F(LeaveBalance, YearNotGivenIsRefusedBeforeAnyWork)
{
    Employee("LB-WAITS", D(2020, 1, 1));
    const int64_t queued = Queued();
    ASSERT_GT(queued, 0);
    for (const char* key : { "Leave.Balance.DP", "Leave.Yearly.DP", "Leave.Inquiry.DP" })
        EXPECT_TRUE(Raises<EDataProcessorError>([&] { Run(QLatin1String(key)); }, "Year 0 is not a year a leave report can cover: give the year of the report"))
            << key;
    EXPECT_EQ(Queued(), queued);
}

// The payslip's balance at a month's end: leave taken in the month and from
// the year's start, by posting date, against the year's entitlement.
TEST_F(LeaveBalance, PayslipBalanceAtTheEndOfAMonth)
{
    const TBcd al = Entitled("LB-A", "AL"), alBF = Entitled("LB-A", "AL", "BFDays"), mc = Entitled("LB-A", "MC");
    const QStringList fields { "Entitle", "BFDays", "YTD", "Taken", "Balance" };
    const auto balance = [&](int year, int month) {
        return Run("Leave.Balance2.DP", { { "Year", Int(year) }, { "Month", Int(month) } })->GetDataItems().Get("Main");
    };
    const auto al2 = [&](const char* ytd, const char* taken) {
        return QStringList { al.ToString(true), alBF.ToString(true), QString::fromLatin1(ytd), QString::fromLatin1(taken),
            (al + alBF - TBcd::Parse(QString::fromLatin1(ytd))).ToString(true) }
            .join(u',');
    };
    // The 29th of February counts in February; the 1st of March in neither
    // of its figures.
    EXPECT_EQ(Pair(balance(2024, 2), "LB-A", "AL", fields), al2("1", "1"));
    EXPECT_EQ(Pair(balance(2024, 3), "LB-A", "AL", fields), al2("3.5", "2.5"));
    EXPECT_EQ(Pair(balance(2024, 6), "LB-A", "MC", fields), QStringList({ mc.ToString(true), "0", "1", "1", (mc - TBcd(1)).ToString(true) }).join(u','));

    // A month or year not given: the current month (March 2024) stands in
    // for the leave; the entitlement is still that of the year given.
    struct TCase {
        int Year, Month;
        QString Expected;
    };
    const TCase cases[] = {
        { 2024, 0, al2("3.5", "2.5") },
        { 2024, 13, al2("3.5", "2.5") },
        { 0, 3, "0,0,3.5,2.5,-3.5" },
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Pair(balance(c.Year, c.Month), "LB-A", "AL", fields), c.Expected) << c.Year << "/" << c.Month;

    // The entitled types of the employee's group (the bare group's annual
    // leave), and the unpaid leave taken in the year (2.5 days, 1.5 of them
    // in March), with nothing entitled, brought forward or left; no time
    // off.
    const IMemDataSetPtr march = balance(2024, 3);
    EXPECT_EQ(Pair(march, "LB-BARE", "AL", fields), "0,0,2,2,-2");
    EXPECT_EQ(Pair(march, "LB-A", "UL", fields), ",,2.5,1.5,");
    for (const char* type : { "MC", "UL", "T/O" })
        EXPECT_EQ(Pair(march, "LB-BARE", type, fields), "<none>") << type;
    EXPECT_EQ(Pair(balance(2024, 1), "LB-A", "UL", fields), "<none>") << "none taken yet";
}

TEST_F(LeaveBalance, PayslipBalanceOfTheCallersEmployees)
{
    TTempTable callers;
    const QString table = callers.Take(GetDb(), PayrollWork::CodeKeys);
    GetDb()->Execute(QStringLiteral("INSERT INTO %1 (Code) VALUES (?)").arg(table), { TVariant("LB-BARE") });
    const IMemDataSetPtr main =
        Run("Leave.Balance2.DP", { { "Year", Int(2024) }, { "Month", Int(3) }, { "T_Emp", TValueString::New(table) } })->GetDataItems().Get("Main");
    EXPECT_EQ(Column(main, "Employee"), "LB-BARE");
    callers.ReleaseAll();
    for (const char* name : { "HR_EMP", "T_NOT_OURS" })
        EXPECT_THROW(Run("Leave.Balance2.DP", { { "Year", Int(2024) }, { "Month", Int(3) }, { "T_Emp", TValueString::New(name) } }), EDataProcessorError)
            << name;
}

} // namespace
