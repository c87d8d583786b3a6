// The report screens of the processing package over a company of their own
// paid by the real pay run (February and March 2024 month ends, and a mid
// March run of one employee), signed in as a clerk with the working date
// 15 March 2024: the parameter forms' values in order, the yearly report,
// the yearly transaction listings, the pending listing and the
// contribution information opened in their report windows as a clerk opens
// them, their pictures at 1280x800, and their first printed page read back.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QItemSelectionModel>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QDialog>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTreeWidget>

#include "App.Session.h"
#include "App.SignIn.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"
#include "DragDrop.h"
#include "Form.Host.h"
#include "Format.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Offscreen.Kit.h"
#include "Payroll.Contrib.Info.PF.h"
#include "Payroll.DefaultCode.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.TestCase.Database.h"
#include "Payroll.Trans.Setup.h"
#include "Payroll.Yearly.PF.h"
#include "PendingPayrollListing.PF.h"
#include "Report.FormSet.Screens.h"
#include "Report.Pdf.h"
#include "Report.Render.h"
#include "Report.Window.h"

namespace {

TTestCompany& kReportsCompany [[maybe_unused]] = AddTestCompany();

const std::pair<const char*, const char*> kReportsPeople[] = {
    { "R01", "Aminah binti Ali" },
    { "R02", "Tan Wei Ming" },
    { "R03", "Rajesh a/l Kumar" },
};

// "name=value" of each parameter in order; lists as their codes joined by
// ",".
QStringList ReportParamsText(const std::vector<std::pair<QString, IValuePtr>>& params)
{
    QStringList out;
    for (const auto& [name, value] : params) {
        QString text;
        if (const auto list = Supports<IValueList>(value)) {
            text = u'[' + list->AsStrings().join(u',') + u']';
        } else {
            text = value->AsVariant().AsString();
            if (text == QLatin1String("True") || text == QLatin1String("False"))
                text = text.toLower();
        }
        out << name + u'=' + text;
    }
    return out;
}

// The grid of a data form by its name, and its model.
TGridModel* ReportGridModel(QWidget* form, const char* name)
{
    auto* grid = form ? form->findChild<TGridView*>(QLatin1String(name)) : nullptr;
    return grid ? grid->Model() : nullptr;
}

QStringList ShownCaptions(const TGridModel& model)
{
    QStringList out;
    for (int c = 0; c < model.columnCount(); ++c)
        if (model.Column(c).Visible)
            out << model.Column(c).Title();
    return out;
}

Currency MainSum(const IDataProcessorPtr& dp, const QString& field)
{
    const IMemDataSetPtr main = dp->GetDataItems().Get(QStringLiteral("Main"));
    Currency sum;
    for (main->First(); !main->Eof(); main->Next())
        sum = sum + main->FieldByName(field)->AsCurrency();
    main->First();
    return sum;
}

QString Money(const Currency& c)
{
    return FormatFloat(QStringLiteral(",0.00;-,0.00"), Exact(c));
}

} // namespace

