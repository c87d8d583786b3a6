// The templates of the EPF, SOCSO, EIS, HRDF, PTPTN, Tabung Haji and zakat
// returns: the Borang A, Borang 8A, EIS Lampiran 1, joint SOCSO and EIS,
// HRDF and deduction listings of their report groups, the SOCSO
// registration lists (Borang 2 and 3) and EIS Borang 2, the contribution
// schedules, and the forms the agencies' write forms print from their
// parameters (BBCD, Lampiran A and the disc labels), filed under their
// processors' keys.

#include "Package.h"
#include "Payroll.Report.Groups.h"
#include "Report.Template.h"

namespace {
// A listing: the employer (name, address, number with the agency) and the
// month on every page, a heading row and a row per employee of "Main";
// with totals, a last band under the rows (the month's sums as the return
// states them). The page's foot says when it was printed and its number.
QString StatutoryListing(const char* name, const char* title, const char* number, const char* columns, const char* row, const char* master = "Main",
    const char* totals = nullptr, const char* empty = nullptr)
{
    // The heading row stands under the employer's particulars.
    const QString heads = QString::fromUtf8(columns).replace(QLatin1String(R"( y="19" )"), QLatin1String(R"( y="24" )"));
    // A listing without totals gets no summary band at all. At height 18 the band holds lines of
    // height 5 at y 1.5, 7 and 12, the last ending at 17, so a fourth line needs a taller band.
    const QString summary = totals ? QStringLiteral(R"(
  <band kind="summary" height="18">
    <line x1="0" y1="0.5" x2="186" y2="0.5"/>
    %1
  </band>)")
                                         .arg(QString::fromUtf8(totals))
                                   : QString();
    // The text lands in an attribute between double quotes, so quotes, ampersands and angle
    // brackets in it are turned into entities; a bare quote would end the attribute early. The
    // placeholders in braces pass through unchanged. Without a text the attribute is left out.
    const QString says = empty ? QStringLiteral(R"( empty="%1")").arg(QString::fromUtf8(empty).toHtmlEscaped()) : QString();
    // One arg call with all eight values fills %1 to %8 in a single pass, so a percent sign and
    // digit inside a value are not taken for another marker, as they could be in chained calls.
    // The columns, totals and empty text are read as UTF-8, but name, title, number, row and
    // master as Latin-1, so keep those five in ASCII. Apart from the empty text nothing is
    // escaped: titles and cells must arrive as valid markup.
    return QStringLiteral(R"xml(<report name="%1" page="A4" margin="12" font="DejaVu Sans" size="8.5" master="%6" batchName="{Parameter.Year}-{Parameter.Month:00}"%8>
  <band kind="page" height="31">
    <text x="0" y="0" w="130" h="7" size="13" bold="true">%2</text>
    <text x="130" y="0" w="56" h="7" align="right" bold="true">{Parameter.Month:MMMM} {Parameter.Year}</text>
    <text x="0" y="7" w="120" h="5" bold="true" field="Profile.CompanyName"/>
    <text x="120" y="7" w="66" h="5" align="right">%3</text>
    <text x="0" y="12" w="186" h="5">{Profile.Address1}, {Profile.Address2}, {Profile.PostCode} {Profile.City}, {Profile.State}</text>
    <text x="0" y="17" w="120" h="5">{Profile.Phone1}</text>
    <text x="120" y="17" w="66" h="5" align="right">Printed on {Report.Date}</text>
    %4
    <line x1="0" y1="30" x2="186" y2="30"/>
  </band>
  <band kind="master" height="5.5">
    %5
  </band>%7
  <band kind="footer" height="6">
    <text x="0" y="0" w="150" h="6" size="7">Printed on {Report.Date} by the payroll from the processed pay.</text>
    <text x="150" y="0" w="36" h="6" size="7" align="right">Page {Report.Page}</text>
  </band>
</report>)xml")
        .arg(QLatin1String(name), QLatin1String(title), QLatin1String(number), heads, QLatin1String(row), QLatin1String(master), summary, says);
}

// A contribution return of the month: each employee's identity (and
// member number), name, wages and both shares with their total, the
// month's totals and the count under the lines, and what the return adds
// under them (how it is paid).
struct TContributionReturn {
    // The returns fill this struct by position, so a member put in the middle shifts the values of
    // every return after it; add new ones at the end with a default, as More has.
    const char* Name;
    const char* Title;
    const char* Number;   // the employer's number with the agency, a literal
    // Written without the "Employee." prefix, which the template adds. Whether it is set also
    // chooses between the two column layouts.
    const char* Member;   // the member number's field; nullptr: none
    // This and the next three are field names without the "Main." prefix, which the template adds.
    // Each is printed in the row as an amount and summed in the last band, so each must name a
    // numeric field.
    const char* Wages;    // the fields of "Main"
    const char* Employer;
    const char* Employee;
    const char* Total;
    // Only the last column's caption can be chosen: Borang 8A prints its Contribution field under
    // "Total", and EIS Lampiran 1 its Total field under "Total EIS".
    const char* TotalCaption;
    const char* Counted;  // "Members", "Employees"
    const char* More = ""; // further lines of the summary, from y 12
};

// Headings, row and totals grow side by side as three strings, from left to right, so that a
// column's caption, value and sum share one x. They then go to StatutoryListing as its columns,
// row and totals.
QString ContributionReturnTemplate(const TContributionReturn& r)
{
    // Both layouts end the name at x 102, where the amounts begin. With a member number the IC
    // stands at 22 and the name at 49, 53 wide (49 + 53 = 102). Without one the IC moves to 0 and
    // the name to 27, 75 wide (27 + 75 = 102). Change one of these figures and the others must
    // follow.
    const qreal ic = r.Member ? 22 : 0, name = ic + 27, nameWidth = r.Member ? 53 : 75;
    QString heads, row, totals;
    // Heading and cell are added together or not at all, since a heading without its cell would
    // stand over the IC column of the other layout.
    if (r.Member) {
        heads += QStringLiteral(R"(<text x="0" y="19" w="22" h="5" bold="true">Member No.</text>)");
        row += QStringLiteral(R"(<text x="0" y="0" w="22" h="5.5" field="Employee.%1"/>)").arg(QLatin1String(r.Member));
    }
    // The y="19" is not the final height: StatutoryListing moves it to 24, under the employer's
    // particulars. It looks for exactly that text with a space on either side, so a heading
    // spelled otherwise would stay at 19 and print over the telephone line.
    heads += QStringLiteral(R"(<text x="%1" y="19" w="27" h="5" bold="true">IC No.</text><text x="%2" y="19" w="%3" h="5" bold="true">Name</text>)")
                 .arg(ic)
                 .arg(name)
                 .arg(nameWidth);
    row += QStringLiteral(R"(<text x="%1" y="0" w="27" h="5.5">{Employee.NewIC|Employee.Passport}</text><text x="%2" y="0" w="%3" h="5.5" field="Employee.Name"/>)")
               .arg(ic)
               .arg(name)
               .arg(nameWidth);
    // The word "Total" is 60 wide and lies under the identity and name columns, clear of the first
    // sum at 102.
    totals += QStringLiteral(R"(<text x="0" y="1.5" w="60" h="5" bold="true">Total</text>)");
    // Four columns of 21 from here start at 102, 123, 144 and 165 and end at 186, the width left
    // on an A4 page between two margins of 12 (210 - 24).
    qreal x = 102;
    // The order of the pairs is the order on paper. The first three captions are fixed, so the
    // Remuneration field of Borang 8A prints under "Wages".
    for (const auto& [caption, field] : { std::pair { "Wages", r.Wages }, std::pair { "Employer", r.Employer }, std::pair { "Employee", r.Employee },
             std::pair { r.TotalCaption, r.Total } }) {
        // The position goes in before the caption because each chained arg fills the lowest marker
        // still left; swapped, the caption would end up in the x attribute.
        heads += QStringLiteral(R"(<text x="%1" y="19" w="21" h="5" bold="true" align="right">%2</text>)").arg(x).arg(QLatin1String(caption));
        row += QStringLiteral(R"(<text x="%1" y="0" w="21" h="5.5" align="right" field="Main.%2" pattern="Amount"/>)").arg(x).arg(QLatin1String(field));
        totals += QStringLiteral(R"(<text x="%1" y="1.5" w="21" h="5" bold="true" align="right" field="Main.%2" aggregate="sum" pattern="Amount"/>)")
                      .arg(x)
                      .arg(QLatin1String(field));
        // The step must equal the w="21" written in the three cells above, or the columns overlap
        // or drift apart.
        x += 21;
    }
    // Counts the rows of "Main" by their Employee field, on the line below the sums. More comes
    // last in the same band, so its markup brings its own positions.
    totals += QStringLiteral(R"(<text x="0" y="7" w="30" h="5">%1</text><text x="30" y="7" w="19" h="5" field="Main.Employee" aggregate="count"/>%2)")
                  .arg(QLatin1String(r.Counted), QLatin1String(r.More));
    // The byte arrays made by toUtf8 live until this whole statement ends, and StatutoryListing
    // has copied their text into its result by then. Keeping one of these constData pointers in a
    // variable first would leave it dangling.
    return StatutoryListing(r.Name, r.Title, r.Number, heads.toUtf8().constData(), row.toUtf8().constData(), "Main", totals.toUtf8().constData());
}

// Borang A: each member's wages and both shares, the month's totals and
// how the contribution is paid.
QString EPFBorangATemplate()
{
    // The values follow the order of the struct's members. EPFNo as the member field gives this
    // return the layout with a member column. The payment line is the More text: at y 12 and 5
    // high it ends at 17, just inside the summary band of 18.
    return ContributionReturnTemplate({ "EPF Borang A", "EPF BORANG A", "Employer EPF No. {Profile.EPF_EmployerNo}", "EPFNo", "Wages", "EmployerEPF",
        "EmployeeEPF", "Total", "Total", "Members",
        R"(<text x="0" y="12" w="30" h="5">Payment</text>
    <text x="30" y="12" w="156" h="5" map="C=Cash;O=Cheque, money order or other">{Parameter.PaymentMethod} {Parameter.Ref}</text>)" });
}

// The monthly tax deduction returns, CP39 and CP39A (arrears) alike.
QString TaxCP39Template(const char* name, const char* title, const char* empty)
{
    // "Main" is written out although it is the default, because totals and empty come after it in
    // the argument list. The sums repeat the x and width of their columns (130 and 158, each 28
    // wide), so moving a column means changing its heading, its cell and its sum together.
    return StatutoryListing(name, title, "Employer Tax No. {Profile.Tax_EmployerNo}",
        R"(<text x="0" y="19" w="64" h="5" bold="true">Employee</text>
    <text x="64" y="19" w="32" h="5" bold="true">IC / Passport</text>
    <text x="96" y="19" w="34" h="5" bold="true">Tax No.</text>
    <text x="130" y="19" w="28" h="5" bold="true" align="right">PCB</text>
    <text x="158" y="19" w="28" h="5" bold="true" align="right">CP38</text>)",
        R"(<text x="0" y="0" w="64" h="5.5" field="Employee.Name"/>
    <text x="64" y="0" w="32" h="5.5">{Employee.NewIC|Employee.Passport}</text>
    <text x="96" y="0" w="34" h="5.5" field="Employee.TaxNo"/>
    <text x="130" y="0" w="28" h="5.5" align="right" field="Main.PCBContribution" pattern="Amount"/>
    <text x="158" y="0" w="28" h="5.5" align="right" field="Main.CP38Contribution" pattern="Amount"/>)",
        "Main",
        R"(<text x="0" y="1.5" w="60" h="5" bold="true">Total</text>
    <text x="130" y="1.5" w="28" h="5" bold="true" align="right" field="Main.PCBContribution" aggregate="sum" pattern="Amount"/>
    <text x="158" y="1.5" w="28" h="5" bold="true" align="right" field="Main.CP38Contribution" aggregate="sum" pattern="Amount"/>
    <text x="0" y="7" w="30" h="5">Employees</text>
    <text x="30" y="7" w="19" h="5" field="Main.Employee" aggregate="count"/>)",
        empty);
}

