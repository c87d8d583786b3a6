/*
 * Builds the sample documents for the EPF, SOCSO and EIS contributions with fixed values, so that
 * repeated runs give the same content. The Fill functions set the header and then append members;
 * the Add functions append one further member for a special case. Nothing is cleared first, so a
 * second call adds to what is there. An EIS document carries its total in the header, and the
 * functions that add EIS members keep it in step, which the caller would otherwise have to do.
 */
#include "Contrib.Fixture.h"

// Stands outside the unnamed namespace because the header declares it extern, so other tests can
// compare against it. The comma and the double quotes inside the name are characters that a
// delimited file has to quote or replace.
const QString kLongName = QStringLiteral("Nurul \"Ain\" binti Abdullah, Siti Aishah Nur Hidayah binti Mohd Zulkifli Abdul "
                                         "Rahman Al-Hadi bin Haji Ismail Shafie Ibrahim Mustafa Kamal Ariffin Yusuf "
                                         "Hamzah Jaafar Sidek");

namespace {

// Decoded from UTF-8 explicitly, so the text doesn't go through a Latin-1 conversion. The name has
// three characters.
const QString kChinese = QString::fromUtf8("陈大文");
const QString kTamil = QString::fromUtf8("Muthu a/l Murugan | முருகன்");

// "x" becomes CR LF and a tab in turn, or a letter of the same count.
QString Twin(const QString& pattern, bool controlCharacters)
{
    // The count n starts afresh in each call and picks the replacement by turns. "Alix Baxba"
    // becomes "Ali", CR LF, " Ba", tab, "ba", or else "AliXY BaZba". Both are 11 characters long,
    // so the two variants fill a field of fixed width equally and differ just in the kind of
    // character.
    QString r;
    int n = 0;
    for (QChar ch : pattern) {
        // Only a lower-case x is replaced; the letters put in its place are upper case.
        if (ch != u'x')
            r += ch;
        else if (controlCharacters)
            r += (n++ % 2 == 0) ? QStringLiteral("\r\n") : QStringLiteral("\t");
        else
            r += (n++ % 2 == 0) ? QStringLiteral("XY") : QStringLiteral("Z");
    }
    return r;
}

// Sets the identity and bank fields that the three detail types have under the same names, and
// leaves amounts, contribution numbers and dates to the caller. Seven of the parameters after the
// name are plain strings of the same type, so the compiler won't notice two that are swapped.
template <class TDetail>
void Person(TDetail& d, const QString& name, const QString& code, const QString& newIC, const QString& oldIC,
    const QString& passport, const QString& nationality, const QString& marital, const QString& bank, const QString& account)
{
    d.Name = name;
    d.Code = code;
    d.NewIC = newIC;
    d.OldIC = oldIC;
    d.Passport = passport;
    d.Nationality = nationality;
    d.MaritalStatus = marital;
    d.Bank = bank;
    d.BankAccNo = account;
}

} // namespace