class PayrollReports : public ::testing::Test {
protected:
    static IDBConnectionPtr Db() { return TTestCompany::Current().Db(); }
    static void SetUpTestSuite()
    {
        TOffscreenKit::App();
        TPayrollSeed& seed = TTestCompany::Current().Seed();
        for (const auto& [code, name] : kReportsPeople) {
            TPayrollSeed::TEmployee e;
            e.Code = QLatin1String(code);
            seed.Employee(e);
            seed.Db->Execute("UPDATE HR_EMP SET Name = ? WHERE Code = ?", { QString::fromUtf8(name), e.Code });
        }
        if (!TAppSignIn::HasUsers(seed.Db))
            TAppSignIn::CreateAdministrator(seed.Db, QStringLiteral("ADMIN"), QStringLiteral("Administrator"), QStringLiteral("rahsia-123"));
        // An allowance in March for the first employee, taken by the month
        // end.
        seed.PendingAllowance(QStringLiteral("R01"), QStringLiteral("----"), Currency::FromUnits(250), TDateTime::EncodeDate(2024, 3, 10), 1);
        const auto run = [&seed](int month, bool monthEnd, int dayTo, QStringList employees, const char* description) {
            TDirectRun r;
            r.Year = 2024;
            r.Month = month;
            r.MonthEnd = monthEnd;
            r.DayTo = dayTo;
            r.Employees = std::move(employees);
            r.Description = QLatin1String(description);
            return DirectRunPay(seed.Db, r);
        };
        const QStringList all { QStringLiteral("R01"), QStringLiteral("R02"), QStringLiteral("R03") };
        Runs[0] = run(2, true, 31, all, "February 2024");
        Runs[1] = run(3, false, 15, { QStringLiteral("R01") }, "Mid March 2024");
        Runs[2] = run(3, true, 31, all, "March 2024");
        // The allowance counts for EPF, PCB and EIS.
        seed.Db->Execute("UPDATE PT_AL SET ContribAttr = 133 WHERE Employee = 'R01'");
        seed.Db->Execute("UPDATE PT_TRANS SET ContribAttr = 133 WHERE Employee = 'R01' AND PIType = 'AL'");
        AllowanceRun = seed.Db->Open("SELECT PRKey FROM PT_TRANS WHERE Employee = 'R01' AND PIType = 'AL'")->Field(0)->AsInt64();
        // Pending items keyed in after the runs: two allowances of the first
        // employee, one of the second.
        Pending[0] = seed.PendingAllowance(QStringLiteral("R01"), QStringLiteral("----"), Currency::FromUnits(120), TDateTime::EncodeDate(2024, 3, 20), 0);
        Pending[1] = seed.PendingAllowance(QStringLiteral("R01"), QStringLiteral("----"), Currency::FromUnits(80), TDateTime::EncodeDate(2024, 3, 22), 0);
        Pending[2] = seed.PendingAllowance(QStringLiteral("R02"), QStringLiteral("----"), Currency::FromUnits(60), TDateTime::EncodeDate(2024, 3, 25), 0);
    }
    void SetUp() override
    {
        // A clerk holding the rights the administrator was given.
        QHash<QString, int> rights;
        for (auto rows = Db()->Open(QStringLiteral("SELECT ObjectID, Options FROM SY_USER_RIGHT WHERE Code = 'ADMIN'")); !rows->Eof(); rows->Next())
            rights.insert(rows->Field(0)->AsString().toLower(), rows->Field(1)->AsInteger());
        auto clerk = std::make_shared<TDataSnapSession>(QStringLiteral("CLERK"), rights);
        clerk->SetWorkingDate(TDateTime::EncodeDate(2024, 3, 15));
        TAppSession::SetCurrent(clerk);
        TAppSession::SetBroker(TDataSnapBroker::New(Db(), clerk));
    }
    void TearDown() override
    {
        std::vector<QPointer<QWidget>> opened;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TGridFormSet*>(w))
                opened.emplace_back(w);
        for (const auto& w : opened)
            delete w.data();
        TAppSession::SetBroker(nullptr);
        TAppSession::SetCurrent(nullptr);
    }
    // A report window on the setup as its command opens it, run.
    static std::unique_ptr<TReportWindow> Window(const IReportSetupPtr& setup, const TCatalog_ValuesPtr& opening = nullptr)
    {
        auto window = std::make_unique<TReportWindow>(setup, opening);
        window->resize(TOffscreenKit::CaptureSize);
        return window;
    }
    // Page 1 of the window's report, drawn to a PDF, written as a PNG and
    // read back.
    QString PrintedPage(TReportWindow& window, const QString& name)
    {
        const IDataProcessorPtr dp = window.ReportRun().DataProcessor();
        EXPECT_TRUE(dp);
        if (!dp)
            return QString();
        TReportRenderer renderer(window.ReportRun().Template(), dp->GetDataItems());
        const QString path = QDir(Dir.path()).filePath(name + QStringLiteral(".pdf"));
        EXPECT_GE(renderer.WritePdf(path), 1);
        EXPECT_TRUE(ReportPdf::PagePng(path, 1, QDir(TOffscreenKit::ScreenshotDirectory()).filePath(name), 80));
        const QString text = ReportPdf::Text(path);
        return text.split(u'\f').value(0);
    }

    static inline int64_t Runs[3] = {};
    static inline int64_t Pending[3] = {};
    static inline int64_t AllowanceRun = 0; // the run that took the allowance
    std::shared_ptr<TScriptedDialogs> Dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride Scope { Dialogs };
    QTemporaryDir Dir;
};

// The yearly report's parameters in order with their values: the first
// report type chosen, the year of the working date, December; the group
// list ticks the employee alone and sends every name as the order; Exclude
// Advance shows and is sent only for gross pay and gross deduction.
TEST_F(PayrollReports, TheYearlyReportFormGivesItsParametersInOrder)
{
    TPF_PayrollYearly form;
    ASSERT_EQ(form.ReportTypes().size(), 30);
    EXPECT_EQ(form.ReportType()->currentText(), "Yearly Wages");
    EXPECT_EQ(form.ReportTypes().mid(15, 3), QStringList({ "Yearly Tax Benefit", "Yearly Optional Tax Relief", "Yearly PCB" }));
    EXPECT_EQ(TReportSetup::Text(*form.ReportSetup(QStringLiteral("Yearly Employee EPF"))),
        "|Payroll.Yearly.EPF.Employee.DF|Payroll.Yearly.EPF.Employee.DP|{96D431EB-A89B-4243-947E-1CB88EC4BB32}");
    const QStringList expected { "Employee=[]", "Branch=[]", "Department=[]", "Group=[]", "Category=[]", "Project=[]", "Job=[]", "Task=[]", "Year=2024",
        "Month=12", "ReportType=Yearly Wages", "GroupBy=Employee", "SortBy=Employee;Branch;Department;HRGroup;Category;Project;Job;Task" };
    EXPECT_EQ(ReportParamsText(form.GetDataParams()), expected);

    const struct {
        const char* Type;
        bool Shown;
    } types[] = { { "Yearly Wages", false }, { "Yearly Gross Pay", true }, { "Yearly Net Pay", false }, { "Yearly Gross Deduct", true },
        { "Yearly HRDF", false } };
    form.show();
    for (const auto& t : types) {
        form.ReportType()->setCurrentText(QLatin1String(t.Type));
        EXPECT_EQ(form.ExcludeAdvance()->isVisible(), t.Shown) << t.Type;
        const QStringList params = ReportParamsText(form.GetDataParams());
        EXPECT_EQ(params.contains(QStringLiteral("ExcludeAdvance=false")), t.Shown) << t.Type;
    }
    // Ticked and dragged: the grouping follows the list's order.
    form.GroupBy()->item(3)->setCheckState(Qt::Checked);
    form.GroupBy()->insertItem(0, form.GroupBy()->takeItem(3));
    const QStringList params = ReportParamsText(form.GetDataParams());
    EXPECT_TRUE(params.contains("GroupBy=HRGroup;Employee")) << params.join(" ").toStdString();
    EXPECT_TRUE(params.contains("SortBy=HRGroup;Employee;Branch;Department;Category;Project;Job;Task"));

    // The opener's year wins over its run; a run alone gives its pay year.
    const struct {
        std::vector<std::pair<const char*, int64_t>> Values;
        int Year;
    } openers[] = { { { { "Year", 2019 }, { "PRKey", Runs[0] } }, 2019 }, { { { "PRKey", Runs[0] } }, 2024 }, { { { "PRKey", 987654 } }, 2024 } };
    for (const auto& o : openers) {
        auto values = TCatalog_Values::New();
        for (const auto& [name, value] : o.Values)
            values->Add(QLatin1String(name), QByteArray(name) == "Year" ? IValuePtr(TValueInteger::New(int(value))) : IValuePtr(TValueInt64::New(value)));
        form.VisitCatalogIntf(values);
        EXPECT_EQ(form.Year()->value(), o.Year);
    }
    form.ReportType()->setCurrentText(QStringLiteral("Yearly Gross Pay"));
    form.resize(TOffscreenKit::CaptureSize);
    TOffscreenKit::SavePng(&form, QStringLiteral("Payroll.Yearly.PF"));
}

