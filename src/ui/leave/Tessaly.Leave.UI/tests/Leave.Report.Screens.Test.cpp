// The leave report screens over the company: the parameter forms' defaults,
// values, drops and date rules, the data forms laid out from what the processors
// made (leave columns by "Header" and "ColUsed", balance bands by leave
// type), and the application listing run and printed, page 1 read back.

#include "Leave.UI.Fixture.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtCore/QCoreApplication>
#include <QtCore/QMimeData>
#include <QtGui/QDropEvent>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTableView>

#include "DB.MemDataSet.h"
#include "DataSnap.AccessRight.h"
#include "DragDrop.h"
#include "Form.Factory.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Leave.Report.Forms.h"
#include "Leave.Setup.h"
#include "Lookup.Edit.h"
#include "Report.Access.h"
#include "App.Clock.h"
#include "Report.Service.h"
#include "Report.Pdf.h"
#include "Report.Render.h"
#include "Report.Template.h"

namespace {

// Makes the form through the factory by its id and casts it to T. The result is null when the
// factory has no such form or the form is of another class, so callers assert it before use.
template <class T>
std::unique_ptr<T> LeaveReportForm(const char* id)
{
    // The null parent leaves the form without a Qt owner, which is why the unique_ptr returned
    // here may delete it.
    QWidget* form = TFormFactoryCatalog::New(QLatin1String(id), nullptr);
    std::unique_ptr<T> typed(dynamic_cast<T*>(form));
    // A failed cast leaves typed empty and nothing else holding the form, so it is deleted by
    // hand. If the factory gave null, the delete does nothing.
    if (!typed)
        delete form;
    return typed;
}

// Joins the parameters as "name=value" with spaces between, in the order handed over, so that
// comparing one string checks names, values and order together. A list with E1 and E3 reads
// "Employee=[E1,E3]", an empty list "Employee=[]". The values must not be null.
QString ParamsText(const std::vector<std::pair<QString, IValuePtr>>& params)
{
    QStringList out;
    for (const auto& [name, value] : params) {
        QString text;
        // The list is tried first because it takes its own form in brackets. What is not a list is
        // read as a single variant.
        if (const auto list = std::dynamic_pointer_cast<IValueList>(value)) {
            QStringList codes;
            for (int i = 0; i < list->Count(); ++i)
                codes << list->Get(i)->AsVariant().AsString();
            text = u'[' + codes.join(u',') + u']';
        } else {
            const TVariant v = value->AsVariant();
            // Dates are written as ISO days without their time, such as 2024-01-01, so the
            // expected texts do not hang on the locale.
            text = v.GetKind() == TVariant::Kind::DateTime ? v.AsDateTime().ToDate().toString(Qt::ISODate) : v.AsString();
        }
        out << name + u'=' + text;
    }
    return out.join(u' ');
}

// A processor that only hands out what a test gave it.
class TLeaveFakeProcessor : public TInterfacedObject, public virtual IDataProcessor {
public:
    // Returned by reference to the public field, so a test can change a parameter between two
    // visits of the same form and the form reads the new value.
    TDataProcessorParams& GetParams() override { return FParams; }
    TDataItems& GetDataItems() override { return FItems; }
    // Does nothing, so the rows and parameters must be put into FItems and FParams before a form
    // visits the processor.
    void Execute(const IDataProcessorBrokerPtr&) override {}
    QString GetTitle() override { return QString(); }
    int GetGroupLevel() override { return 0; }
    void AddProperty(const IInterfacePtr&) override {}
    TDataProcessorParams FParams;
    TDataItems FItems;
};

// Builds a data set in memory with the text fields first and the decimal fields after them. The
// values of a row are matched by position alone, so each row must follow that order: with texts
// {Employee, Name} and days {PH, RD}, the third value goes to PH. A row with fewer values leaves
// its last fields unset.
IMemDataSetPtr LeaveRows(const char* name, const QStringList& texts, const QStringList& days, const std::vector<std::vector<TVariant>>& rows)
{
    auto ds = TMemDataSet::New(QLatin1String(name));
    for (const QString& f : texts)
        ds->AddField(TFieldDef { f, TFieldType::String, 40 });
    for (const QString& f : days) {
        // Decimal fields need their precision and scale set before they are added: 18 digits, 8 of
        // them after the point.
        TFieldDef d { f, TFieldType::Decimal };
        d.Precision = 18;
        d.Scale = 8;
        ds->AddField(d);
    }
    for (const auto& row : rows) {
        ds->Append();
        for (size_t i = 0; i < row.size(); ++i)
            ds->SetValue(int(i), row[i]);
        ds->Post();
    }
    // Appending leaves the cursor on the last row, so it is put back to the first for a reader
    // that starts where the cursor stands.
    ds->First();
    return ds;
}

// Lists the captions of the visible columns in column order. The line break between a band and its
// figure becomes "/", so "Leave" over "AL" reads "Leave/AL". Hidden columns are left out, so a
// test also sees when a column is wrongly shown or missing.
QStringList Captions(TLeaveReportDataForm& form)
{
    QStringList out;
    for (const auto& c : form.Rows()->Columns())
        if (c.Visible)
            out << QString(c.Caption).replace(u'\n', u'/');
    return out;
}

// The captions (lines joined by "/") of the shown columns whose heading
// the form, at the screen's width, cuts short.
QStringList ClippedHeadings(TLeaveReportDataForm& form)
{
    // The size is set and the form shown, with its events handled, before anything is measured,
    // since the section widths are those of the laid out grid.
    form.resize(1280, 300);
    form.show();
    TOffscreenKit::ProcessEvents();
    const QHeaderView* header = form.Grid()->Table()->horizontalHeader();
    const QFontMetrics metrics(header->font());
    // The style's header margin is counted twice, for the left and the right side of the text.
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    QStringList out;
    for (int c = 0; c < header->count(); ++c) {
        if (header->isSectionHidden(c))
            continue;
        // The same index reads the header section and the form's column, so the model's columns
        // and the header's logical sections must correspond one to one.
        const QString caption = form.Rows()->Column(c).Caption;
        int wanted = 0;
        // The lines of a caption stand under each other, so the widest line decides the width
        // needed and not their sum: for "Annual Leave" over "Brought Forward" it is the longer of
        // the two, plus the margins.
        for (const QString& line : caption.split(u'\n'))
            wanted = std::max(wanted, metrics.horizontalAdvance(line) + margins);
        if (header->sectionSize(c) < wanted)
            out << QString(caption).replace(u'\n', u'/');
    }
    return out;
}

using LeaveReports = LeaveScreens;

// The application form: the working date's year, every filter and the
// order handed over; the yearly form preselects the default leave type.
TEST_F(LeaveReports, TheParameterFormsStartOnTheWorkingYearAndHandOverTheirValues)
{
    auto application = LeaveReportForm<TPF_LeaveApplication>("Leave.Application.PF");
    ASSERT_TRUE(application);
    EXPECT_EQ(application->objectName(), "PF_LeaveApplication");
    EXPECT_EQ(application->windowTitle(), "Print Leave Application Report");
    application->SetLookupValue(QStringLiteral("HR_Employee"), { QStringLiteral("E2") });
    // Rows 1 and 4 of the sort list, counted from 0, are Name and HRGroup. They come back as
    // "Name;HRGroup", so moving a row in that list changes what this test expects.
    application->SortBy()->item(1)->setCheckState(Qt::Checked);
    application->SortBy()->item(4)->setCheckState(Qt::Checked);
    EXPECT_EQ(ParamsText(application->GetDataParams()),
        "Employee=[E2] Branch=[] Department=[] Group=[] Category=[] Project=[] Job=[] Task=[] DateFrom=2024-01-01 DateTo=2024-12-31 SortBy=Name;HRGroup");
    // Values given to the form from outside replace its defaults: the start date moves from 1
    // January 2024 to 1 May 2023.
    auto opening = TCatalog_Values::New();
    opening->Add(QStringLiteral("DateFrom"), TValueDate::New(D(2023, 5, 1)));
    application->VisitCatalogIntf(opening);
    EXPECT_EQ(application->DateFrom()->date(), QDate(2023, 5, 1));
    application->resize(720, 330);
    TOffscreenKit::SavePng(application.get(), QStringLiteral("Leave.Report.PF"), QSize(720, 330));

    auto yearly = LeaveReportForm<TPF_LeaveYearly>("Leave.Yearly.PF");
    ASSERT_TRUE(yearly);
    EXPECT_EQ(yearly->Year()->value(), 2024);
    EXPECT_EQ(yearly->LeaveType()->Value(), "AL");
    // Only the end of the text is compared, as the employee filters before it are covered by the
    // application form above. The empty SortBy shows that no order is checked at the start.
    EXPECT_TRUE(ParamsText(yearly->GetDataParams()).endsWith(u"LeaveType=AL Year=2024 SortBy="));

    auto balance = LeaveReportForm<TPF_LeaveBalance>("Leave.Balance.PF");
    ASSERT_TRUE(balance);
    ASSERT_TRUE(balance->Lookup(QStringLiteral("LeaveType")));
    EXPECT_TRUE(ParamsText(balance->GetDataParams()).contains(u"Task=[] LeaveType=[] Year=2024"));
}

// Employees dragged from the employee list onto a report form: the drop
// event runs the leave package's action, which chooses their codes in the
// form's employee box.
TEST_F(LeaveReports, EmployeesDroppedOnAReportFormAreChosen)
{
    auto form = LeaveReportForm<TPF_LeaveBalance>("Leave.Balance.PF");
    ASSERT_TRUE(form);
    form->resize(720, 330);
    form->show();
    // Each dragged row is a map from column name to value. The code stands under "gvCode", the
    // grid's name "gv" followed by "Code".
    const TDragDropRows rows { QVariantMap { { QStringLiteral("gvCode"), QStringLiteral("E1") } },
        QVariantMap { { QStringLiteral("gvCode"), QStringLiteral("E3") } } };
    // The events below take a bare pointer to the data, so the unique_ptr must outlive both of
    // them.
    std::unique_ptr<QMimeData> data(TDragDropTarget::NewMimeData(QStringLiteral("TBF_Employee"), QStringLiteral("gv"), rows));
    const QPoint at(40, 40);
    // The enter event is sent before the drop, as in a real drag, and its acceptance is checked by
    // itself: a form that refuses the enter would not be offered the drop by Qt.
    QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form.get(), &drop);
    EXPECT_TRUE(ParamsText(form->GetDataParams()).startsWith(u"Employee=[E1,E3] Branch=[]")) << ParamsText(form->GetDataParams()).toStdString();
}

