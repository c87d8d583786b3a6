/*
 * Copies the rows of the payroll data sets into the document objects of the contribution and tax
 * returns, one fill function per kind of document. A fill sets the document's header from
 * single-row sets such as Parameter and Profile, then walks Main and makes one detail per row.
 * Main is the only cursor that the detail loops over row lists move: Employee is read beside it
 * without being positioned, so these fills depend on Employee already following Main. Most of the
 * texts and amounts go through tables that pair a field name with a member of the detail.
 */
#include "Contrib.Fill.h"

#include "EIS.Lampiran1.h"
#include "EPFA.h"
#include "PTPTN.h"
#include "Payroll.MY.Zakat.h"
#include "SOCSO8A.h"
#include "SOCSOEIS.h"
#include "TabungHaji.h"
#include "Tax.CP22A.h"
#include "Tax.CP22B.h"
#include "Tax.CP39.h"
#include "Tax.CP8D.h"
#include "Tax.Lampiran2.h"
#include "Tax.eData.Praisi.h"

namespace {
// Reads the field from the row the data set stands on, so the caller must have positioned it
// first. The name is taken as Latin-1, which the plain ASCII field names in the tables satisfy.
QString ContribFillText(const IMemDataSetPtr& ds, const char* field)
{
    return ds->FieldByName(QLatin1String(field))->AsString();
}

// The money counterpart of ContribFillText: the value arrives as Currency, without passing through
// text or a floating-point variable here, and can be added up directly, as EPFA does for its
// totals.
Currency ContribFillMoney(const IMemDataSetPtr& ds, const char* field)
{
    return ds->FieldByName(QLatin1String(field))->AsCurrency();
}

// Gives the date of the current row, or the default TDateTime when the field is null. Callers
// therefore get a plain date in both cases and can't tell a null field from a stored default date;
// Lampiran2 needs that difference and copies the variants instead.
TDateTime ContribFillDate(const IMemDataSetPtr& ds, const char* field)
{
    // The field is held once so that the null test and the reading are of the same field. The test
    // comes first, so a null never reaches the conversion to a date.
    const auto f = ds->FieldByName(QLatin1String(field));
    return f->IsNull() ? TDateTime() : f->AsVariant().AsDateTime();
}

// The parameter row and the company profile stand on their first row.
IMemDataSetPtr ContribFillFirst(TDataItems& items, const char* name)
{
    const IMemDataSetPtr ds = items.Get(QLatin1String(name));
    // Moves the cursor of the set held by items, not of a private copy: whoever reads the same set
    // afterwards finds it on its first row. That suits the single-row sets; calling this on Main
    // inside a detail loop would throw the loop back to the start.
    ds->First();
    return ds;
}

// A table of field name and pointer to a QString member. A loop over it writes d.*member for each
// pair, so another text field needs only another entry. The field name and the member name are
// independent: "PostCode" fills Postcode in the cessation forms. A misspelt member stops the
// build, whereas a misspelt field name shows only when the code runs.
template <class TDetail>
using TContribTextFields = std::vector<std::pair<const char*, QString TDetail::*>>;
} // namespace

// Lists the row numbers of the whole Main set, for a fill that is to take all of it. Numbering
// starts at 0: three records give 0, 1, 2, and an empty set gives an empty list, with which a fill
// sets the header and makes no details. Main's cursor isn't moved here.
std::vector<int> ContribAllRows(TDataItems& items)
{
    const IMemDataSetPtr main = items.Get(QStringLiteral("Main"));
    std::vector<int> rows(size_t(main->RecordCount()));
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = int(i);
    // The order of this list is the order of the details, since the fills go through it from front
    // to back. A caller may hand over a shorter or reordered list instead; a number that occurs
    // twice makes two details.
    return rows;
}