QString TaxCP39ListTemplate()
{
    // Only the name, title and empty text are its own; columns and fields are shared with CP 39A,
    // so a change to TaxCP39Template changes both returns.
    return TaxCP39Template("Income Tax CP 39", "INCOME TAX CP 39",
        "No PCB or CP38 was deducted from the pay of {Parameter.Month:MMMM} {Parameter.Year}: CP 39 has no employee to list.");
}

// Before 2016 the PCB deducted on arrears of earlier years was returned
// apart; from 2016 it goes with the month's CP 39.
QString TaxCP39AListTemplate()
{
    // The two adjacent literals join into one text, so the space that closes the first is needed
    // to keep "years" and the bracket apart.
    return TaxCP39Template("Income Tax CP 39A", "INCOME TAX CP 39A",
        "CP 39A has nothing to report for {Parameter.Month:MMMM} {Parameter.Year}: no PCB was deducted in it on pay of earlier years "
        "(from 2016 such PCB is reported with the month's CP 39).");
}

// The yearly statement of the tax deducted, a line a month.
QString TaxCP8Template()
{
    // A constant text with nothing to fill in at registration. The columns run 30, four times 27
    // and twice 24, which makes 186. B6 alone among the boxes has no Amount pattern, so it is not
    // laid out as money like B1 to B5. There is no summary band: the year is not totalled here.
    return QStringLiteral(R"xml(<report name="Income Tax CP 8" page="A4" margin="12" font="DejaVu Sans" size="8.5" master="Main">
  <band kind="page" height="26">
    <text x="0" y="0" w="186" h="7" size="13" bold="true">INCOME TAX CP 8</text>
    <text x="0" y="7" w="120" h="5" bold="true" field="Profile.CompanyName"/>
    <text x="0" y="12" w="120" h="5">Employer Tax No. {Profile.Tax_EmployerNo}</text>
    <text x="120" y="7" w="66" h="5" align="right">Year {Parameter.Year}</text>
    <text x="0" y="19" w="30" h="5" bold="true">Month</text>
    <text x="30" y="19" w="27" h="5" bold="true" align="right">B1</text>
    <text x="57" y="19" w="27" h="5" bold="true" align="right">B2</text>
    <text x="84" y="19" w="27" h="5" bold="true" align="right">B3</text>
    <text x="111" y="19" w="27" h="5" bold="true" align="right">B4</text>
    <text x="138" y="19" w="24" h="5" bold="true" align="right">B5</text>
    <text x="162" y="19" w="24" h="5" bold="true" align="right">B6</text>
    <line x1="0" y1="25" x2="186" y2="25"/>
  </band>
  <band kind="master" height="5.5">
    <text x="0" y="0" w="30" h="5.5" field="Main.Mth" pattern="MMMM"/>
    <text x="30" y="0" w="27" h="5.5" align="right" field="Main.B1" pattern="Amount"/>
    <text x="57" y="0" w="27" h="5.5" align="right" field="Main.B2" pattern="Amount"/>
    <text x="84" y="0" w="27" h="5.5" align="right" field="Main.B3" pattern="Amount"/>
    <text x="111" y="0" w="27" h="5.5" align="right" field="Main.B4" pattern="Amount"/>
    <text x="138" y="0" w="24" h="5.5" align="right" field="Main.B5" pattern="Amount"/>
    <text x="162" y="0" w="24" h="5.5" align="right" field="Main.B6"/>
  </band>
</report>)xml");
}

// One month of it by employee, and each employee's types of pay.
QString TaxCP8DetailTemplate()
{
    // The master band prints the employee's figures in bold and the detail band the types of pay
    // under him. Both use x 78, 105, 132 and 159 for B1, B2, B3 and B5, so each type's amount
    // stands under the employee's own. The type is indented to 6 and narrowed to 72, which still
    // ends it at 78. The month's form has no columns for B4 and B6.
    return QStringLiteral(R"xml(<report name="Tax CP8 Detail" page="A4" margin="12" font="DejaVu Sans" size="8.5" master="Main">
  <band kind="page" height="26">
    <text x="0" y="0" w="186" h="7" size="13" bold="true">INCOME TAX CP 8 - {Parameter.Month:MMMM} {Parameter.Year}</text>
    <text x="0" y="7" w="120" h="5" bold="true" field="Profile.CompanyName"/>
    <text x="0" y="19" w="78" h="5" bold="true">Employee / Type</text>
    <text x="78" y="19" w="27" h="5" bold="true" align="right">B1</text>
    <text x="105" y="19" w="27" h="5" bold="true" align="right">B2</text>
    <text x="132" y="19" w="27" h="5" bold="true" align="right">B3</text>
    <text x="159" y="19" w="27" h="5" bold="true" align="right">B5</text>
    <line x1="0" y1="25" x2="186" y2="25"/>
  </band>
  <band kind="master" height="6">
    <text x="0" y="0.5" w="78" h="5.5" bold="true" field="Employee.Name"/>
    <text x="78" y="0.5" w="27" h="5.5" bold="true" align="right" field="Main.B1" pattern="Amount"/>
    <text x="105" y="0.5" w="27" h="5.5" bold="true" align="right" field="Main.B2" pattern="Amount"/>
    <text x="132" y="0.5" w="27" h="5.5" bold="true" align="right" field="Main.B3" pattern="Amount"/>
    <text x="159" y="0.5" w="27" h="5.5" bold="true" align="right" field="Main.B5" pattern="Amount"/>
  </band>
  <band kind="detail" dataset="Detail" height="5">
    <text x="6" y="0" w="72" h="5" field="Detail.PIType"/>
    <text x="78" y="0" w="27" h="5" align="right" field="Detail.B1" pattern="Amount"/>
    <text x="105" y="0" w="27" h="5" align="right" field="Detail.B2" pattern="Amount"/>
    <text x="132" y="0" w="27" h="5" align="right" field="Detail.B3" pattern="Amount"/>
    <text x="159" y="0" w="27" h="5" align="right" field="Detail.B5" pattern="Amount"/>
  </band>
</report>)xml");
}

