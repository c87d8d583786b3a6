// Borang EA and EC as a clerk works them: the year picks the setup, the
// processor and the layout; the data form paints the employees whose boxes
// were customised; the editor lists, opens, saves and deletes customised
// records through the year's entry form; the EA detail explains the boxes;
// the printed forms give one page per employee with the processor's
// figures on it.

#include <QtCore/QScopeGuard>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>
#include <QtWidgets/QToolBar>

#include "App.Clock.h"
#include "App.Command.h"
#include "App.ResStr.h"
#include "Cloud.Publish.h"
#include "Cloud.StandIn.h"
#include "DataSnap.AccessRight.h"
#include "Date.Edit.h"
#include "DB.MemDataSet.h"
#include "Dialog.Service.h"
#include "Dock.Site.h"
#include "DragDrop.h"
#include "Exact.h"
#include "Form.Factory.h"
#include "Format.h"
#include "Gov.EA.Fixture.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Lookup.Edit.h"
#include "Offscreen.Kit.h"
#include "Payroll.DSPRule.Fields.h"
#include "Payroll.ResStr.Common.h"
#include "Payroll.Tax.Borang.Lines.h"
#include "Payroll.Tax.BorangEA.h"
#include "Payroll.Tax.BorangEC.h"
#include "Payroll.Trans.Setup.h"
#include "Report.Pdf.h"
#include "Report.Render.h"
#include "Report.Template.h"
#include "Report.Window.h"
#include "Tax.BorangEA.Entry.Forms.h"
#include "Tax.BorangEA.Forms.h"
#include "Tax.EADtl.Forms.h"
#include "UI.ResStr.h"

namespace {
// The report window of the EA or EC form of a year, run as the clerk.
std::unique_ptr<TReportWindow> EAWindow(bool ec, int year, TPayrollSeed& seed, const TDataSnapSessionPtr& clerk)
{
    auto window = std::make_unique<TReportWindow>(ec ? TPF_Tax_BorangEC::SetupOf(year) : TPF_Tax_BorangEA::SetupOf(year));
    auto* pf = dynamic_cast<TBorangPF*>(window->ReportRun().ParamForm());
    EXPECT_TRUE(pf);
    if (pf)
        pf->Year()->setValue(year);
    window->Run(TDataProcessorBroker::New(seed.Db), TAccessRight(clerk));
    return window;
}

int EARowOf(TDataSetGridModel* model, const QString& code)
{
    for (int r = 0; r < model->RowCount(); ++r)
        if (model->Value(r, QStringLiteral("Employee")).AsString() == code)
            return r;
    return -1;
}

void EATypeAmount(QWidget* form, const char* box, const QString& text)
{
    auto* money = dynamic_cast<TBorangMoneyEdit*>(form->findChild<QLineEdit*>(QStringLiteral("ed%1").arg(QLatin1String(box))));
    ASSERT_TRUE(money) << box;
    money->SetAmountText(text);
    emit money->editingFinished();
}

QString EAStoredInfo(const IDBConnectionPtr& db, const char* employee, int year)
{
    const auto rows = db->Open(QStringLiteral("SELECT EAInfo FROM PT_EA WHERE Employee = ? AND EAYear = ?"), { QString::fromLatin1(employee), year });
    return rows->Eof() ? QString() : QString::fromUtf8(rows->Field(0)->AsVariant().AsBytes());
}

QString EAStoredBox(const IDBConnectionPtr& db, const char* employee, int year, const char* box)
{
    const auto rows = db->Open(QStringLiteral("SELECT EAInfo FROM PT_EA WHERE Employee = ? AND EAYear = ?"), { QString::fromLatin1(employee), year });
    if (rows->Eof())
        return QStringLiteral("(no record)");
    for (const auto& [name, value] : TPayrollCatalogXML::Load(rows->Field(0)->AsVariant().AsBytes()).Entries)
        if (name.compare(QLatin1String(box), Qt::CaseInsensitive) == 0)
            return value;
    return QString();
}
} // namespace

// Each form year takes the setup, processor and layout of its year, and
// the processor of a layout refuses a year of another.
TEST_F(GovEA, EachYearTakesItsLayoutsSetupAndProcessor)
{
    const struct {
        bool ec;
        int year;
        const char* processor;
        const char* group;
        int layout;
        const char* entryForm;
        int otherYear; // a year the processor refuses
    } cases[] = {
        { false, 2007, "Tax.BorangEA.2005.DP", "{1CBE69A3-081D-4700-8835-BB283AA67917}", 2005, "Tax.BorangEA.2005.fm", 2008 },
        { false, 2008, "Tax.BorangEA.2008.DP", "{63109405-B244-445B-B736-4C8C77C9F991}", 2008, "Tax.BorangEA.2008.fm", 2007 },
        { false, 2015, "Tax.BorangEA.2008.DP", "{63109405-B244-445B-B736-4C8C77C9F991}", 2008, "Tax.BorangEA.2008.fm", 2016 },
        { false, 2016, "Tax.BorangEA.2016.DP", "{963C408A-77F4-4FA3-9D9E-41CA9D45D8CD}", 2016, "Tax.BorangEA.2016.fm", 2015 },
        { false, 2018, "Tax.BorangEA.2016.DP", "{963C408A-77F4-4FA3-9D9E-41CA9D45D8CD}", 2016, "Tax.BorangEA.2016.fm", 2021 },
        { false, 2019, "Tax.BorangEA.2019.DP", "{963C408A-77F4-4FA3-9D9E-41CA9D45D8CD}", 2016, "Tax.BorangEA.2016.fm", 2021 },
        { false, 2020, "Tax.BorangEA.2020.DP", "{963C408A-77F4-4FA3-9D9E-41CA9D45D8CD}", 2016, "Tax.BorangEA.2016.fm", 2021 },
        { false, 2021, "Tax.BorangEA.2021.DP", "{C6E3B840-8D89-4124-B272-B95DBEE98F04}", 2021, "Tax.BorangEA.2021.fm", 2020 },
        { false, 2023, "Tax.BorangEA.2022.DP", "{C6E3B840-8D89-4124-B272-B95DBEE98F04}", 2021, "Tax.BorangEA.2021.fm", 2020 },
        { false, 9999, "Tax.BorangEA.2022.DP", "{C6E3B840-8D89-4124-B272-B95DBEE98F04}", 2021, "Tax.BorangEA.2021.fm", 2020 },
        { true, 2015, "Tax.BorangEC.2009.DP", "{8357D606-170E-4D6F-A5B2-BC009C31E6CF}", 2009, "Tax.BorangEC.2009.fm", 2016 },
        { true, 2016, "Tax.BorangEC.2016.DP", "{3954016D-0CF7-4CFF-B7FE-CCFC2ECB3B13}", 2016, "Tax.BorangEC.2016.fm", 2015 },
        { true, 2020, "Tax.BorangEC.2020.DP", "{3954016D-0CF7-4CFF-B7FE-CCFC2ECB3B13}", 2016, "Tax.BorangEC.2016.fm", 2021 },
        { true, 2021, "Tax.BorangEC.2021.DP", "{C058A7A6-AA6C-4A9B-A906-D944551A2DF0}", 2021, "Tax.BorangEC.2021.fm", 2020 },
        { true, 2023, "Tax.BorangEC.2022.DP", "{C058A7A6-AA6C-4A9B-A906-D944551A2DF0}", 2021, "Tax.BorangEC.2021.fm", 2019 },
    };
    TPF_Tax_BorangEA ea;
    TPF_Tax_BorangEC ec;
    TDF_Tax_BorangEA eaData;
    TDF_Tax_BorangEC ecData;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + (c.ec ? " EC" : " EA"));
        TBorangPF& pf = c.ec ? static_cast<TBorangPF&>(ec) : ea;
        pf.Year()->setValue(c.year);
        IReportSetupPtr setup;
        dynamic_cast<IReportSetupProvider&>(pf).OnGetReportSetup(setup);
        ASSERT_TRUE(setup);
        EXPECT_EQ(setup->DataProcessorID(), c.processor);
        EXPECT_EQ(setup->ReportID(), c.group);
        EXPECT_EQ(setup->DataFormID(), c.ec ? "Tax.BorangEC.DF" : "Tax.BorangEA.DF");
        EXPECT_TRUE(TReportTemplates::Contains(setup->ReportID()));
        const TBorangTwin& twin = c.ec ? TBorangTwin::EC() : TBorangTwin::EA();
        EXPECT_EQ(twin.Layout(c.year)->GetYear(), c.layout);
        EXPECT_EQ(twin.EntryFormOf(c.year), c.entryForm);
        // The columns are the layout's boxes, captioned with the box's
        // number (hyphens for underscores) over the first words of its
        // caption on the form.
        const TGridColumns columns = (c.ec ? static_cast<TBorangDF&>(ecData) : eaData).CreateColumns(c.year);
        QStringList fields, captions;
        twin.Layout(c.year)->ForEach([&](const TBorangField& f) { fields << f.Name; });
        ASSERT_EQ(columns.size(), size_t(fields.size() + 1));
        EXPECT_EQ(columns[0].FieldName, "Employee");
        EXPECT_FALSE(columns[0].Visible);
        for (size_t i = 1; i < columns.size(); ++i) {
            EXPECT_EQ(columns[i].FieldName, fields[int(i) - 1]);
            EXPECT_EQ(columns[i].Caption.section(u'\n', 0, 0), QString(fields[int(i) - 1]).replace(u'_', u'-'));
        }
        if (!c.ec && c.layout == 2021) {
            const auto at = [&](const char* box) { return columns[size_t(fields.indexOf(QLatin1String(box))) + 1]; };
            EXPECT_EQ(at("D_1").Caption.toStdString(), "D-1\nPotongan Cukai Bulanan");
            EXPECT_EQ(at("B_1_a").Caption.toStdString(), "B-1-a\nGaji kasar");
            // Deductions as the form states them; other amounts as they are.
            ASSERT_TRUE(at("D_1").Text);
            EXPECT_EQ(at("D_1").Text(TVariant(Currency::FromUnits(-3062))).toStdString(), "3,062.00");
            EXPECT_FALSE(at("B_1_a").Text);
        }
        // The year runs; a year of another layout is refused.
        if (c.year < 9999) {
            EXPECT_NO_THROW(Run(QLatin1String(c.processor), c.year));
        }
        EXPECT_THROW(Run(QLatin1String(c.processor), c.otherYear), std::exception);
    }
}