// The attendance dates: 1 January to the working date; into another year
// the other date follows; crossing dates are refused and told.
TEST_F(LeaveReports, TheAttendanceDatesKeepToOneYearAndInOrder)
{
    auto form = LeaveReportForm<TPF_LeaveAttendance>("Leave.Attendance.PF");
    ASSERT_TRUE(form);
    // Reads both editors afresh at each call, so a change that one date makes to the other is seen
    // at once.
    const auto dates = [&] { return form->DateFrom()->date().toString(Qt::ISODate) + u' ' + form->DateTo()->date().toString(Qt::ISODate); };
    EXPECT_EQ(dates(), "2024-01-01 2024-03-15");
    // A start date in another year pulls the end date to 31 December of that year. In the next
    // step an end date in 2024 pulls the start back to 1 January 2024. Neither step shows a
    // message.
    form->DateFrom()->setDate(QDate(2023, 6, 1));
    EXPECT_EQ(dates(), "2023-06-01 2023-12-31");
    form->DateTo()->setDate(QDate(2024, 2, 10));
    EXPECT_EQ(dates(), "2024-01-01 2024-02-10");
    // 1 March is later than the end date of 10 February, so the editor goes back to 1 January and
    // the first message is told.
    form->DateFrom()->setDate(QDate(2024, 3, 1));
    EXPECT_EQ(dates(), "2024-01-01 2024-02-10");
    // Start and end on the same day are accepted. Only the next step, with 5 January after 1
    // January, is refused.
    form->DateTo()->setDate(QDate(2024, 1, 1));
    form->DateFrom()->setDate(QDate(2024, 1, 5));
    EXPECT_EQ(dates(), "2024-01-01 2024-01-01");
    form->DateTo()->setDate(QDate(2024, 1, 20));
    form->DateFrom()->setDate(QDate(2024, 1, 10));
    form->DateTo()->setDate(QDate(2024, 1, 5));
    EXPECT_EQ(dates(), "2024-01-10 2024-01-20");
    // Three refusals, three messages in their order: two from the start date and one from the end
    // date. A second message for one refusal, such as one caused by putting the old date back,
    // would fail here.
    EXPECT_EQ(Dialogs->Texts(), QStringList({ "From date cannot be later than to date", "From date cannot be later than to date",
                                     "To date cannot be earlier than from date" }));
    // After the refusals a valid date is still taken and handed over, so the form is not left
    // stuck on the old one.
    form->DateTo()->setDate(QDate(2024, 1, 31));
    EXPECT_TRUE(ParamsText(form->GetDataParams()).contains(u"DateFrom=2024-01-10 DateTo=2024-01-31"));
}