// The notifications of leavers, a page each: the employer, the employee's
// particulars with his first and last day, his remuneration of the year to
// his last day box by box (B-6 his allowances), and the deductions made
// from it as amounts. CP 22B has no B-11 and B-13.
QString TaxLeaverTemplate(const char* name, const char* title, bool carAndShares)
{
    // One printed line: the box's code, its caption, and a field name without the "Main." prefix
    // that the line adds. Captions go into the markup unescaped, so an ampersand in one has to be
    // written as an entity.
    struct TBox {
        const char* Code;
        const char* Caption;
        const char* Field;
    };
    // The order here is the order on the page. Codes carry a dash and fields an underscore, so B-1
    // on paper is read from Main.B_1.
    std::vector<TBox> boxes { { "B-1", "Salary, wages and overtime", "B_1" }, { "B-2", "Leave pay", "B_2" },
        { "B-3", "Bonus, commission, fees", "B_3" }, { "B-5", "Compensation for loss of employment", "B_5" },
        { "B-6", "Allowances, perquisites and gifts", "B_6" }, { "B-8", "Benefits in kind", "B_8" }, { "B-9", "Living accommodation", "B_9" },
        { "B-10", "Domestic servants", "B_10" } };
    // The two extra boxes make the list ten instead of eight. Everything below them moves down by
    // 11, since y counts the lines as they are written.
    if (carAndShares) {
        boxes.push_back({ "B-11", "Motorcar and driver", "B_11" });
        boxes.push_back({ "B-13", "Employee share option scheme", "B_13" });
    }
    // Kept apart from the boxes because they print under their own heading and with the sign
    // turned.
    const TBox deductions[] = { { "D-2", "Monthly tax deductions (PCB)", "D_2" }, { "D-3", "Zakat deducted from pay", "D_3" },
        { "D-4", "EPF contribution (employee's share)", "D_4" } };
    QString body;
    // The first free height under the fixed part of the page, whose last line stands at 79 and
    // ends at 84. If lines are added to that fixed part, this start has to move with them.
    qreal y = 90;
    // Appends one line at the present y and moves y down, both held by reference, so the order of
    // the calls decides the layout. With negate the cell gets the negate attribute, which turns
    // the field's sign for printing; the boxes above are printed with their sign as it is.
    const auto line = [&](const TBox& b, bool negate) {
        body += QStringLiteral(R"(    <text x="4" y="%1" w="16" h="5.5">%2</text>
    <text x="20" y="%1" w="120" h="5.5">%3</text>
    <text x="140" y="%1" w="46" h="5.5" align="right" field="Main.%4" pattern="AmountOrDash"%5/>
)")
                    .arg(y)
                    .arg(QLatin1String(b.Code), QLatin1String(b.Caption), QLatin1String(b.Field))
                    .arg(negate ? QStringLiteral(R"( negate="true")") : QString());
        // The same 5.5 as the height of the three texts, so the lines follow one another without a
        // gap.
        y += 5.5;
    };
    for (const TBox& b : boxes)
        line(b, false);
    // After eight boxes y is 90 + 8 x 5.5 = 134, so the rule is drawn at 135; after ten boxes y is
    // 145 and the rule stands at 146.
    body += QStringLiteral(R"(    <line x1="0" y1="%1" x2="186" y2="%1"/>
)")
                .arg(y + 1);
    y += 4;
    body += QStringLiteral(R"(    <text x="0" y="%1" w="186" h="6" bold="true">DEDUCTIONS</text>
)")
                .arg(y);
    // Room for the heading, which is 6 high. With eight boxes the heading stands at 138 and the
    // deductions start at 144; with ten they are at 149 and 155.
    y += 6;
    for (const TBox& b : deductions)
        line(b, true);
    // The band's height is worked out from the lines: y + 4 is 164.5 with eight boxes (144 + 3 x
    // 5.5 + 4) and 175.5 with ten. Chained arg calls fill the lowest marker left, so name and
    // title take %1 and %2, the height %3 and the body %4, and this order must be kept. The body
    // goes in last, so no later call scans its text. Its lines bring their own indent and line
    // end, which is why the band's closing tag follows %4 directly.
    return QStringLiteral(R"xml(<report name="%1" page="A4" margin="12" font="DejaVu Sans" size="8.5" master="Main" pagePerRecord="true"
        batchName="{Parameter.Year}-{Parameter.Month:00}" empty="No employee of the company left in {Parameter.Month:MMMM} {Parameter.Year}: there is no one to notify.">
  <band kind="master" height="%3">
    <text x="0" y="0" w="130" h="7" size="13" bold="true">%2</text>
    <text x="130" y="0" w="56" h="7" align="right" bold="true">{Parameter.Month:MMMM} {Parameter.Year}</text>
    <text x="0" y="7" w="186" h="5">NOTIFICATION BY EMPLOYER OF AN EMPLOYEE WHO CEASES EMPLOYMENT</text>
    <line x1="0" y1="13" x2="186" y2="13"/>
    <text x="0" y="15" w="40" h="5">Employer</text>
    <text x="40" y="15" w="146" h="5" bold="true" field="Profile.CompanyName"/>
    <text x="40" y="20" w="146" h="5">{Profile.Address1}, {Profile.Address2}, {Profile.PostCode} {Profile.City}, {Profile.State}</text>
    <text x="0" y="25" w="40" h="5">Employer No. E</text>
    <text x="40" y="25" w="70" h="5" field="Profile.Tax_EmployerNo"/>
    <text x="110" y="25" w="76" h="5" align="right">Printed on {Report.Date}</text>
    <line x1="0" y1="31" x2="186" y2="31"/>
    <text x="0" y="33" w="186" h="6" bold="true">EMPLOYEE</text>
    <text x="0" y="39" w="40" h="5">Name</text>
    <text x="40" y="39" w="146" h="5" bold="true" field="Employee.Name"/>
    <text x="0" y="44" w="40" h="5">IC / Passport No.</text>
    <text x="40" y="44" w="60" h="5">{Employee.NewIC|Employee.Passport}</text>
    <text x="100" y="44" w="30" h="5">Income Tax No.</text>
    <text x="130" y="44" w="56" h="5" field="Employee.TaxNo"/>
    <text x="0" y="49" w="40" h="5">Date of birth</text>
    <text x="40" y="49" w="60" h="5" field="Employee.DOB"/>
    <text x="100" y="49" w="30" h="5">Nationality</text>
    <text x="130" y="49" w="56" h="5" field="Nationality.Name"/>
    <text x="0" y="54" w="40" h="5">Marital status</text>
    <text x="40" y="54" w="60" h="5" field="Employee.MaritalStatus" map="S=Single;M=Married;D=Divorced;W=Widowed"/>
    <text x="100" y="54" w="30" h="5">Children</text>
    <text x="130" y="54" w="56" h="5">{Main.9_A:0}</text>
    <text x="0" y="59" w="40" h="5">Address</text>
    <text x="40" y="59" w="146" h="5">{Employee.Address1}, {Employee.PostCode}</text>
    <text x="0" y="64" w="40" h="5">Date of joining</text>
    <text x="40" y="64" w="60" h="5" bold="true" field="Employee.JoinDate"/>
    <text x="100" y="64" w="30" h="5">Last day of work</text>
    <text x="130" y="64" w="56" h="5" bold="true" field="Employee.ResignDate"/>
    <line x1="0" y1="71" x2="186" y2="71"/>
    <text x="0" y="73" w="140" h="6" bold="true">REMUNERATION OF THE YEAR TO THE LAST DAY</text>
    <text x="140" y="73" w="46" h="6" bold="true" align="right">RM</text>
    <text x="0" y="79" w="186" h="5">Under each box of the form, the amounts paid from 1 January to the last day of work.</text>
%4  </band>
  <band kind="footer" height="6">
    <text x="0" y="0" w="150" h="6" size="7">Printed on {Report.Date} by the payroll from the processed pay.</text>
    <text x="150" y="0" w="36" h="6" size="7" align="right">Page {Report.Page}</text>
  </band>
</report>)xml")
        .arg(QLatin1String(name), QLatin1String(title))
        .arg(y + 4)
        .arg(body);
}

QString TaxCP21Template()
{
    // Like CP 22B, it prints the eight common boxes without B-11 and B-13.
    return TaxLeaverTemplate("Income Tax CP 21", "INCOME TAX CP 21", false);
}

QString TaxCP22ATemplate()
{
    // The one notification that passes true and so prints ten boxes.
    return TaxLeaverTemplate("Income Tax CP 22A", "INCOME TAX CP 22A", true);
}

QString TaxCP22BTemplate()
{
    return TaxLeaverTemplate("Income Tax CP 22B", "INCOME TAX CP 22B", false);
}

