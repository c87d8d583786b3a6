// The pay-run request as the server module reads it: an inserted record of
// the module's data item, field by field into one value; empty fields read
// as nothing (never as the defaults of a new request object); and the
// module's refusals made from what its reading rule read.

#include <gtest/gtest.h>

#include <ostream>

#include "DB.MemDataSet.h"
#include "DataAccess.Catalog.h"
#include "DataSnap.Delta.h"
#include "Errors.h"
#include "Payroll.Processor.DSM.h"
#include "Payroll.Seed.h"

namespace {

QStringList SwitchesOn(const TPayRunSwitches& switches)
{
    QStringList on;
    for (const TPayRunSwitch& s : PayRunSwitches)
        if (switches.*s.Member)
            on << QLatin1String(s.Field);
    return on;
}

} // namespace

void PrintTo(const TPayRunSwitches& switches, std::ostream* os)
{
    *os << "[" << SwitchesOn(switches).join(u',').toStdString() << "]";
}

void PrintTo(const TPayRunRequest& r, std::ostream* os)
{
    const QStringList on = SwitchesOn(r.Switches);
    const auto text = [](const QString& s) { return "[" + s.toStdString() + "]"; };
    const auto list = [&](const QStringList& l) { return text(l.join(u',')); };
    *os << "year " << r.Year << " month " << r.Month << " key " << (r.PRKey ? std::to_string(*r.PRKey) : "none") << " frequency "
        << text(r.Frequency) << " seq " << r.Seq << " process " << text(r.ProcessDate.ToString()) << " from " << text(r.CalcDateFrom.ToString())
        << " to " << text(r.CalcDateTo.ToString()) << " days " << r.DayFrom << "-" << r.DayTo << " cut-off " << r.CutOffDay << " month-end "
        << r.IsMonthEnd << " UTD " << text(r.UTDContrib.ToString()) << " employees " << list(r.Employees) << " allowances " << list(r.Allowances)
        << " deductions " << list(r.Deductions) << " fixed " << list(r.FixedAllowances) << list(r.FixedDeductions) << " switches " << list(on)
        << " EPF " << r.EPFOption << " attr " << r.Attr << " claims " << text(QString::fromUtf8(r.Claims)) << " auto " << r.AutoCalc
        << r.CalcAutoIfHasPending << " append " << r.AppendPendingTrans << " texts "
        << list({ r.Description1, r.Description2, r.Ref1, r.Ref2 });
}