// The forms are drop targets under the names the payroll's drag-and-drop
// actions register; dropped codes join the lookup's selection and reach the
// parameters.
TEST_F(PayrollReports, CodesDroppedOnTheFormsJoinTheirSelection)
{
    TPF_PayrollYearly yearly;
    TPF_PayrollContribInfo contrib;
    const struct {
        QWidget* Form;
        IDropTarget_SetLookupValue* Target;
        std::function<std::vector<std::pair<QString, IValuePtr>>()> Params;
        const char* Name;
    } forms[] = {
        { &yearly, &yearly, [&yearly] { return yearly.GetDataParams(); }, "TPF_PayrollYearly.PF_PayrollYearly" },
        { &contrib, &contrib, [&contrib] { return contrib.GetDataParams(); }, "TPF_PayrollContribInfo.PF_PayrollContribInfo" },
    };
    for (const auto& f : forms) {
        auto* target = f.Form->findChild<TDragDropTarget*>();
        ASSERT_TRUE(target) << f.Name;
        EXPECT_EQ(target->TargetName(), QLatin1String(f.Name));
        EXPECT_TRUE(target->Accepts(QStringLiteral("TBF_Employee"), QStringLiteral("gv"))) << f.Name;
        f.Target->SetLookupValue(QStringLiteral("HR_Employee"), { QStringLiteral("R02") });
        f.Target->SetLookupValue(QStringLiteral("HR_Employee"), { QStringLiteral("R01"), QStringLiteral("R02") });
        f.Target->SetLookupValue(QStringLiteral("HR_Nothing"), { QStringLiteral("R03") });
        const QStringList params = ReportParamsText(f.Params());
        EXPECT_TRUE(params.contains(QStringLiteral("Employee=[R01,R02]")) || params.contains(QStringLiteral("Employee=[R02,R01]")))
            << params.join(u' ').toStdString();
    }
}

// Run as a clerk: the gross pay of the twelve months to March 2024, one row
// per employee headed by his name (the code hidden), the months captioned
// by the processor, the footer summing each month; printed, page 1 carries
// the type, the names and the grand total the processor gives.
TEST_F(PayrollReports, TheYearlyReportShowsAndPrintsTheMonthsOfTheChosenFigure)
{
    auto window = Window(TSetup_Payroll::NewReport_Payroll_Yearly());
    auto* form = window->ReportRun().ParamForm();
    ASSERT_TRUE(form);
    form->findChild<QComboBox*>(QStringLiteral("edReportType"))->setCurrentText(QStringLiteral("Yearly Gross Pay"));
    form->findChild<QSpinBox*>(QStringLiteral("edMonth"))->setValue(3);
    window->Run();
    ASSERT_TRUE(Dialogs->Texts().isEmpty()) << Dialogs->Texts().join(" | ").toStdString();
    QWidget* data = window->DataForm();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->windowTitle(), "Payroll Yearly Gross Pay");
    TGridModel* model = ReportGridModel(data, "gvRestricted");
    ASSERT_TRUE(model);
    EXPECT_EQ(ShownCaptions(*model), QStringList({ "Name", "Apr-2023", "May-2023", "Jun-2023", "Jul-2023", "Aug-2023", "Sep-2023", "Oct-2023", "Nov-2023",
                                         "Dec-2023", "Jan-2024", "Feb-2024", "Mar-2024", "Total" }));
    ASSERT_EQ(model->RowCount(), 3);
    EXPECT_EQ(model->FooterText(model->ColumnOf(QStringLiteral("Name"))), "Count = 3");
    const IDataProcessorPtr dp = window->ReportRun().DataProcessor();
    const Currency total = MainSum(dp, QStringLiteral("Total"));
    EXPECT_GT(total, Currency());
    EXPECT_EQ(model->FooterValue(model->ColumnOf(QStringLiteral("Total"))).AsCurrency(), total);
    EXPECT_EQ(model->FooterValue(model->ColumnOf(QStringLiteral("m11"))).AsCurrency(), MainSum(dp, QStringLiteral("m11")));
    window->Pages()->setCurrentIndex(0);
    TOffscreenKit::SavePng(window.get(), QStringLiteral("Payroll.Yearly.GrossPay.DF"));

    QString page = PrintedPage(*window, QStringLiteral("Payroll.Yearly.GrossPay.Page1"));
    EXPECT_TRUE(page.contains(QLatin1String("Yearly Gross Pay"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QLatin1String("Apr-2023 till Mar-2024")));
    for (const auto& [code, name] : kReportsPeople)
        EXPECT_TRUE(page.contains(QString::fromUtf8(name))) << name;
    EXPECT_TRUE(page.contains(Money(total))) << Money(total).toStdString() << "\n" << page.toStdString();

    // Grouped by nothing: one row of the months and the total; the footer
    // keeps the months' sums (the one row needs no count).
    form->findChild<QListWidget*>(QStringLiteral("edGroupSort"))->item(0)->setCheckState(Qt::Unchecked);
    window->Run();
    model = ReportGridModel(window->DataForm(), "gvRestricted");
    ASSERT_TRUE(model);
    EXPECT_EQ(ShownCaptions(*model).size(), 13);
    EXPECT_EQ(ShownCaptions(*model).first(), "Apr-2023");
    ASSERT_EQ(model->RowCount(), 1);
    EXPECT_EQ(model->FooterValue(model->ColumnOf(QStringLiteral("m11"))).AsCurrency(), MainSum(window->ReportRun().DataProcessor(), QStringLiteral("m11")));
    EXPECT_EQ(model->Value(0, model->ColumnOf(QStringLiteral("Total"))).AsCurrency(), total);
}

