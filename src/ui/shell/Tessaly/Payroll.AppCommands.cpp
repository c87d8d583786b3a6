#include "Payroll.AppCommands.h"

#include "Package.h"
#include "Payroll.Menu.XML.h"
#include "Payroll.ResStr.Menu.h"
#include "Payroll.ResStr.Trans.h"

namespace {

void PayrollAddImportCommands(TAppCommand& import)
{
    const struct {
        const TResStr* Caption;
        const char* ID;
    } commands[] = {
        { &rc_UBS_Payroll, "{FD4F362B-82CB-4DBA-9BD6-67F3BB630F0F}" },
        { &rc_AutoCount_Payroll, "{8C7549C8-6C54-440D-9CFB-B7F91BEFB15F}" },
        { &rc_EMAS_Payroll, "{196731EE-1B7D-4966-A485-A93647CA0D9D}" },
        { &rc_ELID, "{780837FB-EAF3-47B0-9E5B-C945C41C9CA5}" },
        { &rc_SynGlobal_TimeAttendance, "{0E141483-FE27-49CF-9113-41D101BC18DE}" },
        { &rc_FingerTec, "{EDFE8B3A-F2BC-4B18-842B-2F037A7833A2}" },
        { &rc_ANVIZ, "{CC246AFC-27DC-4747-897D-5FF26B2BADA8}" },
        { &rc_Click_TimeAttendance, "{1752326E-B8A2-4814-BC78-5FEDE67B6DCB}" },
        { &rc_Nexpro_TimeTracX, "{7CB0BFD8-D0D3-46D3-8698-3476751DB5A4}" },
        { &rc_EcoTimePrint, "{894DB389-1202-47FC-9CA5-13374CBF1C63}" },
        { &rc_CheckTime, "{6E9CE5E9-4EFA-4708-BF5C-8C888091586C}" },
        { &rc_Invotime, "{2F11CA2E-8E03-4258-9837-557C6B4660D8}" },
    };
    for (const auto& c : commands)
        import.Add(QString::fromLatin1(c.ID), LoadResString(*c.Caption));
}

void PayrollAddViewCommands(TAppCommand& view)
{
    const TAppCommandAdjusters group { MainMenu_BeginGroup };
    view.Add(QStringLiteral("{B54A2545-CD87-4B63-A40D-7F88A4EC0249}"), LoadResString(rc_View_SmartCardReader), QString(), group)
        .Add(PayrollAppCommandID::PayrollDashboard, LoadResString(rc_PayrollDashboard), QString(), group)
        .Add(PayrollAppCommandID::LeaveDashboard, LoadResString(rc_LeaveDashboard))
        .Add(QStringLiteral("{ED87B36D-B375-44EA-AA6A-0DB9D66CACCD}"), LoadResString(rc_View_SOCSO_Table))
        .Add(QStringLiteral("{C2C02C7D-4999-409B-AAD8-8EC13B23422B}"), LoadResString(rc_View_PCB_Table), QString(), group)
        .Add(QStringLiteral("{CB23DA3F-C3B5-4D66-999F-985A25DC7800}"), LoadResString(rc_View_EPF_Table))
        .Add(QStringLiteral("{A8859CE5-F943-456F-86C6-CBD446612C0E}"), LoadResString(rc_View_EIS_Table))
        .Add(QStringLiteral("{EC742B8A-C58F-4375-A43A-E41D525B4BFF}"), LoadResString(rc_Payroll_Calculator_2023), QString(), group);
    auto other = TAppCommand::New(QStringLiteral("{9D026F42-42F3-4F37-AC76-4D73F2A326CE}"), LoadResString(rc_View_OtherCalculator));
    other->Add(QStringLiteral("{C05CB7EA-A4D0-4AEB-8BE3-B26A6DBE4033}"), LoadResString(rc_Payroll_Calculator_Other))
        .Add(QStringLiteral("{9F7E4FB5-1DAA-4850-8484-EDFA8F65E8FD}"), LoadResString(rc_Indemnity_Calculator));
    view.Add(other).Add(QStringLiteral("{1B26CE25-A289-4F39-B1FA-141D3FFAE8E3}"), LoadResString(rc_Calculator));
}

TAppCommandPtr PayrollHomeMain()
{
    auto main = TAppCommand::New(PayrollAppCommandID::HomeMain, QString(), LoadResString(hc_Main), { HomeScreen_Bold },
        QStringLiteral("HomeScreen.Main"));
    // Each group of tiles under its heading; a group after the first also
    // begins with a separator where the home screen draws one.
    const auto heading = [](const TResStr& caption, bool begin) {
        TAppCommandAdjusters adjusters { HomeScreen_Group(LoadResString(caption)) };
        if (begin)
            adjusters.push_back(HomeScreen_BeginGroup);
        return adjusters;
    };
    main->Add(QStringLiteral("{A98810CD-9158-4128-9356-0A209D7F2C34}"), QString(), LoadResString(hc_HR_Maintain_Employee), heading(hc_HomeGroup_PayRuns, false),
            QStringLiteral("HomeScreen.HR.Maintain.Employee"))
        .Add(QStringLiteral("{4072B12D-C865-469B-8539-34A248E26D26}"), QString(), LoadResString(hc_PR_Processor), {},
            QStringLiteral("HomeScreen.PR.Processor"))
        .Add(QStringLiteral("{274822BA-E11A-461A-A00D-43E53D68D876}"), QString(), LoadResString(hc_PR_OpenPayroll), {},
            QStringLiteral("HomeScreen.PR.OpenPayroll"))
        .Add(QStringLiteral("{AB6996A3-C43B-4D03-884D-55078D590692}"), QString(), LoadResString(hc_PR_Print_Payslip), heading(hc_HomeGroup_Reports, true),
            QStringLiteral("HomeScreen.Print.Payslip"))
        .Add(QStringLiteral("{533B1B19-8F34-407C-8AD0-E680EE982896}"), QString(), LoadResString(hc_PR_Print_Payroll_Summary), {},
            QStringLiteral("HomeScreen.PR.Print.Payroll.Summary"))
        .Add(QStringLiteral("{D0650B1F-3A23-43D0-AD2F-4D0C157B2AC2}"), QString(), LoadResString(rc_EPF), heading(hc_HomeGroup_Statutory, true),
            QStringLiteral("HomeScreen.epf"))
        .Add(QStringLiteral("{8FE67F1E-889A-4148-AB85-88F77E3CD04F}"), QString(), LoadResString(rc_EIS), {}, QStringLiteral("HomeScreen.eis"))
        .Add(QStringLiteral("{41C59243-4E49-4FCE-B241-ED1C782DA42D}"), QString(), LoadResString(rc_SOCSO), {}, QStringLiteral("HomeScreen.socso"))
        .Add(QStringLiteral("{287B9BB3-EA68-43FD-8653-7685554DC762}"), QString(), LoadResString(rc_HRDF), {}, QStringLiteral("HomeScreen.hrdf"))
        // Each tile says what it opens: the PCB remittance, and the calculator
        // of the newest rules a clerk asks a PCB of.
        .Add(QStringLiteral("{BB876471-E79D-4C95-9F17-4497AFB7D4C3}"), QString(), LoadResString(hc_PR_PCB_CP39), {}, QStringLiteral("HomeScreen.pcb"))
        .Add(QStringLiteral("{88D28273-FB7B-4684-812E-DD48CF744432}"), QString(), LoadResString(hc_PR_PCB_Calculator), {},
            QStringLiteral("HomeScreen.PR.Calculator"));
    return main;
}

} // namespace

