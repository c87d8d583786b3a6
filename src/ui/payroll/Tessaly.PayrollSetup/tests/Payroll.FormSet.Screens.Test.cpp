// The screens that run the payroll's form-set setups, over a company's real
// client modules: a classic master-data set goes from its browse grid to the
// entry of one record, saves it and prints from either page with that
// page's parameters; a pending-item grid runs the "Entry.*" commands.
// Beside them what the report screens do with the rows they are handed: the
// payslip's data form writes a changed remark back to the run, its
// parameter form takes employees dropped from the employee list, and a
// report command reads its flag only when one is passed.

#include <gtest/gtest.h>

#include <QtCore/QMimeData>
#include <QtGui/QDropEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include "App.Command.h"
#include "App.Session.h"
#include "BO.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"
#include "DragDrop.h"
#include "Form.Factory.h"
#include "Form.Host.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Lookup.Edit.h"
#include "Lookup.Form.h"
#include "Offscreen.Kit.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.MY.HRDF.UI.h"
#include "Payroll.Seed.h"
#include "Payroll.Setup.FormSets.h"
#include "Payroll.Trans.Setup.h"
#include "Report.FormSet.Screens.h"
#include "Report.Window.h"

namespace {
// The allowance's entry form as a package would give it: its description.
class TFormSetTestAllowanceEntry : public QWidget, public IFormSetEntryForm {
public:
    explicit TFormSetTestAllowanceEntry(QWidget* owner)
        : QWidget(owner)
    {
        auto* layout = new QVBoxLayout(this);
        Description = new QLineEdit(this);
        layout->addWidget(Description);
    }
    void BindEditors(TEntryFormBinder& binder) override { binder.Bind(Description, QStringLiteral("Description")); }
    QLineEdit* Description;
};

// Where a command puts its window: kept here instead of a main window.
class TFormSetTestDocuments : public TInterfacedObject, public virtual IAppDocuments {
public:
    QWidget* OpenDocument(const QString&) override { return nullptr; }
    QWidget* AddDocument(const QString&, QWidget* form) override
    {
        Windows.emplace_back(form);
        return form;
    }
    std::vector<std::unique_ptr<QWidget>> Windows;
};

QStringList FormSetColumn(const IMemDataSetPtr& rows, const char* field)
{
    QStringList values;
    for (rows->First(); !rows->Eof(); rows->Next())
        values << rows->FieldByName(QLatin1String(field))->AsString();
    return values;
}
} // namespace

class FormSetScreens : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TOffscreenKit::App();
        THRDFProcessorFactory::Register<THRDFProcessorUI>();
        Seed = new TPayrollSeed(QStringLiteral("formsets.fdb"));
        for (const char* code : { "E001", "E002", "E003" }) {
            TPayrollSeed::TEmployee e;
            e.Code = QLatin1String(code);
            Seed->Employee(e);
        }
        Seed->StatutoryAllowanceTypes();
        for (const char* code : { "MEAL", "PHONE", "TRAVEL" })
            Seed->Allowance(QLatin1String(code), 1, 0);
        TDirectRun r;
        r.Year = 2024;
        r.Month = 3;
        r.Employees = QStringList { "E001", "E002", "E003" };
        r.Description = QStringLiteral("March 2024");
        Run = DirectRunPay(Seed->Db, r);
    }
    static void TearDownTestSuite()
    {
        delete Seed;
        THRDFProcessorFactory::UnRegister();
    }
    void SetUp() override
    {
        Broker = TDataSnapBroker::New(Seed->Db, TDataSnapSession::Open(Seed->Db, "ADMIN"));
        TAppSession::SetBroker(Broker);
    }
    void TearDown() override { TAppSession::SetBroker(nullptr); }
    static QString Stored(const QString& sql, const TDBParams& params = {})
    {
        const auto r = Seed->Db->Open(sql, params);
        return r->Eof() || r->Field(0)->IsNull() ? QString() : r->Field(0)->AsString();
    }

    static TPayrollSeed* Seed;
    static int64_t Run;
    IDataSnapBrokerPtr Broker;
    std::shared_ptr<TScriptedDialogs> Dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride Scope { Dialogs };
};
TPayrollSeed* FormSetScreens::Seed = nullptr;
int64_t FormSetScreens::Run = 0;

