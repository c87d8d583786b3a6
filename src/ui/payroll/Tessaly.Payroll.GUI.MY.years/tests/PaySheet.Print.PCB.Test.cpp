// "Print.PCB" over sheets of runs made by the real pay run, signed in, with
// the online calculator's start page on a loopback server and a recording
// opener in place of the desktop's browser: the 2024 print opens the
// calculator after the probe's 200 and the user's Yes; a No, a probe that
// answers 404 or 500 or not within its time limit, or no address set open
// nothing and dock the worksheet instead (through worksheet forms that
// record what they are asked for); the 2023 form starts in June 2023; a
// stored PCB that the recomputation does not give is asked about first.
// Printing writes nothing.

#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QLabel>

#include "App.Session.h"
#include "App.SignIn.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"
#include "Dock.Site.h"
#include "Net.Loopback.h"
#include "Offscreen.Kit.h"
#include "PaySheet.MVP.AddOn.h"
#include "PaySheet.MVP.MY.OnlinePCB.h"
#include "PaySheet.MVP.MY.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.MY.Processor.AddOn.h"
#include "Payroll.Trans.Opening.MY.fm.h"
#include "Payroll.MY.STD.XML.h"
#include "Payroll.ResStr.PayRun.h"
#include "Payroll.TestCase.Database.h"
#include "Payroll.Trans.BO.MY2009.Intf.h"

namespace {

TTestCompany& kPrintPCBCompany [[maybe_unused]] = AddTestCompany();

class TRecordingWorksheetForms : public TInterfacedObject, public virtual IPCBWorksheetForms {
public:
    struct TCall {
        QString Title;
        TSTD2009 Method;
        int Language;
        QString Code;
        QString Name;
    };
    QWidget* NewSTDForm(const QString& title, TSTD2009 method, const IXMLStdTypePtr& info, int language) override
    {
        Calls.push_back({ title, method, language, info->Get_Code(), info->Get_Name() });
        return new QLabel(title);
    }
    std::vector<TCall> Calls;
};

struct TOpened {
    QUrl Calculation;
    QUrl Start;
};

class PrintPCB : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TOffscreenKit::App();
        if (!Runs.empty())
            return;
        TPayrollSeed& seed = TTestCompany::Current().Seed();
        seed.Contribution(QStringLiteral("WEBPCB"), 0, std_Computerized);
        for (const auto& [code, resident] : { std::pair { "W01", true }, std::pair { "W02", false } }) {
            TPayrollSeed::TEmployee e;
            e.Code = QLatin1String(code);
            e.Contrib = QStringLiteral("WEBPCB");
            e.TaxResident = resident;
            seed.Employee(e);
        }
        seed.Db->Execute(QStringLiteral("UPDATE HR_EMP SET Name = ?, NewIC = ?, Passport = ? WHERE Code = ?"),
            { TVariant(QStringLiteral("Nur Aisyah & Co")), TVariant(QStringLiteral("900101-14-5678")), TVariant(QStringLiteral("A1")),
                TVariant(QStringLiteral("W01")) });
        seed.Db->Execute(QStringLiteral("UPDATE HR_EMP SET Name = ?, Passport = ? WHERE Code = ?"),
            { TVariant(QStringLiteral("John Smith")), TVariant(QStringLiteral("K7654321")), TVariant(QStringLiteral("W02")) });
        // W03's March 2013: a bonus of 2011 and a director's fee of 2008 paid
        // as arrears, a bonus of 2012 not marked as one, a bonus of 2013.
        TPayrollSeed::TEmployee w03;
        w03.Code = QStringLiteral("W03");
        w03.Contrib = QStringLiteral("WEBPCB");
        w03.JoinDate = TDateTime::EncodeDate(2005, 1, 3);
        seed.Employee(w03);
        const TDateTime paid = TDateTime::EncodeDate(2013, 3, 15);
        struct TPending {
            const char* Table;
            int TransKey;
            int PayYear;
            int Arrear;
        };
        for (const TPending& p : { TPending { "PT_BO", 9101, 2011, 1 }, TPending { "PT_DT", 9102, 2008, 1 }, TPending { "PT_BO", 9103, 2012, 0 },
                 TPending { "PT_BO", 9104, 2013, 0 } })
            seed.Db->Execute(QStringLiteral("INSERT INTO %1 (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Amount, Wages, "
                                            "EE_EPFRate, TaxCategory, PayYear, Arrear, ContribAttr) "
                                            "VALUES (?, ?, ?, ?, 'W03', '----', '----', '----', 2000, 3000, '11', 'C1', ?, ?, ?)")
                                 .arg(QLatin1String(p.Table)),
                { p.TransKey, paid, paid, paid, p.PayYear, p.Arrear, 1 | 64 });
        TDirectRun arrears;
        arrears.Year = 2013;
        arrears.Month = 3;
        arrears.Employees = { w03.Code };
        arrears.Description = QStringLiteral("Arrears 2013");
        Runs[201303] = DirectRunPay(seed.Db, arrears);

