#pragma once
// The program's commands and the access rights, one row each: a command's
// GUID, its kind and the package that serves it, its caption, the right that
// guards it, its place in the main menu, in the application tree and on the
// home screen. The menu, the tree the home screen's tiles come from, the
// command registry and the rights tree are all made from these rows, so a
// command is declared here once (its code stays its package's export).
//
// A row without a kind is a right alone (a report's part, a pending kind, a
// denial); a row without rights is a command the rights tree does not list.
// The data processors a right guards are the row's too: the report service
// checks a run by key against them (Payroll.Report.Rights.cpp).
// The rights tree shows the rows in the order below; the menu, the tree and
// the tiles each take their rows in the order their place numbers give,
// numbered in tens so that a new entry takes a number between its
// neighbours'. A new command is its row and its package's export
// Command_<GUID digits> (App.Command.h).

#include <optional>
#include <vector>

#include "App.Command.h"

struct TResStr;

// The menu an entry goes into: the framework's File menu (at the place the
// system menu keeps for the program), its View menu (at its end), its Tools
// menu (first, a separator after), the bar (before Tools), or a group row's
// menu.
enum class TPayrollMenuIn { None, File, View, Tools, Bar, Group };

struct TPayrollMenuPlace {
    TPayrollMenuIn In = TPayrollMenuIn::None;
    const char16_t* Group = nullptr; // the group row's GUID, for In == Group
    int Order = 0;                   // the entry's place among all the rows' menu entries
    bool SeparatorBefore = false;
    const char* Image = nullptr; // an item's image, a menu's access letter
    // The caption names the newest statute year (the newest calculator).
    bool NamedByNewestYear = false;
};

// The node of the application tree an entry goes under: the framework's
// File > Import node, its View node, a group row's node, its Tools node.
enum class TPayrollNodeIn { None, Import, View, Group, Tools };

struct TPayrollNodePlace {
    TPayrollNodeIn In = TPayrollNodeIn::None;
    const char16_t* Group = nullptr;
    int Order = 0;
    bool MenuGroup = false;          // a menu group starts at the node
    const TResStr* Caption = nullptr; // the row's caption when none
};

// A home-screen tile: one of the Main tiles, a top-level tile of its own, or
// the tile caption of the row's node.
enum class TPayrollTileIn { None, Main, Top, Node };

struct TPayrollTilePlace {
    TPayrollTileIn In = TPayrollTileIn::None;
    int Order = 0;
    const TResStr* Caption = nullptr;
    const char* Image = nullptr;
    const TResStr* Heading = nullptr; // the heading of the group of tiles that starts at it
    bool BeginGroup = false;
};

// The item of the rights tree: the actions offered (0: the row is none), its
// group and, where it differs from the row's, its caption.
struct TPayrollRightItem {
    int Rights = 0;
    const TResStr* Group = nullptr;
    const TResStr* Caption = nullptr;
};

// A data processor the row's right guards when a screen or a command runs
// it by key: its own key, every key of a family by their prefix (the layout
// years of a tax form), or one that runs only inside the row's report (its
// caller checked the user), which passes for anyone.
enum class TReportGuard { Key, Family, Inside };

struct TPayrollReportKey {
    const char* Key;
    TReportGuard Guard = TReportGuard::Key;
};

struct TPayrollCommandRow {
    const char16_t* Guid;
    std::optional<TCommandKind> Kind {};
    const char* Package = nullptr; // none for groups and actions
    const TResStr* Caption = nullptr;
    TPayrollRightItem Right {};
    // The right a command needs when it is no item of the rights tree itself.
    const char16_t* GuardedBy = nullptr;
    TPayrollMenuPlace Menu {};
    TPayrollNodePlace Node {};
    TPayrollTilePlace Tile {};
    // The data processors the row's right guards (NeedsRight).
    std::vector<TPayrollReportKey> Reports {};

    bool IsCommand() const { return Kind.has_value(); }
    bool IsRight() const { return Right.Rights != 0; }
    const TResStr* RightCaption() const { return Right.Caption ? Right.Caption : Caption; }
    // The right the command needs: the one it is guarded by, else its own
    // GUID when it is an item of the rights tree, else none.
    const char16_t* NeedsRight() const { return GuardedBy ? GuardedBy : IsRight() ? Guid : nullptr; }
};

// Every row, in the rights tree's order.
const std::vector<TPayrollCommandRow>& PayrollCommandRows();

// The groups of the menu, and the commands other code names.
inline constexpr char16_t cg_File_ImportData[] = u"{D4CE4948-38C2-4D16-89DE-93BD947EC357}";
inline constexpr char16_t cg_View_OtherCalculator[] = u"{9D026F42-42F3-4F37-AC76-4D73F2A326CE}";
inline constexpr char16_t cg_HumanResource[] = u"{0F6ADFA6-BB25-4EF2-8613-38E9EC7D8CFE}";
inline constexpr char16_t cg_HumanResource_Loan[] = u"{48AD8FD0-7EA1-40E4-8C3D-C21691B375C3}";
inline constexpr char16_t cg_Payroll[] = u"{DCEF491F-979B-466C-AA5A-74569EFA29AD}";
inline constexpr char16_t cg_Payroll_Maintenance[] = u"{2A81303A-355E-4801-ABD7-37B5BB7EB3B7}";
inline constexpr char16_t cg_Payroll_StatutoryReportsMonthly[] = u"{307DFC3C-77DC-4363-BE5C-34306CF56E1E}";
inline constexpr char16_t cg_Payroll_StatutoryReportsYearly[] = u"{83125BCD-FA35-4D31-8DD4-6A40D9AC2819}";
inline constexpr char16_t cg_Payroll_AdHocReports[] = u"{2B9586EE-284D-4955-93BD-EBFFA4D829E5}";
inline constexpr char16_t cg_Leave[] = u"{A5B71C68-9BC9-4989-B5E8-E76F04E9C798}";
inline constexpr char16_t cg_TimeAttendance[] = u"{9DFF740F-E913-4359-9427-F4EEE3578F94}";
inline constexpr char16_t cmd_PayrollDashboard[] = u"{6DB0D850-6074-43CC-B561-97DA64FC493B}";
inline constexpr char16_t cmd_LeaveDashboard[] = u"{EA2AF052-099F-412F-A2FF-4DA1887E7A73}";
inline constexpr char16_t cmd_StartUpDashboard[] = u"{4004B326-6385-45D6-A6D9-32F520EDAA8D}";
inline constexpr char16_t cmd_SyncCloud[] = u"{9B70018E-EDC8-4F49-8F5B-7F0BFD87A5D3}";
inline constexpr char16_t cmd_ShowAllPending[] = u"{94B53962-5C58-46EA-82D6-C6FBBFD16214}";
inline constexpr char16_t cmd_PendingNavigator[] = u"{7EB74D0F-1947-474D-97BD-FB683107CCD3}";
inline constexpr char16_t cmd_NewLeaveApplication[] = u"{0C3487D3-3F47-4DDF-9279-94A4B52BED6E}";
inline constexpr char16_t cmd_RecalculateLeaveEntitlements[] = u"{5A67A968-2D93-4D32-802E-2BB3385C19B3}";
inline constexpr char16_t cmd_MaintainTASession[] = u"{D04A9C37-03F8-4DAB-853F-FB0261F5532E}";
inline constexpr char16_t cmd_MaintainTAOvertime[] = u"{27307353-2428-4CB0-BACB-5C1115486C10}";
