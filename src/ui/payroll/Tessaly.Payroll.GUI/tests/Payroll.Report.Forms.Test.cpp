// The payment and summary report screens opened from the built plug-in
// over a company paid by a real run, as a clerk: the parameter sets of the
// parameter forms, the cheque listing whose edited cheque date reaches the
// run's record, the coinage columns captioned as the grid shows them, the
// bank credits handed to the bank's dialog as a salary-credit document (and
// a bank without a file format refused), the payroll summary printing the
// columns the user shows in his order over pages of columns, its warning,
// the work-unit summary's amounts, and every form ID the package serves.
// Each report is printed to PDF, page 1 drawn as a PNG and its text read
// back against the processor's figures.

#include <gtest/gtest.h>

#include <QtCore/QSet>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>

#include "App.Session.h"
#include "DP.Catalog.h"
#include "DB.MemDataSet.h"
#include "DataSnap.AccessRight.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"
#include "Element.h"
#include "Form.Factory.h"
#include "Exact.h"
#include "Format.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Lookup.Edit.h"
#include "Offscreen.Kit.h"
#include "Options.h"
#include "Payroll.AccessRight.h"
#include "Payroll.Bank.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.Payment.DF.h"
#include "Payroll.Payslip.PF.h"
#include "Payroll.Seed.h"
#include "Payroll.Summary.PF.h"
#include "Payroll.Summary2.DF.h"
#include "Payroll.Trans.Setup.h"
#include "Report.FormSet.Screens.h"
#include "Report.Pdf.h"
#include "Report.Render.h"
#include "Report.Window.h"
#include "ValueFormat.h"
#include "WorkUnit.Summary.DF.h"

namespace {
// Three ways of being paid: two employees by cheque, two in cash, three by
// transfer to Maybank; the cash ones with amounts that need coins.
struct TReportPerson {
    const char* Code;
    const char* Name;
    const char* Method;
    const char* Branch;
    int Wages;
};
const TReportPerson kReportPeople[] = {
    { "C01", "Aminah binti Kassim", "CHQ", "KL", 3100 },
    { "C02", "Lim Wei Ling", "CHQ", "PG", 4250 },
    { "K01", "Rajesh Kumar", "CASH", "KL", 1837 },
    { "K02", "Siti Nurhaliza", "CASH", "PG", 2064 },
    { "B01", "Tan Ah Kow", "MBB", "KL", 5200 },
    { "B02", "Nur Iman", "MBB", "PG", 3875 },
    { "B03", "Muthu Samy", "MBB", "KL", 2950 },
};

// A caption of the payroll summary's processor as pdftotext gives it.
QString ReportMoney(Currency c)
{
    return FormatFloat(QStringLiteral(",0.00;-,0.00"), Exact(c));
}

// A visitor of the salary-credit document the bank's dialog receives.
class TGiroCatch : public TInterfacedObject, public virtual IVisitor<Bank_Giro::TGiroFormat> {
public:
    void Visit(Bank_Giro::TGiroFormat& item) override
    {
        Header = item.Header();
        for (int i = 0; i < item.DetailCount(); ++i)
            Details.push_back(item.Details(i));
    }
    Bank_Giro::TGiroFormat_Header Header;
    std::vector<Bank_Giro::TGiroFormat_Detail> Details;
};
} // namespace