// A yearly listing of deductions or contributions states them as the
// payslip does: amounts, on the grid, under it and on the printed page; a
// listing of pay keeps its sign.
TEST_F(PayrollReports, AYearlyListingOfDeductionsStatesThemAsAmounts)
{
    for (const auto& [type, deduction] : { std::pair { "Yearly Employee EPF", true }, std::pair { "Yearly Employer SOCSO", true },
             std::pair { "Yearly Gross Deduct", true }, std::pair { "Yearly Gross Pay", false } }) {
        SCOPED_TRACE(type);
        auto window = Window(TSetup_Payroll::NewReport_Payroll_Yearly());
        QWidget* form = window->ReportRun().ParamForm();
        form->findChild<QComboBox*>(QStringLiteral("edReportType"))->setCurrentText(QLatin1String(type));
        form->findChild<QSpinBox*>(QStringLiteral("edMonth"))->setValue(3);
        window->Run();
        TGridModel* model = ReportGridModel(window->DataForm(), "gvRestricted");
        ASSERT_TRUE(model);
        const IDataProcessorPtr dp = window->ReportRun().DataProcessor();
        const Currency kept = MainSum(dp, QStringLiteral("Total"));
        ASSERT_NE(kept, Currency());
        EXPECT_EQ(kept < Currency(), deduction) << "the payroll's sign";
        const Currency stated = deduction ? -kept : kept;
        const int total = model->ColumnOf(QStringLiteral("Total"));
        EXPECT_EQ(model->FooterText(total), Money(stated));
        for (int r = 0; r < model->RowCount(); ++r)
            EXPECT_FALSE(model->DisplayText(r, total).startsWith(u'-')) << model->DisplayText(r, total).toStdString();
        const QString page = PrintedPage(*window, QStringLiteral("Payroll.Yearly.Deductions.Page1"));
        EXPECT_TRUE(page.contains(Money(stated))) << page.toStdString();
        EXPECT_FALSE(page.contains(QLatin1String(" -"))) << page.toStdString();
    }
}

// A yearly listing asked without its year and month is refused in the
// processor's words, told once, and the data form is shown nothing.
TEST_F(PayrollReports, AYearlyListingWithoutItsMonthIsRefusedOnce)
{
    TPF_PayrollYearly form;
    auto window = Window(form.ReportSetup(QStringLiteral("Yearly Wages")));
    EXPECT_THROW(window->Run(), std::exception);
    ASSERT_TRUE(Dialogs->Texts().isEmpty());
    auto shown = TReportWindow::NewReportWindow(QStringLiteral("Payroll.Yearly.Wages"), form.ReportSetup(QStringLiteral("Yearly Wages")), nullptr, nullptr, true);
    ASSERT_TRUE(shown);
    EXPECT_EQ(Dialogs->Texts(), QStringList({ "Year and month must be given" }));
    EXPECT_FALSE(shown->ReportRun().DataProcessor());
    delete shown;
}

// The program's document area, as the running program has it.
class TReportDocuments final : public TInterfacedObject, public virtual IAppDocuments {
public:
    QWidget* OpenDocument(const QString&) override { return nullptr; }
    QWidget* AddDocument(const QString& formId, QWidget* form) override
    {
        Added << formId;
        Forms.emplace_back(form);
        return form;
    }
    QStringList Added;
    std::vector<std::unique_ptr<QWidget>> Forms;
};

// A report opened by a screen that names no program window (a pay sheet's
// report, a tile) opens as every other one does: a document of the
// program's window, never a window of its own.
TEST_F(PayrollReports, AReportOpensAsADocumentOfTheProgramWhoeverOpensIt)
{
    const auto documents = std::make_shared<TReportDocuments>();
    const IAppDocumentsPtr before = TAppDocuments::Current();
    TAppDocuments::SetCurrent(documents);
    TPF_PayrollYearly form;
    TReportWindow* shown = TReportWindow::NewReportWindow(QStringLiteral("Payroll.Yearly.Wages"), form.ReportSetup(QStringLiteral("Yearly Wages")),
        nullptr, nullptr, false);
    TAppDocuments::SetCurrent(before);
    ASSERT_TRUE(shown);
    EXPECT_EQ(documents->Added, QStringList { "Payroll.Yearly.Wages" });
    EXPECT_FALSE(shown->isVisible()) << "shown as a window of its own";
}