namespace EPFA {
// Fills the EPF document. Both shares and the wages come from Main and the person's data from
// Employee, while the detail's total and remuneration are computed here rather than read.
void FillFromDataItems(TA& a, TDataItems& items, const std::vector<int>& rows)
{
    const IMemDataSetPtr parameter = ContribFillFirst(items, "Parameter");
    // Held by reference, as in the other fills: the assignments below have to land in the
    // document's own header, and a copy would lose them.
    TA_Header& h = a.Header();
    h.Year = parameter->FieldByName(QStringLiteral("Year"))->AsInteger();
    h.Month = parameter->FieldByName(QStringLiteral("Month"))->AsInteger();
    h.PaymentMethod = ContribFillText(parameter, "PaymentMethod");
    h.Ref = ContribFillText(parameter, "Ref");
    const IMemDataSetPtr profile = ContribFillFirst(items, "Profile");
    h.Attention = ContribFillText(profile, "Attention");
    h.CompanyName = ContribFillText(profile, "CompanyName");
    h.EPFNo = ContribFillText(profile, "EPF_EmployerNo");
    h.OfficerName = ContribFillText(profile, "Officer_Name");
    h.OfficerIC = ContribFillText(profile, "Officer_IC");
    h.OfficerJobTitle = ContribFillText(profile, "Officer_JobTitle");
    h.OfficerPhone = ContribFillText(profile, "Officer_Phone");
    h.Phone1 = ContribFillText(profile, "Phone1");

    // Built at the first call and kept for later ones. It holds only names and member pointers,
    // nothing of a particular document, so sharing it between calls carries no data from one
    // document to the next.
    static const TContribTextFields<TA_Detail> kTexts { { "Code", &TA_Detail::Code }, { "Nationality", &TA_Detail::Nationality },
        { "MaritalStatus", &TA_Detail::MaritalStatus }, { "Name", &TA_Detail::Name }, { "NewIC", &TA_Detail::NewIC },
        { "OldIC", &TA_Detail::OldIC }, { "Initial", &TA_Detail::Initial }, { "Passport", &TA_Detail::Passport },
        { "EPFNo", &TA_Detail::EPFNo }, { "Bank", &TA_Detail::Bank }, { "BankAccNo", &TA_Detail::BankAccNo } };
    const IMemDataSetPtr main = items.Get(QStringLiteral("Main"));
    const IMemDataSetPtr employee = items.Get(QStringLiteral("Employee"));
    for (const int row : rows) {
        // This has to come before any reading in the loop. It selects the amounts in Main and,
        // through the link that the fill relies on, the person in Employee; reading Employee
        // earlier would give this detail the previous row's person.
        main->SetRecNo(row);
        TA_Detail& d = a.NewDetail();
        d.EmployeeEPF = ContribFillMoney(main, "EmployeeEPF");
        d.EmployerEPF = ContribFillMoney(main, "EmployerEPF");
        // Added from the two shares just read, so it can't differ from them: 110.00 and 130.00
        // give 240.00. It must stay below both assignments.
        d.Total = d.EmployeeEPF + d.EmployerEPF;
        // The wage on which the contribution rests is kept in two parts in Main, normal and
        // additional: 1000.00 and 200.00 give a remuneration of 1200.00.
        d.Remuneration = ContribFillMoney(main, "NormalEPF") + ContribFillMoney(main, "AdditionalEPF");
        for (const auto& [field, member] : kTexts)
            d.*member = ContribFillText(employee, field);
    }
}
} // namespace EPFA

namespace SOCSO8A {
// Fills the SOCSO 8A document. It differs from the EPF fill in taking the combined contribution
// ready-made from Main and in carrying the join and resign dates.
void FillFromDataItems(T8A& a, TDataItems& items, const std::vector<int>& rows)
{
    T8A_Header& h = a.Header();
    const IMemDataSetPtr profile = ContribFillFirst(items, "Profile");
    h.CompanyName = ContribFillText(profile, "CompanyName");
    h.BRN = ContribFillText(profile, "BRN");
    h.BRN2 = ContribFillText(profile, "BRN2");
    // The profile keeps two SOCSO employer numbers and the header takes both. The EIS and the
    // joint SOCSO and EIS fills below read only the second field, SOC_EmployerNo_201407.
    h.SOCSONo_Old = ContribFillText(profile, "SOC_EmployerNo");
    h.SOCSONo_New = ContribFillText(profile, "SOC_EmployerNo_201407");
    h.OfficerName = ContribFillText(profile, "Officer_Name");
    h.OfficerPhone = ContribFillText(profile, "Officer_Phone");
    const IMemDataSetPtr parameter = ContribFillFirst(items, "Parameter");
    h.Year = parameter->FieldByName(QStringLiteral("Year"))->AsInteger();
    h.Month = parameter->FieldByName(QStringLiteral("Month"))->AsInteger();
    h.PaymentMethod = ContribFillText(parameter, "PaymentMethod");
    h.Ref = ContribFillText(parameter, "Ref");

    static const TContribTextFields<T8A_Detail> kTexts { { "Code", &T8A_Detail::Code }, { "Name", &T8A_Detail::Name },
        { "NewIC", &T8A_Detail::NewIC }, { "OldIC", &T8A_Detail::OldIC }, { "Passport", &T8A_Detail::Passport },
        { "Nationality", &T8A_Detail::Nationality }, { "MaritalStatus", &T8A_Detail::MaritalStatus }, { "Bank", &T8A_Detail::Bank },
        { "BankAccNo", &T8A_Detail::BankAccNo }, { "SOCSONo", &T8A_Detail::SOCSONo } };
    const IMemDataSetPtr main = items.Get(QStringLiteral("Main"));
    const IMemDataSetPtr employee = items.Get(QStringLiteral("Employee"));
    for (const int row : rows) {
        main->SetRecNo(row);
        T8A_Detail& d = a.NewDetail();
        d.EmployeeSOCSO = ContribFillMoney(main, "EmployeeSOCSO");
        d.EmployerSOCSO = ContribFillMoney(main, "EmployerSOCSO");
        // Read as stored, not added up from the two shares above. A change to either share in Main
        // therefore doesn't reach this amount unless the Contribution field is changed too.
        d.Contribution = ContribFillMoney(main, "Contribution");
        for (const auto& [field, member] : kTexts)
            d.*member = ContribFillText(employee, field);
        d.JoinDate = ContribFillDate(employee, "JoinDate");
        // An employee without a resign date has a null field here, which ContribFillDate turns
        // into the default date. Code that reads the detail must test for that value before
        // treating it as a day.
        d.ResignDate = ContribFillDate(employee, "ResignDate");
    }
}
} // namespace SOCSO8A

