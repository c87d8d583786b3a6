// The templates of the yearly tax screens' report groups: the Lampiran 2
// and Lampiran B audit appendices, CP 8D and e-Data Praisi of their
// layouts, each a listing of the year's employees with the figures the
// authority asks of them, and PCB 2(II), the statement of each employee.

#include "Package.h"
#include "Payroll.Report.Groups.h"
#include "Payroll.Tax.Return.Columns.h"
#include "Report.Template.h"

namespace {
// A yearly return of every employee, CP 8D and e-Data Praisi alike: his
// name and tax number, then every column of the layout its grid shows (a
// figure the file alone needs left out), in lines of at most eight under
// their headings (a box's letter over what it holds), the deductions as
// amounts; the totals of the amounts under the rows, and the count of
// employees. So a page holds every figure its totals add up.
QString TaxReturnListing(const char* name, const char* title, const TTaxReturnColumns& columns)
{
    // Pointers into the caller's list, not copies: the list has to live until the text is built,
    // which holds for a temporary too, since it lasts to the end of the calling expression. The
    // positions in shown, not those in columns, decide where a figure stands, so a hidden column
    // leaves no gap.
    std::vector<const TTaxReturnColumn*> shown;
    for (const TTaxReturnColumn& c : columns)
        if (c.Visible)
            shown.push_back(&c);
    // Rounded up: 8 shown columns make (8 + 7) / 8 = 1 line, 9 make 2 and 17 make 3. A layout
    // needs at least one visible column, for lines is the divisor just below.
    const int lines = int(shown.size() + 7) / 8;
    // Rounded up again, to spread the columns evenly rather than fill the first lines to eight.
    // Nine columns stand as 5 and 4, not 8 and 1; seventeen give (17 + 2) / 3 = 6, so 6, 6 and 5.
    const int perLine = (int(shown.size()) + lines - 1) / lines;
    // Millimetres: A4 on its side is 297 wide, less the report's two margins of 12 leaves 273. The
    // first 66 belong to the employee's name and tax number; rowLine and headLine are the height
    // of one line of figures and of one line of headings, and headTop is where the headings begin,
    // under the title block. A change of the margin in the template must be made to page as well.
    constexpr qreal page = 273, first = 66, rowLine = 5, headLine = 8.5, headTop = 19;
    // The columns share what the employee's cells leave. With 5 to a line each has (273 - 66) / 5
    // = 41.4.
    const qreal width = (page - first) / perLine;
    // Three fragments grow side by side, for the page band, the master band and the summary band.
    // They take their x from the same sums, which is what keeps heading, figure and total in one
    // column.
    QString heads, row, totals;
    // With two lines of figures or more the row is at least 10 high, so the tax number can go
    // under the name and each has the full 66. A single line has no room below, and there the two
    // stand side by side.
    if (lines > 1) {
        heads += QStringLiteral(R"(<text x="0" y="%1" w="%2" h="5" bold="true">Employee / Tax No.</text>)").arg(headTop + 3).arg(first);
        row += QStringLiteral(R"(<text x="0" y="0" w="%1" h="5" bold="true" field="Employee.Name"/>
    <text x="0" y="5" w="%1" h="5" field="Employee.TaxNo"/>)")
                   .arg(first);
    } else {
        // The 42 and 24 add up to first, so the figures begin at the same x in either form. The
        // row's cells below repeat both widths.
        heads += QStringLiteral(R"(<text x="0" y="%1" w="42" h="5" bold="true">Employee</text><text x="42" y="%1" w="24" h="5" bold="true">Tax No.</text>)")
                     .arg(headTop + 3);
        row += QStringLiteral(R"(<text x="0" y="0" w="42" h="5" field="Employee.Name"/>
    <text x="42" y="0" w="24" h="5" field="Employee.TaxNo"/>)");
    }
    // The 1.5 keeps the totals clear of the rule the summary band draws at 0.5; the totals of the
    // first line of figures start at the same height.
    totals += QStringLiteral(R"(<text x="0" y="1.5" w="60" h="5" bold="true">Total</text>)");
    for (size_t i = 0; i < shown.size(); ++i) {
        const TTaxReturnColumn& c = *shown[i];
        const int line = int(i) / perLine;
        // The cell is 1 narrower than its column, so that right-aligned figures of neighbouring
        // columns do not touch.
        const qreal x = first + (int(i) % perLine) * width, w = width - 1;
        // A heading that follows the return's year is the year mapped.
        const QString caption =
            c.HeadingByYear ? QStringLiteral("{Parameter.Year}") : QString::fromUtf8(c.Heading ? c.Heading : c.Caption).toHtmlEscaped();
        // The cell's text is then the year itself, and this map turns it into the heading for that
        // year. The map is escaped because it goes into a quoted attribute, where a quote or an
        // ampersand would break the XML.
        const QString byYear = c.HeadingByYear ? QStringLiteral(R"( map="%1")").arg(QString::fromUtf8(c.HeadingByYear).toHtmlEscaped()) : QString();
        // Both forms fit in the 8.5 of a heading line: a box's letter and its caption take 4 each,
        // one over the other, and a column without a box has one wrapped cell of 8. The caption
        // and the map go in by a single arg call, so a percent sign in the caption is not read as
        // the place of the map.
        if (c.Box)
            heads += QStringLiteral(R"(<text x="%1" y="%2" w="%3" h="4" bold="true" align="right">%4</text><text x="%1" y="%5" w="%3" h="4" size="6.5" align="right"%7>%6</text>)")
                         .arg(x)
                         .arg(headTop + line * headLine)
                         .arg(w)
                         .arg(QLatin1String(c.Box))
                         .arg(headTop + line * headLine + 4)
                         .arg(caption, byYear);
        else
            heads += QStringLiteral(R"(<text x="%1" y="%2" w="%3" h="8" size="7" bold="true" align="right" wrap="true"%5>%4</text>)")
                         .arg(x)
                         .arg(headTop + line * headLine)
                         .arg(w)
                         .arg(caption, byYear);
        // The kind decides both the look of the figure and whether it is added up. Any other kind,
        // such as a number that is no amount, gets no total and leaves its place in the summary
        // blank.
        const bool money = c.Kind == TTaxReturnColumn::TKind::Money;
        // Attributes shared by the row's cell and its total, so a deduction has its sign turned in
        // both and the total agrees with the figures above it. A column that is not money takes
        // its own pattern, or none when it has not got one.
        const QString shape = money ? QStringLiteral(R"( pattern="Amount")") + (c.Deduction ? QStringLiteral(R"( negate="true")") : QString())
            : c.Pattern             ? QStringLiteral(R"( pattern="%1")").arg(QLatin1String(c.Pattern))
                                    : QString();
        row += QStringLiteral(R"(<text x="%1" y="%2" w="%3" h="5" align="right" field="Main.%4"%5/>)")
                   .arg(x)
                   .arg(line * rowLine)
                   .arg(w)
                   .arg(QLatin1String(c.Field), shape);
        // Same x, width and line as the figure in the row, set 1.5 lower for the rule. Where the
        // figures run over several lines the totals do so too, in the same order.
        if (money)
            totals += QStringLiteral(R"(<text x="%1" y="%2" w="%3" h="5" bold="true" align="right" field="Main.%4" aggregate="sum"%5/>)")
                          .arg(x)
                          .arg(1.5 + line * rowLine)
                          .arg(w)
                          .arg(QLatin1String(c.Field), shape);
    }
    // Where the headings end and where the count goes, both moving with the number of lines. Three
    // lines give 19 + 25.5 + 0.5 = 45 for the rule under the headings and 2.5 + 15 = 17.5 for the
    // count, just below the last line of totals.
    const qreal under = headTop + lines * headLine + 0.5, counted = 2.5 + lines * rowLine;
    // Counts the records of Main through its Employee field, so it is the number of rows listed
    // and does not depend on which columns are shown.
    totals += QStringLiteral(R"(<text x="0" y="%1" w="30" h="5">Employees</text><text x="30" y="%1" w="19" h="5" field="Main.Employee" aggregate="count"/>)")
                  .arg(counted);
    return QStringLiteral(R"xml(<report name="%1" page="A4" orientation="landscape" margin="12" font="DejaVu Sans" size="7.5" master="Main" batchName="{Parameter.Year}">
  <band kind="page" height="%5">
    <text x="0" y="0" w="%4" h="7" size="13" bold="true">%2</text>
    <text x="0" y="7" w="150" h="5" bold="true" field="Profile.CompanyName"/>
    <text x="0" y="12" w="150" h="5">Employer Tax No. {Profile.Tax_EmployerNo}</text>
    <text x="%6" y="7" w="66" h="5" align="right" bold="true">Year {Parameter.Year}</text>
    <text x="%6" y="12" w="66" h="5" align="right">Printed on {Report.Date}</text>
    %3
    <line x1="0" y1="%7" x2="%4" y2="%7"/>
  </band>
  <band kind="master" height="%8">
    %9
    <line x1="0" y1="%10" x2="%4" y2="%10"/>
  </band>
  <band kind="summary" height="%11">
    <line x1="0" y1="0.5" x2="%4" y2="0.5"/>
    %12
  </band>
  <band kind="footer" height="6">
    <text x="0" y="0" w="%13" h="6" size="7">Printed on {Report.Date} by the payroll from the year's processed pay.</text>
    <text x="%13" y="0" w="36" h="6" size="7" align="right">Page {Report.Page}</text>
  </band>
</report>)xml")
        .arg(QLatin1String(name), QLatin1String(title), heads)
        .arg(page)
        .arg(under + 1)
        .arg(page - 66)
        .arg(under)
        .arg(lines * rowLine + (lines > 1 ? 1.5 : 0.5))
        .arg(row)
        .arg(lines > 1 ? lines * rowLine + 0.75 : rowLine + 0.25)
        .arg(counted + 6)
        .arg(totals)
        .arg(page - 36);
}

// The employer, the year and the day printed at the top of a page of an
// audit appendix, the columns' heading under them.
QString TaxAuditPageBand(const char* title, int width, const QString& heads, qreal height)
{
    // Shared by both appendices, with the page's printable width passed in: 277 puts the
    // right-hand block at 211 and the page number at 241, 186 puts them at 120 and 150. The heads
    // are whole lines, each with its own line end, placed below the rule at 18; an empty string
    // leaves a band without column headings. The height must cover them. As the footer's marker is
    // filled after heads, heads may not carry a marker of its own.
    return QStringLiteral(R"(  <band kind="page" height="%4">
    <text x="0" y="0" w="%2" h="7" size="13" bold="true">%1</text>
    <text x="0" y="7" w="150" h="5" bold="true" field="Profile.CompanyName"/>
    <text x="0" y="12" w="150" h="5">Employer Tax No. {Profile.Tax_EmployerNo}</text>
    <text x="%3" y="7" w="66" h="5" align="right" bold="true">Year {Parameter.Year}</text>
    <text x="%3" y="12" w="66" h="5" align="right">Printed on {Report.Date}</text>
    <line x1="0" y1="18" x2="%2" y2="18"/>
%5  </band>
  <band kind="footer" height="6">
    <text x="0" y="0" w="%6" h="6" size="7">Printed on {Report.Date} by the payroll from the year's processed pay.</text>
    <text x="%6" y="0" w="36" h="6" size="7" align="right">Page {Report.Page}</text>
  </band>
)")
        .arg(QLatin1String(title))
        .arg(width)
        .arg(width - 66)
        .arg(height)
        .arg(heads)
        .arg(width - 36);
}

// Lampiran 2: a page for each employee (more where his rows run on), his
// particulars, then every row of his pay items and audit figures month by
// month as the files state them: amounts without their sign, the PCB
// category and the children as numbers, the calculator by its name, the
// flags in words.
QString TaxLampiran2Template()
{
    // The 13 columns end exactly at the page's edge: 62.5 + 13 * 16.5 = 277, which is 297 less two
    // margins of 10. A wider month or description has to be taken from the other.
    constexpr qreal month = 16.5, first = 62.5;
    // The total is the thirteenth entry, so that one loop can lay out the headings and place it
    // after December. The loop's bound of 13 goes with this list.
    static const char* const months[] = { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec", "Total" };
    // Code and description end at 62, just short of the first month at 62.5. The detail rows use
    // the same x and widths, so the two must be changed together.
    QString heads = QStringLiteral(R"(    <text x="0" y="19" w="16" h="5" bold="true">Code</text>
    <text x="16" y="19" w="46" h="5" bold="true">Description</text>
)");
    // Same sum for x as in the rows below, where m counts from 1: December stands at 62.5 + 11 *
    // 16.5 = 244 and the total at 260.5.
    for (int m = 0; m < 13; ++m)
        heads += QStringLiteral(R"(    <text x="%1" y="19" w="%2" h="5" bold="true" align="right">%3</text>
)")
                     .arg(first + m * month)
                     .arg(month)
                     .arg(QLatin1String(months[m]));
    // Closes the headings at 24.5, within the height of 26 that is asked for the page band.
    heads += QStringLiteral(R"(    <line x1="0" y1="24.5" x2="277" y2="24.5"/>
)");
    // Becomes a map in the form number=name;number=name, which shows a stored number as its name.
    // The separator goes before each pair except the first, so none is left at either end. It is
    // escaped later, when it is put into the attribute.
    QString calculators;
    for (const auto& [number, name] : TTaxReturnLayouts::STDCalculators())
        calculators += QStringLiteral("%1%2=%3").arg(calculators.isEmpty() ? QString() : QStringLiteral(";")).arg(number).arg(QLatin1String(name));
    // A row of months of the kinds from .. to, each month written as the
    // pattern and the map have it; the total where the kind has one.
    // A name in a month's cell (the calculator's) takes two small lines.
    const auto rows = [&](int from, int to, const QString& pattern, const QString& map, bool total, bool words = false) {
        // One height for the band and its month cells. At 4.2 a name on two lines of size 5 would
        // not fit; code and description keep their 4.2 either way.
        const qreal height = words ? 6.4 : 4.2;
        // A band of its own for a range of kinds, since pattern and map belong to the cells and
        // differ from kind to kind. The range includes both ends: from 101 to 101 takes that kind
        // alone.
        QString band = QStringLiteral(R"(  <band kind="detail" dataset="Payroll" where="Payroll.PISeq" from="%1" to="%2" height="%3">
    <text x="0" y="0" w="16" h="4.2" field="Payroll.PICode" code="true"/>
    <text x="16" y="0" w="46" h="4.2" field="Payroll.Description"/>
)")
                           .arg(from)
                           .arg(to)
                           .arg(height);
        // The thirteenth cell reads the field Total, the others m1 to m12. Where a sum over months
        // has no meaning, as for a category or a flag, the loop stops at 12 and the last column
        // stays blank.
        for (int m = 1; m <= (total ? 13 : 12); ++m)
            band += QStringLiteral(R"(    <text x="%1" y="0" w="%2" h="%6" align="right" field="Payroll.%3" pattern="%4"%5%7/>
)")
                        .arg(first + (m - 1) * month)
                        .arg(month - 0.5)
                        .arg(m <= 12 ? QStringLiteral("m%1").arg(m) : QStringLiteral("Total"), pattern,
                            map.isEmpty() ? QString() : QStringLiteral(R"( map="%1")").arg(map.toHtmlEscaped()))
                        .arg(height)
                        .arg(words ? QStringLiteral(R"( size="5" wrap="true")") : QString());
        // The band is closed here and not in the loop, so each call returns a complete piece, and
        // the calls can be joined in the order they are to print.
        return band + QStringLiteral("  </band>\n");
    };
    // The bands follow one another in the order of the calls, so an employee's pay items come
    // first and his audit figures after them. The pattern of the amounts is the same for plus and
    // minus, which drops the sign, and has a dash for zero; kind 101 shows zero as blank. A kind
    // outside the ranges, 105 for instance, has no band here, so a new one needs its own call. The
    // calculator's row alone asks for the taller cells.
    return QStringLiteral(R"xml(<report name="Income Tax Lampiran 2" page="A4" orientation="landscape" margin="10" font="DejaVu Sans" size="6.5" master="Main"
    pagePerRecord="true" batchName="{Parameter.Year}">
)xml") + TaxAuditPageBand("INCOME TAX LAMPIRAN 2", 277, heads, 26)
        + QStringLiteral(R"xml(  <band kind="master" height="11">
    <text x="0" y="0.5" w="16" h="5" bold="true" size="8.5" field="Main.Code"/>
    <text x="16" y="0.5" w="100" h="5" bold="true" size="8.5" field="Main.Name"/>
    <text x="116" y="0.5" w="60" h="5">IC / Passport {Main.ICNo}</text>
    <text x="176" y="0.5" w="101" h="5">Department {Main.Department}</text>
    <text x="16" y="5.5" w="60" h="5">Joined {Main.JoinDate}</text>
    <text x="76" y="5.5" w="40" h="5">Left {Main.ResignDate}</text>
    <text x="116" y="5.5" w="22" h="5">Marital status</text>
    <text x="138" y="5.5" w="38" h="5" field="Main.MaritalStatus" map="S=Single;M=Married;D=Divorced;W=Widowed"/>
    <text x="176" y="5.5" w="101" h="5">Children {Main.Children:0}</text>
  </band>
)xml")
        + rows(1, 100, QStringLiteral(",0.00;,0.00;-"), QString(), true) + rows(101, 101, QStringLiteral("0;-0; "), QString(), false)
        + rows(102, 102, QStringLiteral("0.#"), QString(), false) + rows(111, 111, QStringLiteral("0"), calculators, false, true)
        + rows(112, 114, QStringLiteral("0"), QStringLiteral("1=Yes;0=No"), false) + QStringLiteral("</report>");
}

// Lampiran B: a page for each employee listed, his particulars, then his
// twelve months in the form's three bands (normal remuneration, additional
// remuneration, gross remuneration and the deductions), each with the
// year's totals under its months; deductions as amounts.
QString TaxLampiranBTemplate()
{
    // Collects the finished bands of the tables in the order LampiranBMonths gives them, which is
    // the order they have on the page.
    QString bands;
    for (const TTaxReturnBand& band : TTaxReturnLayouts::LampiranBMonths()) {
        // The month's name takes 14 of the 186 and the columns share the other 172, each table by
        // its own count: 8 columns would have 21.5 each. The widths therefore differ from table to
        // table.
        const qreal width = 172.0 / qreal(band.Columns.size());
        // A band without a caption is the one of gross remuneration and deductions, and gets its
        // title here.
        QString heads = QStringLiteral(R"(    <text x="0" y="1" w="186" h="4.5" bold="true" size="7.5">%1</text>
    <text x="0" y="5.5" w="14" h="8" bold="true">Month</text>
)")
                            .arg(band.Caption ? QLatin1String(band.Caption) : QStringLiteral("Gross Remuneration and Deductions"));
        // One row to a record of Payroll, which is a month here; the pattern prints the month as
        // its short name.
        QString row = QStringLiteral(R"(    <text x="0" y="0" w="14" h="4.2" field="Payroll.Month" pattern="MMM"/>
)");
        // Printed after the months of its table; the rule at 0.3 parts the sums from them.
        QString totals = QStringLiteral(R"(    <line x1="0" y1="0.3" x2="186" y2="0.3"/>
    <text x="0" y="0.5" w="14" h="4.5" bold="true">Total</text>
)");
        // Starts after the month's cell and moves on once at the end of each column, so the
        // heading, the figure and the total built in one turn share their x.
        qreal x = 14;
        for (const TTaxReturnColumn& c : band.Columns) {
            // Used for the figure and for its sum alike, so that the total has the same sign as
            // the months over it.
            const QString negate = c.Deduction ? QStringLiteral(R"( negate="true")") : QString();
            // The caption wraps in a narrow cell of size 5 and ends at 13.8, just above the rule
            // at 14. It goes in as it stands, without escaping, so the captions of this layout
            // must be text that XML takes as it is.
            heads += QStringLiteral(R"(    <text x="%1" y="5.3" w="%2" h="8.5" size="5" align="right" wrap="true">%3</text>
)")
                         .arg(x)
                         .arg(width - 0.5)
                         .arg(QLatin1String(c.Caption));
            // A month without the item is left blank instead of showing zeros, which keeps a table
            // of mostly empty cells readable.
            row += QStringLiteral(R"(    <text x="%1" y="0" w="%2" h="4.2" align="right" field="Payroll.%3" pattern="AmountOrBlank"%4/>
)")
                       .arg(x)
                       .arg(width - 0.5)
                       .arg(QLatin1String(c.Field), negate);
            // Summed by the report over the rows of Payroll it has just printed, not read from a
            // stored total as in PCB 2(II).
            totals += QStringLiteral(R"(    <text x="%1" y="0.5" w="%2" h="4.5" bold="true" align="right" field="Payroll.%3" aggregate="sum" pattern="AmountOrBlank"%4/>
)")
                          .arg(x)
                          .arg(width - 0.5)
                          .arg(QLatin1String(c.Field), negate);
            x += width;
        }
        // Title and headings are a master band, so they print once for the employee, followed by
        // his months and their totals. Each table runs through the same Payroll rows anew and
        // picks other columns from them.
        bands += QStringLiteral(R"(  <band kind="master" height="14.5">
%1    <line x1="0" y1="14" x2="186" y2="14"/>
  </band>
  <band kind="detail" dataset="Payroll" height="4.2">
%2  </band>
  <band kind="detailFooter" dataset="Payroll" height="7">
%3  </band>
)")
                     .arg(heads, row, totals);
    }
    // No headings go to the page band, as each table carries its own; 20 covers the employer's
    // block and its rule at 18. The width of 186 is A4's 210 less two margins of 12. The tables
    // are joined on with plus and not by arg, so nothing in them is searched for markers.
    return QStringLiteral(R"xml(<report name="Income Tax Lampiran B" page="A4" margin="12" font="DejaVu Sans" size="6.5" master="Main" pagePerRecord="true"
    batchName="{Parameter.Year}">
)xml") + TaxAuditPageBand("INCOME TAX LAMPIRAN B", 186, QString(), 20)
        + QStringLiteral(R"xml(  <band kind="master" height="17">
    <text x="0" y="0.5" w="20" h="5" bold="true" size="9" field="Main.Code"/>
    <text x="20" y="0.5" w="166" h="5" bold="true" size="9" field="Main.Name"/>
    <text x="0" y="6" w="62" h="4.5" size="7.5">IC / Passport {Main.ICNo}</text>
    <text x="62" y="6" w="62" h="4.5" size="7.5">Tax No. {Main.TaxNo}</text>
    <text x="124" y="6" w="62" h="4.5" size="7.5">Tax category {Main.TaxCategory:0}, children {Main.Children:0}</text>
    <text x="0" y="10.5" w="62" h="4.5" size="7.5">Joined {Main.JoinDate}</text>
    <text x="62" y="10.5" w="62" h="4.5" size="7.5">Left {Main.ResignDate}</text>
    <line x1="0" y1="16" x2="186" y2="16"/>
  </band>
)xml")
        + bands + QStringLiteral("</report>");
}

// The layout's number picks the columns and nothing else: the name and the title are the same for
// each layout, so the report ID is what tells the templates apart.
QString TaxPraisiTemplate(int layout)
{
    return TaxReturnListing("Income Tax e-Data Praisi", "INCOME TAX E-DATA PRAISI", TTaxReturnLayouts::Praisi(layout));
}

// The table of templates holds functions without arguments, so each layout needs one that fixes
// its number. A new layout takes a function here and a row in the table.
QString TaxPraisi2016Template() { return TaxPraisiTemplate(2016); }
QString TaxPraisi2017Template() { return TaxPraisiTemplate(2017); }
QString TaxPraisi2021Template() { return TaxPraisiTemplate(2021); }

// CP 8D by the boxes of its layout.
QString TaxCP8DTemplate(int layout)
{
    // Here too the layouts share name and title. They differ in which columns are visible, and so
    // in the number of lines and the height of the bands.
    return TaxReturnListing("Income Tax CP 8D", "INCOME TAX CP 8D", TTaxReturnLayouts::CP8D(layout));
}

// Registered under rg_Tax_CP8D_2013: the year in the report's ID and the number of the layout are
// not the same here, so follow the table when looking for the layout of a report.
QString TaxCP8D2015Template() { return TaxCP8DTemplate(2015); }
QString TaxCP8D2016Template() { return TaxCP8DTemplate(2016); }
QString TaxCP8D2022Template() { return TaxCP8DTemplate(2022); }

// PCB 2(II): the statement handed to each employee, one page each: the
// employer, the employee, and a line a month of the PCB and the CP38
// deducted with the receipt (number and date) each was remitted under, the
// year's totals, and the PCB deducted this year on earlier years' bonuses
// and fees.
QString TaxPCB2Template()
{
    // The literal needs its xml delimiter, as the name ends in a bracket and a quote, which would
    // close a plain one. The twelve months are fields of the one Main record, not rows, so they
    // stand at fixed places in the master band: 58 for January, then 6 apart, December at 124 and
    // its rule at 130, with the total at 131. A change of that step must be carried through the
    // rows and everything below them, and the band's height of 160. The arrears are true rows and
    // follow in a detail band of their own.
    return QStringLiteral(R"xml(<report name="Income Tax PCB 2(II)" page="A4" margin="12" font="DejaVu Sans" size="8.5" master="Main" pagePerRecord="true"
        batchName="PCB2 {Parameter.Year}">
  <band kind="master" height="160">
    <text x="0" y="0" w="140" h="7" size="13" bold="true">PCB 2(II)</text>
    <text x="140" y="0" w="46" h="7" align="right" bold="true">Year {Parameter.Year}</text>
    <text x="0" y="7" w="186" h="5" bold="true">STATEMENT OF MONTHLY TAX DEDUCTIONS (PCB) AND CP38 DEDUCTIONS</text>
    <line x1="0" y1="13" x2="186" y2="13"/>
    <text x="0" y="15" w="40" h="5">Employer</text>
    <text x="40" y="15" w="146" h="5" bold="true" field="Profile.CompanyName"/>
    <text x="40" y="20" w="146" h="5">{Profile.Address1}, {Profile.Address2}, {Profile.PostCode} {Profile.City}, {Profile.State}</text>
    <text x="0" y="25" w="40" h="5">Employer No. E</text>
    <text x="40" y="25" w="146" h="5" field="Profile.Tax_EmployerNo"/>
    <text x="0" y="32" w="40" h="5">Employee</text>
    <text x="40" y="32" w="146" h="5" bold="true" field="Employee.Name"/>
    <text x="0" y="37" w="40" h="5">IC / Passport No.</text>
    <text x="40" y="37" w="60" h="5">{Employee.NewIC|Employee.Passport}</text>
    <text x="100" y="37" w="30" h="5">Staff No.</text>
    <text x="130" y="37" w="56" h="5" field="Employee.Code"/>
    <text x="0" y="42" w="40" h="5">Income Tax No.</text>
    <text x="40" y="42" w="146" h="5" field="Employee.TaxNo"/>
    <line x1="0" y1="48.5" x2="186" y2="48.5"/>
    <text x="30" y="49" w="86" h="4" bold="true" align="center">PCB</text>
    <text x="118" y="49" w="68" h="4" bold="true" align="center">CP38</text>
    <text x="0" y="53" w="30" h="5" bold="true">Month</text>
    <text x="30" y="53" w="26" h="5" bold="true" align="right">Amount (RM)</text>
    <text x="60" y="53" w="34" h="5" bold="true">Receipt No.</text>
    <text x="94" y="53" w="22" h="5" bold="true">Date</text>
    <text x="118" y="53" w="22" h="5" bold="true" align="right">Amount (RM)</text>
    <text x="143" y="53" w="22" h="5" bold="true">Receipt No.</text>
    <text x="165" y="53" w="21" h="5" bold="true">Date</text>
    <line x1="0" y1="58" x2="186" y2="58"/>
%1    <text x="0" y="131" w="30" h="6" bold="true">Total</text>
    <text x="30" y="131" w="26" h="6" bold="true" align="right" field="Main.TotalPCB" pattern="Amount"/>
    <text x="118" y="131" w="22" h="6" bold="true" align="right" field="Main.TotalCP38" pattern="Amount"/>
    <line x1="0" y1="137.5" x2="186" y2="137.5"/>
    <text x="0" y="141" w="186" h="5">Printed on {Parameter.PrintingDate}. The amounts above were deducted from the employee's remuneration</text>
    <text x="0" y="146" w="186" h="5">and remitted to the Inland Revenue Board under the receipts shown.</text>
    <text x="0" y="154" w="186" h="5" bold="true">PCB on earlier years' bonuses and fees paid this year, if any:</text>
  </band>
  <band kind="detail" dataset="Arrears" height="5.5">
    <text x="0" y="0" w="30" h="5.5" field="Arrears.PayYear"/>
    <text x="30" y="0" w="60" h="5.5" field="Arrears.PIType"/>
    <text x="90" y="0" w="26" h="5.5" align="right" field="Arrears.PCBAmount" pattern="Amount"/>
  </band>
</report>)xml")
        .arg(QStringLiteral(R"(    <text x="0" y="58.0" w="30" h="6">January</text>
    <text x="30" y="58.0" w="26" h="6" align="right" field="Main.m1_PCB" pattern="AmountOrBlank"/>
    <text x="60" y="58.0" w="34" h="6" field="Main.m1_PCB_DocNo"/>
    <text x="94" y="58.0" w="22" h="6" field="Main.m1_PCB_DocDate"/>
    <text x="118" y="58.0" w="22" h="6" align="right" field="Main.m1_CP38" pattern="AmountOrBlank"/>
    <text x="143" y="58.0" w="22" h="6" field="Main.m1_CP38_DocNo"/>
    <text x="165" y="58.0" w="21" h="6" field="Main.m1_CP38_DocDate"/>
    <line x1="0" y1="64.0" x2="186" y2="64.0"/>
    <text x="0" y="64.0" w="30" h="6">February</text>
    <text x="30" y="64.0" w="26" h="6" align="right" field="Main.m2_PCB" pattern="AmountOrBlank"/>
    <text x="60" y="64.0" w="34" h="6" field="Main.m2_PCB_DocNo"/>
    <text x="94" y="64.0" w="22" h="6" field="Main.m2_PCB_DocDate"/>
    <text x="118" y="64.0" w="22" h="6" align="right" field="Main.m2_CP38" pattern="AmountOrBlank"/>
    <text x="143" y="64.0" w="22" h="6" field="Main.m2_CP38_DocNo"/>
    <text x="165" y="64.0" w="21" h="6" field="Main.m2_CP38_DocDate"/>
    <line x1="0" y1="70.0" x2="186" y2="70.0"/>
    <text x="0" y="70.0" w="30" h="6">March</text>
    <text x="30" y="70.0" w="26" h="6" align="right" field="Main.m3_PCB" pattern="AmountOrBlank"/>
    <text x="60" y="70.0" w="34" h="6" field="Main.m3_PCB_DocNo"/>
    <text x="94" y="70.0" w="22" h="6" field="Main.m3_PCB_DocDate"/>
    <text x="118" y="70.0" w="22" h="6" align="right" field="Main.m3_CP38" pattern="AmountOrBlank"/>
    <text x="143" y="70.0" w="22" h="6" field="Main.m3_CP38_DocNo"/>
    <text x="165" y="70.0" w="21" h="6" field="Main.m3_CP38_DocDate"/>
    <line x1="0" y1="76.0" x2="186" y2="76.0"/>
    <text x="0" y="76.0" w="30" h="6">April</text>
    <text x="30" y="76.0" w="26" h="6" align="right" field="Main.m4_PCB" pattern="AmountOrBlank"/>
    <text x="60" y="76.0" w="34" h="6" field="Main.m4_PCB_DocNo"/>
    <text x="94" y="76.0" w="22" h="6" field="Main.m4_PCB_DocDate"/>
    <text x="118" y="76.0" w="22" h="6" align="right" field="Main.m4_CP38" pattern="AmountOrBlank"/>
    <text x="143" y="76.0" w="22" h="6" field="Main.m4_CP38_DocNo"/>
    <text x="165" y="76.0" w="21" h="6" field="Main.m4_CP38_DocDate"/>
    <line x1="0" y1="82.0" x2="186" y2="82.0"/>
    <text x="0" y="82.0" w="30" h="6">May</text>
    <text x="30" y="82.0" w="26" h="6" align="right" field="Main.m5_PCB" pattern="AmountOrBlank"/>
    <text x="60" y="82.0" w="34" h="6" field="Main.m5_PCB_DocNo"/>
    <text x="94" y="82.0" w="22" h="6" field="Main.m5_PCB_DocDate"/>
    <text x="118" y="82.0" w="22" h="6" align="right" field="Main.m5_CP38" pattern="AmountOrBlank"/>
    <text x="143" y="82.0" w="22" h="6" field="Main.m5_CP38_DocNo"/>
    <text x="165" y="82.0" w="21" h="6" field="Main.m5_CP38_DocDate"/>
    <line x1="0" y1="88.0" x2="186" y2="88.0"/>
    <text x="0" y="88.0" w="30" h="6">June</text>
    <text x="30" y="88.0" w="26" h="6" align="right" field="Main.m6_PCB" pattern="AmountOrBlank"/>
    <text x="60" y="88.0" w="34" h="6" field="Main.m6_PCB_DocNo"/>
    <text x="94" y="88.0" w="22" h="6" field="Main.m6_PCB_DocDate"/>
    <text x="118" y="88.0" w="22" h="6" align="right" field="Main.m6_CP38" pattern="AmountOrBlank"/>
    <text x="143" y="88.0" w="22" h="6" field="Main.m6_CP38_DocNo"/>
    <text x="165" y="88.0" w="21" h="6" field="Main.m6_CP38_DocDate"/>
    <line x1="0" y1="94.0" x2="186" y2="94.0"/>
    <text x="0" y="94.0" w="30" h="6">July</text>
    <text x="30" y="94.0" w="26" h="6" align="right" field="Main.m7_PCB" pattern="AmountOrBlank"/>
    <text x="60" y="94.0" w="34" h="6" field="Main.m7_PCB_DocNo"/>
    <text x="94" y="94.0" w="22" h="6" field="Main.m7_PCB_DocDate"/>
    <text x="118" y="94.0" w="22" h="6" align="right" field="Main.m7_CP38" pattern="AmountOrBlank"/>
    <text x="143" y="94.0" w="22" h="6" field="Main.m7_CP38_DocNo"/>
    <text x="165" y="94.0" w="21" h="6" field="Main.m7_CP38_DocDate"/>
    <line x1="0" y1="100.0" x2="186" y2="100.0"/>
    <text x="0" y="100.0" w="30" h="6">August</text>
    <text x="30" y="100.0" w="26" h="6" align="right" field="Main.m8_PCB" pattern="AmountOrBlank"/>
    <text x="60" y="100.0" w="34" h="6" field="Main.m8_PCB_DocNo"/>
    <text x="94" y="100.0" w="22" h="6" field="Main.m8_PCB_DocDate"/>
    <text x="118" y="100.0" w="22" h="6" align="right" field="Main.m8_CP38" pattern="AmountOrBlank"/>
    <text x="143" y="100.0" w="22" h="6" field="Main.m8_CP38_DocNo"/>
    <text x="165" y="100.0" w="21" h="6" field="Main.m8_CP38_DocDate"/>
    <line x1="0" y1="106.0" x2="186" y2="106.0"/>
    <text x="0" y="106.0" w="30" h="6">September</text>
    <text x="30" y="106.0" w="26" h="6" align="right" field="Main.m9_PCB" pattern="AmountOrBlank"/>
    <text x="60" y="106.0" w="34" h="6" field="Main.m9_PCB_DocNo"/>
    <text x="94" y="106.0" w="22" h="6" field="Main.m9_PCB_DocDate"/>
    <text x="118" y="106.0" w="22" h="6" align="right" field="Main.m9_CP38" pattern="AmountOrBlank"/>
    <text x="143" y="106.0" w="22" h="6" field="Main.m9_CP38_DocNo"/>
    <text x="165" y="106.0" w="21" h="6" field="Main.m9_CP38_DocDate"/>
    <line x1="0" y1="112.0" x2="186" y2="112.0"/>
    <text x="0" y="112.0" w="30" h="6">October</text>
    <text x="30" y="112.0" w="26" h="6" align="right" field="Main.m10_PCB" pattern="AmountOrBlank"/>
    <text x="60" y="112.0" w="34" h="6" field="Main.m10_PCB_DocNo"/>
    <text x="94" y="112.0" w="22" h="6" field="Main.m10_PCB_DocDate"/>
    <text x="118" y="112.0" w="22" h="6" align="right" field="Main.m10_CP38" pattern="AmountOrBlank"/>
    <text x="143" y="112.0" w="22" h="6" field="Main.m10_CP38_DocNo"/>
    <text x="165" y="112.0" w="21" h="6" field="Main.m10_CP38_DocDate"/>
    <line x1="0" y1="118.0" x2="186" y2="118.0"/>
    <text x="0" y="118.0" w="30" h="6">November</text>
    <text x="30" y="118.0" w="26" h="6" align="right" field="Main.m11_PCB" pattern="AmountOrBlank"/>
    <text x="60" y="118.0" w="34" h="6" field="Main.m11_PCB_DocNo"/>
    <text x="94" y="118.0" w="22" h="6" field="Main.m11_PCB_DocDate"/>
    <text x="118" y="118.0" w="22" h="6" align="right" field="Main.m11_CP38" pattern="AmountOrBlank"/>
    <text x="143" y="118.0" w="22" h="6" field="Main.m11_CP38_DocNo"/>
    <text x="165" y="118.0" w="21" h="6" field="Main.m11_CP38_DocDate"/>
    <line x1="0" y1="124.0" x2="186" y2="124.0"/>
    <text x="0" y="124.0" w="30" h="6">December</text>
    <text x="30" y="124.0" w="26" h="6" align="right" field="Main.m12_PCB" pattern="AmountOrBlank"/>
    <text x="60" y="124.0" w="34" h="6" field="Main.m12_PCB_DocNo"/>
    <text x="94" y="124.0" w="22" h="6" field="Main.m12_PCB_DocDate"/>
    <text x="118" y="124.0" w="22" h="6" align="right" field="Main.m12_CP38" pattern="AmountOrBlank"/>
    <text x="143" y="124.0" w="22" h="6" field="Main.m12_CP38_DocNo"/>
    <text x="165" y="124.0" w="21" h="6" field="Main.m12_CP38_DocDate"/>
    <line x1="0" y1="130.0" x2="186" y2="130.0"/>
)"));
}

// Pairs a report's ID with the function that writes its template, so the registration below can
// treat the fixed text of PCB 2(II) and the computed listings alike.
struct TTaxYearTemplate {
    const char* ReportID;
    // Called when the unit registers, not when the table is set up, so the table itself holds no
    // text and builds none.
    QString (*Text)();
};
// The one place that ties a report to its template. Both halves of the unit below walk it, so a
// row added here is registered and removed again without further code. It stands before the unit
// because objects of one source file are initialised in the order they are written.
const TTaxYearTemplate kTaxYearTemplates[] = {
    { rg_Tax_Lampiran2, &TaxLampiran2Template },
    { rg_Tax_LampiranB, &TaxLampiranBTemplate },
    { rg_Tax_CP8D_2013, &TaxCP8D2015Template },
    { rg_Tax_CP8D_2016, &TaxCP8D2016Template },
    { rg_Tax_CP8D_2022, &TaxCP8D2022Template },
    { rg_Tax_eData_Praisi_2016, &TaxPraisi2016Template },
    { rg_Tax_eData_Praisi_2017, &TaxPraisi2017Template },
    { rg_Tax_eData_Praisi_2021, &TaxPraisi2021Template },
    { rg_Tax_PCB2, &TaxPCB2Template },
};

// Two functions without captures, one to put the templates in and one to take them out. They reach
// the table directly, as it has static storage.
const TRegistrationUnit kTaxYearReportTemplatesUnit(
    [] {
        // The text is built here, once for each registration, so the columns of the layouts are
        // read at this moment and the registered template is a finished string.
        for (const auto& t : kTaxYearTemplates)
            TReportTemplates::Register(QLatin1String(t.ReportID), t.Text());
    },
    [] {
        // The ID is enough to remove a template; the text is not built again.
        for (const auto& t : kTaxYearTemplates)
            TReportTemplates::UnRegister(QLatin1String(t.ReportID));
    });
} // namespace