class PayrollReportForms : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TOffscreenKit::App();
        Seed = new TPayrollSeed();
        Seed->Db->Execute("UPDATE SY_PROFILE SET CompanyName = 'Syarikat Maju Jaya Sdn Bhd', BRN = '201901012345', Address1 = 'Lot 12, Jalan Teknologi', "
                          "Address2 = 'Petaling Jaya', Phone1 = '03-6156 7788'");
        for (const auto& [code, name] : { std::pair { "KL", "Kuala Lumpur" }, std::pair { "PG", "Penang" } })
            Seed->Db->Execute("INSERT INTO HR_BRANCH (AutoKey, Code, Description, IsDefault, IsActive, RowVer) VALUES (?, ?, ?, 0, 1, 0)",
                { Seed->Db->NextValue("HR_BRANCH"), QString::fromLatin1(code), QString::fromLatin1(name) });
        // A bank the program knows without a salary-credit file.
        for (const auto& b : TBankCatalog::Banks())
            if (b.Code != QLatin1String("MBBEMY") && !b.Obsolete && NoFileBank.isEmpty())
                NoFileBank = b.Code;
        struct TMethod {
            const char* Code;
            int PayType;
            QString Bank;
        };
        for (const TMethod& m : { TMethod { "CHQ", 2, QString() }, TMethod { "CASH", 1, QString() }, TMethod { "MBB", 3, QStringLiteral("MBBEMY") },
                 TMethod { "OTHER", 3, NoFileBank } }) {
            Seed->PaymentMethod(QString::fromLatin1(m.Code));
            Seed->Db->Execute("UPDATE PR_PM SET PayType = ?, Bank = ?, BankAccNo = ?, BankCharge = ? WHERE Code = ?",
                { m.PayType, m.Bank.isEmpty() ? TVariant() : TVariant(m.Bank), QStringLiteral("5140-0000-1111"), 0.50_cur, QString::fromLatin1(m.Code) });
        }
        QStringList codes;
        for (const TReportPerson& p : kReportPeople) {
            TPayrollSeed::TEmployee e;
            e.Code = QString::fromLatin1(p.Code);
            e.PaymentMethod = QString::fromLatin1(p.Method);
            e.Wages = Currency::FromUnits(p.Wages);
            Seed->Employee(e);
            Seed->Db->Execute("UPDATE HR_EMP SET Name = ?, NewIC = ?, Bank = 'MBBEMY', BankAccNo = ?, Branch = ?, Email = ? WHERE Code = ?",
                { QString::fromUtf8(p.Name), e.Code + QStringLiteral("-850615"), QStringLiteral("1640-") + e.Code, QString::fromLatin1(p.Branch),
                    e.Code.toLower() + QStringLiteral("@maju.test"), e.Code });
            codes << e.Code;
        }
        const TDateTime day = TDateTime::EncodeDate(2024, 3, 15);
        Seed->PendingAllowance(QStringLiteral("C01"), QStringLiteral("----"), Currency::FromUnits(250), day, 0);
        TDirectRun r;
        r.Year = 2024;
        r.Month = 3;
        r.Employees = codes;
        r.Description = QStringLiteral("March 2024 month end");
        Run = DirectRunPay(Seed->Db, r);
        // The runs of a transfer through the other method: one employee.
        Seed->Db->Execute("UPDATE PT_INFO SET PaymentMethod = 'OTHER' WHERE PRKey = ? AND Employee = 'B03'", { Run });
        if (!TBankGiroCatalog::Contains(QStringLiteral("MBBEMY"))) {
            TBankGiroCatalog::Register({ QStringLiteral("MBBEMY") });
            RegisteredGiro = true;
        }
    }
    static void TearDownTestSuite()
    {
        if (RegisteredGiro)
            TBankGiroCatalog::UnRegister({ QStringLiteral("MBBEMY") });
        delete Seed;
        Seed = nullptr;
    }
    void SetUp() override
    {
        FPreviousOptions = TAppOptions::Current();
        TAppOptions::SetCurrent(TAppOptions::New());
        TAppOptions::Current()->SetDisplayFormat(QStringLiteral("PayrollValueDisplayFormat"), QStringLiteral(",0.00;-,0.00"));
        Session = ClerkSession({ { QString::fromUtf16(ar_Print_Cheque_Listing_Report), 1 }, { QString::fromUtf16(ar_Print_Coinage_Report), 1 },
            { QString::fromUtf16(ar_Print_Credit_Bank_Report), 1 }, { QString::fromUtf16(ar_Print_Payroll_Summary), 1 },
            { QString::fromUtf16(ar_Print_WorkUnit_Summary), 1 }, { QString::fromUtf16(ar_Open_Payroll), 0xFF } });
        SignIn(Session);
        Dialogs = std::make_shared<TScriptedDialogs>();
        DialogsScope = std::make_unique<TDialogsOverride>(Dialogs);
        ASSERT_TRUE(Work.isValid());
    }
    void TearDown() override
    {
        DialogsScope.reset();
        TAppSession::SetBroker(nullptr);
        TAppSession::SetCurrent(nullptr);
        TAppOptions::SetCurrent(FPreviousOptions);
    }
    static TDataSnapSessionPtr ClerkSession(QHash<QString, int> rights)
    {
        return std::make_shared<TDataSnapSession>(QStringLiteral("CLERK"), std::move(rights));
    }
    static void SignIn(const TDataSnapSessionPtr& session)
    {
        TAppSession::SetCurrent(session);
        TAppSession::SetBroker(TDataSnapBroker::New(Seed->Db, session));
    }
    // The report window on the run, as a command opens it.
    std::unique_ptr<TReportWindow> Window(const IReportSetupPtr& setup)
    {
        auto opening = TCatalog_Values::New();
        opening->Add(QStringLiteral("PRKey"), TValueInt64::New(Run));
        return std::make_unique<TReportWindow>(setup, opening);
    }
    void RunWindow(TReportWindow& window) { window.Run(TDataProcessorBroker::New(Seed->Db), TAccessRight(Session)); }
    // The report printed: the PDF's pages, page 1 as a PNG beside the
    // screenshots, the text read back.
    QStringList Printed(TReportWindow& window, const QString& name, int* pageCount = nullptr)
    {
        const QString pdf = QDir(Work.path()).filePath(name + QStringLiteral(".pdf"));
        TReportRenderer renderer(window.ReportRun().Template(), window.ReportRun().DataProcessor()->GetDataItems());
        const int pages = renderer.WritePdf(pdf);
        if (pageCount)
            *pageCount = pages;
        EXPECT_GE(pages, 1);
        const QImage page = renderer.PageImage(0, 100);
        EXPECT_FALSE(page.isNull() || TOffscreenKit::IsBlank(page));
        QDir().mkpath(TOffscreenKit::ScreenshotDirectory());
        EXPECT_TRUE(ReportPdf::PagePng(pdf, 1, QDir(TOffscreenKit::ScreenshotDirectory()).filePath(name + QStringLiteral("-page1"))));
        return ReportPdf::Text(pdf).split(u'\f');
    }
    static Currency NetPay(const QString& employee)
    {
        const IDSPtr rows = Seed->Db->Open(QStringLiteral("SELECT Amount FROM PT_TRANS WHERE PRKey = ? AND Employee = ? AND PIType = 'NP'"), { Run, employee });
        return rows->Eof() ? Currency() : rows->Field(0)->AsCurrency();
    }

    static TPayrollSeed* Seed;
    static int64_t Run;
    static QString NoFileBank;
    static bool RegisteredGiro;
    TDataSnapSessionPtr Session;
    std::shared_ptr<TScriptedDialogs> Dialogs;
    std::unique_ptr<TDialogsOverride> DialogsScope;
    IAppOptionsPtr FPreviousOptions;
    QTemporaryDir Work;
};
TPayrollSeed* PayrollReportForms::Seed = nullptr;
int64_t PayrollReportForms::Run = 0;
QString PayrollReportForms::NoFileBank;
bool PayrollReportForms::RegisteredGiro = false;

namespace {
QStringList ParamNames(const std::vector<std::pair<QString, IValuePtr>>& params)
{
    QStringList names;
    for (const auto& [name, value] : params)
        names << name;
    return names;
}
IValuePtr Param(const std::vector<std::pair<QString, IValuePtr>>& params, const char* name)
{
    for (const auto& [n, value] : params)
        if (n == QLatin1String(name))
            return value;
    return nullptr;
}
QStringList ListTexts(const IValuePtr& value)
{
    const auto list = Supports<IValueList>(value);
    return list ? list->AsStrings() : QStringList { QStringLiteral("not a list") };
}
} // namespace