// The notification of leavers before 2015, by its older boxes.
QString TaxCP22AOldTemplate()
{
    // It shares its name and title with TaxCP22ATemplate; only the key it is filed under in
    // kStatutoryTemplates tells the two apart. Unlike the newer form it is a plain listing with a
    // row per employee, and it passes neither totals nor an empty text, so it has no summary band.
    return StatutoryListing("Income Tax CP 22A", "INCOME TAX CP 22A", "Employer Tax No. {Profile.Tax_EmployerNo}",
        R"(<text x="0" y="19" w="80" h="5" bold="true">Employee</text>
    <text x="80" y="19" w="27" h="5" bold="true" align="right">B1</text>
    <text x="107" y="19" w="27" h="5" bold="true" align="right">B2</text>
    <text x="134" y="19" w="26" h="5" bold="true" align="right">B3</text>
    <text x="160" y="19" w="26" h="5" bold="true" align="right">C3</text>)",
        R"(<text x="0" y="0" w="80" h="5.5" field="Employee.Name"/>
    <text x="80" y="0" w="27" h="5.5" align="right" field="Main.B1" pattern="Amount"/>
    <text x="107" y="0" w="27" h="5.5" align="right" field="Main.B2" pattern="Amount"/>
    <text x="134" y="0" w="26" h="5.5" align="right" field="Main.B3" pattern="Amount"/>
    <text x="160" y="0" w="26" h="5.5" align="right" field="Main.C3" pattern="Amount"/>)");
}

// The notification of joiners, a page each: the employer, the employee's
// particulars with his day of joining, his spouse, the children his relief
// counts in the year, and what he is given from the month he joined: the
// allowances of his record without a tax code, his benefits in kind and the
// value of his living accommodation, each a dash where he has none, as the
// leavers' notifications print their boxes.
QString TaxCP22Template()
{
    // The particulars are read from "Main" itself, not from "Employee" as in the leavers' form, so
    // lines cannot be copied between the two as they stand. The master band ends with the headings
    // of the children's list, and its last rule at 106 fits the height of 107. The number of
    // children varies, so the allowances and benefits cannot have a fixed place under them; they
    // stand in the detail footer, which follows the last child. That footer's last line ends at 28
    // + 5.5 = 33.5 of its 36.
    return QStringLiteral(R"xml(<report name="Income Tax CP 22" page="A4" margin="12" font="DejaVu Sans" size="8.5" master="Main" pagePerRecord="true"
        batchName="{Parameter.Year}-{Parameter.Month:00}" empty="No employee joined the company in {Parameter.Month:MMMM} {Parameter.Year}: there is no one to notify.">
  <band kind="master" height="107">
    <text x="0" y="0" w="130" h="7" size="13" bold="true">INCOME TAX CP 22</text>
    <text x="130" y="0" w="56" h="7" align="right" bold="true">{Parameter.Month:MMMM} {Parameter.Year}</text>
    <text x="0" y="7" w="186" h="5">NOTIFICATION BY EMPLOYER OF A NEW EMPLOYEE</text>
    <line x1="0" y1="13" x2="186" y2="13"/>
    <text x="0" y="15" w="40" h="5">Employer</text>
    <text x="40" y="15" w="146" h="5" bold="true" field="Profile.CompanyName"/>
    <text x="40" y="20" w="146" h="5">{Profile.Address1}, {Profile.Address2}, {Profile.PostCode} {Profile.City}, {Profile.State}</text>
    <text x="0" y="25" w="40" h="5">Employer No. E</text>
    <text x="40" y="25" w="70" h="5" field="Profile.Tax_EmployerNo"/>
    <text x="110" y="25" w="76" h="5" align="right">Printed on {Report.Date}</text>
    <line x1="0" y1="31" x2="186" y2="31"/>
    <text x="0" y="33" w="186" h="6" bold="true">EMPLOYEE</text>
    <text x="0" y="39" w="40" h="5">Name</text>
    <text x="40" y="39" w="146" h="5" bold="true" field="Main.Name"/>
    <text x="0" y="44" w="40" h="5">IC / Passport No.</text>
    <text x="40" y="44" w="60" h="5">{Main.NewIC|Main.Passport}</text>
    <text x="100" y="44" w="30" h="5">Income Tax No.</text>
    <text x="130" y="44" w="56" h="5" field="Main.TaxNo"/>
    <text x="0" y="49" w="40" h="5">Date of birth</text>
    <text x="40" y="49" w="60" h="5" field="Main.DOB"/>
    <text x="100" y="49" w="30" h="5">Nationality</text>
    <text x="130" y="49" w="56" h="5" field="Nationality.Name"/>
    <text x="0" y="54" w="40" h="5">Gender</text>
    <text x="40" y="54" w="60" h="5" field="Main.Gender" map="M=Male;F=Female"/>
    <text x="100" y="54" w="30" h="5">Marital status</text>
    <text x="130" y="54" w="56" h="5" field="Main.MaritalStatus" map="S=Single;M=Married;D=Divorced;W=Widowed"/>
    <text x="0" y="59" w="40" h="5">Address</text>
    <text x="40" y="59" w="146" h="5">{Main.Address1}, {Main.Address2}, {Main.Address3}, {Main.Address4}, {Main.PostCode} {Main.City}, {Main.State}</text>
    <text x="0" y="64" w="40" h="5">Job title</text>
    <text x="40" y="64" w="60" h="5" field="Main.JobTitle"/>
    <text x="100" y="64" w="30" h="5">Date of joining</text>
    <text x="130" y="64" w="56" h="5" bold="true" field="Main.JoinDate"/>
    <line x1="0" y1="71" x2="186" y2="71"/>
    <text x="0" y="73" w="186" h="6" bold="true">SPOUSE</text>
    <text x="0" y="79" w="40" h="5">Name</text>
    <text x="40" y="79" w="146" h="5" field="Main.SpouseName"/>
    <text x="0" y="84" w="40" h="5">IC No.</text>
    <text x="40" y="84" w="60" h="5" field="Main.SpouseICNo"/>
    <text x="100" y="84" w="30" h="5">Income Tax No.</text>
    <text x="130" y="84" w="56" h="5">{Main.SpouseTaxBranch} {Main.SpouseTaxNo}</text>
    <line x1="0" y1="91" x2="186" y2="91"/>
    <text x="0" y="93" w="186" h="6" bold="true">CHILDREN QUALIFYING FOR RELIEF IN {Parameter.Year}</text>
    <text x="4" y="100" w="96" h="5" bold="true">Name</text>
    <text x="100" y="100" w="40" h="5" bold="true">Date of birth</text>
    <text x="140" y="100" w="46" h="5" bold="true" align="right">Share of the relief</text>
    <line x1="0" y1="106" x2="186" y2="106"/>
  </band>
  <band kind="detail" dataset="Child" height="5.5">
    <text x="4" y="0" w="96" h="5.5" field="Child.Name"/>
    <text x="100" y="0" w="40" h="5.5" field="Child.DOB"/>
    <text x="140" y="0" w="46" h="5.5" align="right" field="Child.Rate" pattern="0.0"/>
  </band>
  <band kind="detailFooter" dataset="Child" height="36">
    <text x="4" y="1" w="96" h="5">Children</text>
    <text x="140" y="1" w="46" h="5" align="right" field="Child.Code" aggregate="count"/>
    <line x1="0" y1="8" x2="186" y2="8"/>
    <text x="0" y="10" w="140" h="6" bold="true">ALLOWANCES AND BENEFITS FROM THE MONTH OF JOINING</text>
    <text x="140" y="10" w="46" h="6" bold="true" align="right">RM</text>
    <text x="4" y="17" w="136" h="5.5">Allowances on the employee's record (without a tax code)</text>
    <text x="140" y="17" w="46" h="5.5" align="right" field="Allowance.Amount" pattern="AmountOrDash"/>
    <text x="4" y="22.5" w="136" h="5.5">Benefits in kind</text>
    <text x="140" y="22.5" w="46" h="5.5" align="right" field="TaxBenefit.Others" pattern="AmountOrDash"/>
    <text x="4" y="28" w="136" h="5.5">Value of living accommodation</text>
    <text x="140" y="28" w="46" h="5.5" align="right" field="TaxBenefit.VOLA" pattern="AmountOrDash"/>
  </band>
  <band kind="footer" height="6">
    <text x="0" y="0" w="150" h="6" size="7">Printed on {Report.Date} by the payroll from the employee's record.</text>
    <text x="150" y="0" w="36" h="6" size="7" align="right">Page {Report.Page}</text>
  </band>
</report>)xml");
}

// Borang 8A and EIS Lampiran 1: each employee's wages and both shares, and
// the month's totals.
QString SOCSOBorang8ATemplate()
{
    // nullptr for the member number chooses the layout in which the IC starts at 0 and the name is
    // 75 wide. More is left to its default, so the summary ends with the count of employees.
    return ContributionReturnTemplate({ "SOCSO Borang 8A", "SOCSO BORANG 8A", "Employer SOCSO No. {Profile.SOC_EmployerNo_201407}", nullptr, "Remuneration",
        "EmployerSOCSO", "EmployeeSOCSO", "Contribution", "Total", "Employees" });
}

