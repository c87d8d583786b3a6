// The HR screens through the built package, offscreen, over the verification
// programs' company with employees paid by a real March run, signed in as its
// first user (the rights first start grants) or as a clerk without the
// wages right: the package serves what the program's tables give it, the
// commands open their form sets, the employee list and editor show and save
// what they should, a code table's list and editor, the navigator, the
// change history, the branch map and the history listing printed.

#include "HR.UI.Fixture.h"

#include <QtCore/QScopeGuard>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QTableView>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>

#include "Employee.BF.h"
#include "SmartCard.Reader.h"
#include "UI.ResStr.h"
#include "Employee.EF.h"
#include "Lookup.Edit.h"
#include "Picture.Edit.h"
#include "Rich.Text.Edit.h"
#include "Payroll.MY.Common.h"
#include "Payroll.ResStr.HR.h"

#include "Report.Access.h"

namespace {
TTestCompany& kHRUICompany [[maybe_unused]] = AddTestCompany();
} // namespace

// The package serves every form and provider the program's tables give it,
// and its list is theirs; the setups name the screens' objects.
TEST_F(HRScreens, ThePackageServesTheNamesOfTheProgramsTables)
{
    QStringList forms, providers;
    for (const auto& list : ScreenNameLists()) {
        if (list.PackageFileName != kHRUIPackage)
            continue;
        for (const QString& name : list.Names)
            (list.Kind == PackageKind::Form ? forms : providers) << name;
    }
    ASSERT_EQ(forms.size(), 30);
    ASSERT_EQ(providers.size(), 22);
    QStringList served = TFormFactoryCatalog::FormList(kHRUIPackage);
    served.sort();
    QStringList named = forms;
    named.sort();
    EXPECT_EQ(served, named);
    for (const QString& id : forms) {
        std::unique_ptr<QWidget> form(TFormFactoryCatalog::New(id, nullptr));
        ASSERT_TRUE(form) << id.toStdString();
        EXPECT_EQ(TIDComponent::IDOf(form.get()), id);
    }
    // Each provider hands over its key field: a loan's own key, else the code.
    TReportParamsContext selection;
    selection.Codes = QStringList { "7", "9" };
    for (const QString& name : providers) {
        const auto params = TReportParamsProviders::Params(name, selection);
        const QString key = name.startsWith(QLatin1String("HR.Loan.")) ? QStringLiteral("AutoKey") : QStringLiteral("Code");
        ASSERT_TRUE(params->Contains(key)) << name.toStdString();
    }

    const auto employee = TSetup_HR::NewEmployee();
    EXPECT_EQ(employee.ClientModule, "HR.Employee.DSC");
    EXPECT_EQ(employee.DataSets.size(), 8u);
    EXPECT_EQ(employee.DataSets.front(), (std::pair<QString, QString>("Main", "HR.Employee.UI.BO")));
    EXPECT_EQ(TSetup_HR::NewLoan().DataSets.front().second, "HR.Loan.UI.BO");
    EXPECT_EQ(TSetup_HR::NewLoan().KeyField, "AutoKey");
    EXPECT_EQ(TSetup_HR::NewGroup().Caption, "Group");
    EXPECT_EQ(TSetup_HR::NewHistoryType().BrowseParamsProvider, "HR.History.Type.Browse.Params.Report");
    EXPECT_EQ(TSetup_HR::NewBranch().ReportGroup, "{4D7FDBE6-7C04-4A39-A425-25726901BE92}");
    EXPECT_EQ(TSetup_HR::NewReport_HistoryListing()->DataProcessorID(), "HR.HistoryListing.DP");
    EXPECT_THROW(TSetup_HR::NewDocument(QStringLiteral("NewPayroll")), EKeyNotFound);
    // The reports' processors are guarded by the rights of their commands.
    for (const char* key : { "HR.Loan.Repayment.History.DP", "HR.HistoryListing.DP", "HR.Employee.DP", "HR.Branch.DP" })
        EXPECT_FALSE(TDataProcessorRights::RightOf(QLatin1String(key)).isEmpty()) << key;
}

// Every HR document prints its listing through a processor the program's
// tables serve: a document without one would fail as the clerk presses Print.
TEST(HRDocuments, EveryHRDocumentPrintsThroughAServedProcessor)
{
    const std::vector<QString>& served = HRDataProcessorNames();
    for (const THRDocumentRow& row : TSetup_HR::Documents()) {
        const TClassicFormSetSetup setup = TSetup_HR::NewDocument(QLatin1String(row.Function));
        EXPECT_NE(std::find(served.begin(), served.end(), setup.DataProcessor), served.end()) << row.Function << " prints through " << setup.DataProcessor.toStdString();
    }
}

// The thirteen HR commands of the program's table are the package's exports:
// a document's opens its form set on the browse form of the package under
// its own GUID, every time the same.
TEST_F(HRScreens, EveryHRCommandOpensItsScreen)
{
    auto documents = std::make_shared<THRUITestDocuments>();
    int commands = 0;
    for (const auto& entry : PayrollCommandTable()) {
        if (!entry.PackageFileName || QLatin1String(entry.PackageFileName) != QLatin1String("Tessaly.HRCommand.bpl"))
            continue;
        ++commands;
        TCommandCall call { QLatin1String(entry.Guid), documents, {} };
        TCommand_Package command(call.Guid, QLatin1String(entry.PackageFileName));
        const auto before = documents->Windows.size();
        const TCommandResult result = command.Execute(call);
        EXPECT_FALSE(result.NotInThisBuild()) << entry.Guid;
        if (entry.Kind == TCommandKind::Report) {
            // A report command's window becomes a document of its own.
            ASSERT_EQ(documents->Windows.size(), before + 1) << entry.Guid << " " << Dialogs->Texts().join(" | ").toStdString();
            EXPECT_TRUE(dynamic_cast<TReportWindow*>(documents->Windows.back().get())) << entry.Guid;
            continue;
        }
        ASSERT_EQ(documents->Windows.size(), before + 1) << entry.Guid << " " << Dialogs->Texts().join(" | ").toStdString();
        auto* set = dynamic_cast<TClassicFormSet*>(documents->Windows.back().get());
        ASSERT_TRUE(set) << entry.Guid;
        EXPECT_EQ(documents->Ids.back(), QLatin1String(entry.Guid));
        ASSERT_TRUE(set->BrowseForm()) << entry.Guid;
        EXPECT_EQ(set->BrowseGrid()->objectName(), "gv");
        EXPECT_EQ(QLatin1String(set->BrowseForm()->metaObject()->className()).mid(0, 4), QLatin1String("TBF_"));
    }
    EXPECT_EQ(commands, 13);
    EXPECT_TRUE(Dialogs->Texts().isEmpty()) << Dialogs->Texts().join(" | ").toStdString();
}

// The list's age and service year are those of the day the clerk works on,
// not the computer's: a working date a year on counts a year more.
TEST_F(HRScreens, TheEmployeeListCountsAgeAndServiceToTheWorkingDate)
{
    const TDateTime was = TAppSession::WorkingDate();
    const auto restore = qScopeGuard([&] { TAppSession::SetWorkingDate(was); });
    TAppSession::SetWorkingDate(TDateTime::EncodeDate(2025, 3, 15));
    TClassicFormSet set(TSetup_HR::NewEmployee(), TAppSession::Broker());
    set.OpenBrowse();
    ASSERT_TRUE(set.BrowseForm());
    TGridModel* model = set.BrowseGrid()->Model();
    EXPECT_EQ(Cell(model, QStringLiteral("H01"), "Age"), "35");
    EXPECT_EQ(Cell(model, QStringLiteral("H01"), "ServiceYear"), "2");
    EXPECT_EQ(Cell(model, QStringLiteral("H02"), "Age"), "41");
    EXPECT_EQ(Cell(model, QStringLiteral("H02"), "ServiceYear"), "5.17");
}