namespace EIS_Lampiran1 {
// Fills the EIS Lampiran 1 document and, besides the details, the header's total, which is summed
// over the chosen rows while they are read.
void FillFromDataItems(TLampiran1& a, TDataItems& items, const std::vector<int>& rows)
{
    TLampiran1_Header& h = a.Header();
    const IMemDataSetPtr profile = ContribFillFirst(items, "Profile");
    h.CompanyName = ContribFillText(profile, "CompanyName");
    h.Code = ContribFillText(profile, "SOC_EmployerNo_201407");
    h.RegisterNo = ContribFillText(profile, "BRN2");
    // BRN2 is preferred and BRN is only the fallback. The test is for an empty text: a BRN2
    // consisting of blanks counts as present and is kept, since nothing is trimmed here.
    if (h.RegisterNo.isEmpty())
        h.RegisterNo = ContribFillText(profile, "BRN");
    const IMemDataSetPtr parameter = ContribFillFirst(items, "Parameter");
    h.Year = parameter->FieldByName(QStringLiteral("Year"))->AsInteger();
    h.Month = parameter->FieldByName(QStringLiteral("Month"))->AsInteger();

    static const TContribTextFields<TLampiran1_Detail> kTexts { { "Code", &TLampiran1_Detail::Code }, { "Name", &TLampiran1_Detail::Name },
        { "NewIC", &TLampiran1_Detail::NewIC }, { "OldIC", &TLampiran1_Detail::OldIC }, { "Passport", &TLampiran1_Detail::Passport },
        { "Nationality", &TLampiran1_Detail::Nationality }, { "MaritalStatus", &TLampiran1_Detail::MaritalStatus },
        { "SOCSONo", &TLampiran1_Detail::SOCSONo }, { "Bank", &TLampiran1_Detail::Bank }, { "BankAccNo", &TLampiran1_Detail::BankAccNo } };
    const IMemDataSetPtr main = items.Get(QStringLiteral("Main"));
    const IMemDataSetPtr employee = items.Get(QStringLiteral("Employee"));
    // Set to zero before the loop, so the sum starts afresh even when the header already held a
    // total. With an empty row list the total stays zero.
    h.Total = Currency();
    for (const int row : rows) {
        main->SetRecNo(row);
        TLampiran1_Detail& d = a.NewDetail();
        d.EmployeeAmount = ContribFillMoney(main, "EmployeeEIS");
        d.EmployerAmount = ContribFillMoney(main, "EmployerEIS");
        // Taken from Main's own Total field, not from the two amounts above, so the header's sum
        // below is a sum of stored totals.
        d.Total = ContribFillMoney(main, "Total");
        for (const auto& [field, member] : kTexts)
            d.*member = ContribFillText(employee, field);
        // Covers only the rows in the list, not the whole of Main: rows with totals of 10.00 and
        // 15.50 give 25.50, whatever the other rows hold. It has to follow the reading of d.Total.
        h.Total += d.Total;
    }
}
} // namespace EIS_Lampiran1

namespace SOCSOEIS {
// Fills the joint SOCSO and EIS document. Each detail carries the shares and the remuneration of
// both schemes side by side, and no sum is formed here.
void FillFromDataItems(TSOCSOEIS& a, TDataItems& items, const std::vector<int>& rows)
{
    TSOCSOEIS_Header& h = a.Header();
    const IMemDataSetPtr profile = ContribFillFirst(items, "Profile");
    h.BRN = ContribFillText(profile, "BRN");
    h.BRN2 = ContribFillText(profile, "BRN2");
    h.SOCSONo = ContribFillText(profile, "SOC_EmployerNo_201407");
    const IMemDataSetPtr parameter = ContribFillFirst(items, "Parameter");
    h.Year = parameter->FieldByName(QStringLiteral("Year"))->AsInteger();
    h.Month = parameter->FieldByName(QStringLiteral("Month"))->AsInteger();

    static const TContribTextFields<TSOCSOEIS_Detail> kTexts { { "Name", &TSOCSOEIS_Detail::Name }, { "NewIC", &TSOCSOEIS_Detail::NewIC },
        { "Passport", &TSOCSOEIS_Detail::Passport }, { "SOCSONo", &TSOCSOEIS_Detail::SOCSONo } };
    // The same kind of table as the texts, but with Currency members. The two are kept apart
    // because a member pointer's type includes the type of the member, and because these fields
    // are read from Main while the texts come from Employee.
    static const std::vector<std::pair<const char*, Currency TSOCSOEIS_Detail::*>> kAmounts { { "EmployeeEIS", &TSOCSOEIS_Detail::EmployeeEIS },
        { "EmployeeSOCSO", &TSOCSOEIS_Detail::EmployeeSOCSO }, { "EmployerEIS", &TSOCSOEIS_Detail::EmployerEIS },
        { "EmployerSOCSO", &TSOCSOEIS_Detail::EmployerSOCSO }, { "RemunerationEIS", &TSOCSOEIS_Detail::RemunerationEIS },
        { "RemunerationSOCSO", &TSOCSOEIS_Detail::RemunerationSOCSO } };
    const IMemDataSetPtr main = items.Get(QStringLiteral("Main"));
    const IMemDataSetPtr employee = items.Get(QStringLiteral("Employee"));
    for (const int row : rows) {
        main->SetRecNo(row);
        TSOCSOEIS_Detail& d = a.NewDetail();
        for (const auto& [field, member] : kAmounts)
            d.*member = ContribFillMoney(main, field);
        for (const auto& [field, member] : kTexts)
            d.*member = ContribFillText(employee, field);
    }
}
} // namespace SOCSOEIS