TEST_F(FormSetScreens, AClassicSetBrowsesEditsAndPrintsEachPageWithItsOwnParameters)
{
    TClassicFormSet set(TSetup_PR::NewAllowance(), Broker, nullptr,
        [](const QString& id, QWidget* owner) -> QWidget* { return id == QLatin1String("Payroll.Allowance.Entry") ? new TFormSetTestAllowanceEntry(owner) : nullptr; });
    set.OpenBrowse();
    ASSERT_TRUE(set.BrowseShown());
    TGridModel* browse = set.BrowseGrid()->Model();
    ASSERT_TRUE(browse);
    QStringList codes;
    for (int row = 0; row < browse->RowCount(); ++row)
        codes << browse->Value(row, QStringLiteral("Code")).AsString();
    EXPECT_EQ(codes.size(), Stored(QStringLiteral("SELECT COUNT(*) FROM PR_AL")).toInt());
    const int meal = int(codes.indexOf(QStringLiteral("MEAL")));
    const int travel = int(codes.indexOf(QStringLiteral("TRAVEL")));
    ASSERT_GE(meal, 0);
    ASSERT_GE(travel, 0);

    // The browse hands over the selected rows.
    set.BrowseGrid()->SelectRows({ meal, travel });
    const IDataProcessorPtr listed = set.Print();
    EXPECT_EQ(FormSetColumn(listed->GetDataItems().Get(QStringLiteral("Main")), "Code"), (QStringList { "MEAL", "TRAVEL" }));

    // The entry of the focused row: Browse, Edit, Save.
    set.BrowseGrid()->SelectRows({ travel });
    set.OpenFocusedEntry();
    ASSERT_FALSE(set.BrowseShown());
    auto* form = dynamic_cast<TFormSetTestAllowanceEntry*>(set.EntryForm());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Description->text(), "TRAVEL");
    EXPECT_FALSE(form->Description->isEnabled());
    ASSERT_TRUE(set.Entry().Execute(TEntryFormSet::Edit));
    form->Description->setText(QStringLiteral("Travel claims"));
    emit form->Description->editingFinished();
    ASSERT_TRUE(set.Entry().Execute(TEntryFormSet::Save));
    EXPECT_EQ(Stored(QStringLiteral("SELECT Description FROM PR_AL WHERE Code = ?"), { QStringLiteral("TRAVEL") }), "Travel claims");

    // The entry hands over its record, through its print command too.
    const IDataProcessorPtr printed = set.Print();
    EXPECT_EQ(FormSetColumn(printed->GetDataItems().Get(QStringLiteral("Main")), "Code"), QStringList { "TRAVEL" });
    EXPECT_TRUE(set.Entry().Execute(TEntryFormSet::Print));

    // Back in the browse the saved text shows.
    set.OpenBrowse();
    browse = set.BrowseGrid()->Model();
    const int again = [&] {
        for (int row = 0; row < browse->RowCount(); ++row)
            if (browse->Value(row, QStringLiteral("Code")).AsString() == QLatin1String("TRAVEL"))
                return row;
        return -1;
    }();
    ASSERT_GE(again, 0);
    EXPECT_EQ(browse->Value(again, QStringLiteral("Description")).AsString(), "Travel claims");

    EXPECT_THROW(set.OpenEntry(QStringLiteral("NOSUCH")), EUserError);
}

