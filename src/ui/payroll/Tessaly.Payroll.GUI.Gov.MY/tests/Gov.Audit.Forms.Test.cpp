// The yearly tax screens as a clerk uses them over the company's March 2024
// run, each opened by the menu's command as the program serves it:
// Lampiran 2 (its two pages, an employee's rows with their lines, the three
// files saved as one set), e-Data Praisi (the year's layout, the rows shown
// saved through its write form, both files or neither), Lampiran B (the
// months of the employee focused), PCB 2(II) (the year's processor, the
// months in bands) and the tax receipts, whose "Calculate Amount" reads the
// deductions of the months selected.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>

#include "App.Clock.h"
#include "App.Command.h"
#include "Contrib.Fill.h"
#include "DB.FieldDefs.h"
#include "DB.MemDataSet.h"
#include "DP.Catalog.h"
#include "DataSnap.AccessRight.h"
#include "Element.h"
#include "Dialog.Service.h"
#include "Form.Factory.h"
#include "Gov.Forms.Fixture.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Lookup.Edit.h"
#include "Offscreen.Kit.h"
#include "Payroll.ResStr.Export.h"
#include "Payroll.Setup.FormSets.h"
#include "Payroll.Trans.Setup.h"
#include "Report.FormSet.Screens.h"
#include "Report.Window.h"
#include "Tax.Audit.Forms.h"
#include "Tax.CP8D.Forms.h"
#include "Tax.Lampiran2.LHDN.h"
#include "Tax.PCB2.Forms.h"
#include "Exact.h"
#include "Format.h"
#include "Report.Render.h"
#include "Report.Template.h"
#include "Report.Pdf.h"
#include "Tax.Receipt.Forms.h"
#include "Tax.eData.Praisi.Forms.h"
#include "Tax.eData.Praisi.LHDN.h"