// The printed form of every layout names only boxes its layout keeps, so an
// editor or a printed box is never dropped for a misspelt name.
TEST_F(GovEA, EveryPrintedBoxIsABoxOfItsLayout)
{
    for (const int year : { 2005, 2008, 2016, 2021 })
        for (const bool ec : { false, true }) {
            if (ec && year == 2005)
                continue;
            const TBorangPrintedForm& form = ec ? TBorangPrintedForm::EC(year == 2008 ? 2009 : year) : TBorangPrintedForm::EA(year);
            QStringList boxes;
            (ec ? TBorangTwin::EC() : TBorangTwin::EA()).Layout(form.LayoutYear)->ForEach([&](const TBorangField& f) { boxes << f.Name.toUpper(); });
            for (const TBorangLine& line : form.Lines)
                if (line.Box) {
                    EXPECT_TRUE(boxes.contains(QString::fromLatin1(line.Box).toUpper())) << form.FormCode << " " << line.Box;
                }
        }
    // The EC forms' first exempt-allowance row and leave passage.
    TfmTax_BorangEC_2016 ec2016;
    TfmTax_BorangEC_2021 ec2021;
    TfmTax_BorangEC_2009 ec2009;
    for (TBorangEntryForm* f : std::initializer_list<TBorangEntryForm*> { &ec2016, &ec2021 }) {
        EXPECT_TRUE(f->EditorOf(QStringLiteral("E_1_1")) && f->EditorOf(QStringLiteral("E_1_2")) && f->EditorOf(QStringLiteral("B_3")));
        EXPECT_FALSE(f->EditorOf(QStringLiteral("E_5_1"))) << "the form shows four rows";
    }
    EXPECT_TRUE(ec2009.EditorOf(QStringLiteral("F_1_1")) && ec2009.EditorOf(QStringLiteral("F_1_2")) && ec2009.EditorOf(QStringLiteral("B_3_1")));
    EXPECT_TRUE(ec2009.EditorOf(QStringLiteral("B_1_a"))) << "B_1_A binds the layout's B_1_a";
    TfmTax_BorangEA_2005 ea2005;
    TfmTax_BorangEA_2008 ea2008;
    EXPECT_TRUE(ea2005.EditorOf(QStringLiteral("B_2_c_iii_4")));
    EXPECT_FALSE(ea2008.EditorOf(QStringLiteral("B_2_c_iii_4")));
    EXPECT_TRUE(ea2008.EditorOf(QStringLiteral("G_1")));
    EXPECT_FALSE(ea2005.EditorOf(QStringLiteral("G_1")));
    EXPECT_FALSE(TOffscreenKit::SavePng(&ea2005, QStringLiteral("tax-ea-2005-entry")).isEmpty());
    EXPECT_FALSE(TOffscreenKit::SavePng(&ec2009, QStringLiteral("tax-ec-2009-entry")).isEmpty());
}

// The parameters: the eight selections, then the year; the EA form takes
// its year from the opener's year, else from the run it was opened from;
// the EC form keeps the working date's year. Both take drops.
TEST_F(GovEA, ParameterFormsGiveTheSelectionsAndTheYear)
{
    TPF_Tax_BorangEA ea;
    TPF_Tax_BorangEC ec;
    EXPECT_EQ(ea.windowTitle(), "Income Tax EA Form");
    EXPECT_EQ(ec.windowTitle(), "Income Tax EC Form");
    for (TBorangPF* pf : std::initializer_list<TBorangPF*> { &ea, &ec }) {
        EXPECT_EQ(pf->Year()->value(), 2023);
        EXPECT_FALSE(pf->Month()->isVisibleTo(pf));
        QStringList names;
        for (const auto& [name, value] : pf->GetDataParams())
            names << name;
        EXPECT_EQ(names.join(u','), "Employee,Branch,Department,Group,Category,Project,Job,Task,Year");
        ASSERT_TRUE(pf->DropTarget());
    }
    EXPECT_EQ(ea.DropTarget()->TargetName(), "TPF_Tax_BorangEA.PF_Tax_BorangEA");
    EXPECT_EQ(ec.DropTarget()->TargetName(), "TPF_Tax_BorangEC.PF_Tax_BorangEC");

    const auto opening = [](std::initializer_list<std::pair<const char*, IValuePtr>> values) {
        auto c = TCatalog_Values::New();
        for (const auto& [name, value] : values)
            c->Add(QLatin1String(name), value);
        return c;
    };
    ea.VisitCatalogIntf(opening({ { "Year", TValueInteger::New(2019) }, { "PRKey", TValueInt64::New(March) } }));
    EXPECT_EQ(ea.Year()->value(), 2019) << "the opener's year wins";
    ea.Year()->setValue(2000);
    ea.VisitCatalogIntf(opening({ { "PRKey", TValueInt64::New(March) } }));
    EXPECT_EQ(ea.Year()->value(), 2023);
    ec.VisitCatalogIntf(opening({ { "Year", TValueInteger::New(2019) } }));
    EXPECT_EQ(ec.Year()->value(), 2023);
}