// Each parameter form from the plug-in, opened on the run: the parameters
// in their order with the values the form starts with, then with the first
// two sort (or group) items ticked and a branch dropped in.
TEST_F(PayrollReportForms, ParameterFormsGiveTheirParametersInOrder)
{
    const QStringList selections { "Employee", "Branch", "Department", "Group", "Category", "Project", "Job", "Task" };
    const struct {
        const char* FormID;
        const char* ClassName;
        const char* Caption;
        QStringList Own;
        const char* Png;
    } forms[] = {
        { "Payroll.Cheque.PF", "TPF_PayrollCheque", "Payroll Cheque Listing Report", { "PRKey", "PaymentMethod", "SortBy" }, "payroll-cheque-pf" },
        { "Payroll.Coinage.PF", "TPF_PayrollCoinage", "Payroll Coinage Report", { "PRKey", "PaymentMethod", "SortBy" }, "payroll-coinage-pf" },
        { "Payroll.CreditBank.PF", "TPF_CreditBank", "Payroll Credit Bank Report", { "PRKey", "PaymentMethod", "SortBy", "NetPayGreaterThanZero" },
            "payroll-creditbank-pf" },
        { "Payroll.Payslip.PF", "TPF_PayrollPayslip", "Payroll Payslip", { "PRKey", "SortBy", "Message", "PayType" }, nullptr },
        { "Payroll.Summary.PF", "TPF_PayrollSummary", "Payroll Summary", { "PRKey", "GroupBy", "SortBy", "ReportType", "PayType" }, "payroll-summary-pf" },
        { "WorkUnit.Summary.PF", "TPF_PayrollSummary_Workunit", "Work Unit Summary", { "PRKey", "GroupBy", "SortBy", "ReportType", "ShowAmount" },
            "workunit-summary-pf" },
    };
    for (const auto& f : forms) {
        SCOPED_TRACE(f.FormID);
        std::unique_ptr<QWidget> form(TFormFactoryCatalog::New(QLatin1String(f.FormID), nullptr));
        ASSERT_TRUE(form);
        EXPECT_STREQ(form->metaObject()->className(), f.ClassName);
        EXPECT_EQ(form->windowTitle(), QLatin1String(f.Caption));
        auto* pf = dynamic_cast<TPayrollReportPF*>(form.get());
        ASSERT_TRUE(pf);
        auto opening = TCatalog_Values::New();
        opening->Add(QStringLiteral("PRKey"), TValueInt64::New(Run));
        pf->VisitCatalogIntf(opening);
        auto params = pf->GetDataParams();
        EXPECT_EQ(ParamNames(params), selections + f.Own);
        for (const QString& s : selections)
            EXPECT_TRUE(ListTexts(Param(params, s.toLatin1().constData())).isEmpty()) << s.toStdString();
        const bool summary = f.Own.contains(QStringLiteral("GroupBy"));
        if (summary) {
            EXPECT_EQ(ListTexts(Param(params, "PRKey")), QStringList { QString::number(Run) });
            EXPECT_EQ(Param(params, "GroupBy")->AsString(), "Employee"); // checked at start
            EXPECT_EQ(Param(params, "ReportType")->AsString(), QLatin1String(f.Caption));
        } else {
            EXPECT_EQ(Param(params, "PRKey")->AsVariant().AsInt64(), Run);
            EXPECT_EQ(Param(params, "SortBy")->AsString(), "");
        }
        if (Param(params, "NetPayGreaterThanZero")) {
            EXPECT_TRUE(Param(params, "NetPayGreaterThanZero")->AsVariant().AsBoolean());
        }
        if (Param(params, "PayType")) {
            EXPECT_TRUE(ListTexts(Param(params, "PayType")).isEmpty());
        }
        if (Param(params, "ShowAmount")) {
            EXPECT_FALSE(Param(params, "ShowAmount")->AsVariant().AsBoolean());
        }

        // The first two items ticked, a branch dropped from the branches'
        // browse grid.
        auto* list = form->findChild<QListWidget*>(summary ? QStringLiteral("edGroup") : QStringLiteral("edSort"));
        ASSERT_TRUE(list);
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setCheckState(i < 2 ? Qt::Checked : Qt::Unchecked);
        pf->SetLookupValue(QStringLiteral("HR_Branch"), { QStringLiteral("PG") });
        params = pf->GetDataParams();
        EXPECT_EQ(Param(params, summary ? "GroupBy" : "SortBy")->AsString(), summary ? "Employee;Branch" : "Employee;Name");
        EXPECT_EQ(ListTexts(Param(params, "Branch")), QStringList { "PG" });
        EXPECT_EQ(pf->DropTarget() != nullptr, QByteArray(f.FormID) != "Payroll.CreditBank.PF");
        if (f.Png) {
            if (auto* run = dynamic_cast<TPayrollRunReportPF*>(pf); run && run->PaymentMethod())
                run->PaymentMethod()->SetValue(QByteArray(f.FormID) == "Payroll.Cheque.PF" ? QStringLiteral("CHQ")
                        : QByteArray(f.FormID) == "Payroll.Coinage.PF"                    ? QStringLiteral("CASH")
                                                                                          : QStringLiteral("MBB"));
            form->resize(TOffscreenKit::CaptureSize);
            TOffscreenKit::SavePng(form.get(), QLatin1String(f.Png));
        }
    }
}

// "Show Amount" is offered only to a user who may see the amounts; one who
// may not never asks for them.
TEST_F(PayrollReportForms, ShowAmountOnlyForUsersWithTheRight)
{
    for (const bool allowed : { false, true }) {
        QHash<QString, int> rights { { QString::fromUtf16(ar_Print_WorkUnit_Summary), 1 } };
        if (allowed)
            rights.insert(QString::fromUtf16(ar_Print_WorkUnit_Summary_ShowAmount), 1);
        SignIn(ClerkSession(rights));
        TPF_PayrollSummary_Workunit pf;
        EXPECT_EQ(!pf.ShowAmount()->isHidden(), allowed);
        pf.ShowAmount()->setChecked(true);
        EXPECT_EQ(Param(pf.GetDataParams(), "ShowAmount")->AsVariant().AsBoolean(), allowed);
    }
}