namespace {
// The employer's and employees' tax numbers the authority's files name,
// for the time of a test.
class TAuditTaxNumbers {
public:
    explicit TAuditTaxNumbers(TPayrollSeed& seed)
        : FSeed(seed)
    {
        FSeed.Db->Execute("UPDATE SY_PROFILE SET Tax_EmployerNo = ?", { QStringLiteral("E 9123456708") });
        FSeed.Db->Execute("UPDATE HR_EMP SET TaxNo = 'SG 1' || Code");
    }
    ~TAuditTaxNumbers()
    {
        FSeed.Db->Execute("UPDATE SY_PROFILE SET Tax_EmployerNo = NULL");
        FSeed.Db->Execute("UPDATE HR_EMP SET TaxNo = NULL");
    }

private:
    TPayrollSeed& FSeed;
};

TReportWindow* AuditOpenByCommand(TGovDocuments& documents, const char* guid)
{
    TCommandRegistry commands;
    const QString command = QLatin1String(guid);
    commands.Add(std::make_shared<TCommand_Package>(command, QStringLiteral("Tessaly.PayrollCommand.bpl")));
    const TCommandResult opened = commands.Execute(command, std::shared_ptr<IAppDocuments>(&documents, [](IAppDocuments*) {}));
    EXPECT_EQ(opened.Outcome, TCommandOutcome::Done) << opened.Message.toStdString();
    return documents.Windows.empty() ? nullptr : dynamic_cast<TReportWindow*>(documents.Windows.back().get());
}

QStringList AuditParamNames(const std::vector<std::pair<QString, IValuePtr>>& params)
{
    QStringList names;
    for (const auto& [name, value] : params)
        names << name;
    return names;
}

QByteArray AuditRead(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QStringList AuditFilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

constexpr const char* kLampiran2Command = "{65A2F518-6D1B-4389-8F5D-7F6CA44B0095}";
constexpr const char* kPraisiCommand = "{0D8230C0-4C1F-4C60-81DF-5A1B22500DBD}";
constexpr const char* kLampiranBCommand = "{C3A29CFE-8164-4EA8-BD7A-BA839BF0EECD}";
constexpr const char* kPCB2Command = "{3FAD9114-19BF-4F44-B21D-B943BFA685D6}";
} // namespace

// The yearly parameter forms: each year takes the setup, or the processor,
// of its own rules.
TEST_F(GovForms, YearlyTaxParameterFormsChooseTheYearsSetup)
{
    const struct {
        int Year;
        const char* Processor;
        const char* DataForm;
    } praisi[] = {
        { 2016, "Tax.eData.Praisi.2016.DP", "Tax.eData.Praisi.2016.DF" },
        { 2018, "Tax.eData.Praisi.2017.DP", "Tax.eData.Praisi.2017.DF" },
        { 2019, "Tax.eData.Praisi.2019.DP", "Tax.eData.Praisi.2017.DF" },
        { 2020, "Tax.eData.Praisi.2020.DP", "Tax.eData.Praisi.2017.DF" },
        { 2021, "Tax.eData.Praisi.2021.DP", "Tax.eData.Praisi.2021.DF" },
        { 2023, "Tax.eData.Praisi.2022.DP", "Tax.eData.Praisi.2021.DF" },
    };
    for (const auto& c : praisi) {
        TPF_Tax_eData_Praisi pf;
        pf.Year()->setValue(c.Year);
        IReportSetupPtr setup = TSetup_Payroll::NewReport_Tax_eData_Praisi_2016();
        pf.OnGetReportSetup(setup);
        EXPECT_EQ(setup->DataProcessorID(), c.Processor) << c.Year;
        EXPECT_EQ(setup->DataFormID(), c.DataForm) << c.Year;
        EXPECT_EQ(setup->ParamFormID(), "Tax.eData.Praisi.PF") << c.Year;
    }
    const std::pair<int, const char*> pcb2[] = { { 2008, "Tax.PCB2.2008.DP" }, { 2009, "Tax.PCB2.2009.DP" }, { 2015, "Tax.PCB2.2009.DP" },
        { 2016, "Tax.PCB2.2016.DP" }, { 2024, "Tax.PCB2.2016.DP" } };
    for (const auto& [year, processor] : pcb2) {
        TPF_Tax_PCB2 pf;
        pf.Year()->setValue(year);
        IReportSetupPtr setup = TSetup_Payroll::NewReport_Tax_PCB2();
        pf.OnGetReportSetup(setup);
        EXPECT_EQ(setup->DataProcessorID(), processor) << year;
        EXPECT_EQ(setup->DataFormID(), "Tax.PCB2.DF") << year;
    }
    // The year of the working date; the minimum of the form's design.
    TPF_Tax_Lampiran2 lampiran2;
    EXPECT_EQ(lampiran2.Year()->value(), 2024);
    EXPECT_EQ(AuditParamNames(lampiran2.GetDataParams()), QStringList { "Year" });
    TPF_Tax_LampiranB lampiranB;
    EXPECT_EQ(lampiranB.Year()->value(), 2024);
    EXPECT_EQ(lampiranB.MinRemuneration()->value(), 2800);
    EXPECT_EQ(lampiranB.MinRemuneration()->minimum(), 2800);
    const auto bParams = lampiranB.GetDataParams();
    EXPECT_EQ(AuditParamNames(bParams), (QStringList { "Year", "MinRemunerationPerMonth" }));
    EXPECT_EQ(bParams[1].second->AsVariant().AsCurrency(), Currency::FromUnits(2800));
    // Empty selections still go, before the year and the printing date,
    // which is the day printed (as the other forms' dates), not the working
    // date.
    const TAppClockOverride printedOn(TDateTime::EncodeDate(2024, 4, 22));
    TPF_Tax_PCB2 pcb2Form;
    EXPECT_EQ(pcb2Form.PrintingDate()->date(), QDate(2024, 4, 22));
    EXPECT_EQ(AuditParamNames(pcb2Form.GetDataParams()),
        (QStringList { "Employee", "Branch", "Department", "Group", "Category", "Project", "Job", "Task", "Year", "PrintingDate" }));
    EXPECT_TRUE(pcb2Form.DropTarget());
    EXPECT_EQ(pcb2Form.objectName(), "PF_Tax_PCB2");
    // Rows dropped from the employees' browse join the selection.
    pcb2Form.SetLookupValue(QStringLiteral("HR_Employee"), { Code(3) });
    const auto dropped = pcb2Form.GetDataParams();
    const auto list = std::dynamic_pointer_cast<IValueList>(dropped[0].second);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ(list->Get(0)->AsVariant().AsString(), Code(3));
    EXPECT_FALSE(pcb2Form.Month()->isVisibleTo(&pcb2Form));
}

// Each layout's data form finds every column it declares among its
// processor's fields (a field the processor renamed would be left out
// unseen), the amounts to the sen and the whole numbers as they are.
TEST_F(GovForms, PraisiDataFormsShowTheirLayoutsColumns)
{
    const struct {
        const char* Form;
        const char* Processor;
        std::vector<const char*> Shown;
        const char* Hidden;
    } layouts[] = {
        { "Tax.eData.Praisi.2016.DF", "Tax.eData.Praisi.2016.DP", { "C4", "C5", "C6", "C7", "C8", "C9", "C10", "C11" }, "C4_1" },
        { "Tax.eData.Praisi.2017.DF", "Tax.eData.Praisi.2019.DP",
            { "C4", "C6", "C7", "C8", "C9", "C10", "C11", "C12", "C13", "C14", "C15", "C16", "C17", "C18", "C19", "C20" }, "C8_1" },
        { "Tax.eData.Praisi.2021.DF", "Tax.eData.Praisi.2021.DP",
            { "C4", "C6", "C7", "C8", "C9", "C10", "C11", "C12", "C13", "C14", "C15", "C16", "C17", "C18", "C19", "C20", "C21" }, "C8_1" },
    };
    for (const auto& l : layouts) {
        SCOPED_TRACE(l.Form);
        std::unique_ptr<QWidget> form(TFormFactoryCatalog::New(QLatin1String(l.Form), nullptr));
        auto* df = dynamic_cast<TPraisiDataForm*>(form.get());
        ASSERT_TRUE(df);
        const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(QLatin1String(l.Processor));
        ASSERT_TRUE(dp);
        dp->GetParams().Set("Year", TValueInteger::New(2024));
        dp->Execute(TDataProcessorBroker::New(Seed->Db));
        df->Visit_DataProcessor(dp);
        TDataSetGridModel* model = df->Model();
        ASSERT_TRUE(model);
        for (const char* field : l.Shown) {
            const int column = model->ColumnOf(QLatin1String(field));
            ASSERT_GE(column, 0) << field;
            EXPECT_TRUE(model->Column(column).Visible) << field;
        }
        EXPECT_FALSE(model->Column(model->ColumnOf(QLatin1String(l.Hidden))).Visible);
        // The last employee's gross, to the sen in the 2016 layout's C4, the
        // 2017 layouts' C8.
        const int row = model->RowCount() - 1;
        const bool layout2016 = std::string_view(l.Form).find("2016") != std::string_view::npos;
        const QString gross = QLatin1String(layout2016 ? "C4" : "C8");
        EXPECT_EQ(model->DisplayText(row, model->ColumnOf(gross)), "4,800.00");
        // Its EPF as the form states it, an amount, on the grid, under it and
        // on the printed return with the totals of every row.
        const QString epf = QLatin1String(layout2016 ? "C9" : "C15");
        const Currency kept = model->Value(row, model->ColumnOf(epf)).AsCurrency();
        ASSERT_LT(kept, Currency());
        const QString amount = FormatFloat(QStringLiteral(",0.00"), -Exact(kept));
        EXPECT_EQ(model->DisplayText(row, model->ColumnOf(epf)), amount);
        EXPECT_FALSE(df->Grid()->FooterText(model->ColumnOf(epf)).startsWith(u'-'));
        Currency epfTotal, grossTotal;
        for (int r = 0; r < model->RowCount(); ++r) {
            epfTotal += -model->Value(r, model->ColumnOf(epf)).AsCurrency();
            grossTotal += model->Value(r, model->ColumnOf(gross)).AsCurrency();
        }
        QTemporaryDir work;
        const QString pdf = QDir(work.path()).filePath(QStringLiteral("praisi.pdf"));
        const QString group = l.Form == std::string_view("Tax.eData.Praisi.2016.DF")   ? QStringLiteral("{7D5EEBBA-4F85-4DEA-B118-ADBCF65B5010}")
            : l.Form == std::string_view("Tax.eData.Praisi.2017.DF")                     ? QStringLiteral("{D1CF43F6-B182-4CAC-986A-DCA56135523F}")
                                                                                          : QStringLiteral("{638E566E-EA91-42F2-B299-300C93338B86}");
        TReportRenderer(TReportTemplates::Get(group), dp->GetDataItems()).WritePdf(pdf);
        QString page;
        for (int n = 1; n <= ReportPdf::Pages(pdf); ++n)
            page += ReportPdf::PageText(pdf, n) + u'\n';
        EXPECT_FALSE(page.contains(QLatin1String(" -"))) << page.toStdString();
        EXPECT_TRUE(page.contains(amount)) << page.toStdString();
        GovExpectTotalsAsTheGrid(page, *df);
        const QString totals = page.simplified().mid(page.simplified().lastIndexOf(QLatin1String("Total ")));
        EXPECT_TRUE(totals.contains(FormatFloat(QStringLiteral(",0.00"), Exact(grossTotal)))) << totals.toStdString();
        EXPECT_TRUE(totals.contains(FormatFloat(QStringLiteral(",0.00"), Exact(epfTotal)))) << totals.toStdString();
        EXPECT_TRUE(page.contains(QLatin1String("Printed on "))) << page.toStdString();
    }
}

// A pay-item row's kind says how its months read.
TEST_F(GovForms, Lampiran2RowsReadByTheirKind)
{
    const IMemDataSetPtr rows = TMemDataSet::New(QStringLiteral("Payroll"));
    rows->AddField(NewFieldDef(QStringLiteral("PISeq"), TFieldType::Integer));
    rows->AddField(NewFieldDef(QStringLiteral("m1"), TFieldType::Decimal, 18, 4));
    const struct {
        int Kind;
        TVariant Value;
        const char* Text;
        int Check; // -1: no tick box
    } cases[] = {
        { 111, TVariant(4_cur), "Returning Expert Program (REP)", -1 },
        { 111, TVariant(3_cur), "Computerized Calculation", -1 },
        { 111, TVariant(2_cur), "", -1 },
        { 101, TVariant(3_cur), "3", -1 },
        { 102, TVariant(2.5_cur), "2.5", -1 },
        { 113, TVariant(), "", -1 },
        { 113, TVariant(1_cur), "", Qt::Checked },
        { 112, TVariant(0_cur), "", Qt::Unchecked },
        { 44, TVariant(-150_cur), "-150.00", -1 },
    };
    for (const auto& c : cases) {
        rows->Append();
        rows->SetValue(QStringLiteral("PISeq"), TVariant(c.Kind));
        rows->SetValue(QStringLiteral("m1"), c.Value);
        rows->Post();
    }
    TLampiran2PayrollModel model(rows);
    TGridColumn kind;
    kind.FieldName = QStringLiteral("PISeq");
    TGridColumn month = TaxAmountColumn(QStringLiteral("m1"), QStringLiteral("Jan"));
    month.DisplayFormat = QStringLiteral(",0.00;-,0.00");
    model.SetColumns({ kind, month });
    for (int r = 0; r < int(std::size(cases)); ++r) {
        SCOPED_TRACE(cases[r].Kind);
        const QModelIndex cell = model.index(r, 1);
        EXPECT_EQ(model.data(cell, Qt::DisplayRole).toString(), cases[r].Text);
        const QVariant check = model.data(cell, Qt::CheckStateRole);
        EXPECT_EQ(check.isValid() ? check.toInt() : -1, cases[r].Check);
    }
}

// Lampiran 2's Preview never reads every employee's rows: its pages come by
// blocks of employees on a thread of the preview's own, and are the whole
// run's, page for page; the data page, left behind meanwhile, reads the
// whole run when the clerk turns to it.
TEST_F(GovForms, Lampiran2IsPreviewedByBlocksAndItsDataPageReadWhenTurnedTo)
{
    const TAuditTaxNumbers numbers(*Seed);
    auto dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride scripted(dialogs);
    TGovDocuments documents;
    TReportWindow* window = AuditOpenByCommand(documents, kLampiran2Command);
    ASSERT_TRUE(window);
    auto* df = dynamic_cast<TDF_Tax_Lampiran2*>(window->DataForm());
    ASSERT_TRUE(df);
    window->ShowPreview(TDataProcessorBroker::New(Seed->Db), TAccessRight(Clerk()));
    EXPECT_EQ(window->Pages()->currentWidget(), window->Preview());
    EXPECT_FALSE(window->ReportRun().DataProcessor()) << "no whole run";
    EXPECT_EQ(window->windowTitle(), "Income Tax Lampiran 2 - 2024");

    const IDataProcessorPtr whole = TDataProcessorFactoryCatalog::New(QStringLiteral("Tax.Lampiran2.DP"));
    whole->GetParams().Set(QStringLiteral("Year"), TValueInteger::New(2024));
    whole->Execute(TDataProcessorBroker::New(Seed->Db));
    TReportRenderer renderer(window->ReportRun().Template(), whole->GetDataItems());
    const int pages = renderer.PageCount();
    ASSERT_GE(pages, kPeople);
    TReportPreview* preview = window->Preview();
    EXPECT_EQ(preview->PageCount(), pages);
    for (const int page : { pages - 1, 0, pages / 2 }) {
        QTemporaryDir work;
        const QString png = preview->SavePagePng(page, QDir(work.path()).filePath(QStringLiteral("page.png")), 60);
        EXPECT_EQ(QImage(png).convertToFormat(QImage::Format_RGB32), renderer.PageImage(page, 60)) << "page " << page + 1;
    }
    preview->ShowPage(pages / 2);
    window->resize(TOffscreenKit::CaptureSize);
    EXPECT_FALSE(TOffscreenKit::SavePng(window, QStringLiteral("tax-lampiran2-preview")).isEmpty());

    window->Pages()->setCurrentWidget(df);
    ASSERT_TRUE(dialogs->Texts().isEmpty()) << dialogs->Texts().join(" | ").toStdString();
    ASSERT_TRUE(window->ReportRun().DataProcessor());
    ASSERT_TRUE(df->Employees()->Model());
    EXPECT_EQ(df->Employees()->Model()->RowCount(), kPeople);
    EXPECT_EQ(preview->CurrentPage(), pages / 2) << "the preview keeps its page";
}

// Lampiran 2 2024 as a clerk files it: the employees, the rows of the one
// focused with the lines of a row, the chart; "Save To File" writes the
// three files of every employee in the processor's order whatever the
// grid's order, and a file that cannot be written leaves none of them.
TEST_F(GovForms, Lampiran2FromTheCommandToTheAuthoritysFiles)
{
    const TAuditTaxNumbers numbers(*Seed);
    TGovDocuments documents;
    TReportWindow* window = AuditOpenByCommand(documents, kLampiran2Command);
    ASSERT_TRUE(window);
    ASSERT_TRUE(dynamic_cast<TPF_Tax_Lampiran2*>(window->ReportRun().ParamForm()));
    window->Run(TDataProcessorBroker::New(Seed->Db), TAccessRight(Clerk()));
    auto* df = dynamic_cast<TDF_Tax_Lampiran2*>(window->DataForm());
    ASSERT_TRUE(df);
    TDataItems& items = window->ReportRun().DataProcessor()->GetDataItems();
    TGridModel* employees = df->Employees()->Model();
    ASSERT_TRUE(employees);
    ASSERT_EQ(employees->RowCount(), kPeople);
    EXPECT_EQ(df->ChartAccount()->Model()->RowCount(), items.Get("ChartAccount")->RecordCount());
    EXPECT_EQ(df->Pages()->tabText(0), "Payroll");
    EXPECT_EQ(df->Pages()->tabText(1), "Chart of Account");

    // The third employee's rows only, each with its lines.
    df->Employees()->SetCurrentRow(2);
    TGridModel* payroll = df->Payroll()->Model();
    ASSERT_TRUE(payroll);
    ASSERT_GT(payroll->RowCount(), 0);
    const QString third = employees->Value(2, QStringLiteral("Code")).AsString();
    for (int r = 0; r < payroll->RowCount(); ++r)
        EXPECT_EQ(payroll->Value(r, QStringLiteral("Employee")).AsString(), third) << r;
    // March's net remuneration (kind 43) in money; the resident flag (112)
    // ticked in the months it holds.
    bool net = false, resident = false;
    for (int r = 0; r < payroll->RowCount(); ++r) {
        const int kind = payroll->Value(r, QStringLiteral("PISeq")).AsInteger();
        const QModelIndex march = payroll->index(r, payroll->ColumnOf(QStringLiteral("m3")));
        if (kind == 43) {
            net = true;
            EXPECT_TRUE(march.data().toString().contains(u'.')) << march.data().toString().toStdString();
        }
        if (kind == 112) {
            resident = true;
            EXPECT_EQ(march.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        }
    }
    EXPECT_TRUE(net && resident);
    // A relief claimed in two lines under the employee's row of its kind
    // (the runs carry no claim, so they are put into the processor's
    // lines here): they show under that row alone.
    const int kind = payroll->Value(0, QStringLiteral("PISeq")).AsInteger();
    const IMemDataSetPtr lines = items.Get("Detail");
    const IMemDataSetPtr processorRows = items.Get("Payroll");
    lines->SetMasterLink(nullptr, QString(), QString());
    for (const char* description : { "Medical insurance", "Medical insurance (Adjustment)" }) {
        lines->Append();
        lines->SetValue(QStringLiteral("Employee"), TVariant(third));
        lines->SetValue(QStringLiteral("PISeq"), TVariant(kind));
        lines->SetValue(QStringLiteral("PICode"), TVariant(QStringLiteral("TD.1000")));
        lines->SetValue(QStringLiteral("Description"), TVariant(QLatin1String(description)));
        lines->SetValue(QStringLiteral("m3"), TVariant(-125_cur));
        lines->Post();
    }
    lines->SetMasterLink(processorRows, QStringLiteral("Employee;PISeq"), QStringLiteral("Employee;PISeq"));
    df->ShowEmployee(2);
    payroll = df->Payroll()->Model();
    ASSERT_TRUE(payroll);
    for (int r = payroll->RowCount() - 1; r >= 0; --r) {
        df->Payroll()->SetCurrentRow(r);
        ASSERT_TRUE(df->Lines()->Model()) << r;
        EXPECT_EQ(df->Lines()->Model()->RowCount(), payroll->Value(r, QStringLiteral("PISeq")).AsInteger() == kind ? 2 : 0) << r;
    }
    TGridModel* claimed = df->Lines()->Model();
    ASSERT_EQ(claimed->RowCount(), 2);
    EXPECT_EQ(claimed->DisplayText(1, claimed->ColumnOf(QStringLiteral("Description"))), "Medical insurance (Adjustment)");
    // As the files state it: the amount claimed, without the payroll's sign.
    EXPECT_EQ(claimed->DisplayText(0, claimed->ColumnOf(QStringLiteral("m3"))), "125.00");
    // Another employee has none of them.
    df->Employees()->SetCurrentRow(0);
    for (int r = 0; r < df->Payroll()->Model()->RowCount(); ++r) {
        df->Payroll()->SetCurrentRow(r);
        EXPECT_EQ(df->Lines()->Model()->RowCount(), 0) << r;
    }
    df->Employees()->SetCurrentRow(2);
    df->Payroll()->SetCurrentRow(0);
    window->resize(TOffscreenKit::CaptureSize);
    window->Pages()->setCurrentWidget(df);
    EXPECT_FALSE(TOffscreenKit::SavePng(window, QStringLiteral("tax-lampiran2-payroll")).isEmpty());
    df->Pages()->setCurrentIndex(1);
    EXPECT_FALSE(TOffscreenKit::SavePng(window, QStringLiteral("tax-lampiran2-chart")).isEmpty());
    df->Pages()->setCurrentIndex(0);
    df->ShowEmployee(-1);
    EXPECT_FALSE(df->Payroll()->Model());

    auto dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride scripted(dialogs);
    // A cancelled pick writes nothing and tells nothing.
    EXPECT_TRUE(df->SaveToFile().isEmpty());
    EXPECT_TRUE(dialogs->Texts().isEmpty());

    employees->SortBy(employees->ColumnOf(QStringLiteral("Name")), Qt::DescendingOrder);
    Lampiran2::TLampiran2 expected;
    Lampiran2::FillFromDataItems(expected, items);
    ASSERT_EQ(expected.EmployeeCount(), kPeople);
    const std::vector<TExportFile> files = Lampiran2::TExport_LHDN(expected).Execute();
    ASSERT_EQ(files.size(), 3u);
    QTemporaryDir folder;
    dialogs->AnswerFile(folder.path());
    auto* link = df->findChild<QLabel*>(QStringLiteral("lbSaveToFile"));
    ASSERT_TRUE(link);
    emit link->linkActivated(QStringLiteral("save"));
    EXPECT_EQ(dialogs->Texts(), QStringList { "File saved successfully." });
    EXPECT_EQ(AuditFilesIn(folder.path()), (QStringList { "E9123456708 CHART.txt", "E9123456708 MASTER.txt", "E9123456708 PAYROLL.txt" }));
    for (const TExportFile& f : files)
        EXPECT_EQ(AuditRead(QDir(folder.path()).filePath(f.FileName)), f.Data) << f.FileName.toStdString();
    // The processor's order, not the grid's: the first record is B01's.
    EXPECT_TRUE(files[0].Data.split('\n').value(4).startsWith(Code(1).toLatin1() + '|'));

    // The payroll file's name taken by a folder: no file is left, no
    // success is told.
    QTemporaryDir blocked;
    ASSERT_TRUE(QDir(blocked.path()).mkdir(QStringLiteral("E9123456708 PAYROLL.txt")));
    dialogs->AnswerFile(blocked.path());
    EXPECT_THROW(df->SaveToFile(), EUserError);
    EXPECT_EQ(AuditFilesIn(blocked.path()), QStringList());
    EXPECT_EQ(dialogs->Texts().count(QStringLiteral("File saved successfully.")), 1);
}

// e-Data Praisi 2024 as a clerk files it: the window opened on the first
// layout shows the 2021 layout's form once the year runs; the write form
// saves the employer file and the detail file of the rows shown, in the
// grid's order, and a detail file that cannot be written leaves neither.
TEST_F(GovForms, PraisiFromTheCommandToTheAuthoritysFiles)
{
    const TAuditTaxNumbers numbers(*Seed);
    TGovDocuments documents;
    TReportWindow* window = AuditOpenByCommand(documents, kPraisiCommand);
    ASSERT_TRUE(window);
    auto* pf = dynamic_cast<TPF_Tax_eData_Praisi*>(window->ReportRun().ParamForm());
    ASSERT_TRUE(pf);
    EXPECT_EQ(pf->Year()->value(), 2024);
    window->Run(TDataProcessorBroker::New(Seed->Db), TAccessRight(Clerk()));
    auto* df = dynamic_cast<TDF_Tax_eData_Praisi_2021*>(window->DataForm());
    ASSERT_TRUE(df && df->Model()) << "the 2021 layout's data form";
    EXPECT_EQ(window->ReportRun().Setup()->DataProcessorID(), "Tax.eData.Praisi.2022.DP");
    TDataSetGridModel* model = df->Model();
    ASSERT_EQ(model->RowCount(), kPeople);
    EXPECT_EQ(model->Column(0).FieldName, "Employee.Name");
    EXPECT_FALSE(model->Column(model->ColumnOf(QStringLiteral("Employee"))).Visible);
    EXPECT_FALSE(model->Column(model->ColumnOf(QStringLiteral("C8_1"))).Visible);
    EXPECT_GE(model->ColumnOf(QStringLiteral("C21")), 0);
    window->resize(TOffscreenKit::CaptureSize);
    window->Pages()->setCurrentWidget(df);
    EXPECT_FALSE(TOffscreenKit::SavePng(window, QStringLiteral("tax-edata-praisi-2021-data")).isEmpty());

    // Three employees, the largest gross first.
    df->Filter()->setText(QStringLiteral("B1"));
    ASSERT_EQ(model->RowCount(), 3);
    model->SortBy(model->ColumnOf(QStringLiteral("C8")), Qt::DescendingOrder);
    Praisi::TPraisi expected;
    df->DP_To_Praisi(expected);
    ASSERT_EQ(expected.DetailCount(), 3);
    EXPECT_EQ(expected.Details(0).Name, Name(12));
    EXPECT_EQ(expected.Details(2).Name, Name(10));
    EXPECT_EQ(expected.Header().Year, 2024);
    EXPECT_EQ(expected.Details(0).C5, Currency()) << "the 2017 layouts never fill C5";
    const std::unique_ptr<Praisi::TExport_Praisi> writer = Praisi::TExport_Praisi_Factory::New(2024);
    writer->SetPraisi(expected);
    const std::vector<TExportFile> files = writer->Execute();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].FileName, "M9123456708_2024.txt");