QString EISLampiran1Template()
{
    // Built as Borang 8A is, with the EIS shares in place of the SOCSO ones. The employer's number
    // is the SOCSO number of the profile here too.
    return ContributionReturnTemplate({ "EIS Lampiran 1", "EIS LAMPIRAN 1", "Employer SOCSO No. {Profile.SOC_EmployerNo_201407}", nullptr, "Remuneration",
        "EmployerEIS", "EmployeeEIS", "Total", "Total EIS", "Employees" });
}

QString SOCSOEISContribTemplate()
{
    // Written out rather than built by ContributionReturnTemplate, since it needs four shares and
    // no wages. The employee's share stands before the employer's here, the other way round from
    // the contribution returns, so take care when comparing columns. The widths are 62 + 4 x 31 =
    // 186.
    return StatutoryListing("SOCSO + EIS Contribution", "SOCSO + EIS CONTRIBUTION", "Employer SOCSO No. {Profile.SOC_EmployerNo_201407}",
        R"(<text x="0" y="19" w="62" h="5" bold="true">Employee</text>
    <text x="62" y="19" w="31" h="5" bold="true" align="right">Employee SOCSO</text>
    <text x="93" y="19" w="31" h="5" bold="true" align="right">Employer SOCSO</text>
    <text x="124" y="19" w="31" h="5" bold="true" align="right">Employee EIS</text>
    <text x="155" y="19" w="31" h="5" bold="true" align="right">Employer EIS</text>)",
        R"(<text x="0" y="0" w="62" h="5.5" field="Employee.Name"/>
    <text x="62" y="0" w="31" h="5.5" align="right" field="Main.EmployeeSOCSO" pattern="Amount"/>
    <text x="93" y="0" w="31" h="5.5" align="right" field="Main.EmployerSOCSO" pattern="Amount"/>
    <text x="124" y="0" w="31" h="5.5" align="right" field="Main.EmployeeEIS" pattern="Amount"/>
    <text x="155" y="0" w="31" h="5.5" align="right" field="Main.EmployerEIS" pattern="Amount"/>)",
        "Main",
        R"(<text x="0" y="1.5" w="60" h="5" bold="true">Total</text>
    <text x="62" y="1.5" w="31" h="5" bold="true" align="right" field="Main.EmployeeSOCSO" aggregate="sum" pattern="Amount"/>
    <text x="93" y="1.5" w="31" h="5" bold="true" align="right" field="Main.EmployerSOCSO" aggregate="sum" pattern="Amount"/>
    <text x="124" y="1.5" w="31" h="5" bold="true" align="right" field="Main.EmployeeEIS" aggregate="sum" pattern="Amount"/>
    <text x="155" y="1.5" w="31" h="5" bold="true" align="right" field="Main.EmployerEIS" aggregate="sum" pattern="Amount"/>
    <text x="0" y="7" w="30" h="5">Employees</text>
    <text x="30" y="7" w="19" h="5" field="Main.Employee" aggregate="count"/>)");
}

QString HRDFTemplate()
{
    // The number argument is plain text here, printed where other returns show the employer's
    // number with the agency. Code and name both come from "Main", so the listing needs no
    // "Employee" fields.
    return StatutoryListing("HRDF", "HRDF LEVY", "Levy of the month's remuneration",
        R"(<text x="0" y="19" w="40" h="5" bold="true">Employee</text>
    <text x="40" y="19" w="70" h="5" bold="true">Name</text>
    <text x="110" y="19" w="40" h="5" bold="true" align="right">Remuneration</text>
    <text x="150" y="19" w="36" h="5" bold="true" align="right">HRDF</text>)",
        R"(<text x="0" y="0" w="40" h="5.5" field="Main.Employee"/>
    <text x="40" y="0" w="70" h="5.5" field="Main.Name"/>
    <text x="110" y="0" w="40" h="5.5" align="right" field="Main.Remuneration" pattern="Amount"/>
    <text x="150" y="0" w="36" h="5.5" align="right" field="Main.HRDF" pattern="Amount"/>)",
        "Main",
        R"(<text x="0" y="1.5" w="60" h="5" bold="true">Total</text>
    <text x="110" y="1.5" w="40" h="5" bold="true" align="right" field="Main.Remuneration" aggregate="sum" pattern="Amount"/>
    <text x="150" y="1.5" w="36" h="5" bold="true" align="right" field="Main.HRDF" aggregate="sum" pattern="Amount"/>
    <text x="0" y="7" w="30" h="5">Employees</text>
    <text x="30" y="7" w="19" h="5" field="Main.Employee" aggregate="count"/>)");
}

// The month's deductions of one kind: employee and amount.
QString DeductionTemplate(const char* name, const char* title, const char* empty)
{
    // Shared by PTPTN, Tabung Haji and zakat, which must each supply their deduction as
    // Main.Amount. The columns leave 110 to 150 empty, so the amount stays at the right edge (150
    // + 36 = 186) and a further column would fit there.
    return StatutoryListing(name, title, "Deductions of the month's pay",
        R"(<text x="0" y="19" w="40" h="5" bold="true">Employee</text>
    <text x="40" y="19" w="70" h="5" bold="true">IC No.</text>
    <text x="150" y="19" w="36" h="5" bold="true" align="right">Amount</text>)",
        R"(<text x="0" y="0" w="40" h="5.5" field="Employee.Name"/>
    <text x="40" y="0" w="70" h="5.5" field="Employee.NewIC"/>
    <text x="150" y="0" w="36" h="5.5" align="right" field="Main.Amount" pattern="Amount"/>)",
        "Main",
        R"(<text x="0" y="1.5" w="60" h="5" bold="true">Total</text>
    <text x="150" y="1.5" w="36" h="5" bold="true" align="right" field="Main.Amount" aggregate="sum" pattern="Amount"/>
    <text x="0" y="7" w="30" h="5">Employees</text>
    <text x="30" y="7" w="19" h="5" field="Main.Employee" aggregate="count"/>)",
        empty);
}

QString PTPTNTemplate()
{
    // The first sentence of the text names the month by placeholders, so one template serves every
    // month; they stay in braces through the escaping in StatutoryListing.
    return DeductionTemplate("PTPTN", "PTPTN LOAN REPAYMENTS",
        "No PTPTN loan repayment was deducted from the pay of {Parameter.Month:MMMM} {Parameter.Year}: no employee's pay of the month carries one.");
}

QString TabungHajiTemplate()
{
    return DeductionTemplate("Tabung Haji", "TABUNG HAJI SAVINGS",
        "No Tabung Haji saving was deducted from the pay of {Parameter.Month:MMMM} {Parameter.Year}: no employee's pay of the month carries one.");
}

QString ZakatTemplate()
{
    return DeductionTemplate("Zakat", "ZAKAT",
        "No zakat was deducted from the pay of {Parameter.Month:MMMM} {Parameter.Year}: no employee's pay of the month carries a zakat deduction.");
}

QString SOCSOBorang2Template()
{
    // A register of people rather than money, so it passes no totals and ends without a summary
    // band. All six fields come from "Main", and the widths 56, 30, 22, 14, 22 and 42 add up to
    // 186.
    return StatutoryListing("SOCSO Borang 2", "SOCSO BORANG 2 - EMPLOYEES JOINED", "Employer SOCSO No. {Profile.SOC_EmployerNo_201407}",
        R"(<text x="0" y="19" w="56" h="5" bold="true">Employee</text>
    <text x="56" y="19" w="30" h="5" bold="true">New IC</text>
    <text x="86" y="19" w="22" h="5" bold="true">DOB</text>
    <text x="108" y="19" w="14" h="5" bold="true">Gender</text>
    <text x="122" y="19" w="22" h="5" bold="true">Join Date</text>
    <text x="144" y="19" w="42" h="5" bold="true">SOCSO No.</text>)",
        R"(<text x="0" y="0" w="56" h="5.5" field="Main.Name"/>
    <text x="56" y="0" w="30" h="5.5" field="Main.NewIC"/>
    <text x="86" y="0" w="22" h="5.5" field="Main.DOB"/>
    <text x="108" y="0" w="14" h="5.5" field="Main.Gender"/>
    <text x="122" y="0" w="22" h="5.5" field="Main.JoinDate"/>
    <text x="144" y="0" w="42" h="5.5" field="Main.SOCSONo"/>)");
}