        for (const auto& [year, month] : { std::pair { 2024, 7 }, std::pair { 2023, 5 }, std::pair { 2023, 6 } }) {
            TDirectRun run;
            run.Year = year;
            run.Month = month;
            run.Employees = { QStringLiteral("W01"), QStringLiteral("W02") };
            run.Description = QStringLiteral("Web %1-%2").arg(year).arg(month);
            Runs[year * 100 + month] = DirectRunPay(seed.Db, run);
        }
    }
    void SetUp() override
    {
        const IDBConnectionPtr db = TTestCompany::Current().Db();
        if (!TAppSignIn::HasUsers(db))
            TAppSignIn::CreateAdministrator(db, QStringLiteral("ADMIN"), QStringLiteral("Administrator"), QStringLiteral("rahsia-123"));
        const auto session = TAppSignIn::SignIn(db, QStringLiteral("ADMIN"), QStringLiteral("rahsia-123"));
        TAppSession::SetCurrent(session);
        TAppSession::SetBroker(TDataSnapBroker::New(db, session));
        TOnlinePCBCalculator::SetOpener([this](const QUrl& calculation, const QUrl& start) { Opened.push_back({ calculation, start }); });
        TPCBWorksheetForms::SetCurrent(Worksheets);
    }
    void TearDown() override
    {
        TOnlinePCBCalculator::SetOpener(nullptr);
        TPCBWorksheetForms::SetCurrent(nullptr);
        qunsetenv("TESSALY_PCB_CALCULATOR");
        TAppSession::SetBroker(nullptr);
        TAppSession::SetCurrent(nullptr);
    }
    static void UseCalculator(const TLoopbackHttpServer& server)
    {
        qputenv("TESSALY_PCB_CALCULATOR", server.Url(QStringLiteral("/pcb/")).toString().toUtf8());
    }
    struct TSheet {
        IMVPPresenterPtr Presenter;
        TPaySheetPresenter_MY* MY = nullptr;
        ~TSheet()
        {
            if (Presenter) {
                QWidget* host = Presenter->GetView()->GetWidget();
                Presenter->Close();
                delete host;
            }
        }
    };
    static std::unique_ptr<TSheet> Open(int period, const char* code)
    {
        auto sheet = std::make_unique<TSheet>();
        sheet->Presenter = TPaySheetFactory::New(period / 100, Runs[period], QLatin1String(code));
        if (sheet->Presenter)
            sheet->MY = &dynamic_cast<TPaySheetPresenter_MY&>(*sheet->Presenter);
        return sheet;
    }
    static int WorksheetPages(TSheet& sheet) { return int(sheet.MY->DockSite().Pages().count(QString())); }

    static inline std::map<int, int64_t> Runs;
    std::shared_ptr<TScriptedDialogs> Dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride Scope { Dialogs };
    std::shared_ptr<TRecordingWorksheetForms> Worksheets = std::make_shared<TRecordingWorksheetForms>();
    std::vector<TOpened> Opened;
};