// The employee list: 88 columns, three shown, the computed ones right for
// today (15 March 2024) and read once a load; a user without the wages
// right has no wages column, not even one to choose.
TEST_F(HRScreens, TheEmployeeListShowsTheComputedColumnsAndHidesWagesWithoutTheRight)
{
    TClassicFormSet set(TSetup_HR::NewEmployee(), TAppSession::Broker());
    set.OpenBrowse();
    ASSERT_TRUE(set.BrowseForm());
    EXPECT_STREQ(set.BrowseForm()->metaObject()->className(), "TBF_Employee");
    TGridModel* model = set.BrowseGrid()->Model();
    ASSERT_TRUE(model);
    // 88 of the form's own and the company's added field, hidden, for the
    // user to show.
    ASSERT_EQ(model->Columns().size(), 89u);
    const int shoe = model->ColumnOf("SHOESIZE");
    ASSERT_EQ(shoe, 88);
    EXPECT_FALSE(model->Column(shoe).Visible);
    EXPECT_TRUE(model->Column(shoe).Customisable);
    QStringList shown;
    for (const auto& c : model->Columns())
        if (c.Visible)
            shown << c.Title();
    // What a clerk looks people up by is shown from the start.
    EXPECT_EQ(shown, QStringList({ "Code", "Name", "Active", "New IC", "Branch", "Department", "Join Date" }));
    EXPECT_FALSE(model->Column(model->ColumnOf("AutoKey")).Customisable);
    EXPECT_TRUE(model->Column(model->ColumnOf("Wages")).Customisable);

    const struct {
        const char* Code;
        const char* Age;
        const char* ServiceYear;
        const char* TaxCategory;
        const char* Checks;
    } rows[] = {
        { "H01", "34", "1", "C2.KA2", "age in months: March to March is 34; a year of service on the 10th; two children counted" },
        { "H02", "40", "4.17", "C2", "40 on the day; four years and two months; the category set by hand stands" },
        { "H03", "0", "0", "C2.K", "no dates: 0 and 0; married, spouse at home, no children" },
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Checks);
        ASSERT_GE(RowOf(model, QLatin1String(r.Code)), 0);
        EXPECT_EQ(Cell(model, QLatin1String(r.Code), "Age"), r.Age);
        EXPECT_EQ(Cell(model, QLatin1String(r.Code), "ServiceYear"), r.ServiceYear);
        EXPECT_EQ(Cell(model, QLatin1String(r.Code), "TaxCategory"), r.TaxCategory);
    }
    EXPECT_EQ(set.BrowseForm()->property("Loads").toInt(), 1);
    set.OpenBrowse();
    EXPECT_EQ(set.BrowseForm()->property("Loads").toInt(), 2) << "once a load, never a row";
    model = set.BrowseGrid()->Model(); // the list read again has a model of its own

    set.BrowseGrid()->SelectRows({ RowOf(model, "H02") });
    set.resize(TOffscreenKit::CaptureSize);
    // A hidden field is not read; showing its column reads the list again
    // with it, the columns as the user left them.
    EXPECT_TRUE(model->Value(RowOf(model, "H01"), QStringLiteral("Wages")).IsNull());
    for (const char* field : { "Age", "ServiceYear", "TaxCategory", "Wages" }) {
        set.BrowseGrid()->ChooseColumn(model->ColumnOf(QLatin1String(field)), true);
        model = set.BrowseGrid()->Model();
    }
    EXPECT_FALSE(model->Value(RowOf(model, "H01"), QStringLiteral("Wages")).IsNull());
    EXPECT_TRUE(model->Value(RowOf(model, "H01"), QStringLiteral("Email")).IsNull()) << "still hidden, still not read";
    shown.clear();
    for (const auto& c : model->Columns())
        if (c.Visible)
            shown << c.Title();
    EXPECT_EQ(shown, QStringList({ "Code", "Name", "Active", "New IC", "Branch", "Department", "Join Date", "Wages", "Tax Category", "Age", "Service Year" }));
    // The search box keeps the rows whose code, name or IC holds the text,
    // the IC's dashes aside; the list read again keeps the search.
    auto* search = set.BrowseForm()->findChild<QLineEdit*>(QStringLiteral("edSearch"));
    ASSERT_TRUE(search);
    const auto listed = [&] {
        QStringList out;
        for (int r = 0; r < set.BrowseGrid()->Model()->RowCount(); ++r)
            out << set.BrowseGrid()->Model()->Value(r, QStringLiteral("Code")).AsString();
        out.sort();
        return out;
    };
    for (const auto& [text, kept] : { std::pair { "ravi", QStringList { "H03" } }, std::pair { "h0", QStringList { "H01", "H02", "H03" } },
             std::pair { "900316-10", QStringList { "H01" } }, std::pair { "nobody", QStringList {} } }) {
        search->setText(QLatin1String(text));
        EXPECT_EQ(listed(), kept) << text;
    }
    search->setText(QStringLiteral("Lee"));
    set.OpenBrowse();
    EXPECT_EQ(listed(), QStringList { "H02" });
    search->clear();
    model = set.BrowseGrid()->Model();
    EXPECT_EQ(listed().size(), 3);
    set.BrowseGrid()->SelectRows({ RowOf(model, "H02") });
    EXPECT_FALSE(TOffscreenKit::SavePng(&set, "hr-employee-browse").isEmpty());
    EXPECT_FALSE(TOffscreenKit::SavePng(&set, "hr-employee-browse-1920", QSize(1920, 1080)).isEmpty());

    // Print hands the selected rows to the employee report, previewed with
    // its template.
    set.BrowseGrid()->SelectRows({ RowOf(model, "H01"), RowOf(model, "H03") });
    EXPECT_TRUE(TReportTemplates::Contains(TSetup_HR::NewEmployee().ReportGroup));
    const IDataProcessorPtr printed = set.Print();
    ASSERT_TRUE(printed);
    QStringList codes;
    const IMemDataSetPtr main = printed->GetDataItems().Get(QStringLiteral("Main"));
    for (main->First(); !main->Eof(); main->Next())
        codes << main->FieldByName(QStringLiteral("Code"))->AsString();
    EXPECT_EQ(codes, QStringList({ "H01", "H03" }));
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<TReportPreview*>(w))
            w->close();

    SignIn(ClerkWithoutWages());
    TClassicFormSet restricted(TSetup_HR::NewEmployee(), TAppSession::Broker());
    restricted.OpenBrowse();
    TGridModel* without = restricted.BrowseGrid()->Model();
    EXPECT_EQ(without->Columns().size(), 88u);
    EXPECT_LT(without->ColumnOf("Wages"), 0);
}

// The columns the list shows from the start are filled at its first read,
// the list opened or opened again, before any column is chosen.
TEST_F(HRScreens, TheEmployeeListFillsTheColumnsItShowsEachTimeItOpens)
{
    for (int open = 0; open < 2; ++open) {
        SCOPED_TRACE(open);
        TClassicFormSet set(TSetup_HR::NewEmployee(), TAppSession::Broker());
        set.OpenBrowse();
        TGridModel* model = set.BrowseGrid()->Model();
        ASSERT_TRUE(model);
        EXPECT_EQ(Cell(model, "H02", "Branch"), "Subang Jaya");
        EXPECT_EQ(Cell(model, "H02", "Department"), "OLD");
        EXPECT_EQ(Cell(model, "H01", "Department"), "Default Department");
        EXPECT_FALSE(Cell(model, "H01", "JoinDate").trimmed().isEmpty());
        EXPECT_EQ(Cell(model, "H01", "NewIC"), "900316-10-5544");
    }
}

// The list and a record, documents of the program's window, brought to the
// front after another screen changed an employee: both show the change,
// the list's chosen columns kept.
TEST_F(HRScreens, TheListAndARecordShowAChangeMadeElsewhere)
{
    QMdiArea area;
    area.setViewMode(QMdiArea::TabbedView);
    area.resize(TOffscreenKit::CaptureSize);
    area.show();
    TMDIDocumentHost host(&area);
    auto* list = new TClassicFormSet(TSetup_HR::NewEmployee(), TAppSession::Broker());
    list->OpenBrowse();
    ShowColumns(list->BrowseGrid(), { "Email" });
    host.Add(QStringLiteral("HR.Employee.List"), list);
    auto* record = new TClassicFormSet(TSetup_HR::NewEmployee(), TAppSession::Broker());
    record->OpenEntry(QStringLiteral("H02"));
    host.Add(QStringLiteral("HR.Employee.H02"), record);
    TOffscreenKit::ProcessEvents();
    const QString before = Stored(QStringLiteral("SELECT Name FROM HR_EMP WHERE Code = 'H02'"));
    const auto restore = qScopeGuard([&] { Db()->Execute(QStringLiteral("UPDATE HR_EMP SET Name = ? WHERE Code = 'H02'"), { before }); });
    Db()->Execute(QStringLiteral("UPDATE HR_EMP SET Name = 'Lee Mei Hua' WHERE Code = 'H02'"));
    for (QMdiSubWindow* w : area.subWindowList()) {
        area.setActiveSubWindow(w);
        TOffscreenKit::ProcessEvents();
    }
    EXPECT_EQ(Cell(list->BrowseGrid()->Model(), "H02", "Name"), "Lee Mei Hua");
    EXPECT_TRUE(list->BrowseGrid()->Model()->Column(list->BrowseGrid()->Model()->ColumnOf("Email")).Visible);
    auto* name = record->EntryForm()->findChild<QLineEdit*>(QStringLiteral("edName"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), "Lee Mei Hua");
    EXPECT_TRUE(Dialogs->Texts().isEmpty()) << Dialogs->Texts().join(" | ").toStdString();
}