// The month's joiners (Borang 2; the leavers of 2A are the processor's
// second list).
QString EISBorang2Template()
{
    // The master has to be named here: the rows read Main_2 and Employee_2, and with the default
    // "Main" the band would be repeated over another dataset than the one its cells print.
    return StatutoryListing("EIS Borang 2", "EIS BORANG 2 / 2A", "Employer SOCSO No. {Profile.SOC_EmployerNo_201407}",
        R"(<text x="0" y="19" w="40" h="5" bold="true">Employee</text>
    <text x="40" y="19" w="90" h="5" bold="true">Name</text>
    <text x="130" y="19" w="56" h="5" bold="true">New IC</text>)",
        R"(<text x="0" y="0" w="40" h="5.5" field="Main_2.Employee"/>
    <text x="40" y="0" w="90" h="5.5" field="Main_2.Name"/>
    <text x="130" y="0" w="56" h="5.5" field="Employee_2.NewIC"/>)",
        "Main_2");
}

QString SOCSOBorang3Template()
{
    // Built as Borang 2 is, with the day of resigning in place of birth, gender and joining; its
    // four columns are wider to fill the same 186.
    return StatutoryListing("SOCSO Borang 3", "SOCSO BORANG 3 - EMPLOYEES RESIGNED", "Employer SOCSO No. {Profile.SOC_EmployerNo_201407}",
        R"(<text x="0" y="19" w="66" h="5" bold="true">Employee</text>
    <text x="66" y="19" w="34" h="5" bold="true">New IC</text>
    <text x="100" y="19" w="34" h="5" bold="true">Resign Date</text>
    <text x="134" y="19" w="52" h="5" bold="true">SOCSO No.</text>)",
        R"(<text x="0" y="0" w="66" h="5.5" field="Main.Name"/>
    <text x="66" y="0" w="34" h="5.5" field="Main.NewIC"/>
    <text x="100" y="0" w="34" h="5.5" field="Main.ResignDate"/>
    <text x="134" y="0" w="52" h="5.5" field="Main.SOCSONo"/>)");
}

// A schedule: a row per wage band (the processors publish the bands
// alone).
QString ScheduleTemplate(const char* name, const char* title, const char* columns, const char* row)
{
    // Stands apart from StatutoryListing: the schedule has no employer, month or foot. Nothing
    // moves the heading row here, so callers write its real height, y 11, above the rule at 17.
    // Columns and row are read as Latin-1 and go in unescaped, all four values in one arg call.
    return QStringLiteral(R"xml(<report name="%1" page="A4" margin="12" font="DejaVu Sans" size="8.5" master="Main">
  <band kind="page" height="18">
    <text x="0" y="0" w="186" h="7" size="13" bold="true">%2</text>
    %3
    <line x1="0" y1="17" x2="186" y2="17"/>
  </band>
  <band kind="master" height="5">
    %4
  </band>
</report>)xml")
        .arg(QLatin1String(name), QLatin1String(title), QLatin1String(columns), QLatin1String(row));
}

QString EPFScheduleTemplate()
{
    // Four columns of 46 take 184 of the 186 available. StartWith and EndWith are the bounds of
    // the wage band.
    return ScheduleTemplate("EPF Schedule", "EPF CONTRIBUTION TABLE (THIRD SCHEDULE)",
        R"(<text x="0" y="11" w="46" h="5" bold="true" align="right">Wages from</text>
    <text x="46" y="11" w="46" h="5" bold="true" align="right">to</text>
    <text x="92" y="11" w="46" h="5" bold="true" align="right">Employer EPF</text>
    <text x="138" y="11" w="46" h="5" bold="true" align="right">Employee EPF</text>)",
        R"(<text x="0" y="0" w="46" h="5" align="right" field="Main.StartWith" pattern="Amount"/>
    <text x="46" y="0" w="46" h="5" align="right" field="Main.EndWith" pattern="Amount"/>
    <text x="92" y="0" w="46" h="5" align="right" field="Main.EmployerEPF" pattern="Amount"/>
    <text x="138" y="0" w="46" h="5" align="right" field="Main.EmployeeEPF" pattern="Amount"/>)");
}

QString SOCSOScheduleTemplate()
{
    // The sixth column, EmployerOnly, is a separate rate of the band and not part of the Total
    // beside it by anything done here: each column prints its own field and nothing is added up in
    // the template.
    return ScheduleTemplate("SOCSO Schedule", "SOCSO CONTRIBUTION SCHEDULE",
        R"(<text x="0" y="11" w="30" h="5" bold="true" align="right">Wages from</text>
    <text x="30" y="11" w="30" h="5" bold="true" align="right">to</text>
    <text x="60" y="11" w="30" h="5" bold="true" align="right">Employer</text>
    <text x="90" y="11" w="30" h="5" bold="true" align="right">Employee</text>
    <text x="120" y="11" w="30" h="5" bold="true" align="right">Total</text>
    <text x="150" y="11" w="36" h="5" bold="true" align="right">Employer only</text>)",
        R"(<text x="0" y="0" w="30" h="5" align="right" field="Main.StartWith" pattern="Amount"/>
    <text x="30" y="0" w="30" h="5" align="right" field="Main.EndWith" pattern="Amount"/>
    <text x="60" y="0" w="30" h="5" align="right" field="Main.EmployerShare" pattern="Amount"/>
    <text x="90" y="0" w="30" h="5" align="right" field="Main.EmployeeShare" pattern="Amount"/>
    <text x="120" y="0" w="30" h="5" align="right" field="Main.Total" pattern="Amount"/>
    <text x="150" y="0" w="36" h="5" align="right" field="Main.EmployerOnly" pattern="Amount"/>)");
}

QString EISScheduleTemplate()
{
    // Five columns of 37 reach 185. The total comes from Main.Total like the other figures, so the
    // template does not check that it equals the two shares.
    return ScheduleTemplate("EIS Schedule", "EIS CONTRIBUTION SCHEDULE",
        R"(<text x="0" y="11" w="37" h="5" bold="true" align="right">Wages from</text>
    <text x="37" y="11" w="37" h="5" bold="true" align="right">to</text>
    <text x="74" y="11" w="37" h="5" bold="true" align="right">Employer EIS</text>
    <text x="111" y="11" w="37" h="5" bold="true" align="right">Employee EIS</text>
    <text x="148" y="11" w="37" h="5" bold="true" align="right">Total</text>)",
        R"(<text x="0" y="0" w="37" h="5" align="right" field="Main.StartWith" pattern="Amount"/>
    <text x="37" y="0" w="37" h="5" align="right" field="Main.EndWith" pattern="Amount"/>
    <text x="74" y="0" w="37" h="5" align="right" field="Main.EmployerEIS" pattern="Amount"/>
    <text x="111" y="0" w="37" h="5" align="right" field="Main.EmployeeEIS" pattern="Amount"/>
    <text x="148" y="0" w="37" h="5" align="right" field="Main.Total" pattern="Amount"/>)");
}

// The PCB schedule across an A4 page: a band's bounds and category 1 on
// its first line with category 2 for 0 to 20 children, category 3 under
// category 2 on its second line.
QString PCBScheduleTemplate()
{
    // Landscape A4 with margins of 10 leaves 277. The 21 columns of children start at 38 and take
    // 21 x 11.3 = 237.3, so the last one ends at 275.3. A wider column or a twenty-first child
    // would run past the edge unless the size of the type and these figures change as well.
    constexpr qreal from = 0, to = 13, b = 26, first = 38, width = 11.3;
    QString captions, row;
    // Leaves its tag open on purpose: inner supplies the remaining attributes and closes the tag,
    // either with "/>" for a field or with ">", a caption and the end tag. An inner text without
    // one of these makes the whole template invalid. It is also filled last, after the three
    // numbers.
    const auto cell = [](qreal x, qreal y, qreal w, const QString& inner) {
        return QStringLiteral(R"(<text x="%1" y="%2" w="%3" h="3.5" align="right" %4)").arg(x).arg(y).arg(w).arg(inner);
    };
    // The captions stand at y 20 of the page band, above its rule at 25, while the cells of the
    // row count from the top of the master band, so the two strings use the same x but different
    // y.
    captions += cell(from, 20, 12, QStringLiteral(R"(bold="true">From</text>)"));
    captions += cell(to, 20, 12, QStringLiteral(R"(bold="true">To</text>)"));
    captions += cell(b, 20, 11, QStringLiteral(R"(bold="true">B</text>)"));
    row += cell(from, 0, 12, QStringLiteral(R"(field="Main.StartWith" pattern="0"/>)"));
    row += cell(to, 0, 12, QStringLiteral(R"(field="Main.EndWith" pattern="0"/>)"));
    // The tax cells name Parameter.TaxPattern as their pattern instead of a fixed one, so the
    // processor settles how the tax is written; the bounds of the band keep the fixed pattern "0".
    row += cell(b, 0, 11, QStringLiteral(R"(field="Main.C1B" pattern="@Parameter.TaxPattern"/>)"));
    // One pass makes a caption and the two cells under it. For 5 children x is 38 + 5 x 11.3 =
    // 94.5, the caption is KA5, and the cells read Main.C2KA5 on the first line and Main.C3KA5 on
    // the second.
    for (int children = 0; children <= 20; ++children) {
        const qreal x = first + children * width;
        // No children is spelled K alone, not KA0, so the fields run C2K, C2KA1 up to C2KA20. The
        // same suffix is both the caption and the end of the field name, so it cannot be reworded
        // for print only.
        const QString suffix = children == 0 ? QStringLiteral("K") : QStringLiteral("KA%1").arg(children);
        captions += cell(x, 20, width, QStringLiteral(R"(bold="true">%1</text>)").arg(suffix));
        // The second line starts at 3.5, the height of one cell, so both end at 7 within the band
        // of 8. Category 1 has a single cell and leaves its second line empty.
        for (int category : { 2, 3 })
            row += cell(x, category == 2 ? 0 : 3.5, width, QStringLiteral(R"(field="Main.C%1%2" pattern="@Parameter.TaxPattern"/>)").arg(category).arg(suffix));
    }
    // Both strings go in by one arg call, so the text of the captions is not searched for the
    // marker of the row.
    return QStringLiteral(R"xml(<report name="PCB Schedule" page="A4" orientation="landscape" margin="10" font="DejaVu Sans" size="6.5" master="Main">
  <band kind="page" height="26">
    <text x="0" y="0" w="277" h="7" size="12" bold="true">MONTHLY TAX DEDUCTION (PCB) SCHEDULE {Parameter.Month:MMMM} {Parameter.Year}</text>
    <text x="0" y="9" w="25" h="3.5" bold="true" align="center">Total Monthly</text>
    <text x="0" y="13" w="25" h="3.5" bold="true" align="center">Remuneration</text>
    <text x="26" y="9" w="12" h="3.5" bold="true" align="right">Category</text>
    <text x="26" y="13" w="12" h="3.5" bold="true" align="right">1</text>
    <text x="38" y="9" w="237" h="3.5" bold="true" align="center">Category 2: where wife/husband is not working (first line)</text>
    <text x="38" y="13" w="237" h="3.5" bold="true" align="center">Category 3: where wife/husband is working (second line)</text>
    %1
    <line x1="0" y1="25" x2="277" y2="25"/>
  </band>
  <band kind="master" height="8">
    %2
  </band>
</report>)xml")
        .arg(captions, row);
}

