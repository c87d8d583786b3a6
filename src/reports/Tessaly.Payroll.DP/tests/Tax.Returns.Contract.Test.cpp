// The datasets of the study-loan list and of the monthly tax-deduction
// schedule as the data forms read them: months paid by real pay runs on
// both sides of September 2022 go through the processors, the agency
// documents are filled from their datasets by field name, and the agency
// writers' files carry the processors' totals. A field that one side lacks
// fails here.

#include <gtest/gtest.h>

#include <map>

#include "Contrib.Fill.h"
#include "DP.Catalog.h"
#include "Exact.h"
#include "PTPTN.Export.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.Seed.h"
#include "Tax.CP39.LHDN.h"
#include "Tax.Lampiran2.LHDN.h"
#include "Tax.eData.Praisi.LHDN.h"

namespace {

TPayrollSeed* ContractSeed = nullptr;

IDataProcessorPtr ContractRun(const char* key, int year, int month)
{
    const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(QString::fromLatin1(key));
    if (!dp)
        throw EDataProcessorError(QStringLiteral("%1 is not served").arg(QString::fromLatin1(key)));
    dp->GetParams().Set("Year", TValueInteger::New(year));
    dp->GetParams().Set("Month", TValueInteger::New(month));
    dp->Execute(TDataProcessorBroker::New(ContractSeed->Db));
    return dp;
}

QString ProfileText(TDataItems& items, const char* field)
{
    const IMemDataSetPtr profile = items.Get("Profile");
    profile->First();
    return profile->FieldByName(QString::fromLatin1(field))->AsString();
}

// The months of the fixture: before and after the September 2022 switch.
constexpr std::pair<int, int> kContractMonths[] = { { 2022, 8 }, { 2022, 10 } };

} // namespace

class StatutoryContract : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ContractSeed = new TPayrollSeed();
        TPayrollSeed& s = *ContractSeed;
        const std::tuple<const char*, const char*, int, const char*> people[] = { { "A01", "Ali bin Abu", 9000, "MY" },
            { "B02", "Bea Tan", 14000, "MY" }, { "C03", "Chen Wei", 4000, "CN" } };
        for (const auto& [code, name, wages, nation] : people) {
            TPayrollSeed::TEmployee e;
            e.Code = QString::fromLatin1(code);
            e.Wages = Currency::FromUnits(wages);
            s.Employee(e);
            s.Db->Execute("UPDATE HR_EMP SET Name = ?, Nationality = ?, NewIC = ?, TaxNo = ? WHERE Code = ?",
                { QString::fromLatin1(name), QString::fromLatin1(nation), QStringLiteral("850101-14-%1").arg(wages), QStringLiteral("SG %1").arg(wages * 7), e.Code });
        }
        // Study-loan repayments (type 4) of two employees, and a general
        // deduction that must not show.
        s.FixedDeduction("A01", "PTPTN", Currency::FromUnits(150), 0);
        s.FixedDeduction("B02", "PTPTN", Currency::FromUnits(80), 0);
        s.FixedDeduction("B02", "CLUB", Currency::FromUnits(20), 0);
        s.Db->Execute("UPDATE HR_EMP_DE SET DeductionType = 4 WHERE PICode = 'PTPTN'");
        for (const auto& [year, month] : kContractMonths) {
            TDirectRun r;
            r.Year = year;
            r.Month = month;
            r.Employees = QStringList { "A01", "B02", "C03" };
            DirectRunPay(s.Db, r);
        }
    }
    static void TearDownTestSuite()
    {
        delete ContractSeed;
        ContractSeed = nullptr;
    }
};