    QTemporaryDir folder, blocked;
    ASSERT_TRUE(QDir(blocked.path()).mkdir(files[1].FileName));
    auto dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride scripted(dialogs);
    QStringList lines, refused;
    dialogs->OnForm(QStringLiteral("Tax.eData.Praisi.WF"), [&](const IInterfacePtr& element) {
        std::unique_ptr<QWidget> form(TFormFactoryCatalog::New(QStringLiteral("Tax.eData.Praisi.WF"), nullptr));
        auto* wf = dynamic_cast<TWF_Tax_eData_Praisi*>(form.get());
        EXPECT_TRUE(wf);
        if (!wf)
            return false;
        wf->SetElement(element);
        EXPECT_EQ(wf->windowTitle(), "e-Data Praisi");
        wf->Dir()->setText(folder.path());
        EXPECT_FALSE(TOffscreenKit::SavePng(wf, QStringLiteral("tax-edata-praisi-dialog"), wf->sizeHint().expandedTo(QSize(640, 110))).isEmpty());
        lines = wf->Save();
        wf->Dir()->setText(blocked.path());
        try {
            wf->Save();
            ADD_FAILURE() << "saved into a folder whose detail file's name a folder holds";
        } catch (const EUserError& e) {
            refused << e.Message();
        }
        return true;
    });
    auto* link = df->findChild<QLabel*>(QStringLiteral("lbeDataPraisi"));
    ASSERT_TRUE(link);
    emit link->linkActivated(QStringLiteral("save"));
    ASSERT_EQ(dialogs->FormsShown(), QStringList { "Tax.eData.Praisi.WF" });
    EXPECT_EQ(AuditFilesIn(folder.path()), (QStringList { files[0].FileName, files[1].FileName }));
    for (const TExportFile& f : files)
        EXPECT_EQ(AuditRead(QDir(folder.path()).filePath(f.FileName)), f.Data) << f.FileName.toStdString();
    EXPECT_EQ(lines.join(u'|').count(QLatin1String("File saved successfully.")), 1) << lines.join(u'|').toStdString();
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused[0].contains(files[1].FileName)) << refused[0].toStdString();
    EXPECT_EQ(AuditFilesIn(blocked.path()), QStringList()) << "the employer file stayed without its detail file";
}