void FillEPF(EPFA::TA& a)
{
    using namespace EPFA;
    TA_Header& h = a.Header();
    h.Attention = "Puan Aminah binti Yusof";
    h.BankAccNo = "5140-1234-5678";
    h.ClientBatchID = "B0001";
    h.ClientCode = "CLI00123";
    h.CompanyName = "Syarikat Maju Jaya Sdn. Bhd.";
    h.CompanyStateCode = "14";
    h.Confidential = "N";
    h.CorporateCode = "880123";
    h.DebitAccNo = "8001-2345-67";
    // Contains a comma and a vertical bar, which a delimited file may use as separators. DebitRef
    // below does the same with slashes.
    h.DebitDesc = "EPF April 2024, wages of March | all staff";
    h.DebitRef = "EPF/APR/2024";
    h.EE_EPFRate = 11_cur;
    h.EPFNo = "EPF-0012 3456";
    h.ER_EPFRate = 13_cur;
    h.Media = "DSB";
    h.Month = 3;
    h.OfficerName = "Lim Siew Lan";
    h.OfficerPhone = "+6012-345 6789";
    h.PaymentIndicator = "N";
    h.Phone1 = "03-7728 1234";
    h.PIRRefNo = "PIR202404";
    // Has a time of day as well, 14:35, while ValueDate is a date alone, so a layout that prints
    // the time can be told from one that doesn't.
    h.ProcessDate = TDateTime::EncodeDateTime(2024, 4, 10, 14, 35, 0);
    h.RecordNo = 1;
    h.SeqNo = 1;
    h.ServiceType = "03";
    h.StateCode = "10";
    h.TapeID = 7;
    h.TestingMode = "N";
    h.ValueDate = TDateTime::EncodeDate(2024, 4, 12);
    h.Year = 2024;

    // Appends a member with its amounts and returns it, so that the call can be handed straight to
    // Person. The total is derived: 123.45 and 110.80 give 234.25 for the first member. The
    // employer's share comes first here, whereas the SOCSO and EIS versions start with the
    // employee's.
    const auto add = [&](Currency employer, Currency employee, Currency wages, const QString& epfNo, const QString& initial) -> TA_Detail& {
        TA_Detail& d = a.NewDetail();
        d.EmployerEPF = employer;
        d.EmployeeEPF = employee;
        d.Total = employer + employee;
        d.Remuneration = wages;
        d.EPFNo = epfNo;
        d.Initial = initial;
        return d;
    };
    Person(add(123.45_cur, 110.80_cur, 2345.67_cur, "12345678", "a.b."), "Tan Ah Kow, Jimmy", "E001", "850101-14-5566",
        "A1234567", "", "MY", "M", "MBBEMY", "1140-1234-5678");
    Person(add(0.50_cur, 0.50_cur, 4.55_cur, "2147483648", ""), kLongName, "E002", "", "a123-456", "", "my", "S", "PHBMMY",
        "3012-3456-789");
    // The exact total is 23.3446, or 23.34 to the sen. Rounding the shares first gives 12.35 and
    // 11.00, together 23.35, so the order of rounding and adding is visible in the result.
    Person(add(12.3456_cur, 10.999_cur, 100.005_cur, "", ""), kChinese, "E003", "", "", "a1234567-x", "CN", "m", "CIBBMY",
        "8601-234567");
    // The EPF number begins with zeros, which would be lost if it were turned into a number and
    // back.
    Person(add(1100_cur, 900_cur, 10000_cur, "0098765", "M."), kTamil, "E004-LONGCODE-1234567890", "020202-10-1234 ",
        "7654321", "K9988776", "MY", "M", "UOVBMY", "123-456-789-0");
    Person(add(5_cur, 0_cur, 45_cur, "20", ""), "Lee Chong Wei", "E005", "   ", "b112233", "", "MY", "", "RHBBMY", "2-1234-5678");
}

void FillSOCSO(SOCSO8A::T8A& a)
{
    using namespace SOCSO8A;
    T8A_Header& h = a.Header();
    h.BankAccNo = "5140-1234-5678";
    h.BatchNo = 1;
    h.BRN = "123456-X";
    h.BRN2 = "201901000005";
    h.ClientBatchID = "B0001";
    h.ClientCode = "CLI00123";
    h.CompanyName = "Syarikat Maju Jaya Sdn. Bhd.";
    h.Confidential = "N";
    h.CorporateCode = "880123";
    h.DebitAccNo = "8001-2345-67";
    h.DebitDesc = "SOCSO March 2024, wages | all staff";
    h.DebitRef = "SOCSO/MAR/2024";
    h.FPaymentIndicator = "02";
    h.FTapeID = 7;
    h.Month = 3;
    h.OfficerName = "Lim Siew Lan";
    h.OfficerPhone = "012-3456789";
    h.PaymentMethod = "C";
    h.PIRRefNo = "PIR202404";
    h.RecordNo = 1;
    h.SOCSONo_New = "E-1000-0123-45Z";
    h.SOCSONo_Old = "a-1234567-89";
    h.StateCode = "10";
    h.TestFile = "N";
    h.ValueDate = TDateTime::EncodeDate(2024, 4, 12);
    h.Year = 2024;

    // Unlike the EPF version, the contribution is passed in and not added up. It has to be kept
    // equal to the two shares by hand, as in 14.75 + 51.65 = 66.40.
    const auto add = [&](Currency employee, Currency employer, Currency contribution, const QString& socsoNo, TDateTime join,
                         TDateTime resign) -> T8A_Detail& {
        T8A_Detail& d = a.NewDetail();
        d.EmployeeSOCSO = employee;
        d.EmployerSOCSO = employer;
        d.Contribution = contribution;
        d.SOCSONo = socsoNo;
        d.JoinDate = join;
        d.ResignDate = resign;
        return d;
    };
    const auto date = [](int y, int m, int d) { return TDateTime::EncodeDate(y, m, d); };
    // The dates are chosen around the contribution month of March 2024. This member joins within
    // it, on the 15th, and has no resignation date.
    Person(add(14.75_cur, 51.65_cur, 66.40_cur, "A1234-5678", date(2024, 3, 15), TDateTime()), "Tan Ah Kow, Jimmy", "E001",
        "850101-14-5566", "", "", "MY", "M", "MBBEMY", "1140-1234-5678");
    // Joins and resigns within the same month, on 2 and 31 March.
    Person(add(0_cur, 5.55_cur, 5.55_cur, "q-9876543210123", date(2024, 3, 2), date(2024, 3, 31)), kLongName, "E002", "  ",
        "a123-456", "", "my", "S", "PHBMMY", "3012-3456-789");
    Person(add(2.3456_cur, 10.0044_cur, 12.35_cur, "", TDateTime(), TDateTime()), kChinese, "E003", "", "   ", "a1234567-x",
        "CN", "m", "CIBBMY", "8601-234567");
    // Joined years before and resigns on 1 April, one day after the contribution month ends.
    Person(add(19.75_cur, 69.05_cur, 88.80_cur, "B7654321", date(2020, 1, 1), date(2024, 4, 1)), kTamil, "E004-LONGCODE",
        "020202-10-1234 ", "7654321", "K9988776", "MY", "M", "UOVBMY", "123-456-789-0");
}

