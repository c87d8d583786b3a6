#pragma once
// The HR documents' setups: which client module, business objects, browse
// and entry forms, processor and report group make each document, and which
// forms and processor make the two HR reports. Screens and commands ask
// here instead of naming the parts; every call makes a new setup.

#include <vector>

#include "Report.FormSet.h"
#include "Report.Setup.h"

// One HR document: its caption, the "HR.<Kind>" prefix of its keys, its
// table and its data map (the report group of its printouts).
struct THRDocumentRow {
    const char* Function;
    const char* Caption;
    const char* Kind;
    const char* Table;
    const char* DataMap;
};

class TSetup_HR {
public:
    // Every document, in the order of the class functions below.
    static const std::vector<THRDocumentRow>& Documents();
    // The setup of a document row by its function name ("NewBranch");
    // raises EKeyNotFound.
    static TClassicFormSetSetup NewDocument(const QString& function);

    static TClassicFormSetSetup NewBranch();
    static TClassicFormSetSetup NewCategory();
    static TClassicFormSetSetup NewDepartment();
    static TClassicFormSetSetup NewEmployee();
    static TClassicFormSetSetup NewGroup();
    static TClassicFormSetSetup NewHistoryType();
    static TClassicFormSetSetup NewJob();
    static TClassicFormSetSetup NewLoan();
    static TClassicFormSetSetup NewProject();
    static TClassicFormSetSetup NewRace();
    static TClassicFormSetSetup NewTask();

    static IReportSetupPtr NewReport_HistoryListing();
    static IReportSetupPtr NewReport_Loan_Repayment_History();
};

// The report groups of the two HR reports.
inline constexpr char16_t kHistoryListingReportGroup[] = u"{9CC62D45-85A1-4150-8154-AB1C787CE5C4}";
inline constexpr char16_t kLoanRepaymentHistoryReportGroup[] = u"{5D8D6DA3-E4D0-4FA3-8F11-0CD1C7DC1556}";