// The cheques of the run: a row per cheque employee, the count and the
// total net pay in the footer and on the page; a cheque date changed in
// the grid is in the printed rows and in the run's record.
TEST_F(PayrollReportForms, ChequeListingKeepsTheEditedChequeDate)
{
    const auto window = Window(TSetup_Payroll::NewReport_Payroll_Cheque());
    auto* pf = dynamic_cast<TPF_PayrollCheque*>(window->ReportRun().ParamForm());
    ASSERT_TRUE(pf && pf->PaymentMethod());
    pf->PaymentMethod()->SetValue(QStringLiteral("CHQ"));
    RunWindow(*window);
    auto* df = dynamic_cast<TDF_PayrollCheque*>(window->DataForm());
    ASSERT_TRUE(df && df->Model());
    const TGridModel* model = df->Model();
    ASSERT_EQ(model->RowCount(), 2);
    QStringList captions;
    for (const auto& c : model->Columns())
        if (c.Visible)
            captions << c.Caption;
    EXPECT_EQ(captions, QStringList({ "Employee", "Name", "IC / Passport", "Net Pay", "Cheque Date", "Ref1", "Ref2" }));
    // The processor's further fields are there for the user to show.
    ASSERT_GE(model->ColumnOf(QStringLiteral("PaymentMethod")), 0);
    EXPECT_FALSE(model->Column(model->ColumnOf(QStringLiteral("PaymentMethod"))).Visible);
    const int netPay = model->ColumnOf(QStringLiteral("NetPay")), date = model->ColumnOf(QStringLiteral("ChequeDate"));
    const Currency total = NetPay(QStringLiteral("C01")) + NetPay(QStringLiteral("C02"));
    EXPECT_EQ(model->FooterValue(netPay).AsCurrency(), total);
    EXPECT_EQ(model->FooterValue(model->ColumnOf(QStringLiteral("Employee"))).AsInteger(), 2);
    for (int c = 0; c < int(model->Columns().size()); ++c)
        EXPECT_EQ(bool(model->flags(model->index(0, c)) & Qt::ItemIsEditable), c == date) << c;

    // The date typed into the grid.
    const TDateTime chequeDate = TDateTime::EncodeDate(2024, 3, 29);
    int row = 0;
    while (model->Value(row, QStringLiteral("Employee")).AsString() != u"C02")
        ++row;
    ASSERT_TRUE(const_cast<TGridModel*>(model)->SetValue(row, date, TVariant(chequeDate)));
    EXPECT_TRUE(Dialogs->Texts().isEmpty()) << Dialogs->Texts().join(u'\n').toStdString();
    const IDSPtr stored = Seed->Db->Open(QStringLiteral("SELECT ChequeDate FROM PT_INFO WHERE PRKey = ? AND Employee = 'C02'"), { Run });
    ASSERT_FALSE(stored->Eof());
    EXPECT_EQ(stored->Field(0)->AsDateTime().ToDate(), QDate(2024, 3, 29));

    window->resize(TOffscreenKit::CaptureSize);
    TOffscreenKit::SavePng(window.get(), QStringLiteral("payroll-cheque-df"));
    const QStringList pages = Printed(*window, QStringLiteral("payroll-cheque"));
    const QString page = pages.value(0);
    for (const char* text : { "CHEQUE LISTING", "Aminah binti Kassim", "Lim Wei Ling", "29/03/2024", "March 2024 month end" })
        EXPECT_TRUE(page.contains(QString::fromUtf8(text))) << text << "\n" << page.toStdString();
    EXPECT_TRUE(page.contains(ReportMoney(total))) << page.toStdString();
    EXPECT_FALSE(page.contains(QLatin1String("Rajesh Kumar")));

    // A bank among the rows is shown by its alias, that of a bank no longer
    // in business too.
    TBankCatalog::TBank gone;
    for (const auto& b : TBankCatalog::Banks())
        if (b.Obsolete && gone.Code.isEmpty())
            gone = b;
    ASSERT_FALSE(gone.Code.isEmpty());
    const IDataProcessorPtr dp = window->ReportRun().DataProcessor();
    const IMemDataSetPtr rows = dp->GetDataItems().Get(QStringLiteral("Main"));
    const IMemDataSetPtr withBank = TMemDataSet::New(QStringLiteral("Main"));
    withBank->AddFields(rows->FieldDefs());
    TFieldDef bank;
    bank.Name = QStringLiteral("Bank");
    bank.DataType = TFieldType::String;
    bank.Size = 10;
    withBank->AddField(bank);
    for (rows->First(); !rows->Eof(); rows->Next()) {
        withBank->Append();
        for (const TFieldDef& d : rows->FieldDefs())
            withBank->SetValue(d.Name, rows->FieldByName(d.Name)->AsVariant());
        withBank->SetValue(QStringLiteral("Bank"), TVariant(gone.Code));
        withBank->Post();
    }
    dp->GetDataItems().Add(QStringLiteral("Main"), withBank);
    df->Visit_DataProcessor(dp);
    const int bankColumn = df->Model()->ColumnOf(QStringLiteral("Bank"));
    ASSERT_GE(bankColumn, 0);
    EXPECT_FALSE(df->Model()->Column(bankColumn).Visible);
    EXPECT_EQ(df->Model()->DisplayText(0, bankColumn), gone.Alias);
}