namespace {

// One inserted record with the fields of the module's data item.
TDSPDeltaPtr PayRunRecord()
{
    const auto item = IntfCast<IDataItem_DataSet>(TDataAccessFactory::NewDataItem(TDSM_PayrollProcessor().GetDataAccessName()));
    const IMemDataSetPtr ds = TMemDataSet::New();
    item->DefineFieldDefs(nullptr, ds);
    const TDSPDeltaPtr d = TDSPDelta::New(QString(), ds->FieldDefs());
    d->Append(TUpdateKind::Insert);
    return d;
}

TDateTime RequestDay(int day)
{
    return TDateTime::EncodeDate(2024, 3, day);
}

struct TReadCase {
    const char* Name;
    std::vector<std::pair<const char*, TVariant>> Fields;
    // The request read: an empty one with these members changed.
    std::function<void(TPayRunRequest&)> Expected;
};

void PrintTo(const TReadCase& c, std::ostream* os)
{
    *os << c.Name;
}

class PayRunRequestRead : public ::testing::TestWithParam<TReadCase> {};

TEST_P(PayRunRequestRead, FieldsIntoTheRequest)
{
    const TDSPDeltaPtr d = PayRunRecord();
    for (const auto& [field, value] : GetParam().Fields)
        d->SetNewValue(QLatin1String(field), value);
    TPayRunRequest expected;
    if (GetParam().Expected)
        GetParam().Expected(expected);
    EXPECT_EQ(ReadPayRunRequest(*d), expected);
}

INSTANTIATE_TEST_SUITE_P(Records, PayRunRequestRead,
    ::testing::Values(
        // Nothing carried: every member empty, every switch off, no key.
        TReadCase { "empty", {}, nullptr },
        TReadCase { "year and month", { { "PayrollYear", 2024 }, { "PayrollMonth", 3 } },
            [](TPayRunRequest& r) {
                r.Year = 2024;
                r.Month = 3;
            } },
        // The code as sent: the check trims it, the run takes it as it is.
        TReadCase { "frequency", { { "FreqCode", " MONTHLY " }, { "FreqSeq", 2 } },
            [](TPayRunRequest& r) {
                r.Frequency = QStringLiteral(" MONTHLY ");
                r.Seq = 2;
            } },
        TReadCase { "period",
            { { "FreqProcessDate", RequestDay(20) }, { "FreqCalcDateFrom", RequestDay(1) }, { "FreqCalcDateTo", RequestDay(15) }, { "FreqDayFrom", 1 },
                { "FreqDayTo", 15 }, { "CutOffDay", 25 }, { "FreqIsMonthEnd", true }, { "FreqUTDContrib", Currency::FromUnits(50) } },
            [](TPayRunRequest& r) {
                r.ProcessDate = RequestDay(20);
                r.CalcDateFrom = RequestDay(1);
                r.CalcDateTo = RequestDay(15);
                r.DayFrom = 1;
                r.DayTo = 15;
                r.CutOffDay = 25;
                r.IsMonthEnd = true;
                r.UTDContrib = Currency::FromUnits(50);
            } },
        TReadCase { "code lists",
            { { "EmployeeList", QByteArray("E001\r\nE002\r\n") }, { "FreqAllowanceList", QByteArray("\xEF\xBB\xBF" "MEAL") },
                { "FreqDeductionList", QByteArray("D1\nD2") }, { "FreqFixedAllowanceList", QByteArray("F1") }, { "FreqFixedDeductionList", QByteArray("F2\r\nF3") } },
            [](TPayRunRequest& r) {
                r.Employees = QStringList { "E001", "E002" };
                r.Allowances = QStringList { "MEAL" };
                r.Deductions = QStringList { "D1", "D2" };
                r.FixedAllowances = QStringList { "F1" };
                r.FixedDeductions = QStringList { "F2", "F3" };
            } },
        // A switch the record leaves empty is off, whatever a new request
        // object would have said.
        TReadCase { "switches", { { "FreqCalcTaxCP38", true }, { "FreqCalcOTAmount", true }, { "FreqCalcEPF", false }, { "FreqCalcPCB", TVariant() } },
            [](TPayRunRequest& r) {
                r.Switches.CalcTaxCP38 = true;
                r.Switches.CalcOTAmount = true;
            } },
        TReadCase { "run key", { { "PRKey", int64_t(42) } }, [](TPayRunRequest& r) { r.PRKey = 42; } },
        TReadCase { "run key set empty", { { "PRKey", TVariant() } }, nullptr },
        TReadCase { "run options",
            { { "AutoCalc", true }, { "CalcAuto_IfHasPending", true }, { "AppendPendingTrans", true }, { "FreqEPFOption", 2 }, { "Attr", 1 },
                { "FreqClaimTrans", QByteArray("{\"claimtrans\":[]}") } },
            [](TPayRunRequest& r) {
                r.AutoCalc = true;
                r.CalcAutoIfHasPending = true;
                r.AppendPendingTrans = true;
                r.EPFOption = 2;
                r.Attr = 1;
                r.Claims = QByteArray("{\"claimtrans\":[]}");
            } },
        TReadCase { "texts", { { "Description1", "March" }, { "Description2", "second" }, { "Ref1", "R1" }, { "Ref2", "R2" } },
            [](TPayRunRequest& r) {
                r.Description1 = QStringLiteral("March");
                r.Description2 = QStringLiteral("second");
                r.Ref1 = QStringLiteral("R1");
                r.Ref2 = QStringLiteral("R2");
            } },
        // Fields set empty read as absent ones.
        TReadCase { "empty values",
            { { "PayrollYear", TVariant() }, { "FreqUTDContrib", TVariant() }, { "FreqIsMonthEnd", TVariant() }, { "EmployeeList", TVariant() },
                { "FreqEPFOption", TVariant() } },
            nullptr }));

// Each switch of the list comes from its own field of the data item.
TEST(PayRunRequestSwitches, EachFromItsField)
{
    for (const TPayRunSwitch& s : PayRunSwitches) {
        SCOPED_TRACE(s.Field);
        const TDSPDeltaPtr d = PayRunRecord();
        d->SetNewValue(QLatin1String(s.Field), true);
        TPayRunSwitches expected;
        expected.*s.Member = true;
        EXPECT_EQ(ReadPayRunRequest(*d).Switches, expected);
    }
}

class PayRunRequestRefusal : public ::testing::Test {
protected:
    // The module's reading rule, then the check given, over one request.
    template <class TRule>
    QString Check(const std::vector<std::pair<const char*, TVariant>>& fields)
    {
        const TDSPDeltaPtr d = PayRunRecord();
        for (const auto& [field, value] : fields)
            d->SetNewValue(QLatin1String(field), value);
        const auto request = std::make_shared<TPayRunRequest>();
        TDSPRule_PayrollProcessor_Read read(request);
        TRule rule(request);
        bool applied = false;
        int options = 0;
        try {
            read.DoBeforeInsert(Seed.Db, *d, applied, options);
            rule.DoBeforeInsert(Seed.Db, *d, applied, options);
        } catch (const EUserError& e) {
            return e.Message();
        }
        return QStringLiteral("(accepted)");
    }

    TPayrollSeed Seed;
};

// The checks refuse what was read, with the messages of the module.
TEST_F(PayRunRequestRefusal, ChecksRefuseWhatWasRead)
{
    Seed.Frequency(QStringLiteral("MONTHLY"), { {} });
    using Year = TDSPRule_PayrollProcessor_PayYear;
    EXPECT_EQ(Check<Year>({ { "PayrollYear", 1999 } }), "Year 1999 payroll is not supported");
    EXPECT_EQ(Check<Year>({}), "Year 0 payroll is not supported");
    EXPECT_EQ(Check<Year>({ { "PayrollYear", 2000 } }), "(accepted)");

    using Names = TDSPRule_PayrollProcessor_CheckRequest;
    EXPECT_EQ(Check<Names>({ { "FreqCode", " WEEKLY " } }), "Pay frequency [WEEKLY] not found, the payroll is not processed");
    EXPECT_EQ(Check<Names>({ { "FreqCode", " MONTHLY " } }), "(accepted)");
    EXPECT_EQ(Check<Names>({ { "EmployeeList", QByteArray("E999") } }), "Employee [E999] not found, the payroll is not processed");
    EXPECT_EQ(Check<Names>({ { "EmployeeList", QByteArray(" \r\n") } }), "(accepted)");
    EXPECT_EQ(Check<Names>({ { "PRKey", int64_t(77) }, { "PayrollYear", 2024 }, { "PayrollMonth", 3 } }),
        "Payroll [77] of Mar 2024 not found, the payroll is not processed");
}

} // namespace