// Leave columns: only the first "ColUsed" beyond the fixed ones, captioned
// by "Header" (else the name less its first two letters); none, no column.
TEST_F(LeaveReports, TheAttendanceLeaveColumnsComeFromHeaderAndColUsed)
{
    auto form = LeaveReportForm<TDF_LeaveAttendance>("Leave.Attendance.DF");
    ASSERT_TRUE(form);
    const auto dp = std::make_shared<TLeaveFakeProcessor>();
    // The leave columns are C1, C2 and XYOther, standing between NWDTotal and WD. The other
    // figures belong to the fixed bands and are not counted by "ColUsed".
    dp->FItems.Add(QStringLiteral("Main"), LeaveRows("Main", { "Employee", "Name" }, { "PH", "RD", "NWDTotal", "C1", "C2", "XYOther", "WD", "Attended", "Rate" },
        { { "E1", "Person E1", TBcd::Parse(u"1"), TBcd::Parse(u"4"), TBcd::Parse(u"5"), TBcd::Parse(u"2"), TBcd::Parse(u"1"), TBcd::Parse(u"0"),
            TBcd::Parse(u"20"), TBcd::Parse(u"17"), TBcd::Parse(u"85") },
            { "E2", "Person E2", TBcd(), TBcd(), TBcd(), TBcd(), TBcd(), TBcd(), TBcd::Parse(u"20"), TBcd::Parse(u"20"), TBcd::Parse(u"100") } }));
    // Only C1 has a heading here, so the other two fall back on their names: "XYOther" becomes
    // "Other", while "C2" has nothing left after its first two letters and shows as "Leave/".
    dp->FItems.Add(QStringLiteral("Header"), LeaveRows("Header", { "C1" }, {}, { { "AL" } }));
    dp->FParams.Add(QStringLiteral("ColUsed"), TValueInteger::New(3));
    form->Visit_DataProcessor(dp);
    EXPECT_EQ(Captions(*form), QStringList({ "Name", "Non Working Day/Public Holiday", "Non Working Day/Rest Day", "Non Working Day/Total", "Leave/AL",
                                   "Leave/", "Leave/Other", "SubTotal/Working Days", "SubTotal/Attended", "SubTotal/Rate(%)" }));
    const int rate = form->Rows()->ColumnOf(QStringLiteral("Rate"));
    // The footer of the rate is the average of the rows and not their sum: (85 + 100) / 2 = 92.50.
    EXPECT_EQ(form->Rows()->FooterText(rate), "92.50");
    EXPECT_EQ(form->Rows()->FooterText(form->Rows()->ColumnOf(QStringLiteral("Name"))), "Count = 2");
    // The same form is visited again with fewer columns. Columns laid out by the visit before must
    // go, or "Leave/" and "Leave/Other" would still be listed.
    dp->FParams.Set(QStringLiteral("ColUsed"), TValueInteger::New(1));
    form->Visit_DataProcessor(dp);
    EXPECT_EQ(Captions(*form).filter(QStringLiteral("Leave/")), QStringList({ "Leave/AL" }));
    dp->FParams.Set(QStringLiteral("ColUsed"), TValueInteger::New(0));
    form->Visit_DataProcessor(dp);
    EXPECT_TRUE(Captions(*form).filter(QStringLiteral("Leave/")).isEmpty());
}