// Lampiran B 2024: the employees the run paid at least the minimum, and the
// months of the one focused in their bands.
TEST_F(GovForms, LampiranBShowsTheMonthsOfTheEmployeeFocused)
{
    TGovDocuments documents;
    TReportWindow* window = AuditOpenByCommand(documents, kLampiranBCommand);
    ASSERT_TRUE(window);
    ASSERT_TRUE(dynamic_cast<TPF_Tax_LampiranB*>(window->ReportRun().ParamForm()));
    window->Run(TDataProcessorBroker::New(Seed->Db), TAccessRight(Clerk()));
    auto* df = dynamic_cast<TDF_Tax_LampiranB_2019*>(window->DataForm());
    ASSERT_TRUE(df);
    TGridModel* employees = df->Employees()->Model();
    ASSERT_TRUE(employees);
    // Wages from 2,050 up by 250: the fourth earns 2,800.
    ASSERT_EQ(employees->RowCount(), kPeople - 3);
    TGridModel* months = df->Months()->Model();
    ASSERT_TRUE(months);
    ASSERT_GE(months->RowCount(), 1);
    const int march = [&] {
        for (int r = 0; r < months->RowCount(); ++r)
            if (months->Value(r, QStringLiteral("Month")).AsInteger() == 3)
                return r;
        return -1;
    }();
    ASSERT_GE(march, 0);
    EXPECT_EQ(months->DisplayText(march, months->ColumnOf(QStringLiteral("Month"))), "Mar");
    EXPECT_EQ(employees->Value(0, QStringLiteral("Code")).AsString(), Code(4));
    const Currency firstWages = months->Value(march, QStringLiteral("N_Wages")).AsCurrency();
    EXPECT_EQ(firstWages, Currency::FromUnits(2800));
    // A month's amounts of nothing (held as nothing) read zero and show as
    // the grid's zero, never as empty cells.
    for (const char* nothing : { "A_Wages", "A_Bonus", "Zakat", "CP38" }) {
        SCOPED_TRACE(nothing);
        EXPECT_FALSE(months->Value(march, QLatin1String(nothing)).IsNull());
        EXPECT_EQ(months->Value(march, QLatin1String(nothing)).AsCurrency(), Currency());
        EXPECT_EQ(months->DisplayText(march, months->ColumnOf(QLatin1String(nothing))), "-");
    }
    // The contributions and the tax as the form states them: amounts, the
    // months' sums too, where the payroll keeps them negative.
    for (const char* deduction : { "N_EPF", "SOCSO", "EIS" }) {
        SCOPED_TRACE(deduction);
        const int column = months->ColumnOf(QLatin1String(deduction));
        const Currency kept = months->Value(march, column).AsCurrency();
        ASSERT_LT(kept, Currency());
        EXPECT_EQ(months->DisplayText(march, column), FormatFloat(QStringLiteral(",0.00"), -Exact(kept)));
        EXPECT_FALSE(df->Months()->FooterText(column).startsWith(u'-')) << df->Months()->FooterText(column).toStdString();
    }
    QStringList bands;
    for (const TGridBand& b : df->Months()->Bands())
        bands << b.Caption;
    EXPECT_EQ(bands, (QStringList { "", "Normal Remuneration", "Additional Remuneration", "" }));
    EXPECT_EQ(months->Columns().size(), 35u);
    window->resize(TOffscreenKit::CaptureSize);
    window->Pages()->setCurrentWidget(df);
    EXPECT_FALSE(TOffscreenKit::SavePng(window, QStringLiteral("tax-lampiranb-2019-data")).isEmpty());

    // Another employee's months replace the first's; none focused, none shown.
    df->Employees()->SetCurrentRow(employees->RowCount() - 1);
    months = df->Months()->Model();
    ASSERT_TRUE(months);
    ASSERT_EQ(months->Value(march, QStringLiteral("Month")).AsInteger(), 3);
    EXPECT_EQ(months->Value(march, QStringLiteral("N_Wages")).AsCurrency(), Currency::FromUnits(1800 + 250 * kPeople));
    df->ShowEmployee(-1);
    EXPECT_FALSE(df->Months()->Model());
}