// The study-loan file of each month totals the list's amounts, one line
// per employee listed.
TEST_F(StatutoryContract, StudyLoanListFillsTheAgencyFile)
{
    for (const auto& [year, month] : kContractMonths) {
        const IDataProcessorPtr dp = ContractRun("Payroll.PTPTN.DP", year, month);
        TDataItems& items = dp->GetDataItems();
        PTPTN::TPTPTN doc;
        doc.Header().BRN = ProfileText(items, "BRN");
        doc.Header().BRN2 = ProfileText(items, "BRN2");
        const IMemDataSetPtr parameter = items.Get("Parameter");
        doc.Header().Year = parameter->FieldByName("Year")->AsInteger();
        doc.Header().Month = parameter->FieldByName("Month")->AsInteger();
        const IMemDataSetPtr main = items.Get("Main");
        const IMemDataSetPtr employee = items.Get("Employee");
        Currency listed;
        for (main->First(); !main->Eof(); main->Next()) {
            PTPTN::TPTPTN_Detail& d = doc.NewDetail();
            d.Code = main->FieldByName("Employee")->AsString();
            d.Amount = main->FieldByName("Amount")->AsCurrency();
            d.Name = employee->FieldByName("Name")->AsString();
            d.NewIC = employee->FieldByName("NewIC")->AsString();
            EXPECT_EQ(employee->FieldByName("Code")->AsString(), d.Code);
            listed += d.Amount;
        }
        EXPECT_EQ(listed, Currency::FromUnits(230)) << month;
        EXPECT_EQ(main->RecordCount(), 2) << month;

        const TExportFile file = PTPTN::TExport_PTPTN(doc).Execute();
        EXPECT_EQ(file.SuccessCount, 2) << month;
        Currency written;
        const QList<QByteArray> lines = file.Data.split('\n');
        for (int i = 1; i < lines.size(); ++i) {
            const QList<QByteArray> fields = lines[i].trimmed().split(',');
            if (fields.size() > 2)
                written += Currency::Parse(QString::fromLatin1(fields[2]));
        }
        EXPECT_EQ(written, listed) << month;
    }
}

// The tax authority's CP39 file of each month carries the schedule's PCB
// and CP38 totals and counts.
TEST_F(StatutoryContract, MonthlyTaxScheduleFillsTheAgencyFile)
{
    for (const auto& [year, month] : kContractMonths) {
        const IDataProcessorPtr dp = ContractRun("Tax.BorangCP39.2009.DP", year, month);
        TDataItems& items = dp->GetDataItems();
        CP39::TCP39 doc;
        CP39::FillFromDataItems(doc, QStringLiteral("CP39"), items, ContribAllRows(items));
        EXPECT_EQ(doc.Header().CompanyName, ProfileText(items, "CompanyName").trimmed());
        EXPECT_EQ(doc.Header().TaxNo, ProfileText(items, "Tax_EmployerNo").trimmed());
        EXPECT_EQ(doc.Header().Year, year);
        EXPECT_EQ(doc.Header().Month, month);
        const IMemDataSetPtr main = items.Get("Main");
        ASSERT_EQ(doc.DetailCount(), main->RecordCount());
        Currency pcb, cp38;
        int pcbCount = 0;
        main->First();
        for (int i = 0; i < doc.DetailCount(); ++i, main->Next()) {
            const CP39::TCP39_Detail& d = doc.Details(i);
            EXPECT_EQ(d.Code, main->FieldByName("Employee")->AsString());
            EXPECT_FALSE(d.Name.isEmpty()) << d.Code.toStdString();
            pcb += d.PCBAmount;
            cp38 += d.CP38Amount;
            pcbCount += d.PCBAmount != Currency() ? 1 : 0;
        }
        // The pay runs deducted PCB.
        EXPECT_GE(pcbCount, 1) << month;
        EXPECT_GT(pcb, Currency()) << month;
        EXPECT_EQ(pcb, -ContractSeed->Value("SELECT SUM(B.Amount) FROM PT_PROCESS A JOIN PT_TRANS B ON A.PRKey = B.PRKey "
                                            "WHERE A.PayYear = ? AND A.PayMonth = ? AND B.PIType IN ('PC', 'PA')",
                                      { year, month })
                                .AsCurrency())
            << month;

        const TExportFile file = CP39::TExport_LHDN(doc).Execute();
        EXPECT_EQ(file.ErrorCount, 0) << file.Status.toStdString();
        const QByteArray header = file.Data.left(file.Data.indexOf('\r'));
        ASSERT_EQ(header.size(), 57) << header.constData();
        EXPECT_EQ(header.mid(27, 10).toLongLong(), pcb.ToString(2).remove(u'.').toLongLong()) << month;
        EXPECT_EQ(header.mid(42, 10).toLongLong(), cp38.ToString(2).remove(u'.').toLongLong()) << month;
        EXPECT_EQ(header.mid(37, 5).toInt(), pcbCount) << month;
        EXPECT_EQ(file.Data.count("\r\nD"), main->RecordCount()) << month;
    }
}