// The menu's two commands open the report windows of the working year,
// whose run takes the year's processor and data form.
TEST_F(GovEA, TheMenuOpensTheFormsOfTheWorkingYear)
{
    const struct {
        const char* command;
        const char* processor;
        const char* dataForm;
    } commands[] = {
        { "{22C75605-E597-4B35-A638-F9526E625CCC}", "Tax.BorangEA.2022.DP", "TDF_Tax_BorangEA" },
        { "{D99D0520-41FC-49AC-82FA-758C3628116B}", "Tax.BorangEC.2022.DP", "TDF_Tax_BorangEC" },
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.command);
        TCommandRegistry registry;
        const QString command = QLatin1String(c.command);
        registry.Add(std::make_shared<TCommand_Package>(command, QStringLiteral("Tessaly.PayrollCommand.bpl")));
        const auto documents = std::make_shared<TGovDocuments>();
        const TCommandResult opened = registry.Execute(command, documents);
        ASSERT_EQ(opened.Outcome, TCommandOutcome::Done) << opened.Message.toStdString();
        ASSERT_EQ(documents->Windows.size(), 1u);
        auto* window = dynamic_cast<TReportWindow*>(documents->Windows.front().get());
        ASSERT_TRUE(window);
        auto* pf = dynamic_cast<TBorangPF*>(window->ReportRun().ParamForm());
        ASSERT_TRUE(pf);
        EXPECT_EQ(pf->Year()->value(), 2023);
        window->Run(TDataProcessorBroker::New(Seed->Db), TAccessRight(Clerk()));
        EXPECT_EQ(window->ReportRun().Setup()->DataProcessorID(), c.processor);
        ASSERT_TRUE(window->DataForm());
        EXPECT_EQ(window->DataForm()->metaObject()->className(), QLatin1String(c.dataForm));
    }
}

// The 2023 form over the real runs: one row per employee, the customised
// employee's row light yellow in every cell, his stored box over the
// computed one; another year paints nobody.
TEST_F(GovEA, TheDataFormPaintsTheCustomisedEmployee)
{
    StoreCustomised(Code(2), 2023, { { "B_1_a", "5000" } });
    StoreCustomised(Code(3), 2022, { { "B_1_a", "1" } });
    const auto window = EAWindow(false, 2023, *Seed, Clerk());
    auto* df = dynamic_cast<TDF_Tax_BorangEA*>(window->DataForm());
    ASSERT_TRUE(df);
    EXPECT_EQ(df->windowTitle(), "Income Tax EA Form");
    EXPECT_EQ(df->Year(), 2023);
    TDataSetGridModel* model = df->Model();
    ASSERT_EQ(model->RowCount(), 3);
    EXPECT_EQ(model->Column(0).FieldName, "Employee.Name");
    EXPECT_FALSE(model->Column(model->ColumnOf(QStringLiteral("Employee"))).Visible);
    EXPECT_EQ(df->Grid()->FooterText(0), "Count = 3");
    const int b1a = model->ColumnOf(QStringLiteral("B_1_a"));
    ASSERT_GE(b1a, 0);
    EXPECT_EQ(model->Column(b1a).Caption, "B-1-a\nGaji kasar");
    // A long caption whole, in lines of its box's width, never cut short.
    EXPECT_EQ(model->Column(model->ColumnOf(QStringLiteral("B_1_e"))).Caption, "B-1-e\nManfaat Skim Opsyen\nSaham Pekerja");
    for (const TGridColumn& c : model->Columns())
        EXPECT_FALSE(c.Caption.contains(QLatin1String("..."))) << c.Caption.toStdString();
    const QColor yellow(255, 255, 128);
    for (int i = 1; i <= kPeople; ++i) {
        const int row = EARowOf(model, Code(i));
        ASSERT_GE(row, 0);
        for (int column = 0; column < int(model->Columns().size()); ++column)
            EXPECT_EQ(model->CellStyle(row, column).Background == yellow, i == 2) << i << " " << column;
        EXPECT_EQ(df->IsCustomised(row), i == 2);
    }
    EXPECT_EQ(model->Value(EARowOf(model, Code(2)), b1a).AsCurrency(), 5000_cur);
    EXPECT_EQ(model->Value(EARowOf(model, Code(3)), b1a).AsCurrency(), 7350_cur) << "three months of 2,450.00";
    window->Pages()->setCurrentWidget(df);
    const QString png = TOffscreenKit::SavePng(window.get(), QStringLiteral("tax-ea-2023-data"));
    EXPECT_FALSE(png.isEmpty());

    // Run again for 2022: C03's record of 2022 is painted, C02's of 2023 no more.
    dynamic_cast<TBorangPF*>(window->ReportRun().ParamForm())->Year()->setValue(2022);
    window->Run(TDataProcessorBroker::New(Seed->Db), TAccessRight(Clerk()));
    df = dynamic_cast<TDF_Tax_BorangEA*>(window->DataForm());
    ASSERT_TRUE(df);
    for (int r = 0; r < df->Model()->RowCount(); ++r)
        EXPECT_EQ(df->IsCustomised(r), df->Model()->Value(r, QStringLiteral("Employee")).AsString() == Code(3));
}

// The EC twin paints the employees of its own records (PT_EC), opens the EC
// editor, and a double-click on its cells opens nothing.
TEST_F(GovEA, TheECFormPaintsItsOwnRecords)
{
    StoreCustomised(Code(1), 2023, { { "B_1_a", "1" } }, "PT_EC", "ECYear", "ECInfo");
    StoreCustomised(Code(2), 2023, { { "B_1_a", "1" } });
    const auto window = EAWindow(true, 2023, *Seed, Clerk());
    auto* df = dynamic_cast<TDF_Tax_BorangEC*>(window->DataForm());
    ASSERT_TRUE(df);
    EXPECT_EQ(df->windowTitle(), "Income Tax EC Form");
    ASSERT_EQ(df->Model()->RowCount(), 3);
    for (int i = 1; i <= kPeople; ++i)
        EXPECT_EQ(df->IsCustomised(EARowOf(df->Model(), Code(i))), i == 1) << i;
    emit df->Grid()->Table()->doubleClicked(df->Model()->index(0, 1));
    EXPECT_TRUE(Documents->Windows.empty());
    EXPECT_TRUE(df->CustomizeLink()->text().contains(QLatin1String("Customize EC Form")));
    emit df->CustomizeLink()->linkActivated(QStringLiteral("customize"));
    ASSERT_EQ(Documents->Ids, QStringList { "Tax.BorangEC.Form" });
    auto* editor = dynamic_cast<TfmTaxBorangEC*>(Documents->Windows.back().get());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->Codes(), QStringList { Code(1) });
    auto* page = editor->OpenEntryForm(Code(1));
    ASSERT_TRUE(page);
    EXPECT_TRUE(dynamic_cast<TfmTax_BorangEC_2021*>(page->EntryForm()));
    EXPECT_EQ(page->Entry().Mode(), TFormSetMode::Browse);
}