// The 2024 print of a resident and of a non-resident: one GET of the start
// page, the question naming the employee, then the calculation address of
// the sheet's figures; no worksheet and no PCB question, nothing written.
TEST_F(PrintPCB, The2024CalculatorOpensAfterTheProbeAndTheUsersYes)
{
    TLoopbackHttpServer server([](const TLoopbackHttpServer::TRequest&) {
        TLoopbackHttpServer::TReply r;
        r.Body = "<html>csrf=abc_1</html>";
        return r;
    });
    UseCalculator(server);
    const QString base = server.Url(QStringLiteral("/pcb/")).toString();
    const auto before = TTestCompany::RowCounts(TTestCompany::Current().Db());
    struct TCase {
        const char* Code;
        QStringList Has;
        const char* Ending;
    };
    for (const TCase& c : { TCase { "W01", { "&nama=Nur%20Aisyah%20%26%20Co&", "&nopegdiri=900101-14-5678&", "&stat_res=0&", "&sara_blnn=3000&" }, "&electric=0" },
             TCase { "W02", { "&nama=John%20Smith&", "&nopegdiri=K7654321&", "&stat_res=1&", "&sara_blnn_nr=3000&" }, "&jum_saraan_kasar_tmbhn_tsms_nr=0" } }) {
        Opened.clear();
        const size_t requests = server.Requests().size();
        const auto sheet = Open(202407, c.Code);
        ASSERT_TRUE(sheet->Presenter);
        const IMVPCommandPtr print = sheet->Presenter->FindCommand(QStringLiteral("Print.PCB"));
        ASSERT_TRUE(print);
        const int asked = int(Dialogs->Asked().size());
        Dialogs->Answer(qb_Yes);
        print->Execute();

        ASSERT_EQ(server.Requests().size(), requests + 1) << c.Code;
        EXPECT_EQ(server.Requests().back().Verb, "GET");
        EXPECT_EQ(server.Requests().back().Target, "/pcb/index.php");
        ASSERT_EQ(int(Dialogs->Asked().size()), asked + 1) << c.Code;
        EXPECT_EQ(Dialogs->Asked().back().Text, FormatResString(rc_OnlinePCBCalculatorSendsIdentity, { QString::fromLatin1(c.Code) }));
        ASSERT_EQ(Opened.size(), 1u) << c.Code;
        const QString address = Opened[0].Calculation.toString(QUrl::FullyEncoded);
        EXPECT_TRUE(address.startsWith(base + QStringLiteral("pcb_calc_2024.php?statwork=0&lang=may&curr_year=2024&bulan=7&"))) << address.toStdString();
        for (const QString& part : c.Has)
            EXPECT_TRUE(address.contains(part)) << c.Code << " " << part.toStdString() << " in " << address.toStdString();
        EXPECT_TRUE(address.endsWith(QLatin1String(c.Ending))) << address.toStdString();
        EXPECT_EQ(Opened[0].Start.toString(), base + QStringLiteral("index.php"));
        EXPECT_EQ(WorksheetPages(*sheet), 0);
        EXPECT_TRUE(Worksheets->Calls.empty());
    }
    EXPECT_EQ(TTestCompany::RowCounts(TTestCompany::Current().Db()), before);
}

// Whatever keeps the calculator from opening leaves the local worksheet:
// the user's No after the probe, a start page answering 404 or 500 or not
// answering within the time limit, no address set. Each print docks one
// more page.
TEST_F(PrintPCB, WhenTheCalculatorDoesNotOpenTheWorksheetIsDocked)
{
    struct TCase {
        const char* Name;
        int Status;
        bool Silent;
        bool Address;
        bool Asked; // the question about the employee's identity
    };
    for (const TCase& c : { TCase { "No", 200, false, true, true }, TCase { "404", 404, false, true, false }, TCase { "500", 500, false, true, false },
             TCase { "no answer", 200, true, true, false }, TCase { "no address", 200, false, false, false } }) {
        TLoopbackHttpServer server([&c](const TLoopbackHttpServer::TRequest&) {
            TLoopbackHttpServer::TReply r;
            r.Status = c.Status;
            r.Reason = c.Status == 200 ? "OK" : "Failed";
            r.Silent = c.Silent;
            return r;
        });
        if (c.Address)
            UseCalculator(server);
        else
            qunsetenv("TESSALY_PCB_CALCULATOR");
        Opened.clear();
        Worksheets->Calls.clear();
        const auto sheet = Open(202407, "W01");
        ASSERT_TRUE(sheet->Presenter);
        const size_t asked = Dialogs->Asked().size();
        if (c.Asked)
            Dialogs->Answer(qb_No);
        QElapsedTimer clock;
        clock.start();
        sheet->Presenter->FindCommand(QStringLiteral("Print.PCB"))->Execute();
        if (c.Silent) {
            EXPECT_GE(clock.elapsed(), 2500) << "the probe waits out its time limit";
            EXPECT_LT(clock.elapsed(), 20000);
        }
        EXPECT_EQ(server.Requests().size(), c.Address ? 1u : 0u) << c.Name;
        EXPECT_EQ(Dialogs->Asked().size(), asked + (c.Asked ? 1 : 0)) << c.Name;
        EXPECT_TRUE(Opened.empty()) << c.Name;
        ASSERT_EQ(Worksheets->Calls.size(), 1u) << c.Name;
        EXPECT_EQ(Worksheets->Calls[0].Title, "STD 2024");
        EXPECT_EQ(Worksheets->Calls[0].Method, std_Computerized);
        EXPECT_EQ(Worksheets->Calls[0].Language, 0);
        EXPECT_EQ(Worksheets->Calls[0].Code, "W01");
        EXPECT_EQ(Worksheets->Calls[0].Name, "Nur Aisyah & Co");
        EXPECT_EQ(WorksheetPages(*sheet), 1) << c.Name;
        if (c.Status == 404) {
            sheet->Presenter->FindCommand(QStringLiteral("Print.PCB"))->Execute();
            EXPECT_EQ(WorksheetPages(*sheet), 2);
            EXPECT_EQ(sheet->MY->DockSite().ActivePage(), QString());
        }
    }
}