// A package that knows its report better registers the provider of the
// page's name; other names keep the standard one.
TEST_F(FormSetScreens, ARegisteredParameterProviderReplacesTheStandardOne)
{
    // A name of its own: the payroll screens' package already registers the
    // allowance page's.
    const QString name = QStringLiteral("Payroll.Allowance.Own.Browse.Params.Report");
    TClassicFormSetSetup setup = TSetup_PR::NewAllowance();
    setup.BrowseParamsProvider = name;
    TReportParamsProviders::Register(name, [](const TReportParamsContext& context) {
        const auto params = TCatalog_Values::New();
        const IValueListPtr codes = TValueList::New();
        for (const QString& code : context.Codes)
            if (code != QLatin1String("MEAL"))
                codes->Add(TValueString::New(code));
        params->Add(QStringLiteral("Code"), codes);
        return params;
    });
    EXPECT_THROW(TReportParamsProviders::Register(name.toLower(), nullptr), EDuplicateKey);
    TClassicFormSet set(setup, Broker);
    set.OpenBrowse();
    std::vector<int> all;
    for (int row = 0; row < set.BrowseGrid()->Model()->RowCount(); ++row)
        all.push_back(row);
    set.BrowseGrid()->SelectRows(all);
    const QStringList printed = FormSetColumn(set.Print()->GetDataItems().Get(QStringLiteral("Main")), "Code");
    TReportParamsProviders::UnRegister(name);
    EXPECT_FALSE(printed.contains(QStringLiteral("MEAL")));
    EXPECT_TRUE(printed.contains(QStringLiteral("TRAVEL")));
    // The entry form of an ID no package serves is told, not shown empty.
    TClassicFormSetSetup unserved = TSetup_PR::NewAllowance();
    unserved.EntryFormID = QStringLiteral("Payroll.Allowance.Unserved.Entry");
    TClassicFormSet without(unserved, Broker);
    without.OpenBrowse();
    EXPECT_THROW(without.OpenEntry(QStringLiteral("TRAVEL")), EUserError);
}