// A yearly listing of each kind as the year tile opens it: headed by the
// employee's name, the code hidden; Code, Contrib and Tax Code only where
// the kind has them; ContribAttr 133 shown as EPF, PCB and EIS; the
// footer counts the rows and sums the amounts; a year without pay is an
// empty grid of count 0 and sum 0.00.
TEST_F(PayrollReports, YearlyListingsShowEveryItemOfTheirKindByName)
{
    const struct {
        IReportSetupPtr (*Setup)();
        const char* PIType;
        int Year;
        int Rows;
        bool Code, Contrib, TaxCode;
    } cases[] = {
        { &TSetup_Payroll::NewReport_YearlyWages, "WA", 2024, 7, true, true, false },
        { &TSetup_Payroll::NewReport_YearlyAllowance, "AL", 2024, 1, true, true, true },
        { &TSetup_Payroll::NewReport_YearlyTaxDeduction, "TD", 2024, 0, true, false, false },
        { &TSetup_Payroll::NewReport_YearlyDirector, "DT", 2024, 0, false, true, false },
        { &TSetup_Payroll::NewReport_YearlyWages, "WA", 2023, 0, true, true, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.PIType) + " " + std::to_string(c.Year));
        auto opening = TCatalog_Values::New();
        opening->Add(QStringLiteral("Year"), TValueInteger::New(c.Year));
        opening->Add(QStringLiteral("PIType"), TValueString::New(QLatin1String(c.PIType)));
        auto window = Window(c.Setup(), opening);
        window->Run();
        ASSERT_TRUE(Dialogs->Texts().isEmpty()) << Dialogs->Texts().join(" | ").toStdString();
        TGridModel* model = ReportGridModel(window->DataForm(), "gvRestricted");
        ASSERT_TRUE(model);
        ASSERT_EQ(model->RowCount(), c.Rows);
        ASSERT_GT(model->columnCount(), 0);
        EXPECT_EQ(model->Column(0).FieldName, "Employee.Name");
        EXPECT_FALSE(model->Column(model->ColumnOf(QStringLiteral("Employee"))).Visible);
        EXPECT_TRUE(model->Column(model->ColumnOf(QStringLiteral("Employee"))).Customisable);
        EXPECT_EQ(model->ColumnOf(QStringLiteral("Code")) >= 0, c.Code);
        EXPECT_EQ(model->ColumnOf(QStringLiteral("ContribAttr")) >= 0, c.Contrib);
        EXPECT_EQ(model->ColumnOf(QStringLiteral("TaxCode")) >= 0, c.TaxCode);
        const int amount = model->ColumnOf(QStringLiteral("Amount"));
        const int counted = c.Code && QByteArray(c.PIType) != "TD" ? model->ColumnOf(QStringLiteral("Code")) : 0;
        EXPECT_EQ(model->FooterText(counted), QStringLiteral("Count = %1").arg(c.Rows));
        EXPECT_EQ(model->FooterValue(amount).AsCurrency(), MainSum(window->ReportRun().DataProcessor(), QStringLiteral("Amount")));
        if (c.Rows == 0) {
            EXPECT_EQ(model->FooterText(amount), "0.00");
        }
        if (QByteArray(c.PIType) == "AL") {
            EXPECT_EQ(model->DisplayText(0, 0), "Aminah binti Ali");
            EXPECT_EQ(model->DisplayText(0, model->ColumnOf(QStringLiteral("ContribAttr"))), "EPF, PCB, EIS");
            window->Pages()->setCurrentIndex(0);
    TOffscreenKit::SavePng(window.get(), QStringLiteral("Payroll.Trans.Yearly.Allowance.DF"));
        }
        if (QByteArray(c.PIType) == "WA" && c.Year == 2024) {
            const QString page = PrintedPage(*window, QStringLiteral("Payroll.Trans.Yearly.Wages.Page1"));
            EXPECT_TRUE(page.contains(QLatin1String("Tan Wei Ming"))) << page.toStdString();
            EXPECT_TRUE(page.contains(Money(MainSum(window->ReportRun().DataProcessor(), QStringLiteral("Amount"))))) << page.toStdString();
            // The default wages item shows and prints as no code.
            const int code = model->ColumnOf(QStringLiteral("Code"));
            int defaults = 0;
            for (int r = 0; r < model->RowCount(); ++r)
                if (IsDefaultCode(model->Value(r, code).AsString())) {
                    ++defaults;
                    EXPECT_EQ(model->DisplayText(r, code), QString()) << r;
                }
            EXPECT_GT(defaults, 0);
            EXPECT_FALSE(page.contains(QLatin1String("----"))) << page.toStdString();
        }
    }
}