// The yearly e-Data Praisi list of each layout fills the tax authority's
// document by field name; each employee's line of the detail file carries
// the list's gross without cents, EPF and PCB.
TEST_F(StatutoryContract, PraisiListsFillTheAuthoritysFiles)
{
    struct TLayout {
        const char* Key;
        int WriterYear;
        Praisi::TPraisiColumns Columns;
        const char* GrossWhole;
        int GrossAt, EPF, EPFAt, PCB, PCBAt; // column numbers and their places in the line
    };
    const TLayout layouts[] = {
        { "Tax.eData.Praisi.2016.DP", 2016, Praisi::TPraisiColumns::Layout2016, "C4_1", 4, 9, 9, 6, 6 },
        { "Tax.eData.Praisi.2017.DP", 2017, Praisi::TPraisiColumns::Layout2017, "C8_1", 8, 15, 15, 17, 17 },
        { "Tax.eData.Praisi.2022.DP", 2021, Praisi::TPraisiColumns::Layout2021, "C8_1", 8, 15, 15, 17, 17 },
    };
    for (const TLayout& l : layouts) {
        SCOPED_TRACE(l.Key);
        const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(QString::fromLatin1(l.Key));
        ASSERT_TRUE(dp);
        dp->GetParams().Set("Year", TValueInteger::New(2022));
        dp->Execute(TDataProcessorBroker::New(ContractSeed->Db));
        TDataItems& items = dp->GetDataItems();
        Praisi::TPraisi doc;
        Praisi::FillFromDataItems(doc, l.Columns, items, ContribAllRows(items));
        doc.Header().Employer_TaxNo = QStringLiteral("E 9876543210");
        const IMemDataSetPtr main = items.Get("Main");
        ASSERT_EQ(main->RecordCount(), 3);

        const std::unique_ptr<Praisi::TExport_Praisi> writer = Praisi::TExport_Praisi_Factory::New(l.WriterYear);
        writer->SetPraisi(doc);
        const std::vector<TExportFile> files = writer->Execute();
        ASSERT_EQ(files.size(), 2u);
        EXPECT_TRUE(files[0].Data.endsWith("|2022"));
        const QList<QByteArray> lines = files[1].Data.trimmed().split('\n');
        ASSERT_EQ(lines.size(), 3);
        const auto amount = [](const QByteArray& text) { return text.isEmpty() ? Currency() : Currency::Parse(QString::fromLatin1(text)); };
        main->First();
        for (const QByteArray& line : lines) {
            const QList<QByteArray> fields = line.trimmed().split('|');
            const QString who = main->FieldByName("Employee")->AsString();
            EXPECT_EQ(QString::fromLatin1(fields[0]), main->FieldByName("Name")->AsString().toUpper()) << who.toStdString();
            EXPECT_EQ(amount(fields[l.GrossAt - 1]), main->FieldByName(QString::fromLatin1(l.GrossWhole))->AsCurrency()) << who.toStdString();
            EXPECT_GT(amount(fields[l.GrossAt - 1]), Currency()) << who.toStdString();
            // EPF is written in whole ringgit, PCB to the sen, both positive.
            const Currency epf = -main->FieldByName(QStringLiteral("C%1").arg(l.EPF))->AsCurrency();
            EXPECT_EQ(amount(fields[l.EPFAt - 1]), Currency::FromUnits(Exact(epf).ToInt64(TRoundingMode::TowardZero))) << who.toStdString();
            EXPECT_EQ(amount(fields[l.PCBAt - 1]), -main->FieldByName(QStringLiteral("C%1").arg(l.PCB))->AsCurrency()) << who.toStdString();
            main->Next();
        }
        // The runs deducted EPF from everyone.
        for (main->First(); !main->Eof(); main->Next())
            EXPECT_LT(main->FieldByName(QStringLiteral("C%1").arg(l.EPF))->AsCurrency(), Currency());
    }
}