namespace PTPTN {
// Fills the PTPTN document: one amount per row of the list, with the person's card number, code
// and name. With so few fields they are assigned directly instead of through a table.
void FillFromDataItems(TPTPTN& a, TDataItems& items, const std::vector<int>& rows)
{
    TPTPTN_Header& h = a.Header();
    const IMemDataSetPtr profile = ContribFillFirst(items, "Profile");
    h.BRN = ContribFillText(profile, "BRN");
    h.BRN2 = ContribFillText(profile, "BRN2");
    const IMemDataSetPtr parameter = ContribFillFirst(items, "Parameter");
    h.Year = parameter->FieldByName(QStringLiteral("Year"))->AsInteger();
    h.Month = parameter->FieldByName(QStringLiteral("Month"))->AsInteger();
    const IMemDataSetPtr main = items.Get(QStringLiteral("Main"));
    const IMemDataSetPtr employee = items.Get(QStringLiteral("Employee"));
    for (const int row : rows) {
        main->SetRecNo(row);
        TPTPTN_Detail& d = a.NewDetail();
        d.NewIC = ContribFillText(employee, "NewIC");
        d.Code = ContribFillText(employee, "Code");
        d.Name = ContribFillText(employee, "Name");
        d.Amount = ContribFillMoney(main, "Amount");
    }
}
} // namespace PTPTN

namespace TabungHaji {
// Fills the Tabung Haji document. Its header takes only the year and month, so Profile isn't
// needed in items for this one. Some members are named differently from their fields: ICNo is
// filled from NewIC, THAcc from THNo and EmpCode from Code.
void FillFromDataItems(TTabungHaji& a, TDataItems& items, const std::vector<int>& rows)
{
    TTabungHaji_Header& h = a.Header();
    const IMemDataSetPtr parameter = ContribFillFirst(items, "Parameter");
    h.Year = parameter->FieldByName(QStringLiteral("Year"))->AsInteger();
    h.Month = parameter->FieldByName(QStringLiteral("Month"))->AsInteger();
    const IMemDataSetPtr main = items.Get(QStringLiteral("Main"));
    const IMemDataSetPtr employee = items.Get(QStringLiteral("Employee"));
    for (const int row : rows) {
        main->SetRecNo(row);
        TTabungHaji_Detail& d = a.NewDetail();
        d.Name = ContribFillText(employee, "Name");
        d.ICNo = ContribFillText(employee, "NewIC");
        d.THAcc = ContribFillText(employee, "THNo");
        d.EmpCode = ContribFillText(employee, "Code");
        d.Amount = ContribFillMoney(main, "Amount");
    }
}
} // namespace TabungHaji

namespace Zakat {
// Fills a zakat document. The format identifier is only stored in the header; the fields read are
// the same whatever its value.
void FillFromDataItems(TZakatFormat& a, const QString& formatId, TDataItems& items, const std::vector<int>& rows)
{
    TZakatFormat_Header& h = a.Header();
    h.ID = formatId;
    const IMemDataSetPtr profile = ContribFillFirst(items, "Profile");
    h.Code = ContribFillText(profile, "Zakat_EmployerNo");
    h.Name = ContribFillText(profile, "CompanyName");
    const IMemDataSetPtr parameter = ContribFillFirst(items, "Parameter");
    h.PayYear = parameter->FieldByName(QStringLiteral("Year"))->AsInteger();
    h.PayMonth = parameter->FieldByName(QStringLiteral("Month"))->AsInteger();

    static const TContribTextFields<TZakatFormat_Detail> kTexts { { "Name", &TZakatFormat_Detail::Name }, { "OldIC", &TZakatFormat_Detail::OldIC },
        { "NewIC", &TZakatFormat_Detail::NewIC }, { "Passport", &TZakatFormat_Detail::Passport }, { "Address1", &TZakatFormat_Detail::Address1 },
        { "Address2", &TZakatFormat_Detail::Address2 }, { "Address3", &TZakatFormat_Detail::Address3 },
        { "Address4", &TZakatFormat_Detail::Address4 }, { "Postcode", &TZakatFormat_Detail::Postcode }, { "Mobile", &TZakatFormat_Detail::Mobile } };
    const IMemDataSetPtr main = items.Get(QStringLiteral("Main"));
    const IMemDataSetPtr employee = items.Get(QStringLiteral("Employee"));
    for (const int row : rows) {
        main->SetRecNo(row);
        TZakatFormat_Detail& d = a.NewDetail();
        d.Amount = ContribFillMoney(main, "Amount");
        // A whole number, read from Main and not from Employee: it belongs to the payment in the
        // row, like the amount beside it.
        d.ZakatType = main->FieldByName(QStringLiteral("ZakatType"))->AsInteger();
        for (const auto& [field, member] : kTexts)
            d.*member = ContribFillText(employee, field);
    }
}
} // namespace Zakat