// A double-click on a data cell opens every employee's detail of the year;
// before 2021 it is refused once and nothing opens.
TEST_F(GovEA, DrillDownOpensTheYearsDetailFrom2021)
{
    const struct {
        int year;
        const char* processor;
    } years[] = { { 2021, "Tax.EADtl.2021.DP" }, { 2022, "Tax.EADtl.2022.DP" }, { 2025, "Tax.EADtl.2022.DP" } };
    for (const auto& y : years) {
        const IReportSetupPtr setup = TDF_Tax_BorangEA::DetailSetupOf(y.year);
        EXPECT_EQ(setup->DataProcessorID(), y.processor);
        EXPECT_EQ(setup->DataFormID(), "Tax.EADtl.DF");
        EXPECT_TRUE(setup->ParamFormID().isEmpty());
    }
    auto dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride scripted(dialogs);
    {
        const auto window = EAWindow(false, 2020, *Seed, Clerk());
        auto* df = dynamic_cast<TDF_Tax_BorangEA*>(window->DataForm());
        ASSERT_TRUE(df);
        // No runs in 2020 and so no cell to double-click: the drill-down is
        // asked of the form as a double-click asks it.
        TDialogs::Guard([df] { df->DrillDown(); });
        EXPECT_EQ(dialogs->Texts(), QStringList { "Year (2020) not supported." });
        EXPECT_TRUE(Documents->Windows.empty());
    }
    const auto window = EAWindow(false, 2023, *Seed, Clerk());
    auto* df = dynamic_cast<TDF_Tax_BorangEA*>(window->DataForm());
    ASSERT_TRUE(df);
    const QModelIndex cell = df->Model()->index(1, df->Model()->ColumnOf(QStringLiteral("B_1_a")));
    emit df->Grid()->Table()->doubleClicked(cell);
    ASSERT_EQ(Documents->Windows.size(), 1u) << dialogs->Texts().join(u'|').toStdString();
    auto* detail = dynamic_cast<TReportWindow*>(Documents->Windows.front().get());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->windowTitle(), "Income Tax EA Detail - 2023");
    EXPECT_EQ(detail->ReportRun().DataProcessor()->GetParams().AsInteger(QStringLiteral("Year")), 2023);
    EXPECT_TRUE(dynamic_cast<TDF_Tax_EADtl*>(detail->DataForm()));
    EXPECT_EQ(dialogs->Texts(), QStringList { "Year (2020) not supported." }) << "told once, and nothing since";
}

// The detail's three grids follow each other: the boxes of the employee
// chosen, the pay items of the box chosen, each month summed in the
// footers.
TEST_F(GovEA, TheDetailsGridsFollowTheEmployeeAndTheBox)
{
    TDF_Tax_EADtl form;
    form.Visit_DataProcessor(Run(QStringLiteral("Tax.EADtl.2022.DP"), 2023));
    auto* employees = form.Employees()->Model();
    ASSERT_EQ(employees->RowCount(), 3);
    EXPECT_EQ(form.Employees()->FooterText(employees->ColumnOf(QStringLiteral("Name"))), "Count = 3");
    const auto boxesOf = [&](int row) {
        form.Employees()->SetCurrentRow(row);
        QStringList boxes;
        for (int r = 0; form.Boxes()->Model() && r < form.Boxes()->Model()->RowCount(); ++r)
            boxes << form.Boxes()->Model()->Value(r, QStringLiteral("Col")).AsString();
        return boxes;
    };
    int rich = -1;
    for (int r = 0; r < employees->RowCount(); ++r)
        if (employees->Value(r, QStringLiteral("Employee")).AsString() == Code(1))
            rich = r;
    ASSERT_GE(rich, 0);
    const int other = rich == 0 ? 1 : 0;
    const QStringList richBoxes = boxesOf(rich);
    EXPECT_TRUE(richBoxes.contains(QStringLiteral("B-1-a")) && richBoxes.contains(QStringLiteral("D-1"))) << richBoxes.join(u',').toStdString();
    const QStringList otherBoxes = boxesOf(other);
    EXPECT_FALSE(otherBoxes.contains(QStringLiteral("D-1"))) << "only the first employee pays PCB";
    boxesOf(rich);
    TGridModel* boxes = form.Boxes()->Model();
    const int wages = [&] {
        for (int r = 0; r < boxes->RowCount(); ++r)
            if (boxes->Value(r, QStringLiteral("Col")).AsString() == QLatin1String("B-1-a"))
                return r;
        return -1;
    }();
    ASSERT_GE(wages, 0);
    form.Boxes()->SetCurrentRow(wages);
    TGridModel* items = form.PayItems()->Model();
    ASSERT_TRUE(items);
    ASSERT_GE(items->RowCount(), 1);
    EXPECT_EQ(items->Value(0, QStringLiteral("PICaption")).AsString(), "Wages");
    const int january = items->ColumnOf(QStringLiteral("M1"));
    EXPECT_EQ(items->Column(january).Caption, "Jan");
    EXPECT_EQ(items->FooterValue(january).AsCurrency(), 9800_cur);
    EXPECT_EQ(items->FooterValue(items->ColumnOf(QStringLiteral("Total"))).AsCurrency(), 29400_cur);
    EXPECT_EQ(boxes->FooterValue(boxes->ColumnOf(QStringLiteral("M4"))).AsCurrency(), Currency()) << "no April run";
    form.resize(1280, 800);
    EXPECT_FALSE(TOffscreenKit::SavePng(&form, QStringLiteral("tax-ea-detail")).isEmpty());
    // Another employee empties the pay items until a box of his is chosen.
    form.Employees()->SetCurrentRow(other);
    EXPECT_NE(form.Boxes()->Model(), nullptr);
}