// The coinage of the cash payments: the name first, the code hidden, the
// grouping fields left out whatever their case, a column per note and
// coin captioned by the processor; the printed columns carry the grid's
// captions, and the counts pay each net pay exactly.
TEST_F(PayrollReportForms, CoinageColumnsPrintAsTheGridShowsThem)
{
    const auto window = Window(TSetup_Payroll::NewReport_Payroll_Coinage());
    auto* pf = dynamic_cast<TPF_PayrollCoinage*>(window->ReportRun().ParamForm());
    ASSERT_TRUE(pf);
    pf->PaymentMethod()->SetValue(QStringLiteral("CASH"));
    RunWindow(*window);
    auto* df = dynamic_cast<TDF_PayrollCoinage*>(window->DataForm());
    ASSERT_TRUE(df && df->Model());
    const TGridModel* model = df->Model();
    ASSERT_EQ(model->RowCount(), 2);
    EXPECT_EQ(model->Columns().front().FieldName, "Employee.Name");
    EXPECT_FALSE(model->Column(model->ColumnOf(QStringLiteral("Employee"))).Visible);
    for (const char* group : { "Name", "Branch", "Department", "HRGroup", "Category", "Project", "Job", "Task", "branch" })
        EXPECT_LT(model->ColumnOf(QLatin1String(group)), 0) << group;
    const IDataProcessorPtr dp = window->ReportRun().DataProcessor();
    const IMemDataSetPtr header = dp->GetDataItems().Get(QStringLiteral("Header"));
    header->First();
    const QString firstCaption = model->Column(model->ColumnOf(QStringLiteral("C1"))).Caption;
    EXPECT_FALSE(firstCaption.isEmpty());
    EXPECT_EQ(header->FieldByName(QStringLiteral("C1"))->AsString(), firstCaption); // the print visitor wrote it back

    // The notes and coins of each row weigh up to its net pay.
    const IMemDataSetPtr main = dp->GetDataItems().Get(QStringLiteral("Main"));
    const std::vector<Currency> values { 100.00_cur, 50.00_cur, 10.00_cur, 5.00_cur, 1.00_cur, 0.50_cur, 0.20_cur, 0.10_cur, 0.05_cur, 0.01_cur };
    for (main->First(); !main->Eof(); main->Next()) {
        Currency paid;
        for (size_t i = 0; i < values.size(); ++i)
            paid = paid + values[i] * main->FieldByName(QStringLiteral("C%1").arg(i + 1))->AsInt64();
        EXPECT_EQ(paid, main->FieldByName(QStringLiteral("NetPay"))->AsCurrency());
    }
    main->First();

    window->resize(TOffscreenKit::CaptureSize);
    TOffscreenKit::SavePng(window.get(), QStringLiteral("payroll-coinage-df"));
    const QStringList pages = Printed(*window, QStringLiteral("payroll-coinage"));
    const QString page = pages.value(0);
    for (const char* text : { "COINAGE REPORT", "Rajesh Kumar", "Siti Nurhaliza" })
        EXPECT_TRUE(page.contains(QString::fromUtf8(text))) << text;
    EXPECT_TRUE(page.contains(firstCaption)) << page.toStdString();
    EXPECT_TRUE(page.contains(ReportMoney(NetPay(QStringLiteral("K01")) + NetPay(QStringLiteral("K02"))))) << page.toStdString();
}

// "Save To File" hands the bank's dialog the salary-credit document of the
// listing: the run, the company, the paying account and one credit per
// row with the employee's particulars. A bank without a file format is
// refused in the system's words and no dialog opens.
TEST_F(PayrollReportForms, CreditBankHandsTheBanksDialogItsDocument)
{
    const auto window = Window(TSetup_Payroll::NewReport_Payroll_CreditBank());
    auto* pf = dynamic_cast<TPF_CreditBank*>(window->ReportRun().ParamForm());
    ASSERT_TRUE(pf);
    pf->PaymentMethod()->SetValue(QStringLiteral("MBB"));
    RunWindow(*window);
    auto* df = dynamic_cast<TDF_PayrollCreditBank*>(window->DataForm());
    ASSERT_TRUE(df && df->Model());
    ASSERT_EQ(df->Model()->RowCount(), 2);
    EXPECT_FALSE(df->Model()->Column(df->Model()->ColumnOf(QStringLiteral("BankCharge"))).Visible);
    EXPECT_EQ(df->SaveLink()->text().contains(QLatin1String("Save To File")), true);

    const auto giro = std::make_shared<TGiroCatch>();
    Dialogs->OnForm(QStringLiteral("MBBEMY"), [giro](const IInterfacePtr& element) {
        IntfCast<IElement>(element)->Accept(giro);
        return true;
    });
    df->SaveToFile();
    EXPECT_EQ(Dialogs->FormsShown(), QStringList { "MBBEMY" });
    EXPECT_EQ(giro->Header.CompanyName, "Syarikat Maju Jaya Sdn Bhd");
    EXPECT_EQ(giro->Header.BRN, "201901012345");
    EXPECT_EQ(giro->Header.AccNo, "5140-0000-1111");
    EXPECT_EQ(giro->Header.PayYear, 2024);
    EXPECT_EQ(giro->Header.PayMonth, 3);
    EXPECT_EQ(giro->Header.Description1, "March 2024 month end");
    EXPECT_EQ(giro->Header.RecNo, 2);
    ASSERT_EQ(giro->Details.size(), 2u);
    QStringList codes;
    for (const auto& d : giro->Details) {
        codes << d.Code;
        EXPECT_EQ(d.Amount, NetPay(d.Code)) << d.Code.toStdString();
        EXPECT_EQ(d.AccNo, QStringLiteral("1640-") + d.Code);
        EXPECT_EQ(d.Bank, "MBBEMY");
        EXPECT_EQ(d.NewIC, d.Code + QStringLiteral("-850615"));
        EXPECT_EQ(d.Email, d.Code.toLower() + QStringLiteral("@maju.test"));
    }
    codes.sort();
    EXPECT_EQ(codes, QStringList({ "B01", "B02" }));
    EXPECT_EQ(giro->Details[0].AccName, QString::fromUtf8(giro->Details[0].Code == u"B01" ? "Tan Ah Kow" : "Nur Iman"));

    window->resize(TOffscreenKit::CaptureSize);
    TOffscreenKit::SavePng(window.get(), QStringLiteral("payroll-creditbank-df"));
    const QString page = Printed(*window, QStringLiteral("payroll-creditbank")).value(0);
    for (const char* text : { "BANK CREDIT LISTING", "Tan Ah Kow", "Nur Iman", "1640-B01", "5140-0000-1111" })
        EXPECT_TRUE(page.contains(QString::fromUtf8(text))) << text << "\n" << page.toStdString();
    EXPECT_TRUE(page.contains(ReportMoney(NetPay(QStringLiteral("B01")) + NetPay(QStringLiteral("B02"))))) << page.toStdString();
    EXPECT_TRUE(page.contains(QLatin1String("1.00"))) << page.toStdString(); // the charge, 0.50 for each of two credits

    // The other method's bank writes no salary-credit file.
    ASSERT_FALSE(NoFileBank.isEmpty());
    pf->PaymentMethod()->SetValue(QStringLiteral("OTHER"));
    RunWindow(*window);
    Dialogs = std::make_shared<TScriptedDialogs>();
    DialogsScope = std::make_unique<TDialogsOverride>(Dialogs);
    QString alias;
    ASSERT_TRUE(TBankCatalog::FindAlias(NoFileBank, alias));
    try {
        df->SaveToFile();
        ADD_FAILURE() << "a bank without a file format was not refused";
    } catch (const EUserError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Bank file format not available (%1).").arg(alias));
    }
    EXPECT_TRUE(Dialogs->FormsShown().isEmpty());
}