// Code fields show what their lookups show for the code, in the list and
// beside the editor's boxes: a code table's description, the code itself
// where the lookup no longer lists it (a department closed); the EIS
// category by its name.
TEST_F(HRScreens, CodesShowTheirDescriptionsInTheListAndTheEditor)
{
    TClassicFormSet set(TSetup_HR::NewEmployee(), TAppSession::Broker());
    set.OpenBrowse();
    ASSERT_TRUE(set.BrowseGrid()->Model());
    TGridModel* model = ShowColumns(set.BrowseGrid(), { "Branch", "Department", "Contrib", "Frequency", "Nationality", "EISCategory", "EISType" });
    const QString foreign = TEISCategories::Instance().GetDescription(1);
    ASSERT_FALSE(foreign.isEmpty());
    const struct {
        const char* Code;
        const char* Field;
        QString Shown;
        const char* Checks;
    } cells[] = {
        { "H02", "Branch", "Subang Jaya", "a branch by its description" },
        { "H02", "Department", "OLD", "a closed department by its code" },
        { "H01", "Department", "Default Department", "the company's default department" },
        { "H01", "Contrib", "Default Contribution", "a payroll code by its description" },
        { "H01", "Frequency", "Default Frequency", "the pay frequency likewise" },
        { "H01", "Nationality", "Malaysia", "a nationality by the country's name" },
        { "H03", "EISCategory", foreign, "the EIS category by its name" },
        { "H03", "EISType", "No", "out of EIS" },
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(c.Checks);
        ASSERT_GE(model->ColumnOf(QLatin1String(c.Field)), 0) << c.Field;
        EXPECT_EQ(Cell(model, QLatin1String(c.Code), QLatin1String(c.Field)), c.Shown);
    }
    // The column is read only and sorts by what it shows.
    EXPECT_TRUE(model->Column(model->ColumnOf("Branch")).ReadOnly);

    set.OpenEntry(QStringLiteral("H02"));
    QWidget* form = set.EntryForm();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->findChild<QLabel*>("lbBranchText")->text(), "Subang Jaya");
    EXPECT_EQ(form->findChild<QLabel*>("lbDepartmentText")->text(), "OLD");
    // The closed department still shows in its box, and stays the value.
    auto* department = form->findChild<TLookupEdit*>("edDepartment");
    ASSERT_TRUE(department);
    EXPECT_EQ(department->Value(), "OLD");
    EXPECT_EQ(department->Combo()->placeholderText(), "OLD");
    EXPECT_EQ(form->findChild<QLabel*>("lbCategoryText")->text(), "Default Category");
    EXPECT_EQ(form->findChild<QLabel*>("lbNationalityText")->text(), "Malaysia");
    EXPECT_FALSE(form->findChild<QLabel*>("lbAttendanceRewardText")) << "a script's box shows its description itself";
    auto* pages = form->findChild<QTabWidget*>(QStringLiteral("pc"));
    pages->setCurrentWidget(form->findChild<QWidget*>(QStringLiteral("tsGrouping")));
    set.resize(TOffscreenKit::CaptureSize);
    EXPECT_FALSE(TOffscreenKit::SavePng(&set, "hr-employee-entry-grouping").isEmpty());

    // Another branch chosen: its description follows.
    ASSERT_TRUE(set.Entry().Execute(TEntryFormSet::Edit));
    auto* branch = form->findChild<TLookupEdit*>("edBranch");
    ASSERT_TRUE(branch);
    ASSERT_TRUE(branch->SetValue(QStringLiteral("----")));
    EXPECT_EQ(form->findChild<QLabel*>("lbBranchText")->text(), "Default Branch");
    EXPECT_EQ(set.Entry().Binder().Record()->GetFieldValue("Branch").AsString(), "----");
    EXPECT_EQ(set.Entry().Binder().Record()->GetFieldValue("Department").AsString(), "OLD") << "a box not touched writes nothing";
    ASSERT_TRUE(set.Entry().Execute(TEntryFormSet::Cancel));
    EXPECT_EQ(form->findChild<QLabel*>("lbBranchText")->text(), "Subang Jaya");

    set.OpenEntry(QStringLiteral("H03"));
    auto* eis = form->findChild<QComboBox*>("edEISCategory");
    ASSERT_TRUE(eis);
    EXPECT_EQ(eis->currentText(), foreign);
    EXPECT_EQ(eis->currentData().toString(), "1");
    EXPECT_EQ(eis->itemText(0), TEISCategories::Instance().GetItems().front().Description);
}

