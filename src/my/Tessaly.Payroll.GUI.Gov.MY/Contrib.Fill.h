#pragma once
// The monthly returns' documents filled from their data processors'
// datasets: the one mapping of dataset fields to document fields, used by
// the data forms' "Save To File" and by the tests that hold the files to
// what the processors summed. A field the processor renames fails here.
//
// Rows are numbers of "Main"'s rows, in the order the details are appended
// (the grid's order after the user's sorting and filtering); the linked
// "Employee" dataset follows "Main" to each row.

#include <vector>

#include "DP.Intf.h"

namespace EPFA {
class TA;
// Header from "Parameter" and "Profile"; a detail per row from "Main" and
// "Employee" ("EPF.BorangA.DP").
void FillFromDataItems(TA& a, TDataItems& items, const std::vector<int>& rows);
} // namespace EPFA

namespace SOCSO8A {
class T8A;
// Header from "Profile" and "Parameter"; a detail per row from "Main" and
// "Employee" ("SOCSO.Borang8A.DP").
void FillFromDataItems(T8A& a, TDataItems& items, const std::vector<int>& rows);
} // namespace SOCSO8A

namespace EIS_Lampiran1 {
class TLampiran1;
// Header from "Profile" and "Parameter" (the registration number in its
// newer form when the company has one), its total the details' sum; a
// detail per row from "Main" and "Employee" ("EIS.Lampiran1.DP").
void FillFromDataItems(TLampiran1& a, TDataItems& items, const std::vector<int>& rows);
} // namespace EIS_Lampiran1

namespace SOCSOEIS {
class TSOCSOEIS;
// Header from "Profile" and "Parameter", both registration numbers kept
// for the writer to choose; a detail per row from "Main" and "Employee"
// ("SOCSO.EIS.Contrib.DP").
void FillFromDataItems(TSOCSOEIS& a, TDataItems& items, const std::vector<int>& rows);
} // namespace SOCSOEIS

namespace PTPTN {
class TPTPTN;
// Header from "Profile" and "Parameter"; a detail per row from "Main" and
// "Employee" ("Payroll.PTPTN.DP").
void FillFromDataItems(TPTPTN& a, TDataItems& items, const std::vector<int>& rows);
} // namespace PTPTN

namespace TabungHaji {
class TTabungHaji;
// Header from "Parameter"; a detail per row from "Main" and "Employee"
// ("Payroll.TabungHaji.DP").
void FillFromDataItems(TTabungHaji& a, TDataItems& items, const std::vector<int>& rows);
} // namespace TabungHaji

namespace Zakat {
class TZakatFormat;
// The header's format ID as given, the employer from "Profile", the period
// from "Parameter"; a detail per row from "Main" and "Employee"
// ("Payroll.Zakat.DP"). The paying account's fields are the write dialog's.
void FillFromDataItems(TZakatFormat& a, const QString& formatId, TDataItems& items, const std::vector<int>& rows);
} // namespace Zakat

namespace CP39 {
class TCP39;
// Header of the ID given ("CP39", or "CP39A" whose period is the arrears'
// "PayYear" and "PayMonth") from "Profile" and "Parameter"; a detail per
// row from "Main" and "Employee" ("Tax.BorangCP39.*.DP",
// "Tax.BorangCP39A.*.DP"). Texts are trimmed.
void FillFromDataItems(TCP39& doc, const QString& id, TDataItems& items, const std::vector<int>& rows);
} // namespace CP39

namespace CP8D {
class TCP8D_2015;
class TCP8D_2016;
class TCP8D_2022;
// Header from "Profile" and "Parameter"; a record per row: the particulars
// from "Employee", the layout's amounts from "Main" ("Tax.CP8D.DP" and its
// years' successors).
void FillFromDataItems(TCP8D_2015& doc, TDataItems& items, const std::vector<int>& rows);
void FillFromDataItems(TCP8D_2016& doc, TDataItems& items, const std::vector<int>& rows);
// Also the end of service and the classification the 2023 checks read.
void FillFromDataItems(TCP8D_2022& doc, TDataItems& items, const std::vector<int>& rows);
} // namespace CP8D

namespace CP22A {
class TCP22A;
} // namespace CP22A
namespace CP22B {
class TCP22B;
} // namespace CP22B
namespace TaxCessation {
// Header from "Profile", "CompanyCountry" and "Parameter"; a record per
// row of "Main" in its order, the particulars from "Employee" and the
// nationality's country from "Nationality" ("Tax.CP22A.2015.DP",
// "Tax.CP22B.DP"). CP22A also carries the boxes B11 and B13.
void FillFromDataItems(CP22A::TCP22A& doc, TDataItems& items);
void FillFromDataItems(CP22B::TCP22B& doc, TDataItems& items);
} // namespace TaxCessation

namespace Lampiran2 {
class TLampiran2;
// Header from "Profile" and "Parameter"; every row of "Main" in its order
// (whatever a grid shows), each employee followed by his "Payroll" rows;
// then every row of "ChartAccount" ("Tax.Lampiran2.DP").
void FillFromDataItems(TLampiran2& doc, TDataItems& items);
} // namespace Lampiran2

namespace Praisi {
class TPraisi;
// The columns a data form of e-Data Praisi reads: the 2016 layout C4 to
// C11; the 2017 layout C4 and C6 as whole numbers and C7 to C20; the 2021
// layout also C21.
enum class TPraisiColumns { Layout2016, Layout2017, Layout2021 };
// Header from "Profile" and "Parameter"; a detail per row, the particulars
// from "Employee", the layout's amounts from "Main"
// ("Tax.eData.Praisi.*.DP"). Columns the layout does not read stay 0.
void FillFromDataItems(TPraisi& doc, TPraisiColumns layout, TDataItems& items, const std::vector<int>& rows);
} // namespace Praisi

// Every row of "Main" in its own order.
std::vector<int> ContribAllRows(TDataItems& items);
