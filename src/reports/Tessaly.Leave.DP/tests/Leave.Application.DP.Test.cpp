// The leave listings: applications of a period with the year's entitlement,
// the yearly leave of one type by month of posting, the inquiry's counts
// per leave date, and the print of the entitlement grid.

#include "Leave.DP.Fixture.h"

#include "Leave.DP.Common.h"

namespace {

// Shares one set of employees and applications among the tests of the suite. Leave dates and
// posting dates are set apart on purpose at the edges of month and year, so a query selecting by
// the wrong date gives other rows.
class LeaveListings : public LeaveReportTest {
protected:
    static void SetUpTestSuite()
    {
        // One employee stays, one leaves within 2024, and one is gone the day before 2024 begins;
        // the last tells whether a report drops earlier leavers.
        Employee("AP-1", D(2015, 1, 1));
        Employee("AP-GONE", D(2015, 1, 1), D(2024, 3, 15));
        Employee("AP-OLD", D(2015, 1, 1), D(2023, 12, 31));
        // Makes the 2024 entitlements of the three employees above. AP-NEW is added later in a
        // test of its own, and so starts without any.
        ProcessYear(2024);
        Apply("AP-1", D(2024, 1, 2), "AL", "1", D(2023, 12, 28)); // posted the year before
        Apply("AP-1", D(2024, 2, 28), "AL", "1", D(2024, 3, 2));   // taken before, posted in March
        // With no posting date given, the leave counts as posted on its leave date; with no days
        // given, as one full day.
        Apply("AP-1", D(2024, 3, 1), "AL", "0.5");
        Apply("AP-1", D(2024, 3, 4), "AL", "0.5");
        // Same day and employee as the line before, but another type: this separates counting
        // applications from counting employees.
        Apply("AP-1", D(2024, 3, 4), "MC", "0.5");
        Apply("AP-1", D(2024, 3, 29), "MC");
        Apply("AP-1", D(2024, 3, 20), "AL", "1", D(2024, 4, 1));   // posted after March
        Apply("AP-1", D(2024, 7, 1), "AL");
        Apply("AP-1", D(2025, 1, 2), "AL", "1", D(2024, 12, 31));  // posted at the year's end
        Apply("AP-GONE", D(2024, 3, 4), "AL", "1", D(2024, 3, 5));
    }
    // Restricts a report to the suite's own employees, so rows of others, such as AP-NEW, do not
    // disturb the expected lists.
    static IValuePtr Ours() { return Codes({ "AP-1", "AP-GONE", "AP-OLD" }); }
};

TEST_F(LeaveListings, ApplicationsPostedInThePeriod)
{
    const auto dp = Run("Leave.Application.DP", { { "DateFrom", Date(2024, 3, 1) }, { "DateTo", Date(2024, 3, 29) }, { "Employee", Ours() },
                                                    { "SortBy", TValueString::New("Employee") } });
    const IMemDataSetPtr main = dp->GetDataItems().Get("Main");
    // Both ends of the period included; the posting date selects, and a
    // resigned employee's leave is listed.
    QStringList rows;
    for (main->First(); !main->Eof(); main->Next())
        rows << QStringList { Text(main->FieldByName("Employee")), Text(main->FieldByName("LeaveType")), Text(main->FieldByName("LeaveDate")),
                    Text(main->FieldByName("LeaveDay")) }
                    .join(u' ');
    // The leave of 20 March is missing although taken within the period, because it was posted on
    // 1 April. That of 28 February is in, being posted on 2 March.
    EXPECT_EQ(rows, (QStringList { "AP-1 AL 2024-02-28 1", "AP-1 AL 2024-03-01 0.5", "AP-1 AL 2024-03-04 0.5", "AP-1 MC 2024-03-04 0.5",
                        "AP-1 MC 2024-03-29 1", "AP-GONE AL 2024-03-04 1" }));
    EXPECT_EQ(dp->GetTitle(), "01/03/2024 till 29/03/2024");

    // The year's entitlement follows the employee's row.
    ASSERT_TRUE(main->Locate("Employee", { TVariant("AP-1") }));
    // LeaveEntitle is linked to Main, so after the Locate it shows just the rows of AP-1.
    EXPECT_EQ(Column(dp->GetDataItems().Get("LeaveEntitle"), "LeaveType"), "AL,MC");
    ASSERT_TRUE(main->Locate("Employee", { TVariant("AP-GONE") }));
    EXPECT_EQ(Column(dp->GetDataItems().Get("Employee"), "Code"), "AP-GONE");
}

TEST_F(LeaveListings, ApplicationsRecalculateQueuedEntitlementsFirst)
{
    Employee("AP-NEW", D(2015, 1, 1));
    Apply("AP-NEW", D(2024, 3, 11), "AL");
    // Confirms the starting point: without it, the entitlements found at the end could have been
    // there before the report ran.
    ASSERT_EQ(Count("SELECT COUNT(*) FROM LV_ENTITLE WHERE Code = 'AP-NEW'"), 0);
    // A period across two years is refused before the queue is touched.
    const int64_t queued = Count("SELECT COUNT(*) FROM LV_ENTITLE_CALC");
    // The queue must hold something, or the unchanged count after the refused run would prove
    // nothing.
    ASSERT_GT(queued, 0);
    EXPECT_TRUE(Raises<EDataProcessorError>(
        [] { Run("Leave.Application.DP", { { "DateFrom", Date(2023, 12, 20) }, { "DateTo", Date(2024, 1, 5) } }); },
        "Date from and date to must be same calendar year"));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM LV_ENTITLE_CALC"), queued);

    // The new employee's entitlement, queued, is made before it is read.
    const auto dp = Run("Leave.Application.DP", { { "DateFrom", Date(2024, 1, 1) }, { "DateTo", Date(2024, 12, 31) }, { "Employee", Codes({ "AP-NEW" }) } });
    EXPECT_EQ(Column(dp->GetDataItems().Get("Main"), "LeaveDate"), "2024-03-11");
    // Puts Main back on its row, which the linked entitlements follow.
    dp->GetDataItems().Get("Main")->First();
    EXPECT_EQ(Column(dp->GetDataItems().Get("LeaveEntitle"), "LeaveType"), "AL,MC");
    // The whole queue is worked off, not just the entries of the one employee chosen.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM LV_ENTITLE_CALC"), 0);
}

TEST_F(LeaveListings, YearlyLeaveByMonthOfPosting)
{
    // Read from the table rather than written as a number, so the test does not depend on the
    // rules that work out the entitlement.
    const IDSPtr e = GetDb()->Open("SELECT Days + BFDays FROM LV_ENTITLE WHERE EntitleYear = 2024 AND Code = 'AP-1' AND LeaveType = 'AL'");
    ASSERT_FALSE(e->Eof());
    const TBcd entitled = e->Field(0)->AsBcd();
    const auto dp = Run("Leave.Yearly.DP", { { "Year", Int(2024) }, { "LeaveType", TValueString::New("AL") }, { "Employee", Ours() } });
    const IMemDataSetPtr main = dp->GetDataItems().Get("Main");
    // March holds 1 + 0.5 + 0.5 = 2. The leave of 20 March falls in April and that of 2 January
    // 2025 in December, both by posting date; with July's day the total is 5.
    const QStringList months { "m1", "m2", "m3", "m4", "m7", "m12", "Total" };
    // The leave of 2 January posted in December before counts nowhere; two
    // half days of March make one; medical leave is another type.
    EXPECT_EQ(Row(main, "Employee", "AP-1", months), "0,0,2,1,1,1,5");
    // Reads the row Row has just looked up, so it has to follow the check of AP-1 directly.
    EXPECT_EQ(Text(main->FieldByName("Balance")), (entitled - TBcd(5)).ToString(true));
    EXPECT_EQ(Row(main, "Employee", "AP-GONE", months), "0,0,1,0,0,0,1");
    // He resigned on 31 December 2023, one day before the year's window opens.
    EXPECT_FALSE(main->Locate("Employee", { TVariant("AP-OLD") }));
    EXPECT_EQ(dp->GetTitle(), "Annual Leave 2024");

    // A type nobody has: every figure 0, the balance the entitlement alone.
    const auto none = Run("Leave.Yearly.DP", { { "Year", Int(2024) }, { "LeaveType", TValueString::New("T/O") }, { "Employee", Ours() } });
    EXPECT_EQ(Row(none->GetDataItems().Get("Main"), "Employee", "AP-1", { "Entitle", "Total", "Balance" }), "0,0,0");
}

TEST_F(LeaveListings, InquiryCountsEmployeesPerLeaveDate)
{
    const auto dp = Run("Leave.Inquiry.DP", { { "Year", Int(2024) }, { "Employee", Ours() } });
    const IMemDataSetPtr main = dp->GetDataItems().Get("Main");
    QStringList counts;
    for (main->First(); !main->Eof(); main->Next())
        counts << Text(main->FieldByName("LeaveDate")) + u'=' + Text(main->FieldByName("Total"));
    // 4 March: three applications of two employees. 2 January 2024 was
    // posted in 2023; 2 January 2025 was posted in 2024.
    EXPECT_EQ(counts.join(u' '), "2024-02-28=1 2024-03-01=1 2024-03-04=2 2024-03-20=1 2024-03-29=1 2024-07-01=1 2025-01-02=1");
    const IMemDataSetPtr result = dp->GetDataItems().Get("Result");
    // Ten applications are set up and one was posted in 2023, which leaves 9. The counts above add
    // up to 8, as AP-1 has two applications on 4 March but counts once.
    EXPECT_EQ(result->RecordCount(), 9);
    // Two employees have leave on this date; Result is sorted by date and then code, so AP-1 is
    // met first.
    ASSERT_TRUE(result->Locate("LeaveDate", { TVariant(D(2024, 3, 4)) }));
    EXPECT_EQ(Text(result->FieldByName("Name")), "AP-1");

    const auto mc = Run("Leave.Inquiry.DP", { { "Year", Int(2024) }, { "Employee", Ours() }, { "LeaveType", Codes({ "MC" }) } });
    // Medical leave falls on 4 and 29 March, one employee each.
    EXPECT_EQ(Column(mc->GetDataItems().Get("Main"), "Total"), "1,1");
    // A year without applications gives an empty dataset, not an error.
    EXPECT_EQ(Run("Leave.Inquiry.DP", { { "Year", Int(2031) }, { "Employee", Ours() } })->GetDataItems().Get("Result")->RecordCount(), 0);
}

// The grid's rows laid out in column pairs: n types give max(20, n) pairs.
class LeaveEntitlementPrint : public LeaveReportTest {};

// Checks the layout below and above the minimum of 20 pairs, and the refusal of a bad index.
TEST_F(LeaveEntitlementPrint, ColumnPairsOfTheGridsLeaveTypes)
{
    // Builds a grid the way the processor expects it. For 3 types the fields are Code, Name, T1_,
    // T2_, T2_BF, T3_, so Fields_Idx reads 2=T1, 3=T2, 5=T3 and BF_Idx reads 3=T2_BF.
    const auto grid = [](int types, int rows) {
        const IMemDataSetPtr ds = TMemDataSet::New("Grid");
        TFieldDef code, name;
        code.Name = "Code";
        code.DataType = TFieldType::String;
        code.Size = 30;
        name = code;
        name.Name = "Name";
        ds->AddFields({ code, name });
        QStringList fields, carried;
        for (int t = 1; t <= types; ++t) {
            const QString type = QStringLiteral("T%1").arg(t);
            // Taken before the field is added, so the count is the position the new field will
            // get.
            fields << QStringLiteral("%1=%2").arg(ds->FieldCount()).arg(type);
            ds->AddField(LeaveDayField(type + u'_'));
            if (t == 2) {
                // The days field is already in, so its position is now the count less one; the
                // same index as above ties both lines to one type.
                carried << QStringLiteral("%1=%2_BF").arg(ds->FieldCount() - 1).arg(type);
                ds->AddField(LeaveDayField(type + QStringLiteral("_BF")));
            }
        }
        for (int r = 1; r <= rows; ++r) {
            ds->Append();
            ds->SetValue("Code", TVariant(QStringLiteral("E%1").arg(r)));
            ds->SetValue("Name", TVariant(QStringLiteral("Name %1").arg(r)));
            // Row and type both show in the value, 23 being row 2 and type 3, so a mixed-up row or
            // column is noticed.
            for (int t = 1; t <= types; ++t)
                ds->SetValue(QStringLiteral("T%1_").arg(t), TVariant(TBcd(10 * r + t)));
            if (types >= 2)
                ds->SetValue("T2_BF", TVariant(TBcd::Parse(u"1.5")));
            ds->Post();
        }
        ds->Params().Set("Fields_Idx", TVariant(QString::fromLatin1(fields.join(u'\n').toUtf8().toBase64())));
        ds->Params().Set("BF_Idx", TVariant(QString::fromLatin1(carried.join(u'\n').toUtf8().toBase64())));
        // Travels in the grid's parameters, not in the processor's, and comes out again in the
        // Parameter dataset.
        ds->Params().Set("Year", TVariant(2024));
        return ds;
    };
    const auto print = [&](const IMemDataSetPtr& ds) {
        IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New("Leave.Entitlement.DP");
        dp->GetParams().Set("MainDataItem", TValueDataSet::New(ds));
        dp->Execute(TDataProcessorBroker::New(GetDb()));
        return dp;
    };

    const auto three = print(grid(3, 2));
    const IMemDataSetPtr main = three->GetDataItems().Get("Main");
    EXPECT_EQ(main->FieldCount(), 2 + 40);
    // C2 and C6 are 0 because T1 and T3 carry nothing forward, C4 is the 1.5 of T2, and C7 and C40
    // belong to unused pairs and stay blank.
    EXPECT_EQ(Row(main, "Code", "E2", { "Name", "C1", "C2", "C3", "C4", "C5", "C6", "C7", "C40" }), "Name 2,21,0,22,1.5,23,0,,");
    EXPECT_EQ(Row(three->GetDataItems().Get("Header"), "C1", "T1", { "C2", "C3", "C4", "C5", "C6", "C7" }), "BF,T2,BF,T3,BF,");
    EXPECT_EQ(three->GetDataItems().Get("Parameter")->FieldNames(), QStringList { "Year" });
    EXPECT_EQ(Column(three->GetDataItems().Get("Parameter"), "Year"), "2024");

    // 25 types exceed the minimum, and no rows at all are given: columns and header must still be
    // complete.
    const auto many = print(grid(25, 0));
    EXPECT_EQ(many->GetDataItems().Get("Main")->RecordCount(), 0);
    EXPECT_EQ(many->GetDataItems().Get("Main")->FieldCount(), 2 + 50);
    EXPECT_EQ(Row(many->GetDataItems().Get("Header"), "C1", "T1", { "C49", "C50" }), "T25,BF");

    // An index naming no field of the grid is refused.
    const IMemDataSetPtr broken = grid(1, 1);
    // This grid has just three fields, Code, Name and T1_, so position 99 is out of range.
    broken->Params().Set("Fields_Idx", TVariant(QString::fromLatin1(QByteArray("99=T1").toBase64())));
    EXPECT_THROW(print(broken), EDataProcessorError);
}

} // namespace