// The pending listing's parameters in order: the date range of the working
// month, sent even when unticked (the edits greyed out), every sort name in
// the list's order, the report type last.
TEST_F(PayrollReports, ThePendingListingFormSendsItsRangeEvenWhenOff)
{
    TPF_PendingPayrollListing form;
    ASSERT_EQ(form.ReportTypes().size(), 18);
    EXPECT_EQ(form.ReportType()->currentText(), "Pending Payroll");
    EXPECT_EQ(TReportSetup::Text(*form.ReportSetup(QStringLiteral("Pending Optional Tax Relief"))),
        "|PendingPayrollListing.TaxDeduction.DF|PendingPayrollListing.TaxDeduction.DP|{1593C35B-BB3E-403F-899D-7F296780EA8A}");
    EXPECT_EQ(TReportSetup::Text(*form.ReportSetup(QStringLiteral("Pending Payroll"))),
        "|PendingPayrollListing.DF|PendingPayrollListing.DP|{1593C35B-BB3E-403F-899D-7F296780EA8A}");
    form.SelectDate()->setChecked(false);
    EXPECT_FALSE(form.DateFrom()->isEnabled());
    EXPECT_FALSE(form.DateTo()->isEnabled());
    const QStringList params = ReportParamsText(form.GetDataParams());
    ASSERT_EQ(params.size(), 13);
    EXPECT_EQ(params.mid(0, 3).join(u' ').left(16), "SelectDate=false");
    EXPECT_TRUE(params[1].startsWith("DateFrom=") && params[1] != "DateFrom=") << params[1].toStdString();
    EXPECT_EQ(params.mid(3, 8), QStringList({ "Employee=[]", "Branch=[]", "Department=[]", "Group=[]", "Category=[]", "Project=[]", "Job=[]", "Task=[]" }));
    EXPECT_EQ(params[11], "SortBy=PostDate;Employee;Name;Branch;Department;HRGroup;Category;Project;Job;Task");
    EXPECT_EQ(params[12], "ReportType=Pending Payroll");
    const auto values = form.GetDataParams();
    EXPECT_EQ(values[1].second->AsVariant().AsDateTime().ToDate(), QDate(2024, 3, 1));
    EXPECT_EQ(values[2].second->AsVariant().AsDateTime().ToDate(), QDate(2024, 3, 31));
    form.SelectDate()->setChecked(true);
    form.resize(TOffscreenKit::CaptureSize);
    TOffscreenKit::SavePng(&form, QStringLiteral("PendingPayrollListing.PF"));
}

// Every kind listed: each row's Type by its text, the footer counting the
// rows. A double click opens the item in its kind's pending grid titled by
// kind and employee, for its post date and that item alone; another item
// of the same employee and kind brings that window back instead of a
// second one.
TEST_F(PayrollReports, APendingItemOpensInItsGridOnceByKindAndEmployee)
{
    auto window = Window(TSetup_Payroll::NewReport_PendingPayrollListing());
    window->Run();
    ASSERT_TRUE(Dialogs->Texts().isEmpty()) << Dialogs->Texts().join(" | ").toStdString();
    TGridView* grid = window->DataForm()->findChild<TGridView*>(QStringLiteral("gv"));
    ASSERT_TRUE(grid && grid->Model());
    TGridModel* model = grid->Model();
    ASSERT_EQ(model->RowCount(), 3);
    EXPECT_EQ(model->FooterText(model->ColumnOf(QStringLiteral("PIType"))), "Count = 3");
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(model->DisplayText(row, model->ColumnOf(QStringLiteral("PIType"))), "Allowance");
    window->Pages()->setCurrentIndex(0);
    TOffscreenKit::SavePng(window.get(), QStringLiteral("PendingPayrollListing.DF"));
    const QString page = PrintedPage(*window, QStringLiteral("PendingPayrollListing.Page1"));
    EXPECT_TRUE(page.contains(QLatin1String("Pending Payroll"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QLatin1String("260.00"))) << page.toStdString();

    const auto rowOf = [model](int64_t key) {
        for (int row = 0; row < model->RowCount(); ++row)
            if (model->Value(row, QStringLiteral("TransKey")).AsInt64() == key)
                return row;
        return -1;
    };
    const auto openSets = [] {
        std::vector<TGridFormSet*> sets;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* set = qobject_cast<TGridFormSet*>(w))
                sets.push_back(set);
        return sets;
    };
    ASSERT_TRUE(openSets().empty());
    emit grid->Table()->doubleClicked(model->index(rowOf(Pending[0]), 0));
    ASSERT_TRUE(Dialogs->Texts().isEmpty()) << Dialogs->Texts().join(" | ").toStdString();
    auto sets = openSets();
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0]->windowTitle(), "Pending Allowance: Aminah binti Ali");
    ASSERT_TRUE(sets[0]->Model());
    ASSERT_EQ(sets[0]->Model()->RowCount(), 1);
    EXPECT_EQ(sets[0]->Model()->Value(0, QStringLiteral("TransKey")).AsInt64(), Pending[0]);
    sets[0]->resize(TOffscreenKit::CaptureSize);
    TOffscreenKit::SavePng(sets[0], QStringLiteral("PendingPayrollListing.Opened"));
    // The filter holds when the set shows its rows again.
    sets[0]->SetColumns({});
    EXPECT_EQ(sets[0]->Model()->RowCount(), 1);

    emit grid->Table()->doubleClicked(model->index(rowOf(Pending[1]), 0));
    EXPECT_EQ(openSets().size(), 1u);
    emit grid->Table()->doubleClicked(model->index(rowOf(Pending[2]), 0));
    sets = openSets();
    ASSERT_EQ(sets.size(), 2u);
    QStringList titles { sets[0]->windowTitle(), sets[1]->windowTitle() };
    titles.sort();
    EXPECT_EQ(titles, QStringList({ "Pending Allowance: Aminah binti Ali", "Pending Allowance: Tan Wei Ming" }));
}

