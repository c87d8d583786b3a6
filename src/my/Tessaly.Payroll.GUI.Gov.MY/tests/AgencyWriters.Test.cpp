#include <gtest/gtest.h>

#include <functional>

#include "EIS.Lampiran1.PERKESO.h"
#include "EPFA.KWSP.h"
#include "Golden.h"
#include "PTPTN.Export.h"
#include "SOCSO8A.PERKESO.h"
#include "SOCSOEIS.PERKESO.h"

namespace {

// A name and an employee code typed with a line break, a tab, a control
// character and DEL: what a copy from another program leaves in stored text.
const QString kName = QString("Ali\r\nBa\tba") + QChar(0x01) + "X" + QChar(0x7F);
const QString kCode = QString("E0\r\n1") + QChar(0x1F);

// Where a field lies in a record: a position and a width in a fixed-width
// record, or the index of the field in a delimited one.
struct TField {
    int pos = -1;
    int len = 0;
    int csvField = -1;
    QByteArray expected;
};

QByteArray FieldOf(const QByteArray& record, const TField& f)
{
    return f.csvField >= 0 ? record.split(',').value(f.csvField) : record.mid(f.pos, f.len);
}

struct TWriterCase {
    const char* writer;
    std::function<TExportFile()> run;
    int lineBreaks;  // CR LF in the file for one employee
    int length;      // of every record of a fixed-width file; 0 for a delimited one
    int commas;      // of every record of a delimited file
    int record;      // the employee's record, counted from 0
    std::vector<TField> fields;
};

TExportFile RunEISText()
{
    EIS_Lampiran1::TLampiran1 a;
    a.Header().Code = "E1";
    a.Header().Year = 2024;
    a.Header().Month = 3;
    auto& d = a.NewDetail();
    d.Name = kName;
    d.NewIC = "850101-14-5566";
    d.Total = 12.35_cur;
    return EIS_Lampiran1::TExport_PERKESO_Text(a).Execute();
}

template <class TWriter>
TExportFile Run8A(int year, int month)
{
    SOCSO8A::T8A a;
    a.Header().SOCSONo_Old = "OLD1";
    a.Header().SOCSONo_New = "NEW1";
    a.Header().Year = year;
    a.Header().Month = month;
    auto& d = a.NewDetail();
    d.Name = kName;
    d.NewIC = "850101-14-5566";
    d.Contribution = 49.40_cur;
    return TWriter(a).Execute();
}

void FillA(EPFA::TA& a)
{
    a.Header().EPFNo = "1234";
    a.Header().Year = 2024;
    a.Header().Month = 1;
    a.Header().ProcessDate = TDateTime::EncodeDate(2024, 2, 10);
    auto& d = a.NewDetail();
    d.Name = kName;
    d.Code = kCode;
    d.EPFNo = "20";
    d.NewIC = "850101-14-5566";
    d.EmployerEPF = 13_cur;
    d.EmployeeEPF = 11_cur;
    d.Remuneration = 100_cur;
}

TExportFile RunKWSPText()
{
    EPFA::TA a;
    FillA(a);
    return EPFA::TExport_KWSP(a).Execute();
}

TExportFile RunKWSPCsv()
{
    EPFA::TA a;
    FillA(a);
    return EPFA::TExport_KWSP_CSV(a).Execute();
}

TExportFile RunSOCSOEIS()
{
    SOCSOEIS::TSOCSOEIS a;
    a.Header().SOCSONo = "E1";
    a.Header().Year = 2024;
    a.Header().Month = 3;
    auto& d = a.NewDetail();
    d.Name = kName;
    d.NewIC = "850101-14-5566";
    d.RemunerationSOCSO = 3000_cur;
    d.EmployerSOCSO = 52.35_cur;
    return SOCSOEIS::TExport_PERKESO_Text(a).Execute();
}

TExportFile RunPTPTN()
{
    PTPTN::TPTPTN a;
    a.Header().BRN = "12345678";
    a.Header().Year = 2024;
    a.Header().Month = 1;
    auto& d = a.NewDetail();
    d.Name = kName;
    d.Code = kCode;
    d.NewIC = "850101-14-5566";
    d.Amount = 100_cur;
    return PTPTN::TExport_PTPTN(a).Execute();
}

QByteArray Padded(const QByteArray& text, int width)
{
    return text.leftJustified(width, ' ');
}

TEST(AgencyWriters, StoredLineBreaksAndControlCharactersNeverSplitARecord)
{
    // In a fixed-width field every control character is one blank, so the
    // field keeps its width and the fields after it stay in place; a
    // delimited field turns CR LF into one blank.
    const QByteArray name = "Ali  Ba ba X ";
    const QByteArray upper = "ALI  BA BA X ";
    const QByteArray delimited = "Ali Ba ba X ";
    const TWriterCase cases[] = {
        { "EIS Lampiran 1 text", RunEISText, 1, 223, 0, 0, { { 44, 150, -1, Padded(name, 150) } } },
        { "Borang 8A before July 2014", [] { return Run8A<SOCSO8A::TExport_PERKESO>(2014, 6); }, 1, 83, 0, 0,
            { { 34, 45, -1, Padded(upper, 45) } } },
        { "Borang 8A from July 2014", [] { return Run8A<SOCSO8A::TExport_PERKESO_201407>(2024, 3); }, 1, 223, 0, 0,
            { { 44, 150, -1, Padded(name, 150) } } },
        { "KWSP text", RunKWSPText, 3, 129, 0, 2,
            { { 36, 40, -1, Padded(upper, 40) }, { 76, 20, -1, Padded("E0  1 ", 20) } } },
        { "SOCSO and EIS text", RunSOCSOEIS, 1, 278, 0, 0, { { 44, 150, -1, Padded(name, 150) } } },
        { "KWSP CSV", RunKWSPCsv, 1, 0, 5, 1, { { -1, 0, 2, delimited } } },
        { "PTPTN CSV", RunPTPTN, 2, 0, 6, 1,
            { { -1, 0, 4, Padded(delimited, 50) }, { -1, 0, 1, Padded("E0 1 ", 12) } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.writer);
        const TExportFile f = c.run();
        ASSERT_EQ(f.SuccessCount, 1) << f.Status.toStdString();
        // The status keeps the name on its one line.
        EXPECT_EQ(f.Status, "[" + QString::fromLatin1(name) + "]: OK\r\nTotal records: 1\r\nFailed records: 0");
        EXPECT_EQ(f.Data.count("\r\n"), c.lineBreaks);
        // Apart from the records' own line ends, no control character at all.
        QByteArray rest = f.Data;
        rest.replace("\r\n", "");
        for (char ch : rest)
            EXPECT_TRUE(uchar(ch) >= 0x20 && uchar(ch) != 0x7F) << "byte " << int(uchar(ch));
        const QList<QByteArray> records = Records(f.Data);
        for (const QByteArray& r : records) {
            if (r.isEmpty())
                continue; // the end of a file whose last record ends with CR LF, or a leading empty line
            if (c.length > 0)
                EXPECT_EQ(r.size(), c.length) << r.toStdString();
            else
                EXPECT_EQ(r.count(','), c.commas) << r.toStdString();
        }
        ASSERT_LT(c.record, records.size());
        for (const TField& field : c.fields)
            EXPECT_EQ(FieldOf(records[c.record], field), field.expected);
    }
}

} // namespace