namespace CP39 {
// Fills the CP39 document, for both the ordinary return and the arrears' one; the identifier
// decides which period fields are read. Unlike the other fills it trims every text, in the header
// as well as in the details, so a field of blanks only arrives as an empty text.
void FillFromDataItems(TCP39& doc, const QString& id, TDataItems& items, const std::vector<int>& rows)
{
    TCP39_Header& h = doc.Header();
    h.ID = id;
    const IMemDataSetPtr profile = ContribFillFirst(items, "Profile");
    h.CompanyName = ContribFillText(profile, "CompanyName").trimmed();
    h.TaxNo = ContribFillText(profile, "Tax_EmployerNo").trimmed();
    h.Email = ContribFillText(profile, "Email").trimmed();
    h.Phone1 = ContribFillText(profile, "Phone1").trimmed();
    h.Attention = ContribFillText(profile, "Attention").trimmed();
    // The arrears' return is of the pay month the arrears were for.
    const bool arrears = id == QLatin1String("CP39A");
    const IMemDataSetPtr parameter = ContribFillFirst(items, "Parameter");
    // The comparison is exact and case-sensitive. "CP39A" reads PayYear and PayMonth, while any
    // other identifier, "cp39a" included, reads Year and Month. The year and the month must switch
    // together, or the header would mix two periods.
    h.Year = parameter->FieldByName(arrears ? QStringLiteral("PayYear") : QStringLiteral("Year"))->AsInteger();
    h.Month = parameter->FieldByName(arrears ? QStringLiteral("PayMonth") : QStringLiteral("Month"))->AsInteger();

    static const TContribTextFields<TCP39_Detail> kTexts { { "Code", &TCP39_Detail::Code }, { "Name", &TCP39_Detail::Name },
        { "OldIC", &TCP39_Detail::OldIC }, { "NewIC", &TCP39_Detail::NewIC }, { "Passport", &TCP39_Detail::Passport },
        { "TaxNo", &TCP39_Detail::TaxNo }, { "Nationality", &TCP39_Detail::Nationality }, { "MaritalStatus", &TCP39_Detail::MaritalStatus },
        { "Bank", &TCP39_Detail::Bank }, { "BankAccNo", &TCP39_Detail::BankAccNo } };
    const IMemDataSetPtr main = items.Get(QStringLiteral("Main"));
    const IMemDataSetPtr employee = items.Get(QStringLiteral("Employee"));
    for (const int row : rows) {
        main->SetRecNo(row);
        TCP39_Detail& d = doc.NewDetail();
        d.PCBAmount = ContribFillMoney(main, "PCBContribution");
        d.CP38Amount = ContribFillMoney(main, "CP38Contribution");
        for (const auto& [field, member] : kTexts)
            d.*member = ContribFillText(employee, field).trimmed();
    }
}
} // namespace CP39

namespace CP8D {
namespace {
// The part common to the CP8D layouts: header, employee texts and the walk over the rows. What
// differs by year is passed in as amounts, a callable that gets Main, Employee and the new detail
// and fills the remaining members.
template <class TDoc, class TAmounts>
void FillCP8D(TDoc& doc, TDataItems& items, const std::vector<int>& rows, TAmounts&& amounts)
{
    const IMemDataSetPtr profile = ContribFillFirst(items, "Profile");
    doc.Header().CompanyName = ContribFillText(profile, "CompanyName");
    doc.Header().Employer_TaxNo = ContribFillText(profile, "Tax_EmployerNo");
    doc.Header().Year = ContribFillFirst(items, "Parameter")->FieldByName(QStringLiteral("Year"))->AsInteger();
    // The pointers are to members of TCP8D_Detail, yet they are applied to the detail type of each
    // year. That works because those types derive from it, so a text member added to the base can
    // be served here for all the layouts at once.
    static const TContribTextFields<TCP8D_Detail> kTexts { { "Code", &TCP8D_Detail::Code }, { "Name", &TCP8D_Detail::Name }, { "NewIC", &TCP8D_Detail::NewIC },
        { "OldIC", &TCP8D_Detail::OldIC }, { "Passport", &TCP8D_Detail::Passport }, { "TaxNo", &TCP8D_Detail::TaxNo },
        { "Nationality", &TCP8D_Detail::Nationality } };
    const IMemDataSetPtr main = items.Get(QStringLiteral("Main"));
    const IMemDataSetPtr employee = items.Get(QStringLiteral("Employee"));
    for (const int row : rows) {
        main->SetRecNo(row);
        auto& d = doc.NewDetail();
        for (const auto& [field, member] : kTexts)
            d.*member = ContribFillText(employee, field);
        // Called last, when Main stands on the row and the texts are in place. The callable must
        // read from the current row only; moving Main there would spoil the pairing of texts and
        // amounts.
        amounts(main, employee, d);
    }
}

// Fills the columns that the 2016 and 2022 layouts share. It is a template because the two detail
// types are distinct; a type handed to it needs all the members named below.
template <class TDetail>
void FillCP8DColumns(const IMemDataSetPtr& main, TDetail& d)
{
    // Kept out of the table below because it is read as a whole number, whereas the table holds
    // Currency members only.
    d.C_E = main->FieldByName(QStringLiteral("C_E"))->AsInteger();
    const std::pair<const char*, Currency TDetail::*> columns[] = { { "C_G", &TDetail::C_G }, { "C_H", &TDetail::C_H }, { "C_I", &TDetail::C_I },
        { "C_J", &TDetail::C_J }, { "C_K", &TDetail::C_K }, { "C_L", &TDetail::C_L }, { "C_M", &TDetail::C_M }, { "C_N", &TDetail::C_N },
        { "C_O", &TDetail::C_O }, { "C_P", &TDetail::C_P }, { "C_Q", &TDetail::C_Q }, { "C_R", &TDetail::C_R }, { "C_S", &TDetail::C_S } };
    for (const auto& [field, member] : columns)
        d.*member = ContribFillMoney(main, field);
}
} // namespace

// The 2015 layout has four amounts of its own, all in Main, so the Employee argument is left
// unnamed.
void FillFromDataItems(TCP8D_2015& doc, TDataItems& items, const std::vector<int>& rows)
{
    FillCP8D(doc, items, rows, [](const IMemDataSetPtr& main, const IMemDataSetPtr&, TCP8D_Detail_2015& d) {
        d.C1 = ContribFillMoney(main, "C1");
        d.C2 = ContribFillMoney(main, "C2");
        d.C3 = ContribFillMoney(main, "C3");
        d.C4 = ContribFillMoney(main, "C4");
    });
}

// The 2016 layout consists of the shared columns and nothing more.
void FillFromDataItems(TCP8D_2016& doc, TDataItems& items, const std::vector<int>& rows)
{
    FillCP8D(doc, items, rows, [](const IMemDataSetPtr& main, const IMemDataSetPtr&, TCP8D_Detail_2016& d) { FillCP8DColumns(main, d); });
}

// The 2022 layout adds one amount, three dates and a classification to the shared columns. The
// dates and the classification come from Employee, which is why the callable is given that set
// too. A null date becomes the default date.
void FillFromDataItems(TCP8D_2022& doc, TDataItems& items, const std::vector<int>& rows)
{
    FillCP8D(doc, items, rows, [](const IMemDataSetPtr& main, const IMemDataSetPtr& employee, TCP8D_Detail_2022& d) {
        FillCP8DColumns(main, d);
        d.C_U = ContribFillMoney(main, "C_U");
        d.ResignDate = ContribFillDate(employee, "ResignDate");
        d.RetirementDate = ContribFillDate(employee, "RetirementDate");
        d.ContractExpiryDate = ContribFillDate(employee, "ContractExpiryDate");
        d.Classification = employee->FieldByName(QStringLiteral("Classification"))->AsInteger();
    });
}
} // namespace CP8D