// The contribution information: the runs chosen (the opener's) and the
// ticked sort names; its data form heads each employee by name and shows,
// for the one stood on, the split over the contribution kinds; printed,
// page 1 carries the totals.
TEST_F(PayrollReports, ContributionInfoSplitsTheEmployeeStoodOn)
{
    {
        TPF_PayrollContribInfo form;
        auto values = TCatalog_Values::New();
        values->Add(QStringLiteral("PRKey"), TValueInt64::New(AllowanceRun));
        form.VisitCatalogIntf(values);
        EXPECT_EQ(ReportParamsText(form.GetDataParams()),
            QStringList({ QStringLiteral("PRKey=[%1]").arg(AllowanceRun), "Employee=[]", "Branch=[]", "Department=[]", "Group=[]", "Category=[]", "Project=[]",
                "Job=[]", "Task=[]", "SortBy=" }));
        form.SortBy()->item(1)->setCheckState(Qt::Checked);
        EXPECT_EQ(ReportParamsText(form.GetDataParams()).last(), "SortBy=Name");
        form.resize(TOffscreenKit::CaptureSize);
        TOffscreenKit::SavePng(&form, QStringLiteral("Payroll.Contrib.Info.PF"));
    }
    auto opening = TCatalog_Values::New();
    opening->Add(QStringLiteral("PRKey"), TValueInt64::New(AllowanceRun));
    auto window = Window(TSetup_Payroll::NewReport_Payroll_ContribInfo(), opening);
    window->Run();
    ASSERT_TRUE(Dialogs->Texts().isEmpty()) << Dialogs->Texts().join(" | ").toStdString();
    TGridModel* main = ReportGridModel(window->DataForm(), "gvRestrictedMain");
    TGridModel* detail = ReportGridModel(window->DataForm(), "gvRestrictedDetail");
    ASSERT_TRUE(main && detail);
    // The run that took the allowance paid the first employee alone.
    ASSERT_EQ(main->RowCount(), 1);
    EXPECT_EQ(main->Column(0).FieldName, "Employee.Name");
    EXPECT_EQ(main->DisplayText(0, 0), "Aminah binti Ali");
    EXPECT_EQ(main->FooterText(0), "Count = 1");
    auto* table = window->DataForm()->findChild<TGridView*>(QStringLiteral("gvRestrictedMain"));
    int r01 = -1;
    for (int row = 0; row < main->RowCount(); ++row)
        if (main->Value(row, QStringLiteral("Employee")).AsString() == QLatin1String("R01"))
            r01 = row;
    ASSERT_GE(r01, 0);
    table->SetCurrentRow(r01);
    ASSERT_EQ(detail->RowCount(), 8);
    const int kind = detail->ColumnOf(QStringLiteral("ContribAttr"));
    QStringList kinds;
    for (int row = 0; row < 8; ++row)
        kinds << detail->DisplayText(row, kind);
    EXPECT_EQ(kinds, QStringList({ "EPF", "SOCSO", "PCB", "EA", "HRDF", "OT", "PCB (A)", "EIS" }));
    // The allowance counts for EPF, PCB and EIS, not for SOCSO.
    const int allowance = detail->ColumnOf(QStringLiteral("Allowance"));
    EXPECT_EQ(detail->DisplayText(0, allowance), "250.00");
    EXPECT_EQ(detail->DisplayText(1, allowance), "0.00");
    EXPECT_EQ(detail->DisplayText(7, allowance), "250.00");
    window->Pages()->setCurrentIndex(0);
    TOffscreenKit::SavePng(window.get(), QStringLiteral("Payroll.Contrib.Info.DF"));
    // No row stood on: no split.
    table->Table()->selectionModel()->clearCurrentIndex();
    EXPECT_EQ(detail->RowCount(), 0);
    const QString page = PrintedPage(*window, QStringLiteral("Payroll.Contrib.Info.Page1"));
    EXPECT_TRUE(page.contains(QLatin1String("Contribution Info"))) << page.toStdString();
    EXPECT_TRUE(page.contains(Money(MainSum(window->ReportRun().DataProcessor(), QStringLiteral("Wages"))))) << page.toStdString();
}

// Print... lays the yearly individual report out by batches of employees:
// the pages it prints are the document of the whole run the preview shows,
// page for page, the employees apart or merged into one listing. Batch
// Export writes the same document, one file (its rows have no "Employee"
// to split by, which once refused the export).
TEST_F(PayrollReports, TheYearlyIndividualReportPrintsWhatItPreviews)
{
    for (const bool merged : { false, true }) {
        SCOPED_TRACE(merged ? "merged" : "apart");
        auto window = Window(TSetup_Payroll::NewReport_Payroll_Yearly_Individual());
        QWidget* form = window->ReportRun().ParamForm();
        ASSERT_TRUE(form);
        form->findChild<QSpinBox*>(QStringLiteral("edMonth"))->setValue(3);
        form->findChild<QCheckBox*>(QStringLiteral("edMergeReport"))->setChecked(merged);
        window->Run();
        ASSERT_TRUE(Dialogs->Texts().isEmpty()) << Dialogs->Texts().join(" | ").toStdString();
        TReportRenderer renderer(window->ReportRun().Template(), window->ReportRun().DataProcessor()->GetDataItems());
        const QString previewed = QDir(Dir.path()).filePath(QStringLiteral("previewed.pdf"));
        const int pages = renderer.WritePdf(previewed);
        EXPECT_EQ(pages, merged ? 1 : 3);
        const QString printed = QDir(Dir.path()).filePath(QStringLiteral("printed.pdf"));
        {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printed);
            EXPECT_EQ(window->Print(printer), pages);
        }
        EXPECT_EQ(ReportPdf::Pages(printed), pages);
        // The same texts in the same order (the printer's finer resolution
        // moves a column by a blank in the text read back).
        EXPECT_EQ(ReportPdf::Text(printed).simplified().toStdString(), ReportPdf::Text(previewed).simplified().toStdString());
        QTemporaryDir folder;
        const TReportBatchResult exported = window->BatchExport(folder.path());
        ASSERT_TRUE(exported.Ok()) << exported.Error.toStdString();
        ASSERT_EQ(exported.Written, QStringList { "Payroll Yearly Individual.pdf" });
        const QString file = QDir(folder.path()).filePath(exported.Written[0]);
        EXPECT_EQ(ReportPdf::Pages(file), pages);
        EXPECT_EQ(ReportPdf::Text(file).toStdString(), ReportPdf::Text(previewed).toStdString());
        EXPECT_TRUE(ReportPdf::PagePng(file, merged ? 1 : 2,
            QDir(TOffscreenKit::ScreenshotDirectory()).filePath(merged ? QStringLiteral("Payroll.Yearly.Individual.Exported.Merged")
                                                                       : QStringLiteral("Payroll.Yearly.Individual.Exported.Page2")),
            80));
    }
}

