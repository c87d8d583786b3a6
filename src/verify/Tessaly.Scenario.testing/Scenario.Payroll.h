#pragma once
// Payroll records entered as the payroll screens enter them
// (Scenario.Records.h), and the month-end run started as a clerk starts it.
//
// - The company profile through "Payroll.Profile.OPF", as the profile
//   screen loads and saves it.
// - The masters (payment methods, allowances, deductions) through the setups their
//   commands open them with (TSetup_PR).
// - A pending item of any kind through the pending grid of its kind
//   (TSetup_Trans::NewPendingBonus(), ...): the grid's binding read for the
//   item's month, a row appended with its defaults, saved.
// - The month-end run through the "Final Payroll Process" wizard itself,
//   offscreen: the pay year and month set in its boxes, Process pressed;
//   the wizard checks the right, its request service asks what it asks
//   (through the company's dialogs: queue the answers first), and the run
//   opens its payroll document (kept by the company).
// - An employee's pay sheet of a run through the pay-sheet screen of the
//   pay year (TPaySheetFactory), which reads it through its binding.

#include <QtCore/QPointer>
#include <functional>
#include <memory>

#include "Currency.h"
#include "DateTime.h"
#include "MVP.h"
#include "Scenario.Records.h"

class QWidget;

// What the profile screen's pages hold; a text left empty keeps what the
// company has.
struct TScenarioProfile {
    QString CompanyName;
    QString RegistrationNo;    // "Reg No (New)", the twelve digits
    QString OldRegistrationNo; // "(Old)"
    QString Address1, Address2, Address3;
    QString PostCode, City, State;
    QString Phone, EMail;
    QString EPFEmployerNo;
    QString SOCSOEmployerNo; // the new number
    QString TaxEmployerNo;   // "E" number
    TScenarioFields More;
};

struct TScenarioPaymentMethod {
    QString Code;
    QString Description;
    int PayType = 3; // 1 cash, 2 cheque, 3 direct transfer
    QString Bank;    // the bank's code ("MBBEMY")
    QString BankAccNo;
    TScenarioFields More;
};

// An allowance of the allowance master; its contributions are a new
// allowance's unless More sets them ("EPF", "SOCSO", "PCB", "EA", "HRDF",
// "OT", "PA", "EIS").
struct TScenarioAllowance {
    QString Code;
    QString Description;
    Currency Rate;
    int AllowanceType = 1; // 1 general, 2 SOCSO, 3 EIS
    QString TaxCode {};       // the tax exemption, when it has one
    TScenarioFields More {};
};

// A deduction of the deduction master; its kind (1 general, 2 zakat, 3
// Tabung Haji, 4 PTPTN) gives it its code and contributions as the screen's
// rules do, More sets any other field.
struct TScenarioDeduction {
    QString Code; // empty: the code the kind gives
    QString Description;
    Currency Rate;
    int DeductionType = 1;
    TScenarioFields More;
};

// A pending item of the kind whose grid enters it.
struct TScenarioPendingItem {
    QString Employee;
    TDateTime Date; // the day it is entered for (its transaction and posting date)
    Currency Amount;
    QString Description; // empty: the new row's
    TScenarioFields More;
};

// An employee's pay sheet as its screen shows it: the presenter (its
// window, its pages and commands) and the sheet's record, whose fields and
// details (Find("D_EE"), ...) the test reads. The screen closes with it.
class TScenarioPaySheet {
public:
    explicit TScenarioPaySheet(IMVPPresenterPtr presenter);
    ~TScenarioPaySheet();
    TScenarioPaySheet(const TScenarioPaySheet&) = delete;
    TScenarioPaySheet& operator=(const TScenarioPaySheet&) = delete;

    const IMVPPresenterPtr& Presenter() const { return FPresenter; }
    const IBOPtr& Sheet() const { return FSheet; }
    QWidget* Window() const { return FWindow.data(); }

private:
    IMVPPresenterPtr FPresenter;
    IBOPtr FSheet;
    QPointer<QWidget> FWindow;
};

class TScenarioPayroll {
public:
    // Through the open company's broker, or another program's (the
    // administrator's, TScenarioCompany::AdministratorsProgram).
    static void SaveProfile(const TScenarioProfile& profile, const IDataSnapBrokerPtr& through = nullptr);
    static void AddPaymentMethod(const TScenarioPaymentMethod& method);
    static void AddAllowance(const TScenarioAllowance& allowance);
    // Answers the deduction's code.
    static QString AddDeduction(const TScenarioDeduction& deduction);
    // The row's fields given, then more works the row as the screen's own
    // actions do (the pending overtime's "Calc System Pay Rate"), saved.
    static void AddPendingItem(const TGridFormSetSetup& kind, const TScenarioPendingItem& item, const std::function<void(IBO& row)>& more = {});
    // The attendance software's export of meal allowances (Click Time
    // Attendance): a row an employee and day ("2024-04-08"), 50.00 each,
    // its lines ended as given, zipped with its hash as the software
    // writes it, at the path; answers the path.
    static QString WriteMealExport(const QString& path, const std::vector<std::pair<QString, QString>>& rows, const QByteArray& lineEnd = "\r\n");

    // The month-end run of the pay month for every employee the wizard
    // lists (ticked, as it lists them); adjust works the wizard's boxes
    // first where a scenario needs (its check boxes). Answers the new run's
    // key (a month holds as many month-end runs as were made of other
    // employees); raises, with what the screens told, when no month-end
    // run of the month came of it.
    static int64_t RunMonthEnd(int year, int month, const std::function<void(QWidget& wizard)>& adjust = {});

    // The pay sheet of the employee in the run of the pay year.
    static std::unique_ptr<TScenarioPaySheet> OpenPaySheet(int payYear, int64_t run, const QString& employee);
};