// The payroll summary of the run: the name (not the code) headed rows,
// counted on the name; an item column per pay item of the processor,
// captioned by it, summed as the processor's rows add up. The user hides
// one column and moves another to the front: the print numbers the shown
// columns C1 .. Cn in that order, leaves the hidden one out and continues
// the columns on the next page.
TEST_F(PayrollReportForms, PayrollSummaryPrintsTheColumnsShownInTheirOrder)
{
    const auto window = Window(TSetup_Payroll::NewReport_Payroll_Summary());
    auto* pf = dynamic_cast<TPF_PayrollSummary*>(window->ReportRun().ParamForm());
    ASSERT_TRUE(pf);
    EXPECT_EQ(pf->Process()->Values(), QStringList { QString::number(Run) }); // the opener's run chosen
    RunWindow(*window);
    auto* df = dynamic_cast<TDF_PayrollSummary2*>(window->DataForm());
    ASSERT_TRUE(df && df->Model());
    EXPECT_EQ(df->windowTitle(), "Payroll Summary");
    TGridModel* model = df->Model();
    ASSERT_EQ(model->RowCount(), int(std::size(kReportPeople)));
    const auto visible = [&](const char* field) { return model->Column(model->ColumnOf(QLatin1String(field))).Visible; };
    EXPECT_TRUE(visible("Name"));
    for (const char* hidden : { "Employee", "Branch", "Department", "HRGroup", "Category", "Project", "Job", "Task" })
        EXPECT_FALSE(visible(hidden)) << hidden;
    EXPECT_EQ(model->Column(model->ColumnOf(QStringLiteral("Name"))).Footer, TGridFooterKind::Count);
    EXPECT_TRUE(df->Warning()->isHidden());

    const IDataProcessorPtr first = window->ReportRun().DataProcessor();
    const IMemDataSetPtr header2 = first->GetDataItems().Get(QStringLiteral("Header2"));
    const IMemDataSetPtr types2 = first->GetDataItems().Get(QStringLiteral("PIType2"));
    header2->First();
    types2->First();
    QStringList items = df->ShownItemFields();
    ASSERT_GE(items.size(), 9) << "enough items for two pages of columns";
    // An item of a code is headed by the code's description, never by the
    // code; the others by the processor's caption.
    const IMemDataSetPtr codes2 = first->GetDataItems().Get(QStringLiteral("PICode2"));
    codes2->First();
    for (const QString& field : items) {
        const QString caption = model->Column(model->ColumnOf(field)).Caption;
        const QString code = codes2->FieldByName(field)->AsString().trimmed();
        if (code.isEmpty())
            EXPECT_EQ(caption, header2->FieldByName(field)->AsString());
        else
            EXPECT_TRUE(caption != code && !caption.isEmpty()) << field.toStdString() << " is headed " << caption.toStdString();
    }
    // The company's default wages type heads its column as the wages, not
    // by the default's own name.
    const auto headed = [&](const char16_t* caption) {
        return std::any_of(items.begin(), items.end(), [&](const QString& f) { return model->Column(model->ColumnOf(f)).Caption == caption; });
    };
    EXPECT_TRUE(headed(u"Wages"));
    EXPECT_FALSE(headed(u"Default Wages"));
    // Net pay's column: the processor's total of it.
    int npColumn = -1;
    QString npField;
    for (const QString& field : items)
        if (types2->FieldByName(field)->AsString().trimmed() == u"NP")
            npField = field;
    ASSERT_FALSE(npField.isEmpty());
    npColumn = model->ColumnOf(npField);
    Currency netPay;
    for (const TReportPerson& p : kReportPeople)
        netPay = netPay + NetPay(QLatin1String(p.Code));
    EXPECT_EQ(model->FooterValue(npColumn).AsCurrency(), netPay);
    TGridCellStyle style = model->CellStyle(0, npColumn);
    EXPECT_TRUE(style.Bold);

    // An item of a caption of its own hidden, net pay moved to the front.
    QString hiddenField;
    for (const QString& field : items) {
        const QString caption = model->Column(model->ColumnOf(field)).Caption;
        if (field != npField && hiddenField.isEmpty()
            && std::count_if(items.begin(), items.end(), [&](const QString& f) { return model->Column(model->ColumnOf(f)).Caption == caption; }) == 1)
            hiddenField = field;
    }
    ASSERT_FALSE(hiddenField.isEmpty());
    model->SetColumnVisible(model->ColumnOf(hiddenField), false);
    QHeaderView* header = df->Grid()->Table()->horizontalHeader();
    header->moveSection(header->visualIndex(npColumn), header->visualIndex(model->ColumnOf(items[0])));
    const QString hiddenCaption = model->Column(model->ColumnOf(hiddenField)).Caption;
    items = df->ShownItemFields();
    ASSERT_EQ(items.front(), npField);
    EXPECT_FALSE(items.contains(hiddenField));

    // Preview again: a new run keeps what the user made of the columns. The
    // run makes the grid's model anew: the earlier one is gone.
    RunWindow(*window);
    model = df->Model();
    EXPECT_EQ(df->ShownItemFields(), items);
    // A run makes the grid's rows and columns anew: the model read before
    // it is gone.
    model = df->Model();
    npColumn = model->ColumnOf(npField);
    const IDataProcessorPtr dp = window->ReportRun().DataProcessor();
    const IMemDataSetPtr main = dp->GetDataItems().Get(QStringLiteral("Main"));
    const IMemDataSetPtr printedHeader = dp->GetDataItems().Get(QStringLiteral("Header"));
    printedHeader->First();
    EXPECT_EQ(printedHeader->FieldByName(QStringLiteral("C1"))->AsString(), model->Column(npColumn).Caption);
    EXPECT_FALSE(printedHeader->FindField(QStringLiteral("C%1").arg(items.size() + 1)));
    EXPECT_EQ(dp->GetDataItems().Get(QStringLiteral("PIType"))->FieldByName(QStringLiteral("C1"))->AsString().trimmed(), "NP");
    Currency printedNetPay;
    for (main->First(); !main->Eof(); main->Next())
        printedNetPay = printedNetPay + main->FieldByName(QStringLiteral("C1"))->AsCurrency();
    main->First();
    EXPECT_EQ(printedNetPay, netPay);
    EXPECT_FALSE(main->FindField(QStringLiteral("Branch"))); // groups not shown are not printed

    window->resize(TOffscreenKit::CaptureSize);
    window->Pages()->setCurrentWidget(df);
    TOffscreenKit::SavePng(window.get(), QStringLiteral("payroll-summary-df"));
    int pageCount = 0;
    const QStringList pages = Printed(*window, QStringLiteral("payroll-summary"), &pageCount);
    ASSERT_GE(pageCount, 2);
    const QString one = pages.value(0), two = pages.value(1);
    // As many columns a page as fit beside the names (nine on A4 across).
    const int perPage = 9;
    EXPECT_TRUE(one.simplified().contains(QStringLiteral("Columns 1 to %1").arg(perPage))) << one.toStdString();
    EXPECT_TRUE(two.simplified().contains(QStringLiteral("Columns %1 to").arg(perPage + 1))) << two.toStdString();
    for (const TReportPerson& p : kReportPeople) {
        EXPECT_TRUE(one.contains(QString::fromUtf8(p.Name))) << p.Name;
        EXPECT_TRUE(two.contains(QString::fromUtf8(p.Name))) << p.Name;
    }
    EXPECT_TRUE(one.contains(ReportMoney(netPay))) << one.toStdString();
    // The deductions and contributions as the payslip states them: their
    // cells and sums on screen, and on the pages, are amounts.
    for (const QString& field : items) {
        const QString type = dp->GetDataItems().Get(QStringLiteral("PIType2"))->FieldByName(field)->AsString().trimmed();
        if (type != u"EE" && type != u"SE" && type != u"GD")
            continue;
        SCOPED_TRACE(type.toStdString());
        const int column = model->ColumnOf(field);
        const Currency kept = model->FooterValue(column).AsCurrency();
        ASSERT_LT(kept, Currency());
        EXPECT_EQ(df->Grid()->FooterText(column), ReportMoney(-kept));
        for (int r = 0; r < model->RowCount(); ++r)
            EXPECT_FALSE(model->DisplayText(r, column).startsWith(u'-')) << model->DisplayText(r, column).toStdString();
        EXPECT_TRUE((one + two).contains(ReportMoney(-kept))) << one.toStdString();
    }
    EXPECT_FALSE(one.contains(QLatin1String(" -")) || two.contains(QLatin1String(" -"))) << one.toStdString() << two.toStdString();
    // The first column of page 2 is the tenth shown, its rows' amounts
    // under it.
    main->First();
    EXPECT_TRUE(two.contains(ReportMoney(main->FieldByName(QStringLiteral("C%1").arg(perPage + 1))->AsCurrency()))) << two.toStdString();
    for (int i = 1; i <= items.size(); ++i)
        EXPECT_NE(printedHeader->FieldByName(QStringLiteral("C%1").arg(i))->AsString(), hiddenCaption);

    // The processor's warning of items left out stands above the grid.
    dp->GetParams().Set(QStringLiteral("Warning"), TValueString::New(QStringLiteral("2 pay items beyond the 800 columns are left out: AL ALW801, AL ALW802")));
    df->Visit_DataProcessor(dp);
    EXPECT_FALSE(df->Warning()->isHidden());
    EXPECT_TRUE(df->Warning()->text().contains(QLatin1String("ALW801")));
    TOffscreenKit::SavePng(window.get(), QStringLiteral("payroll-summary-warning"));
}

