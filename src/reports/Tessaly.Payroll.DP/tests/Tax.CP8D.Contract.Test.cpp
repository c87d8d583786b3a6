// The CP8D datasets as the data forms read them: a company paid by real pay
// runs goes through the processors of every layout, the tax authority's
// CP8D documents are filled from "Main", "Employee", "Parameter" and
// "Profile" by field name, and the P file's lines carry the processors'
// rows. A field that one side lacks fails here.

#include <gtest/gtest.h>

#include "DP.Catalog.h"
#include "Exact.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.Seed.h"
#include "Contrib.Fill.h"
#include "Tax.CP8D.LHDN.h"

using namespace CP8D;

namespace {

TPayrollSeed* CP8DContractSeed = nullptr;

// The pay years of the fixture, each paid in March and April.
constexpr int kCP8DContractYears[] = { 2013, 2016, 2022 };

Currency CP8DAmount(const IDS& main, const char* field) { return main.FieldByName(QString::fromLatin1(field))->AsCurrency(); }

// The P file's lines, each split at "|".
std::vector<QStringList> CP8DLines(const TExportFile& file)
{
    std::vector<QStringList> lines;
    for (const QByteArray& line : file.Data.split('\n'))
        if (!line.trimmed().isEmpty())
            lines.push_back(QString::fromLatin1(line.trimmed()).split(u'|'));
    return lines;
}

QString CP8DDigits(const QString& text)
{
    QString digits;
    for (const QChar c : text)
        if (c.isDigit())
            digits += c;
    return digits;
}

// A written amount: empty for nothing, as the writers leave it.
Currency CP8DWritten(const QString& text) { return text.isEmpty() ? Currency() : Currency::Parse(text); }

} // namespace

class CP8DContract : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        CP8DContractSeed = new TPayrollSeed();
        TPayrollSeed& s = *CP8DContractSeed;
        // Ann earns above every threshold; Ben under the monthly ones; Chen
        // has a passport only and is of another country.
        const std::tuple<const char*, const char*, int, const char*, const char*, const char*> people[] = {
            { "A01", "Ann Lee", 9000, "MY", "850101-14-5001", "" },
            { "B02", "Ben Tan", 2000, "MY", "860202-10-5002", "" },
            { "C03", "Chen Wei", 4000, "CN", "", "E12345678" },
        };
        for (const auto& [code, name, wages, nation, ic, passport] : people) {
            TPayrollSeed::TEmployee e;
            e.Code = QString::fromLatin1(code);
            e.Wages = Currency::FromUnits(wages);
            s.Employee(e);
            s.Db->Execute("UPDATE HR_EMP SET Name = ?, Nationality = ?, NewIC = ?, Passport = ?, TaxNo = ? WHERE Code = ?",
                { QString::fromLatin1(name), QString::fromLatin1(nation), QString::fromLatin1(ic), QString::fromLatin1(passport),
                    QStringLiteral("SG %1").arg(wages * 7), e.Code });
        }
        s.Db->Execute("UPDATE SY_PROFILE SET CompanyName = 'Syarikat Contoh Sdn Bhd', Tax_EmployerNo = 'E 0912345678'");
        for (const int year : kCP8DContractYears)
            for (const int month : { 3, 4 }) {
                TDirectRun r;
                r.Year = year;
                r.Month = month;
                r.Employees = QStringList { "A01", "B02", "C03" };
                DirectRunPay(s.Db, r);
            }
    }
    static void TearDownTestSuite()
    {
        delete CP8DContractSeed;
        CP8DContractSeed = nullptr;
    }

    static IDataProcessorPtr Run(const char* key, int year)
    {
        const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(QString::fromLatin1(key));
        if (!dp)
            throw EDataProcessorError(QStringLiteral("%1 is not served").arg(QString::fromLatin1(key)));
        dp->GetParams().Set("Year", TValueInteger::New(year));
        dp->Execute(TDataProcessorBroker::New(CP8DContractSeed->Db));
        return dp;
    }
    // The files of the return's year: the M file's employer and year, and
    // one P line per "Main" row, in its order, with its name and identity.
    static std::vector<QStringList> Write(const TCP8D& doc, TDataItems& items)
    {
        const std::unique_ptr<TExport_CP8D> writer = TExport_CP8D_Factory::New(doc.GetHeader().Year);
        writer->SetCP8D(doc);
        const std::vector<TExportFile> files = writer->Execute();
        EXPECT_EQ(files.size(), 2u);
        if (files.size() != 2)
            return {};
        const QStringList m = QString::fromLatin1(files[0].Data).split(u'|');
        EXPECT_EQ(m.value(0), "912345678");
        EXPECT_EQ(m.value(1), "SYARIKAT CONTOH SDN BHD");
        EXPECT_EQ(m.value(2), QString::number(doc.GetHeader().Year));
        const std::vector<QStringList> lines = CP8DLines(files[1]);
        const IMemDataSetPtr main = items.Get("Main");
        EXPECT_EQ(int(lines.size()), main->RecordCount());
        EXPECT_EQ(files[1].SuccessCount, main->RecordCount());
        const IMemDataSetPtr employee = items.Get("Employee");
        main->First();
        for (const QStringList& line : lines) {
            EXPECT_EQ(line.value(0), employee->FieldByName("Name")->AsString().toUpper());
            EXPECT_EQ(line.value(1), CP8DDigits(employee->FieldByName("TaxNo")->AsString()));
            main->Next();
        }
        main->First();
        return lines;
    }
};