// The balance's four figures of a type share its description; a type the
// "LeaveType" rows lack keeps its code.
TEST_F(LeaveReports, TheBalanceFiguresStandUnderTheirLeaveType)
{
    auto form = LeaveReportForm<TDF_LeaveBalance>("Leave.Balance.DF");
    ASSERT_TRUE(form);
    const auto dp = std::make_shared<TLeaveFakeProcessor>();
    QStringList fields;
    std::vector<TVariant> row { "E1", "Person E1" };
    // Makes C1 to C8 with the values 1 to 8, enough for two leave types of four figures each,
    // which is also the "ColUsed" given below.
    for (int i = 1; i <= 8; ++i) {
        fields << QStringLiteral("C%1").arg(i);
        row.push_back(TBcd::Parse(QString::number(i)));
    }
    dp->FItems.Add(QStringLiteral("Main"), LeaveRows("Main", { "Employee", "Name" }, fields, { row }));
    // The header row tells what each column holds, as the type's code followed by the figure's
    // name: "ALBFDays" is the BFDays of AL and is shown as "Annual Leave/Brought Forward".
    dp->FItems.Add(QStringLiteral("Header"), LeaveRows("Header", fields, {},
        { { "ALEntitle", "ALBFDays", "ALTaken", "ALBalance", "ZZEntitle", "ZZBFDays", "ZZTaken", "ZZBalance" } }));
    // The code is in small letters on purpose of the check: "al" must still match the AL of the
    // header. ZZ has no row, so its band is headed "ZZ".
    dp->FItems.Add(QStringLiteral("LeaveType"), LeaveRows("LeaveType", { "Code", "Description" }, {}, { { "al", "Annual Leave" } }));
    dp->FParams.Add(QStringLiteral("ColUsed"), TValueInteger::New(8));
    form->Visit_DataProcessor(dp);
    EXPECT_EQ(Captions(*form), QStringList({ "Name", "Annual Leave/Entitled", "Annual Leave/Brought Forward", "Annual Leave/Taken", "Annual Leave/Balance",
                                   "ZZ/Entitled", "ZZ/Brought Forward", "ZZ/Taken", "ZZ/Balance" }));
    // Each heading whole, "Brought Forward" too.
    EXPECT_EQ(ClippedHeadings(*form), QStringList());
    TOffscreenKit::SavePng(form.get(), QStringLiteral("Leave.Report.Balance.DF"), QSize(1280, 300));
}