// The 2023 form goes online from the pay period 202306; May's print asks
// nothing of the network.
TEST_F(PrintPCB, The2023FormStartsInJune2023)
{
    TLoopbackHttpServer server([](const TLoopbackHttpServer::TRequest&) { return TLoopbackHttpServer::TReply(); });
    UseCalculator(server);
    for (const int period : { 202305, 202306 }) {
        Opened.clear();
        Worksheets->Calls.clear();
        const size_t requests = server.Requests().size();
        const auto sheet = Open(period, "W01");
        ASSERT_TRUE(sheet->Presenter) << period;
        if (period == 202306)
            Dialogs->Answer(qb_Yes);
        sheet->Presenter->FindCommand(QStringLiteral("Print.PCB"))->Execute();
        EXPECT_EQ(server.Requests().size(), requests + (period == 202306 ? 1 : 0)) << period;
        ASSERT_EQ(Opened.size(), period == 202306 ? 1u : 0u) << period;
        if (period == 202306) {
            EXPECT_TRUE(Opened[0].Calculation.toString().contains(QStringLiteral("/pcb/pcb_calc_2023.php?statwork=1&lang=eng&curr_year=2023&bulan=6&")))
                << Opened[0].Calculation.toString().toStdString();
        }
        EXPECT_EQ(Worksheets->Calls.size(), period == 202306 ? 0u : 1u) << period;
    }
}

// A sheet whose stored PCB the recomputation does not give is asked about
// before its worksheet: No docks nothing, Yes the worksheet; a sheet that
// agrees is not asked. Without worksheet forms the print says the worksheet
// is not in this build.
TEST_F(PrintPCB, AStoredPCBTheRulesDoNotGiveIsAskedAbout)
{
    qunsetenv("TESSALY_PCB_CALCULATOR");
    const auto sheet = Open(202407, "W01");
    ASSERT_TRUE(sheet->Presenter);
    const IMVPCommandPtr print = sheet->Presenter->FindCommand(QStringLiteral("Print.PCB"));
    print->Execute();
    EXPECT_TRUE(Dialogs->Asked().empty()) << Dialogs->Texts().join(u'|').toStdString();
    EXPECT_EQ(WorksheetPages(*sheet), 1);

    TPCBWorksheetForms::SetCurrent(nullptr);
    try {
        print->Execute();
        ADD_FAILURE() << "no worksheet forms, no worksheet";
    } catch (const EUserError& e) {
        EXPECT_EQ(e.Message(), "The PCB worksheet is not in this build.");
    }
    EXPECT_EQ(WorksheetPages(*sheet), 1);
    TPCBWorksheetForms::SetCurrent(Worksheets);

    PaySheetEntryCommand(sheet->Presenter, QStringLiteral("Entry.Edit"))->Execute();
    const IBO_PS_2009BasePtr bo = IntfCast<IBO_PS_2009Base>(sheet->MY->Document().Sheet());
    struct TCase {
        const char* Name;
        std::function<void()> Change;
        int Answer;
        int Pages;
    };
    const Currency pcb = bo->GetPCB();
    const Currency additional = bo->GetPCB_Additional();
    for (const TCase& c : { TCase { "PCB, No", [&] { bo->SetPCB(pcb + 1_cur); }, qb_No, 1 },
             TCase { "additional only, No", [&] { bo->SetPCB(pcb); bo->SetPCB_Additional(additional + 0.05_cur); }, qb_No, 1 },
             TCase { "additional only, Yes", [] {}, qb_Yes, 2 } }) {
        c.Change();
        Dialogs->Answer(c.Answer);
        const size_t asked = Dialogs->Asked().size();
        print->Execute();
        ASSERT_EQ(Dialogs->Asked().size(), asked + 1) << c.Name;
        EXPECT_EQ(Dialogs->Asked().back().Text, LoadResString(rc_ExpectedPCBNotEqualsToActualPCB)) << c.Name;
        EXPECT_EQ(Dialogs->Asked().back().Buttons, qb_Yes | qb_No);
        EXPECT_EQ(WorksheetPages(*sheet), c.Pages) << c.Name;
    }
    PaySheetEntryCommand(sheet->Presenter, QStringLiteral("Entry.Cancel"))->Execute();
}

