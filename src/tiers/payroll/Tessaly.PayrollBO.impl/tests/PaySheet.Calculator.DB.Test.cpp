// A forced recalculation of a pay sheet through the real statute-year
// plug-ins gives what the pay run of the same inputs wrote: on a throwaway
// company, a month-end run of March of the era's year pays the employee his
// wages, a bonus and a director's fee; his sheet is opened through the
// layout's binding as the pay-sheet screen opens it, its statutory amounts
// are spoiled inside an update (no override flag), and a forced
// recalculation must bring back every amount and row figure the run wrote.

#include <gtest/gtest.h>

#include "BO.Binding.h"
#include "DataSnap.Catalog.h"
#include "Host.Names.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.Seed.h"
#include "Payroll.Trans.BO.Intf.PaySheet.h"

namespace {

struct TRecomputeCase {
    const char* Name;
    int Year;
    const char* Binding;
    // Main-record amounts compared.
    const char* Totals;
    // Row figures compared on the bonus and fee rows.
    const char* RowFigures;
    // The bonus and fee are of the year before (2009 to 2015: taxed by
    // that year, their EPF and PCB on rows of their own).
    bool Arrear = false;
    // Totals that follow the rows rather than the calculator: not spoiled.
    const char* RowTotals = "";
    // The payments' switches: EPF and additional PCB; 2008 knows one PCB.
    int PaymentContrib = 1 | 64;
};

TDateTime RecomputeDate(int year, int day) { return TDateTime::EncodeDate(year, 3, day); }

class PaySheetRecompute : public ::testing::TestWithParam<TRecomputeCase> {
protected:
    // E001 earns 5,200.00 on a contribution set with the automatic SOCSO
    // and EIS reliefs; in March he is paid a bonus of 4,000.00 and a fee of
    // 2,500.00 of the year.
    int64_t Seed(const TRecomputeCase& c)
    {
        S.StatutoryAllowanceTypes();
        S.Contribution(QStringLiteral("AUTO"), 2 | 16);
        TPayrollSeed::TEmployee e;
        e.Code = QStringLiteral("E001");
        e.Wages = 5200_cur;
        e.Contrib = QStringLiteral("AUTO");
        e.MaritalStatus = QStringLiteral("M");
        e.TaxCategory = QStringLiteral("C2.KA2");
        S.Employee(e);
        const TDateTime posted = RecomputeDate(c.Year, 10);
        S.Db->Execute(QStringLiteral("INSERT INTO PT_BO (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Amount, Wages, "
                                     "Rate, EE_EPFRate, TaxCategory, PayYear, Arrear, ContribAttr) "
                                     "VALUES (?, ?, ?, ?, 'E001', '----', '----', '----', 4000, 5200, 1, '11%', 'C2.KA2', ?, ?, ?)"),
            { S.Db->NextValue(QStringLiteral("PT_BO")), posted, posted, posted, c.Arrear ? c.Year - 1 : c.Year, int(c.Arrear), c.PaymentContrib });
        S.Db->Execute(QStringLiteral("INSERT INTO PT_DT (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Amount, Wages, "
                                     "EE_EPFRate, TaxCategory, PayYear, Arrear, ContribAttr) "
                                     "VALUES (?, ?, ?, ?, 'E001', '----', '----', '----', 2500, 5200, '11%', 'C2.KA2', ?, ?, ?)"),
            { S.Db->NextValue(QStringLiteral("PT_DT")), posted, posted, posted, c.Arrear ? c.Year - 1 : c.Year, int(c.Arrear), c.PaymentContrib });
        TDirectRun run;
        run.Year = c.Year;
        run.Month = 3;
        return DirectRunPay(S.Db, run);
    }
    IBO_PSPtr Open(const TRecomputeCase& c, int64_t run)
    {
        Broker = TDataSnapBroker::New(S.Db, TDataSnapSession::Open(S.Db, "ADMIN"));
        Binding = TBOBinding::New(TPersistenceClass::Multi, Broker, QLatin1String(c.Binding));
        Binding->Params().Set(QStringLiteral("PRKey"), TVariant(run));
        Binding->Params().Set(QStringLiteral("Code"), TVariant(QStringLiteral("E001")));
        const auto sheet = Supports<IBO_PS>(Binding->Load());
        if (!sheet || !sheet->IsFilled())
            throw EUserError(QStringLiteral("no sheet"));
        return sheet;
    }
    // The compared figures, one "name=value" per figure.
    static QStringList Figures(const IBO_PSPtr& sheet, const TRecomputeCase& c)
    {
        QStringList out;
        for (const QString& f : QString::fromLatin1(c.Totals).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            out << f + QLatin1Char('=') + sheet->GetFieldValue(f).AsCurrency().ToString();
        for (const char* detail : { "D_Bonus", "D_Director", "D_TaxDeduction", "D_BorneAllowance" }) {
            const IBOPtr rows = sheet->Find(QLatin1String(detail));
            if (!rows)
                continue;
            auto cursor = IntfCast<IDataStoreController>(rows);
            for (cursor->First(); !cursor->Eof(); cursor->Next())
                for (const QString& f : QString::fromLatin1(c.RowFigures).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    if (rows->DataStore()->Rows()->FindField(f))
                        out << QLatin1String(detail) + QLatin1Char('.') + f + QLatin1Char('=') + rows->GetFieldValue(f).AsCurrency().ToString();
            cursor->First();
        }
        return out;
    }
    static int RowCount(const IBO_PSPtr& sheet, const char* detail)
    {
        const IBOPtr rows = sheet->Find(QLatin1String(detail));
        return rows ? IntfCast<IDataStoreController>(rows)->RecordCount() : 0;
    }

    TPayrollSeed S;
    IDataSnapBrokerPtr Broker;
    IBOBindingPtr Binding;
};

} // namespace

TEST_P(PaySheetRecompute, AForcedRecalculationGivesWhatTheRunWrote)
{
    const TRecomputeCase& c = GetParam();
    const IBO_PSPtr sheet = Open(c, Seed(c));
    IntfCast<IDataStoreController>(sheet)->Edit();
    const QStringList run = Figures(sheet, c);
    ASSERT_EQ(RowCount(sheet, "D_Bonus"), 1);
    ASSERT_EQ(RowCount(sheet, "D_Director"), 1);

    // Every compared amount spoiled as the calculator writes (no flag).
    const QStringList rowTotals = QString::fromLatin1(c.RowTotals).split(QLatin1Char(' '), Qt::SkipEmptyParts) << "TotalPCB" << "EE";
    sheet->BeginUpdate();
    for (const QString& f : QString::fromLatin1(c.Totals).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (!rowTotals.contains(f))
            sheet->SetFieldValue(f, TVariant(Currency::FromUnits(1)));
    // The payments' own EPF and PCB too where the calculator writes them: the
    // PCB of 2008, the EPF and PCB of earlier years' payments from 2009 (a
    // payment of the pay year takes neither, and its row refuses a typed
    // EPF; the relief rows' amounts are the rows' own business as well).
    for (const char* detail : { "D_Bonus", "D_Director" }) {
        if (!c.Arrear && c.Year >= 2009)
            break;
        const IBOPtr rows = sheet->Find(QLatin1String(detail));
        auto cursor = IntfCast<IDataStoreController>(rows);
        for (cursor->First(); !cursor->Eof(); cursor->Next()) {
            for (const char* f : { "EPFAmount", "PCBAmount" })
                if (rows->DataStore()->Rows()->FindField(QLatin1String(f)) && QString::fromLatin1(c.RowFigures).contains(QLatin1String(f)))
                    rows->SetFieldValue(QLatin1String(f), TVariant(Currency::FromUnits(1)));
            cursor->Post();
        }
    }
    sheet->EndUpdate();
    ASSERT_NE(Figures(sheet, c), run);

    sheet->SetDirty(true);
    EXPECT_EQ(Figures(sheet, c).join(u'\n').toStdString(), run.join(u'\n').toStdString());
    EXPECT_FALSE(sheet->GetDirty());
    EXPECT_FALSE(sheet->GetTaxDirty());
}

// A bonus amount typed on the sheet gives the rate it is of the wages; the
// wages, the base of its PCB, stay: 2,600.00 of 5,200.00 is 0.5.
TEST_P(PaySheetRecompute, ABonusAmountTypedGivesItsRate)
{
    const TRecomputeCase& c = GetParam();
    const IBO_PSPtr sheet = Open(c, Seed(c));
    IntfCast<IDataStoreController>(sheet)->Edit();
    const IBOPtr rows = sheet->Find(QStringLiteral("D_Bonus"));
    auto cursor = IntfCast<IDataStoreController>(rows);
    cursor->First();
    rows->SetFieldValue(QStringLiteral("Amount"), TVariant(2600_cur));
    cursor->Post();
    EXPECT_EQ(rows->GetFieldValue(QStringLiteral("Amount")).AsCurrency(), 2600_cur);
    EXPECT_EQ(rows->GetFieldValue(QStringLiteral("Wages")).AsCurrency(), 5200_cur);
    EXPECT_EQ(rows->GetFieldValue(QStringLiteral("Rate")).AsBcd(), TBcd::Parse(u"0.5"));
}

INSTANTIATE_TEST_SUITE_P(Eras, PaySheetRecompute,
    ::testing::Values(
        TRecomputeCase { "Y2008", 2008, "Payroll.PaySheet.2008.OPF", "EE EW EB ED ER SE SR PC PB PD TotalPCB WF BF DF WS WP WH", "PCBAmount", false, "",
            1 | 4 },
        TRecomputeCase { "Y2010", 2010, "Payroll.PaySheet.2009.OPF", "EE EW EA EB ED ER SE SR PC PA PB PD TotalPCB ZA WF AF WS WP AP",
            "EPFAmount PCBAmount", false, "EB ED PB PD" },
        TRecomputeCase { "Y2010Arrears", 2010, "Payroll.PaySheet.2009.OPF", "EE EW EA EB ED ER SE SR PC PA PB PD TotalPCB ZA WF AF WS WP AP",
            "EPFAmount PCBAmount", true, "EB ED PB PD" },
        TRecomputeCase { "Y2016", 2016, "Payroll.PaySheet.2016.OPF", "EE EW EA ER SE SR PC PA TotalPCB ZA WF AF WS WP AP", "Amount" },
        TRecomputeCase { "Y2018", 2018, "Payroll.PaySheet.2016.OPF", "EE EW EA ER SE SR IE IR PC PA TotalPCB ZA WF AF WS WI WP AP", "Amount" },
        TRecomputeCase { "Y2022", 2022, "Payroll.PaySheet.2022.OPF", "EE EW EA ER SE SR IE IR PC PA TotalPCB ZA WF AF WS WI WP AP", "Amount" }),
    [](const ::testing::TestParamInfo<TRecomputeCase>& info) { return std::string(info.param.Name); });