TEST_F(FormSetScreens, APendingItemGridRunsTheEntryCommands)
{
    const TDateTime day = TDateTime::EncodeDate(2024, 5, 10);
    const int64_t first = Seed->PendingAllowance(QStringLiteral("E001"), QStringLiteral("MEAL"), Currency::FromUnits(50), day, 0);
    const int64_t second = Seed->PendingAllowance(QStringLiteral("E002"), QStringLiteral("PHONE"), Currency::FromUnits(80), day, 0);
    const TGridFormSet::TFilter filter { { QStringLiteral("DateFrom"), TValueDate::New(TDateTime::EncodeDate(2024, 5, 1)) },
        { QStringLiteral("DateTo"), TValueDate::New(TDateTime::EncodeDate(2024, 5, 31)) } };
    TGridFormSet set(TSetup_Trans::NewPendingAllowance(), Broker);
    std::vector<std::pair<QString, bool>> heard;
    for (const char* command : { TEntryFormSet::Save, TEntryFormSet::Cancel })
        set.AddAfterExecute(QLatin1String(command), [&](const QString& c, bool done) { heard.emplace_back(c, done); });
    EXPECT_FALSE(set.Enabled(TEntryFormSet::Edit)); // nothing open yet
    set.Open(filter);
    EXPECT_EQ(set.windowTitle(), "Pending Allowance");
    TBOGridModel* model = set.Model();
    ASSERT_EQ(model->RowCount(), 2);
    const int descriptionColumn = model->ColumnOf(QStringLiteral("Description"));
    ASSERT_GE(descriptionColumn, 0);
    const auto rowOf = [&](int64_t key) {
        for (int row = 0; row < set.Model()->RowCount(); ++row)
            if (set.Model()->Value(row, QStringLiteral("TransKey")).AsInt64() == key)
                return row;
        return -1;
    };

    // Browse takes no typing; Edit does, and Save sends it.
    const auto type = [&](int row, int column, const QString& text) {
        return set.Model()->setData(set.Model()->index(row, column), text, Qt::EditRole);
    };
    EXPECT_FALSE(type(rowOf(first), descriptionColumn, QStringLiteral("typed in browse")));
    EXPECT_FALSE(set.Execute(TEntryFormSet::Save));
    ASSERT_TRUE(set.Execute(TEntryFormSet::Edit));
    EXPECT_FALSE(set.Enabled(TEntryFormSet::Print));
    ASSERT_TRUE(type(rowOf(first), descriptionColumn, QStringLiteral("Meal, May")));
    ASSERT_TRUE(set.Execute(TEntryFormSet::Save));
    EXPECT_EQ(set.Mode(), TFormSetMode::Browse);
    EXPECT_EQ(Stored(QStringLiteral("SELECT Description FROM PT_AL WHERE TransKey = ?"), { first }), "Meal, May");

    // Cancel drops what was typed and shows what is stored.
    ASSERT_TRUE(set.Execute(TEntryFormSet::Edit));
    ASSERT_TRUE(type(rowOf(second), descriptionColumn, QStringLiteral("never saved")));
    ASSERT_TRUE(set.Execute(TEntryFormSet::Cancel));
    EXPECT_EQ(set.Model()->Value(rowOf(second), QStringLiteral("Description")).AsString(), "PHONE");
    EXPECT_EQ(Stored(QStringLiteral("SELECT Description FROM PT_AL WHERE TransKey = ?"), { second }), "PHONE");

    // Insert adds a row to type in; Cancel takes it away again.
    ASSERT_TRUE(set.Execute(TEntryFormSet::Insert));
    EXPECT_EQ(set.Model()->RowCount(), 3);
    ASSERT_TRUE(set.Execute(TEntryFormSet::Cancel));
    EXPECT_EQ(set.Model()->RowCount(), 2);

    // Delete removes the focused row from the company.
    set.Grid()->SelectRows({ rowOf(second) });
    ASSERT_TRUE(set.Execute(TEntryFormSet::Delete));
    EXPECT_EQ(set.Model()->RowCount(), 1);
    EXPECT_EQ(Stored(QStringLiteral("SELECT COUNT(*) FROM PT_AL WHERE TransKey = ?"), { second }), "0");

    // Print lists the rows the grid shows.
    ASSERT_TRUE(set.Execute(TEntryFormSet::Print));
    ASSERT_TRUE(set.Printed());
    const IMemDataSetPtr listed = set.Printed()->GetDataItems().Get(QStringLiteral("Main"));
    EXPECT_EQ(FormSetColumn(listed, "TransKey"), QStringList { QString::number(first) });
    EXPECT_EQ(FormSetColumn(listed, "Description"), QStringList { "Meal, May" });
    EXPECT_EQ(heard, (std::vector<std::pair<QString, bool>> { { TEntryFormSet::Save, false }, { TEntryFormSet::Save, true },
                         { TEntryFormSet::Cancel, true }, { TEntryFormSet::Cancel, true } }));
    EXPECT_THROW(set.Execute(QStringLiteral("Entry.Nothing")), EUserError);
}