// A form of one page from the parameters of its processor.
QString ParameterForm(const char* name, const char* title, const char* body)
{
    // With "Parameter" as the master the single band is printed from the processor's parameters
    // and not once per employee. The margin of 15 leaves 180 across, not the 186 of the listings.
    // The body starts under the rule at 11 and has to end within the band's 120; name, title and
    // body go in unescaped.
    return QStringLiteral(R"xml(<report name="%1" page="A4" margin="15" font="DejaVu Sans" size="10" master="Parameter">
  <band kind="master" height="120">
    <text x="0" y="0" w="180" h="9" size="15" bold="true" align="center">%2</text>
    <line x1="0" y1="11" x2="180" y2="11"/>
    %3
  </band>
</report>)xml")
        .arg(QLatin1String(name), QLatin1String(title), QLatin1String(body));
}

QString EPFBBCDTemplate()
{
    // The company comes from the profile, the payment and the person from the parameters.
    // PaymentMethod knows the same two codes as the payment line of Borang A, so the two maps are
    // to be kept alike. The last line ends at 88 + 7 = 95.
    return ParameterForm("EPF Borang BBCD", "BORANG BBCD - EPF CONTRIBUTION PAYMENT",
        R"(<text x="0" y="14" w="60" h="7">Employer</text>
    <text x="60" y="14" w="120" h="7" bold="true" field="Profile.CompanyName"/>
    <text x="0" y="21" w="60" h="7">Employer EPF No.</text>
    <text x="60" y="21" w="120" h="7" bold="true" field="Profile.EPF_EmployerNo"/>
    <text x="0" y="30" w="60" h="7">Wage month</text>
    <text x="60" y="30" w="120" h="7" bold="true">{Parameter.Month:MMMM} {Parameter.Year}</text>
    <text x="0" y="38" w="60" h="7">Contribution amount</text>
    <text x="60" y="38" w="120" h="7" bold="true">RM {Parameter.ContributionAmt:,0.00}</text>
    <text x="0" y="46" w="60" h="7">Payment method</text>
    <text x="60" y="46" w="120" h="7" field="Parameter.PaymentMethod" map="C=Cash;O=Cheque, money order or other"/>
    <text x="0" y="54" w="60" h="7">Cheque / reference No.</text>
    <text x="60" y="54" w="120" h="7" field="Parameter.Ref"/>
    <text x="0" y="64" w="60" h="7">Name</text>
    <text x="60" y="64" w="120" h="7" field="Parameter.Name"/>
    <text x="0" y="72" w="60" h="7">IC No.</text>
    <text x="60" y="72" w="120" h="7" field="Parameter.NRIC"/>
    <text x="0" y="80" w="60" h="7">Position</text>
    <text x="60" y="80" w="120" h="7" field="Parameter.Position"/>
    <text x="0" y="88" w="60" h="7">Phone No.</text>
    <text x="60" y="88" w="120" h="7" field="Parameter.Phone"/>)");
}

QString EPFDiscLabelTemplate()
{
    // The frame runs from 14 to 74, and the last line inside it ends at 55. The employer's name
    // and number are taken from the parameters here, not from the profile as on the payment forms.
    return ParameterForm("EPF Disc Label", "EPF BORANG A - DISC LABEL",
        R"(<box x="0" y="14" w="120" h="60"/>
    <text x="4" y="16" w="112" h="7" bold="true" field="Parameter.LabelTitle"/>
    <text x="4" y="24" w="112" h="7" field="Parameter.EmployerName"/>
    <text x="4" y="32" w="112" h="7">Employer Ref No. {Parameter.EmployerEPFRef}</text>
    <text x="4" y="40" w="112" h="7">Employees: {Parameter.EmployeeCount}</text>
    <text x="4" y="48" w="112" h="7">{Parameter.Name} {Parameter.Phone}</text>)");
}

QString SOCSOLampiranATemplate()
{
    // PaymentMethod has four codes here, against two on the EPF form. The letter O differs in
    // meaning: here it is "Other" alone, there it also covers cheque and money order, so the maps
    // cannot be shared.
    return ParameterForm("SOCSO Lampiran A", "LAMPIRAN A - SOCSO CONTRIBUTION PAYMENT",
        R"(<text x="0" y="14" w="60" h="7">Employer</text>
    <text x="60" y="14" w="120" h="7" bold="true" field="Profile.CompanyName"/>
    <text x="0" y="21" w="60" h="7">Employer SOCSO No.</text>
    <text x="60" y="21" w="120" h="7" bold="true" field="Profile.SOC_EmployerNo_201407"/>
    <text x="0" y="30" w="60" h="7">Contribution month</text>
    <text x="60" y="30" w="120" h="7" bold="true">{Parameter.Month:MMMM} {Parameter.Year}</text>
    <text x="0" y="38" w="60" h="7">Employees</text>
    <text x="60" y="38" w="120" h="7" bold="true" field="Parameter.TotalEmployees"/>
    <text x="0" y="46" w="60" h="7">Contribution amount</text>
    <text x="60" y="46" w="120" h="7" bold="true">RM {Parameter.ContributionAmt:,0.00}</text>
    <text x="0" y="54" w="60" h="7">Payment method</text>
    <text x="60" y="54" w="120" h="7" field="Parameter.PaymentMethod" map="C=Cash;H=Cheque;M=Money order;O=Other"/>
    <text x="0" y="62" w="60" h="7">Cheque / reference No.</text>
    <text x="60" y="62" w="120" h="7" field="Parameter.Ref"/>
    <text x="0" y="70" w="60" h="7">Submission date</text>
    <text x="60" y="70" w="120" h="7" field="Parameter.SubmissionDate"/>
    <text x="0" y="80" w="60" h="7">Name</text>
    <text x="60" y="80" w="120" h="7" field="Parameter.Name"/>
    <text x="0" y="88" w="60" h="7">Phone No.</text>
    <text x="60" y="88" w="120" h="7" field="Parameter.Phone"/>)");
}

QString SOCSODiscLabelTemplate()
{
    // The amount and month are printed from the parameters as given; nothing is summed from the
    // employees on the label.
    return ParameterForm("SOCSO Disc Label", "SOCSO BORANG 8A - DISC LABEL",
        R"(<box x="0" y="14" w="120" h="60"/>
    <text x="4" y="16" w="112" h="7" bold="true" field="Parameter.EmployerName"/>
    <text x="4" y="24" w="112" h="7">Employer Ref No. {Parameter.EmployerSOCSORef}</text>
    <text x="4" y="32" w="112" h="7">Contribution {Parameter.Month:MMMM} {Parameter.Year}</text>
    <text x="4" y="40" w="112" h="7">RM {Parameter.ContributionAmt:,0.00}</text>
    <text x="4" y="48" w="112" h="7">{Parameter.Name} {Parameter.Phone}</text>)");
}