// The editor of the link: the year's customised employees, "Customize"
// listing and opening an employee at once, his record saved, read again,
// cancelled and deleted through the 2021 entry form.
TEST_F(GovEA, ACustomisedRecordIsSavedReloadedAndDeleted)
{
    StoreCustomised(Code(2), 2023, { { "B_1_a", "5000" } });
    StoreCustomised(Code(3), 2019, { { "B_1_a", "1" } });
    auto dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride scripted(dialogs);
    const auto window = EAWindow(false, 2023, *Seed, Clerk());
    auto* df = dynamic_cast<TDF_Tax_BorangEA*>(window->DataForm());
    ASSERT_TRUE(df);
    EXPECT_EQ(df->CustomizeLink()->text().contains(QLatin1String("Customize EA Form")), true);
    emit df->CustomizeLink()->linkActivated(QStringLiteral("customize"));
    ASSERT_EQ(Documents->Ids, QStringList { "Tax.BorangEA.Form" });
    auto* editor = dynamic_cast<TfmTaxBorangEA*>(Documents->Windows.back().get());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->windowTitle(), "Customize EA Form");
    EXPECT_EQ(editor->Year(), 2023);
    EXPECT_EQ(editor->Codes(), QStringList { Code(2) }) << "2019's record is not of 2023";

    // Nobody chosen: told, nothing listed or opened.
    editor->CustomizeButton()->click();
    EXPECT_EQ(dialogs->Texts(), QStringList { LoadResString(rc_PleaseSelectEmployee) });
    EXPECT_TRUE(editor->DockSite().Pages().isEmpty());

    ASSERT_TRUE(editor->EmployeeEdit()->SetValue(Code(1)));
    editor->CustomizeButton()->click();
    EXPECT_EQ(editor->Codes(), (QStringList { Code(2), Code(1) }));
    ASSERT_EQ(editor->DockSite().Pages(), QStringList { Code(1) });
    auto* page = dynamic_cast<TBorangEntryPage*>(editor->DockSite().Find(Code(1)));
    ASSERT_TRUE(page);
    auto* form = dynamic_cast<TfmTax_BorangEA_2021*>(page->EntryForm());
    ASSERT_TRUE(form) << "2023 takes the 2021 form";
    EXPECT_EQ(form->YearLabel()->text(), "2023");
    EXPECT_EQ(page->Entry().Mode(), TFormSetMode::Insert) << "no record yet: a new one";
    EATypeAmount(form, "B_1_a", QStringLiteral("1234.5"));
    EATypeAmount(form, "B_1_d", QStringLiteral("-20"));
    EATypeAmount(form, "B_1_b", QStringLiteral("0"));
    auto* title = form->findChild<QLineEdit*>(QStringLiteral("edA_2"));
    ASSERT_TRUE(title);
    title->setText(QStringLiteral("Jurutera"));
    emit title->editingFinished();
    auto* date = form->findChild<QLineEdit*>(QStringLiteral("edFT_1"));
    ASSERT_TRUE(date);
    EXPECT_TRUE(date->text().isEmpty());
    date->setText(QStringLiteral("31/12/2023"));
    emit date->editingFinished();
    ASSERT_TRUE(page->Entry().Execute(TEntryFormSet::Save)) << dialogs->Texts().join(u'|').toStdString();
    EXPECT_EQ(EAStoredBox(Seed->Db, "C01", 2023, "B_1_a"), "1234.5");
    EXPECT_EQ(EAStoredBox(Seed->Db, "C01", 2023, "B_1_d"), "-20");
    EXPECT_EQ(EAStoredBox(Seed->Db, "C01", 2023, "A_2"), "Jurutera");
    EXPECT_EQ(EAStoredBox(Seed->Db, "C01", 2023, "FT_1"), "2023-12-31");
    EXPECT_EQ(EAStoredBox(Seed->Db, "C01", 2023, "B_1_c_2"), "") << "an empty box is not stored";

    // Saved, the list is read again (by code); a second Customize of him
    // activates his page: no second row.
    EXPECT_EQ(editor->Codes(), (QStringList { Code(1), Code(2) }));
    editor->CustomizeButton()->click();
    EXPECT_EQ(editor->Codes(), (QStringList { Code(1), Code(2) }));
    EXPECT_EQ(editor->DockSite().Pages().size(), 1);

    // Read again in a page of its own: the amounts as the form shows them.
    editor->DockSite().ClosePage(Code(1));
    editor->RefreshGrid();
    EXPECT_EQ(editor->Codes().size(), 2);
    page = editor->OpenEntryForm(Code(1));
    ASSERT_TRUE(page);
    form = dynamic_cast<TfmTax_BorangEA_2021*>(page->EntryForm());
    ASSERT_TRUE(form);
    EXPECT_EQ(page->Entry().Mode(), TFormSetMode::Browse);
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("edB_1_a"))->text(), "1,234.50");
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("edB_1_d"))->text(), "-20.00");
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("edB_1_b"))->text(), "-");
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("edB_1_c_2"))->text(), "");
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("edFT_1"))->text(), "31/12/2023");
    EXPECT_TRUE(form->findChild<QLineEdit*>(QStringLiteral("edA_9_a"))->text().isEmpty());
    EXPECT_FALSE(form->YearLabel()->isEnabled()) << "the year is shown, not edited";

    // Cancel writes nothing.
    const QString before = EAStoredInfo(Seed->Db, "C01", 2023);
    ASSERT_TRUE(page->Entry().Execute(TEntryFormSet::Edit));
    editor->resize(1280, 800);
    EXPECT_FALSE(TOffscreenKit::SavePng(editor, QStringLiteral("tax-ea-2021-entry")).isEmpty());
    EATypeAmount(form, "B_1_a", QStringLiteral("99999"));
    ASSERT_TRUE(page->Entry().Execute(TEntryFormSet::Cancel));
    EXPECT_EQ(EAStoredInfo(Seed->Db, "C01", 2023), before);
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("edB_1_a"))->text(), "1,234.50");

    // Delete: asked once, his page closed, the list read again.
    const auto confirmations = dialogs->Asked().size();
    editor->Grid()->SelectRows({ int(editor->Codes().indexOf(Code(1))) });
    dialogs->Answer(qb_No);
    editor->DeleteButton()->click();
    EXPECT_NE(EAStoredInfo(Seed->Db, "C01", 2023), QString()) << "No deletes nothing";
    dialogs->Answer(qb_Yes);
    editor->DeleteButton()->click();
    ASSERT_EQ(dialogs->Asked().size(), confirmations + 2);
    EXPECT_EQ(dialogs->Asked().back().Text, FormatResString(rc_DeleteSelectedRecords, { 1 }));
    EXPECT_EQ(EAStoredInfo(Seed->Db, "C01", 2023), QString());
    EXPECT_TRUE(editor->DockSite().Pages().isEmpty());
    EXPECT_EQ(editor->Codes(), QStringList { Code(2) });
}

// The list goes by code, whatever order the records were stored in; a
// delete refused at the second of three selected records leaves the first
// deleted and the list read again: the second and third are listed, the
// first is not.
TEST_F(GovEA, AFailedDeleteRefreshesTheList)
{
    for (int i = kPeople; i >= 1; --i)
        StoreCustomised(Code(i), 2023, { { "B_1_a", "1" } });
    Seed->Db->ExecuteDDL(QStringLiteral("CREATE EXCEPTION EA_KEEP 'This record is kept'"));
    Seed->Db->ExecuteDDL(QStringLiteral("CREATE TRIGGER EA_KEEP_C02 FOR PT_EA BEFORE DELETE AS BEGIN IF (OLD.Employee = 'C02') THEN EXCEPTION EA_KEEP; END"));
    auto dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride scripted(dialogs);
    TfmTaxBorangEA editor;
    editor.Visit(2023);
    ASSERT_EQ(editor.Codes().size(), 3);
    std::vector<int> rows;
    for (const QString& code : { Code(1), Code(2), Code(3) })
        rows.push_back(int(editor.Codes().indexOf(code)));
    editor.Grid()->SelectRows(rows);
    dialogs->Answer(qb_Yes);
    editor.DeleteButton()->click();
    Seed->Db->ExecuteDDL(QStringLiteral("DROP TRIGGER EA_KEEP_C02"));
    Seed->Db->ExecuteDDL(QStringLiteral("DROP EXCEPTION EA_KEEP"));
    ASSERT_EQ(dialogs->Texts().size(), 2) << dialogs->Texts().join(u'|').toStdString();
    EXPECT_EQ(editor.Codes(), (QStringList { Code(2), Code(3) })) << "listed by code";
    EXPECT_EQ(Stored(QStringLiteral("SELECT COUNT(*) FROM PT_EA WHERE EAYear = 2023")), "2");
}