namespace TaxCessation {
namespace {
// Fills either cessation form, CP22A or CP22B. There is no row list: the whole of Main is walked,
// and both forms get the same header and details apart from two boxes that only some detail types
// have.
template <class TDoc>
void FillCessation(TDoc& doc, TDataItems& items)
{
    auto& h = doc.Header();
    const IMemDataSetPtr profile = ContribFillFirst(items, "Profile");
    h.CompanyName = ContribFillText(profile, "CompanyName");
    h.TaxNo = ContribFillText(profile, "Tax_EmployerNo");
    h.Email = ContribFillText(profile, "EMail");
    h.Address1 = ContribFillText(profile, "Address1");
    h.Postcode = ContribFillText(profile, "PostCode");
    h.CountryCode = ContribFillText(ContribFillFirst(items, "CompanyCountry"), "A3");
    const IMemDataSetPtr parameter = ContribFillFirst(items, "Parameter");
    h.Year = parameter->FieldByName(QStringLiteral("Year"))->AsInteger();
    h.Month = parameter->FieldByName(QStringLiteral("Month"))->AsInteger();
    using TDetail = std::decay_t<decltype(doc.NewDetail())>;
    // The tables point to members of TCessation_Detail, the base that the forms' detail types
    // share, so one set of entries serves both. The type TDetail above is worked out from
    // NewDetail without calling it, so no empty detail is added.
    static const TContribTextFields<TCessation_Detail> kTexts { { "Name", &TCessation_Detail::Name },
        { "Address1", &TCessation_Detail::Address1 }, { "Email", &TCessation_Detail::Email }, { "MaritalStatus", &TCessation_Detail::MaritalStatus },
        { "Mobile", &TCessation_Detail::Mobile }, { "NewIC", &TCessation_Detail::NewIC }, { "Passport", &TCessation_Detail::Passport },
        { "PostCode", &TCessation_Detail::Postcode }, { "TaxNo", &TCessation_Detail::TaxNo }, { "SpouseName", &TCessation_Detail::SpouseName },
        { "SpouseICNo", &TCessation_Detail::SpouseICNo }, { "SpouseTaxNo", &TCessation_Detail::SpouseTaxNo } };
    static const std::vector<std::pair<const char*, Currency TCessation_Detail::*>> kBoxes { { "B_1", &TCessation_Detail::B1 },
        { "B_2", &TCessation_Detail::B2 }, { "B_3", &TCessation_Detail::B3 }, { "B_5", &TCessation_Detail::B5 }, { "B_6", &TCessation_Detail::B6 },
        { "B_8", &TCessation_Detail::B8 }, { "B_9", &TCessation_Detail::B9 }, { "B_10", &TCessation_Detail::B10 }, { "D_2", &TCessation_Detail::D2 },
        { "D_3", &TCessation_Detail::D3 }, { "D_4", &TCessation_Detail::D4 } };
    const IMemDataSetPtr main = items.Get(QStringLiteral("Main"));
    const IMemDataSetPtr employee = items.Get(QStringLiteral("Employee"));
    const IMemDataSetPtr nationality = items.Get(QStringLiteral("Nationality"));
    // Main is moved by First and Next here instead of by row number. Employee and Nationality
    // aren't moved, so both must follow Main for the person and the country to match the row.
    for (main->First(); !main->Eof(); main->Next()) {
        TDetail& d = doc.NewDetail();
        for (const auto& [field, member] : kTexts)
            d.*member = ContribFillText(employee, field);
        d.DOB = ContribFillDate(employee, "DOB");
        d.JoinDate = ContribFillDate(employee, "JoinDate");
        d.ResignDate = ContribFillDate(employee, "ResignDate");
        // Nationality may have no row for this person. Its cursor is then at the end, and the code
        // is left empty instead of being read from a row that isn't there.
        d.CountryCode = nationality->Eof() ? QString() : ContribFillText(nationality, "A3");
        d.ChildCount = main->FieldByName(QStringLiteral("9_A"))->AsInteger();
        d.ChildTotal = ContribFillMoney(main, "9_B");
        for (const auto& [field, member] : kBoxes)
            d.*member = ContribFillMoney(main, field);
        // Decided at compile time: for a detail type without B11 this block is dropped, and B_11
        // and B_13 aren't looked up in Main at all. Only B11 is tested, so a type that has it must
        // have B13 as well. The test works because TDetail depends on the template's parameter.
        if constexpr (requires { d.B11; }) {
            d.B11 = ContribFillMoney(main, "B_11");
            d.B13 = ContribFillMoney(main, "B_13");
        }
    }
    // The loop leaves Main past its last row. Going back to the first one gives later readers of
    // Main, and of the sets that follow it, a valid current row when there is one.
    main->First();
}
} // namespace

// The two overloads differ only in the document's type, from which FillCessation derives the
// detail type and thereby the boxes to read.
void FillFromDataItems(CP22A::TCP22A& doc, TDataItems& items)
{
    FillCessation(doc, items);
}

void FillFromDataItems(CP22B::TCP22B& doc, TDataItems& items)
{
    FillCessation(doc, items);
}
} // namespace TaxCessation