// A remark typed in the payslip's data form reaches the printed rows and the
// employee's record of the run; the rows are headed by the name.
TEST_F(FormSetScreens, ThePayslipDataFormWritesARemarkBackToTheRun)
{
    auto opening = TCatalog_Values::New();
    opening->Add(QStringLiteral("PRKey"), TValueInt64::New(Run));
    TReportWindow window(TSetup_Payroll::NewReport_Payroll_PaySlip(), opening);
    window.Run(TDataProcessorBroker::New(Seed->Db), TAccessRight(Broker->GetSession()));
    auto* grid = window.DataForm()->findChild<TGridView*>();
    ASSERT_TRUE(grid && grid->Model());
    TGridModel* model = grid->Model();
    EXPECT_EQ(model->Column(0).FieldName, "Employee.Name");
    EXPECT_TRUE(model->Column(0).Visible);
    const int ref1 = model->ColumnOf(QStringLiteral("Ref1"));
    ASSERT_GE(ref1, 0);
    EXPECT_FALSE(model->Column(ref1).ReadOnly);
    EXPECT_FALSE(model->setData(model->index(0, model->ColumnOf(QStringLiteral("NetPay"))), QStringLiteral("1.00"), Qt::EditRole));
    int row = -1;
    for (int r = 0; r < model->RowCount(); ++r)
        if (model->Value(r, QStringLiteral("Employee")).AsString() == QLatin1String("E002"))
            row = r;
    ASSERT_GE(row, 0);

    // Typed into the cell: a single quote goes through as text.
    ASSERT_TRUE(model->setData(model->index(row, ref1), QStringLiteral("O'Brien's bonus"), Qt::EditRole));
    EXPECT_TRUE(Dialogs->Texts().isEmpty()) << Dialogs->Texts().join(u'\n').toStdString();
    EXPECT_EQ(Stored(QStringLiteral("SELECT Ref1 FROM PT_INFO WHERE PRKey = ? AND Employee = ?"), { Run, QStringLiteral("E002") }), "O'Brien's bonus");
    // Only that employee's record took it, and only that remark.
    EXPECT_EQ(Stored(QStringLiteral("SELECT COUNT(*) FROM PT_INFO WHERE PRKey = ? AND Ref1 IS NOT NULL AND Ref1 <> ''"), { Run }), "1");
    EXPECT_TRUE(Stored(QStringLiteral("SELECT Ref2 FROM PT_INFO WHERE PRKey = ? AND Employee = ?"), { Run, QStringLiteral("E002") }).isEmpty());
    const IDataProcessorPtr dp = window.ReportRun().DataProcessor();
    const IMemDataSetPtr info = dp->GetDataItems().Get(QStringLiteral("PTInfo"));
    ASSERT_TRUE(dp->GetDataItems().Get(QStringLiteral("Main"))->Locate(QStringLiteral("Employee"), { QStringLiteral("E002") }));
    ASSERT_TRUE(info->Locate(QStringLiteral("Employee"), { QStringLiteral("E002") }));
    EXPECT_EQ(info->FieldByName(QStringLiteral("Ref1"))->AsString(), "O'Brien's bonus");

    // Run again, the processor gives the stored remark in its rows.
    window.Run(TDataProcessorBroker::New(Seed->Db), TAccessRight(Broker->GetSession()));
    const IMemDataSetPtr main = window.ReportRun().DataProcessor()->GetDataItems().Get(QStringLiteral("Main"));
    ASSERT_TRUE(main->Locate(QStringLiteral("Employee"), { QStringLiteral("E002") }));
    EXPECT_EQ(main->FieldByName(QStringLiteral("Ref1"))->AsString(), "O'Brien's bonus");
    EXPECT_FALSE(main->FieldByName(QStringLiteral("Employee.Name"))->AsString().isEmpty());

    // Without a company to save to, the failure is told and the rows keep
    // what was typed.
    TAppSession::SetBroker(nullptr);
    model = grid->Model(); // the second run gave the grid new rows
    for (int r = 0; r < model->RowCount(); ++r)
        if (model->Value(r, QStringLiteral("Employee")).AsString() == QLatin1String("E002"))
            row = r;
    EXPECT_EQ(model->Value(row, QStringLiteral("Ref1")).AsString(), "O'Brien's bonus");
    const int ref2 = model->ColumnOf(QStringLiteral("Ref2"));
    ASSERT_TRUE(model->setData(model->index(row, ref2), QStringLiteral("unsaved"), Qt::EditRole));
    EXPECT_TRUE(Dialogs->Texts().join(u'\n').contains(QLatin1String("No company is open"))) << Dialogs->Texts().join(u'\n').toStdString();
    EXPECT_EQ(model->Value(row, ref2).AsString(), "unsaved");
    EXPECT_TRUE(Stored(QStringLiteral("SELECT Ref2 FROM PT_INFO WHERE PRKey = ? AND Employee = ?"), { Run, QStringLiteral("E002") }).isEmpty());
}