// PCB 2(II) 2024: the 2016 rules' processor, one row per employee under a
// band a month, the footers summing every row.
TEST_F(GovForms, PCB2ShowsTheYearsMonthsInBands)
{
    TGovDocuments documents;
    TReportWindow* window = AuditOpenByCommand(documents, kPCB2Command);
    ASSERT_TRUE(window);
    auto* pf = dynamic_cast<TPF_Tax_PCB2*>(window->ReportRun().ParamForm());
    ASSERT_TRUE(pf);
    window->Run(TDataProcessorBroker::New(Seed->Db), TAccessRight(Clerk()));
    EXPECT_EQ(window->ReportRun().Setup()->DataProcessorID(), "Tax.PCB2.2016.DP");
    auto* df = dynamic_cast<TDF_Tax_PCB2*>(window->DataForm());
    ASSERT_TRUE(df && df->Model());
    TDataSetGridModel* model = df->Model();
    ASSERT_GT(model->RowCount(), 0);
    EXPECT_EQ(model->Column(0).FieldName, "Employee.Name");
    EXPECT_FALSE(model->Column(model->ColumnOf(QStringLiteral("Employee"))).Visible);
    Currency march;
    for (int r = 0; r < model->RowCount(); ++r)
        march = march + model->Value(r, QStringLiteral("m3_PCB")).AsCurrency();
    EXPECT_GT(march, Currency());
    const int column = model->ColumnOf(QStringLiteral("m3_PCB"));
    EXPECT_EQ(model->FooterValue(column).AsCurrency(), march);
    EXPECT_EQ(model->FooterValue(model->ColumnOf(QStringLiteral("TotalPCB"))).AsCurrency(), march);
    EXPECT_EQ(df->Grid()->Bands().size(), 14u);
    EXPECT_EQ(df->Grid()->Bands()[3].Caption, "Mar");
    EXPECT_EQ(df->Grid()->Bands()[3].FirstField, "m3_PCB");
    window->resize(TOffscreenKit::CaptureSize);
    window->Pages()->setCurrentWidget(df);
    EXPECT_FALSE(TOffscreenKit::SavePng(window, QStringLiteral("tax-pcb2-data")).isEmpty());
}