// EIS Borang 1 / 1A: the employer's registration with the employment
// insurance system, filled from the company's profile, with the
// particulars of the officer who signs it.
QString EISBorang1Template()
{
    using TRows = std::initializer_list<std::pair<const char*, const char*>>;
    // A caption and its box a line each, from y on.
    const auto rows = [](int& y, const TRows& lines) {
        // Returns the markup of the lines and moves the caller's y past them, so the next section
        // can be placed under it whatever the number of lines.
        QString text;
        for (const auto& [caption, value] : lines) {
            // The value starts at 64, 2 inside its box, and its 115 ends at 179, 1 short of the
            // box's right side at 180. The height is filled in first, which leaves %2 and %3 for
            // the caption and the value.
            text += QStringLiteral(R"(<text x="0" y="%1" w="62" h="6">%2</text>
    <box x="62" y="%1" w="118" h="6"/>
    <text x="64" y="%1" w="115" h="6">%3</text>
)")
                        .arg(y)
                        .arg(QLatin1String(caption), QLatin1String(value));
            // A line is 6 high, so a step of 7 leaves a gap of 1 between the boxes.
            y += 7;
        }
        return text;
    };
    QString body = QStringLiteral(R"(<text x="0" y="13" w="180" h="6" align="center">SISTEM INSURANS PEKERJAAN (SIP) - PENDAFTARAN MAJIKAN</text>
    <text x="0" y="20" w="180" h="6" bold="true">A. PARTICULARS OF THE EMPLOYER</text>
)");
    // The first section's heading stands at 20 and is 6 high, so the lines begin at 27. All
    // heights below are counted on from here.
    int y = 27;
    // Twelve lines take y from 27 to 27 + 12 x 7 = 111. The values are placeholders read from the
    // profile when the form is printed, not when this text is built. The address is spread over
    // two lines because a box holds a single one.
    body += rows(y, TRows {
             { "Name of employer", "{Profile.CompanyName}" },
             { "Registration No. (new)", "{Profile.BRN2}" },
             { "Registration No. (old)", "{Profile.BRN}" },
             { "Employer code (PERKESO)", "{Profile.SOC_EmployerNo_201407|Profile.SOC_EmployerNo}" },
             { "Nature of business", "{Profile.BizNature}" },
             { "Address", "{Profile.Address1}, {Profile.Address2}" },
             { "", "{Profile.Address3}, {Profile.Address4}" },
             { "Postcode and town", "{Profile.PostCode} {Profile.City}" },
             { "State", "{Profile.State}" },
             { "Telephone No.", "{Profile.Phone1}" },
             { "Fax No.", "{Profile.Fax1}" },
             { "E-mail", "{Profile.Email}" },
         });
    // A space of 4 before the next heading, which puts it at 115.
    y += 4;
    body += QStringLiteral(R"(<text x="0" y="%1" w="180" h="6" bold="true">B. DECLARATION BY THE EMPLOYER'S OFFICER</text>
)")
                .arg(y);
    y += 7;
    // y is 122 after the heading, and the five lines bring it to 157.
    body += rows(y, TRows {
             { "Name", "{Profile.Officer_Name}" },
             { "IC No.", "{Profile.Officer_IC}" },
             { "Designation", "{Profile.Officer_JobTitle}" },
             { "Telephone No.", "{Profile.Officer_Phone}" },
             { "E-mail", "{Profile.Officer_Email}" },
         });
    y += 4;
    // Four heights are derived from y, which is 161 by now: the declaration at 161, the date at
    // 175, the line for the signature at 187 and its caption at 188, ending at 193. The
    // declaration is 10 high and set to wrap, and the date stands 14 below its start to clear it.
    // The chained calls must stay in the order of %1 to %4.
    body += QStringLiteral(R"(<text x="0" y="%1" w="180" h="10" wrap="true">I declare that the particulars given above are true. The employer registers with the employment insurance system under the Employment Insurance System Act 2017.</text>
    <text x="0" y="%2" w="62" h="6">Date</text>
    <text x="64" y="%2" w="60" h="6">{Report.Date}</text>
    <line x1="120" y1="%3" x2="180" y2="%3"/>
    <text x="120" y="%4" w="60" h="5" align="center">Signature and company stamp</text>
)")
                .arg(y)
                .arg(y + 14)
                .arg(y + 26)
                .arg(y + 27);
    // Not made by ParameterForm, because the master is "Profile": everything on it but the date
    // comes from the company's profile, and the processor's parameters are not read. The band of
    // 250 leaves room below the signature's caption at 193, so some lines can be added above
    // without changing it.
    return QStringLiteral(R"xml(<report name="EIS Borang 1" page="A4" margin="15" font="DejaVu Sans" size="9.5" master="Profile">
  <band kind="master" height="250">
    <text x="0" y="0" w="180" h="9" size="15" bold="true" align="center">EIS BORANG 1 / 1A</text>
    <line x1="0" y1="11" x2="180" y2="11"/>
    %1
  </band>
</report>)xml")
        .arg(body);
}

QString CP39DiscLabelTemplate()
{
    // A lower frame than the other labels, 14 to 58, for three lines, the last ending at 39. Month
    // and year come as one parameter, MonthYear, instead of the two that the other forms print.
    return ParameterForm("CP39 Disc Label", "BORANG CP39 - DISC LABEL",
        R"(<box x="0" y="14" w="120" h="44"/>
    <text x="4" y="16" w="112" h="7" bold="true" field="Parameter.EmployerName"/>
    <text x="4" y="24" w="112" h="7">Employer Ref No. {Parameter.EmployerPCBRef}</text>
    <text x="4" y="32" w="112" h="7">Month/Year {Parameter.MonthYear}</text>)");
}

// Pairs the key of a report with the function that writes its template.
struct TStatutoryTemplate {
    const char* ReportID;
    // A function instead of a finished text, so the table itself holds only pointers and the
    // strings are built when the unit below registers them.
    QString (*Text)();
};
// A template is found only through its row here, so a new function above needs one, under the same
// key its processor runs by. Rows may stand in any order, but a key should appear once. The two CP
// 22A forms show why the key matters: the older listing is filed under rg_Tax_CP22A and the form
// of a page per leaver under rg_Tax_CP22A_2015.
const TStatutoryTemplate kStatutoryTemplates[] = {
    { rg_EPF_BorangA, &EPFBorangATemplate },
    { rg_SOCSO_Borang8A, &SOCSOBorang8ATemplate },
    { rg_SOCSO_Borang2, &SOCSOBorang2Template },
    { rg_SOCSO_Borang3, &SOCSOBorang3Template },
    { rg_EIS_Lampiran1, &EISLampiran1Template },
    { rg_SOCSO_EIS_Contrib, &SOCSOEISContribTemplate },
    { rg_HRDF, &HRDFTemplate },
    { rg_PTPTN, &PTPTNTemplate },
    { rg_TabungHaji, &TabungHajiTemplate },
    { rg_Zakat, &ZakatTemplate },
    { rg_EIS_Borang2, &EISBorang2Template },
    { "EPF.DP", &EPFScheduleTemplate },
    { rg_PCB_Schedule, &PCBScheduleTemplate },
    { "SOCSO.DP", &SOCSOScheduleTemplate },
    { "EIS.DP", &EISScheduleTemplate },
    { "EPF.BorangBBCD.DP", &EPFBBCDTemplate },
    { "EIS.Borang1.DP", &EISBorang1Template },
    { "EPF.BorangA.DiscLabel.DP", &EPFDiscLabelTemplate },
    { "SOCSO.LampiranA.DP", &SOCSOLampiranATemplate },
    { "SOCSO.Borang8A.DiscLabel.DP", &SOCSODiscLabelTemplate },
    { rg_Tax_BorangCP39_DiscLabel, &CP39DiscLabelTemplate },
    { rg_Tax_BorangCP39, &TaxCP39ListTemplate },
    { rg_Tax_BorangCP39A, &TaxCP39AListTemplate },
    { rg_Tax_CP8, &TaxCP8Template },
    { rg_Tax_CP8_Detail, &TaxCP8DetailTemplate },
    { rg_Tax_CP21, &TaxCP21Template },
    { rg_Tax_CP22, &TaxCP22Template },
    { rg_Tax_CP22A, &TaxCP22AOldTemplate },
    { rg_Tax_CP22A_2015, &TaxCP22ATemplate },
    { rg_Tax_CP22B, &TaxCP22BTemplate },
};

// Stands below the table because objects of one source file are initialised in the order they are
// written. The two functions walk the same rows, one to file the templates and one to remove them.
const TRegistrationUnit kStatutoryReportTemplatesUnit(
    [] {
        // Text is called here, once for each row, and the template is kept as the finished string.
        // Anything that differs from print to print must therefore stay a placeholder in braces
        // and cannot be worked out in the template functions.
        for (const auto& t : kStatutoryTemplates)
            TReportTemplates::Register(QLatin1String(t.ReportID), t.Text());
    },
    [] {
        // Removing needs the key alone, so the template texts are not built again.
        for (const auto& t : kStatutoryTemplates)
            TReportTemplates::UnRegister(QLatin1String(t.ReportID));
    });
} // namespace