// The printed EA forms of the year: one A4 page per employee with the
// processor's box values on it, the Chinese name and the negative PCB box
// included; Batch Export gives one file per employee.
TEST_F(GovEA, ThePrintedFormsGiveOnePagePerEmployee)
{
    for (const bool ec : { false, true }) {
        SCOPED_TRACE(ec ? "EC" : "EA");
        const auto window = EAWindow(ec, 2023, *Seed, Clerk());
        const IDataProcessorPtr dp = window->ReportRun().DataProcessor();
        ASSERT_TRUE(dp);
        const QString group = window->ReportRun().Setup()->ReportID();
        const TReportTemplate form = TReportTemplates::Get(group);
        QTemporaryDir work;
        const QString pdf = QDir(work.path()).filePath(QStringLiteral("forms.pdf"));
        TReportRenderer renderer(form, dp->GetDataItems());
        EXPECT_EQ(renderer.WritePdf(pdf), kPeople);
        EXPECT_EQ(ReportPdf::Pages(pdf), kPeople);
        EXPECT_TRUE(ReportPdf::Info(pdf).contains(QLatin1String("A4"))) << ReportPdf::Info(pdf).toStdString();
        const QString text = ReportPdf::Text(pdf);
        const IMemDataSetPtr main = dp->GetDataItems().Get(QStringLiteral("Main"));
        const QStringList boxes = ec ? QStringList { "B_1_a", "D_1", "D_2" } : QStringList { "B_1_a", "D_1", "E_1_2", "E_2" };
        for (main->First(); !main->Eof(); main->Next()) {
            EXPECT_TRUE(text.contains(main->FieldByName(QStringLiteral("Name"))->AsString())) << main->FieldByName(QStringLiteral("Name"))->AsString().toStdString();
            for (const QString& box : boxes) {
                const auto field = main->FieldByName(box);
                if (field->IsNull())
                    continue;
                const Exact value = Exact::Parse(field->AsString());
                if (value == Exact())
                    continue;
                // Deductions print as the amounts the form states.
                const QString shown = FormatFloat(QStringLiteral(",0.00"), box.startsWith(u'B') ? value : -value);
                EXPECT_TRUE(text.contains(shown)) << box.toStdString() << " " << shown.toStdString();
            }
        }
        EXPECT_TRUE(text.contains(QString::fromUtf8("陈伟明")));
        if (!ec) {
            const QString png = QDir(TOffscreenKit::ScreenshotDirectory()).filePath(QStringLiteral("ea-2023-page1.png"));
            EXPECT_TRUE(renderer.PageImage(0).save(png));
        }
        QTemporaryDir folder;
        const TReportBatchResult batch = TReportService::BatchExport(form, dp->GetDataItems(), QStringLiteral("Employee"), folder.path());
        EXPECT_TRUE(batch.Ok()) << batch.Error.toStdString();
        EXPECT_EQ(batch.Written.size(), kPeople);
        for (const QString& file : batch.Written)
            EXPECT_EQ(ReportPdf::Pages(QDir(folder.path()).filePath(file)), 1) << file.toStdString();
    }
}

// Batch Export pressed on a fresh window, before any preview, writes the
// layout the year's preview shows: the form's code and its employee's
// figures in their boxes, not an older layout with the boxes of another;
// the window then shows the pages it wrote.
TEST_F(GovEA, BatchExportBeforeAPreviewWritesTheYearsLayout)
{
    for (const bool ec : { false, true }) {
        SCOPED_TRACE(ec ? "EC" : "EA");
        const TBorangPrintedForm& form = ec ? TBorangPrintedForm::EC(2023) : TBorangPrintedForm::EA(2023);
        // The window as the menu opens it: the first layout's setup, the
        // year then typed.
        TReportWindow window(ec ? TSetup_Payroll::NewReport_Tax_BorangEC_2009() : TSetup_Payroll::NewReport_Tax_BorangEA());
        auto* pf = dynamic_cast<TBorangPF*>(window.ReportRun().ParamForm());
        ASSERT_TRUE(pf);
        pf->Year()->setValue(2023);
        QTemporaryDir folder;
        const TReportBatchResult batch = window.BatchExport(folder.path());
        ASSERT_TRUE(batch.Ok()) << batch.Error.toStdString();
        ASSERT_EQ(batch.Written.size(), kPeople);
        // The window shows what the export read: a page an employee.
        ASSERT_TRUE(window.ReportRun().DataProcessor());
        EXPECT_EQ(window.Preview()->PageCount(), kPeople);
        // The page of the employee who paid PCB, box by box as the preview
        // has them.
        const auto preview = EAWindow(ec, 2023, *Seed, Clerk());
        const IMemDataSetPtr main = preview->ReportRun().DataProcessor()->GetDataItems().Get(QStringLiteral("Main"));
        for (main->First(); !main->Eof() && main->FieldByName(QStringLiteral("D_1"))->AsCurrency() == Currency(); main->Next()) {
        }
        ASSERT_FALSE(main->Eof());
        const QString code = main->FieldByName(QStringLiteral("Employee"))->AsString();
        const QString file = QDir(folder.path()).filePath(QStringLiteral("%1 %2 2023.pdf").arg(code, QLatin1String(form.Letters)));
        ASSERT_TRUE(batch.Written.contains(QFileInfo(file).fileName())) << batch.Written.join(u',').toStdString();
        const QString page = ReportPdf::PageText(file, 1);
        EXPECT_TRUE(page.contains(QLatin1String(form.FormCode))) << page.toStdString();
        EXPECT_TRUE(page.contains(main->FieldByName(QStringLiteral("Name"))->AsString())) << page.toStdString();
        for (const char* box : { "B_1_a", "D_1" }) {
            const Exact value = Exact::Parse(main->FieldByName(QLatin1String(box))->AsString());
            ASSERT_NE(value, Exact()) << box;
            const QString shown = FormatFloat(QStringLiteral(",0.00"), box[0] == 'B' ? value : -value);
            const TBorangLine* line = form.LineOf(QLatin1String(box));
            ASSERT_TRUE(line) << box;
            QString printed;
            for (const QString& l : page.split(u'\n'))
                if (l.contains(QString::fromUtf8(line->Caption).left(20)))
                    printed = l.simplified();
            EXPECT_TRUE(printed.endsWith(shown)) << box << ": " << printed.toStdString();
        }
    }
}

// The EA forms the synchronisation publishes: what goes up under
// "eaform/<year>" is, employee by employee under his code, the page the
// report window prints for him with the same layout.
TEST_F(GovEA, PublishingPutsTheFormsTheReportWindowPrintsOnePerEmployee)
{
    const auto window = EAWindow(false, 2023, *Seed, Clerk());
    const IDataProcessorPtr dp = window->ReportRun().DataProcessor();
    ASSERT_TRUE(dp);
    const QString group = window->ReportRun().Setup()->ReportID();
    QTemporaryDir work;
    const QString printed = QDir(work.path()).filePath(QStringLiteral("printed.pdf"));
    ASSERT_EQ(TReportRenderer(TReportTemplates::Get(group), dp->GetDataItems()).WritePdf(printed), kPeople);
    const QStringList pages = ReportPdf::Text(printed).split(u'\f');

    TCloudStandIn standIn;
    standIn.AddCompany(1, 42, "{}");
    TCloudSettings settings;
    settings.Address = standIn.Address();
    TCloudAddress address;
    address.Url = settings.BaseAddress(1);
    address.TimeoutMs = 30000;
    TCloudPublish::EAForm(TCloudPublishing(Seed->Db, address, 42), 2023, group);
    ASSERT_EQ(standIn.Published(42, QStringLiteral("eaform/2023")).size(), 1u);
    const auto documents = standIn.PublishedDocuments(42, QStringLiteral("eaform/2023"), work.path());
    ASSERT_EQ(documents.size(), size_t(kPeople));
    QStringList employees;
    for (size_t i = 0; i < documents.size(); ++i) {
        const auto& [employee, file] = documents[i];
        SCOPED_TRACE(employee.toStdString());
        employees << employee;
        EXPECT_EQ(ReportPdf::Pages(file), 1);
        EXPECT_EQ(ReportPdf::Text(file).split(u'\f').value(0).toStdString(), pages.value(int(i)).toStdString());
        // Under the code of the employee the page is of.
        for (int k = 1; k <= kPeople; ++k)
            if (employee == Code(k)) {
                EXPECT_TRUE(pages.value(int(i)).contains(Name(k))) << pages.value(int(i)).toStdString();
            }
    }
    employees.sort();
    EXPECT_EQ(employees, (QStringList { Code(1), Code(2), Code(3) }));
}