// PCB 2(II) printed as the statement each employee is handed: a page each,
// the employer and the employee named, a line a month with the PCB and the
// receipt it was remitted under, and the year's total.
TEST_F(GovForms, PCB2PrintsEachEmployeesStatement)
{
    Seed->Db->Execute("INSERT INTO TAX_RECEIPT (AutoKey, PayYear, PayMonth, DocType, DocNo, DocDate, Amount) VALUES (?, 2024, 3, 0, 'LHDN-0324', ?, 32.50)",
        { Seed->Db->NextValue(QStringLiteral("TAX_RECEIPT")), TDateTime::EncodeDate(2024, 4, 12) });
    struct TNoReceipt {
        ~TNoReceipt() { Seed->Db->Execute("DELETE FROM TAX_RECEIPT WHERE PayYear = 2024"); }
    } noReceipt;
    TGovDocuments documents;
    TReportWindow* window = AuditOpenByCommand(documents, kPCB2Command);
    ASSERT_TRUE(window);
    window->Run(TDataProcessorBroker::New(Seed->Db), TAccessRight(Clerk()));
    const IDataProcessorPtr dp = window->ReportRun().DataProcessor();
    const IMemDataSetPtr main = dp->GetDataItems().Get(QStringLiteral("Main"));
    ASSERT_GT(main->RecordCount(), 0);
    QTemporaryDir work;
    const QString pdf = QDir(work.path()).filePath(QStringLiteral("pcb2.pdf"));
    TReportRenderer renderer(window->ReportRun().Template(), dp->GetDataItems());
    renderer.WritePdf(pdf);
    ASSERT_EQ(ReportPdf::Pages(pdf), main->RecordCount()) << "a statement per employee";
    for (int page = 1; page <= main->RecordCount(); ++page) {
        main->SetRecNo(page - 1);
        const QString text = ReportPdf::PageText(pdf, page);
        const QString name = dp->GetDataItems().Get(QStringLiteral("Employee"))->FieldByName(QStringLiteral("Name"))->AsString();
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(text.contains(QLatin1String("STATEMENT OF MONTHLY TAX DEDUCTIONS"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String("Syarikat Maju Jaya Sdn Bhd")));
        EXPECT_TRUE(text.contains(name));
        const Currency deducted = main->FieldByName(QStringLiteral("m3_PCB"))->AsCurrency();
        const QString pcb = FormatFloat(QStringLiteral(",0.00"), Exact(deducted));
        QString march, total;
        for (const QString& line : text.split(u'\n')) {
            if (line.simplified().startsWith(QLatin1String("March ")))
                march = line.simplified();
            if (line.simplified().startsWith(QLatin1String("Total ")))
                total = line.simplified();
        }
        // A month without a deduction leaves its amount empty.
        EXPECT_EQ(march.toStdString(), (deducted == Currency() ? QStringLiteral("March LHDN-0324 12/04/2024")
                                                              : QStringLiteral("March %1 LHDN-0324 12/04/2024").arg(pcb)).toStdString());
        EXPECT_TRUE(total.startsWith(QStringLiteral("Total %1").arg(pcb))) << total.toStdString();
    }
    EXPECT_TRUE(ReportPdf::PagePng(pdf, 1, QDir(TOffscreenKit::ScreenshotDirectory()).filePath(QStringLiteral("tax-pcb2-page1"))));
}

namespace {
// Three runs of 2025: two frequencies in March (the tax of both and the
// CP38 of one), one in May; an April receipt typed earlier.
class GovTaxReceipt : public GovForms {
protected:
    void SetUp() override
    {
        GovForms::SetUp();
        Clean();
        const auto run = [](int month) {
            const int64_t key = Seed->Db->NextValue(QStringLiteral("PT_PROCESS"));
            Seed->Db->Execute("INSERT INTO PT_PROCESS (PRKey, ProcDate, PayMonth, PayYear, RowVer) VALUES (?, ?, ?, 2025, 1)",
                { key, TDateTime::EncodeDate(2025, month, 28), month });
            return key;
        };
        const auto item = [](int64_t run, const char* type, Currency amount) {
            const int64_t key = Seed->Db->NextValue(QStringLiteral("PT_TRANS"));
            Seed->Db->Execute("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount, ContribAttr) "
                              "VALUES (?, ?, ?, ?, ?, '----', '----', '----', ?, 0)",
                { key, run, key, QString::fromLatin1(type), Code(1), amount });
        };
        const int64_t monthly = run(3), weekly = run(3), may = run(5);
        item(monthly, "WA", 5000_cur);
        item(monthly, "PC", -350_cur);
        item(monthly, "TP", -80_cur);
        item(weekly, "PA", -120_cur);
        item(may, "PB", -55.50_cur);
        Seed->Db->Execute("INSERT INTO TAX_RECEIPT (AutoKey, PayYear, PayMonth, DocType, DocNo, Amount) VALUES (?, 2025, 4, 0, 'R-4', 77)",
            { Seed->Db->NextValue(QStringLiteral("TAX_RECEIPT")) });
    }
    void TearDown() override
    {
        Clean();
        GovForms::TearDown();
    }
    static void Clean()
    {
        Seed->Db->Execute("DELETE FROM PT_TRANS WHERE PRKey IN (SELECT PRKey FROM PT_PROCESS WHERE PayYear = 2025)");
        Seed->Db->Execute("DELETE FROM PT_PROCESS WHERE PayYear = 2025");
        Seed->Db->Execute("DELETE FROM TAX_RECEIPT WHERE PayYear = 2025");
    }
    static Currency Stored(int month, int type)
    {
        const IDSPtr ds = Seed->Db->Open("SELECT Amount FROM TAX_RECEIPT WHERE PayYear = 2025 AND PayMonth = ? AND DocType = ?", { month, type });
        return ds->Eof() ? Currency() : ds->Field(0)->AsCurrency();
    }
};
} // namespace

// "Calculate Amount" puts into the months selected the tax and the CP38
// their runs deducted, both frequencies summed; the other months keep what
// they hold, and the amounts reach the company when the document is saved.
TEST_F(GovTaxReceipt, CalculateAmountReadsTheMonthsSelected)
{
    TGridFormSetSetup setup = TSetup_Trans::NewTaxReceipt();
    TGridFormSet set(setup, TAppSession::Broker());
    set.resize(TOffscreenKit::CaptureSize);
    set.Open({ { QStringLiteral("Year"), TValueInteger::New(2025) } });
    auto* form = dynamic_cast<TfmTaxReceipt*>(set.MainForm());
    ASSERT_TRUE(form);
    TGridModel* model = form->FormSetGrid()->Model();
    ASSERT_TRUE(model);
    ASSERT_EQ(model->RowCount(), 12);
    EXPECT_EQ(model->DisplayText(0, model->ColumnOf(QStringLiteral("PayMonth"))), "January");
    EXPECT_FALSE(set.Enabled(QStringLiteral("Entry.Insert")));
    EXPECT_FALSE(set.Enabled(QStringLiteral("Entry.Delete")));
    EXPECT_FALSE(form->CalculateButton()->isEnabled()) << "nothing selected";

    // Cancelled, the amounts calculated go with what was typed.
    form->FormSetGrid()->SelectRows({ 2 });
    emit form->CalculateButton()->clicked();
    EXPECT_EQ(model->Value(2, QStringLiteral("PCB_Amount")).AsCurrency(), 470_cur);
    ASSERT_TRUE(set.Execute(QStringLiteral("Entry.Cancel")));
    model = form->FormSetGrid()->Model();
    EXPECT_TRUE(model->Value(2, QStringLiteral("PCB_Amount")).IsNull());
    EXPECT_EQ(Stored(3, 0), Currency());

    form->FormSetGrid()->SelectRows({ 2, 4 });
    EXPECT_TRUE(form->CalculateButton()->isEnabled());
    emit form->CalculateButton()->clicked();
    const auto amount = [&](int month, const char* field) { return model->Value(month - 1, QLatin1String(field)).AsCurrency(); };
    EXPECT_EQ(amount(3, "PCB_Amount"), 470_cur);
    EXPECT_EQ(amount(3, "CP38_Amount"), 80_cur);
    EXPECT_EQ(model->DisplayText(2, model->ColumnOf(QStringLiteral("PCB_Amount"))), "470.00");
    EXPECT_EQ(model->DisplayText(2, model->ColumnOf(QStringLiteral("CP38_Amount"))), "80.00");
    EXPECT_EQ(amount(5, "PCB_Amount"), 55.50_cur);
    EXPECT_EQ(amount(5, "CP38_Amount"), Currency());
    EXPECT_EQ(amount(4, "PCB_Amount"), 77_cur);
    EXPECT_EQ(form->FormSetGrid()->FooterText(model->ColumnOf(QStringLiteral("PCB_Amount"))), "602.50");
    EXPECT_FALSE(TOffscreenKit::SavePng(&set, QStringLiteral("tax-receipt-calculated")).isEmpty());

    // Nothing is stored until the document is saved.
    EXPECT_EQ(Stored(3, 0), Currency());
    ASSERT_TRUE(set.Execute(QStringLiteral("Entry.Save")));
    EXPECT_EQ(Stored(3, 0), 470_cur);
    EXPECT_EQ(Stored(3, 1), 80_cur);
    EXPECT_EQ(Stored(5, 0), 55.50_cur);
    EXPECT_EQ(Stored(4, 0), 77_cur);
}

// A tax return's files are credited by the employer's number: CP 8D and
// e-Data Praisi saved while the company profile leaves it blank are refused
// in words naming the profile's field, and nothing is written; with it, they
// are written.
TEST_F(GovForms, AYearsTaxReturnWithoutTheEmployersNumberIsRefusedAndWritesNothing)
{
    CP8D::TCP8D_2022 cp8d;
    cp8d.Header().Year = 2024;
    cp8d.Header().CompanyName = QStringLiteral("Syarikat Contoh Sdn. Bhd.");
    auto& employee = cp8d.NewDetail();
    employee.Name = QStringLiteral("Aminah binti Yusof");
    employee.NewIC = QStringLiteral("900101105620");
    employee.TaxNo = QStringLiteral("SG 10234561");
    employee.Classification = 1;
    employee.RetirementDate = TDateTime::EncodeDate(2050, 1, 1);
    Praisi::TPraisi praisi;
    praisi.Header() = { QStringLiteral("Syarikat Contoh Sdn. Bhd."), QString(), 2024 };
    auto& worker = praisi.NewDetail();
    worker.Name = employee.Name;
    worker.NewIC = employee.NewIC;
    worker.TaxNo = employee.TaxNo;
    const QString refused = FormatResString(rc_Export_EmployerNoBlank, { QStringLiteral("Employer No."), QStringLiteral("TAX") });
    const auto save = [&](const QString& employerNo) {
        cp8d.Header().Employer_TaxNo = employerNo;
        praisi.Header().Employer_TaxNo = employerNo;
        QStringList told;
        for (const char* id : { "Tax.CP8D.WF", "Tax.eData.Praisi.WF" }) {
            QTemporaryDir folder;
            std::unique_ptr<QWidget> form(TFormFactoryCatalog::New(QLatin1String(id), nullptr));
            auto* sheet = dynamic_cast<TWF_Tax_CP8D*>(form.get());
            auto* audit = dynamic_cast<TWF_Tax_eData_Praisi*>(form.get());
            EXPECT_TRUE(sheet || audit) << id;
            try {
                if (sheet) {
                    sheet->SetElement(std::make_shared<TElement<CP8D::TCP8D>>(cp8d));
                    sheet->Dir()->setText(folder.path());
                    sheet->Save();
                } else if (audit) {
                    audit->SetElement(std::make_shared<TElement<Praisi::TPraisi>>(praisi));
                    audit->Dir()->setText(folder.path());
                    audit->Save();
                }
                told << QStringLiteral("%1: %2 files").arg(QLatin1String(id)).arg(QDir(folder.path()).entryList(QDir::Files).size());
            } catch (const EUserError& e) {
                told << QStringLiteral("%1: %2 (%3 files)").arg(QLatin1String(id), e.Message()).arg(QDir(folder.path()).entryList(QDir::Files).size());
            }
        }
        return told;
    };
    EXPECT_EQ(save(QStringLiteral("  ")), (QStringList { QStringLiteral("Tax.CP8D.WF: %1 (0 files)").arg(refused),
                                               QStringLiteral("Tax.eData.Praisi.WF: %1 (0 files)").arg(refused) }));
    EXPECT_EQ(save(QStringLiteral("E 1234567890")), (QStringList { QStringLiteral("Tax.CP8D.WF: 2 files"), QStringLiteral("Tax.eData.Praisi.WF: 2 files") }));
}