// The application listing run as the report service runs it, shown, and
// printed with its group's template.
TEST_F(LeaveReports, TheApplicationListingRunsShowsAndPrints)
{
    // July is emptied first, so that the two rows added below are the only ones in the range and
    // the counts and totals can be exact.
    Seed->Db->Execute("DELETE FROM LV_APP WHERE LeaveDate BETWEEN ? AND ?", { D(2024, 7, 1), D(2024, 7, 31) });
    for (const auto& [code, day] : { std::pair { "E1", 8 }, std::pair { "E3", 9 } })
        Seed->Db->Execute("INSERT INTO LV_APP (DocKey, Code, LeaveDate, PostDate, Description, LeaveType, LeaveDay, TimeInMinute, RowVer) "
                          "VALUES (?, ?, ?, ?, 'Annual Leave', 'AL', 1, 480, 1)",
            { Seed->Db->NextValue("LV_APP"), QString::fromLatin1(code), D(2024, 7, day), D(2024, 7, day) });
    TReportRun run(TSetup_LV::NewReport_LeaveApplication());
    auto* pf = dynamic_cast<TPF_LeaveApplication*>(run.ParamForm());
    ASSERT_TRUE(pf);
    // The dates are set on the run's own parameter form before Execute, so the listing covers July
    // and not the whole year the form starts with.
    pf->DateFrom()->setDate(QDate(2024, 7, 1));
    pf->DateTo()->setDate(QDate(2024, 7, 31));
    const IDataProcessorPtr dp = run.Execute(DataProcessorBrokerOf(*Broker), TAccessRight(Broker->GetSession()));
    auto* df = dynamic_cast<TDF_LeaveApplication*>(run.DataForm());
    ASSERT_TRUE(df);
    ASSERT_TRUE(df->Rows());
    EXPECT_EQ(df->Rows()->RowCount(), 2);
    EXPECT_EQ(Captions(*df), QStringList({ "Name", "Leave Date", "Description", "Leave Type", "Leave Day", "Time (h:mm)" }));
    // Two applications of one day each, 1 + 1, with two decimals.
    EXPECT_EQ(df->Rows()->FooterText(df->Rows()->ColumnOf(QStringLiteral("LeaveDay"))), "2.00");
    df->resize(TOffscreenKit::CaptureSize);
    TOffscreenKit::SavePng(df, QStringLiteral("Leave.Report.DF"));

    // Being static, the folder stays until the program ends, so the PDF outlives the test's local
    // objects.
    static QTemporaryDir folder;
    const QString pdf = QDir(folder.path()).filePath(QStringLiteral("Leave.Application.pdf"));
    TReportRenderer renderer(TReportTemplates::Get(TSetup_LV::NewReport_LeaveApplication()->ReportID()), dp->GetDataItems());
    EXPECT_GE(renderer.WritePdf(pdf), 1);
    // Draws page 1 alone, at 80 dots per inch. With -singlefile the tool adds no page number to
    // the name, only the extension.
    ReportPdf::Tool(QStringLiteral("pdftoppm"), { QStringLiteral("-r"), QStringLiteral("80"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
        QStringLiteral("1"), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
        QDir(TOffscreenKit::ScreenshotDirectory()).filePath(QStringLiteral("Leave.Report.Page1")) });
    const QString text = ReportPdf::Text(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Leave Application Listing"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Person E1")));
    EXPECT_TRUE(text.contains(QStringLiteral("Person E3")));
    // 8 July, the day of E1's application, printed with the day first.
    EXPECT_TRUE(text.contains(QStringLiteral("08/07/2024")));
    Seed->Db->Execute("DELETE FROM LV_APP WHERE LeaveDate BETWEEN ? AND ?", { D(2024, 7, 1), D(2024, 7, 31) });
}