// The new identity card shows 6-2-4 in the list and the editor and is
// stored as its twelve digits; a deduction's kind of zakat is chosen only
// on a zakat row; the details' code columns pick from their lookups.
TEST_F(HRScreens, TheEditorMasksTheICAndOffersAZakatKindOnlyOnZakatRows)
{
    TClassicFormSet set(TSetup_HR::NewEmployee(), TAppSession::Broker());
    set.OpenBrowse();
    EXPECT_EQ(Cell(ShowColumns(set.BrowseGrid(), { "NewIC" }), "H01", "NewIC"), "900316-10-5544");

    set.OpenEntry(QStringLiteral("H01"));
    QWidget* form = set.EntryForm();
    auto* ic = form->findChild<QLineEdit*>("edNewIC");
    ASSERT_TRUE(ic);
    EXPECT_EQ(ic->displayText(), "900316-10-5544");
    ASSERT_TRUE(set.Entry().Execute(TEntryFormSet::Edit));
    const IBOPtr record = set.Entry().Binder().Record();
    for (const auto& [typed, stored, checks] : { std::tuple { "880702-14-5566", "880702145566", "typed whole: the digits stored" },
             std::tuple { "8807021", "8807021", "typed in part: the blanks left out" }, std::tuple { "", "", "cleared: nothing stored" } }) {
        SCOPED_TRACE(checks);
        ic->setText(QLatin1String(typed));
        emit ic->editingFinished();
        EXPECT_EQ(record->IsNull("NewIC") ? QString() : record->GetFieldValue("NewIC").AsString(), QLatin1String(stored));
    }
    EXPECT_TRUE(Dialogs->Texts().isEmpty()) << Dialogs->Texts().join(" | ").toStdString();
    // Too few digits for a birth date: the clerk is told in the system's
    // words, once (they name the box already: its caption is not put before
    // them again), and the box goes back to what the record holds.
    const QString cleared = ic->text();
    ic->setText(QStringLiteral("9001"));
    emit ic->editingFinished();
    EXPECT_EQ(Dialogs->Texts(), QStringList { FormatResString(rc_NewICIsIncomplete, { QStringLiteral("9001") }) });
    EXPECT_TRUE(record->IsNull("NewIC") || record->GetFieldValue("NewIC").AsString().isEmpty());
    EXPECT_EQ(ic->text(), cleared);
    // What the number gave shows at once.
    EXPECT_EQ(form->findChild<QComboBox*>("edGender")->currentText(), "Female");
    EXPECT_EQ(form->findChild<QLineEdit*>("edDOB")->text(), "02/07/1988");
    ASSERT_TRUE(set.Entry().Execute(TEntryFormSet::Cancel));
    EXPECT_EQ(Stored(QStringLiteral("SELECT NewIC FROM HR_EMP WHERE Code = 'H01'")), "900316105544");

    set.OpenEntry(QStringLiteral("H03"));
    form = set.EntryForm();
    auto* deductions = form->findChild<TGridView*>("gvDeduction");
    ASSERT_TRUE(deductions && deductions->Model());
    TGridModel* model = deductions->Model();
    ASSERT_EQ(model->RowCount(), 2);
    const int zakat = model->ColumnOf("DeductionAttr"), type = model->ColumnOf("DeductionType");
    ASSERT_GE(zakat, 0);
    ASSERT_GE(type, 0);
    EXPECT_FALSE(model->Column(zakat).Visible);
    EXPECT_FALSE(model->Column(type).Visible);
    int zakatRow = -1, generalRow = -1;
    for (int row = 0; row < model->RowCount(); ++row)
        (model->Value(row, QStringLiteral("PICode")).AsString() == QLatin1String("ZK") ? zakatRow : generalRow) = row;
    ASSERT_GE(zakatRow, 0);
    ASSERT_GE(generalRow, 0);
    EXPECT_EQ(model->DisplayText(zakatRow, type), "Zakat");
    EXPECT_EQ(model->DisplayText(zakatRow, zakat), "Pendapatan");
    EXPECT_EQ(model->DisplayText(generalRow, type), "General");
    ASSERT_TRUE(set.Entry().Execute(TEntryFormSet::Edit));
    model = deductions->Model();
    EXPECT_TRUE(model->flags(model->index(zakatRow, zakat)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model->flags(model->index(generalRow, zakat)) & Qt::ItemIsEditable) << "no zakat kind on a general deduction";
    EXPECT_FALSE(model->setData(model->index(generalRow, zakat), QStringLiteral("Harta"), Qt::EditRole));
    // The items pick from their lookups; the allowance's kind is the code's.
    EXPECT_TRUE(model->Column(model->ColumnOf("PICode")).Editor);
    for (const char* field : { "PA", "OT", "EA", "HRDF", "WorkUnit", "DateFrom", "DateTo" })
        EXPECT_GE(model->ColumnOf(QLatin1String(field)), 0) << field;
    TGridModel* allowances = form->findChild<TGridView*>("gvAllowance")->Model();
    ASSERT_TRUE(allowances);
    const int allowanceType = allowances->ColumnOf("AllowanceType");
    ASSERT_GE(allowanceType, 0);
    EXPECT_FALSE(allowances->Column(allowanceType).Visible);
    EXPECT_TRUE(allowances->Column(allowanceType).ReadOnly);
    EXPECT_TRUE(allowances->Column(allowances->ColumnOf("TaxCode")).Editor);
    EXPECT_TRUE(form->findChild<TGridView*>("gvChild")->Model()->Column(form->findChild<TGridView*>("gvChild")->Model()->ColumnOf("TaxCode")).Editor);

    deductions->ChooseColumn(type, true);
    deductions->ChooseColumn(zakat, true);
    form->findChild<QTabWidget*>(QStringLiteral("pc"))->setCurrentWidget(form->findChild<QWidget*>(QStringLiteral("tsDeduction")));
    set.resize(TOffscreenKit::CaptureSize);
    EXPECT_FALSE(TOffscreenKit::SavePng(&set, "hr-employee-entry-deduction").isEmpty());
    ASSERT_TRUE(set.Entry().Execute(TEntryFormSet::Cancel));
}

// A date the record refuses is told with the caption of the box it was typed
// in, on whichever page the box stands, and the box goes back to the date
// the record holds.
TEST_F(HRScreens, ARefusedDateNamesItsBox)
{
    TClassicFormSet set(TSetup_HR::NewEmployee(), TAppSession::Broker());
    set.OpenEntry(QStringLiteral("H01"));
    QWidget* form = set.EntryForm();
    ASSERT_TRUE(set.Entry().Execute(TEntryFormSet::Edit));
    for (const auto& [box, typed, caption] : { std::tuple { "edJoinDate", "31/02/2024", "Join Date" }, std::tuple { "edDOB", "30/13/1988", "D.O.B" },
             std::tuple { "edResignDate", "99/99/9999", "Resign Date" }, std::tuple { "edRetirementDate", "someday", "Retirement Date" } }) {
        SCOPED_TRACE(box);
        auto* edit = form->findChild<QLineEdit*>(QLatin1String(box));
        ASSERT_TRUE(edit);
        const QString held = edit->text();
        const qsizetype told = Dialogs->Texts().size();
        edit->setText(QLatin1String(typed));
        emit edit->editingFinished();
        const QStringList texts = Dialogs->Texts().mid(told);
        ASSERT_EQ(texts.size(), 1) << texts.join(" | ").toStdString();
        EXPECT_TRUE(texts[0].startsWith(QLatin1String(caption) + QStringLiteral(": "))) << texts[0].toStdString();
        EXPECT_TRUE(texts[0].contains(QLatin1String(typed))) << texts[0].toStdString();
        EXPECT_EQ(edit->text(), held);
    }
    ASSERT_TRUE(set.Entry().Execute(TEntryFormSet::Cancel));
}

// A date box takes a day as the working date's box does: its digits alone,
// or with one-digit day and month, each shown back in the date's shape.
TEST_F(HRScreens, ADateBoxTakesTheDigitsOfADay)
{
    TClassicFormSet set(TSetup_HR::NewEmployee(), TAppSession::Broker());
    set.OpenEntry(QStringLiteral("H01"));
    QWidget* form = set.EntryForm();
    ASSERT_TRUE(set.Entry().Execute(TEntryFormSet::Edit));
    auto* dob = form->findChild<QLineEdit*>(QStringLiteral("edDOB"));
    ASSERT_TRUE(dob);
    const qsizetype told = Dialogs->Texts().size();
    for (const auto& [typed, day] : { std::pair { "12031996", TDateTime::EncodeDate(1996, 3, 12) }, std::pair { "1/3/1996", TDateTime::EncodeDate(1996, 3, 1) },
             std::pair { "5-11-1990", TDateTime::EncodeDate(1990, 11, 5) }, std::pair { "30/04/1988", TDateTime::EncodeDate(1988, 4, 30) } }) {
        SCOPED_TRACE(typed);
        dob->setText(QLatin1String(typed));
        emit dob->editingFinished();
        EXPECT_EQ(set.Entry().Binder().Record()->GetFieldValue(QStringLiteral("DOB")).AsDateTime(), day);
        EXPECT_EQ(dob->text(), day.ToDate().toString(QStringLiteral("dd/MM/yyyy")));
    }
    EXPECT_EQ(Dialogs->Texts().size(), told) << Dialogs->Texts().join(" | ").toStdString();
    ASSERT_TRUE(set.Entry().Execute(TEntryFormSet::Cancel));
}

// The photo: a picture file chosen through the dialog service goes into the
// record and is saved with it, a file that holds no picture is refused and
// the photo stays; Clear empties it. The note keeps its formatting, and a
// note left plain is kept as plain text.
TEST_F(HRScreens, ThePhotoIsLoadedThroughTheDialogServiceAndTheNoteKeepsItsFormatting)
{
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("ravi.png")), notAPicture = folder.filePath(QStringLiteral("ravi.txt"));
    QImage image(300, 400, QImage::Format_RGB32);
    image.fill(QColor(40, 90, 160));
    ASSERT_TRUE(image.save(picture));
    {
        QFile text(notAPicture);
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("not a picture");
    }
    TClassicFormSet set(TSetup_HR::NewEmployee(), TAppSession::Broker());
    set.OpenEntry(QStringLiteral("H03"));
    QWidget* form = set.EntryForm();
    auto* photo = form->findChild<TPictureEdit*>("edPhoto");
    auto* note = form->findChild<TRichTextEdit*>("edNote");
    ASSERT_TRUE(photo && note);
    EXPECT_FALSE(photo->LoadButton()->isEnabled()) << "only while the record is edited";
    ASSERT_TRUE(set.Entry().Execute(TEntryFormSet::Edit));
    EXPECT_TRUE(photo->LoadButton()->isEnabled());
    const IBOPtr record = set.Entry().Binder().Record();

    Dialogs->AnswerFile(picture);
    photo->LoadButton()->click();
    EXPECT_EQ(Dialogs->FilesAsked(), QStringList({ "Photo" }));
    ASSERT_FALSE(record->IsNull("Photo"));
    EXPECT_TRUE(photo->HasPicture());
    const QByteArray loaded = record->GetFieldValue("Photo").AsBytes();
    Dialogs->AnswerFile(notAPicture);
    photo->LoadButton()->click();
    EXPECT_EQ(Dialogs->Texts().back(), FormatResString(rc_PictureNotAPicture, { notAPicture }));
    EXPECT_EQ(record->GetFieldValue("Photo").AsBytes(), loaded) << "the photo stays";
    photo->LoadButton()->click(); // no file chosen: nothing changes
    EXPECT_EQ(record->GetFieldValue("Photo").AsBytes(), loaded);

    note->Editor()->setPlainText(QStringLiteral("Call before noon."));
    EXPECT_EQ(record->GetFieldValue("Note").AsString(), "Call before noon.") << "a plain note is kept as its text";
    note->Editor()->selectAll();
    note->FormatButton(QStringLiteral("Bold"))->click();
    EXPECT_TRUE(record->GetFieldValue("Note").AsString().contains("font-weight")) << record->GetFieldValue("Note").AsString().toStdString();
    form->findChild<QTabWidget*>(QStringLiteral("pc"))->setCurrentWidget(form->findChild<QWidget*>(QStringLiteral("tsNote")));
    set.resize(TOffscreenKit::CaptureSize);
    EXPECT_FALSE(TOffscreenKit::SavePng(&set, "hr-employee-entry-note").isEmpty());
    ASSERT_TRUE(set.Entry().Execute(TEntryFormSet::Save)) << Dialogs->Texts().join(" | ").toStdString();
    const auto stored = [](const char* field) {
        const auto r = Db()->Open(QStringLiteral("SELECT %1 FROM HR_EMP WHERE Code = 'H03'").arg(QLatin1String(field)));
        return r->Field(0)->IsNull() ? QByteArray() : r->Field(0)->AsBytes();
    };
    EXPECT_FALSE(stored("Photo").isEmpty());
    EXPECT_TRUE(QString::fromUtf8(stored("Note")).contains("font-weight"));

    // Shown again: formatted, never as its HTML.
    set.OpenEntry(QStringLiteral("H03"));
    note = set.EntryForm()->findChild<TRichTextEdit*>("edNote");
    EXPECT_EQ(note->Editor()->toPlainText(), "Call before noon.");
    EXPECT_TRUE(set.EntryForm()->findChild<TPictureEdit*>("edPhoto")->HasPicture());
    ASSERT_TRUE(set.Entry().Execute(TEntryFormSet::Edit));
    set.EntryForm()->findChild<TPictureEdit*>("edPhoto")->ClearButton()->click();
    ASSERT_TRUE(set.Entry().Execute(TEntryFormSet::Save)) << Dialogs->Texts().join(" | ").toStdString();
    EXPECT_TRUE(stored("Photo").isEmpty());
}

