/*
 * Builds the CP39 documents that tests share. FillCP39 sets the whole header and adds four
 * employees; the other public functions each append one special employee to a document the caller
 * owns, so their order decides the order of the records. All of them go through Add, and the twin
 * records take their texts from CP39Twin.
 */
#include "Tax.CP39.Fixture.h"

namespace {

// "x" becomes CR LF and a tab in turn, or a letter of the same count.
QString CP39Twin(const QString& pattern, bool controlCharacters)
{
    QString r;
    // Counts the "x" seen in this call, so every text starts with CR LF or "XY". "Alix Baxba"
    // becomes "AliXY BaZba", or the same with CR LF for XY and a tab for Z: 11 characters either
    // way. A capital "X" is left as it is.
    int n = 0;
    for (QChar ch : pattern) {
        if (ch != u'x')
            r += ch;
        else if (controlCharacters)
            r += (n++ % 2 == 0) ? QStringLiteral("\r\n") : QStringLiteral("\t");
        else
            r += (n++ % 2 == 0) ? QStringLiteral("XY") : QStringLiteral("Z");
    }
    return r;
}

CP39::TCP39_Detail& Add(CP39::TCP39& a, const QString& name, const QString& code, const QString& taxNo,
    const QString& newIC, const QString& oldIC, const QString& passport, const QString& nationality,
    const QString& marital, const QString& bank, const QString& account, Currency pcb, Currency cp38)
{
    CP39::TCP39_Detail& d = a.NewDetail();
    d.Name = name;
    d.Code = code;
    d.TaxNo = taxNo;
    d.NewIC = newIC;
    d.OldIC = oldIC;
    d.Passport = passport;
    d.Nationality = nationality;
    d.MaritalStatus = marital;
    d.Bank = bank;
    d.BankAccNo = account;
    d.PCBAmount = pcb;
    d.CP38Amount = cp38;
    return d;
}

} // namespace

void FillCP39(CP39::TCP39& a)
{
    CP39::TCP39_Header& h = a.Header();
    h.ID = "CP39";
    h.CompanyName = "Syarikat Maju Jaya Sdn. Bhd.";
    h.TaxNo = "E 0012345678";
    h.Email = "hr@majujaya.com.my";
    h.Phone1 = "03-7728 1234";
    h.Attention = "Puan Aminah binti Yusof";
    h.Year = 2024;
    h.Month = 3;
    h.AccNo = "5140-1234-5678";
    h.BankProduct = "IRBSMJACT3";
    h.CustomerProduct = "IRBPAY3";
    h.ClientCode = "CLI00123";
    h.ClientBatchID = "IRB-032024";
    h.CorporateCode = "880123";
    h.Confidential = " ";
    h.TestFile = "L";
    // The three dates differ, so a date written in the wrong field shows in the output.
    h.CreditDate = TDateTime::EncodeDate(2024, 4, 10);
    h.PaymentDate = TDateTime::EncodeDate(2024, 4, 12);
    h.ValueDate = TDateTime::EncodeDate(2024, 4, 15);
    h.DebitRef = "PCB/MAR/2024";
    // Holds a comma and a "|", characters that can also separate fields.
    h.DebitDesc = "PCB March 2024, all staff | HQ";
    h.PIRRefNo = "PIR202404";
    h.FillFillerWithSpace = false;
    h.ITGroup = "e";
    h.RecordNo = 1;
    h.StateCode = "14";
    h.TapeID = 7;
    h.PaymentIndicator = "02";

    Add(a, "Tan Ah Kow, Jimmy", "E001", "SG 12345678090", "850101-14-5566", "", "", "MY", "M", "MBBEMY", "1140-1234-5678",
        123.45_cur, 0_cur);
    Add(a,
        QStringLiteral("Nurul \"Ain\" binti Abdullah, Siti Aishah Nur Hidayah binti Mohd Zulkifli Abdul Rahman Al-Hadi "
                       "bin Haji Ismail Shafie Ibrahim Mustafa Kamal Ariffin Yusuf Hamzah Jaafar Sidek"),
        "e-002/x", "OG-1098765432-11", "", "a123-456", "", "my", "S", "mbbemy", "3012-3456-789", 0_cur, 150_cur);
    // Both amounts have fractions of a sen, 1234.5678 and 10.005, so the result depends on how
    // they are rounded.
    Add(a, QString::fromUtf8("陈大文"), "E003", "1234567890", "", "", "k 12-34", "CN", "m", "PBBEMY", "", 1234.5678_cur,
        10.005_cur);
    Add(a, QString::fromUtf8("Muthu a/l Murugan | முருகன்"), "EMP0000000004", "", "012345-01-2345 ", "A7654321", "P9988776",
        "IN", "M", "CIBBMY", "8001234567", 99999.99_cur, 0.01_cur);
}

// Called with true and with false it gives two employees that differ only at each "x", with texts
// of equal length.
void AddTwinCP39(CP39::TCP39& a, bool controlCharacters)
{
    Add(a, CP39Twin("Alix Baxba", controlCharacters), CP39Twin("E9x9", controlCharacters), "IG 98765432101", "851212-10-9999", "",
        "", "MY", "M", "MBBEMY", CP39Twin("1140x1234", controlCharacters), 50_cur, 25_cur);
}

// A negative tax amount, with nothing for CP38.
void AddGivenBackCP39(CP39::TCP39& a)
{
    Add(a, "Bee", "E100", "SG 11111111110", "900101-10-1111", "", "", "MY", "S", "MBBEMY", "1140-0000-0001", -5_cur, 0_cur);
}

// 1000000.00 is 100000000 sen, nine digits where the largest amount of FillCP39 has seven.
void AddMillionCP39(CP39::TCP39& a)
{
    Add(a, "Big", "E200", "SG 22222222220", "800101-10-2222", "", "", "MY", "M", "MBBEMY", "1140-0000-0002", 1000000_cur,
        0_cur);
}

// Field 0 puts the amount in PCBAmount and field 1 in CP38Amount; the other one gets 1, so a
// result can be traced to a single amount. Any other field number leaves both at 1.
void AddAmountsCP39(CP39::TCP39& a, int field, Currency amount)
{
    AddTwinCP39(a, false);
    // The twin was appended just above, so it is the last detail whatever the document held
    // before.
    CP39::TCP39_Detail& d = a.Details(a.DetailCount() - 1);
    d.PCBAmount = field == 0 ? amount : 1_cur;
    d.CP38Amount = field == 1 ? amount : 1_cur;
}