// A member of the summary: its report chosen in "Report" gives its data
// form and processor; grouped by branch the rows are branches.
TEST_F(PayrollReportForms, SummaryMembersRunTheirOwnProcessorAndForm)
{
    const auto window = Window(TSetup_Payroll::NewReport_Payroll_Summary());
    auto* pf = dynamic_cast<TPF_PayrollSummary*>(window->ReportRun().ParamForm());
    ASSERT_TRUE(pf);
    ASSERT_EQ(pf->Report()->count(), 12);
    pf->Report()->setCurrentText(QStringLiteral("Wages Summary"));
    for (int i = 0; i < pf->GroupBy()->count(); ++i)
        pf->GroupBy()->item(i)->setCheckState(pf->GroupBy()->item(i)->data(Qt::UserRole).toString() == u"Branch" ? Qt::Checked : Qt::Unchecked);
    RunWindow(*window);
    EXPECT_EQ(window->ReportRun().Setup()->DataProcessorID(), "Payroll.Summary2.Wages.DP");
    auto* df = dynamic_cast<TDF_PayrollSummary2_Wages*>(window->DataForm());
    ASSERT_TRUE(df && df->Model());
    EXPECT_EQ(df->windowTitle(), "Wages Summary");
    EXPECT_EQ(df->Model()->RowCount(), 2); // KL and PG
    EXPECT_TRUE(df->Model()->Column(df->Model()->ColumnOf(QStringLiteral("Branch"))).Visible);
    EXPECT_FALSE(df->Model()->Column(df->Model()->ColumnOf(QStringLiteral("Name"))).Visible);
    EXPECT_EQ(df->Model()->Column(df->Model()->ColumnOf(QStringLiteral("Branch"))).Footer, TGridFooterKind::Count);

    // By branch and department: the company's default department "----"
    // shows and prints as no code, the branches as theirs.
    for (int i = 0; i < pf->GroupBy()->count(); ++i) {
        const QString group = pf->GroupBy()->item(i)->data(Qt::UserRole).toString();
        pf->GroupBy()->item(i)->setCheckState(group == u"Branch" || group == u"Department" ? Qt::Checked : Qt::Unchecked);
    }
    RunWindow(*window);
    ASSERT_EQ(df->Model()->RowCount(), 2);
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(df->Model()->Value(r, QStringLiteral("Department")).AsString(), "----");
        EXPECT_EQ(df->Model()->DisplayText(r, df->Model()->ColumnOf(QStringLiteral("Department"))), "");
    }
    const QString byDepartment = Printed(*window, QStringLiteral("wages-summary-by-department")).value(0);
    EXPECT_FALSE(byDepartment.contains(QLatin1String("----"))) << byDepartment.toStdString();
    EXPECT_TRUE(byDepartment.contains(QLatin1String("KL")) && byDepartment.contains(QLatin1String("PG"))) << byDepartment.toStdString();

    // No grouping: one row of the whole run, no group column shown.
    for (int i = 0; i < pf->GroupBy()->count(); ++i)
        pf->GroupBy()->item(i)->setCheckState(Qt::Unchecked);
    RunWindow(*window);
    EXPECT_EQ(df->Model()->RowCount(), 1);
    for (const QString& field : TPayrollSummaryDF::GroupFields())
        EXPECT_FALSE(df->Model()->Column(df->Model()->ColumnOf(field)).Visible) << field.toStdString();
}