namespace Lampiran2 {
// Fills the Lampiran 2 document with three lists: employees, their payroll lines and the chart of
// accounts. Here the person's data stands in Main itself, and Payroll is walked once for each
// employee.
void FillFromDataItems(TLampiran2& doc, TDataItems& items)
{
    const IMemDataSetPtr profile = ContribFillFirst(items, "Profile");
    doc.Header().CompanyName = ContribFillText(profile, "CompanyName");
    doc.Header().TaxNo = ContribFillText(profile, "Tax_EmployerNo");
    doc.Header().Year = ContribFillFirst(items, "Parameter")->FieldByName(QStringLiteral("Year"))->AsInteger();
    static const TContribTextFields<TLampiran2_Employee> kTexts { { "Code", &TLampiran2_Employee::Code }, { "Name", &TLampiran2_Employee::Name },
        { "ICNo", &TLampiran2_Employee::ICNo }, { "Department", &TLampiran2_Employee::Department }, { "Religion", &TLampiran2_Employee::Religion },
        { "MaritalStatus", &TLampiran2_Employee::MaritalStatus }, { "SpouseName", &TLampiran2_Employee::SpouseName },
        { "SpouseICNo", &TLampiran2_Employee::SpouseICNo } };
    // The members are variants, not dates, so an absent birth, join or resign date remains
    // distinguishable from a real one.
    static const std::pair<const char*, TVariant TLampiran2_Employee::*> kDates[] = { { "DOB", &TLampiran2_Employee::DOB },
        { "JoinDate", &TLampiran2_Employee::JoinDate }, { "ResignDate", &TLampiran2_Employee::ResignDate } };
    static const std::pair<const char*, int TLampiran2_Employee::*> kChildren[] = { { "TC_1000", &TLampiran2_Employee::TC_1000 },
        { "TC_2000_2500", &TLampiran2_Employee::TC_2000_2500 }, { "TC_3000", &TLampiran2_Employee::TC_3000 },
        { "TC_3500", &TLampiran2_Employee::TC_3500 } };
    // The twelve months and the total are variants as well: a month without a value stays null and
    // isn't turned into 0.00.
    static const std::pair<const char*, TVariant TLampiran2_Payroll::*> kMonths[] = { { "m1", &TLampiran2_Payroll::m1 },
        { "m2", &TLampiran2_Payroll::m2 }, { "m3", &TLampiran2_Payroll::m3 }, { "m4", &TLampiran2_Payroll::m4 }, { "m5", &TLampiran2_Payroll::m5 },
        { "m6", &TLampiran2_Payroll::m6 }, { "m7", &TLampiran2_Payroll::m7 }, { "m8", &TLampiran2_Payroll::m8 }, { "m9", &TLampiran2_Payroll::m9 },
        { "m10", &TLampiran2_Payroll::m10 }, { "m11", &TLampiran2_Payroll::m11 }, { "m12", &TLampiran2_Payroll::m12 },
        { "Total", &TLampiran2_Payroll::Total } };
    const IMemDataSetPtr main = items.Get(QStringLiteral("Main"));
    const IMemDataSetPtr payroll = items.Get(QStringLiteral("Payroll"));
    for (main->First(); !main->Eof(); main->Next()) {
        TLampiran2_Employee& e = doc.NewEmployee();
        for (const auto& [field, member] : kTexts)
            e.*member = ContribFillText(main, field);
        for (const auto& [field, member] : kDates)
            e.*member = main->FieldByName(QLatin1String(field))->AsVariant(); // null stays null
        e.SpouseWorking = main->FieldByName(QStringLiteral("SpouseWorking"))->AsBoolean();
        for (const auto& [field, member] : kChildren)
            e.*member = main->FieldByName(QLatin1String(field))->AsInteger();
        // Starts again from Payroll's first row for each employee and copies whatever the set
        // shows, with no filter of its own. It therefore relies on Payroll being limited to the
        // employee on whom Main stands; otherwise the same lines would be copied again for each
        // one. An employee without lines adds none.
        for (payroll->First(); !payroll->Eof(); payroll->Next()) {
            TLampiran2_Payroll& p = doc.NewPayroll();
            // The employee is stored in the line itself, since the payroll lines of all employees
            // are made on the document and not inside the TLampiran2_Employee.
            p.Employee = ContribFillText(payroll, "Employee");
            p.PICode = ContribFillText(payroll, "PICode");
            p.Description = ContribFillText(payroll, "Description");
            p.PISeq = payroll->FieldByName(QStringLiteral("PISeq"))->AsInteger();
            for (const auto& [field, member] : kMonths)
                p.*member = payroll->FieldByName(QLatin1String(field))->AsVariant();
        }
    }
    const IMemDataSetPtr chart = items.Get(QStringLiteral("ChartAccount"));
    // Outside the loop over employees, because the chart belongs to the document as a whole and
    // its rows are to be copied once.
    for (chart->First(); !chart->Eof(); chart->Next()) {
        TLampiran2_ChartAccount& c = doc.NewChartAccount();
        c.Code = ContribFillText(chart, "Code");
        c.Description = ContribFillText(chart, "Description");
        c.Category = ContribFillText(chart, "Category");
        c.PCB = chart->FieldByName(QStringLiteral("PCB"))->AsBoolean();
    }
}
} // namespace Lampiran2