void FillEIS(EIS_Lampiran1::TLampiran1& a)
{
    using namespace EIS_Lampiran1;
    TLampiran1_Header& h = a.Header();
    h.AccNo = "5140-1234-5678";
    h.ClientBatchID = "B0001";
    h.Code = "e-1000-0123-45z";
    h.CompanyName = "Acme Trading Sdn. Bhd.";
    h.CorporateID = "880123";
    h.DebitDesc = "EIS March 2024, wages | all staff";
    h.DebitRef = "EIS/MAR/2024";
    h.Month = 3;
    h.PaymentIndicator = "02";
    h.RegisterNo = "201901000005 (1234567-A)";
    h.SeqNo = 1;
    h.StateCode = "10";
    h.ValueDate = TDateTime::EncodeDate(2024, 4, 15);
    h.Year = 2024;

    // Adds the member's total to the header as well. On a new document, whose total is zero, it
    // grows to 11.80, 12.20, 36.89 and finally 60.69.
    const auto add = [&](Currency employee, Currency employer, const QString& socsoNo) -> TLampiran1_Detail& {
        TLampiran1_Detail& d = a.NewDetail();
        d.EmployeeAmount = employee;
        d.EmployerAmount = employer;
        d.Total = employee + employer;
        d.SOCSONo = socsoNo;
        h.Total = h.Total + d.Total;
        return d;
    };
    Person(add(5.90_cur, 5.90_cur, "A1234-5678"), "Tan Ah Kow, Jimmy", "E001", "850101-14-5566", "", "", "MY", "M", "MBBEMY",
        "1140-1234-5678");
    Person(add(0_cur, 0.40_cur, "q-9876543210123"), kLongName, "E002", "   ", "a123-456", "", "my", "S", "PHBMMY",
        "3012-3456-789");
    // Both shares end in half a sen. Their exact sum is 24.69, while rounding them first would
    // give 24.70 or 24.68, depending on how halves are rounded.
    Person(add(12.345_cur, 12.345_cur, ""), kChinese, "E003", "", "", "a1234567-x", "CN", "m", "mbbemy", "8601-234567");
    Person(add(11.90_cur, 11.90_cur, "B7654321"), kTamil, "E004-LONGCODE", "020202-10-1234 ", "7654321", "K9988776", "MY",
        "M", "UOVBMY", "");
}

// Two documents built with true and with false differ in the replaced characters alone; the
// identity card, the EPF number and the amounts are the same in both.
void AddTwinEPF(EPFA::TA& a, bool controlCharacters)
{
    EPFA::TA_Detail& d = a.NewDetail();
    Person(d, Twin("Alix Baxba", controlCharacters), Twin("E9x9", controlCharacters), "851212-10-9999", "", "", "MY", "M",
        "MBBEMY", Twin("1140x1234", controlCharacters));
    d.EPFNo = "777";
    d.EmployerEPF = 13_cur;
    d.EmployeeEPF = 11_cur;
    d.Remuneration = 100_cur;
}

void AddTwinSOCSO(SOCSO8A::T8A& a, bool controlCharacters)
{
    SOCSO8A::T8A_Detail& d = a.NewDetail();
    Person(d, Twin("Alix Baxba", controlCharacters), Twin("E9x9", controlCharacters), "851212-10-9999", "", "", "MY", "M",
        "MBBEMY", Twin("1140x1234", controlCharacters));
    // The shares 1.25 and 4.35 add up to the contribution of 5.60 set below.
    d.SOCSONo = "777";
    d.EmployeeSOCSO = 1.25_cur;
    d.EmployerSOCSO = 4.35_cur;
    d.Contribution = 5.60_cur;
}