// Two clerks have one employee's record of a year open; the second save is
// refused by the record's version and his form stays in Edit with what he
// typed.
TEST_F(GovEA, TheSecondSaveOfOneRecordIsRefused)
{
    StoreCustomised(Code(1), 2023, { { "B_1_a", "100" } });
    auto dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride scripted(dialogs);
    TBorangEntryPage first(TBorangTwin::EA(), 2023, Code(1));
    const auto mine = TAppSession::Broker();
    TAppSession::SetBroker(TDataSnapBroker::New(Seed->Connect(), Clerk()));
    TBorangEntryPage second(TBorangTwin::EA(), 2023, Code(1));
    TAppSession::SetBroker(mine);
    ASSERT_EQ(first.Entry().Mode(), TFormSetMode::Browse);
    ASSERT_TRUE(first.Entry().Execute(TEntryFormSet::Edit));
    ASSERT_TRUE(second.Entry().Execute(TEntryFormSet::Edit));
    EATypeAmount(first.EntryForm(), "B_1_a", QStringLiteral("200"));
    EATypeAmount(second.EntryForm(), "B_1_a", QStringLiteral("300"));
    ASSERT_TRUE(first.Entry().Execute(TEntryFormSet::Save)) << dialogs->Texts().join(u'|').toStdString();
    EXPECT_FALSE(second.Entry().Execute(TEntryFormSet::Save));
    EXPECT_TRUE(second.Entry().Binder().ChangedByAnotherUser());
    EXPECT_EQ(dialogs->Texts(), QStringList { LoadResString(rc_EntryChangedByAnotherUser) });
    EXPECT_EQ(second.Entry().Mode(), TFormSetMode::Edit);
    EXPECT_EQ(EAStoredBox(Seed->Db, "C01", 2023, "B_1_a"), "200");
    EXPECT_EQ(second.EntryForm()->findChild<QLineEdit*>(QStringLiteral("edB_1_a"))->text(), "300.00");
}


namespace {
// The line of a printed page that holds a caption, without its leading
// blanks; empty when none does.
QString EALine(const QString& page, const QString& caption)
{
    for (const QString& line : page.split(u'\n'))
        if (line.contains(caption))
            return line.simplified();
    return QString();
}
} // namespace

// The printed EA as the employee is handed it: the deductions and
// contributions as amounts, empty boxes empty, and the particulars the
// company holds (staff number, the dates of a joiner and a leaver, the
// fund, the employer's name and address, the officer and the date); a box
// the clerk stored still replaces what the records give.
TEST_F(GovEA, ThePrintedEAStatesDeductionsAsAmountsAndFillsTheParticulars)
{
    const TAppClockOverride today(TDateTime::EncodeDate(2024, 2, 20));
    StoreCustomised(Code(3), 2023, { { "A_2", "Juruteknik Kanan" } });
    const auto window = EAWindow(false, 2023, *Seed, Clerk());
    const IDataProcessorPtr dp = window->ReportRun().DataProcessor();
    ASSERT_TRUE(dp);
    QTemporaryDir work;
    const QString pdf = QDir(work.path()).filePath(QStringLiteral("ea.pdf"));
    TReportRenderer renderer(TReportTemplates::Get(window->ReportRun().Setup()->ReportID()), dp->GetDataItems());
    ASSERT_EQ(renderer.WritePdf(pdf), kPeople);
    std::map<QString, QString> pages; // by code
    for (int page = 1; page <= kPeople; ++page) {
        const QString text = ReportPdf::PageText(pdf, page);
        for (int i = 1; i <= kPeople; ++i)
            if (text.contains(Name(i)))
                pages[Code(i)] = text;
    }
    ASSERT_EQ(pages.size(), size_t(kPeople));
    const IMemDataSetPtr main = dp->GetDataItems().Get(QStringLiteral("Main"));
    const auto amount = [&](const QString& code, const char* box) {
        for (main->First(); !main->Eof(); main->Next())
            if (main->FieldByName(QStringLiteral("Employee"))->AsString() == code)
                return main->FieldByName(QLatin1String(box))->AsCurrency();
        return Currency();
    };
    for (int i = 1; i <= kPeople; ++i) {
        SCOPED_TRACE(Code(i).toStdString());
        const QString& page = pages[Code(i)];
        // Every deduction and contribution the run made, as an amount.
        for (const auto& [box, caption] : { std::pair { "D_1", "Potongan Cukai Bulanan (PCB)" }, std::pair { "E_1_2", "Amaun caruman yang wajib" },
                 std::pair { "E_2", "PERKESO: Amaun caruman" } }) {
            const Currency value = amount(Code(i), box);
            const QString line = EALine(page, QLatin1String(caption));
            if (value == Currency()) {
                EXPECT_FALSE(line.contains(QLatin1String("0.00"))) << box << ": " << line.toStdString();
                continue;
            }
            EXPECT_LT(value, Currency()) << box << " is kept as the payroll signs it";
            EXPECT_TRUE(line.endsWith(FormatFloat(QStringLiteral(",0.00"), Exact(-value)))) << box << ": " << line.toStdString();
            EXPECT_FALSE(line.contains(u'-')) << box << ": " << line.toStdString();
        }
        // A box without an amount is left empty.
        EXPECT_FALSE(page.contains(QLatin1String(" 0.00"))) << page.toStdString();
        EXPECT_TRUE(EALine(page, QStringLiteral("No. Kakitangan")).endsWith(Code(i))) << page.toStdString();
        EXPECT_TRUE(EALine(page, QStringLiteral("Nama Kumpulan Wang")).endsWith(QLatin1String("KWSP")));
        EXPECT_TRUE(EALine(page, QStringLiteral("Nama Pegawai")).endsWith(QLatin1String("Rosnah Binti Ahmad")));
        EXPECT_TRUE(EALine(page, QStringLiteral("Tarikh  ")).endsWith(QLatin1String("20/02/2024")) || page.contains(QLatin1String("20/02/2024")));
        EXPECT_TRUE(EALine(page, QStringLiteral("Nama dan Alamat Majikan")).endsWith(QLatin1String("Syarikat Maju Jaya Sdn Bhd")));
        // The address wraps within its box: its lines read on as one.
        const QString address = EALine(page, QStringLiteral("Lot 12")) + u' ' + EALine(page, QStringLiteral("Selangor"));
        EXPECT_TRUE(address.endsWith(QLatin1String("Lot 12, Jalan Perusahaan 3, Kawasan Perindustrian Batu Caves, 68100 Batu Caves, Selangor")))
            << address.toStdString();
        EXPECT_TRUE(EALine(page, QStringLiteral("No. Majikan E")).endsWith(QLatin1String("E 9123456708")));
    }
    // The dates of employment only for who did not work the whole year.
    const auto started = [&](int i) { return EALine(pages[Code(i)], QStringLiteral("Tarikh mula berkhidmat")); };
    const auto ended = [&](int i) { return EALine(pages[Code(i)], QStringLiteral("Tarikh berhenti kerja")); };
    EXPECT_FALSE(started(1).contains(QLatin1String("2015"))) << started(1).toStdString();
    EXPECT_TRUE(started(2).endsWith(QLatin1String("01/02/2023"))) << started(2).toStdString();
    EXPECT_FALSE(ended(2).contains(u'/'));
    EXPECT_TRUE(ended(3).endsWith(QLatin1String("31/03/2023"))) << ended(3).toStdString();
    EXPECT_TRUE(EALine(pages[Code(1)], QStringLiteral("Jawatan")).endsWith(QLatin1String("Jurutera")));
    EXPECT_TRUE(EALine(pages[Code(3)], QStringLiteral("Jawatan")).endsWith(QLatin1String("Juruteknik Kanan"))) << "the clerk's box";
    const QString png = QDir(TOffscreenKit::ScreenshotDirectory()).filePath(QStringLiteral("ea-2023-joiner-page.png"));
    int joinerPage = 0;
    for (int page = 0; page < kPeople; ++page)
        if (ReportPdf::PageText(pdf, page + 1).contains(Name(2)))
            joinerPage = page;
    EXPECT_TRUE(renderer.PageImage(joinerPage).save(png));
}