// The yearly individual report (of the report screens' package): its
// parameters in order; one employee's lines under their groups; a double
// click on March, when he was paid twice, asks "Select Payroll", and both
// runs chosen open two pay sheets.
TEST_F(PayrollReports, TheYearlyIndividualReportDrillsDownToTheMonthsPaySheets)
{
    auto window = Window(TSetup_Payroll::NewReport_Payroll_Yearly_Individual());
    QWidget* form = window->ReportRun().ParamForm();
    ASSERT_TRUE(form);
    auto* params = dynamic_cast<IReportParamForm*>(form);
    ASSERT_TRUE(params);
    form->findChild<QSpinBox*>(QStringLiteral("edMonth"))->setValue(3);
    EXPECT_EQ(ReportParamsText(params->GetDataParams()),
        QStringList({ "Employee=[]", "Branch=[]", "Department=[]", "Group=[]", "Category=[]", "Project=[]", "Job=[]", "Task=[]", "Year=2024", "Month=3",
            "SortBy=", "MergeReport=false" }));
    TOffscreenKit::SavePng(form, QStringLiteral("Payroll.Yearly.Individual.PF"));
    window->Run();
    ASSERT_TRUE(Dialogs->Texts().isEmpty()) << Dialogs->Texts().join(" | ").toStdString();
    QWidget* data = window->DataForm();
    auto* employees = data->findChild<TGridView*>(QStringLiteral("gv"));
    auto* lines = data->findChild<QTreeWidget*>(QStringLiteral("gvMainRestricted"));
    ASSERT_TRUE(employees && employees->Model() && lines);
    ASSERT_EQ(employees->Model()->RowCount(), 3);
    int r01 = -1;
    for (int row = 0; row < 3; ++row)
        if (employees->Model()->Value(row, QStringLiteral("Code")).AsString() == QLatin1String("R01"))
            r01 = row;
    employees->SetCurrentRow(r01);
    ASSERT_GT(lines->topLevelItemCount(), 1);
    EXPECT_EQ(lines->topLevelItem(0)->text(0), "Earning");
    EXPECT_TRUE(lines->topLevelItem(0)->font(0).bold());
    EXPECT_EQ(lines->headerItem()->text(12), "Mar-2024");
    window->Pages()->setCurrentIndex(0);
    TOffscreenKit::SavePng(window.get(), QStringLiteral("Payroll.Yearly.Individual.DF"));
    // The work units in place of the amounts, and back.
    auto* workUnits = data->findChild<QCheckBox*>(QStringLiteral("cbShowWorkUnit"));
    ASSERT_TRUE(workUnits);
    workUnits->setChecked(true);
    EXPECT_TRUE(lines->isColumnHidden(12));
    EXPECT_FALSE(lines->isColumnHidden(24));
    EXPECT_EQ(lines->headerItem()->text(24), "Mar-2024 (Work Unit)");
    workUnits->setChecked(false);
    EXPECT_FALSE(lines->isColumnHidden(12));
    EXPECT_TRUE(lines->isColumnHidden(26));
    const QString page = PrintedPage(*window, QStringLiteral("Payroll.Yearly.Individual.Page1"));
    EXPECT_TRUE(page.contains(QLatin1String("Payroll Yearly Individual Pay"))) << page.toStdString();

    QStringList chosen;
    Dialogs->OnDialog(QStringLiteral("fmSelectPayroll"), [&chosen](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Select Payroll");
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("lbPayroll"));
        for (int i = 0; list && i < list->count(); ++i) {
            chosen << list->item(i)->text();
            list->item(i)->setSelected(true);
        }
        return true;
    });
    const auto paySheets = [] {
        QStringList titles;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowTitle().startsWith(QLatin1String("PaySheet - ")) && w->isVisible())
                titles << w->windowTitle();
        titles.sort();
        return titles;
    };
    // Total and a month without a second run: nothing asked.
    emit lines->itemDoubleClicked(lines->topLevelItem(1), 25);
    EXPECT_TRUE(Dialogs->DialogsShown().isEmpty());
    emit lines->itemDoubleClicked(lines->topLevelItem(1), 12);
    EXPECT_EQ(Dialogs->DialogsShown(), QStringList({ "fmSelectPayroll" }));
    chosen.sort();
    EXPECT_EQ(chosen, QStringList({ "March 2024", "Mid March 2024" }));
    EXPECT_EQ(paySheets(), QStringList({ "PaySheet - Aminah binti Ali [R01] - March 2024", "PaySheet - Aminah binti Ali [R01] - Mid March 2024" }))
        << Dialogs->Texts().join(" | ").toStdString();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowTitle().startsWith(QLatin1String("PaySheet - ")))
            w->close();
}