// A new employee's code is numbered by the set picked beside it: the
// default set's next number at once, another set's when it is picked; an
// employee kept keeps his code, the picker off.
TEST_F(HRScreens, ANewCodeIsNumberedByTheSetPickedBesideIt)
{
    const int64_t staff = Db()->NextValue(QStringLiteral("SY_DOCNO"));
    Db()->Execute(QStringLiteral("INSERT INTO SY_DOCNO (DocKey, GUID, DocType, System, Description, StateSet, IsFork, Format, RowVer) "
                                 "VALUES (?, '{6A0E51B2-3C1F-4D7E-9B8A-2F4C5D6E7A81}', 'EE', 0, 'Staff', 1, 0, 'S-%.4d', 0)"),
        { TVariant(staff) });
    Db()->Execute(QStringLiteral("INSERT INTO SY_DOCNO_DTL (AutoKey, ParentKey, NextNumber, RowVer) VALUES (?, ?, 7, 0)"),
        { TVariant(Db()->NextValue(QStringLiteral("SY_DOCNO_DTL"))), TVariant(staff) });
    TClassicFormSet set(TSetup_HR::NewEmployee(), TAppSession::Broker());
    set.OpenEntry(QStringLiteral("H02"));
    auto* picker = set.EntryForm()->findChild<TLookupEdit*>("edDocNoSetKey");
    ASSERT_TRUE(picker);
    EXPECT_TRUE(picker->isHidden()) << "beside a saved code the picker would stand empty";
    ASSERT_TRUE(set.Entry().Execute(TEntryFormSet::Edit));
    EXPECT_FALSE(picker->isEnabled()) << "a code kept is not numbered again";
    EXPECT_TRUE(picker->isHidden());
    ASSERT_TRUE(set.Entry().Execute(TEntryFormSet::Cancel));

    set.NewEntry();
    QWidget* form = set.EntryForm();
    picker = form->findChild<TLookupEdit*>("edDocNoSetKey");
    auto* code = form->findChild<QLineEdit*>("edCode");
    EXPECT_TRUE(picker->isEnabled());
    EXPECT_FALSE(picker->isHidden());
    EXPECT_EQ(picker->DisplayText(), "Employee");
    EXPECT_EQ(code->text(), "00001");
    ASSERT_TRUE(picker->SetValue(QString::number(staff)));
    EXPECT_EQ(code->text(), "S-0007");
    EXPECT_EQ(set.Entry().Binder().Record()->GetFieldValue("DocNoSetKey").AsInt64(), staff);
    set.resize(TOffscreenKit::CaptureSize);
    EXPECT_FALSE(TOffscreenKit::SavePng(&set, "hr-employee-entry-new").isEmpty());
    ASSERT_TRUE(set.Entry().Execute(TEntryFormSet::Cancel));
    EXPECT_EQ(Stored(QStringLiteral("SELECT NextNumber FROM SY_DOCNO_DTL WHERE ParentKey = ?"), { TVariant(staff) }), "7") << "a preview takes nothing";
}

// The rows a user drags from the list are their codes, under the list's
// name, for the drop actions of the report parameter forms.
TEST_F(HRScreens, TheListsDragTheirCodesAndOnlyTheDraggableOnesDo)
{
    TClassicFormSet set(TSetup_HR::NewEmployee(), TAppSession::Broker());
    set.OpenBrowse();
    TGridModel* model = set.BrowseGrid()->Model();
    set.BrowseGrid()->SelectRows({ RowOf(model, "H01"), RowOf(model, "H03") });
    auto* source = set.BrowseGrid()->findChild<TGridDragSource*>();
    ASSERT_TRUE(source);
    EXPECT_EQ(source->SourceForm(), "TBF_Employee");
    const TDragDropRows rows = source->SelectedRows();
    EXPECT_EQ(DragDropColumnValues(rows, QStringLiteral("gvCode")), QStringList({ "H01", "H03" }));

    std::unique_ptr<QWidget> pf(TFormFactoryCatalog::New(QStringLiteral("HR.Loan.Repayment.History.PF"), nullptr));
    ASSERT_TRUE(pf);
    auto* target = pf->findChild<TDragDropTarget*>();
    ASSERT_TRUE(target);
    EXPECT_TRUE(target->Drop(QStringLiteral("TBF_Employee"), QStringLiteral("gv"), rows));
    auto* lookups = dynamic_cast<IReportParamForm*>(pf.get());
    ASSERT_TRUE(lookups);
    for (const auto& [name, value] : lookups->GetDataParams())
        if (name == QLatin1String("Employee")) {
            const auto list = std::dynamic_pointer_cast<IValueList>(value);
            ASSERT_TRUE(list);
            EXPECT_EQ(list->Count(), 2);
        }

    for (const auto& [id, draggable] : std::vector<std::pair<const char*, bool>> { { "HR.Branch.Browse", true }, { "HR.Category.Browse", false },
             { "HR.Race.Browse", false }, { "HR.History.Type.Browse", false }, { "HR.Task.Browse", true } }) {
        std::unique_ptr<QWidget> form(TFormFactoryCatalog::New(QLatin1String(id), nullptr));
        EXPECT_EQ(form->findChild<TGridDragSource*>() != nullptr, draggable) << id;
    }
}

// The employee editor: thirteen pages, the wages and their pages only for a
// user with the right, the manager's page only for a manager, the 23 tax
// categories; Cancel after edits writes nothing.
TEST_F(HRScreens, TheEmployeeEditorShowsWhatTheUserMaySeeAndCancelWritesNothing)
{
    TClassicFormSet set(TSetup_HR::NewEmployee(), TAppSession::Broker());
    set.OpenEntry(QStringLiteral("H01"));
    auto* form = qobject_cast<QWidget*>(set.EntryForm());
    ASSERT_TRUE(form);
    EXPECT_STREQ(form->metaObject()->className(), "TEF_Employee");
    auto* pages = form->findChild<QTabWidget*>(QStringLiteral("pc"));
    ASSERT_TRUE(pages);
    // Thirteen pages of the form's own, and the company's field on a page
    // of its own.
    ASSERT_EQ(pages->count(), 14);
    QStringList captions;
    for (int i = 0; i < pages->count(); ++i)
        captions << pages->tabText(i);
    EXPECT_EQ(captions, QStringList({ "Personal", "Grouping", "Family", "Payroll Info.", "Allowance", "Deduction", "Claim Limit", "Tax Benefit", "Note",
                            "More", "History", "Child", "D ERAR", "Custom Fields" }));
    auto* shoe = pages->widget(13)->findChild<QLineEdit*>(QStringLiteral("SHOESIZE"));
    ASSERT_TRUE(shoe);
    EXPECT_TRUE(set.Entry().Binder().WidgetOf(QStringLiteral("SHOESIZE")));
    EXPECT_FALSE(pages->isTabVisible(captions.indexOf("D ERAR"))) << "not a manager";
    EXPECT_TRUE(pages->isTabVisible(captions.indexOf("Allowance")));
    EXPECT_EQ(form->findChild<QLineEdit*>("edName")->text(), QString::fromUtf8("Aminah binti Yusof"));
    EXPECT_EQ(form->findChild<QLabel*>("lbAge")->text(), "34");
    EXPECT_EQ(form->findChild<QLabel*>("lbServiceYear")->text(), "1 yrs");
    auto* taxCategories = form->findChild<QComboBox*>("edTaxCategory");
    ASSERT_TRUE(taxCategories);
    EXPECT_EQ(taxCategories->count(), 23);
    EXPECT_FALSE(taxCategories->isVisibleTo(form)) << "the computed category is shown instead";
    EXPECT_EQ(form->findChild<QLabel*>("lbSysCalcTaxCategory")->text(), "C2.KA2");
    EXPECT_EQ(form->findChild<QComboBox*>("edGender")->currentText(), "Male");
    auto* children = form->findChild<TGridView*>("gvChild");
    ASSERT_TRUE(children && children->Model());
    EXPECT_EQ(children->Model()->RowCount(), 2);
    EXPECT_EQ(children->Model()->DisplayText(0, children->Model()->ColumnOf("Rate")), "100%");
    pages->setCurrentIndex(captions.indexOf("Child"));
    set.resize(TOffscreenKit::CaptureSize);
    EXPECT_FALSE(TOffscreenKit::SavePng(&set, "hr-employee-entry-child").isEmpty());

    // Edits, then Cancel: nothing stored changes and no history is written.
    const auto counts = TTestCompany::RowCounts(Db());
    const QString stored = Stored(QStringLiteral("SELECT Name || '|' || COALESCE(City, '') FROM HR_EMP WHERE Code = ?"), { QStringLiteral("H01") });
    ASSERT_TRUE(set.Entry().Execute(TEntryFormSet::Edit));
    auto* name = form->findChild<QLineEdit*>("edName");
    name->setText(QStringLiteral("Aminah Yusof"));
    emit name->editingFinished();
    auto* manager = form->findChild<QCheckBox*>("edIsManager");
    manager->setChecked(true);
    EXPECT_TRUE(pages->isTabVisible(captions.indexOf("D ERAR"))) << "a manager now";
    pages->setCurrentIndex(captions.indexOf("Payroll Info."));
    set.resize(TOffscreenKit::CaptureSize);
    EXPECT_FALSE(TOffscreenKit::SavePng(&set, "hr-employee-entry-payroll").isEmpty());
    ASSERT_TRUE(set.Entry().Execute(TEntryFormSet::Cancel));
    EXPECT_EQ(TTestCompany::RowCounts(Db()), counts);
    EXPECT_EQ(Stored(QStringLiteral("SELECT Name || '|' || COALESCE(City, '') FROM HR_EMP WHERE Code = ?"), { QStringLiteral("H01") }), stored);
    EXPECT_EQ(name->text(), QString::fromUtf8("Aminah binti Yusof"));
    EXPECT_FALSE(pages->isTabVisible(captions.indexOf("D ERAR")));

    SignIn(ClerkWithoutWages());
    TClassicFormSet restricted(TSetup_HR::NewEmployee(), TAppSession::Broker());
    restricted.OpenEntry(QStringLiteral("H02"));
    auto* limited = restricted.EntryForm();
    auto* limitedPages = limited->findChild<QTabWidget*>(QStringLiteral("pc"));
    for (const char* hidden : { "Allowance", "Deduction", "History" })
        EXPECT_FALSE(limitedPages->isTabVisible(captions.indexOf(QLatin1String(hidden)))) << hidden;
    EXPECT_TRUE(limitedPages->isTabVisible(captions.indexOf("Claim Limit")));
    EXPECT_FALSE(limited->findChild<QLineEdit*>("edWages")->isVisibleTo(limited));
    limitedPages->setCurrentIndex(captions.indexOf("Payroll Info."));
    restricted.resize(TOffscreenKit::CaptureSize);
    EXPECT_FALSE(TOffscreenKit::SavePng(&restricted, "hr-employee-entry-no-wages-right").isEmpty());
}

