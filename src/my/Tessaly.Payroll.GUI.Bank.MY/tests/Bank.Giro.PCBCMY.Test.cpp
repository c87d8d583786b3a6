/*
 * Checks the workbook of PCBCMY_0 with two credits it accepts and two it refuses. Each row is read
 * back as one line of text, so values, their columns and the numbering are compared together, and
 * the status lines show why a credit is missing.
 */
#include <gtest/gtest.h>

#include "Export.XlsxReader.h"
#include "GiroFixture.h"

using namespace Bank_Giro;

namespace {

// Absent and empty cells both read as empty text here, so the last check of the test asks for the
// cell itself.
QString Cell(const TXlsxReader& x, const QString& ref)
{
    return x.Cell(0, ref).value_or(TXlsxReader::TCell()).Value;
}

TEST(ChinaConstructionBank, RowsByBeneficiaryBank)
{
    TGiroFormat doc;
    const struct {
        const char* name;
        const char* bank;
        const char* nationality;
    } credits[] = {
        {"Own Customer", "PCBCMY", "MY"},
        {"Mistyped", "hlibmy", "MY"},
        {"Hong Leong Islamic Bank", "HLIBMY", "my"},
        {"Nobody", "", "MY"},
    };
    for (const auto& c : credits) {
        TGiroFormat_Detail& d = doc.NewDetail();
        d.AccName = c.name;
        d.Bank = c.bank;
        d.AccNo = "12-345";
        d.Amount = 10_cur;
        d.Nationality = c.nationality;
        d.NewIC = "  ";
        d.OldIC = "A1";
    }
    const TExportFile f = RunOne(Writer("PCBCMY_0"), doc);
    EXPECT_EQ(StatusLines(f), QStringList({"[Own Customer]: OK", "[Mistyped]: Failed (IBG bank code not found)",
                                  "[Hong Leong Islamic Bank]: OK", "[Nobody]: Failed (IBG bank code not found)"}));
    const TXlsxReader x(f.Data);
    const auto row = [&](int r) {
        QStringList cells;
        for (char col = 'A'; col <= 'P'; ++col)
            cells << Cell(x, QString(QChar(col)) + QString::number(r));
        return cells.join(u'|');
    };
    // A field of blanks is a filled identity: type 1, no number.
    EXPECT_EQ(row(2), "00001|MYR|10|12345|Own Customer|0|Y|||Y|1|||||");
    // The refused credit before it leaves no gap in rows or numbers. The name is cut to 16
    // characters, and "my" is not taken as "MY", which turns column G to N.
    EXPECT_EQ(row(3), "00002|MYR|10|12345|Hong Leong Islam|1|N|100002241|HONG LEONG BANK|Y|1|||||");
    EXPECT_EQ(row(4), "|||||||||||||||");
    EXPECT_EQ(x.Cell(0, "A2")->NumberFormat, "@");
    EXPECT_EQ(x.Cell(0, "C2")->NumberFormat, "0.00");
    EXPECT_FALSE(x.Cell(0, "H2").has_value()) << "an empty value leaves its cell untouched";
}

} // namespace