// The leave balance printed: the company, the year and the day printed on
// every page, each figure headed by its leave type's description and name
// (no field names), whole names.
TEST_F(LeaveReports, TheBalancePrintsReadableCaptionsUnderItsHeader)
{
    // The printed day comes from the application's clock, so it is fixed here to make "Printed on
    // 31/12/2024" certain. It is a named variable so that it lasts until the end of the test, past
    // the printing.
    const TAppClockOverride today(TDateTime::EncodeDate(2024, 12, 31));
    Seed->Db->Execute("UPDATE SY_PROFILE SET CompanyName = 'Syarikat Cuti Sdn Bhd'");
    // The report's forms load the package that files its template.
    TReportRun run(TSetup_LV::NewReport_Leave_Balance());
    ASSERT_TRUE(run.ParamForm());
    // The processor is run directly with its year, without the values of the parameter form.
    const IDataProcessorPtr dp = TReportService::NewDataProcessor(QStringLiteral("Leave.Balance.DP"), TAccessRight(Broker->GetSession()));
    dp->GetParams().Set(QStringLiteral("Year"), TValueInteger::New(2024));
    dp->Execute(DataProcessorBrokerOf(*Broker));
    // Without rows the loop over the names further down would pass without checking anything.
    ASSERT_GT(dp->GetDataItems().Get(QStringLiteral("Main"))->RecordCount(), 0);
    static QTemporaryDir folder;
    const QString pdf = QDir(folder.path()).filePath(QStringLiteral("Leave.Balance.pdf"));
    TReportRenderer renderer(TReportTemplates::Get(TSetup_LV::NewReport_Leave_Balance()->ReportID()), dp->GetDataItems());
    ASSERT_GE(renderer.WritePdf(pdf), 1);
    EXPECT_TRUE(ReportPdf::PagePng(pdf, 1, QDir(TOffscreenKit::ScreenshotDirectory()).filePath(QStringLiteral("Leave.Balance.Page1"))));
    const QString page = ReportPdf::PageText(pdf, 1);
    // "Brought" is looked for alone because the caption wraps, so "Forward" stands on another line
    // of the page's text.
    for (const char* expected : { "Leave Balance Report", "Syarikat Cuti Sdn Bhd", "Year 2024", "Printed on 31/12/2024", "Entitled", "Brought", "Balance" })
        EXPECT_TRUE(page.contains(QLatin1String(expected))) << expected << "\n" << page.toStdString();
    // The space after "Entitle" matters: the proper caption "Entitled" does not contain "Entitle
    // ", while the bare field name followed by a space does.
    for (const char* raw : { "Entitle ", "BFDays", "ALBalance", "MCBalance" })
        EXPECT_FALSE(page.contains(QLatin1String(raw))) << raw << "\n" << page.toStdString();
    const IMemDataSetPtr main = dp->GetDataItems().Get(QStringLiteral("Main"));
    // Names are looked for in the text of the whole PDF, since the rows may run on to later pages.
    for (main->First(); !main->Eof(); main->Next())
        EXPECT_TRUE(ReportPdf::Text(pdf).contains(main->FieldByName(QStringLiteral("Name"))->AsString()));

    // A caption that wraps to three lines ("Medical Leave / Brought /
    // Forward") ends clear of the rule under the captions (a millimetre, as
    // a printer's letters may run wider than the screen's).
    const TReportTemplate t = TReportTemplates::Get(TSetup_LV::NewReport_Leave_Balance()->ReportID());
    // Lengths in the template are millimetres from the top of the paper. The heights of the page
    // bands are added to the margin to find where the column captions start, which relies on those
    // bands standing before the caption band. The rule starts at -1, so a caption band without a
    // line fails the check after the loop.
    qreal top = t.Margin, rule = -1, height = 0;
    for (const auto& band : t.Bands)
        if (band.BandKind == TReportBand::Kind::Page)
            top += band.Height;
        else if (band.BandKind == TReportBand::Kind::ColumnHeader) {
            height = band.Height;
            for (const auto& item : band.Items)
                if (item.ItemKind == TReportItem::Kind::Line)
                    rule = top + item.Y;
        }
    ASSERT_GT(rule, top) << "the captions' rule";
    // 72 points make 25.4 millimetres, so one millimetre is about 2.83 points. The word boxes are
    // in points and the template is not, so each limit passes through here.
    const auto points = [](qreal mm) { return mm * 72 / 25.4; };
    int captions = 0, forwards = 0;
    for (const auto& w : ReportPdf::Words(pdf, 1)) {
        // Keeps the words whose top lies within the caption band, with half a point of slack at
        // its upper edge. Words of the page header and of the rows are skipped.
        if (w.Box.top() < points(top) - 0.5 || w.Box.top() >= points(top + height))
            continue;
        ++captions;
        forwards += w.Text == QLatin1String("Forward");
        EXPECT_LE(w.Box.bottom(), points(rule - 1)) << w.Text.toStdString() << " runs into the rule";
    }
    // Guards the check above: if the captions no longer wrapped to a line with "Forward", or the
    // words were looked for in the wrong place, the loop could pass without having tested the
    // lowest line.
    EXPECT_EQ(forwards, 2) << "both types' third caption line in the header";
    EXPECT_GE(captions, 26);
}

} // namespace