// A child's date of birth is typed into its cell as a clerk types it.
TEST_F(HRScreens, AChildsDateOfBirthIsTypedIntoItsCell)
{
    TClassicFormSet set(TSetup_HR::NewEmployee(), TAppSession::Broker());
    set.OpenEntry(QStringLiteral("H01"));
    QWidget* form = set.EntryForm();
    auto* pages = form->findChild<QTabWidget*>(QStringLiteral("pc"));
    auto* children = form->findChild<TGridView*>("gvChild");
    ASSERT_TRUE(pages && children && children->Model());
    pages->setCurrentWidget(children->parentWidget());
    set.resize(TOffscreenKit::CaptureSize);
    set.show();
    ASSERT_TRUE(set.Entry().Execute(TEntryFormSet::Edit));
    TOffscreenKit::ProcessEvents();
    TGridModel* model = children->Model();
    QTableView* table = children->Table();
    table->setCurrentIndex(model->index(0, model->ColumnOf("DOB")));
    QTest::keyClicks(table, QStringLiteral("1"));
    ASSERT_TRUE(children->Editing());
    auto* editor = table->findChild<QDateEdit*>(QStringLiteral("GridDateEditor"));
    ASSERT_TRUE(editor);
    QTest::keyClicks(editor, QStringLiteral("2/05/2010"));
    QTest::keyClick(editor, Qt::Key_Return);
    TOffscreenKit::ProcessEvents();
    EXPECT_EQ(model->Value(0, QStringLiteral("DOB")).AsDateTime(), TDateTime::EncodeDate(2010, 5, 12));
    EXPECT_EQ(model->DisplayText(0, model->ColumnOf("DOB")), "12/05/2010");
    EXPECT_FALSE(TOffscreenKit::SavePng(&set, "hr-employee-child-dob-typed").isEmpty());
    ASSERT_TRUE(set.Entry().Execute(TEntryFormSet::Cancel));
}

// The child's tax code is chosen from a drop-down of the year's reliefs:
// each column it shows has its caption and room for its texts whole.
TEST_F(HRScreens, AChildsTaxCodeDropDownShowsEachColumnWhole)
{
    TClassicFormSet set(TSetup_HR::NewEmployee(), TAppSession::Broker());
    set.OpenEntry(QStringLiteral("H01"));
    QWidget* form = set.EntryForm();
    auto* pages = form->findChild<QTabWidget*>(QStringLiteral("pc"));
    auto* children = form->findChild<TGridView*>("gvChild");
    ASSERT_TRUE(pages && children && children->Model());
    pages->setCurrentWidget(children->parentWidget());
    set.resize(TOffscreenKit::CaptureSize);
    set.show();
    ASSERT_TRUE(set.Entry().Execute(TEntryFormSet::Edit));
    TOffscreenKit::ProcessEvents();
    TGridModel* model = children->Model();
    QTableView* table = children->Table();
    const QModelIndex cell = model->index(0, model->ColumnOf("TaxCode"));
    table->setCurrentIndex(cell);
    table->edit(cell);
    TOffscreenKit::ProcessEvents();
    auto* edit = table->findChild<TLookupEdit*>();
    ASSERT_TRUE(edit);
    edit->Combo()->showPopup();
    TOffscreenKit::ProcessEvents();
    auto* view = qobject_cast<QTableView*>(edit->Combo()->view());
    ASSERT_TRUE(view && view->window()->isVisible());
    EXPECT_FALSE(TOffscreenKit::SavePng(view->window(), QStringLiteral("hr-employee-child-taxcode-dropdown"), view->window()->size()).isEmpty());
    EXPECT_FALSE(TOffscreenKit::SavePng(&set, QStringLiteral("hr-employee-child-taxcode-open")).isEmpty());
    int shown = 0;
    for (int c = 0; c < view->model()->columnCount(); ++c) {
        if (view->isColumnHidden(c))
            continue;
        ++shown;
        const QString caption = view->model()->headerData(c, Qt::Horizontal).toString();
        SCOPED_TRACE(caption.toStdString());
        EXPECT_FALSE(caption.isEmpty());
        EXPECT_GT(view->columnWidth(c), view->fontMetrics().horizontalAdvance(caption));
        // Every text whole, on as many lines as its row has.
        for (int r = 0; r < view->model()->rowCount(); ++r) {
            const QString text = view->model()->index(r, c).data().toString();
            const QRect needs = view->fontMetrics().boundingRect(QRect(0, 0, view->columnWidth(c) - 8, 10000), Qt::TextWordWrap, text);
            EXPECT_LE(needs.height(), view->rowHeight(r)) << text.toStdString();
        }
        EXPECT_LE(view->columnViewportPosition(c) + view->columnWidth(c), view->viewport()->width());
    }
    EXPECT_EQ(shown, 3);
    // The drop-down stays within the screen: no column falls off its edge.
    const QRect screen = view->screen()->availableGeometry();
    EXPECT_LE(view->window()->width(), screen.width());
    edit->Combo()->hidePopup();
    ASSERT_TRUE(set.Entry().Execute(TEntryFormSet::Cancel));
}

// Deleting an employee a pay run holds is refused by the server, told once,
// and the employee stays.
TEST_F(HRScreens, AnEmployeeAPayRunHoldsCannotBeDeleted)
{
    TClassicFormSet set(TSetup_HR::NewEmployee(), TAppSession::Broker());
    set.OpenEntry(QStringLiteral("H03"));
    EXPECT_FALSE(set.Entry().Execute(TEntryFormSet::Delete));
    ASSERT_EQ(Dialogs->Texts().size(), 1) << Dialogs->Texts().join(" | ").toStdString();
    EXPECT_FALSE(Dialogs->Texts().front().contains("SQL")) << Dialogs->Texts().front().toStdString();
    EXPECT_EQ(Stored(QStringLiteral("SELECT COUNT(*) FROM HR_EMP WHERE Code = ?"), { QStringLiteral("H03") }), "1");
    EXPECT_EQ(set.EntryForm()->findChild<QLineEdit*>("edCode")->text(), "H03");
}

// A save that records changes asks the change-history dialog: the rows left
// ticked become history rows, with the type the user gave them.
TEST_F(HRScreens, TheChangeHistoryDialogKeepsTheTickedChanges)
{
    // The dialog as the save's question shows it, answered as a user would.
    int shown = 0;
    Dialogs->OnForm(QStringLiteral("Employee.ChangeHistory.Form"), [&](const IInterfacePtr& element) {
        ++shown;
        std::unique_ptr<QWidget> form(TFormFactoryCatalog::New(QStringLiteral("Employee.ChangeHistory.Form"), nullptr));
        auto* host = dynamic_cast<IElementForm*>(form.get());
        if (!host)
            return false;
        host->SetElement(element);
        auto* grid = form->findChild<QTableWidget*>(QStringLiteral("gv"));
        if (!grid || grid->rowCount() == 0)
            return false;
        EXPECT_FALSE(TOffscreenKit::SavePng(form.get(), "hr-change-history", form->size()).isEmpty());
        // Every row but the first is left out; the first gets another type.
        for (int row = 1; row < grid->rowCount(); ++row)
            grid->item(row, 0)->setCheckState(Qt::Unchecked);
        grid->item(0, 2)->setText(QStringLiteral("PROMOTION"));
        QMetaObject::invokeMethod(form.get(), "Confirm");
        return true;
    });
    const QString before = Stored(QStringLiteral("SELECT COUNT(*) FROM HR_EMP_HISTORY WHERE Code = ?"), { QStringLiteral("H02") });
    TClassicFormSet set(TSetup_HR::NewEmployee(), TAppSession::Broker());
    set.OpenEntry(QStringLiteral("H02"));
    ASSERT_TRUE(set.Entry().Execute(TEntryFormSet::Edit));
    QWidget* form = set.EntryForm();
    for (const auto& [field, text] : { std::pair { "edJobTitle", "Senior Clerk" }, std::pair { "edWages", "3500.00" } }) {
        auto* edit = form->findChild<QLineEdit*>(QLatin1String(field));
        ASSERT_TRUE(edit) << field;
        edit->setText(QLatin1String(text));
        emit edit->editingFinished();
    }
    ASSERT_TRUE(set.Entry().Execute(TEntryFormSet::Save)) << Dialogs->Texts().join(" | ").toStdString();
    EXPECT_EQ(Stored(QStringLiteral("SELECT JobTitle FROM HR_EMP WHERE Code = ?"), { QStringLiteral("H02") }), "Senior Clerk");
    ASSERT_EQ(shown, 1);
    EXPECT_EQ(Stored(QStringLiteral("SELECT COUNT(*) FROM HR_EMP_HISTORY WHERE Code = ?"), { QStringLiteral("H02") }).toInt(), before.toInt() + 1);
    EXPECT_EQ(Stored(QStringLiteral("SELECT MAX(HistoryType) FROM HR_EMP_HISTORY WHERE Code = ?"), { QStringLiteral("H02") }), "PROMOTION");
}