TEST_F(CP8DContract, BaseLayoutFillsTheFilesOf2015)
{
    // Ben's 2,000 a month reaches neither monthly threshold.
    for (const char* key : { "Tax.CP8D.DP", "Tax.CP8D.2013.DP" }) {
        SCOPED_TRACE(key);
        const IDataProcessorPtr dp = Run(key, 2013);
        TDataItems& items = dp->GetDataItems();
        TCP8D_2015 doc;
        FillFromDataItems(doc, items, ContribAllRows(items));
        EXPECT_EQ(doc.GetDetailCount(), 2);
        const std::vector<QStringList> lines = Write(doc, items);
        const IMemDataSetPtr main = items.Get("Main");
        const IMemDataSetPtr employee = items.Get("Employee");
        for (const QStringList& line : lines) {
            ASSERT_EQ(line.size(), 7);
            EXPECT_EQ(line[2], employee->FieldByName("Code")->AsString() == "C03" ? QStringLiteral("E12345678")
                                                                                   : CP8DDigits(employee->FieldByName("NewIC")->AsString()));
            // C1 without its cents; tax and CP38 written positive.
            EXPECT_EQ(CP8DWritten(line[3]), Exact(CP8DAmount(*main, "C1")).ToCurrency(0, TRoundingMode::TowardZero));
            EXPECT_EQ(CP8DWritten(line[5]), -CP8DAmount(*main, "C3"));
            EXPECT_EQ(CP8DWritten(line[6]), -CP8DAmount(*main, "C4"));
            main->Next();
        }
        EXPECT_EQ(CP8DContractSeed->Value("SELECT SUM(B.Amount) FROM PT_PROCESS A JOIN PT_TRANS B ON A.PRKey = B.PRKey "
                                          "WHERE A.PayYear = 2013 AND B.PIType = 'WA' AND B.Employee = 'A01'")
                      .AsCurrency(),
            Currency::FromUnits(18000));
    }
}

TEST_F(CP8DContract, LayoutsFrom2016FillTheFilesOfTheirYears)
{
    for (const auto& [key, year] : { std::pair { "Tax.CP8D.2016.DP", 2016 }, std::pair { "Tax.CP8D.2022.DP", 2022 } }) {
        SCOPED_TRACE(key);
        const IDataProcessorPtr dp = Run(key, year);
        TDataItems& items = dp->GetDataItems();
        std::vector<QStringList> lines;
        if (year < 2022) {
            TCP8D_2016 doc;
            FillFromDataItems(doc, items, ContribAllRows(items));
            lines = Write(doc, items);
        } else {
            TCP8D_2022 doc;
            FillFromDataItems(doc, items, ContribAllRows(items));
            lines = Write(doc, items);
        }
        // Every employee is listed from 2016: no threshold.
        ASSERT_EQ(lines.size(), 3u);
        const IMemDataSetPtr main = items.Get("Main");
        for (const QStringList& line : lines) {
            ASSERT_EQ(line.size(), year < 2022 ? 18 : 20);
            EXPECT_EQ(line[3], main->FieldByName("C_E")->AsString());
            EXPECT_EQ(CP8DWritten(line[7]), Exact(CP8DAmount(*main, "C_I")).ToCurrency(0, TRoundingMode::TowardZero));
            EXPECT_GT(CP8DAmount(*main, "C_I"), Currency());
            // EPF and PCB as the runs deducted them, written positive.
            EXPECT_EQ(CP8DWritten(line[14]), Exact(-CP8DAmount(*main, "C_P")).ToCurrency(0, TRoundingMode::TowardZero));
            EXPECT_EQ(CP8DWritten(line[16]), -CP8DAmount(*main, "C_R"));
            if (year >= 2022) {
                EXPECT_EQ(CP8DWritten(line[19]), Exact(-CP8DAmount(*main, "C_U")).ToCurrency(0, TRoundingMode::TowardZero));
            }
            main->Next();
        }
        // The runs deducted EPF from everyone, and the written PCB is all
        // the PCB the runs deducted.
        Currency pcb;
        for (main->First(); !main->Eof(); main->Next()) {
            EXPECT_LT(CP8DAmount(*main, "C_P"), Currency());
            pcb += CP8DAmount(*main, "C_R");
        }
        EXPECT_EQ(pcb, CP8DContractSeed
                           ->Value("SELECT SUM(B.Amount) FROM PT_PROCESS A JOIN PT_TRANS B ON A.PRKey = B.PRKey WHERE A.PayYear = ? AND B.PIType IN ('PC', 'PA')",
                               { year })
                           .AsCurrency());
    }
}