void AddTwinEIS(EIS_Lampiran1::TLampiran1& a, bool controlCharacters)
{
    EIS_Lampiran1::TLampiran1_Detail& d = a.NewDetail();
    Person(d, Twin("Alix Baxba", controlCharacters), Twin("E9x9", controlCharacters), "851212-10-9999", "", "", "MY", "M",
        "MBBEMY", Twin("1140x1234", controlCharacters));
    d.SOCSONo = "777";
    d.EmployeeAmount = 0.20_cur;
    d.EmployerAmount = 0.20_cur;
    d.Total = 0.40_cur;
    // The header's total doesn't follow the members by itself. After FillEIS it goes from 60.69 to
    // 61.09.
    a.Header().Total = a.Header().Total + d.Total;
}

void AddNegativeEPF(EPFA::TA& a)
{
    EPFA::TA_Detail& d = a.NewDetail();
    Person(d, "Bee", "E008", "851212-10-8888", "", "", "MY", "S", "MBBEMY", "1140-0000-0008");
    d.EPFNo = "888";
    d.EmployerEPF = -13_cur;
    d.EmployeeEPF = -11_cur;
    d.Remuneration = -100_cur;
    // Written out as the sum of the two negative shares, -13 and -11.
    d.Total = -24_cur;
}

void AddNegativeSOCSO(SOCSO8A::T8A& a)
{
    SOCSO8A::T8A_Detail& d = a.NewDetail();
    Person(d, "Bee", "E008", "851212-10-8888", "", "", "MY", "S", "MBBEMY", "1140-0000-0008");
    d.SOCSONo = "888";
    d.EmployeeSOCSO = -1.25_cur;
    d.EmployerSOCSO = -4.35_cur;
    d.Contribution = -5.60_cur;
}

void AddNegativeEIS(EIS_Lampiran1::TLampiran1& a)
{
    EIS_Lampiran1::TLampiran1_Detail& d = a.NewDetail();
    Person(d, "Bee", "E008", "851212-10-8888", "", "", "MY", "S", "MBBEMY", "1140-0000-0008");
    d.SOCSONo = "888";
    d.EmployeeAmount = -0.20_cur;
    d.EmployerAmount = -0.20_cur;
    d.Total = -0.40_cur;
    // Lowers the header's total by 0.40. After FillEIS it is still positive at 60.29, so the
    // negative amount is visible in the member and not in the sum.
    a.Header().Total = a.Header().Total + d.Total;
}

// Builds on the letter twin and then overwrites its amounts. A field outside 0 to 2 leaves all
// three at 1.00. The wages are not part of the total: field 2 with 5000 still gives a total of
// 2.00, field 0 with 5 gives 6.00.
void AddAmountsEPF(EPFA::TA& a, int field, Currency amount)
{
    AddTwinEPF(a, false);
    // AddTwinEPF has just appended the member, so it is the last one.
    EPFA::TA_Detail& d = a.Details(a.DetailCount() - 1);
    d.EmployerEPF = field == 0 ? amount : 1_cur;
    d.EmployeeEPF = field == 1 ? amount : 1_cur;
    d.Remuneration = field == 2 ? amount : 1_cur;
    d.Total = d.EmployerEPF + d.EmployeeEPF;
}

void AddAmountsSOCSO(SOCSO8A::T8A& a, int field, Currency amount)
{
    AddTwinSOCSO(a, false);
    SOCSO8A::T8A_Detail& d = a.Details(a.DetailCount() - 1);
    d.EmployeeSOCSO = field == 0 ? amount : 1_cur;
    d.EmployerSOCSO = field == 1 ? amount : 1_cur;
    // Replaces the twin's 5.60 so that the contribution matches the new shares.
    d.Contribution = d.EmployeeSOCSO + d.EmployerSOCSO;
}

void AddAmountsEIS(EIS_Lampiran1::TLampiran1& a, int field, Currency amount)
{
    AddTwinEIS(a, false);
    EIS_Lampiran1::TLampiran1_Detail& d = a.Details(a.DetailCount() - 1);
    d.EmployeeAmount = field == 0 ? amount : 1_cur;
    d.EmployerAmount = field == 1 ? amount : 1_cur;
    d.Total = d.EmployeeAmount + d.EmployerAmount;
    // AddTwinEIS has already added its own 0.40 to the header, which no longer fits once the
    // member's total is overwritten. The sum is therefore taken again over the members. On a new
    // document with field 0 and amount 2, the header goes from 0.40 to 3.00.
    Currency total;
    for (int i = 0; i < a.DetailCount(); ++i)
        total += a.Details(i).Total;
    a.Header().Total = total;
}