TAppCommandsPtr TAppCommands_Payroll::New()
{
    auto tree = TAppCommands_System::New();
    if (auto file = tree->GetCommands(AppCommandID::File))
        if (auto import = file->GetItems(AppCommandID::File_Import))
            PayrollAddImportCommands(*import);
    if (auto view = tree->GetCommands(AppCommandID::View))
        PayrollAddViewCommands(*view);
    tree->Add(PayrollHomeMain());
    tree->Add(TAppCommand::New(PayrollAppCommandID::PayrollDashboard, QString(), LoadResString(rc_PayrollDashboard),
        { HomeScreen_Group(LoadResString(hc_HomeGroup_Dashboards)) }, QStringLiteral("HomeScreen.Dashboard.Payroll")));
    tree->Add(TAppCommand::New(PayrollAppCommandID::LeaveDashboard, QString(), LoadResString(rc_LeaveDashboard), {},
        QStringLiteral("HomeScreen.Dashboard.Leave")));
    if (auto tools = tree->GetCommands(AppCommandID::Tools)) {
        tools->Remove(AppCommandID::Tools_Cloud);
        tools->Add(kSyncCloudCommandID, LoadResString(rc_Sync_Cloud), LoadResString(hc_PR_Sync_Cloud));
        HomeScreen_Hide(*tools);
    }
    if (auto help = tree->GetCommands(AppCommandID::Help))
        HomeScreen_Hide(*help);
    return tree;
}

namespace {
// The tree every main window of this program navigates by.
const TRegistrationUnit kPayrollAppCommandsUnit([] { TAppCommandsFactory::Set(&TAppCommands_Payroll::New); },
    [] { TAppCommandsFactory::Clear(); });
} // namespace