namespace Praisi {
// Fills the e-Data Praisi document in one of its layouts. The same member can mean different
// columns by layout, so the layout chooses both the fields to read and the way to read them.
void FillFromDataItems(TPraisi& doc, TPraisiColumns layout, TDataItems& items, const std::vector<int>& rows)
{
    const IMemDataSetPtr profile = ContribFillFirst(items, "Profile");
    doc.Header().CompanyName = ContribFillText(profile, "CompanyName");
    doc.Header().Employer_TaxNo = ContribFillText(profile, "Tax_EmployerNo");
    doc.Header().Year = ContribFillFirst(items, "Parameter")->FieldByName(QStringLiteral("Year"))->AsInteger();
    static const TContribTextFields<TPraisi_Detail> kTexts { { "Name", &TPraisi_Detail::Name }, { "NewIC", &TPraisi_Detail::NewIC },
        { "OldIC", &TPraisi_Detail::OldIC }, { "Passport", &TPraisi_Detail::Passport }, { "Nationality", &TPraisi_Detail::Nationality },
        { "TaxNo", &TPraisi_Detail::TaxNo } };
    using TColumn = std::pair<const char*, Currency TPraisi_Detail::*>;
    // For the 2016 layout C4 to C11 are all amounts, C4 and C6 included, which the later layouts
    // read as whole numbers.
    static const std::vector<TColumn> k2016 { { "C4", &TPraisi_Detail::C4 }, { "C5", &TPraisi_Detail::C5 }, { "C6", &TPraisi_Detail::C6 },
        { "C7", &TPraisi_Detail::C7 }, { "C8", &TPraisi_Detail::C8 }, { "C9", &TPraisi_Detail::C9 }, { "C10", &TPraisi_Detail::C10 },
        { "C11", &TPraisi_Detail::C11 } };
    // Serves the layouts other than 2016. C4 and C6 are missing because they are read separately
    // below, and C5 isn't filled for these layouts.
    static const std::vector<TColumn> k2017 { { "C7", &TPraisi_Detail::C7 }, { "C8", &TPraisi_Detail::C8 }, { "C9", &TPraisi_Detail::C9 },
        { "C10", &TPraisi_Detail::C10 }, { "C11", &TPraisi_Detail::C11 }, { "C12", &TPraisi_Detail::C12 }, { "C13", &TPraisi_Detail::C13 },
        { "C14", &TPraisi_Detail::C14 }, { "C15", &TPraisi_Detail::C15 }, { "C16", &TPraisi_Detail::C16 }, { "C17", &TPraisi_Detail::C17 },
        { "C18", &TPraisi_Detail::C18 }, { "C19", &TPraisi_Detail::C19 }, { "C20", &TPraisi_Detail::C20 } };
    const IMemDataSetPtr main = items.Get(QStringLiteral("Main"));
    const IMemDataSetPtr employee = items.Get(QStringLiteral("Employee"));
    for (const int row : rows) {
        main->SetRecNo(row);
        TPraisi_Detail& d = doc.NewDetail();
        for (const auto& [field, member] : kTexts)
            d.*member = ContribFillText(employee, field);
        if (layout == TPraisiColumns::Layout2016) {
            for (const auto& [field, member] : k2016)
                d.*member = ContribFillMoney(main, field);
            // Ends the work on a 2016 row. Without it the code below would overwrite C4 and C6
            // with whole numbers and go on to look up the columns from C12 onwards.
            continue;
        }
        // The category and the count of children are whole numbers.
        d.C4 = Currency::FromUnits(main->FieldByName(QStringLiteral("C4"))->AsInteger());
        d.C6 = Currency::FromUnits(main->FieldByName(QStringLiteral("C6"))->AsInteger());
        for (const auto& [field, member] : k2017)
            d.*member = ContribFillMoney(main, field);
        // C21 is looked up for the 2021 layout only. The remaining layout leaves the member as
        // NewDetail made it, and its Main needs no such field.
        if (layout == TPraisiColumns::Layout2021)
            d.C21 = ContribFillMoney(main, "C21");
    }
}
} // namespace Praisi