// The work-unit summary: the units of each item headed by its description;
// with "Show Amount" each amount right of its units, captioned "<item> (Amount)".
TEST_F(PayrollReportForms, WorkUnitAmountsStandRightOfTheirUnits)
{
    SignIn(ClerkSession({ { QString::fromUtf16(ar_Print_WorkUnit_Summary), 1 }, { QString::fromUtf16(ar_Print_WorkUnit_Summary_ShowAmount), 1 } }));
    Session = TAppSession::Current();
    for (const bool amounts : { false, true }) {
        SCOPED_TRACE(amounts);
        const auto window = Window(TSetup_Payroll::NewReport_WorkUnit_Summary());
        auto* pf = dynamic_cast<TPF_PayrollSummary_Workunit*>(window->ReportRun().ParamForm());
        ASSERT_TRUE(pf);
        pf->ShowAmount()->setChecked(amounts);
        RunWindow(*window);
        auto* df = dynamic_cast<TDF_WorkUnitSummary*>(window->DataForm());
        ASSERT_TRUE(df && df->Model());
        const QStringList shown = df->ShownItemFields();
        ASSERT_FALSE(shown.isEmpty());
        for (int i = 0; i < shown.size(); ++i) {
            const QString caption = df->Model()->Column(df->Model()->ColumnOf(shown[i])).Caption;
            // Headed by the item's description, never by the default code.
            EXPECT_FALSE(caption.contains(QLatin1String("----"))) << caption.toStdString();
            if (shown[i].startsWith(u'A')) {
                ASSERT_TRUE(amounts) << shown[i].toStdString();
                ASSERT_GT(i, 0);
                const QString units = df->Model()->Column(df->Model()->ColumnOf(shown[i - 1])).Caption;
                EXPECT_EQ(caption, units + QStringLiteral(" (Amount)"));
            }
        }
        EXPECT_EQ(std::count_if(shown.begin(), shown.end(), [](const QString& f) { return f.startsWith(u'A'); }) > 0, amounts);
        // A zero reads alike in every column, units and amounts, as the
        // payroll summary's amounts read it.
        QSet<QString> zeros;
        for (int r = 0; r < df->Model()->RowCount(); ++r)
            for (const QString& field : shown) {
                const int column = df->Model()->ColumnOf(field);
                if (df->Model()->Value(r, column).IsNull() || df->Model()->Value(r, column).AsCurrency() == Currency())
                    zeros << df->Model()->DisplayText(r, column);
            }
        EXPECT_EQ(zeros, QSet<QString> { FormatFloat(TFormatFactory::Find(QStringLiteral("Payroll.Value"))->GetDisplayFormat(), Exact()) });
        if (amounts) {
            window->resize(TOffscreenKit::CaptureSize);
            window->Pages()->setCurrentWidget(df);
            TOffscreenKit::SavePng(window.get(), QStringLiteral("workunit-summary-df"));
            const QString page = Printed(*window, QStringLiteral("workunit-summary")).value(0);
            EXPECT_TRUE(page.contains(QLatin1String("(Amount)"))) << page.toStdString();
            EXPECT_TRUE(page.contains(QLatin1String("Tan Ah Kow"))) << page.toStdString();
            EXPECT_FALSE(page.contains(QLatin1String("----"))) << page.toStdString();
        }
    }
}

// Every form ID the package serves makes a form of its class; the members
// of the summaries carry their report's caption.
TEST_F(PayrollReportForms, EveryServedFormIDMakesItsForm)
{
    const std::vector<std::pair<QString, QString>> served {
#define TESSALY_NAME(id, cls) { QStringLiteral(id), QStringLiteral(#cls) },
#define TESSALY_NAME_UNSERVED(id)
#include "Payroll.GUI.Names.inc"
#undef TESSALY_NAME_UNSERVED
#undef TESSALY_NAME
    };
    const std::map<QString, QString> captions { { "Payroll.Cheque.DF", "Cheque Listing Report" }, { "Payroll.CreditBank.DF", "Credit Bank Report" },
        { "Payroll.Coinage.DF", "Coinage Report" }, { "Payroll.Summary2.DF", "Payroll Summary" }, { "Payroll.Summary2.Wages.DF", "Wages Summary" },
        { "Payroll.Summary2.TaxDeduction.DF", "Optional Tax Relief Summary" }, { "Payroll.Summary2.Contribution.DF", "Contribution Summary" },
        { "WorkUnit.Summary.DF", "Work Unit Summary" }, { "WorkUnit.Summary.Deduction.DF", "Deduction Work Unit Summary" } };
    for (const auto& [id, cls] : served) {
        std::unique_ptr<QWidget> form(TFormFactoryCatalog::New(id, nullptr));
        ASSERT_TRUE(form) << id.toStdString();
        EXPECT_EQ(QString::fromLatin1(form->metaObject()->className()), cls) << id.toStdString();
        if (const auto it = captions.find(id); it != captions.end()) {
            EXPECT_EQ(form->windowTitle(), it->second) << id.toStdString();
        }
    }
    // With the package loaded its parameter providers hand the payment
    // methods' report the codes of the rows chosen.
    TReportParamsContext context;
    context.Codes = { QStringLiteral("CHQ"), QStringLiteral("MBB") };
    const TCatalog_ValuesPtr params = TReportParamsProviders::Params(QStringLiteral("Payroll.PaymentMethod.Browse.Params.Report"), context);
    ASSERT_TRUE(params && params->Contains(QStringLiteral("Code")));
    EXPECT_EQ(ListTexts(params->Get(QStringLiteral("Code"))), QStringList({ "CHQ", "MBB" }));
}