// The figures shown beside the dates, as of a day: service in years and
// twelfths for the list, in years and months for the editor; age in whole
// years counted by months.
TEST(HRDerivedFigures, ServiceAndAgeAsOfADay)
{
    const auto d = [](int y, int m, int day) { return TDateTime::EncodeDate(y, m, day); };
    const struct {
        TDateTime Join, Resign, Today;
        const char* Years;
        const char* Text;
        const char* Checks;
    } rows[] = {
        { d(2020, 1, 15), TDateTime(), d(2021, 7, 20), "1.5", "1 yrs 6 mths", "a year and a half" },
        { d(2023, 3, 10), TDateTime(), d(2024, 3, 9), "0.9167", "11 mths", "a day short of the year" },
        { d(2023, 3, 10), TDateTime(), d(2024, 3, 10), "1", "1 yrs", "the year reached" },
        { d(2015, 1, 1), d(2018, 6, 30), d(2024, 3, 15), "3.4167", "3 yrs 5 mths", "counted to the resign date, not today" },
        { TDateTime(), TDateTime(), d(2024, 3, 15), "0", "", "no join date" },
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Checks);
        EXPECT_EQ(THREmployeeColumnValues::ServiceYearOf(r.Join, r.Resign, r.Today), Currency::Parse(QString::fromLatin1(r.Years)));
        EXPECT_EQ(TEF_Employee::ServiceText(r.Join, r.Resign, r.Today), QLatin1String(r.Text));
    }
    EXPECT_EQ(THREmployeeColumnValues::AgeOf(d(1990, 3, 16), d(2024, 3, 15)), 34);
    EXPECT_EQ(THREmployeeColumnValues::AgeOf(d(1990, 4, 1), d(2024, 3, 31)), 33);
    EXPECT_EQ(THREmployeeColumnValues::AgeOf(TDateTime(), d(2024, 3, 15)), 0);
    // The editor's 23 choices: single without children, then married with 0
    // to 10 children, spouse at home and then working.
    QStringList choices = TEF_Employee::TaxCategoryChoices();
    ASSERT_EQ(choices.size(), 23);
    EXPECT_EQ(choices.removeDuplicates(), 0);
}

// A code table through the package: its list shows code, description and
// the active flag, the default flag never offered; a new code saved from
// the editor is stored and listed.
TEST_F(HRScreens, ACodeTableListsAndSavesItsCodes)
{
    TClassicFormSet set(TSetup_HR::NewDepartment(), TAppSession::Broker());
    set.OpenBrowse();
    ASSERT_TRUE(set.BrowseForm());
    EXPECT_STREQ(set.BrowseForm()->metaObject()->className(), "TBF_Department");
    TGridModel* model = set.BrowseGrid()->Model();
    ASSERT_EQ(model->Columns().size(), 5u);
    EXPECT_FALSE(model->Column(model->ColumnOf("IsDefault")).Visible);
    EXPECT_FALSE(model->Column(model->ColumnOf("IsDefault")).Customisable);
    EXPECT_FALSE(model->Column(model->ColumnOf("AutoKey")).Customisable);

    set.NewEntry();
    QWidget* form = set.EntryForm();
    ASSERT_TRUE(form);
    EXPECT_STREQ(form->metaObject()->className(), "TEF_Department");
    auto* code = form->findChild<QLineEdit*>(QStringLiteral("edCode"));
    auto* description = form->findChild<QLineEdit*>(QStringLiteral("edDescription"));
    EXPECT_EQ(code->toolTip(), "Department Code");
    code->setText(QStringLiteral("ACC"));
    emit code->editingFinished();
    description->setText(QStringLiteral("Accounts"));
    emit description->editingFinished();
    set.resize(TOffscreenKit::CaptureSize);
    EXPECT_FALSE(TOffscreenKit::SavePng(&set, "hr-department-entry").isEmpty());
    ASSERT_TRUE(set.Entry().Execute(TEntryFormSet::Save)) << Dialogs->Texts().join(" | ").toStdString();
    EXPECT_EQ(Stored(QStringLiteral("SELECT Description FROM HR_DEPARTMENT WHERE Code = 'ACC'")), "Accounts");
    set.OpenBrowse();
    EXPECT_GE(RowOf(set.BrowseGrid()->Model(), QStringLiteral("ACC")), 0);
}

// The manager's scope: the pairs "Add" appends for the ticked codes, none
// twice; everything (or nothing) ticked on both sides is every employee.
TEST(HRManagerScope, AddAppendsEachPairOnceAndAnyOnBothSidesClearsTheScope)
{
    const struct {
        QStringList Branches;
        QStringList Departments;
        QStringList Existing;
        std::vector<std::pair<QString, QString>> Added;
        bool ClearAll;
        const char* Checks;
    } cases[] = {
        { { "A", "B" }, {}, {}, { { "A", "" }, { "B", "" } }, false, "two branches, any department" },
        { { "A", "B" }, {}, { "A,", "B," }, {}, false, "pressed again: nothing new" },
        { { "A" }, { "X", "Y" }, { "A,X" }, { { "A", "Y" } }, false, "the pair held already is left out" },
        { { "A", "B", "C" }, { "X", "Y", "Z" }, {}, {}, true, "every branch and every department: all employees" },
        { {}, {}, { "A,X" }, {}, true, "nothing ticked: all employees" },
        { {}, { "X" }, {}, { { "", "X" } }, false, "any branch of one department" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Checks);
        bool clearAll = false;
        EXPECT_EQ(TEF_Employee::ScopeRowsToAdd(c.Branches, 3, c.Departments, 3, c.Existing, clearAll), c.Added);
        EXPECT_EQ(clearAll, c.ClearAll);
    }
}

// A manager's scope picked on his page: the ticked branches, any
// department, saved with him.
TEST_F(HRScreens, AManagersScopeIsPickedAndSaved)
{
    for (const char* code : { "HQ", "PG", "JB" })
        Db()->Execute(QStringLiteral("INSERT INTO HR_BRANCH (AutoKey, Code, Description, IsActive) VALUES (?, ?, ?, 1)"),
            { TVariant(Db()->NextValue(QStringLiteral("HR_BRANCH"))), QString::fromLatin1(code), QStringLiteral("Branch %1").arg(QLatin1String(code)) });
    TClassicFormSet set(TSetup_HR::NewEmployee(), TAppSession::Broker());
    set.OpenEntry(QStringLiteral("H02"));
    QWidget* form = set.EntryForm();
    auto* pages = form->findChild<QTabWidget*>(QStringLiteral("pc"));
    ASSERT_TRUE(set.Entry().Execute(TEntryFormSet::Edit));
    form->findChild<QCheckBox*>("edIsManager")->setChecked(true);
    pages->setCurrentWidget(form->findChild<QWidget*>(QStringLiteral("tsDERAR")));
    auto* branches = form->findChild<QTableWidget*>(QStringLiteral("lsBranch"));
    ASSERT_TRUE(branches);
    QStringList listed;
    for (int r = 0; r < branches->rowCount(); ++r) {
        listed << branches->item(r, 0)->text();
        if (branches->item(r, 0)->text() != QLatin1String("JB"))
            branches->item(r, 0)->setCheckState(Qt::Checked);
    }
    EXPECT_TRUE(listed.contains("HQ") && listed.contains("PG") && listed.contains("JB"));
    ASSERT_TRUE(QMetaObject::invokeMethod(form, "AddScope"));
    ASSERT_TRUE(QMetaObject::invokeMethod(form, "AddScope")); // again: nothing new
    TGridModel* scope = form->findChild<TGridView*>(QStringLiteral("gvManager"))->Model();
    ASSERT_TRUE(scope);
    EXPECT_EQ(scope->RowCount(), branches->rowCount() - 1);
    set.resize(TOffscreenKit::CaptureSize);
    EXPECT_FALSE(TOffscreenKit::SavePng(&set, "hr-employee-entry-manager").isEmpty());
    ASSERT_TRUE(set.Entry().Execute(TEntryFormSet::Save)) << Dialogs->Texts().join(" | ").toStdString();
    EXPECT_EQ(Stored(QStringLiteral("SELECT COUNT(*) FROM HR_EMP_MGR WHERE Code = 'H02' AND Department IS NULL")).toInt(), branches->rowCount() - 1);
    // Back in Browse the lists start over.
    for (int r = 0; r < branches->rowCount(); ++r)
        EXPECT_EQ(branches->item(r, 0)->checkState(), Qt::Unchecked);
}