// Employees dragged from the employee list drop into the payslip form's
// employee lookup through the registered action; a source without an action
// is not taken.
TEST_F(FormSetScreens, ThePayslipParameterFormTakesDroppedEmployees)
{
    std::unique_ptr<QWidget> form(TFormFactoryCatalog::New(QStringLiteral("Payroll.Payslip.PF"), nullptr));
    ASSERT_TRUE(form);
    auto* target = form->findChild<TDragDropTarget*>();
    ASSERT_TRUE(target);
    EXPECT_EQ(target->TargetName(), "TPF_PayrollPayslip.PF_PayrollPayslip");
    EXPECT_TRUE(target->Accepts(QStringLiteral("TBF_Employee"), QStringLiteral("gv")));
    EXPECT_FALSE(target->Accepts(QStringLiteral("TBF_Nobody"), QStringLiteral("gv")));

    const TDragDropRows rows { QVariantMap { { "gvCode", "E002" } }, QVariantMap { { "gvCode", "E003" } } };
    std::unique_ptr<QMimeData> data(TDragDropTarget::NewMimeData(QStringLiteral("TBF_Employee"), QStringLiteral("gv"), rows));
    QString sourceForm, sourceControl;
    TDragDropRows read;
    ASSERT_TRUE(TDragDropTarget::ReadMimeData(*data, sourceForm, sourceControl, read));
    EXPECT_EQ(read, rows);
    // Dropped as the user drops it on the form: the form takes the drag in,
    // then the drop.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    enter.ignore();
    QApplication::sendEvent(form.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &drop);
    auto* employees = form->findChild<TMultiLookupEdit*>(QStringLiteral("HR_Employee"));
    ASSERT_TRUE(employees);
    ASSERT_TRUE(employees->Form());
    EXPECT_EQ(employees->Values(), (QStringList { "E002", "E003" }));
    EXPECT_FALSE(target->Drop(QStringLiteral("TBF_Nobody"), QStringLiteral("gv"), rows));
    QMimeData other;
    other.setText(QStringLiteral("E001"));
    EXPECT_FALSE(TDragDropTarget::ReadMimeData(other, sourceForm, sourceControl, read));
}

// A report command's flag is the first value it is given; a command given
// none runs nothing at once and reads nothing beyond its list.
TEST_F(FormSetScreens, AReportCommandReadsItsFlagOnlyWhenGiven)
{
    TCommandRegistry registry;
    const QString payslip = QStringLiteral("{AB6996A3-C43B-4D03-884D-55078D590692}");
    registry.Add(std::make_shared<TCommand_Package>(payslip, QStringLiteral("Tessaly.PayrollCommand.bpl")));
    TAppSession::SetBroker(nullptr); // a run at once would say no company is open
    const struct {
        std::vector<TVariant> Args;
        bool RunsAtOnce;
    } cases[] = {
        { {}, false },
        { { TVariant(false) }, false },
        { { TVariant(true) }, true },
        { { TVariant(true), TVariant(QStringLiteral("ignored")) }, true },
    };
    for (const auto& c : cases) {
        const auto documents = std::make_shared<TFormSetTestDocuments>();
        const auto dialogs = std::make_shared<TScriptedDialogs>();
        TDialogsOverride scope(dialogs);
        const TCommandResult result = registry.Execute(payslip, documents, c.Args);
        ASSERT_EQ(result.Outcome, TCommandOutcome::Done) << result.Message.toStdString();
        ASSERT_EQ(documents->Windows.size(), 1u);
        EXPECT_TRUE(dynamic_cast<TReportWindow*>(documents->Windows.front().get()));
        EXPECT_EQ(dialogs->Texts().join(u'\n').contains(QLatin1String("No company is open")), c.RunsAtOnce) << c.Args.size();
    }
}