namespace {
// A clerk's keys into a box of the form: a click into it, its text chosen
// and typed over.
void EAKeys(QWidget* form, const char* box, const QString& keys)
{
    auto* edit = form->findChild<QLineEdit*>(QStringLiteral("ed%1").arg(QLatin1String(box)));
    ASSERT_TRUE(edit) << box;
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, keys);
}

QAction* EAAction(TBorangEntryPage* page, const char* command)
{
    for (QAction* a : page->ToolBar()->actions())
        if (a->objectName() == QLatin1String(command))
            return a;
    return nullptr;
}
} // namespace

// The customise form as a clerk types into it, with his keys and the
// toolbar's Save pressed while the last box still has the focus: a date
// typed as day/month/year stays that date, a deduction is typed as the form
// states it and kept with the payroll's sign, the box still being typed in
// is saved, and a value a box cannot hold is refused naming the box, with
// nothing saved.
TEST_F(GovEA, TheCustomiseFormKeepsWhatTheClerkTypes)
{
    auto dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride scripted(dialogs);
    TfmTaxBorangEA editor;
    editor.Visit(2023);
    editor.resize(1280, 800);
    editor.show();
    TBorangEntryPage* page = editor.OpenEntryForm(Code(2));
    ASSERT_TRUE(page);
    TOffscreenKit::ProcessEvents();
    QWidget* form = page->EntryForm();
    // Before anything is typed, each box shows greyed what the statement
    // prints there: the company's particulars and the year's figures.
    const auto hint = [&](const char* box) { return form->findChild<QLineEdit*>(QStringLiteral("ed%1").arg(QLatin1String(box)))->placeholderText(); };
    EXPECT_EQ(hint("A_3"), Code(2));
    EXPECT_EQ(hint("A_9_a"), "01/02/2023");
    EXPECT_EQ(hint("A_9_b"), "dd/mm/yyyy");
    EXPECT_EQ(hint("E_1_1"), "KWSP");
    EXPECT_EQ(hint("B_1_a"), "10,800.00");
    EXPECT_EQ(hint("E_1_2"), "1,188.00") << "a contribution as the form states it";
    EXPECT_EQ(hint("D_1"), "") << "no PCB was deducted";

    EAKeys(form, "A_9_a", QStringLiteral("01/04/2023"));
    EAKeys(form, "A_8", QStringLiteral("2"));
    EAKeys(form, "D_1", QStringLiteral("3062"));
    EAKeys(form, "A_9_b", QStringLiteral("31/02/2023"));
    EAKeys(form, "B_1_a", QStringLiteral("12a"));
    // Leaving the date box refused the day that is not; Save refuses the
    // amount still being typed, naming its box, and saves nothing.
    QAction* save = EAAction(page, TEntryFormSet::Save);
    ASSERT_TRUE(save && save->isEnabled());
    save->trigger();
    EXPECT_EQ(EAStoredInfo(Seed->Db, "C02", 2023), QString()) << "nothing is saved while a box holds what it cannot";
    ASSERT_EQ(dialogs->Texts().size(), 2) << dialogs->Texts().join(u'|').toStdString();
    EXPECT_TRUE(dialogs->Texts()[0].startsWith(QLatin1String("(b) Tarikh berhenti kerja"))) << dialogs->Texts()[0].toStdString();
    EXPECT_TRUE(dialogs->Texts()[0].contains(QLatin1String("\"31/02/2023\" is not a date")));
    EXPECT_TRUE(dialogs->Texts()[1].startsWith(QLatin1String("1.(a) Gaji kasar"))) << dialogs->Texts()[1].toStdString();
    EXPECT_TRUE(dialogs->Texts()[1].contains(QLatin1String("\"12a\" is not a number")));
    EXPECT_NE(page->Entry().Mode(), TFormSetMode::Browse);

    EAKeys(form, "A_9_b", QStringLiteral("30/9/2023"));
    EAKeys(form, "B_1_a", QStringLiteral("10800"));
    save->trigger();
    ASSERT_EQ(page->Entry().Mode(), TFormSetMode::Browse) << dialogs->Texts().join(u'|').toStdString();
    EXPECT_EQ(EAStoredBox(Seed->Db, "C02", 2023, "A_9_a"), "2023-04-01");
    EXPECT_EQ(EAStoredBox(Seed->Db, "C02", 2023, "A_9_b"), "2023-09-30");
    EXPECT_EQ(EAStoredBox(Seed->Db, "C02", 2023, "D_1"), "-3062") << "kept with the payroll's sign";
    EXPECT_EQ(EAStoredBox(Seed->Db, "C02", 2023, "B_1_a"), "10800") << "the box being typed in when Save was pressed";

    // Read again: as typed, in the form's own shapes.
    editor.DockSite().ClosePage(Code(2));
    page = editor.OpenEntryForm(Code(2));
    ASSERT_TRUE(page);
    form = page->EntryForm();
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("edA_9_a"))->text(), "01/04/2023");
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("edA_8"))->text(), "2") << "a count of children, shown whole";
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("edA_9_b"))->text(), "30/09/2023");
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("edD_1"))->text(), "3,062.00");
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("edB_1_a"))->text(), "10,800.00");
    EXPECT_FALSE(TOffscreenKit::SavePng(&editor, QStringLiteral("tax-ea-customise-typed")).isEmpty());

    // The printed form takes the clerk's boxes.
    const auto window = EAWindow(false, 2023, *Seed, Clerk());
    QTemporaryDir work;
    const QString pdf = QDir(work.path()).filePath(QStringLiteral("ea.pdf"));
    TReportRenderer renderer(TReportTemplates::Get(window->ReportRun().Setup()->ReportID()), window->ReportRun().DataProcessor()->GetDataItems());
    ASSERT_EQ(renderer.WritePdf(pdf), kPeople);
    QString mine;
    for (int p = 1; p <= kPeople; ++p)
        if (const QString text = ReportPdf::PageText(pdf, p); text.contains(Name(2)))
            mine = text;
    EXPECT_TRUE(EALine(mine, QStringLiteral("Tarikh mula berkhidmat")).endsWith(QLatin1String("01/04/2023")));
    EXPECT_TRUE(EALine(mine, QStringLiteral("Tarikh berhenti kerja")).endsWith(QLatin1String("30/09/2023")));
    EXPECT_TRUE(EALine(mine, QStringLiteral("Potongan Cukai Bulanan")).endsWith(QLatin1String("3,062.00")));
    EXPECT_TRUE(EALine(mine, QStringLiteral("Bilangan anak")).endsWith(QLatin1String(" 2"))) << EALine(mine, QStringLiteral("Bilangan anak")).toStdString();
    // Its data form shows the count whole, and sums it nowhere.
    auto* df = window->DataForm();
    ASSERT_TRUE(df);
    const TGridView* grid = df->findChild<TGridView*>();
    ASSERT_TRUE(grid && grid->Model());
    const int children = grid->Model()->ColumnOf(QStringLiteral("A_8"));
    ASSERT_GE(children, 0);
    for (int r = 0; r < grid->Model()->RowCount(); ++r)
        if (grid->Model()->Value(r, QStringLiteral("Employee")).AsString() == Code(2)) {
            EXPECT_EQ(grid->Model()->DisplayText(r, children), "2");
        }
    EXPECT_EQ(grid->Model()->Column(children).Footer, TGridFooterKind::None);
}