namespace {
class THRUITestCardReader final : public ISmartCardReader {
public:
    bool Supported() const override { return true; }
    std::vector<TMyKadCard> ReadMyKad() override { return Cards; }
    std::vector<TMyKadCard> Cards;
};
} // namespace

// "Read MyKad": the program's own reader cannot read and says so; a reader
// that can fills the record being edited from the card.
TEST_F(HRScreens, ReadingMyKadFillsTheRecordBeingEdited)
{
    TClassicFormSet set(TSetup_HR::NewEmployee(), TAppSession::Broker());
    set.OpenEntry(QStringLiteral("H03"));
    QWidget* form = set.EntryForm();
    ASSERT_TRUE(QMetaObject::invokeMethod(form, "ReadMyKad"));
    EXPECT_EQ(Dialogs->Texts(), QStringList({ LoadResString(rc_SmartCardNotSupported) }));

    auto reader = std::make_shared<THRUITestCardReader>();
    TMyKadCard card;
    card.OrgName = QStringLiteral("RAVI A/L KUMAR");
    card.Gender = QStringLiteral("P");
    card.BirthDate = QDate(1988, 7, 2);
    card.IDNumber = QStringLiteral("880702145566");
    card.Address1 = QStringLiteral("12 JALAN MAWAR");
    card.PostCode = QStringLiteral("50450");
    card.City = QStringLiteral("KUALA LUMPUR");
    card.State = QStringLiteral("WP");
    reader->Cards = { card };
    TSmartCardReaders::SetCurrent(reader);
    // Not while the record is only shown.
    form->findChild<QPushButton*>(QStringLiteral("btnReadMyKad"))->click();
    EXPECT_EQ(Dialogs->Texts().back(), LoadResString(rc_SmartCardNotEditing));
    EXPECT_EQ(form->findChild<QLineEdit*>("edName")->text(), "Ravi a/l Kumar");
    ASSERT_TRUE(set.Entry().Execute(TEntryFormSet::Edit));
    const QString city = Stored(QStringLiteral("SELECT COALESCE(City, '') FROM HR_EMP WHERE Code = 'H03'"));
    ASSERT_TRUE(QMetaObject::invokeMethod(form, "ReadMyKad"));
    TSmartCardReaders::SetCurrent(nullptr);
    const IBOPtr record = set.Entry().Binder().Record();
    EXPECT_EQ(record->GetFieldValue("Name").AsString(), "RAVI A/L KUMAR") << "no KPT or GMPC name: the org name";
    EXPECT_EQ(record->GetFieldValue("Gender").AsString(), "F");
    EXPECT_EQ(record->GetFieldValue("NewIC").AsString(), "880702145566");
    EXPECT_EQ(record->GetFieldValue("Address4").AsString(), "50450 KUALA LUMPUR WP");
    EXPECT_EQ(form->findChild<QLineEdit*>("edName")->text(), "RAVI A/L KUMAR");
    EXPECT_EQ(form->findChild<QLineEdit*>("edDOB")->text(), "02/07/1988");
    ASSERT_TRUE(set.Entry().Execute(TEntryFormSet::Cancel));
    EXPECT_EQ(Stored(QStringLiteral("SELECT COALESCE(City, '') FROM HR_EMP WHERE Code = 'H03'")), city);
}

// The EPF of a contribution group in words, as the payroll page shows it
// under the employee's group, against what the run takes.
TEST(HREPFRule, TheGroupsRatesInWords)
{
    const struct {
        const char* Employee;
        const char* Employer;
        bool Pension;
        int Year, Month;
        const char* Text;
        const char* Checks;
    } rows[] = {
        { "A", "A", false, 2024, 3,
            "EPF at the statutory rates: employee 11%, employer 12% (13% on a month's wages up to RM5,000.00); from the month after the 60th birthday "
            "the statutory rates are employee 0% and employer 4%, after the 75th nothing.",
            "the statutory rates of 2024 with the run's own limits" },
        { "A", "A", true, 2024, 3, "EPF at the statutory rates of the public-sector pension scheme: employee 0%, employer 17.5%.", "the pension scheme" },
        { "0%", "0%", false, 2024, 3, "EPF at the group's rates: employee 0%, employer 0%.", "a group without EPF: no age rule moves it" },
        { "11%", "5", false, 2024, 3, "EPF at the group's rates: employee 11%, employer RM5.00 a month.", "a fixed amount a month" },
        { "A", "A", false, 2021, 6,
            "EPF at the statutory rates: employee 9%, employer 12% (13% on a month's wages up to RM5,000.00); from the month after the 60th birthday "
            "the statutory rates are employee 0% and employer 4%, after the 75th nothing.",
            "the lowered employee's rate of 2021" },
        { "A", "A", false, 2015, 3,
            "EPF at the statutory rates: employee 11%, employer 12% (13% on a month's wages up to RM5,000.00); from the month after the 60th birthday "
            "the statutory rates are halved, after the 75th nothing.",
            "the age rule before 2019" },
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Checks);
        EXPECT_EQ(TEF_Employee::EPFRuleText(QLatin1String(r.Employee), QLatin1String(r.Employer), r.Pension, r.Year, r.Month), QLatin1String(r.Text));
    }
}

// A foreign worker of the default group pays EPF at the statutory rates in
// March (his 3,000.00 of wages: 11 % is 330.00, the employer's 13 %
// 390.00). On his payroll page the clerk sees that rule under his group,
// picks the company's group without EPF, the page says so, and April's run
// takes nothing of either share.
TEST_F(HRScreens, TheEmployeesEPFIsShownAndSetOnHisPayrollPage)
{
    TPayrollSeed& seed = TTestCompany::Current().Seed();
    TPayrollSeed::TEmployee e;
    e.Code = QStringLiteral("H04");
    e.SOCSOType = 2;
    e.EISType = 0;
    e.EISCategory = 1;
    seed.Employee(e);
    seed.Db->Execute(QStringLiteral("UPDATE HR_EMP SET Name = 'Rahim Uddin', Nationality = 'BD', Passport = 'EF1234567' WHERE Code = 'H04'"));
    const auto share = [](int64_t run, const char* type) {
        return Stored(QStringLiteral("SELECT COALESCE(SUM(Amount), 0) FROM PT_TRANS WHERE PRKey = ? AND Employee = 'H04' AND PIType = ?"),
            { TVariant(run), TVariant(QLatin1String(type)) });
    };
    const auto pay = [&](int month) {
        TDirectRun r;
        r.Year = 2024;
        r.Month = month;
        r.Employees = { QStringLiteral("H04") };
        r.Description = QStringLiteral("2024-%1").arg(month);
        return DirectRunPay(Db(), r);
    };
    const int64_t march = pay(3);
    EXPECT_EQ(share(march, "EE"), "-330");
    EXPECT_EQ(share(march, "ER"), "-390");
    {
        const IBOBindingPtr groups = TBOBinding::New(TPersistenceClass::Multi, TAppSession::Broker(), QStringLiteral("Payroll.Contribution.OPF"));
        const IBOPtr group = groups->Append();
        for (const auto& [field, value] : { std::pair { "Code", "NOEPF" }, std::pair { "Description", "Foreign workers, no EPF" },
                 std::pair { "EE_EPFRate", "0%" }, std::pair { "ER_EPFRate", "0%" } })
            group->SetFieldValue(QLatin1String(field), TVariant(QLatin1String(value)));
        groups->Save();
    }

    TClassicFormSet set(TSetup_HR::NewEmployee(), TAppSession::Broker());
    set.OpenEntry(QStringLiteral("H04"));
    QWidget* form = set.EntryForm();
    auto* rule = form->findChild<QLabel*>("lbEPFRule");
    ASSERT_TRUE(rule);
    EXPECT_TRUE(rule->text().startsWith(QLatin1String("EPF at the statutory rates: employee 11%, employer 12%"))) << rule->text().toStdString();
    ASSERT_TRUE(set.Entry().Execute(TEntryFormSet::Edit));
    auto* group = form->findChild<TLookupEdit*>("edContrib");
    ASSERT_TRUE(group);
    ASSERT_TRUE(group->SetValue(QStringLiteral("NOEPF")));
    EXPECT_EQ(rule->text(), "EPF at the group's rates: employee 0%, employer 0%.");
    EXPECT_EQ(form->findChild<QLabel*>("lbContribText")->text(), "Foreign workers, no EPF");
    auto* pages = form->findChild<QTabWidget*>(QStringLiteral("pc"));
    pages->setCurrentWidget(form->findChild<QWidget*>(QStringLiteral("tsPayrollInfo")));
    set.resize(TOffscreenKit::CaptureSize);
    EXPECT_FALSE(TOffscreenKit::SavePng(&set, "hr-employee-entry-epf-group").isEmpty());
    HRUIKeepEveryChange(*Dialogs, QStringLiteral("PROMOTION"));
    ASSERT_TRUE(set.Entry().Execute(TEntryFormSet::Save)) << Dialogs->Texts().join(" | ").toStdString();
    EXPECT_EQ(Stored(QStringLiteral("SELECT Contrib FROM HR_EMP WHERE Code = 'H04'")), "NOEPF");

    const int64_t april = pay(4);
    EXPECT_EQ(share(april, "EE"), "0");
    EXPECT_EQ(share(april, "ER"), "0");
}