// The Lampiran 2 of the paid year fills the authority's document as the
// data form does (each employee, then his rows; then the chart) by field
// name; the payroll file carries every row under its employee with the
// row's total, and each month's net remuneration is the gross less the EPF
// (the year's EPF stays under the relief limit here).
TEST_F(StatutoryContract, Lampiran2FillsTheAuthoritysFiles)
{
    const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(QStringLiteral("Tax.Lampiran2.DP"));
    ASSERT_TRUE(dp);
    dp->GetParams().Set("Year", TValueInteger::New(2022));
    dp->Execute(TDataProcessorBroker::New(ContractSeed->Db));
    TDataItems& items = dp->GetDataItems();
    Lampiran2::TLampiran2 doc;
    Lampiran2::FillFromDataItems(doc, items);
    doc.Header().TaxNo = QStringLiteral("E 9876543210");
    const IMemDataSetPtr main = items.Get("Main");
    ASSERT_EQ(main->RecordCount(), 3);
    ASSERT_EQ(doc.EmployeeCount(), 3);
    // Per employee: the month values of rows 41, 42 and 43; each row stands
    // under its employee, in the employees' order.
    std::map<QString, std::map<int, std::vector<Currency>>> figures;
    int employee = -1;
    for (int i = 0; i < doc.PayrollCount(); ++i) {
        const Lampiran2::TLampiran2_Payroll& p = doc.Payrolls(i);
        while (employee + 1 < doc.EmployeeCount() && (employee < 0 || doc.Employees(employee).Code != p.Employee))
            ++employee;
        ASSERT_EQ(p.Employee, doc.Employees(employee).Code) << i;
        if (p.PISeq >= 41 && p.PISeq <= 43)
            for (int m = 1; m <= 12; ++m)
                figures[p.Employee][p.PISeq].push_back(p.Month(m).IsNull() ? Currency() : p.Month(m).AsCurrency());
    }
    main->First();
    EXPECT_EQ(doc.Employees(0).Code, main->FieldByName("Code")->AsString());
    EXPECT_EQ(doc.Header().Year, 2022);
    EXPECT_EQ(doc.ChartAccountCount(), items.Get("ChartAccount")->RecordCount());
    ASSERT_GT(doc.ChartAccountCount(), 0);

    for (const auto& [code, rows] : figures) {
        SCOPED_TRACE(code.toStdString());
        ASSERT_EQ(rows.size(), 3u);
        for (int m = 0; m < 12; ++m)
            EXPECT_EQ(rows.at(43)[size_t(m)], rows.at(41)[size_t(m)] + rows.at(42)[size_t(m)]) << m + 1;
        // Paid in August and October only.
        EXPECT_GT(rows.at(41)[7], Currency());
        EXPECT_GT(rows.at(41)[9], Currency());
        EXPECT_LT(rows.at(42)[7], Currency());
    }

    const std::vector<TExportFile> files = Lampiran2::TExport_LHDN(doc).Execute();
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(files[0].FileName, "E9876543210 MASTER.txt");
    const auto records = [](const TExportFile& f) {
        QList<QByteArray> lines = f.Data.split('\n');
        while (!lines.isEmpty() && lines.back().trimmed().isEmpty())
            lines.removeLast();
        return lines.mid(4); // three header lines and the titles
    };
    const QList<QByteArray> master = records(files[0]);
    ASSERT_EQ(master.size(), 3);
    main->First();
    EXPECT_TRUE(master[0].startsWith(main->FieldByName("Code")->AsString().toLatin1() + '|'));
    const QList<QByteArray> lines = records(files[1]);
    ASSERT_EQ(lines.size(), doc.PayrollCount());
    for (int i = 0; i < doc.PayrollCount(); ++i) {
        const Lampiran2::TLampiran2_Payroll& p = doc.Payrolls(i);
        const QList<QByteArray> fields = lines[i].trimmed().split('|');
        SCOPED_TRACE(lines[i].toStdString());
        EXPECT_EQ(QString::fromLatin1(fields[0]), p.Employee);
        EXPECT_EQ(QString::fromLatin1(fields[2]), p.Description);
        // Every field, the total only up to row kind 100, closed by a bar.
        ASSERT_EQ(fields.size(), p.PISeq <= 100 ? 17 : 16);
        EXPECT_TRUE(fields.back().isEmpty());
        if (p.PISeq <= 100 && !p.Total.IsNull()) {
            EXPECT_EQ(QString::fromLatin1(fields[15]), Lampiran2::PayrollValue(p.PISeq, p.Total));
        }
    }
    const QList<QByteArray> accounts = records(files[2]);
    ASSERT_EQ(accounts.size(), doc.ChartAccountCount());
    for (int i = 0; i < doc.ChartAccountCount(); ++i) {
        const bool earning = doc.ChartAccounts(i).Category == QStringLiteral("Earning");
        EXPECT_TRUE(accounts[i].contains(earning ? "|Pendapatan|" : "|Potongan|")) << accounts[i].toStdString();
    }
}