// The 2013 print docks the pay year's worksheet, then one for the arrear
// of 2011 priced against that year; none for the arrear of 2008, the 2012
// bonus not marked as an arrear or the bonus of the pay year.
TEST_F(PrintPCB, A2013SheetDocksAWorksheetForEachArrearYearFrom2009)
{
    const auto before = TTestCompany::RowCounts(TTestCompany::Current().Db());
    const auto sheet = Open(201303, "W03");
    ASSERT_TRUE(sheet->Presenter);
    sheet->Presenter->FindCommand(QStringLiteral("Print.PCB"))->Execute();
    EXPECT_TRUE(Dialogs->Asked().empty()) << Dialogs->Texts().join(u'|').toStdString();
    QStringList titles;
    for (const auto& call : Worksheets->Calls) {
        titles << call.Title;
        EXPECT_EQ(call.Code, "W03");
    }
    EXPECT_EQ(titles, (QStringList { "STD 2013", "STD 2011" }));
    EXPECT_EQ(WorksheetPages(*sheet), 2);
    EXPECT_EQ(TTestCompany::RowCounts(TTestCompany::Current().Db()), before);
}

// The layouts' print commands: none in 2008, the worksheet print of 2009 to
// 2017 (the arrears print in 2012 to 2015), the online form of each year
// from 2018.
TEST(PrintPCBCommands, EachLayoutYearBindsItsPrint)
{
    const IDockSitePresenterPtr none;
    EXPECT_FALSE(NewPrintPCBCommand(2008, none));
    for (int year = 2009; year <= TPayrollProcessorFactory::LastYear; ++year) {
        const IMVPCommandPtr c = NewPrintPCBCommand(year, none);
        ASSERT_TRUE(c) << year;
        EXPECT_EQ(c->GetID(), "Print.PCB");
        EXPECT_EQ(bool(std::dynamic_pointer_cast<TCommand_Print_PCB_2012>(c)), year >= 2012 && year <= 2015) << year;
        EXPECT_EQ(bool(std::dynamic_pointer_cast<TCommand_Print_PCB_Online>(c)), year >= 2018) << year;
    }
    EXPECT_TRUE(std::dynamic_pointer_cast<TCommand_Print_PCB_2021>(NewPrintPCBCommand(2021, none)));
}

// A statute year newer than every screen table (as the year a new plug-in
// brings before its screens are told of it) shows the newest layout's
// screens: the opening balances with their captions, not their codes, the
// newest online form and its print.
class TOpeningOfYear : public TfmPayrollTransOpening_MY {
public:
    explicit TOpeningOfYear(int year) : TfmPayrollTransOpening_MY(year, nullptr) {}
};

TEST(YearScreens, TheYearAfterTheNewestShowsTheNewestLayout)
{
    TOffscreenKit::App();
    const int last = TPayrollProcessorFactory::LastYear;
    const auto labels = [](int year) {
        QStringList texts;
        TOpeningOfYear form(year);
        for (const QLabel* l : form.findChildren<QLabel*>())
            texts << l->text();
        return texts;
    };
    const QStringList next = labels(last + 1);
    EXPECT_EQ(next, labels(last));
    for (const TOpeningLayout::TGroup& g : TOpeningLayout::Of(last + 1))
        for (const QString& field : g.Fields)
            EXPECT_FALSE(next.contains(field)) << field.toStdString() << " shows as its code";

    EXPECT_EQ(&TOnlinePCBForm::Of(last + 1), &TOnlinePCBForm::Of(last));
    EXPECT_EQ(TOnlinePCBForm::Of(last + 10).Page(), TOnlinePCBForm::Of(last).Page());
    const IDockSitePresenterPtr none;
    const IMVPCommandPtr newest = NewPrintPCBCommand(last, none), after = NewPrintPCBCommand(last + 1, none);
    ASSERT_TRUE(after);
    EXPECT_EQ(typeid(*after), typeid(*newest));
}

} // namespace
